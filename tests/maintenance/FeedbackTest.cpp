// The feedback request against a service on 127.0.0.1 that checks what arrives byte for byte.
#include "base/Utils.Logger.h"
#include "common/LoopbackHttpServer.h"
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"
#include "maintenance/Threads.Feedback.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// An empty zip archive, as the log package is without logs.
const QByteArray kPackage = QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');
const QString kProgramInfo = QStringLiteral("Norvan \"Video\" Downloader 1.1.2.7");
const QString kEmail = QStringLiteral(R"("john\"doe"@example.com)");
const QString kMessage = QStringLiteral("Hello\nWorld \u0416");

// What the service receives for the values above: six lines ended by CR LF, texts escaped as JSON
// strings, the message with "?" for the letter above U+00FF.
const QByteArray kExpectedBody = "{\r\n"
                                 "\"appVersion\": \"Norvan \\\"Video\\\" Downloader 1.1.2.7\",\r\n"
                                 "\"email\": \"\\\"john\\\\\\\"doe\\\"@example.com\",\r\n"
                                 "\"message\": \"SGVsbG8KV29ybGQgPw==\",\r\n"
                                 "\"zipFileContent\": \" UEsFBgAAAAAAAAAAAAAAAAAAAAAAAA== \"\r\n"
                                 "}\r\n";

TEST(FeedbackBody, SixLinesWithEscapedTextsAndBase64Data)
{
    const QByteArray body = TFeedbackThread::BuildBody(kProgramInfo, kEmail, kMessage, kPackage);
    EXPECT_EQ(body, kExpectedBody);
    // What a JSON reader makes of it is what was typed.
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(body, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_EQ(object.value(QStringLiteral("appVersion")).toString(), kProgramInfo);
    EXPECT_EQ(object.value(QStringLiteral("email")).toString(), kEmail);
    EXPECT_EQ(QByteArray::fromBase64(object.value(QStringLiteral("zipFileContent")).toString().trimmed().toLatin1()),
              kPackage);
}

TEST(FeedbackEmail, TheServicesPatternDecidesWhatIsAnAddress)
{
    const struct {
        const char* Text;
        bool Valid;
    } cases[] = {
        {"john@example.com", true},
        {"john.doe@mail.example.co", true},
        {"\"John Doe\" <john@example.com>", true},
        {"John <john@example.com>", true},
        {"<john@example.com>", true},
        {"\"john doe\"@example.com", true},
        {R"("john\"doe"@example.com)", true},
        {"john@[192.168.0.1]", true},
        {"john@localhost", false},    // no dot in the domain
        {"john@example.c", false},    // one-letter top-level part
        {".john@example.com", false}, // local part begins with a dot
        {"john..doe@example.com", false},
        {"john@-example.com", false},
        {"john@example.com>", false}, // a closing bracket without an opening one
        {" john@example.com", false}, // as typed, not trimmed
        {"john@[300.1.1.1]", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TFeedbackThread::IsValidEmail(QString::fromUtf8(c.Text)), c.Valid) << c.Text;
}

class FeedbackThreadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FFolder = TTestEnvironment::NewFolder(QStringLiteral("feedback"));
        TLogger::Instance().Configure(QStringLiteral("test"), FFolder, QStringLiteral("log"), 0);
        FPackagePath = FFolder + QStringLiteral("/package.zip");
        WriteFile(FPackagePath, kPackage);
        FEndpoints.MakerServiceBase = FServer.Url(QString());
        FEndpoints.FeedbackClientId = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
        FEndpoints.FeedbackClientSecret =
            QStringLiteral("7c9e6679-7425-40de-944b-e07fc1f90ae7-16fd2706-8baf-433b-82eb-8c7fada847da");
    }
    void TearDown() override { TLogger::Instance().Configure(QString(), QString(), QString(), 0); }

    bool Send(const QString& PackagePath, bool SendLogs = true)
    {
        TFeedbackThread thread(PackagePath, FEndpoints, TNetworkOptions());
        thread.SetProgramInfo(kProgramInfo);
        thread.SetEmail(kEmail);
        thread.SetMessage(kMessage);
        thread.SetSendLogs(SendLogs);
        EXPECT_TRUE(thread.IsRunning());
        EXPECT_FALSE(thread.IsSuccessful());
        thread.start();
        EXPECT_TRUE(thread.wait(QDeadlineTimer(WaitLimit(20000))));
        EXPECT_FALSE(thread.IsRunning());
        return thread.IsSuccessful();
    }
    QString LogText() const { return QString::fromUtf8(ReadFile(TLogger::Instance().FilePath())); }

    QString FFolder;
    QString FPackagePath;
    TLoopbackHttpServer FServer;
    TRemoteEndpoints FEndpoints;
};

TEST_F(FeedbackThreadTest, PostsTheBodyWithTheThreeHeadersAndTakesAnyAnswerAsReceived)
{
    for (const int status : {200, 500}) {
        SCOPED_TRACE(status);
        FServer.Route("/api/FeedBack/FeedBack", TLoopbackHttpServer::Answer("{\"ok\":true}", status));
        const int before = FServer.RequestCount("/api/FeedBack/FeedBack");
        EXPECT_TRUE(Send(FPackagePath));
        ASSERT_EQ(FServer.RequestCount("/api/FeedBack/FeedBack"), before + 1);
        const TLoopbackHttpServer::TRequest request = FServer.Requests().last();
        EXPECT_EQ(request.Method, QByteArray("POST"));
        EXPECT_EQ(request.Body, kExpectedBody);
        EXPECT_EQ(request.Headers.value("clientid"), FEndpoints.FeedbackClientId.toUtf8());
        EXPECT_EQ(request.Headers.value("clientsecret"), FEndpoints.FeedbackClientSecret.toUtf8());
        EXPECT_EQ(request.Headers.value("content-type"), QByteArray("application/json"));
        EXPECT_FALSE(request.Headers.contains("user-agent"));
        const qsizetype id = request.HeaderNames.indexOf("clientId");
        const qsizetype secret = request.HeaderNames.indexOf("clientSecret");
        const qsizetype type = request.HeaderNames.indexOf("Content-Type");
        EXPECT_TRUE(id >= 0 && id < secret && secret < type) << id << " " << secret << " " << type;
    }
}

TEST_F(FeedbackThreadTest, NoAnswerOrNoPackageIsAFailureInTheLog)
{
    TLoopbackHttpServer::TResponse dropped;
    dropped.Drop = true;
    FServer.Route("/api/FeedBack/FeedBack", dropped);
    EXPECT_FALSE(Send(FPackagePath));
    EXPECT_EQ(FServer.RequestCount("/api/FeedBack/FeedBack"), 1);

    FServer.Route("/api/FeedBack/FeedBack", TLoopbackHttpServer::Answer("ok"));
    EXPECT_FALSE(Send(FFolder + QStringLiteral("/missing.zip")));
    EXPECT_FALSE(Send(QString()));
    EXPECT_EQ(FServer.RequestCount("/api/FeedBack/FeedBack"), 1) << "nothing is sent without a package";
    EXPECT_EQ(LogText().count(QStringLiteral("|exception|TFeedbackThread.Execute ")), 3);
}

TEST_F(FeedbackThreadTest, WithoutTheLogsTheMessageGoesWithAnEmptyPackage)
{
    FServer.Route("/api/FeedBack/FeedBack", TLoopbackHttpServer::Answer("{}"));
    // The package is not even read.
    EXPECT_TRUE(Send(FFolder + QStringLiteral("/missing.zip"), false));
    ASSERT_EQ(FServer.RequestCount("/api/FeedBack/FeedBack"), 1);
    QByteArray expected = kExpectedBody;
    expected.replace(" UEsFBgAAAAAAAAAAAAAAAAAAAAAAAA== ", "  ");
    EXPECT_EQ(FServer.Requests().last().Body, expected);
}

TEST_F(FeedbackThreadTest, StopEndsARequestToAStalledServiceAndNothingCountsAsSent)
{
    TLoopbackHttpServer::TResponse stalled = TLoopbackHttpServer::Answer("{}");
    stalled.DelayMs = 120000;
    FServer.Route("/api/FeedBack/FeedBack", stalled);
    TFeedbackThread thread(FPackagePath, FEndpoints, TNetworkOptions());
    thread.SetEmail(kEmail);
    thread.SetMessage(kMessage);
    thread.start();
    const QDeadlineTimer arrived(20000);
    while (FServer.RequestCount("/api/FeedBack/FeedBack") == 0 && !arrived.hasExpired())
        QThread::msleep(5);
    ASSERT_EQ(FServer.RequestCount("/api/FeedBack/FeedBack"), 1);
    thread.Stop();
    // Within a second or so; the service would answer in two minutes.
    EXPECT_TRUE(thread.wait(QDeadlineTimer(10000)));
    EXPECT_FALSE(thread.IsSuccessful());
    EXPECT_EQ(LogText().count(QStringLiteral("|exception|TFeedbackThread.Execute ")), 1);
}

TEST_F(FeedbackThreadTest, ThePackageIsListedFileByFileWithItsSize)
{
    const QString package = PackLogs(QStringLiteral("start_1.nxlog"), 100, QStringLiteral("{GUID}.txt"), 3000);
    ASSERT_FALSE(package.isEmpty());

    QList<TFeedbackThread::TPackedFile> files;
    QString error;
    EXPECT_TRUE(TFeedbackThread::PackageContents(package, files, error)) << error.toStdString();
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files[0].Name, QStringLiteral("start_1.nxlog"));
    EXPECT_EQ(files[0].Size, 100);
    EXPECT_EQ(files[1].Name, QStringLiteral("{GUID}.txt"));
    EXPECT_EQ(files[1].Size, 3000);
    QFile::remove(package);

    // An archive without files lists none; what is no archive is an error.
    EXPECT_TRUE(TFeedbackThread::PackageContents(FPackagePath, files, error));
    EXPECT_TRUE(files.isEmpty());
    WriteFile(FFolder + QStringLiteral("/text.zip"), "no archive");
    for (const QString& path : {FFolder + QStringLiteral("/text.zip"), FFolder + QStringLiteral("/missing.zip")}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(TFeedbackThread::PackageContents(path, files, error));
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
    }
}

} // namespace
