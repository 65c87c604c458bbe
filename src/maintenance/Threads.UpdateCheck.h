#pragma once

#include "base/Utils.Downloader.h"
#include "base/Utils.WorkerThread.h"
#include "maintenance/Types.Update.h"

#include <QString>

#include <atomic>

// Asks the maker's web service for the latest version on a worker thread. The owner starts it,
// polls IsRunning, and reads NewVersion and UpdateInfo once IsRunning is false. When the user
// aborts, the owner sets Aborted: the answer is then ignored and the request ended early.
class TUpdateCheckThread : public TWorkerThread {
public:
    // Url: the service's "/version/latest/1"; Network: the proxy and the limits of the request.
    TUpdateCheckThread(const QString& Url, const TNetworkOptions& Network);
    ~TUpdateCheckThread() override;

    bool NewVersion() const { return FNewVersion; }
    // Read only after IsRunning became false, and only when NewVersion.
    const TUpdateData& UpdateInfo() const { return FUpdateInfo; }
    void SetAborted(bool Value)
    {
        if (Value)
            Stop();
    }
    bool Aborted() const { return StopRequested(); }

    // A plain GET with the HTTP client's own settings; the body as text (UTF-8 unless a
    // byte-order mark says otherwise), empty when no answer came.
    QString DownloadString2(const QString& Link);

protected:
    void Work() override;

private:
    QString FUrl;
    TNetworkOptions FNetwork;
    std::atomic<bool> FNewVersion = false;
    TUpdateData FUpdateInfo;
};
