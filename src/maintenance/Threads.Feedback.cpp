#include "maintenance/Threads.Feedback.h"

#include "maintenance/Utils.Downloader.h"
#include "maintenance/Utils.Logger.h"

#include <QFile>
#include <QRegularExpression>

#include <nlohmann/json.hpp>

namespace {

const QString kLocation = QStringLiteral("TFeedbackThread.Execute");

// A text as a JSON string: quotes, backslashes and control characters escaped.
QByteArray JsonString(const QString& Text)
{
    return QByteArray::fromStdString(nlohmann::json(Text.toStdString()).dump());
}

} // namespace

TFeedbackThread::TFeedbackThread(const QString& TempZipFilePath, const TRemoteEndpoints& Endpoints)
    : TWorkerThread(kLocation)
    , FTempZipFilePath(TempZipFilePath)
    , FEndpoints(Endpoints)
{
}

TFeedbackThread::~TFeedbackThread()
{
    wait();
}

bool TFeedbackThread::IsValidEmail(const QString& Text)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"re(^((?>[a-zA-Z\d!#$%&'*+\-/=?^_`{|}~]+\x20*|"((?=[\x01-\x7f])[^"\\]|\\[\x01-\x7f])*"\x20*)*(?<angle><))?((?!\.)(?>\.?[a-zA-Z\d!#$%&'*+\-/=?^_`{|}~]+)+|"((?=[\x01-\x7f])[^"\\]|\\[\x01-\x7f])*")@(((?!-)[a-zA-Z\d\-]+(?<!-)\.)+[a-zA-Z]{2,}|\[(((?(?<!\[)\.)(25[0-5]|2[0-4]\d|[01]?\d?\d)){4}|[a-zA-Z\d\-]*[a-zA-Z\d]:((?=[\x01-\x7f])[^\\\[\]]|\\[\x01-\x7f])+)\])(?(angle)>)$)re"));
    return pattern.match(Text).hasMatch();
}

QByteArray TFeedbackThread::BuildBody(const QString& ProgramInfo, const QString& Email, const QString& Message,
                                      const QByteArray& ZipFileContent)
{
    const QByteArray crlf = "\r\n";
    QByteArray body = "{" + crlf;
    body += "\"appVersion\": " + JsonString(ProgramInfo) + "," + crlf;
    body += "\"email\": " + JsonString(Email) + "," + crlf;
    body += "\"message\": \"" + Message.toLatin1().toBase64() + "\"," + crlf;
    body += "\"zipFileContent\": \" " + ZipFileContent.toBase64() + " \"" + crlf;
    body += "}" + crlf;
    return body;
}

void TFeedbackThread::Work()
{
    FIsSuccessful = false;
    QFile package(FTempZipFilePath);
    if (FTempZipFilePath.isEmpty() || !package.open(QIODevice::ReadOnly)) {
        LogException(
            kLocation,
            QStringLiteral("Cannot read the log package \"%1\". %2").arg(FTempZipFilePath, package.errorString()));
        return;
    }
    const QByteArray content = package.readAll();
    if (package.error() != QFileDevice::NoError) {
        LogException(
            kLocation,
            QStringLiteral("Cannot read the log package \"%1\". %2").arg(FTempZipFilePath, package.errorString()));
        return;
    }
    package.close();

    TDownloader client;
    TDownloader::TRequest request;
    request.Method = "POST";
    request.Url = FEndpoints.MakerServiceBase + QStringLiteral("/api/FeedBack/FeedBack");
    request.Headers = {{"clientId", FEndpoints.FeedbackClientId.toUtf8()},
                       {"clientSecret", FEndpoints.FeedbackClientSecret.toUtf8()},
                       {"Content-Type", "application/json"}};
    request.Body = BuildBody(FProgramInfo, FEmail, FMessage, content);
    TDownloader::TAnswer answer;
    QString error;
    if (!client.Send(request, answer, error)) {
        LogException(kLocation, error);
        return;
    }
    // Whatever the service answers counts as received.
    Log(QStringLiteral("TFeedbackThread.Execute answered with HTTP status %1").arg(answer.Status), kLogInfo);
    FIsSuccessful = true;
}
