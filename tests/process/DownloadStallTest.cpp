#include "DownloadProcessFixture.h"

namespace {

using namespace DownloadProcessTesting;

// A step that shows no sign of life for the limit (no line, no growth of its files) is ended like
// Stop: its process is gone, the download fails with the time, and what it downloaded stays under
// its names for the next try.
TEST_F(DownloadProcessTest, AStepWithoutProgressIsEndedAfterTheLimitAndItsFilesStay)
{
    struct TCase {
        const char* Name;
        QString Code;
        QString Control;
        QString StalledStep;
        QStringList Left; // the temporary files left, after the stub
    };
    const QString pidFile = FEngine.Folder() + QStringLiteral("/pid");
    const QList<TCase> cases = {
        {"the engine falls silent in the middle of the download",
         QStringLiteral("18"),
         QStringLiteral("[*]\nsize=10000\nprogress=10\nstall_after=4\npidfile=") + pidFile,
         QStringLiteral("Downloading [1/1]"),
         {QStringLiteral(".mp4.part")}},
        {"ffmpeg hangs while muxing",
         QStringLiteral("137"),
         QStringLiteral("[*]\nsize=3000\n[_muxed]\nstall_after=2\npidfile=") + pidFile,
         QStringLiteral("Muxing [3/3]"),
         {QStringLiteral(".m4a"), QStringLiteral(".mp4")}},
    };
    FStallSeconds = 1;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FEvents = TEvents();
        QFile::remove(pidFile);
        FEngine.SetControl(c.Control + QLatin1Char('\n'));
        auto process = MakeProcess(Generate(c.Code, QString()));
        Run(*process);
        EXPECT_EQ(Steps().mid(Steps().size() - 2),
                  QStringList({QStringLiteral("state:") + c.StalledStep,
                               QStringLiteral("done:failed:No progress for 1 second.")}));
        EXPECT_EQ(process->State(), tdsFinished);
        const qint64 pid = QString::fromLatin1(ReadFile(pidFile)).trimmed().toLongLong();
        ASSERT_GT(pid, 0);
        EXPECT_NE(::kill(static_cast<pid_t>(pid), 0), 0) << "the hanging program is gone";
        EXPECT_EQ(process->ResumeStub(), FStub);
        QStringList left;
        for (const QString& suffix : c.Left)
            left.append(FStub + suffix);
        EXPECT_EQ(Files(FTemp), left);
        if (c.Left.first().endsWith(QLatin1String(".part"))) {
            EXPECT_EQ(QFileInfo(FTemp + QLatin1Char('/') + left.first()).size(), 4000) << "what came before the stall";
        }
        EXPECT_EQ(Files(FOutput), QStringList());
        QDir(FTemp).removeRecursively();
        QDir().mkpath(FTemp);
    }
}

// Life is any line of output or any change of the step's files: a download that prints its
// progress now and then, or one that prints nothing while its file grows, goes on past the limit.
TEST_F(DownloadProcessTest, ASlowStepThatShowsLifeGoesOnPastTheLimit)
{
    FStallSeconds = kWaitScale;
    // Eight updates a third of the limit apart: the step runs for more than twice the limit.
    const QString slow = QStringLiteral("[*]\nsize=8000\nprogress=8\nprogress_delay=%1\n").arg(kWaitScale * 1000 / 3);
    for (const QString& control : {slow, slow + QStringLiteral("quiet_progress=1\n")}) {
        SCOPED_TRACE(control.toStdString());
        FEvents = TEvents();
        FEngine.SetControl(control);
        auto process = MakeProcess(Generate(QStringLiteral("18"), QString()));
        Run(*process);
        EXPECT_EQ(FEvents.Of(QStringLiteral("done")), QStringList({QStringLiteral("ok:Done")}));
        EXPECT_EQ(process->ResumeStub(), QString());
        EXPECT_EQ(QFileInfo(FOutput + QStringLiteral("/clip.mp4")).size(), 8000);
        QFile::remove(FOutput + QStringLiteral("/clip.mp4"));
    }
}

TEST(DownloadStallMessage, NamesTheLimitInWholeMinutes)
{
    EXPECT_EQ(TDownloadProcess::StallMessage(600), QStringLiteral("No progress for 10 minutes."));
    EXPECT_EQ(TDownloadProcess::StallMessage(60), QStringLiteral("No progress for 1 minute."));
    EXPECT_EQ(TDownloadProcess::StallMessage(5), QStringLiteral("No progress for 5 seconds."));
    EXPECT_EQ(TDownloadProcess::StallMessage(1), QStringLiteral("No progress for 1 second."));
}

// The engine's post-processors (tags, chapters, fix-ups) rewrite the finished file in place at
// the end, announced by one line and then silent, with no change of size: each write is a sign of
// life. Announced and then idle, the step is still ended at the limit.
TEST_F(DownloadProcessTest, APostProcessorThatRewritesTheFileSilentlyIsNoStall)
{
    FStallSeconds = kWaitScale;
    const QString announce = QStringLiteral("postprocess=[Metadata] Adding metadata to \"x.mp4\"\n");
    struct TCase {
        const char* Name;
        QString Control;
        QString End;
    };
    const QList<TCase> cases = {
        // Eight writes a third of the limit apart: silent for more than twice the limit.
        {"rewritten past the limit",
         announce + QStringLiteral("rewrites=8\nrewrite_delay=%1\n").arg(kWaitScale * 1000 / 3),
         QStringLiteral("ok:Done")},
        {"announced, then nothing", announce + QStringLiteral("hang=1\n"),
         QStringLiteral("failed:") + TDownloadProcess::StallMessage(FStallSeconds)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FEvents = TEvents();
        FEngine.SetControl(QStringLiteral("[*]\nsize=4000\n") + c.Control);
        auto process = MakeProcess(Generate(QStringLiteral("18"), QString()));
        Run(*process);
        EXPECT_EQ(FEvents.Of(QStringLiteral("done")), QStringList({c.End}));
        if (c.End == QLatin1String("ok:Done")) {
            EXPECT_EQ(QFileInfo(FOutput + QStringLiteral("/clip.mp4")).size(), 4000);
        } else {
            EXPECT_EQ(Files(FTemp), QStringList({FStub + QStringLiteral(".mp4")})) << "kept for the next try";
        }
        QDir(FTemp).removeRecursively();
        QDir().mkpath(FTemp);
    }
}

// A conversion of the user's that prints nothing (-nostats) writes a file whose name is its own:
// its growth is the step's sign of life. Once it stops growing, the limit ends it.
TEST_F(DownloadProcessTest, AConversionThatPrintsNothingGoesOnWhileItsOutputGrows)
{
    TEncodingTemplate quiet;
    quiet.SetInterfaceFormatType(iftAudio);
    quiet.SetCommandLine(QStringLiteral(" -nostats -y -i %INPUT% %OUTPUT%"));
    quiet.SetOutputExtension(QStringLiteral(".mp3"));
    FStallSeconds = kWaitScale;
    const QString slow = QStringLiteral("[-nostats]\nprogress=8\nprogress_delay=%1\n").arg(kWaitScale * 1000 / 3);
    struct TCase {
        const char* Name;
        QString Control;
        QString End;
    };
    const QList<TCase> cases = {
        {"grows for more than twice the limit", slow, QStringLiteral("ok:Done")},
        {"stops growing half way", slow + QStringLiteral("stall_after=4\n"),
         QStringLiteral("failed:") + TDownloadProcess::StallMessage(FStallSeconds)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FEvents = TEvents();
        FEngine.SetControl(QStringLiteral("[*]\nsize=3000\n") + c.Control);
        auto process = MakeProcess(Generate(QStringLiteral("140"), QString(), &quiet));
        Run(*process);
        EXPECT_TRUE(FEvents.All.contains(QStringLiteral("state:Converting [2/2]")));
        EXPECT_EQ(FEvents.Of(QStringLiteral("done")), QStringList({c.End}));
        if (c.End == QLatin1String("ok:Done")) {
            EXPECT_EQ(ReadFile(FOutput + QStringLiteral("/clip.mp3")), QByteArray(3000, 'x'));
        }
        QDir(FTemp).removeRecursively();
        QDir().mkpath(FTemp);
    }
}

// A WebM download whose mux stalled after the subtitle step left the subtitle's copy behind; the
// next try continues the files, and its copy replaces the first one's.
TEST_F(DownloadProcessTest, AStalledWebmDownloadWithASubtitleEndsWellAtTheNextTry)
{
    FStallSeconds = kWaitScale;
    FEngine.SetControl(QStringLiteral("[*]\nsize=3000\n[_muxed]\nstall_after=2\n"));
    auto first = MakeProcess(Generate(QStringLiteral("43"), QStringLiteral("en")));
    Run(*first);
    EXPECT_EQ(FEvents.Of(QStringLiteral("done")),
              QStringList({QStringLiteral("failed:") + TDownloadProcess::StallMessage(FStallSeconds)}));
    ASSERT_EQ(first->ResumeStub(), FStub);
    ASSERT_TRUE(QFileInfo::exists(FTemp + QLatin1Char('/') + FStub + QStringLiteral(".srt")));

    FEvents = TEvents();
    FEngine.SetControl(QStringLiteral("[*]\nsize=3000\n"));
    FResumeStub = first->ResumeStub();
    auto next = MakeProcess(Generate(QStringLiteral("43"), QStringLiteral("en")));
    Run(*next);
    EXPECT_EQ(FEvents.Of(QStringLiteral("done")), QStringList({QStringLiteral("ok:Done")}));
    EXPECT_TRUE(ReadFile(FOutput + QStringLiteral("/clip.webm")).startsWith(QByteArray(3000, 'x')));
    EXPECT_EQ(Files(FTemp), QStringList());
}

} // namespace
