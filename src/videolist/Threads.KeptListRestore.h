#pragma once

#include "base/Utils.WorkerThread.h"
#include "maintenance/Types.EximData.h"

#include <QString>

#include <functional>
#include <map>
#include <mutex>
#include <vector>

// Reads pages of the kept rows with a connection of its own and makes records of them with the
// record reader of export files: the pages First, First + Step, First + 2 × Step … of Ids, so that
// Step threads read a list together. The owner takes the pages in order while it serves events.
// A row that cannot be read comes with the reason instead of its record; a database that fails
// ends the reading with the page at hand. Stop ends it after the row at hand; destroying the
// thread stops it and waits.
class TKeptListRestoreThread : public TWorkerThread {
public:
    // The first page fills a window; the others are larger, since each costs a turn of the event
    // loop.
    static constexpr int kFirstPageSize = 50;
    static constexpr int kPageSize = 250;

    // One row: its record, or why there is none.
    struct TItem {
        qint64 Id = 0;
        TEximData Record;
        QString Error;
    };

    // PageReady is called on the worker's thread whenever one of its pages is read.
    TKeptListRestoreThread(const QString& FilePath, std::vector<qint64> Ids, int First, int Step,
                           std::function<void()> PageReady);
    ~TKeptListRestoreThread() override;

    // The number of pages of Count rows, and the first row of page Page.
    static int PageCount(size_t Count);
    static size_t PageStart(int Page);

    // Hands page Page over once it is read (true), or nothing while it is not (false). Error: why
    // the database could not be read on; no page follows then, and Items holds the rows of the
    // page read before. Any thread.
    bool TakePage(int Page, std::vector<TItem>& Items, QString& Error);
    // The reading ended for want of memory, which says nothing against the database.
    bool OutOfMemory() const;

protected:
    void Work() override;
    void WorkFailed(const QString& Message) override;

private:
    void ReadPages();
    void Hand(int Page, std::vector<TItem>&& Items);

    QString FFilePath;
    std::vector<qint64> FIds;
    int FFirst;
    int FStep;
    std::function<void()> FPageReady;
    mutable std::mutex FLock;
    std::map<int, std::vector<TItem>> FPages;
    // The page being read; on the worker's thread, and under the lock once it failed.
    int FPage = -1;
    std::vector<TItem> FItems;
    QString FError;
    bool FOutOfMemory = false;
};
