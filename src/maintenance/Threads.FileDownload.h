#pragma once

#include <QString>
#include <QThread>

#include <atomic>

// Downloads one file on a worker thread so the main thread can keep serving events, show a
// percentage and offer an abort. The owner starts it, polls IsRunning and Percentage, calls
// Stop when the user aborts, and reads ErrorMsg (empty = success) once IsRunning is false.
// Destroying the thread waits for the download to end.
class TFileDownloadThread : public QThread {
public:
    TFileDownloadThread(const QString& Url, const QString& LocalFilePath);
    ~TFileDownloadThread() override;

    // The whole download on the calling thread; run() does nothing else.
    void Execute();
    void Stop() { FAbort = true; }

    bool IsRunning() const { return FIsRunning.load(std::memory_order_acquire); }
    // Read only after IsRunning became false.
    const QString& ErrorMsg() const { return FErrorMsg; }
    int Percentage() const { return FPercentage; }

protected:
    void run() override { Execute(); }

private:
    QString FUrl;
    QString FLocalFilePath;
    std::atomic<bool> FIsRunning = true;
    QString FErrorMsg;
    std::atomic<int> FPercentage = 0;
    std::atomic<bool> FAbort = false;
};
