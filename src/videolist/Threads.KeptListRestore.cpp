/*
 * Worker thread that reads its share of the kept rows page by page through a connection of its own
 * and turns each row into a record with the export record reader. ReadPages fills FItems for the
 * page at hand and Hand moves the finished page into FPages under FLock; the owner pulls pages
 * with TakePage from any thread. When reading throws, Work notes a want of memory before
 * rethrowing, and WorkFailed stores the error and the page it failed at, so TakePage can hand back
 * that page's rows with the error. Pages hold 50 rows first, then 250 each.
 */
#include "videolist/Threads.KeptListRestore.h"

#include "base/Utils.ZipReader.h"
#include "maintenance/Exim.Records.h"
#include "videolist/DataAccess.KeptList.h"

#include <algorithm>
#include <exception>
#include <utility>

TKeptListRestoreThread::TKeptListRestoreThread(const QString& FilePath, std::vector<qint64> Ids, int First, int Step,
                                               std::function<void()> PageReady)
    : TWorkerThread(QStringLiteral("TKeptListRestoreThread.Execute"))
    , FFilePath(FilePath)
    , FIds(std::move(Ids))
    , FFirst(First)
    , FStep(std::max(1, Step))
    , FPageReady(std::move(PageReady))
{
}

TKeptListRestoreThread::~TKeptListRestoreThread()
{
    // Stop, then wait, so ReadPages has ended before the members it uses go.
    Stop();
    wait();
}

int TKeptListRestoreThread::PageCount(size_t Count)
{
    if (Count <= static_cast<size_t>(kFirstPageSize))
        return Count > 0 ? 1 : 0;
    // Rows past the first page are rounded up to whole pages: 51 rows give 1 + (1 + 249) / 250 = 2
    // pages, 301 rows give 1 + (251 + 249) / 250 = 3.
    return 1 + static_cast<int>((Count - kFirstPageSize + kPageSize - 1) / kPageSize);
}

size_t TKeptListRestoreThread::PageStart(int Page)
{
    // Page 2 starts at row 50 + 250 = 300.
    return Page == 0 ? 0 : static_cast<size_t>(kFirstPageSize) + static_cast<size_t>(Page - 1) * kPageSize;
}

bool TKeptListRestoreThread::TakePage(int Page, std::vector<TItem>& Items, QString& Error)
{
    const std::lock_guard lock(FLock);
    const auto page = FPages.find(Page);
    if (page != FPages.end()) {
        // Each page is handed over once: moved out, then erased.
        Items = std::move(page->second);
        FPages.erase(page);
        Error.clear();
        return true;
    }
    // No failure yet, or a page before the failed one that was taken already: nothing to give.
    if (FError.isEmpty() || Page < FPage)
        return false;
    // The page the database failed at, with the rows read before; or one that never comes.
    Items = Page == FPage ? std::exchange(FItems, {}) : std::vector<TItem>();
    Error = FError;
    return true;
}

void TKeptListRestoreThread::Hand(int Page, std::vector<TItem>&& Items)
{
    {
        const std::lock_guard lock(FLock);
        FPages[Page] = std::move(Items);
    }
    // Called outside the lock, so the callback may call TakePage without deadlocking.
    if (FPageReady)
        FPageReady();
}

void TKeptListRestoreThread::Work()
{
    try {
        ReadPages();
    } catch (const std::exception& E) {
        // Noted under the lock before the rethrow; WorkFailed reads it to choose its message.
        if (TKeptListDatabase::OutOfMemory(E)) {
            const std::lock_guard lock(FLock);
            FOutOfMemory = true;
        }
        throw;
    }
}

void TKeptListRestoreThread::ReadPages()
{
    TKeptListDatabase database(FFilePath);
    database.Open();
    TEximRecords::TRecordReader reader;
    const int pages = PageCount(FIds.size());
    // Pages First, First + Step, …: with First 1 and Step 3, pages 1, 4, 7.
    for (FPage = FFirst; FPage < pages && !StopRequested(); FPage += FStep) {
        const size_t end = std::min(FIds.size(), PageStart(FPage + 1));
        for (size_t i = PageStart(FPage); i < end && !StopRequested(); ++i) {
            TItem item;
            item.Id = FIds[i];
            TKeptListDatabase::TStoredRow row;
            // The number of the row in the list names it in the messages.
            const QString video = QString::number(i + 1);
            // Each step stops at the first failure, leaving item.Error set; the picture is
            // attached only when every read succeeded, and the row state is read only when one is
            // stored.
            if (!database.ReadRow(item.Id, row))
                item.Error = QStringLiteral("Video %1 is missing.").arg(video);
            else if (!row.Error.isEmpty())
                item.Error = QStringLiteral("Video %1: %2").arg(video, row.Error);
            else if (reader.ReadRecord(row.Record, video, item.Record, item.Error) &&
                     reader.ReadTemplates(row.Templates, video, item.Record, item.Error) &&
                     (row.State.isEmpty() || reader.ReadRowState(row.State, video, item.Record, item.Error)))
                item.Record.SetImageData(row.Picture);
            // Pushed even with an error, so a page keeps one item per id.
            FItems.push_back(std::move(item));
        }
        // A stopped read hands over no page; its rows stay in FItems.
        if (!StopRequested())
            Hand(FPage, std::exchange(FItems, {}));
    }
}

bool TKeptListRestoreThread::OutOfMemory() const
{
    const std::lock_guard lock(FLock);
    return FOutOfMemory;
}

void TKeptListRestoreThread::WorkFailed(const QString& Message)
{
    {
        const std::lock_guard lock(FLock);
        FError = FOutOfMemory ? TZipReader::OutOfMemoryText(FFilePath) : Message;
        // Failed before its first page: at its first.
        FPage = std::max(FPage, FFirst);
    }
    if (FPageReady)
        FPageReady();
}
