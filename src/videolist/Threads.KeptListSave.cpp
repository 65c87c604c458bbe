/*
 * Worker thread that writes the kept list's batches, one at a time, through its own database
 * connection. Write stores the batch and marks it busy; Work waits on FWake, takes the batch,
 * writes it and marks it done; the owner then takes the result with TakeResult, or blocks in
 * WaitWritten first. FLock guards the batch and flags, and FWake wakes both sides. Write resets
 * Done and Error, so a result must be taken before the next batch.
 */
#include "videolist/Threads.KeptListSave.h"

#include <chrono>
#include <exception>
#include <utility>

TKeptListSaveThread::TKeptListSaveThread(const QString& FilePath, std::function<void()> Written)
    : TWorkerThread(QStringLiteral("TKeptListSaveThread.Execute"))
    , FFilePath(FilePath)
    , FWritten(std::move(Written))
{
}

TKeptListSaveThread::~TKeptListSaveThread()
{
    {
        const std::lock_guard lock(FLock);
        // Work returns only when no batch waits, so a batch handed over before this is still
        // written.
        FQuit = true;
    }
    FWake.notify_all();
    wait();
}

void TKeptListSaveThread::Write(TKeptListBatch Batch)
{
    {
        const std::lock_guard lock(FLock);
        FBatch = std::move(Batch);
        // Stays set until TakeResult takes the result.
        FBusy = true;
        FDone = false;
        FError.clear();
    }
    FWake.notify_all();
}

bool TKeptListSaveThread::Busy() const
{
    const std::lock_guard lock(FLock);
    return FBusy;
}

void TKeptListSaveThread::WaitWritten()
{
    std::unique_lock lock(FLock);
    // A thread that ended early writes nothing more, and may never say so.
    while (FBusy && !FDone && IsRunning())
        FWake.wait_for(lock, std::chrono::milliseconds(50));
    if (FBusy && !FDone) {
        FDone = true;
        // The thread ended without finishing the batch.
        FError = QStringLiteral("The list could not be written.");
    }
}

bool TKeptListSaveThread::TakeResult(QString& Error)
{
    const std::lock_guard lock(FLock);
    // False when nothing was handed over or it is not written yet.
    if (!FBusy || !FDone)
        return false;
    Error = FError;
    FBusy = false;
    FDone = false;
    return true;
}

void TKeptListSaveThread::Work()
{
    TKeptListDatabase database(FFilePath);
    for (;;) {
        TKeptListBatch batch;
        {
            std::unique_lock lock(FLock);
            FWake.wait(lock, [this] { return FBatch.has_value() || FQuit; });
            if (!FBatch)
                return;
            batch = std::move(*FBatch);
            // Taken and reset under the lock, so a Write during the write waits as the next batch.
            FBatch.reset();
        }
        QString error;
        try {
            // Opened at the first batch, and again after a failure, which closes it.
            if (!database.Connected())
                database.Open();
            database.Write(batch);
        } catch (const std::exception& E) {
            error = QString::fromUtf8(E.what());
            // Closed after a failure, so the next batch opens afresh.
            database.Close();
        }
        {
            const std::lock_guard lock(FLock);
            FError = error;
            FDone = true;
        }
        FWake.notify_all();
        if (FWritten)
            FWritten();
    }
}

void TKeptListSaveThread::WorkFailed(const QString& Message)
{
    {
        const std::lock_guard lock(FLock);
        // A failure is told only when a batch is waiting for its result.
        if (FBusy) {
            FError = Message;
            FDone = true;
        }
    }
    FWake.notify_all();
    if (FWritten)
        FWritten();
}
