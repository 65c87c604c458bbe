#include "base/Utils.Downloader.h"

#include "base/Utils.AtomicFile.h"
#include "base/Utils.Logger.h"
#include "base/Utils.Methods.h"

#include <QLibrary>
#include <QStringDecoder>
#include <QThread>
#include <QUrl>

#include <curl/curl.h>

#include <memory>
#include <mutex>

const QByteArray TDownloader::kUserAgent =
    QByteArrayLiteral("Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
                      "Chrome/78.0.3904.97 Safari/537.36 OPR/65.0.3467.48");

namespace {

constexpr int kAttempts = 3;
constexpr unsigned long kRetryDelayMs = 50;
constexpr long kMaxRedirects = 5;

// libcurl and the two dozen libraries it brings are loaded at the first transfer, not at every
// start of the program: most starts fetch nothing before the window is on the screen.
struct TCurlApi {
    CURLcode (*GlobalInit)(long) = nullptr;
    CURL* (*EasyInit)() = nullptr;
    void (*EasyCleanup)(CURL*) = nullptr;
    CURLcode (*EasySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*EasyPerform)(CURL*) = nullptr;
    CURLcode (*EasyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*EasyStrerror)(CURLcode) = nullptr;
    curl_slist* (*SlistAppend)(curl_slist*, const char*) = nullptr;
    void (*SlistFreeAll)(curl_slist*) = nullptr;
    // Why the library could not be used; empty when it can.
    QString LoadError;
};

template <typename F> void Resolve(QLibrary& Library, const char* Name, F& Function, QString& Error)
{
    Function = reinterpret_cast<F>(Library.resolve(Name));
    if (!Function && Error.isEmpty())
        Error = QStringLiteral("The HTTP library lacks %1. %2").arg(QLatin1String(Name), Library.errorString());
}

const TCurlApi& Curl()
{
    static TCurlApi api;
    // Loading and global set-up are not thread-safe; done once, whichever thread is first.
    static std::once_flag loaded;
    std::call_once(loaded, [] {
        static QLibrary library;
#ifdef Q_OS_WIN
        const QStringList names = {QStringLiteral("libcurl-x64"), QStringLiteral("libcurl")};
#else
        const QStringList names = {QStringLiteral("libcurl.so.4"), QStringLiteral("libcurl.so")};
#endif
        for (const QString& name : names) {
            library.setFileName(name);
            if (library.load())
                break;
        }
        if (!library.isLoaded()) {
            api.LoadError = QStringLiteral("The HTTP library cannot be loaded. ") + library.errorString();
            return;
        }
        Resolve(library, "curl_global_init", api.GlobalInit, api.LoadError);
        Resolve(library, "curl_easy_init", api.EasyInit, api.LoadError);
        Resolve(library, "curl_easy_cleanup", api.EasyCleanup, api.LoadError);
        Resolve(library, "curl_easy_setopt", api.EasySetopt, api.LoadError);
        Resolve(library, "curl_easy_perform", api.EasyPerform, api.LoadError);
        Resolve(library, "curl_easy_getinfo", api.EasyGetinfo, api.LoadError);
        Resolve(library, "curl_easy_strerror", api.EasyStrerror, api.LoadError);
        Resolve(library, "curl_slist_append", api.SlistAppend, api.LoadError);
        Resolve(library, "curl_slist_free_all", api.SlistFreeAll, api.LoadError);
        if (api.LoadError.isEmpty() && api.GlobalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            api.LoadError = QStringLiteral("The HTTP library cannot be initialised.");
    });
    return api;
}

struct TCurlCleanup {
    void operator()(CURL* Handle) const { Curl().EasyCleanup(Handle); }
};
using TCurlHandle = std::unique_ptr<CURL, TCurlCleanup>;

struct TSlistCleanup {
    void operator()(curl_slist* List) const { Curl().SlistFreeAll(List); }
};
using TCurlHeaders = std::unique_ptr<curl_slist, TSlistCleanup>;

// A new transfer handle, or null with the reason in Error.
TCurlHandle NewCurl(QString& Error)
{
    const TCurlApi& api = Curl();
    if (!api.LoadError.isEmpty()) {
        Error = api.LoadError;
        return nullptr;
    }
    TCurlHandle handle(api.EasyInit());
    if (!handle)
        Error = QStringLiteral("The HTTP client cannot be created.");
    return handle;
}

} // namespace

// One GET with its sink for the body; the callbacks of libcurl reach the downloader through it.
class TDownloaderTransfer {
public:
    using TSink = std::function<bool(const char* Data, qsizetype Size)>;

    TDownloaderTransfer(TDownloader& Owner, CURL* Curl)
        : FOwner(Owner)
        , FCurl(Curl)
    {
        QString address;
        QString userName;
        QString password;
        TDownloader::SplitProxy(Owner.FNetwork.Proxy, address, userName, password);
        FProxyAddress = address.toUtf8();
        FProxyUserName = userName.toUtf8();
        FProxyPassword = password.toUtf8();
    }

    // Empty result on success; otherwise the reason of the failure. Without Custom the request is
    // a GET with the browser's identity; with it, the custom request as it stands.
    QString Perform(const QByteArray& Url, const TSink& Sink, bool FailOnHttpError,
                    const TDownloader::TRequest* Custom = nullptr)
    {
        FSink = Sink;
        FAborted = false;
        FSinkFailed = false;
        FOwner.FTooLarge = false;
        FOwner.FTotal = 0;
        FOwner.FProgress = 0;
        char errorBuffer[CURL_ERROR_SIZE] = {};
        Curl().EasySetopt(FCurl, CURLOPT_URL, Url.constData());
        TCurlHeaders headers;
        if (!Custom) {
            Curl().EasySetopt(FCurl, CURLOPT_USERAGENT, TDownloader::kUserAgent.constData());
            Curl().EasySetopt(FCurl, CURLOPT_FOLLOWLOCATION, 1L);
        } else {
            const bool post = Custom->Method == "POST";
            if (post) {
                Curl().EasySetopt(FCurl, CURLOPT_POST, 1L);
                Curl().EasySetopt(FCurl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(Custom->Body.size()));
                Curl().EasySetopt(FCurl, CURLOPT_POSTFIELDS, Custom->Body.constData());
            }
            Curl().EasySetopt(FCurl, CURLOPT_FOLLOWLOCATION, post ? 0L : 1L);
            curl_slist* list = nullptr;
            for (const auto& [name, value] : Custom->Headers) {
                curl_slist* longer = Curl().SlistAppend(list, (name + ": " + value).constData());
                if (!longer) {
                    if (list)
                        Curl().SlistFreeAll(list);
                    return QStringLiteral("Out of memory for the request headers.");
                }
                list = longer;
            }
            // A body goes out at once, not after a second's wait for "100 Continue".
            if (post) {
                if (curl_slist* longer = Curl().SlistAppend(list, "Expect:"))
                    list = longer;
            }
            headers.reset(list);
            Curl().EasySetopt(FCurl, CURLOPT_HTTPHEADER, headers.get());
        }
        Curl().EasySetopt(FCurl, CURLOPT_MAXREDIRS, kMaxRedirects);
        Curl().EasySetopt(FCurl, CURLOPT_PROTOCOLS_STR, "http,https");
        Curl().EasySetopt(FCurl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Curl().EasySetopt(FCurl, CURLOPT_NOSIGNAL, 1L);
        // No wait without an end: a connection that is not made, or a server that stops sending.
        const TNetworkOptions& network = FOwner.FNetwork;
        Curl().EasySetopt(FCurl, CURLOPT_CONNECTTIMEOUT, network.ConnectTimeoutSeconds);
        Curl().EasySetopt(FCurl, CURLOPT_LOW_SPEED_LIMIT, network.LowSpeedBytes);
        Curl().EasySetopt(FCurl, CURLOPT_LOW_SPEED_TIME, network.LowSpeedSeconds);
        if (!FProxyAddress.isEmpty()) {
            Curl().EasySetopt(FCurl, CURLOPT_PROXY, FProxyAddress.constData());
            if (!FProxyUserName.isEmpty() || !FProxyPassword.isEmpty()) {
                Curl().EasySetopt(FCurl, CURLOPT_PROXYUSERNAME, FProxyUserName.constData());
                Curl().EasySetopt(FCurl, CURLOPT_PROXYPASSWORD, FProxyPassword.constData());
            }
        }
        Curl().EasySetopt(FCurl, CURLOPT_ERRORBUFFER, errorBuffer);
        Curl().EasySetopt(FCurl, CURLOPT_WRITEFUNCTION, &TDownloaderTransfer::Write);
        Curl().EasySetopt(FCurl, CURLOPT_WRITEDATA, this);
        Curl().EasySetopt(FCurl, CURLOPT_NOPROGRESS, 0L);
        Curl().EasySetopt(FCurl, CURLOPT_XFERINFOFUNCTION, &TDownloaderTransfer::Progress);
        Curl().EasySetopt(FCurl, CURLOPT_XFERINFODATA, this);
        const CURLcode code = Curl().EasyPerform(FCurl);
        Curl().EasySetopt(FCurl, CURLOPT_ERRORBUFFER, nullptr);
        Curl().EasySetopt(FCurl, CURLOPT_HTTPHEADER, nullptr);
        if (FOwner.FTooLarge)
            return QStringLiteral("The download is larger than %1.").arg(FormatFileSize(FOwner.MaxBytes));
        if (FAborted || code == CURLE_ABORTED_BY_CALLBACK)
            return QStringLiteral("Download aborted.");
        if (FSinkFailed)
            return FSinkError;
        if (code != CURLE_OK)
            return QString::fromUtf8(errorBuffer[0] ? errorBuffer : Curl().EasyStrerror(code)).trimmed();
        FStatus = 0;
        Curl().EasyGetinfo(FCurl, CURLINFO_RESPONSE_CODE, &FStatus);
        if (FailOnHttpError && (FStatus < 200 || FStatus > 299))
            return QStringLiteral("The server answered with HTTP status %1.").arg(FStatus);
        return QString();
    }

    long Status() const { return FStatus; }

    // Whether another attempt is pointless: the user ended it, or the body is too large.
    bool Final() const { return FAborted || FOwner.FTooLarge; }
    void SetSinkError(const QString& Error)
    {
        FSinkFailed = true;
        FSinkError = Error;
    }

private:
    static size_t Write(char* Data, size_t Size, size_t Count, void* User)
    {
        auto* self = static_cast<TDownloaderTransfer*>(User);
        const size_t bytes = Size * Count;
        curl_off_t length = -1;
        Curl().EasyGetinfo(self->FCurl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (self->TooLarge(length, self->FOwner.FProgress + static_cast<qint64>(bytes)))
            return 0;
        if (!self->FSink(Data, static_cast<qsizetype>(bytes))) {
            self->FSinkFailed = true;
            return 0;
        }
        self->FOwner.FTotal = length;
        self->FOwner.FProgress += static_cast<qint64>(bytes);
        if (self->FOwner.Notify()) {
            self->FAborted = true;
            return 0;
        }
        return bytes;
    }

    // Also called while no data flows, so an abort reaches a stalled transfer too.
    static int Progress(void* User, curl_off_t Total, curl_off_t, curl_off_t, curl_off_t)
    {
        auto* self = static_cast<TDownloaderTransfer*>(User);
        // An announced length over the limit ends the transfer before its body comes.
        if (self->TooLarge(Total, 0))
            return 1;
        if (self->FOwner.Notify()) {
            self->FAborted = true;
            return 1;
        }
        return 0;
    }

    // Marks the transfer too large when the announced length or the bytes so far exceed the limit.
    bool TooLarge(qint64 Announced, qint64 Received)
    {
        const qint64 limit = FOwner.MaxBytes;
        if (limit > 0 && (Announced > limit || Received > limit))
            FOwner.FTooLarge = true;
        return FOwner.FTooLarge;
    }

    TDownloader& FOwner;
    CURL* FCurl;
    QByteArray FProxyAddress;
    QByteArray FProxyUserName;
    QByteArray FProxyPassword;
    TSink FSink;
    bool FAborted = false;
    bool FSinkFailed = false;
    QString FSinkError;
    long FStatus = 0;
};

void TDownloader::SplitProxy(const QString& Proxy, QString& Address, QString& UserName, QString& Password)
{
    UserName.clear();
    Password.clear();
    Address = TrimBlanks(Proxy).toString();
    TProxyAccountSpan account;
    if (!FindProxyAccount(Address, account))
        return;
    const qsizetype userEnd = account.Colon >= 0 ? account.Colon : account.At;
    UserName = QUrl::fromPercentEncoding(Address.mid(account.From, userEnd - account.From).toUtf8());
    if (account.Colon >= 0)
        Password = QUrl::fromPercentEncoding(Address.mid(account.Colon + 1, account.At - account.Colon - 1).toUtf8());
    Address.remove(account.From, account.At + 1 - account.From);
}

bool TDownloader::Notify()
{
    bool abort = false;
    if (OnProgress)
        OnProgress(FTotal, FProgress, abort);
    return abort || FAbort;
}

QString TDownloader::DownloadString(const QString& Url)
{
    static const QString location = QStringLiteral("TDownloader.DownloadString");
    FAbort = false;
    QString curlError;
    const TCurlHandle curl = NewCurl(curlError);
    if (!curl) {
        LogException(location, curlError);
        return QString();
    }
    TDownloaderTransfer transfer(*this, curl.get());
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        QByteArray body;
        const QString error = transfer.Perform(
            Url.toUtf8(),
            [&body](const char* Data, qsizetype Size) {
                body.append(Data, Size);
                return true;
            },
            false);
        if (error.isEmpty()) {
            const auto encoding = QStringConverter::encodingForData(body);
            QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
            return decoder.decode(body);
        }
        LogException(location, error);
        if (transfer.Final())
            break;
        if (attempt < kAttempts)
            QThread::msleep(kRetryDelayMs);
    }
    return QString();
}

bool TDownloader::DownloadToFile(const QString& Url, const QString& FilePath, QString& ErrorMsg)
{
    static const QString location = QStringLiteral("TDownloader.DownloadToFile");
    FAbort = false;
    ErrorMsg.clear();
    const TCurlHandle curl = NewCurl(ErrorMsg);
    if (!curl) {
        LogException(location, ErrorMsg);
        return false;
    }
    TDownloaderTransfer transfer(*this, curl.get());
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        // Written beside the target and renamed over it only when the body is complete.
        TAtomicFile file(FilePath, Durability);
        QString error;
        if (file.Open(error)) {
            error = transfer.Perform(
                Url.toUtf8(),
                [&file, &transfer](const char* Data, qsizetype Size) {
                    if (file.Write(Data, Size))
                        return true;
                    transfer.SetSinkError(file.WriteError());
                    return false;
                },
                true);
            if (error.isEmpty())
                file.Commit(error);
        }
        if (error.isEmpty()) {
            ErrorMsg.clear();
            return true;
        }
        file.Cancel();
        ErrorMsg = error;
        LogException(location, error);
        if (transfer.Final())
            break;
        if (attempt < kAttempts)
            QThread::msleep(kRetryDelayMs);
    }
    return false;
}

bool TDownloader::Send(const TRequest& Request, TAnswer& Answer, QString& ErrorMsg)
{
    static const QString location = QStringLiteral("TDownloader.Send");
    FAbort = false;
    ErrorMsg.clear();
    Answer = TAnswer();
    const TCurlHandle curl = NewCurl(ErrorMsg);
    if (!curl) {
        LogException(location, ErrorMsg);
        return false;
    }
    TDownloaderTransfer transfer(*this, curl.get());
    QByteArray body;
    ErrorMsg = transfer.Perform(
        Request.Url.toUtf8(),
        [&body](const char* Data, qsizetype Size) {
            body.append(Data, Size);
            return true;
        },
        false, &Request);
    if (!ErrorMsg.isEmpty()) {
        LogException(location, ErrorMsg);
        return false;
    }
    Answer.Status = transfer.Status();
    Answer.Body = body;
    return true;
}
