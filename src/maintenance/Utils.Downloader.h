#pragma once

#include "maintenance/Utils.AtomicFile.h"

#include <QByteArray>
#include <QList>
#include <QPair>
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
    // Writes the body to FilePath. Any HTTP status outside 2xx counts as a failed attempt, and the
    // file is written under a temporary name and renamed when complete, so FilePath never holds a
    // partial body or an error page. On failure ErrorMsg holds the last attempt's message.
    bool DownloadToFile(const QString& Url, const QString& FilePath, QString& ErrorMsg);

    // One request with the HTTP client's own settings: no browser identity, one attempt, redirects
    // followed for GET only. Headers go out in the given order, after the client's own.
    struct TRequest {
        QByteArray Method = "GET"; // GET or POST
        QString Url;
        QList<QPair<QByteArray, QByteArray>> Headers;
        QByteArray Body; // sent with POST
    };
    struct TAnswer {
        long Status = 0;
        QByteArray Body;
    };
    // True when the server answered, whatever its status; false with ErrorMsg when no answer came
    // (the network, TLS, an abort). Progress and Stop work as for the downloads.
    bool Send(const TRequest& Request, TAnswer& Answer, QString& ErrorMsg);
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
