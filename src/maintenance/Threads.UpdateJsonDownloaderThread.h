#pragma once

#include "base/Utils.Downloader.h"
#include "base/Utils.WorkerThread.h"

#include <QString>

// Fetches one text (an engine's latest version, its release information or checksums) with the
// downloader on a worker thread. The owner polls IsRunning, calls Stop when the user aborts, and
// reads JsonStr once IsRunning is false.
class TUpdateJsonDownloadThread : public TWorkerThread {
public:
    TUpdateJsonDownloadThread(const QString& Url, const TNetworkOptions& Network);
    ~TUpdateJsonDownloadThread() override;

    // The body as received; empty when nothing was.
    const QString& JsonStr() const { return FJsonStr; }
    // The release tag of a yt-dlp release: the last "/" piece of the member "html_url"; empty when
    // JsonStr is no JSON or has no such text.
    QString YTDlpVersion() const;
    // The release tag in the text of a yt-dlp release, as YTDlpVersion reads it.
    static QString ReleaseTag(const QString& ReleaseJson);

protected:
    void Work() override;

private:
    QString FUrl;
    TNetworkOptions FNetwork;
    QString FJsonStr;
};
