/*
 * Moves the rows of an earlier version's export file into the kept-list database in one written
 * batch, and then removes the file or, failing that, renames it aside. A database that is already
 * connected and either noted a move or holds rows makes the file a leftover, which is retired
 * without being read. A read that ran out of memory returns before the database is opened or
 * written, so the file stays for the next start. A file read only in part still has its rows
 * written, but is set aside with a notice. NotMovedNotice gives and logs the text for the case
 * where Run threw.
 */
#include "videolist/Manager.KeptListMigration.h"

#include "base/Utils.Logger.h"
#include "maintenance/Exim.Records.h"
#include "maintenance/Exim.Worker.h"
#include "maintenance/Types.EximData.h"
#include "videolist/DataAccess.KeptList.h"
#include "videolist/Utils.KeptListAside.h"

#include <QFile>

#include <vector>

TKeptListMigration::TResult TKeptListMigration::Run(const QString& FilePath, TKeptListDatabase& Database,
                                                    QString& Notice)
{
    // Cleared first, so every path that has nothing to tell leaves it empty.
    Notice.clear();
    // Moved in before, or the list was kept in the database since: the file was left behind.
    if (Database.Connected() && (Database.MovedIn() || Database.CountRows() > 0)) {
        Log(QStringLiteral("TKeptListMigration.Run \"%1\" is older than \"%2\" and is not read")
                .arg(FilePath, Database.FilePath()),
            kLogInfo);
        // Remove is false: the leftover is not deleted but renamed aside with the tag "moved".
        Retire(FilePath, Database, false, Notice);
        return TResult::Moved;
    }
    std::vector<TEximData> records;
    QString error;
    // Any other end of the read goes on with whatever records holds; error is then non-empty when
    // the file was read only in part.
    if (TEximWorker::ReadFromFile(TEximWorker::kFormatVersion, FilePath, records, error) ==
        TEximWorker::TReadEnd::OutOfMemory) {
        Notice = TKeptListAside::HeldNotice(error);
        return TResult::OutOfMemory;
    }
    // Opened only after the read, so an out-of-memory read never touches the database.
    if (!Database.Connected())
        Database.Open();
    // A file of which nothing could be read leaves what the database holds as it is.
    TKeptListBatch batch;
    // MovedIn is set even when nothing was read, so a file still lying there at a later Run is
    // taken for a leftover.
    batch.MovedIn = true;
    if (!records.empty()) {
        // Cleared only when rows come in: they replace all the database held, while an empty read
        // keeps its rows.
        batch.Cleared = true;
        batch.Inserted.reserve(records.size());
        for (size_t i = 0; i < records.size(); ++i) {
            const TEximData& record = records[i];
            // Places are 1-based in file order: the third record gets 3 in both of the first two
            // fields.
            const auto place = static_cast<qint64>(i) + 1;
            batch.Inserted.push_back({place, place, TEximRecords::Prepare(record),
                                      record.RowState() ? record.RowState()->ResumeStub() : QString()});
        }
    }
    // A throw from Write ends Run here, so the file is neither removed nor set aside.
    Database.Write(batch);
    Log(QStringLiteral("TKeptListMigration.Run %1 videos of \"%2\" moved into \"%3\"")
            .arg(records.size())
            .arg(FilePath, Database.FilePath()),
        kLogInfo);
    if (!error.isEmpty()) {
        QString aside;
        const bool moved = TKeptListAside::Move({FilePath}, aside);
        // With nothing read, the uncleared database keeps its rows, so their count is told; a file
        // that yielded 0 records over a database of 12 rows gives a notice of 12 videos.
        const size_t kept = records.empty() ? static_cast<size_t>(Database.CountRows()) : records.size();
        Notice = TKeptListAside::Notice(error, aside, moved, static_cast<int>(kept));
        return TResult::Moved;
    }
    // Read whole: the file is removed, and renamed aside only when removal fails.
    Retire(FilePath, Database, true, Notice);
    return TResult::Moved;
}

void TKeptListMigration::Retire(const QString& FilePath, const TKeptListDatabase& Database, bool Remove,
                                QString& Notice)
{
    QFile file(FilePath);
    // A failed removal is logged and falls through to the rename.
    if (Remove && file.remove())
        return;
    if (Remove)
        LogException(QStringLiteral("TKeptListMigration.Run"),
                     QStringLiteral("Cannot delete \"%1\". %2").arg(FilePath, file.errorString()));
    QString aside;
    if (TKeptListAside::Move({FilePath}, aside, QStringLiteral("moved"))) {
        Log(QStringLiteral("TKeptListMigration.Run \"%1\" set aside as \"%2\"").arg(FilePath, aside), kLogInfo);
        return;
    }
    // Reached only when neither removal nor rename worked; the user is told to delete the file by
    // hand.
    Notice = QStringLiteral("The list of an earlier version, \"%1\", was moved into \"%2\" and is not read any more, "
                            "but it could be neither deleted nor set aside as \"%3\". You may delete it yourself.")
                 .arg(FilePath, Database.FilePath(), aside);
    Log(QStringLiteral("TKeptListMigration.Run ") + Notice, kLogError);
}

QString TKeptListMigration::NotMovedNotice(const QString& FilePath, const QString& Error)
{
    const QString notice =
        QStringLiteral("The list kept from the last run (\"%1\") could not be moved into the new list file: %2 It was "
                       "left as it is and is moved at the next start; until then the list is not kept.")
            .arg(FilePath, Error);
    Log(QStringLiteral("TKeptListMigration.Run ") + notice, kLogError);
    return notice;
}
