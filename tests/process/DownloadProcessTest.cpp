#include "base/Utils.Logger.h"
#include "commandline/Commandline.Finishing.h"
#include "commandline/Commandline.Generator.h"
#include "commandline/Commandline.Prepare.h"
#include "common/EngineArguments.h"
#include "common/FakeEngine.h"
#include "common/HardArgumentValues.h"
#include "common/HeldMoves.h"
#include "common/TestCatalogue.h"
#include "common/TestDownloadHost.h"
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"
#include "model/Types.EncodingTemplates.h"
#include "model/Types.Settings.h"
#include "process/Process.Downloader.h"
#include "process/Process.EngineErrors.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

const QString kUrl = QStringLiteral("https://www.example.com/watch?v=abc");
const QString kCopying = QStringLiteral("Copying temp file, please wait...");

// Every event of one download, in order, as text.
struct TEvents {
    QStringList All;
    QList<int> Progress;
    QList<int> Totals;
    QStringList ProgressTexts;
    bool Ended = false;

    QStringList Of(const QString& Kind) const
    {
        QStringList result;
        for (const QString& event : All)
            if (event.startsWith(Kind + QLatin1Char(':')))
                result.append(event.mid(Kind.size() + 1));
        return result;
    }
};

class DownloadProcessTest : public ::testing::Test {
protected:
    DownloadProcessTest()
        : FTemp(TTestEnvironment::NewFolder(QStringLiteral("temp")))
        , FOutput(TTestEnvironment::NewFolder(QStringLiteral("output")))
        , FCatalogue(MakeCatalogue({{QStringLiteral("140"), ftAudio, tofM4a},
                                    {QStringLiteral("137"), ftVideo, tofMp4},
                                    {QStringLiteral("18"), ftVideoAudio, tofMp4},
                                    {QStringLiteral("43"), ftVideoAudio, tofWebm}}))
    {
        FHost.EnginePath = TFakeEngine::Path();
        FHost.FFmpegPath = FEngine.FFmpegPath();
        FHost.OutputsFolder = TTestEnvironment::NewFolder(QStringLiteral("BackendOutputs"));
        FSettings.OutputFolderPath = FOutput;
    }

    // The folder a finished file that cannot be moved goes to, as the per-user folder holds it;
    // made by the process when it needs it.
    const QString FKeptFiles = TTestEnvironment::NewFolder(QStringLiteral("data")) + QStringLiteral("/Kept files/");

    std::unique_ptr<TCommandLine> Generate(const QString& Code, const QString& Subtitle,
                                           const TEncodingTemplate* Template = nullptr, const TTimeRange& Part = {})
    {
        TCommandLineGenerator generator(FSettings, FTemp, Template, FHost.FFmpegPath);
        FStub = generator.FileNameStub();
        FConfigName = generator.ConfigFileName();
        auto commandLine = std::make_unique<TCommandLine>();
        QString error;
        EXPECT_TRUE(generator.GenerateCommandLine({FUrl, FindCatalogueFormat(FCatalogue, Code), Subtitle, FTitle, Part},
                                                  *commandLine, error))
            << error.toStdString();
        commandLine->SetKeptFilesFolder(FKeptFiles);
        commandLine->SetStallSeconds(FStallSeconds);
        return commandLine;
    }

    // Every transcript of the steps so far, joined.
    QString Transcripts() const
    {
        QString all;
        for (const QString& name : Files(FHost.OutputsFolder))
            all += QString::fromUtf8(ReadFile(FHost.OutputsFolder + QLatin1Char('/') + name));
        return all;
    }
    // The calls of the engine itself, ffmpeg's left out.
    QList<QStringList> EngineCalls() const
    {
        QList<QStringList> calls;
        for (const QStringList& call : FEngine.Calls())
            if (call.contains(QStringLiteral("-o")))
                calls.append(call);
        return calls;
    }

    // Duration: the video's length, the total of the ffmpeg steps.
    std::unique_ptr<TDownloadProcess> MakeProcess(std::unique_ptr<TCommandLine> CommandLine, qint64 Duration = 10)
    {
        auto process = std::make_unique<TDownloadProcess>(FHost, Duration);
        process->SetCommandLine(std::move(CommandLine));
        TDownloadProcess* raw = process.get();
        process->DownloadProgress = [this, raw](const TProgressData& Data, const QString& StateMsg) {
            FEvents.All.append(QStringLiteral("progress:%1/%2 %3").arg(Data.Progress).arg(Data.Total).arg(StateMsg));
            FEvents.Progress.append(Data.Progress);
            FEvents.Totals.append(Data.Total);
            FEvents.ProgressTexts.append(StateMsg);
            if (OnProgress)
                OnProgress(*raw, Data);
        };
        process->DownloadState = [this](const QString& StateMsg) {
            FEvents.All.append(QStringLiteral("state:") + StateMsg);
            if (OnState)
                OnState(StateMsg);
        };
        // The end is told once: "done:<how>:<message>", or "skipped:" for a skipped file.
        process->DownloadDone = [this](TDownloadEnd How, const QString& Msg) {
            static const char* const kHow[] = {"ok", "failed", "stopped", "skipped", "limited"};
            FEvents.All.append(How == deSkipped ? QStringLiteral("skipped:") + Msg
                                                : QStringLiteral("done:%1:%2").arg(QLatin1String(kHow[How]), Msg));
            FEvents.Ended = true;
        };
        process->DownloadUpdateUIState = [this](TVideoUIState State) {
            FEvents.All.append(QStringLiteral("ui:%1").arg(static_cast<int>(State)));
        };
        return process;
    }

    // Starts the download and serves events until it has ended and the runner is quiet.
    void Run(TDownloadProcess& Process, TOverwrite Overwrite = owOverwrite)
    {
        Process.Start(Overwrite);
        ASSERT_TRUE(WaitFor([&]() { return FEvents.Ended; }, 30000)) << FEvents.All.join('\n').toStdString();
        // Anything that would still follow the end arrives now.
        TWaitLoop::ServeFor(50);
        TWaitLoop::ServeFor(0);
    }

    QStringList Files(const QString& Folder) const
    {
        return QDir(Folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    // The states of the run, the progress texts left out.
    QStringList Steps() const
    {
        QStringList steps;
        for (const QString& event : FEvents.All)
            if (!event.startsWith(QLatin1String("progress:")))
                steps.append(event);
        return steps;
    }

    TFakeEngine FEngine;
    TTestDownloadHost FHost;
    QString FTemp;
    QString FOutput;
    TSettings FSettings;
    TInterfaceFormatList FCatalogue;
    QString FTitle = QStringLiteral("clip");
    QString FUrl = kUrl;
    QString FStub;
    // The name of the engine's config file of the last command line generated.
    QString FConfigName;
    // Steps end after this many seconds without progress; 0: never.
    qint64 FStallSeconds = 0;
    TEvents FEvents;
    std::function<void(TDownloadProcess&, const TProgressData&)> OnProgress;
    std::function<void(const QString&)> OnState;
};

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

TEST_F(DownloadProcessTest, TheOverwriteOptionDecidesAboutAnExistingFile)
{
    struct TCase {
        TOverwrite Overwrite;
        QStringList Existing;
        QStringList Steps;
        QStringList Output;
        QString Changed; // the file that gets the new content
    };
    const QStringList done = {QStringLiteral("state:") + kCopying, QStringLiteral("done:ok:Done")};
    const QList<TCase> cases = {
        {owOverwrite, {"clip.mp4"}, done, {"clip.mp4"}, "clip.mp4"},
        {owAddIndex, {"clip.mp4", "clip_1.mp4"}, done, {"clip.mp4", "clip_1.mp4", "clip_2.mp4"}, "clip_2.mp4"},
        {owAddIndex, {}, done, {"clip.mp4"}, "clip.mp4"},
        {owSkip, {"clip.mp4"}, {"state:" + kCopying, "skipped:"}, {"clip.mp4"}, ""},
        {owSkip, {}, done, {"clip.mp4"}, "clip.mp4"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Overwrite));
        SCOPED_TRACE(c.Existing.join(' ').toStdString());
        FEvents = TEvents();
        QDir(FOutput).removeRecursively();
        QDir().mkpath(FOutput);
        for (const QString& name : c.Existing)
            WriteFile(FOutput + QLatin1Char('/') + name, "old");
        FEngine.SetControl(QString());
        QFile::remove(FEngine.Folder() + QStringLiteral("/calls.log"));
        auto process = MakeProcess(Generate(QStringLiteral("18"), QString()));
        Run(*process, c.Overwrite);

        QStringList steps = Steps();
        if (!steps.isEmpty() && steps.first() == QLatin1String("ui:1"))
            steps = steps.mid(2); // the download itself: ui:1 and its step
        EXPECT_EQ(steps, c.Steps);
        EXPECT_EQ(Files(FOutput), c.Output);
        for (const QString& name : c.Output)
            EXPECT_EQ(ReadFile(FOutput + QLatin1Char('/') + name) == "old", name != c.Changed) << name.toStdString();
        const bool skipped = c.Changed.isEmpty();
        EXPECT_EQ(process->State(), skipped ? tdsSkipped : tdsFinished);
        EXPECT_EQ(FEngine.Calls().isEmpty(), skipped) << "a skip runs nothing";
        if (!skipped) {
            EXPECT_EQ(process->CommandLine().FinalOutputFilePath(), FOutput + QLatin1Char('/') + c.Changed);
        }
        EXPECT_EQ(Files(FTemp), QStringList());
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
        // Something already stands where the subtitle file is to be written.
        const QString target = FTemp + QLatin1Char('/') + FStub + QStringLiteral(".srt");
        if (code == QLatin1String("137"))
            QDir().mkpath(target + QStringLiteral("/x"));
        else
            WriteFile(target, "in the way");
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

// The finished file is the whole download: when it cannot reach the output folder it is kept in
// a folder of the user's own, out of reach of the clean-up of the temporary folder (and of a
// reboot that empties it), and the message says where.
TEST_F(DownloadProcessTest, AFileThatCannotBeMovedIsKeptAndTheMessageNamesIt)
{
    struct TCase {
        const char* Name;
        std::function<void()> Prepare; // after generation
        QString Kept;
    };
    const QString missing = FOutput + QStringLiteral("/missing/deeper");
    const QList<TCase> cases = {
        {"output folder missing", [&]() { FSettings.OutputFolderPath = missing; }, QStringLiteral("clip.mp4")},
        {"target is a folder that cannot be deleted",
         [&]() {
             FSettings.OutputFolderPath = FOutput;
             QDir().mkpath(FOutput + QStringLiteral("/clip.mp4/inside"));
         },
         QStringLiteral("clip_1.mp4")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FEvents = TEvents();
        c.Prepare();
        auto process = MakeProcess(Generate(QStringLiteral("18"), QString()));
        Run(*process);
        const QString kept = FKeptFiles + c.Kept;
        EXPECT_EQ(FEvents.Of(QStringLiteral("done")),
                  QStringList({QStringLiteral("failed:") + TDownloadProcess::kMoveFailed +
                               QStringLiteral(" It was kept as \"%1\".").arg(kept)}));
        EXPECT_TRUE(FEvents.All.last().startsWith(QLatin1String("done:"))) << "the end is the last event";
        EXPECT_GT(QFileInfo(kept).size(), 0) << "the downloaded file is where the message says";
        EXPECT_EQ(process->KeptFile(), kept);
        EXPECT_EQ(QFileInfo(FKeptFiles).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther),
                  QFile::Permissions())
            << "the folder is its owner's alone";
        EXPECT_EQ(Files(FTemp), QStringList()) << "the other temporary files are gone";
        EXPECT_FALSE(QFileInfo(missing).exists());
    }
    EXPECT_TRUE(QFileInfo(FOutput + QStringLiteral("/clip.mp4/inside")).isDir());
}

// A name the file system refuses fails only at the move, after the whole download: titles of many
// bytes per letter are shortened at a letter, keeping the extension, also with an index added;
// control characters do not reach the name.
TEST_F(DownloadProcessTest, LongTitlesAndControlCharactersGiveANameTheFileSystemTakes)
{
    const QString chinese = QString(120, QChar(0x4E2D));  // 360 bytes in UTF-8
    const QString cyrillic = QString(150, QChar(0x0416)); // 300 bytes
    const QString emoji = QString(70, QChar(0xD83D)).replace(QChar(0xD83D), QStringLiteral("\U0001F600"));
    for (const QString& title : {chinese, cyrillic, emoji}) {
        SCOPED_TRACE(title.left(3).toStdString());
        QDir(FOutput).removeRecursively();
        QDir().mkpath(FOutput);
        FTitle = title;
        for (const TOverwrite overwrite : {owOverwrite, owAddIndex}) {
            FEvents = TEvents();
            auto process = MakeProcess(Generate(QStringLiteral("18"), QString()));
            Run(*process, overwrite);
            EXPECT_EQ(FEvents.Of(QStringLiteral("done")), QStringList({QStringLiteral("ok:Done")}));
        }
        const QStringList names = Files(FOutput);
        ASSERT_EQ(names.size(), 2);
        for (const QString& name : names) {
            EXPECT_LE(QFile::encodeName(name).size(), 255);
            EXPECT_TRUE(name.endsWith(QStringLiteral(".mp4")));
            EXPECT_TRUE(
                title.startsWith(name.left(name.indexOf(QLatin1Char('_')) < 0 ? name.size() - 4 : name.indexOf('_'))))
                << "cut between letters";
        }
        EXPECT_TRUE(names.filter(QStringLiteral("_1.mp4")).size() == 1) << names.join(' ').toStdString();
    }

    FEvents = TEvents();
    FTitle = QStringLiteral("line\nbreak\ttab\x01nul");
    FTitle.append(QChar(0));
    FTitle.append(QStringLiteral("end"));
    auto process = MakeProcess(Generate(QStringLiteral("18"), QString()));
    Run(*process);
    EXPECT_EQ(Files(FOutput).filter(QStringLiteral("line")),
              QStringList({QStringLiteral("line_break_tab_nul_end.mp4")}));
}

TEST_F(DownloadProcessTest, AFullDiskDuringTheMoveLeavesNoPartialFileAndKeepsTheDownload)
{
    // A move between two volumes copies; the file size limit makes that copy run out of room.
    const QString shm = QStringLiteral("/dev/shm");
    if (!QFileInfo(shm).isDir() || QStorageInfo(shm).device() == QStorageInfo(FOutput).device())
        GTEST_SKIP() << "needs a second volume";
    QTemporaryDir temp(shm + QStringLiteral("/norvan-XXXXXX"));
    ASSERT_TRUE(temp.isValid());
    FTemp = temp.path();
    // Kept by a rename on the same volume: the file size limit still holds then.
    QTemporaryDir keptParent(shm + QStringLiteral("/norvan-kept-XXXXXX"));
    ASSERT_TRUE(keptParent.isValid());
    const QString keptFiles = keptParent.path() + QStringLiteral("/Kept files/");
    FEngine.SetControl(QStringLiteral("[*]\nsize=200000\n"));
    auto commandLine = Generate(QStringLiteral("18"), QString());
    commandLine->SetKeptFilesFolder(keptFiles);
    auto process = MakeProcess(std::move(commandLine));
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    OnState = [](const QString& State) {
        if (State == kCopying) {
            rlimit small{65536, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &small);
        }
    };
    Run(*process);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    const QString kept = keptFiles + QStringLiteral("clip.mp4");
    EXPECT_EQ(FEvents.Of(QStringLiteral("done")),
              QStringList({QStringLiteral("failed:") + TDownloadProcess::kMoveFailed +
                           QStringLiteral(" It was kept as \"%1\".").arg(kept)}));
    EXPECT_EQ(Files(FOutput), QStringList()) << "no partial copy";
    EXPECT_EQ(Files(FTemp), QStringList());
    EXPECT_EQ(QFileInfo(kept).size(), 200000);
}

TEST_F(DownloadProcessTest, AFileThatAppearsDuringTheDownloadIsKeptWithSkip)
{
    auto process = MakeProcess(Generate(QStringLiteral("18"), QString()));
    OnState = [&](const QString& State) {
        if (State == kCopying)
            WriteFile(FOutput + QStringLiteral("/clip.mp4"), "other");
    };
    Run(*process, owSkip);
    EXPECT_EQ(Steps().mid(2), QStringList({QStringLiteral("state:") + kCopying, QStringLiteral("skipped:")}));
    EXPECT_EQ(ReadFile(FOutput + QStringLiteral("/clip.mp4")), "other");
    EXPECT_EQ(Files(FTemp), QStringList());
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

// The finished file is moved away from the main thread; a row deleted meanwhile (its process
// destroyed) goes at once and hears nothing more, and the move is finished rather than cut off.
TEST_F(DownloadProcessTest, AProcessDestroyedWhileItsFileIsMovedGoesAtOnceAndTheMoveStillEnds)
{
    FEngine.SetControl(QStringLiteral("[*]\nsize=300000\n"));
    auto process = MakeProcess(Generate(QStringLiteral("18"), QString()));
    THeldMoves held(FHost.Moves);
    process->Start(owOverwrite);
    ASSERT_TRUE(WaitFor([&]() { return FHost.Moves.Count() == 1; }, 20000)) << FEvents.All.join('\n').toStdString();
    process.reset();
    EXPECT_FALSE(held.Fired()) << "the process waited for the move";
    EXPECT_EQ(FHost.Moves.Count(), 1) << "the held move goes on without its process";
    EXPECT_EQ(Files(FOutput), QStringList());

    held.Release();
    ASSERT_TRUE(WaitFor([&]() { return FHost.Moves.Count() == 0; }, 20000));
    TWaitLoop::ServeFor(0);
    EXPECT_EQ(FEvents.All.last(), QStringLiteral("state:") + TDownloadProcess::kCopyingTempFile);
    EXPECT_EQ(QFileInfo(FOutput + QStringLiteral("/clip.mp4")).size(), 300000);
    EXPECT_EQ(Files(FTemp), QStringList());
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

// The part, the tags, the chapters and SponsorBlock reach every engine step of a muxed download;
// the user's own options come last in the private config file, and no transcript shows their secret.
TEST_F(DownloadProcessTest, TheFeaturesReachTheEngineAndTheUsersOptionsComeLastInItsConfigFile)
{
    FSettings.EmbedMetadata = true;
    FSettings.EmbedChapters = true;
    FSettings.SponsorBlockRemove = QStringLiteral("sponsor,selfpromo");
    FSettings.UseUserName = true;
    FSettings.UserName = QStringLiteral("viewer");
    FSettings.Password = QStringLiteral("pw1");
    FSettings.ExtraEngineOptions = QStringLiteral("--limit-rate 2M --add-header 'X-Token: T0kenValue'");
    auto process = MakeProcess(Generate(QStringLiteral("137"), QString(), nullptr, {10, 20, true}));
    Run(*process);
    EXPECT_EQ(FEvents.Of(QStringLiteral("done")), QStringList({QStringLiteral("ok:Done")}));

    const QList<QStringList> calls = EngineCalls();
    ASSERT_EQ(calls.size(), 2);
    for (const QStringList& call : calls) {
        const qsizetype w = call.indexOf(QStringLiteral("-w"));
        ASSERT_GE(w, 0);
        EXPECT_EQ(call.mid(w + 1),
                  QStringList({"--download-sections", "*10-20", "--force-keyframes-at-cuts", "--embed-metadata",
                               "--embed-chapters", "--sponsorblock-remove", "sponsor,selfpromo", kUrl}));
    }
    const QList<TFakeEngine::TConfigRead> configs = FEngine.ConfigReads();
    ASSERT_EQ(configs.size(), 2);
    for (const TFakeEngine::TConfigRead& config : configs) {
        EXPECT_EQ(config.Options, QStringList({"-u", "viewer", "-p", "pw1", "--ffmpeg-location", FHost.FFmpegPath,
                                               "--limit-rate", "2M", "--add-header", "X-Token: T0kenValue"}));
        EXPECT_EQ(config.Mode & 077, 0);
    }
    const QString transcripts = Transcripts();
    EXPECT_TRUE(transcripts.contains(QStringLiteral("--limit-rate 2M --add-header \"********\"")))
        << transcripts.toStdString();
    for (const char* secret : {"T0kenValue", "pw1", "viewer"})
        EXPECT_FALSE(transcripts.contains(QLatin1String(secret))) << secret;
    EXPECT_EQ(Files(FTemp), QStringList());
}

TEST_F(DownloadProcessTest, SponsorBlockTheEngineLeftOutIsNotedAndTheDownloadEndsWell)
{
    FEngine.SetControl(QStringLiteral(
        "[--sponsorblock-mark]\nstdout_before=[SponsorBlock] SponsorBlock is not supported for Generic\\n\n"));
    for (const bool asked : {true, false}) {
        SCOPED_TRACE(asked);
        FEvents = TEvents();
        FSettings.SponsorBlockMark = asked ? QStringLiteral("intro") : QString();
        auto process = MakeProcess(Generate(QStringLiteral("137"), QString()));
        Run(*process);
        EXPECT_EQ(FEvents.Of(QStringLiteral("done")),
                  QStringList(
                      {asked ? QStringLiteral("ok:Done. SponsorBlock was not applied.") : QStringLiteral("ok:Done")}));
        EXPECT_EQ(process->Notes(),
                  asked ? QStringList({QStringLiteral("SponsorBlock is not supported for Generic")}) : QStringList());
    }
}

// The service is asked before the engine downloads; when it cannot be reached, the step runs again
// without it, and so do the engine's steps after it.
TEST_F(DownloadProcessTest, AnUnreachableSponsorBlockServiceIsLeftOutInsteadOfFailingTheDownload)
{
    const QString error =
        QStringLiteral("ERROR: Postprocessing: Unable to communicate with SponsorBlock API: <urlopen error [Errno 111] "
                       "Connection refused>");
    FEngine.SetControl(QStringLiteral("[--sponsorblock-remove]\nexit=1\nprogress=2\nstderr_after=") + error +
                       QStringLiteral("\\n\n"));
    FSettings.SponsorBlockRemove = QStringLiteral("sponsor");
    auto process = MakeProcess(Generate(QStringLiteral("137"), QString()));
    Run(*process);
    EXPECT_EQ(Steps(), QStringList({QStringLiteral("ui:1"), QStringLiteral("state:Downloading audio [1/3]"),
                                    QStringLiteral("state:Downloading audio [1/3]"),
                                    QStringLiteral("state:Downloading video [2/3]"),
                                    QStringLiteral("state:Muxing [3/3]"), QStringLiteral("state:") + kCopying,
                                    QStringLiteral("done:ok:Done. SponsorBlock was not applied.")}));
    EXPECT_EQ(process->Notes(), QStringList({TDownloadProcess::kSponsorBlockUnreachable, error}));
    const QList<QStringList> calls = EngineCalls();
    ASSERT_EQ(calls.size(), 3);
    EXPECT_TRUE(calls[0].contains(QStringLiteral("--sponsorblock-remove")));
    for (const QStringList& call : calls.mid(1)) {
        EXPECT_FALSE(call.contains(QStringLiteral("--sponsorblock-remove")));
        EXPECT_EQ(call.last(), kUrl);
    }
    EXPECT_EQ(Files(FOutput), QStringList({QStringLiteral("clip.mp4")}));
    EXPECT_EQ(Files(FTemp), QStringList());

    // Any other failure still fails the download.
    FEvents = TEvents();
    FEngine.SetControl(QStringLiteral("[--sponsorblock-remove]\nexit=1\n"));
    auto failing = MakeProcess(Generate(QStringLiteral("140"), QString()));
    Run(*failing);
    EXPECT_EQ(FEvents.Of(QStringLiteral("done")), QStringList({QStringLiteral("failed:Download failed.")}));
}

// The finished file's chapter marks (read by ffmpeg: the fake one copies the file, which holds
// them) cut it into one file per chapter beside it; the overwrite option applies to each.
TEST_F(DownloadProcessTest, ChaptersOfTheFinishedFileBecomeFilesOfTheirOwnBesideIt)
{
    const QString body = FEngine.Folder() + QStringLiteral("/body");
    WriteFile(body, ";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=10000\ntitle=Opening\n[CHAPTER]\n"
                    "TIMEBASE=1/1000\nSTART=10000\nEND=20000\ntitle=Middle: Part\n[CHAPTER]\nTIMEBASE=1/1000\n"
                    "START=20000\nEND=30000\ntitle=Ending\n");
    FEngine.SetControl(QStringLiteral("[*]\nbody=") + body + QLatin1Char('\n'));
    FSettings.SplitChapters = true;
    const QStringList chapters = {QStringLiteral("clip - 01 Opening.m4a"), QStringLiteral("clip - 02 Middle_ Part.m4a"),
                                  QStringLiteral("clip - 03 Ending.m4a")};
    auto process = MakeProcess(Generate(QStringLiteral("140"), QString()));
    Run(*process);
    EXPECT_EQ(
        Steps(),
        QStringList({QStringLiteral("ui:1"), QStringLiteral("state:Downloading audio [1/1]"),
                     QStringLiteral("state:Reading the chapters"), QStringLiteral("state:Cutting out chapter 1 of 3"),
                     QStringLiteral("state:Cutting out chapter 2 of 3"),
                     QStringLiteral("state:Cutting out chapter 3 of 3"), QStringLiteral("state:") + kCopying,
                     QStringLiteral("done:ok:Done: 3 chapter files in \"%1\"").arg(FOutput)}));
    EXPECT_EQ(Files(FOutput), chapters + QStringList({QStringLiteral("clip.m4a")}));
    EXPECT_EQ(process->ChapterFiles(),
              QStringList({FOutput + QLatin1Char('/') + chapters[0], FOutput + QLatin1Char('/') + chapters[1],
                           FOutput + QLatin1Char('/') + chapters[2]}));
    const QList<QStringList> calls = FEngine.Calls();
    ASSERT_EQ(calls.size(), 5);
    EXPECT_EQ(calls[3].mid(0, 5), QStringList({"-y", "-ss", "10.000", "-t", "10.000"}));
    EXPECT_EQ(Files(FTemp), QStringList());

    // Again beside the files there: each gets its index.
    FEvents = TEvents();
    auto again = MakeProcess(Generate(QStringLiteral("140"), QString()));
    Run(*again, owAddIndex);
    EXPECT_EQ(FEvents.Of(QStringLiteral("done")),
              QStringList({QStringLiteral("ok:Done: 3 chapter files in \"%1\"").arg(FOutput)}));
    EXPECT_TRUE(QFileInfo::exists(FOutput + QStringLiteral("/clip - 02 Middle_ Part_1.m4a")));
    EXPECT_EQ(Files(FOutput).size(), 8);

    // A file without chapters stays one file, and the row is told why.
    FEvents = TEvents();
    FEngine.SetControl(QString());
    auto plain = MakeProcess(Generate(QStringLiteral("140"), QString()));
    Run(*plain);
    EXPECT_EQ(FEvents.Of(QStringLiteral("done")), QStringList({QStringLiteral("ok:Done")}));
    EXPECT_EQ(plain->Notes(), QStringList({TFinishingSteps::kNoChapters}));
    EXPECT_EQ(plain->ChapterFiles(), QStringList());
    EXPECT_EQ(Files(FTemp), QStringList());
}

// Our own steps after the engine's drop the picture the engine could put in: it fetches the picture
// beside its file, and the last step puts it into the finished one. Without a picture the download
// still ends well.
TEST_F(DownloadProcessTest, ThePictureIsPutInByTheLastStepOrNotedWhenNoneCame)
{
    TEncodingTemplate mp3;
    mp3.SetInterfaceFormatType(iftAudio);
    mp3.SetCommandLine(QStringLiteral(" -y -i %INPUT% -vn %OUTPUT%"));
    mp3.SetOutputExtension(QStringLiteral(".mp3"));
    FSettings.EmbedThumbnail = true;
    auto process = MakeProcess(Generate(QStringLiteral("140"), QString(), &mp3));
    Run(*process);
    EXPECT_EQ(Steps().mid(1, 3),
              QStringList({QStringLiteral("state:Downloading audio [1/2]"), QStringLiteral("state:Converting [2/2]"),
                           QStringLiteral("state:Putting the preview picture into the file")}));
    EXPECT_EQ(FEvents.Of(QStringLiteral("done")), QStringList({QStringLiteral("ok:Done")}));
    // The fake ffmpeg joins its inputs: the converted file, then the picture.
    EXPECT_TRUE(ReadFile(FOutput + QStringLiteral("/clip.mp3")).endsWith("picture"));
    const QStringList cover = FEngine.Calls().last();
    EXPECT_EQ(cover.mid(cover.size() - 11, 10), QStringList({"-map", "0", "-map", "1", "-dn", "-ignore_unknown", "-c",
                                                             "copy", "-disposition:v:0", "attached_pic"}));
    EXPECT_EQ(Files(FTemp), QStringList());

    FEvents = TEvents();
    FEngine.SetControl(QStringLiteral("[*]\nthumbnail=0\n"));
    auto without = MakeProcess(Generate(QStringLiteral("140"), QString(), &mp3));
    Run(*without);
    EXPECT_FALSE(FEvents.All.contains(QStringLiteral("state:Putting the preview picture into the file")));
    EXPECT_EQ(FEvents.Of(QStringLiteral("done")), QStringList({QStringLiteral("ok:Done")}));
    EXPECT_EQ(without->Notes(), QStringList({TFinishingSteps::kNoCover}));
    EXPECT_EQ(ReadFile(FOutput + QStringLiteral("/clip.mp3")), QByteArray(1024, 'x'));
    EXPECT_EQ(Files(FTemp), QStringList());
}

} // namespace
