/*
 * Sends feedback as one JSON POST from a worker thread. Work reads the log package when asked,
 * BuildBody assembles the body by hand, and TDownloader sends it with the endpoint's client
 * headers, polling StopRequested through its progress callback. IsValidEmail and PackageContents
 * are static helpers that the send itself does not call.
 */
#include "maintenance/Threads.Feedback.h"

#include "base/Utils.Downloader.h"
#include "base/Utils.Logger.h"
#include "base/Utils.ZipReader.h"

#include <QFile>
#include <QRegularExpression>

#include <nlohmann/json.hpp>

#include <memory>

namespace {

const QString kLocation = QStringLiteral("TFeedbackThread.Execute");

// A text as a JSON string: quotes, backslashes and control characters escaped.
QByteArray JsonString(const QString& Text)
{
    // Dumping a JSON string value yields it quoted and escaped; toStdString supplies UTF-8.
    return QByteArray::fromStdString(nlohmann::json(Text.toStdString()).dump());
}

} // namespace

TFeedbackThread::TFeedbackThread(const QString& TempZipFilePath, const TRemoteEndpoints& Endpoints,
                                 const TNetworkOptions& Network)
    : TWorkerThread(kLocation)
    , FTempZipFilePath(TempZipFilePath)
    , FEndpoints(Endpoints)
    , FNetwork(Network)
{
}

TFeedbackThread::~TFeedbackThread()
{
    // Waits so the members Work reads are not destroyed under it.
    wait();
}

bool TFeedbackThread::IsValidEmail(const QString& Text)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"re(^((?>[a-zA-Z\d!#$%&'*+\-/=?^_`{|}~]+\x20*|"((?=[\x01-\x7f])[^"\\]|\\[\x01-\x7f])*"\x20*)*(?<angle><))?((?!\.)(?>\.?[a-zA-Z\d!#$%&'*+\-/=?^_`{|}~]+)+|"((?=[\x01-\x7f])[^"\\]|\\[\x01-\x7f])*")@(((?!-)[a-zA-Z\d\-]+(?<!-)\.)+[a-zA-Z]{2,}|\[(((?(?<!\[)\.)(25[0-5]|2[0-4]\d|[01]?\d?\d)){4}|[a-zA-Z\d\-]*[a-zA-Z\d]:((?=[\x01-\x7f])[^\\\[\]]|\\[\x01-\x7f])+)\])(?(angle)>)$)re"));
    // The pattern is anchored at both ends, so the whole text must be one address.
    return pattern.match(Text).hasMatch();
}

QByteArray TFeedbackThread::BuildBody(const QString& ProgramInfo, const QString& Email, const QString& Message,
                                      const QByteArray& ZipFileContent)
{
    const QByteArray crlf = "\r\n";
    QByteArray body = "{" + crlf;
    body += "\"appVersion\": " + JsonString(ProgramInfo) + "," + crlf;
    body += "\"email\": " + JsonString(Email) + "," + crlf;
    // The message is Base64 over its Latin-1 bytes, so the service decodes it. For example, "Hi"
    // becomes "SGk=".
    body += "\"message\": \"" + Message.toLatin1().toBase64() + "\"," + crlf;
    // With SetSendLogs(false) the content is empty, and this member holds just the two blanks.
    body += "\"zipFileContent\": \" " + ZipFileContent.toBase64() + " \"" + crlf;
    body += "}" + crlf;
    return body;
}

bool TFeedbackThread::PackageContents(const QString& ZipFilePath, QList<TPackedFile>& Files, QString& ErrorMsg)
{
    Files.clear();
    ErrorMsg.clear();
    TZipReader archive;
    QString error;
    if (!archive.Open(ZipFilePath, error)) {
        ErrorMsg = QStringLiteral("Cannot read the log package \"%1\". %2").arg(ZipFilePath, error);
        return false;
    }
    // Entries are appended in the archive's own order, and Files was cleared first, so repeated
    // calls do not accumulate.
    for (const TZipReader::TEntry& entry : archive.Entries())
        Files.append(TPackedFile{entry.Name, entry.Size});
    return true;
}

void TFeedbackThread::Work()
{
    // Reset so a rerun reports only its own outcome.
    FIsSuccessful = false;
    QByteArray content;
    if (FSendLogs) {
        QFile package(FTempZipFilePath);
        // An empty path counts as a failed open. When the package cannot be read, nothing is sent
        // and FIsSuccessful stays false.
        const bool opened = !FTempZipFilePath.isEmpty() && package.open(QIODevice::ReadOnly);
        if (opened)
            content = package.readAll();
        if (!opened || package.error() != QFileDevice::NoError) {
            LogException(
                kLocation,
                QStringLiteral("Cannot read the log package \"%1\". %2").arg(FTempZipFilePath, package.errorString()));
            return;
        }
    }

    TDownloader client(FNetwork);
    // Each progress callback reads the stop request, which is how Stop ends the request.
    client.OnProgress = [this](qint64, qint64, bool& Abort) { Abort = StopRequested(); };
    TDownloader::TRequest request;
    request.Method = "POST";
    request.Url = FEndpoints.MakerServiceBase + QStringLiteral("/api/FeedBack/FeedBack");
    request.Headers = {{"clientId", FEndpoints.FeedbackClientId.toUtf8()},
                       {"clientSecret", FEndpoints.FeedbackClientSecret.toUtf8()},
                       {"Content-Type", "application/json"}};
    request.Body = BuildBody(FProgramInfo, FEmail, FMessage, content);
    TDownloader::TAnswer answer;
    QString error;
    // Only a request that could not be completed counts as a failure; any HTTP status is logged
    // and accepted.
    if (!client.Send(request, answer, error)) {
        LogException(kLocation, error);
        return;
    }
    // Whatever the service answers counts as received.
    Log(QStringLiteral("TFeedbackThread.Execute answered with HTTP status %1").arg(answer.Status), kLogInfo);
    FIsSuccessful = true;
}
