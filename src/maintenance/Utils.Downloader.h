#pragma once

#include "maintenance/Utils.AtomicFile.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>

// Fetches one link over HTTP(S) into a string or a file with a browser's identity: at most five
// redirects, three attempts 50 ms apart, each failed attempt logged. Blocking; used from one
// thread at a time (a worker thread, or the main thread for small files).
class TDownloader {
public:
    // Total: the announced length of the body, 0 or less when none was sent; Progress: bytes
    // received so far. Setting Abort ends the transfer.
    using TDownloadProgressEvent = std::function<void(qint64 Total, qint64 Progress, bool& Abort)>;

    static const QByteArray kUserAgent;

    TDownloadProgressEvent OnProgress;
    // How DownloadToFile puts the file in place: synced for what is kept, fast for previews.
    TAtomicFile::TDurability Durability = TAtomicFile::TDurability::Durable;

    // The body decoded as text (UTF-8 unless a byte-order mark says otherwise), whatever the
    // HTTP status; empty when every attempt failed.
    QString DownloadString(const QString& Url);
    // Writes the body to FilePath. An HTTP error status counts as a failed attempt, and the file
    // is written under a temporary name and renamed when complete, so FilePath never holds a
    // partial body or an error page. On failure ErrorMsg holds the last attempt's message.
    bool DownloadToFile(const QString& Url, const QString& FilePath, QString& ErrorMsg);
    // Ends a running transfer at its next progress notification; may be called from any thread.
    void Stop() { FAbort = true; }

    qint64 Total() const { return FTotal; }
    qint64 Progress() const { return FProgress; }

private:
    friend class TDownloaderTransfer;
    // Reports the figures to OnProgress; true when the transfer is to end.
    bool Notify();

    qint64 FTotal = 0;
    qint64 FProgress = 0;
    std::atomic<bool> FAbort = false;
};
