#pragma once

#include "base/Utils.AtomicFile.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <atomic>
#include <functional>

// How the program's transfers reach the network: through the user's proxy, like the engine, and
// never for longer than the network keeps them moving.
struct TNetworkOptions {
    // The user's proxy as the engine gets it ("http://user:password@host:port"); empty when none is
    // set, and libcurl then follows the proxy variables of the environment, as the engine does.
    QString Proxy;
    // Seconds a connection may take to be made.
    long ConnectTimeoutSeconds = 30;
    // A transfer that moves fewer than LowSpeedBytes a second for LowSpeedSeconds ends as failed;
    // this also ends the wait for a server that accepted the connection and says nothing.
    long LowSpeedBytes = 1;
    long LowSpeedSeconds = 30;
};

// Fetches one link over HTTP(S) into a string or a file with a browser's identity: at most five
// redirects, three attempts 50 ms apart, each failed attempt logged. Blocking; used from one
// thread at a time (a worker thread, or the main thread for small files).
class TDownloader {
public:
    TDownloader() = default;
    explicit TDownloader(const TNetworkOptions& Network)
        : FNetwork(Network)
    {
    }

    // Total: the announced length of the body, 0 or less when none was sent; Progress: bytes
    // received so far. Setting Abort ends the transfer.
    using TDownloadProgressEvent = std::function<void(qint64 Total, qint64 Progress, bool& Abort)>;

    static const QByteArray kUserAgent;

    TDownloadProgressEvent OnProgress;
    // How DownloadToFile puts the file in place: synced for what is kept, fast for previews.
    TAtomicFile::TDurability Durability = TAtomicFile::TDurability::Durable;
    // The largest body taken, in bytes; 0 for no limit. A body announced or grown larger ends the
    // transfer as failed, without a further attempt (see TooLarge).
    qint64 MaxBytes = 0;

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
    // Whether the last call ended because the body was larger than MaxBytes.
    bool TooLarge() const { return FTooLarge; }

    // The proxy link without its account, and the account percent-decoded, as libcurl takes them
    // apart: the password then never stands in a text libcurl may repeat in an error message.
    static void SplitProxy(const QString& Proxy, QString& Address, QString& UserName, QString& Password);

private:
    friend class TDownloaderTransfer;
    // Reports the figures to OnProgress; true when the transfer is to end.
    bool Notify();

    TNetworkOptions FNetwork;
    bool FTooLarge = false;
    qint64 FTotal = 0;
    qint64 FProgress = 0;
    std::atomic<bool> FAbort = false;
};
