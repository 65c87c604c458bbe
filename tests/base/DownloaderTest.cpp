#include "base/Threads.FileDownload.h"
#include "base/Utils.Downloader.h"
#include "base/Utils.Logger.h"
#include "common/LoopbackHttpServer.h"
#include "common/TestEnvironment.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTcpServer>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using TResponse = TLoopbackHttpServer::TResponse;

// A body sent in pieces, with or without a Content-Length header.
TResponse SlowBody(const QByteArray& Content, bool WithLength, int ChunkSize, int ChunkDelayMs)
{
    TResponse response = TLoopbackHttpServer::Answer(Content);
    response.SendContentLength = WithLength;
    response.ChunkSize = ChunkSize;
    response.ChunkDelayMs = ChunkDelayMs;
    return response;
}

class DownloaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FFolder = TTestEnvironment::NewFolder(QStringLiteral("download"));
        TLogger::Instance().Configure(QStringLiteral("test"), FFolder, QStringLiteral("log"), 0);
    }

    // Log entries of failed attempts at Location.
    int LoggedFailures(const QString& Location) const
    {
        const QString log = QString::fromUtf8(ReadFile(TLogger::Instance().FilePath()));
        return static_cast<int>(log.count(QStringLiteral("|exception|") + Location + QLatin1Char(' ')));
    }

    // Everything in the download folder but the log.
    QStringList FilesLeft() const
    {
        QStringList files = QDir(FFolder).entryList(QDir::Files);
        files.removeAll(QStringLiteral("log_all.nxlog"));
        return files;
    }

    QString FFolder;
    TLoopbackHttpServer FServer;
};

TEST_F(DownloaderTest, DownloadStringSendsTheBrowserIdentityOnce)
{
    FServer.Route("/version/latest/1", TLoopbackHttpServer::Answer("{\"VersionStr\":\"1.1.3\"}"));
    TDownloader downloader;
    EXPECT_EQ(downloader.DownloadString(FServer.Url(QStringLiteral("/version/latest/1"))),
              QStringLiteral("{\"VersionStr\":\"1.1.3\"}"));
    const QList<TLoopbackHttpServer::TRequest> requests = FServer.Requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].Method, QByteArray("GET"));
    EXPECT_EQ(requests[0].Headers.value("user-agent"),
              QByteArray("Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
                         "Chrome/78.0.3904.97 Safari/537.36 OPR/65.0.3467.48"));
}

TEST_F(DownloaderTest, DownloadStringDecodesUtf8UnlessAByteOrderMarkSaysOtherwise)
{
    const QString text = QString::fromUtf8("Grüße 日本");
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const struct {
        QByteArray Target;
        QByteArray Bytes;
    } cases[] = {
        {"/plain", text.toUtf8()},
        {"/utf8-bom", "\xEF\xBB\xBF" + text.toUtf8()},
        {"/utf16-bom", utf16.encode(text)},
    };
    TDownloader downloader;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Target.constData());
        FServer.Route(c.Target, TLoopbackHttpServer::Answer(c.Bytes));
        EXPECT_EQ(downloader.DownloadString(FServer.Url(QString::fromLatin1(c.Target))), text);
    }
}

TEST_F(DownloaderTest, DownloadStringReturnsAnErrorPageAsTheResult)
{
    TDownloader downloader;
    EXPECT_EQ(downloader.DownloadString(FServer.Url(QStringLiteral("/missing"))),
              QStringLiteral("<html><body><h1>404 Not Found</h1></body></html>"));
    EXPECT_EQ(FServer.RequestCount("/missing"), 1);
    EXPECT_EQ(LoggedFailures(QStringLiteral("TDownloader.DownloadString")), 0);
}

TEST_F(DownloaderTest, DownloadToFileReportsProgressWithAndWithoutALength)
{
    const QByteArray body(256 * 1024, 'e');
    for (const bool withLength : {true, false}) {
        SCOPED_TRACE(withLength ? "with length" : "without length");
        FServer.Route("/engine", SlowBody(body, withLength, 32 * 1024, 5));
        TDownloader downloader;
        QList<QPair<qint64, qint64>> reports;
        downloader.OnProgress = [&](qint64 Total, qint64 Progress, bool&) { reports.append({Total, Progress}); };
        const QString target = FFolder + QStringLiteral("/yt-dlp.tmp");
        QString error = QStringLiteral("stale");
        EXPECT_TRUE(downloader.DownloadToFile(FServer.Url(QStringLiteral("/engine")), target, error));
        EXPECT_TRUE(error.isEmpty());
        EXPECT_EQ(ReadFile(target), body);
        ASSERT_FALSE(reports.isEmpty());
        EXPECT_EQ(reports.last().second, body.size());
        for (const auto& [total, progress] : reports) {
            // Before the first block the handler is only asked whether to go on.
            if (progress == 0)
                continue;
            if (withLength) {
                EXPECT_EQ(total, body.size());
            } else {
                EXPECT_LE(total, 0);
            }
        }
        EXPECT_EQ(downloader.Progress(), body.size());
    }
}

TEST_F(DownloaderTest, FailedAttemptsAreRetriedThreeTimesAndLogged)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 closedPort = closed.serverPort();
    closed.close();
    TResponse shortBody = TLoopbackHttpServer::Answer(QByteArray(100, 's'));
    shortBody.AnnouncedLength = 200;
    FServer.Route("/short", shortBody);
    FServer.Route("/error", TLoopbackHttpServer::Answer("<html>Internal error</html>", 500));
    FServer.Route("/choices", TLoopbackHttpServer::Answer("<html>Choose one</html>", 300));
    for (int i = 0; i < 7; ++i)
        FServer.Redirect("/hop" + QByteArray::number(i), FServer.Url(QStringLiteral("/hop%1").arg(i + 1)));
    FServer.Route("/hop7", TLoopbackHttpServer::Answer("arrived"));
    FServer.Redirect("/loop-a", FServer.Url(QStringLiteral("/loop-b")));
    FServer.Redirect("/loop-b", FServer.Url(QStringLiteral("/loop-a")));

    const struct {
        const char* Name;
        QString Url;
        QString ErrorContains;
    } cases[] = {
        {"not found", FServer.Url(QStringLiteral("/missing")), QStringLiteral("404")},
        {"server error", FServer.Url(QStringLiteral("/error")), QStringLiteral("500")},
        {"no 2xx status", FServer.Url(QStringLiteral("/choices")), QStringLiteral("300")},
        {"connection refused", QStringLiteral("http://127.0.0.1:%1/x").arg(closedPort), QString()},
        {"TLS on a plain server", FServer.Url(QStringLiteral("/x")).replace(QStringLiteral("http:"), "https:"),
         QString()},
        {"body shorter than announced", FServer.Url(QStringLiteral("/short")), QString()},
        {"six redirects", FServer.Url(QStringLiteral("/hop1")), QStringLiteral("redirect")},
        {"redirect loop", FServer.Url(QStringLiteral("/loop-a")), QStringLiteral("redirect")},
        {"not HTTP", QStringLiteral("file:///etc/hostname"), QString()},
    };
    const QString target = FFolder + QStringLiteral("/yt-dlp.tmp");
    int expectedLogEntries = 0;
    int expectedStringLogEntries = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A file already at the target stays as it was: no error page or partial body lands there.
        WriteFile(target, "previous");
        TDownloader downloader;
        QString error;
        EXPECT_FALSE(downloader.DownloadToFile(c.Url, target, error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_TRUE(error.contains(c.ErrorContains, Qt::CaseInsensitive)) << error.toStdString();
        EXPECT_EQ(ReadFile(target), QByteArray("previous"));
        EXPECT_EQ(FilesLeft(), QStringList{QStringLiteral("yt-dlp.tmp")});
        expectedLogEntries += 3;
        EXPECT_EQ(LoggedFailures(QStringLiteral("TDownloader.DownloadToFile")), expectedLogEntries);
        // DownloadString gives up the same way, with empty text.
        if (QString::fromLatin1(c.Name).contains(QStringLiteral("redirect"))) {
            EXPECT_TRUE(downloader.DownloadString(c.Url).isEmpty());
            expectedStringLogEntries += 3;
            EXPECT_EQ(LoggedFailures(QStringLiteral("TDownloader.DownloadString")), expectedStringLogEntries);
        }
    }
    EXPECT_EQ(FServer.RequestCount("/missing"), 3);
    // Five redirects are followed; the sixth is not requested.
    EXPECT_EQ(FServer.RequestCount("/hop6"), 6);
    EXPECT_EQ(FServer.RequestCount("/hop7"), 0);
    TDownloader downloader;
    EXPECT_EQ(downloader.DownloadString(FServer.Url(QStringLiteral("/hop2"))), QStringLiteral("arrived"));
}

TEST_F(DownloaderTest, ATransientFailureIsRecoveredByTheNextAttempt)
{
    FServer.Route("/flaky", [](const TLoopbackHttpServer::TRequest&, int Count) {
        TResponse response = TLoopbackHttpServer::Answer("engine binary");
        response.Drop = Count <= 2;
        return response;
    });
    TDownloader downloader;
    QString error;
    const QString target = FFolder + QStringLiteral("/yt-dlp.tmp");
    EXPECT_TRUE(downloader.DownloadToFile(FServer.Url(QStringLiteral("/flaky")), target, error));
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(ReadFile(target), QByteArray("engine binary"));
    EXPECT_EQ(FServer.RequestCount("/flaky"), 3);
    EXPECT_EQ(LoggedFailures(QStringLiteral("TDownloader.DownloadToFile")), 2);
}

TEST_F(DownloaderTest, ABodyLongerThanAnnouncedIsCutAtTheAnnouncedLength)
{
    TResponse response = TLoopbackHttpServer::Answer(QByteArray(100, 'l'));
    response.AnnouncedLength = 60;
    FServer.Route("/long", response);
    TDownloader downloader;
    QString error;
    const QString target = FFolder + QStringLiteral("/x.bin");
    downloader.DownloadToFile(FServer.Url(QStringLiteral("/long")), target, error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(ReadFile(target), QByteArray(60, 'l'));
}

TEST_F(DownloaderTest, ATargetThatCannotBeCreatedIsReported)
{
    FServer.Route("/engine", TLoopbackHttpServer::Answer("x"));
    TDownloader downloader;
    QString error;
    EXPECT_FALSE(downloader.DownloadToFile(FServer.Url(QStringLiteral("/engine")),
                                           FFolder + QStringLiteral("/no/such/folder/yt-dlp.tmp"), error));
    EXPECT_TRUE(error.contains(QStringLiteral("no/such/folder"))) << error.toStdString();
    EXPECT_EQ(LoggedFailures(QStringLiteral("TDownloader.DownloadToFile")), 3);
}

// The owner's loop of the engine update: start, poll IsRunning and Percentage, read ErrorMsg.
TEST_F(DownloaderTest, FileDownloadThreadShowsPercentageOnlyWithALength)
{
    const QByteArray body(512 * 1024, 'p');
    for (const bool withLength : {true, false}) {
        SCOPED_TRACE(withLength ? "with length" : "without length");
        FServer.Route("/engine", SlowBody(body, withLength, 64 * 1024, 20));
        const QString target = FFolder + QStringLiteral("/engine.tmp");
        TFileDownloadThread thread(FServer.Url(QStringLiteral("/engine")), target, TNetworkOptions());
        EXPECT_TRUE(thread.IsRunning());
        thread.start();
        QList<int> seen;
        while (thread.IsRunning()) {
            QThread::msleep(5);
            if (seen.isEmpty() || seen.last() != thread.Percentage())
                seen << thread.Percentage();
        }
        EXPECT_TRUE(thread.ErrorMsg().isEmpty()) << thread.ErrorMsg().toStdString();
        EXPECT_EQ(ReadFile(target), body);
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
        if (withLength) {
            EXPECT_GT(seen.size(), 2); // it moved while the body arrived
            EXPECT_EQ(thread.Percentage(), 100);
        } else {
            EXPECT_EQ(seen, QList<int>{0});
        }
    }
}

TEST_F(DownloaderTest, StopEndsAFileDownloadThreadPromptlyWithoutRetrying)
{
    FServer.Route("/slow-body", SlowBody(QByteArray(4 * 1024 * 1024, 's'), true, 4096, 20)); // about 20 s
    TResponse slowStart = TLoopbackHttpServer::Answer("late");
    slowStart.DelayMs = 20000; // no byte for 20 s
    FServer.Route("/slow-start", slowStart);
    for (const QByteArray& target : {QByteArray("/slow-body"), QByteArray("/slow-start")}) {
        SCOPED_TRACE(target.constData());
        const QString file = FFolder + QStringLiteral("/engine.tmp");
        QFile::remove(file);
        TFileDownloadThread thread(FServer.Url(QString::fromLatin1(target)), file, TNetworkOptions());
        thread.start();
        QThread::msleep(300);
        ASSERT_TRUE(thread.IsRunning());
        thread.Stop();
        // Well before the server would have finished.
        EXPECT_TRUE(thread.wait(QDeadlineTimer(5000)));
        EXPECT_FALSE(thread.IsRunning());
        EXPECT_FALSE(thread.ErrorMsg().isEmpty());
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_EQ(FServer.RequestCount(target), 1);
    }
}

} // namespace

namespace {

// Whether a started file download ends by itself before Deadline; one that does not is stopped, so
// a fault fails the test instead of holding it.
bool EndsByItself(TFileDownloadThread& Thread, const QDeadlineTimer& Deadline)
{
    if (Thread.wait(Deadline))
        return true;
    Thread.Stop();
    Thread.wait();
    return false;
}

// Quick limits, so a test sees a stalled transfer end in seconds.
TNetworkOptions QuickLimits()
{
    TNetworkOptions network;
    network.ConnectTimeoutSeconds = 1;
    network.LowSpeedSeconds = 1;
    return network;
}

TEST_F(DownloaderTest, TheProgramsLimitsEndEveryWaitOfTheNetwork)
{
    const TNetworkOptions defaults;
    EXPECT_EQ(defaults.ConnectTimeoutSeconds, 30);
    EXPECT_EQ(defaults.LowSpeedBytes, 1);
    EXPECT_EQ(defaults.LowSpeedSeconds, 30);
    EXPECT_TRUE(defaults.Proxy.isEmpty());
}

TEST_F(DownloaderTest, AConnectionThatIsNeverMadeEndsAfterTheConnectTimeOut)
{
    const TUnansweredPort unanswered;
    ASSERT_NE(unanswered.Port(), 0);
    const QString file = FFolder + QStringLiteral("/engine.tmp");
    TFileDownloadThread thread(unanswered.Url(QStringLiteral("/engine")), file, QuickLimits());
    thread.start();
    // Three attempts of a second each; without the time-out the system tries for minutes.
    EXPECT_TRUE(EndsByItself(thread, QDeadlineTimer(30000)));
    EXPECT_TRUE(thread.ErrorMsg().contains(QStringLiteral("time"), Qt::CaseInsensitive))
        << thread.ErrorMsg().toStdString();
    EXPECT_EQ(LoggedFailures(QStringLiteral("TDownloader.DownloadToFile")), 3);
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(DownloaderTest, AServerThatStallsOrTricklesIsLeftAfterTheLowSpeedTime)
{
    // Each for two minutes or more, unless the client gives up.
    TResponse silent = TLoopbackHttpServer::Answer("late");
    silent.DelayMs = 120000;
    TResponse stops = SlowBody(QByteArray(2000, 's'), true, 1, 120000); // a byte, then nothing
    TResponse trickles = SlowBody(QByteArray(100, 't'), true, 1, 2500);
    FServer.Route("/silent", silent);
    FServer.Route("/stops", stops);
    FServer.Route("/trickles", trickles);
    const QList<QByteArray> targets = {"/silent", "/stops", "/trickles"};
    // All at once, so the test waits for the slowest only.
    std::vector<std::unique_ptr<TFileDownloadThread>> threads;
    for (const QByteArray& target : targets)
        threads.push_back(std::make_unique<TFileDownloadThread>(
            FServer.Url(QString::fromLatin1(target)), FFolder + QString::fromLatin1(target) + QStringLiteral(".tmp"),
            QuickLimits()));
    for (const auto& thread : threads)
        thread->start();
    const QDeadlineTimer deadline(60000);
    for (qsizetype i = 0; i < targets.size(); ++i) {
        SCOPED_TRACE(targets[i].constData());
        EXPECT_TRUE(EndsByItself(*threads[static_cast<size_t>(i)], deadline));
        EXPECT_FALSE(threads[static_cast<size_t>(i)]->ErrorMsg().isEmpty());
        EXPECT_EQ(FServer.RequestCount(targets[i]), 3);
    }
    EXPECT_TRUE(FilesLeft().isEmpty()) << FilesLeft().join(QLatin1Char(' ')).toStdString();
}

TEST_F(DownloaderTest, ABodyLargerThanTheLimitEndsTheDownloadWithoutAnotherAttempt)
{
    const QByteArray body(64 * 1024, 'b');
    const struct {
        const char* Name;
        TResponse Response;
        qint64 Limit;
        bool Ok;
    } cases[] = {
        {"announced", TLoopbackHttpServer::Answer(body), 16 * 1024, false},
        {"not announced", SlowBody(body, false, 8 * 1024, 0), 16 * 1024, false},
        {"exactly the limit", TLoopbackHttpServer::Answer(body), body.size(), true},
        {"no limit", SlowBody(body, false, 8 * 1024, 0), 0, true},
    };
    const QString target = FFolder + QStringLiteral("/yt-dlp.tmp");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QByteArray path = QByteArray("/") + QByteArray(c.Name).replace(' ', '-');
        FServer.Route(path, c.Response);
        WriteFile(target, "previous");
        TDownloader downloader;
        downloader.MaxBytes = c.Limit;
        QString error;
        EXPECT_EQ(downloader.DownloadToFile(FServer.Url(QString::fromLatin1(path)), target, error), c.Ok);
        EXPECT_EQ(downloader.TooLarge(), !c.Ok);
        EXPECT_EQ(FServer.RequestCount(path), 1);
        if (c.Ok) {
            EXPECT_EQ(ReadFile(target), body);
        } else {
            EXPECT_TRUE(error.startsWith(QStringLiteral("The download is larger than "))) << error.toStdString();
            EXPECT_EQ(ReadFile(target), QByteArray("previous"));
            EXPECT_LE(downloader.Progress(), c.Limit);
        }
        EXPECT_EQ(FilesLeft(), QStringList{QStringLiteral("yt-dlp.tmp")});
    }
}

TEST_F(DownloaderTest, TheProxyLinkIsTakenApartAsLibcurlReadsIt)
{
    const struct {
        const char* Proxy;
        const char* Address;
        const char* UserName;
        const char* Password;
    } cases[] = {
        {"http://user:secret@proxy.example:3128", "http://proxy.example:3128", "user", "secret"},
        {"socks5h://user@proxy.example:1080", "socks5h://proxy.example:1080", "user", ""},
        {"proxy.example:3128", "proxy.example:3128", "", ""},
        {"user:secret@proxy.example:3128", "proxy.example:3128", "user", "secret"},
        {"http://us%40er:p%3Ass%25@proxy.example:1", "http://proxy.example:1", "us@er", "p:ss%"},
        {"http://user:p@ss@proxy.example:1", "http://proxy.example:1", "user", "p@ss"},
        {"  http://proxy.example:1 ", "http://proxy.example:1", "", ""},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Proxy);
        QString address;
        QString userName;
        QString password;
        TDownloader::SplitProxy(QString::fromUtf8(c.Proxy), address, userName, password);
        EXPECT_EQ(address, QString::fromUtf8(c.Address));
        EXPECT_EQ(userName, QString::fromUtf8(c.UserName));
        EXPECT_EQ(password, QString::fromUtf8(c.Password));
    }
}

TEST_F(DownloaderTest, EveryKindOfRequestGoesThroughTheProxyWithItsAccount)
{
    // The service's host does not exist: only the proxy can answer for it.
    const QString site = QStringLiteral("http://service.invalid");
    FServer.Route("http://service.invalid/text", TLoopbackHttpServer::Answer("through the proxy"));
    FServer.Route("http://service.invalid/file", TLoopbackHttpServer::Answer("engine"));
    FServer.Route("http://service.invalid/post", TLoopbackHttpServer::Answer("{}"));
    TNetworkOptions network;
    network.Proxy = FServer.ProxyUrl(QStringLiteral("us%40er:p%3Ass"));
    TDownloader downloader(network);

    EXPECT_EQ(downloader.DownloadString(site + QStringLiteral("/text")), QStringLiteral("through the proxy"));
    QString error;
    const QString target = FFolder + QStringLiteral("/engine.tmp");
    EXPECT_TRUE(downloader.DownloadToFile(site + QStringLiteral("/file"), target, error)) << error.toStdString();
    EXPECT_EQ(ReadFile(target), QByteArray("engine"));
    TDownloader::TRequest post;
    post.Method = "POST";
    post.Url = site + QStringLiteral("/post");
    post.Body = "{}";
    TDownloader::TAnswer answer;
    EXPECT_TRUE(downloader.Send(post, answer, error)) << error.toStdString();
    EXPECT_EQ(answer.Status, 200);

    const QList<TLoopbackHttpServer::TRequest> requests = FServer.Requests();
    ASSERT_EQ(requests.size(), 3);
    for (const TLoopbackHttpServer::TRequest& request : requests) {
        SCOPED_TRACE(request.Target.constData());
        EXPECT_TRUE(request.Target.startsWith("http://service.invalid/"));
        EXPECT_EQ(request.Headers.value("proxy-authorization"), "Basic " + QByteArray("us@er:p:ss").toBase64());
    }
}

TEST_F(DownloaderTest, TheProxysPasswordNeverReachesTheLog)
{
    const QString password = QStringLiteral("S3cretPass");
    TNetworkOptions network;
    // A scheme libcurl does not know: its message repeats the proxy it was given.
    network.Proxy = QStringLiteral("bogus://user:%1@127.0.0.1:1").arg(password);
    TDownloader downloader(network);
    QString error;
    EXPECT_FALSE(downloader.DownloadToFile(FServer.Url(QStringLiteral("/x")), FFolder + QStringLiteral("/x"), error));
    EXPECT_TRUE(downloader.DownloadString(FServer.Url(QStringLiteral("/x"))).isEmpty());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(error.contains(password)) << error.toStdString();
    const QString log = QString::fromUtf8(ReadFile(TLogger::Instance().FilePath()));
    EXPECT_EQ(LoggedFailures(QStringLiteral("TDownloader.DownloadToFile")), 3);
    EXPECT_FALSE(log.contains(password));
    EXPECT_TRUE(FServer.Requests().isEmpty());
}

} // namespace
