// The program's own update check: the maker's answer read, and the worker thread against a
// service on 127.0.0.1.
#include "base/Constants.General.h"
#include "base/Utils.Logger.h"
#include "common/LoopbackHttpServer.h"
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"
#include "maintenance/Parse.UpdateJson.h"
#include "maintenance/Threads.UpdateCheck.h"

#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

namespace {

TEST(UpdateJsonParser, OnlyAPublishedVersionOtherThanOursIsNew)
{
    // Every expectation below depends on the program's version being 1.1.2. The ASSERT stops the
    // test at once if that changes.
    ASSERT_EQ(ProgramShortVersion(), QStringLiteral("1.1.2"));
    // Any version that differs from ours after trimming counts as new, older ones included. A
    // number is taken as its text. A missing or empty VersionStr, a top-level array or non-JSON
    // text gives no new version and an empty VersionStr. Text after the object does not stop the
    // parse.
    const struct {
        const char* Json;
        bool NewVersion;
        const char* VersionStr;
    } cases[] = {
        {R"({"VersionStr":"1.1.2"})", false, ""},
        {R"({"VersionStr":" 1.1.2\t\r\n"})", false, ""},
        {R"({"VersionStr":"1.1.3"})", true, "1.1.3"},
        {R"({"VersionStr":"1.1.1"})", true, "1.1.1"}, // older counts as new
        {R"({"VersionStr":"  2.0 "})", true, "2.0"},
        {R"({"VersionStr":"1.1.2.7"})", true, "1.1.2.7"},
        {R"({"VersionStr":2})", true, "2"},
        {R"({"VersionStr":""})", false, ""},
        {R"({"DownloadLink":"/download"})", false, ""},
        {R"({"VersionStr":"1.2.0"} trailing text)", true, "1.2.0"},
        {R"(["1.2.0"])", false, ""},
        {"<html><body>Bad Gateway</body></html>", false, ""},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Json);
        // A fresh parser per case keeps one case's result out of the next.
        TUpdateJsonParser parser;
        parser.Parse(QString::fromUtf8(c.Json));
        EXPECT_EQ(parser.NewVersion(), c.NewVersion);
        EXPECT_EQ(parser.UpdateData().VersionStr, QString::fromUtf8(c.VersionStr));
    }
}

TEST(UpdateJsonParser, ANewVersionBringsTheOtherMembers)
{
    TUpdateJsonParser parser;
    parser.Parse(QStringLiteral(R"({"VersionStr":"1.2.0","DownloadLink":"/download","ChangeLog":"<b>Faster</b>",)"
                                R"("Title":"Spring","ReleaseDateTime":"2024-03-01T10:00:00","Other":1})"));
    ASSERT_TRUE(parser.NewVersion());
    EXPECT_EQ(parser.UpdateData().DownloadLink, QStringLiteral("/download"));
    EXPECT_EQ(parser.UpdateData().ChangeLog, QStringLiteral("<b>Faster</b>"));
    EXPECT_EQ(parser.UpdateData().Title, QStringLiteral("Spring"));
    EXPECT_EQ(parser.UpdateData().ReleaseDate, QStringLiteral("2024-03-01T10:00:00"));

    // Parsing again on the same parser resets the members the new answer lacks.
    parser.Parse(QStringLiteral(R"({"VersionStr":"1.3.0"})"));
    EXPECT_TRUE(parser.UpdateData().DownloadLink.isEmpty()) << "a missing member reads as empty";
}

// Points the logger into a fresh folder so the test can read what the thread logged. TearDown
// configures it empty to end that.
class UpdateCheckThreadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FFolder = TTestEnvironment::NewFolder(QStringLiteral("update-check"));
        TLogger::Instance().Configure(QStringLiteral("test"), FFolder, QStringLiteral("log"), 0);
    }
    void TearDown() override { TLogger::Instance().Configure(QString(), QString(), QString(), 0); }

    // Waits no longer than WaitLimit(20000) allows, then checks that the thread cleared its
    // running flag itself.
    static void RunToEnd(TUpdateCheckThread& Thread)
    {
        Thread.start();
        ASSERT_TRUE(Thread.wait(QDeadlineTimer(WaitLimit(20000))));
        EXPECT_FALSE(Thread.IsRunning());
    }

    QString FFolder;
    TLoopbackHttpServer FServer;
};

TEST_F(UpdateCheckThreadTest, AsksTheServiceWithAPlainGetAndReportsWhatItPublished)
{
    using TResponse = TLoopbackHttpServer::TResponse;
    // A dropped response closes the connection without any answer.
    TResponse dropped;
    dropped.Drop = true;
    const struct {
        const char* Name;
        TResponse Answer;
        bool NewVersion;
        const char* VersionStr;
    } cases[] = {
        {"newer", TLoopbackHttpServer::Answer(R"({"VersionStr":"1.2.0","ChangeLog":"<p>new</p>"})"), true, "1.2.0"},
        {"equal", TLoopbackHttpServer::Answer(R"({"VersionStr":"1.1.2"})"), false, ""},
        {"older", TLoopbackHttpServer::Answer(R"({"VersionStr":"1.0.9"})"), true, "1.0.9"},
        {"broken", TLoopbackHttpServer::Answer("{\"VersionStr\":"), false, ""},
        {"error page", TLoopbackHttpServer::Answer("<html>Internal Server Error</html>", 500), false, ""},
        {"no answer", dropped, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Routes are reset for each case. Taking the count first lets each case demand exactly one
        // new request.
        FServer.Route("/version/latest/1", c.Answer);
        const int before = FServer.RequestCount("/version/latest/1");
        TUpdateCheckThread thread(FServer.Url(QStringLiteral("/version/latest/1")), TNetworkOptions());
        // IsRunning is already true before start, set at construction.
        EXPECT_TRUE(thread.IsRunning());
        EXPECT_FALSE(thread.NewVersion());
        RunToEnd(thread);
        EXPECT_EQ(thread.NewVersion(), c.NewVersion);
        if (c.NewVersion) {
            EXPECT_EQ(thread.UpdateInfo().VersionStr, QString::fromUtf8(c.VersionStr));
        }
        // One attempt, without the downloader's browser identity.
        ASSERT_EQ(FServer.RequestCount("/version/latest/1"), before + 1);
        const TLoopbackHttpServer::TRequest request = FServer.Requests().last();
        EXPECT_EQ(request.Method, QByteArray("GET"));
        EXPECT_FALSE(request.Headers.contains("user-agent"));
    }
    // The log must show each stage of the check, from creation through the GET and after it.
    const QString log = QString::fromUtf8(ReadFile(TLogger::Instance().FilePath()));
    for (const char* line :
         {"|TUpdateCheckThread.Create|", "|TUpdateCheckThread.Execute|", "|TUpdateCheckThread.DownloadString2|",
          "|TUpdateCheckThread.DownloadString2 get|", "|TUpdateCheckThread.DownloadString2 get after|"})
        EXPECT_TRUE(log.contains(QLatin1String(line))) << line;
    // 22 is the byte length of the "equal" and "older" answers, so the logged size is the body's
    // length.
    EXPECT_TRUE(log.contains(QStringLiteral("|TUpdateCheckThread.DownloadString2 get size 22|")));
}

TEST_F(UpdateCheckThreadTest, AnAbortedCheckIgnoresTheAnswerAndEndsWithoutWaitingForIt)
{
    TLoopbackHttpServer::TResponse late = TLoopbackHttpServer::Answer(R"({"VersionStr":"9.9.9"})");
    // Holds the answer for 30 seconds, far longer than the wait below.
    late.DelayMs = 30000;
    FServer.Route("/version/latest/1", late);
    TUpdateCheckThread thread(FServer.Url(QStringLiteral("/version/latest/1")), TNetworkOptions());
    thread.start();
    // Waits until the request reaches the server, so the abort lands while the thread is waiting
    // for the answer.
    while (FServer.RequestCount("/version/latest/1") == 0)
        QThread::msleep(5);
    thread.SetAborted(true);
    EXPECT_TRUE(thread.Aborted());
    // Well before the server answers.
    EXPECT_TRUE(thread.wait(QDeadlineTimer(10000)));
    EXPECT_FALSE(thread.NewVersion());
}

} // namespace
