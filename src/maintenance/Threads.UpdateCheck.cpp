/*
 * Checks for a newer version on the worker thread. DownloadString2 fetches the service's answer as
 * text. TUpdateJsonParser then decides whether it names a newer version, and only then are its
 * data copied. An abort sets the stop flag, which both the progress callback and Work check.
 */
#include "maintenance/Threads.UpdateCheck.h"

#include "base/Utils.Downloader.h"
#include "base/Utils.Logger.h"
#include "maintenance/Parse.UpdateJson.h"

#include <QStringDecoder>

TUpdateCheckThread::TUpdateCheckThread(const QString& Url, const TNetworkOptions& Network)
    : TWorkerThread(QStringLiteral("TUpdateCheckThread.Execute"))
    , FUrl(Url)
    , FNetwork(Network)
{
    Log(QStringLiteral("TUpdateCheckThread.Create"), kLogInfo);
}

TUpdateCheckThread::~TUpdateCheckThread()
{
    wait();
}

void TUpdateCheckThread::Work()
{
    Log(QStringLiteral("TUpdateCheckThread.Execute"), kLogInfo);
    const QString answer = DownloadString2(FUrl);
    // No answer or an abort leaves FNewVersion and FUpdateInfo as they were: false and empty for a
    // fresh thread.
    if (answer.isEmpty() || Aborted())
        return;
    TUpdateJsonParser parser;
    parser.Parse(answer);
    if (parser.NewVersion()) {
        FUpdateInfo = parser.UpdateData();
        // The data is in place before the flag turns true.
        FNewVersion = true;
    } else {
        FNewVersion = false;
    }
}

QString TUpdateCheckThread::DownloadString2(const QString& Link)
{
    Log(QStringLiteral("TUpdateCheckThread.DownloadString2"), kLogInfo);
    TDownloader client(FNetwork);
    // An abort ends the request at once; its answer would be ignored anyway.
    client.OnProgress = [this](qint64, qint64, bool& Abort) { Abort = Aborted(); };
    TDownloader::TRequest request;
    request.Url = Link;
    TDownloader::TAnswer answer;
    QString error;
    Log(QStringLiteral("TUpdateCheckThread.DownloadString2 get"), kLogInfo);
    const bool answered = client.Send(request, answer, error);
    Log(QStringLiteral("TUpdateCheckThread.DownloadString2 get after"), kLogInfo);
    // Any failed send (network, TLS, abort) becomes an empty string, which Work treats like an
    // empty body.
    if (!answered)
        return QString();
    Log(QStringLiteral("TUpdateCheckThread.DownloadString2 get size %1").arg(answer.Body.size()), kLogInfo);
    // encodingForData only recognises a byte-order mark; without one it yields nothing and UTF-8
    // is used. For example, a body starting with FF FE decodes as UTF-16LE.
    const auto encoding = QStringConverter::encodingForData(answer.Body);
    QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
    return decoder.decode(answer.Body);
}
