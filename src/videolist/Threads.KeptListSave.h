#pragma once

#include "base/Utils.WorkerThread.h"
#include "videolist/DataAccess.KeptList.h"

#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

// Writes the kept list's changes off the main thread, with a connection of its own that lives as
// long as the thread: each batch handed over in one transaction, so that a crash at any moment
// leaves the last batch committed. The database is made when it is missing.
class TKeptListSaveThread : public TWorkerThread {
public:
    // Written is called on the worker's thread after each batch.
    TKeptListSaveThread(const QString& FilePath, std::function<void()> Written);
    // Ends after the batch at hand, which is written whole, and closes the database.
    ~TKeptListSaveThread() override;

    // Hands Batch over to be written; the result of the last one must have been taken.
    void Write(TKeptListBatch Batch);
    // A batch was handed over and its result is not taken yet.
    bool Busy() const;
    // Waits until the batch handed over is written; at once when there is none.
    void WaitWritten();
    // Whether the batch handed over is written; if so, Error is why it failed (empty on success)
    // and the thread takes the next.
    bool TakeResult(QString& Error);

protected:
    void Work() override;
    void WorkFailed(const QString& Message) override;

private:
    QString FFilePath;
    std::function<void()> FWritten;
    mutable std::mutex FLock;
    std::condition_variable FWake;
    std::optional<TKeptListBatch> FBatch;
    bool FBusy = false;
    bool FDone = false;
    bool FQuit = false;
    QString FError;
};
