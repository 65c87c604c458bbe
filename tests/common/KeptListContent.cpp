/*
 * Reads a kept list back through the program's own TKeptList, opening and restoring it as the
 * program does at start, and collects every restored row. It also writes a kept list in the older
 * layout: an export-style zip whose videos carry a state entry, for tests that start from such a
 * file.
 */
#include "common/KeptListContent.h"

#include "base/Utils.ZipWriter.h"
#include "common/SupportFailure.h"
#include "common/WaitFor.h"
#include "maintenance/Exim.Entries.h"
#include "maintenance/Exim.Worker.h"
#include "videolist/Manager.KeptList.h"

#include <QObject>

#include <memory>
#include <utility>

TKeptListContent TKeptListContent::Read(const QString& Folder)
{
    // The three callbacks give the store its row count, a key for each index (index + 1) and the
    // row at an index, all taken from Records.
    TKeptListContent content;
    // A store of an empty list, which takes every kept row into Records and keeps them as the
    // window keeps its rows (after a fault, in a database of their own).
    TKeptList store(
        Folder, [&content] { return static_cast<int>(content.Records.size()); },
        [](int Index) { return static_cast<quint64>(Index) + 1; },
        [&content](int Index) {
            const TEximData& record = content.Records[static_cast<size_t>(Index)];
            // The row is rebuilt from the record's image, templates and video info. Dereferencing
            // VideoInfo needs every record to carry one. The row state is copied only when the
            // record has one.
            TKeptList::TRow row{TEximData(record.ImageData(), record.Templates(), *record.VideoInfo()), QString()};
            if (record.RowState())
                row.Data.SetRowState(*record.RowState());
            return row;
        });
    // Whole starts as Open's result, and Notice gets what Open reports.
    content.Whole = store.Open(content.Notice);
    bool ended = false;
    // Connected before Restore, so the end is caught whether Restore signals it at once or later.
    // A non-empty notice at the end marks the content as not whole and is added to Notice.
    QObject::connect(&store, &TKeptList::RestoreEnded, [&](const QString& Notice) {
        ended = true;
        if (!Notice.isEmpty()) {
            content.Whole = false;
            content.Notice += Notice;
        }
    });
    // The returned count is the new record's index + 1, the same key the second callback gives for
    // that index.
    store.Restore([&content](TEximData&& Record) {
        content.Records.push_back(std::move(Record));
        return static_cast<quint64>(content.Records.size());
    });
    // A timeout is reported as a test failure, but the content read so far is still returned.
    SupportCheck(WaitFor([&] { return ended; }, 60000), QStringLiteral("the kept list was not read to its end"));
    return content;
}

void WriteOldKeptList(const QString& FilePath, const std::vector<TEximRecords::TPreparedEntries>& Videos)
{
    TZipWriter archive(FilePath);
    QString error;
    // The version entry comes first and holds the format version as decimal text.
    bool written =
        archive.Open(error) && archive.AddBytes(kVersionEntry, QByteArray::number(TEximWorker::kFormatVersion), error);
    // Video i goes under the folder "i/". For the second video that is "1/", followed by
    // templates, image, record and, only when not empty, state. The first failed write ends the
    // loop with its reason in error.
    for (size_t i = 0; i < Videos.size() && written; ++i) {
        const QString folder = QString::number(i) + QLatin1Char('/');
        written = archive.AddBytes(folder + kTemplatesEntry, Videos[i].Templates, error) &&
                  archive.AddBytes(folder + kImageEntry, Videos[i].Image, error) &&
                  archive.AddBytes(folder + kRecordEntry, Videos[i].Record, error) &&
                  (Videos[i].State.isEmpty() || archive.AddBytes(folder + kStateEntry, Videos[i].State, error));
    }
    // Close is attempted only when every entry was written.
    SupportCheck(written && archive.Close(error), QStringLiteral("the old kept list was not written: ") + error);
}
