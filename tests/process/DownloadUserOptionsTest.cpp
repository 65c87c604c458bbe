// What the user's own engine options and files do to a download: a step that the user's options
// make the engine skip ends with the engine's own reason, and the user's cookies file is read
// through a private copy per step, also by downloads that run at once.
#include "DownloadProcessFixture.h"

#include "base/Utils.WaitLoop.h"
#include "common/UserCookiesFile.h"

namespace {

// The process fixture's engine, folders and settings, with downloads of links of their own.
class DownloadUserOptionsTest : public DownloadProcessTesting::DownloadProcessTest {
protected:
    // A download of the format from the link, ready to start; its end goes to Ends.
    std::unique_ptr<TDownloadProcess> NewDownload(const QString& Code, const QString& Link)
    {
        TCommandLineGenerator generator(FSettings, FTemp, nullptr, FHost.FFmpegPath);
        auto commandLine = std::make_unique<TCommandLine>();
        QString error;
        EXPECT_TRUE(generator.GenerateCommandLine(
            {Link, FindCatalogueFormat(FCatalogue, Code), QString(), Link.section(QLatin1Char('='), 1)}, *commandLine,
            error))
            << error.toStdString();
        auto process = std::make_unique<TDownloadProcess>(FHost, 10);
        process->SetCommandLine(std::move(commandLine));
        process->DownloadDone = [this, Link](TDownloadEnd How, const QString& Msg) {
            FEnds.append(QStringLiteral("%1:%2:%3").arg(Link.section(QLatin1Char('='), 1)).arg(How).arg(Msg));
        };
        return process;
    }

    void WaitForEnds(qsizetype Count)
    {
        ASSERT_TRUE(WaitFor([&] { return FEnds.size() == Count; }, 30000)) << FEnds.join('\n').toStdString();
        TWaitLoop::ServeFor(50);
    }

    QStringList FEnds;
};

// The engine ends well, and writes nothing: the row says why in the engine's own words; without
// such words, and without an error, the failure is the plain one. The steps after it do not run.
TEST_F(DownloadUserOptionsTest, AStepTheEngineSkippedEndsTheDownloadWithTheEnginesReason)
{
    const QString title = QStringLiteral("[download] Loopback Video One");
    struct TCase {
        QString Printed;
        int ExitCode;
        QString Message;
    };
    const QList<TCase> cases = {
        {title + QStringLiteral(" has already been recorded in the archive\n"), 0,
         title + QStringLiteral(" has already been recorded in the archive")},
        {QStringLiteral("[download] File is larger than max-filesize (48123 bytes > 1024 bytes). Aborting.\n"), 0,
         QStringLiteral("[download] File is larger than max-filesize (48123 bytes > 1024 bytes). Aborting.")},
        {QStringLiteral("[download] Loopback Video One does not pass filter (duration < 5), skipping ..\n"), 0,
         QStringLiteral("[download] Loopback Video One does not pass filter (duration < 5), skipping ..")},
        {QStringLiteral("[download] 20240101 upload date is not in range 20250101 to 99991231\n[debug] x\n"), 0,
         QStringLiteral("[download] 20240101 upload date is not in range 20250101 to 99991231")},
        // The engine's own exit code for a stop the user's options asked for.
        {QStringLiteral("[info] Maximum number of downloads reached, stopping due to --max-downloads\n"), 101,
         QStringLiteral("[info] Maximum number of downloads reached, stopping due to --max-downloads")},
        {QStringLiteral("[generic] Extracting URL\n"), 0, TDownloadProcess::kDownloadFailed},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Printed.toStdString());
        FEnds.clear();
        const QString raw = FEngine.Folder() + QStringLiteral("/raw.txt");
        WriteFile(raw, c.Printed.toUtf8());
        FEngine.SetControl(QStringLiteral("[-o]\nraw=%1\nexit=%2\n").arg(raw).arg(c.ExitCode));
        auto process = NewDownload(QStringLiteral("137"), QStringLiteral("https://h/watch?v=clip"));
        process->Start(owOverwrite);
        WaitForEnds(1);
        EXPECT_EQ(FEnds, QStringList({QStringLiteral("clip:%1:%2").arg(deFailed).arg(c.Message)}));
        EXPECT_EQ(process->CommandLine().CommandLineItemIndex(), 0) << "the video and the mux did not run";
        EXPECT_EQ(Files(FTemp), QStringList());
        EXPECT_EQ(Files(FOutput), QStringList());
    }
}

// Two downloads at once, each with its own copy of the user's cookies file, which the engine
// writes back at its end; the user's file keeps its bytes and its time, and the copies go.
TEST_F(DownloadUserOptionsTest, ParallelDownloadsReadTheUsersCookiesFileThroughCopiesOfTheirOwn)
{
    const TUserCookiesFile cookies(TTestEnvironment::NewFolder(QStringLiteral("home")) + QStringLiteral("/cookies.txt"),
                                   QStringLiteral(".example.com"), QStringLiteral("session"), QStringLiteral("Zk93Qx"));
    FSettings.CookiesFile = cookies.Path();
    FEngine.SetControl(QStringLiteral("[*]\nprogress=5\nprogress_delay=40\n"));
    auto first = NewDownload(QStringLiteral("140"), QStringLiteral("https://h/watch?v=one"));
    auto second = NewDownload(QStringLiteral("140"), QStringLiteral("https://h/watch?v=two"));
    first->Start(owOverwrite);
    second->Start(owOverwrite);
    WaitForEnds(2);
    EXPECT_EQ(FEnds.size(), 2);
    for (const QString& end : FEnds)
        EXPECT_TRUE(end.endsWith(QStringLiteral(":%1:Done").arg(deDone))) << end.toStdString();
    EXPECT_EQ(Files(FOutput), QStringList({QStringLiteral("one.m4a"), QStringLiteral("two.m4a")}));

    const QList<TFakeEngine::TCookiesRead> reads = FEngine.CookiesReads();
    ASSERT_EQ(reads.size(), 2);
    EXPECT_NE(reads[0].Path, reads[1].Path);
    for (const TFakeEngine::TCookiesRead& read : reads) {
        EXPECT_EQ(QFileInfo(read.Path).absolutePath(), FTemp);
        EXPECT_EQ(read.Mode, 0600);
        EXPECT_EQ(read.Content, cookies.Bytes());
    }
    EXPECT_EQ(cookies.Changes(), QString());
    EXPECT_EQ(Files(FTemp), QStringList()) << "the copies went with their steps";
}

} // namespace
