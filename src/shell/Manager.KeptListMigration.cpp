/*
 * Moves the list an earlier version kept from its export file into the database. The whole file is
 * read first. A read that ran out of memory returns false before the database is opened or
 * written. Otherwise the records replace the table's rows in one batch numbered from 1, and the
 * file is removed afterwards. When the read stopped at an error, the part that was read still
 * moves, but the file is set aside rather than removed, and Notice counts the rows kept.
 */
#include "shell/Manager.KeptListMigration.h"

#include "base/Utils.Logger.h"
#include "maintenance/Exim.Records.h"
#include "maintenance/Exim.Worker.h"
#include "maintenance/Types.EximData.h"
#include "shell/DataAccess.KeptList.h"
#include "shell/Utils.KeptListAside.h"

#include <QFile>

#include <vector>

bool TKeptListMigration::Run(const QString& FilePath, TKeptListDatabase& Database, QString& Notice)
{
    Notice.clear();
    std::vector<TEximData> records;
    QString error;
    // ReadFromFile keeps the records read before a fault and sets error. An out-of-memory end is
    // checked first because the file may be sound.
    if (TEximWorker::ReadFromFile(TEximWorker::kFormatVersion, FilePath, records, error) ==
        TEximWorker::TReadEnd::OutOfMemory) {
        Notice = QStringLiteral("The list kept from the last run could not be read: %1 It was left as it is and is "
                                "read again at the next start; until then the list is not kept.")
                     .arg(error);
        Log(QStringLiteral("TKeptListMigration.Run ") + Notice, kLogError);
        return false;
    }
    if (!Database.Connected())
        Database.Open();
    // A file of which nothing could be read leaves what the database holds as it is.
    if (!records.empty()) {
        TKeptListBatch batch;
        // Cleared makes this batch replace everything the database held, not add to it.
        batch.Cleared = true;
        batch.Inserted.reserve(records.size());
        for (size_t i = 0; i < records.size(); ++i) {
            const TEximData& record = records[i];
            // Places start at 1 and follow the file's order; the third record, i = 2, gets place
            // 3.
            const auto place = static_cast<qint64>(i) + 1;
            batch.Inserted.push_back({place, place, TEximRecords::Prepare(record),
                                      record.RowState() ? record.RowState()->ResumeStub() : QString()});
        }
        Database.Write(batch);
    }
    Log(QStringLiteral("TKeptListMigration.Run %1 videos of \"%2\" moved into \"%3\"")
            .arg(records.size())
            .arg(FilePath, Database.FilePath()),
        kLogInfo);
    if (!error.isEmpty()) {
        QString aside;
        const bool moved = TKeptListAside::Move({FilePath}, aside);
        // When nothing was read, the database kept its old rows, so the notice counts those
        // instead.
        const size_t kept = records.empty() ? static_cast<size_t>(Database.CountRows()) : records.size();
        Notice = TKeptListAside::Notice(error, aside, moved, static_cast<int>(kept));
        return true;
    }
    // Removal comes only after Write returned; an exception from Write leaves the file for the
    // next start. A failed delete is logged and still counts as success.
    QFile file(FilePath);
    if (!file.remove())
        LogException(QStringLiteral("TKeptListMigration.Run"),
                     QStringLiteral("Cannot delete \"%1\". %2").arg(FilePath, file.errorString()));
    return true;
}
