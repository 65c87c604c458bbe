#pragma once

#include "base/Utils.Downloader.h"
#include "base/Utils.WorkerThread.h"

#include <QString>

#include <atomic>

// Downloads one file on a worker thread so the main thread can keep serving events, show a
// percentage and offer an abort. The owner starts it, polls IsRunning and Percentage, calls
// Stop when the user aborts, and reads ErrorMsg (empty = success) once IsRunning is false.
// Destroying the thread waits for the download to end.
class TFileDownloadThread : public TWorkerThread {
public:
    // Network: the proxy and the limits of the transfer; MaxBytes: the largest file taken, 0 for any.
    TFileDownloadThread(const QString& Url, const QString& LocalFilePath, const TNetworkOptions& Network,
                        qint64 MaxBytes = 0);
    ~TFileDownloadThread() override;

    // Read only after IsRunning became false.
    const QString& ErrorMsg() const { return FErrorMsg; }
    int Percentage() const { return FPercentage; }

protected:
    void Work() override;
    void WorkFailed(const QString& Message) override { FErrorMsg = Message; }

private:
    QString FUrl;
    QString FLocalFilePath;
    TNetworkOptions FNetwork;
    qint64 FMaxBytes;
    QString FErrorMsg;
    std::atomic<int> FPercentage = 0;
};
