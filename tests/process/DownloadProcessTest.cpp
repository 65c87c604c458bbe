#include "DownloadProcessFixture.h"

namespace {

using namespace DownloadProcessTesting;

TEST_F(DownloadProcessTest, RunsEveryStepConvertsTheSubtitleAndMovesTheResult)
{
    FEngine.SetControl(QStringLiteral("[*]\nsize=3000\nprogress=5\nduration=10\n"));
    auto process = MakeProcess(Generate(QStringLiteral("137"), QStringLiteral("de")));
    Run(*process);

    EXPECT_EQ(Steps(),
              QStringList({QStringLiteral("ui:1"), QStringLiteral("state:Downloading audio [1/3]"),
                           QStringLiteral("state:Downloading video [2/3]"), QStringLiteral("state:Muxing [3/3]"),
                           QStringLiteral("state:") + kCopying, QStringLiteral("done:ok:Done")}));
    EXPECT_EQ(process->State(), tdsFinished);
    EXPECT_TRUE(process->CommandLine().IsDone());
    EXPECT_EQ(process->CommandLine().CommandLineItemIndex(), 2);

    // The fake ffmpeg joins its inputs: video, audio, then the SubRip file made from the WebVTT one.
    const QByteArray result = ReadFile(FOutput + QStringLiteral("/clip.mp4"));
    EXPECT_EQ(result.left(6000), QByteArray(6000, 'x'));
    EXPECT_EQ(result.mid(6000), QByteArray("\xEF\xBB\xBF"
                                           "1\r\n00:00:01.000 --> 00:00:02.500\r\nHello\r\n"));
    EXPECT_EQ(Files(FTemp), QStringList());
    EXPECT_EQ(Files(FOutput), QStringList({QStringLiteral("clip.mp4")}));

    // ffmpeg's progress counts seconds of the row's own video.
    // ffmpeg's lines before its first status line carry no position and are not reported.
    const qsizetype firstMux = FEvents.ProgressTexts.indexOf(QRegularExpression(QStringLiteral("Muxing \\[3/3\\] .*")));
    ASSERT_GE(firstMux, 0) << FEvents.ProgressTexts.join('\n').toStdString();
    for (qsizetype i = firstMux; i < FEvents.Totals.size(); ++i)
        EXPECT_EQ(FEvents.Totals[i], 10);
    // The summary line after the last status line carries no position.
    EXPECT_EQ(FEvents.Progress.last(), -1);
    EXPECT_EQ(FEvents.Progress[FEvents.Progress.size() - 2], 10);
    EXPECT_TRUE(FEvents.ProgressTexts[FEvents.Progress.size() - 2].startsWith(
        QStringLiteral("Muxing [3/3] frame=  120 fps= 60 q=28.0 Size:       80kB Position: 00:00:10.00")));
    EXPECT_EQ(process->DownloadSpeed(), 0);

    // One transcript per step, each beginning with the byte-order mark and the step's command.
    const QStringList transcripts = Files(FHost.OutputsFolder);
    ASSERT_EQ(transcripts.size(), 3) << transcripts.join(' ').toStdString();
    int engine = 0;
    for (const QString& name : transcripts) {
        const QString kind =
            name.startsWith(QLatin1String("youtubedl_")) ? QStringLiteral("engine") : QStringLiteral("ffmpeg");
        engine += kind == QLatin1String("engine");
        EXPECT_TRUE(name.startsWith(QLatin1String("youtubedl_")) || name.startsWith(QLatin1String("ffmpeg_")));
        const QByteArray text = ReadFile(FHost.OutputsFolder + QLatin1Char('/') + name);
        EXPECT_TRUE(text.startsWith("\xEF\xBB\xBF -")) << name.toStdString();
        EXPECT_TRUE(text.contains(kind == QLatin1String("engine") ? "[download] Destination: " : "frame="));
    }
    EXPECT_EQ(engine, 2);
}

TEST_F(DownloadProcessTest, AWebmSubtitleIsCopiedBeforeTheMuxThatReadsTheWebVttFile)
{
    auto process = MakeProcess(Generate(QStringLiteral("43"), QStringLiteral("en")));
    const QString vtt = FTemp + QLatin1Char('/') + FStub + QStringLiteral(".en.vtt");
    const QString copy = FTemp + QLatin1Char('/') + FStub + QStringLiteral(".srt");
    QByteArray copied;
    OnState = [&](const QString& State) {
        if (State == QLatin1String("Muxing [2/2]"))
            copied = ReadFile(copy);
    };
    Run(*process);
    EXPECT_EQ(FEvents.Of(QStringLiteral("done")), QStringList({QStringLiteral("ok:Done")}));
    const QByteArray webVtt = "WEBVTT\nKind: captions\nLanguage: en\n\n00:00:01.000 --> 00:00:02.500\nHello\n";
    EXPECT_EQ(copied, webVtt);
    EXPECT_TRUE(ReadFile(FOutput + QStringLiteral("/clip.webm")).endsWith(webVtt));
    const QStringList calls = FEngine.Calls().last();
    EXPECT_TRUE(calls.contains(vtt));
    EXPECT_EQ(Files(FTemp), QStringList());
}

TEST_F(DownloadProcessTest, ReportsOnlyChangesAndEveryStepFromItsFirstLine)
{
    // Updates that arrive in one piece are reported as the line they leave; one at a time here.
    FEngine.SetControl(QStringLiteral("[*]\nprogress=10\nprogress_delay=5\n"));
    auto process = MakeProcess(Generate(QStringLiteral("137"), QString()));
    Run(*process);
    // Each step reports first with the progress it starts at, before any "[download]" line.
    for (const QString& step :
         {QStringLiteral("Downloading audio [1/3] "), QStringLiteral("Downloading video [2/3] ")}) {
        const qsizetype first = FEvents.ProgressTexts.indexOf(step);
        ASSERT_GE(first, 0) << step.toStdString();
        EXPECT_EQ(FEvents.Progress[first], 0);
        const qsizetype state = FEvents.All.indexOf(QStringLiteral("state:") + step.trimmed());
        EXPECT_EQ(FEvents.All[state + 1], QStringLiteral("progress:0/1000 ") + step);
    }
    for (qsizetype i = 1; i < FEvents.Progress.size(); ++i) {
        if (FEvents.ProgressTexts[i].section(' ', 0, 1) == FEvents.ProgressTexts[i - 1].section(' ', 0, 1)) {
            EXPECT_NE(FEvents.Progress[i], FEvents.Progress[i - 1]) << FEvents.ProgressTexts[i].toStdString();
        }
    }
    EXPECT_TRUE(FEvents.ProgressTexts.contains(
        QStringLiteral("Downloading video [2/3] 50.0% of    1.00KiB at    1.25MiB/s ETA 00:06")))
        << FEvents.ProgressTexts.join('\n').toStdString();
    EXPECT_EQ(FEvents.Progress.count(500), 2);
}

TEST_F(DownloadProcessTest, TheStateTextShowsEachUpdateAsWrittenAndTheTranscriptWhatAConsoleShows)
{
    // youtube-dl writes a shorter update over a longer one without padding it.
    FEngine.SetControl(QStringLiteral("[*]\nstyle=youtube-dl\nprogress=4\nprogress_delay=20\n"));
    auto process = MakeProcess(Generate(QStringLiteral("18"), QString()));
    Run(*process);
    ASSERT_EQ(FEvents.Of(QStringLiteral("done")), QStringList({QStringLiteral("ok:Done")}));
    const QRegularExpression update(QStringLiteral(
        "^Downloading \\[1/1\\] (|\\d+\\.\\d% of 1\\.00KiB at 1\\.25MiB/s ETA 00:06|100% of 1\\.00KiB in 00:01)$"));
    for (const QString& text : FEvents.ProgressTexts)
        EXPECT_TRUE(update.match(text).hasMatch()) << text.toStdString();
    EXPECT_TRUE(
        FEvents.ProgressTexts.contains(QStringLiteral("Downloading [1/1] 50.0% of 1.00KiB at 1.25MiB/s ETA 00:06")))
        << FEvents.ProgressTexts.join('\n').toStdString();
    EXPECT_EQ(FEvents.Progress.last(), 1000);

    // The transcript keeps the console's view: the closing line over the tail of the first update.
    const QStringList transcripts = Files(FHost.OutputsFolder);
    ASSERT_EQ(transcripts.size(), 1);
    const QStringList lines =
        QString::fromUtf8(ReadFile(FHost.OutputsFolder + QLatin1Char('/') + transcripts.first())).split('\n');
    const auto closing = std::find_if(lines.begin(), lines.end(), [](const QString& Line) {
        return Line.startsWith(QLatin1String("[download] 100% of 1.00KiB in 00:01"));
    });
    ASSERT_NE(closing, lines.end());
    EXPECT_TRUE(closing->endsWith(QLatin1String("nknown ETA"))) << closing->toStdString();
}

TEST_F(DownloadProcessTest, ATempFolderWhosePathTheEngineWouldRewriteIsUsedAsItIs)
{
    // The engine expands variables and template fields in the paths it is given.
    const QString parent = FTemp;
    for (const QString& name : {QStringLiteral("a $HOME b"), QStringLiteral("x ${HOME} %(id)s y"),
                                QStringLiteral("%(title)s"), QStringLiteral("50%% off")}) {
        SCOPED_TRACE(name.toStdString());
        FEvents = TEvents();
        FTemp = parent + QLatin1Char('/') + name;
        ASSERT_TRUE(QDir().mkpath(FTemp));
        auto process = MakeProcess(Generate(QStringLiteral("137"), QStringLiteral("de")));
        Run(*process);
        EXPECT_EQ(FEvents.Of(QStringLiteral("done")), QStringList({QStringLiteral("ok:Done")}));
        EXPECT_EQ(ReadFile(FOutput + QStringLiteral("/clip.mp4")).left(2048), QByteArray(2048, 'x'));
        EXPECT_EQ(Files(FTemp), QStringList());
        EXPECT_EQ(QDir(parent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({name}))
            << "nothing was written beside the folder";
        QDir(FTemp).removeRecursively();
    }
}

TEST_F(DownloadProcessTest, AFailedStepEndsTheDownloadAndClearsItsFiles)
{
    for (const int failingCall : {1, 2, 3}) {
        SCOPED_TRACE(failingCall);
        FEvents = TEvents();
        FEngine.SetControl(QStringLiteral("[*]\nprogress=4\n[call=%1]\nexit=1\n").arg(failingCall));
        QFile::remove(FEngine.Folder() + QStringLiteral("/control.ini.count"));
        QFile::remove(FEngine.Folder() + QStringLiteral("/calls.log"));
        auto process = MakeProcess(Generate(QStringLiteral("137"), QStringLiteral("de")));
        Run(*process);
        EXPECT_EQ(FEvents.Of(QStringLiteral("done")), QStringList({QStringLiteral("failed:Download failed.")}));
        EXPECT_TRUE(FEvents.Of(QStringLiteral("ui")) == QStringList({QStringLiteral("1")}))
            << "no look change after a failure";
        EXPECT_EQ(FEngine.Calls().size(), failingCall);
        EXPECT_EQ(process->State(), tdsFinished);
        EXPECT_EQ(Files(FTemp), QStringList()) << "the .part file and the earlier downloads are gone";
        EXPECT_EQ(Files(FOutput), QStringList());
    }
}

// The row tells why the engine failed: a known failure by its short message, any other as
// "Download failed."; the engine's own text stays beside it.
TEST_F(DownloadProcessTest, AFailedEngineStepReportsTheEnginesReason)
{
    const QString gaveUp = QStringLiteral(
        "[download] Got error: Remote end closed connection without response. Giving up after 2 retries");
    const QString limited = QStringLiteral("ERROR: [youtube] abc: This content isn't available, try again later.");
    struct TCase {
        QString Output;
        QString Done;
        QString EngineError;
    };
    const QList<TCase> cases = {
        {QStringLiteral("ERROR: [youtube] abc: Private video\\n  File \"x.py\", line 1\\n"),
         QStringLiteral("failed:This video is private."), QStringLiteral("ERROR: [youtube] abc: Private video")},
        // The engine writes a carriage return after the prefix of a download's final error.
        {QStringLiteral("ERROR: \\r") + gaveUp + QStringLiteral("\\n"),
         QStringLiteral("failed:") + TDownloadProcess::kDownloadFailed, QStringLiteral("ERROR: ") + gaveUp},
        // A warning after the error is not the reason.
        {QStringLiteral("ERROR: [youtube] abc: Private video\\nWARNING: [youtube] cleanup failed\\n"),
         QStringLiteral("failed:This video is private."), QStringLiteral("ERROR: [youtube] abc: Private video")},
        // A site that limits the user ends the download as such, for whoever counts the ends.
        {limited + QStringLiteral("\\n"), QStringLiteral("limited:") + TEngineErrors::kRateLimited, limited},
        {QStringLiteral("ERROR: unable to download video data: HTTP Error 429: Too Many Requests\\n"),
         QStringLiteral("limited:") + TEngineErrors::kRateLimited,
         QStringLiteral("ERROR: unable to download video data: HTTP Error 429: Too Many Requests")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.EngineError.toStdString());
        FEvents = TEvents();
        FEngine.SetControl(QStringLiteral("[*]\nexit=1\nstderr_after=") + c.Output + QLatin1Char('\n'));
        auto process = MakeProcess(Generate(QStringLiteral("18"), QString()));
        Run(*process);
        EXPECT_EQ(FEvents.Of(QStringLiteral("done")), QStringList({c.Done}));
        EXPECT_EQ(process->EngineError(), c.EngineError);
    }
}

// The engine's warnings, before its work or between its progress updates (right after one, which
// has no line end), never fail a download and never show in the row: they go to the log as warnings.
// When the engine fails, they are not its reason either.
TEST_F(DownloadProcessTest, WarningsNeverFailADownloadAndGoToTheLogAsWarnings)
{
    const QString folder = TTestEnvironment::NewFolder(QStringLiteral("download-log"));
    TLogger::Instance().Configure(QStringLiteral("NorvanVideoDownloader"), folder, QStringLiteral("log"), 0);
    const QString deprecated =
        QStringLiteral("Deprecated Feature: Support for Python version 3.9 has been deprecated. Please update");
    const QString runtime = QStringLiteral("WARNING: [youtube] abc: No supported JavaScript runtime could be found. "
                                           "YouTube extraction without a JS runtime has been deprecated");
    FEngine.SetControl(
        QStringLiteral("[*]\nprogress=6\nstdout_before=%1\\n\nprogress_warning=%2\n").arg(deprecated, runtime));
    auto process = MakeProcess(Generate(QStringLiteral("18"), QString()));
    Run(*process);
    EXPECT_EQ(FEvents.Of(QStringLiteral("done")), QStringList({QStringLiteral("ok:Done")}));
    EXPECT_TRUE(process->EngineError().isEmpty());
    EXPECT_TRUE(FEvents.ProgressTexts.contains(
        QStringLiteral("Downloading [1/1] 50.0% of    1.00KiB at    1.25MiB/s ETA 00:06")))
        << "the update the warning followed, without it: " << FEvents.ProgressTexts.join('\n').toStdString();
    for (const QString& text : FEvents.ProgressTexts + FEvents.Of(QStringLiteral("state")))
        EXPECT_FALSE(text.contains(QLatin1String("WARNING")) || text.contains(QLatin1String("Deprecated")))
            << text.toStdString();
    QStringList warnings;
    for (const QString& line :
         QString::fromUtf8(ReadFile(TLogger::Instance().FilePath())).split(QStringLiteral("\r\n")))
        if (line.section(QLatin1Char('|'), 2, 2) == QLatin1String("warn"))
            warnings.append(line.section(QLatin1Char('|'), 3, 3));
    EXPECT_EQ(warnings, (QStringList{QStringLiteral("Engine: ") + deprecated, QStringLiteral("Engine: ") + runtime}));

    // A failing engine that printed warnings only: the failure is the program's own message.
    FEvents = TEvents();
    FEngine.SetControl(QStringLiteral("[*]\nexit=1\nerror=\nstderr_after=%1\\n\n").arg(deprecated));
    auto failing = MakeProcess(Generate(QStringLiteral("18"), QString()));
    Run(*failing);
    EXPECT_EQ(FEvents.Of(QStringLiteral("done")), QStringList({QStringLiteral("failed:Download failed.")}));
    EXPECT_FALSE(failing->EngineError().contains(QLatin1String("Deprecated"))) << failing->EngineError().toStdString();
    TLogger::Instance().Configure(QString(), QString(), QString(), 0);
}

TEST_F(DownloadProcessTest, AStopInAnyStepEndsWithStoppedByUserAndLeavesNothing)
{
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        FEvents = TEvents();
        FEngine.SetControl(QStringLiteral("[*]\nprogress=50\nprogress_delay=40\nsize=100000\n"));
        auto process = MakeProcess(Generate(QStringLiteral("137"), QStringLiteral("de")));
        OnProgress = [step](TDownloadProcess& Process, const TProgressData& Data) {
            if (Process.CommandLine().CommandLineItemIndex() == step && Data.Progress > 0)
                Process.Stop();
        };
        Run(*process);
        OnProgress = nullptr;
        EXPECT_EQ(FEvents.Of(QStringLiteral("done")), QStringList({QStringLiteral("stopped:Stopped by user")}));
        EXPECT_EQ(process->CommandLine().CommandLineItemIndex(), step);
        EXPECT_EQ(process->State(), tdsFinished);
        EXPECT_EQ(Files(FTemp), QStringList());
        EXPECT_EQ(Files(FOutput), QStringList());
        // The stopped step still leaves its transcript.
        EXPECT_EQ(Files(FHost.OutputsFolder).size(), step + 1);
        QDir(FHost.OutputsFolder).removeRecursively();
        QDir().mkpath(FHost.OutputsFolder);
    }
}

TEST_F(DownloadProcessTest, AStepThatCannotStartFailsTheDownload)
{
    for (int failing = 0; failing < 2; ++failing) {
        SCOPED_TRACE(failing);
        FEvents = TEvents();
        // The first step needs the engine, the last one ffmpeg.
        FHost.EnginePath = failing == 0 ? QStringLiteral("/nonexistent/yt-dlp") : TFakeEngine::Path();
        FHost.FFmpegPath = failing == 1 ? FTemp + QStringLiteral("/no-ffmpeg") : FEngine.FFmpegPath();
        auto process = MakeProcess(Generate(QStringLiteral("18"), QStringLiteral("en")));
        Run(*process);
        EXPECT_EQ(FEvents.Of(QStringLiteral("done")), QStringList({QStringLiteral("failed:Download failed.")}));
        EXPECT_EQ(process->State(), tdsFinished);
        EXPECT_EQ(Files(FTemp), QStringList());
        EXPECT_EQ(Files(FOutput), QStringList());
    }
}

TEST_F(DownloadProcessTest, ASubtitleThatCannotBeConvertedOrCopiedFailsTheDownload)
{
    for (const QString& code : {QStringLiteral("137"), QStringLiteral("43")}) {
        SCOPED_TRACE(code.toStdString());
        FEvents = TEvents();
        QFile::remove(FEngine.Folder() + QStringLiteral("/calls.log"));
        auto process = MakeProcess(Generate(code, QStringLiteral("en")));
        // A folder that cannot be replaced stands where the subtitle file is to be written (a file
        // there is an earlier try's, which the new one replaces).
        const QString target = FTemp + QLatin1Char('/') + FStub + QStringLiteral(".srt");
        QDir().mkpath(target + QStringLiteral("/x"));
        Run(*process);
        EXPECT_EQ(FEvents.Of(QStringLiteral("done")), QStringList({QStringLiteral("failed:Download failed.")}));
        EXPECT_FALSE(FEvents.All.contains(QStringLiteral("state:Muxing [3/3]")));
        EXPECT_FALSE(FEvents.All.contains(QStringLiteral("state:Muxing [2/2]")));
        EXPECT_EQ(FEngine.Calls().size(), code == QLatin1String("137") ? 2 : 1);
        EXPECT_EQ(Files(FTemp), QStringList());
        QDir(target).removeRecursively();
    }
}

// The transcripts go into the log package: no password (of the account, the proxy, the link or
// one the settings told the logger of), and not the account's name either.
TEST_F(DownloadProcessTest, TranscriptsMaskTheSecretsAndNeverOverwriteEachOther)
{
    FSettings.UseUserName = true;
    FSettings.UserName = QStringLiteral("AccountName");
    FSettings.Password = QStringLiteral("Sup3r Secret");
    FSettings.Proxy = QStringLiteral("http://bob:Pr0xyPass@127.0.0.1:3128");
    FUrl = QStringLiteral("https://viewer:L1nkPass@www.example.com/watch?v=abc");
    TSecretMask known;
    known.AddPassword(QStringLiteral("Kn0wnToTheLogger"));
    TLogger::Instance().SetSecretMask(known);
    FEngine.SetControl(
        QStringLiteral("[--proxy]\nstdout_before=[debug] Proxy map: {'all': 'http://bob:Pr0xyPass@127.0.0.1:3128'}\\n"
                       "[generic] Extracting URL: https://viewer:L1nkPass@www.example.com/watch?v=abc\\n"
                       "[site] Logging in as AccountName with Sup3r Secret, Kn0wnToTheLogger\\n\n"));
    auto process = MakeProcess(Generate(QStringLiteral("137"), QString()));
    Run(*process);
    TLogger::Instance().SetSecretMask(TSecretMask());
    ASSERT_EQ(FEvents.Of(QStringLiteral("done")), QStringList({QStringLiteral("ok:Done")}));
    const QStringList transcripts = Files(FHost.OutputsFolder);
    ASSERT_EQ(transcripts.size(), 3);
    for (const QString& name : transcripts) {
        const QString text = QString::fromUtf8(ReadFile(FHost.OutputsFolder + QLatin1Char('/') + name));
        EXPECT_EQ(QFileInfo(FHost.OutputsFolder + QLatin1Char('/') + name).permissions() & 0x0077, 0)
            << "a transcript is its owner's alone";
        for (const char* secret : {"Sup3r Secret", "Pr0xyPass", "L1nkPass", "AccountName", "Kn0wnToTheLogger"})
            EXPECT_FALSE(text.contains(QLatin1String(secret))) << secret << " in " << text.toStdString();
        if (name.startsWith(QLatin1String("youtubedl_"))) {
            EXPECT_TRUE(text.section('\n', 0, 0).contains(QStringLiteral(" -u \"********\" -p \"********\" ")))
                << text.toStdString();
            EXPECT_TRUE(text.section('\n', 0, 0).contains(QStringLiteral("https://viewer:********@www.example.com/")))
                << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("[debug] Command-line config: ")));
            EXPECT_TRUE(text.contains(QStringLiteral("Logging in as ******** with ********, ********")))
                << text.toStdString();
        }
    }
    // The engine itself got the real values, from its config file.
    ASSERT_EQ(FEngine.ConfigReads().size(), 2);
    EXPECT_TRUE(FEngine.ConfigReads().first().Options.contains(QStringLiteral("Sup3r Secret")));
}

// A failed row shows the engine's reason in its state, its tooltip and the desktop's notification:
// it hides what the transcript hides, the proxy's Basic authorization and the site's cookies of the
// run included.
TEST_F(DownloadProcessTest, AFailedRowsReasonHidesWhatItsTranscriptHides)
{
    FSettings.Proxy = QStringLiteral("http://bob:Pr0xyPass@127.0.0.1:3128");
    const QString cookies = FTemp + QStringLiteral("/../my-cookies.txt");
    WriteFile(cookies, "# Netscape HTTP Cookie File\n.example.com\tTRUE\t/\tTRUE\t0\tSID\tC00kieSecretValue\n"
                       "#HttpOnly_www.example.com\tFALSE\t/\tTRUE\t0\tHSID\tH0nlySecretValue\n"
                       ".elsewhere.org\tTRUE\t/\tTRUE\t0\tID\tNotThisSiteValue\n");
    FSettings.CookiesFile = cookies;
    const QByteArray basic = QByteArray("bob:Pr0xyPass").toBase64();
    FEngine.SetControl(QStringLiteral("error=ERROR: [generic] abc: Unable to download webpage: HTTP Error 407 "
                                      "(Proxy-Authorization: Basic %1; Cookie: SID=C00kieSecretValue; "
                                      "HSID=H0nlySecretValue; proxy http://bob:Pr0xyPass@127.0.0.1:3128)\n"
                                      "exit=1\n")
                           .arg(QString::fromLatin1(basic)));
    auto process = MakeProcess(Generate(QStringLiteral("140"), QString()));
    Run(*process);
    EXPECT_EQ(FEvents.Of(QStringLiteral("done")), QStringList({QStringLiteral("failed:Download failed.")}));
    // What the row's hint and the notification show.
    const QString reason = process->EngineError();
    EXPECT_EQ(reason, QStringLiteral("ERROR: [generic] abc: Unable to download webpage: HTTP Error 407 "
                                     "(Proxy-Authorization: Basic ********; Cookie: SID=********; HSID=********; "
                                     "proxy http://bob:********@127.0.0.1:3128)"));
    const QString transcripts = FilesText(FHost.OutputsFolder);
    EXPECT_TRUE(transcripts.contains(reason)) << transcripts.toStdString();
    for (const QString& secret : {QString::fromLatin1(basic), QStringLiteral("C00kieSecretValue"),
                                  QStringLiteral("H0nlySecretValue"), QStringLiteral("Pr0xyPass")})
        EXPECT_FALSE(transcripts.contains(secret)) << secret.toStdString();
}

TEST_F(DownloadProcessTest, AccountAndProxyReachTheEngineInAPrivateFileThatLivesOnlyDuringItsStep)
{
    enum TEnd { Done, Failed, Stopped, Destroyed };
    struct TCase {
        const char* Name;
        bool Account;
        bool UseYoutubeDl;
        TEnd End;
        QString Done;
        int Reads; // config files the engine read
    };
    const TCase cases[] = {
        {"done", true, false, Done, QStringLiteral("ok:Done"), 2},
        {"done with youtube-dl", true, true, Done, QStringLiteral("ok:Done"), 2},
        {"second step fails", true, false, Failed, QStringLiteral("failed:Download failed."), 2},
        {"stopped", true, false, Stopped, QStringLiteral("stopped:Stopped by user"), 1},
        {"destroyed", true, false, Destroyed, QString(), 1},
        {"no account, no proxy", false, false, Done, QStringLiteral("ok:Done"), 0},
    };
    const QStringList secrets = {QStringLiteral("AccountName"), QStringLiteral("Sup3r Secret"),
                                 QStringLiteral("Pr0xyPass")};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FEvents = TEvents();
        QDir(FHost.OutputsFolder).removeRecursively();
        QDir().mkpath(FHost.OutputsFolder);
        TFakeEngine engine;
        engine.SetControl(QStringLiteral("[*]\nprogress=20\nprogress_delay=10\nsize=20000\n") +
                          (c.End == Failed ? QStringLiteral("[call=2]\nexit=1\n") : QString()));
        FSettings.UseUserName = c.Account;
        FSettings.UserName = QStringLiteral("AccountName");
        FSettings.Password = QStringLiteral("Sup3r Secret");
        FSettings.Proxy = c.Account ? QStringLiteral("http://bob:Pr0xyPass@127.0.0.1:3128") : QString();
        FSettings.UseYoutubeDl = c.UseYoutubeDl;
        auto process = MakeProcess(Generate(QStringLiteral("137"), QString()));
        const QString config = FTemp + QLatin1Char('/') + FConfigName;
        QList<bool> presentInSteps;
        OnState = [&](const QString& State) {
            if (State.startsWith(QLatin1String("Muxing")))
                presentInSteps << QFileInfo::exists(config);
        };
        OnProgress = [&](TDownloadProcess& Process, const TProgressData& Data) {
            if (Data.Progress <= 0 || Process.CommandLine().CommandLineItemIndex() != 0 || !presentInSteps.isEmpty())
                return;
            presentInSteps << QFileInfo::exists(config);
            if (c.End == Stopped)
                Process.Stop();
            else if (c.End == Destroyed)
                process.reset();
        };
        process->Start(owOverwrite);
        ASSERT_TRUE(WaitFor([&]() { return FEvents.Ended || !process; }, 30000));
        TWaitLoop::ServeFor(50);
        OnState = nullptr;
        OnProgress = nullptr;
        EXPECT_EQ(FEvents.Of(QStringLiteral("done")), c.Done.isEmpty() ? QStringList() : QStringList({c.Done}));
        // There while an engine step runs, never during the mux, gone at the end.
        EXPECT_EQ(presentInSteps.value(0), c.Account);
        if (c.End == Done) {
            EXPECT_EQ(presentInSteps.value(1, true), false);
        }
        EXPECT_FALSE(QFileInfo::exists(config));
        // A destroyed process leaves the killed step's partial file to the next start's clean-up.
        if (c.End != Destroyed) {
            EXPECT_EQ(Files(FTemp), QStringList());
        }
        for (const QString& name : Files(FTemp))
            QFile::remove(FTemp + QLatin1Char('/') + name);

        const QList<TFakeEngine::TConfigRead> reads = engine.ConfigReads();
        ASSERT_EQ(reads.size(), c.Reads);
        for (const TFakeEngine::TConfigRead& read : reads) {
            EXPECT_EQ(read.Path, config);
            EXPECT_EQ(read.Mode, 0600);
            EXPECT_EQ(read.Options, ExpectedConfigOptions(QStringLiteral("AccountName"), QStringLiteral("Sup3r Secret"),
                                                          FSettings.Proxy));
        }
        const QString flag =
            c.UseYoutubeDl ? QStringLiteral("--config-location") : QStringLiteral("--config-locations");
        for (const QStringList& call : engine.Calls()) {
            if (call.first() == QLatin1String("-y"))
                continue; // ffmpeg
            const qsizetype at = call.indexOf(flag);
            EXPECT_EQ(at >= 0, c.Account);
            if (at >= 0) {
                EXPECT_EQ(call.value(at + 1), FConfigName);
            }
            for (const QString& argument : call)
                for (const QString& secret : secrets)
                    EXPECT_FALSE(argument.contains(secret)) << argument.toStdString();
        }
        // The transcripts show that an account was used, without its name or password.
        for (const QString& name : Files(FHost.OutputsFolder)) {
            const QString text = QString::fromUtf8(ReadFile(FHost.OutputsFolder + QLatin1Char('/') + name));
            for (const QString& secret : secrets)
                EXPECT_FALSE(text.contains(secret)) << text.toStdString();
            if (c.Account && name.startsWith(QLatin1String("youtubedl_"))) {
                EXPECT_TRUE(text.section('\n', 0, 0)
                                .contains(QStringLiteral(
                                    " -u \"********\" -p \"********\"  --proxy http://bob:********@127.0.0.1:3128 ")))
                    << text.toStdString();
            }
        }
    }
}

TEST_F(DownloadProcessTest, AConversionWithoutItsOutputFailsTheDownload)
{
    TEncodingTemplate noOutput;
    noOutput.SetInterfaceFormatType(iftAudio);
    noOutput.SetCommandLine(QStringLiteral(" -version %INPUT%")); // ends well, writes nothing
    noOutput.SetOutputExtension(QStringLiteral(".mp3"));
    auto process = MakeProcess(Generate(QStringLiteral("140"), QString(), &noOutput));
    Run(*process);
    EXPECT_TRUE(FEvents.All.contains(QStringLiteral("state:Converting [2/2]")));
    EXPECT_EQ(FEvents.Of(QStringLiteral("done")), QStringList({QStringLiteral("failed:Download failed.")}));
    EXPECT_EQ(Files(FTemp), QStringList());
    EXPECT_EQ(Files(FOutput), QStringList());
}

TEST_F(DownloadProcessTest, AnEngineKilledFromOutsideFailsTheDownload)
{
    const QString pidFile = FEngine.Folder() + QStringLiteral("/pid");
    FEngine.SetControl(QStringLiteral("[*]\nprogress=50\nprogress_delay=40\nsize=100000\npidfile=") + pidFile +
                       QLatin1Char('\n'));
    auto process = MakeProcess(Generate(QStringLiteral("18"), QString()));
    bool killed = false;
    OnProgress = [&](TDownloadProcess&, const TProgressData& Data) {
        if (Data.Progress > 0 && !killed) {
            killed = true;
            ::kill(static_cast<pid_t>(QString::fromLatin1(ReadFile(pidFile)).trimmed().toLongLong()), SIGKILL);
        }
    };
    Run(*process);
    EXPECT_TRUE(killed);
    EXPECT_EQ(FEvents.Of(QStringLiteral("done")), QStringList({QStringLiteral("failed:Download failed.")}));
    EXPECT_EQ(Files(FTemp), QStringList()) << "the .part file is gone";
}

TEST_F(DownloadProcessTest, AHandlerMayDestroyTheProcess)
{
    for (const QString& at : {QStringLiteral("ui:1"), QStringLiteral("state:Downloading video [2/3]"),
                              QStringLiteral("progress"), QStringLiteral("done")}) {
        SCOPED_TRACE(at.toStdString());
        FEvents = TEvents();
        auto process = MakeProcess(Generate(QStringLiteral("137"), QString()));
        const auto destroyAt = [&]() {
            if (process && FEvents.All.last().startsWith(at))
                process.reset();
        };
        const auto state = process->DownloadState;
        process->DownloadState = [&, state](const QString& Msg) {
            state(Msg);
            destroyAt();
        };
        const auto progress = process->DownloadProgress;
        process->DownloadProgress = [&, progress](const TProgressData& Data, const QString& Msg) {
            progress(Data, Msg);
            destroyAt();
        };
        const auto doneEvent = process->DownloadDone;
        process->DownloadDone = [&, doneEvent](TDownloadEnd How, const QString& Msg) {
            doneEvent(How, Msg);
            destroyAt();
        };
        const auto ui = process->DownloadUpdateUIState;
        process->DownloadUpdateUIState = [&, ui](TVideoUIState State) {
            ui(State);
            destroyAt();
        };
        process->Start(owOverwrite);
        EXPECT_TRUE(WaitFor([&]() { return !process; }, 20000));
        TWaitLoop::ServeFor(200);
        TWaitLoop::ServeFor(0);
        EXPECT_TRUE(FEvents.All.last().startsWith(at)) << "nothing is reported after the destruction";
    }
}

TEST_F(DownloadProcessTest, TheEngineReceivesEveryOutsideValueAsExactlyOneArgument)
{
    for (const QString& value : kHardValues) {
        SCOPED_TRACE(value.toStdString());
        FEvents = TEvents();
        QFile::remove(FEngine.Folder() + QStringLiteral("/calls.log"));
        FSettings.UseUserName = true;
        FSettings.UserName = QStringLiteral("u") + value + QStringLiteral("u");
        FSettings.Password = QStringLiteral("p") + value + QStringLiteral("p");
        FSettings.Proxy = QStringLiteral("x") + value;
        TCommandLineGenerator generator(FSettings, FTemp, nullptr, FHost.FFmpegPath);
        auto commandLine = std::make_unique<TCommandLine>();
        QString error;
        ASSERT_TRUE(generator.GenerateCommandLine(
            {value, FindCatalogueFormat(FCatalogue, QStringLiteral("18")), QString(), value}, *commandLine, error));
        auto process = MakeProcess(std::move(commandLine));
        Run(*process);
        const QList<QStringList> calls = FEngine.Calls();
        ASSERT_EQ(calls.size(), 1);
        const QString stub = generator.FileNameStub();
        EXPECT_EQ(calls.first(),
                  ExpectedEngineArguments(stub + QStringLiteral(".mp4"), generator.ConfigFileName(), {}, value));
        const QList<TFakeEngine::TConfigRead> configs = FEngine.ConfigReads();
        ASSERT_FALSE(configs.isEmpty());
        EXPECT_EQ(configs.last().Options,
                  ExpectedConfigOptions(FSettings.UserName, FSettings.Password, FSettings.Proxy));
    }
}

} // namespace
