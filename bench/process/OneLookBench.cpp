// One look at the site per video: a video added and downloaded as video, audio and a subtitle (an
// information run, then two engine steps and a mux), with the information run's answer serving
// the steps ("ours") against every step reading the link again ("today's way"), side by side in
// one run. Reports the requests to the video's page per downloaded video and the time from
// Download to the first progress, for the fake engine (whose reading of a link waits as a big
// site's extraction does) and for the real engine against the loopback site.
#include "commandline/Commandline.Generator.h"
#include "commandline/Commandline.Prepare.h"
#include "common/BenchMedian.h"
#include "common/FakeEngine.h"
#include "common/TestCatalogue.h"
#include "common/TestDownloadHost.h"
#include "common/VideoSite.h"
#include "model/Types.Settings.h"
#include "process/Process.Downloader.h"
#include "process/Process.InfoAnswers.h"
#include "process/Process.VideoInfoExtractor.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// How long the fake engine takes to read a link, as an extraction on a big site does.
constexpr int kFakeExtractionMs = 800;

struct TFigures {
    int Pages = 0;
    double FirstProgressMs = 0;
    bool Ok = false;
};

// One video added and downloaded, with or without the kept answer; Pages counts the requests to
// the video's page so far.
class TOneLook {
public:
    TOneLook(QString EnginePath, QString FFmpegPath, QString Link, std::function<int()> Pages)
        : FLink(std::move(Link))
        , FPages(std::move(Pages))
        , FCatalogue(
              MakeCatalogue({{QStringLiteral("140"), ftAudio, tofM4a}, {QStringLiteral("137"), ftVideo, tofMp4}}))
    {
        FHost.EnginePath = std::move(EnginePath);
        FHost.FFmpegPath = std::move(FFmpegPath);
        FHost.OutputsFolder = FFolder.filePath(QStringLiteral("BackendOutputs"));
        FTemp = FFolder.filePath(QStringLiteral("temp"));
        FSettings.OutputFolderPath = FFolder.filePath(QStringLiteral("output"));
        for (const QString& folder : {FHost.OutputsFolder, FTemp, FSettings.OutputFolderPath})
            QDir().mkpath(folder);
    }

    TFigures Run(bool KeepAnswer)
    {
        TFigures figures;
        const int pagesBefore = FPages();
        TInfoAnswers answers(FTemp + QStringLiteral("/answers"));
        const TEngineRun run{FHost.EnginePath, FTemp, FSettings, QString(), KeepAnswer ? &answers : nullptr};
        TVideoInfoExtractProcess information(FLink, run, FCatalogue, FLangCodes);
        information.Start();
        Wait([&] { return information.IsRunning(); });
        if (!information.ErrorMsg().isEmpty())
            return figures;

        TCommandLineGenerator generator(FSettings, FTemp, nullptr, FHost.FFmpegPath);
        TCommandLineParameters params{FLink, FindCatalogueFormat(FCatalogue, QStringLiteral("137")),
                                      QStringLiteral("en"), QStringLiteral("video")};
        if (KeepAnswer)
            params.InfoJson = answers.PathOf(FLink);
        auto commandLine = std::make_unique<TCommandLine>();
        QString error;
        if (!generator.GenerateCommandLine(params, *commandLine, error))
            return figures;
        TDownloadProcess download(FHost, 4);
        download.SetCommandLine(std::move(commandLine));
        QElapsedTimer timer;
        bool ended = false;
        download.DownloadProgress = [&](const TProgressData& Data, const QString&) {
            if (figures.FirstProgressMs == 0 && Data.Progress > 0)
                figures.FirstProgressMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        };
        download.DownloadDone = [&](TDownloadEnd How, const QString&) {
            figures.Ok = How == deDone;
            ended = true;
        };
        timer.start();
        download.Start(owOverwrite);
        Wait([&] { return !ended; });
        figures.Pages = FPages() - pagesBefore;
        figures.Ok = figures.Ok && QFile::remove(FSettings.OutputFolderPath + QStringLiteral("/video.mp4"));
        return figures;
    }

private:
    static void Wait(const std::function<bool()>& While)
    {
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (!While())
                loop.quit();
        });
        poll.start(5);
        loop.exec();
    }

    QTemporaryDir FFolder;
    QString FLink;
    std::function<int()> FPages;
    TInterfaceFormatList FCatalogue;
    QList<TLangCode> FLangCodes;
    TTestDownloadHost FHost;
    QString FTemp;
    TSettings FSettings;
};

// Runs both ways Rounds times, alternating which goes first, and reports them.
void Compare(benchmark::State& State, TOneLook& Look)
{
    std::vector<double> ours;
    std::vector<double> today;
    int oursPages = 0;
    int todayPages = 0;
    int round = 0;
    for (auto _ : State) {
        TFigures a;
        TFigures b;
        if (round++ % 2 == 0) {
            a = Look.Run(true);
            b = Look.Run(false);
        } else {
            b = Look.Run(false);
            a = Look.Run(true);
        }
        if (!a.Ok || !b.Ok) {
            State.SkipWithError("a download failed");
            return;
        }
        ours.push_back(a.FirstProgressMs);
        today.push_back(b.FirstProgressMs);
        oursPages += a.Pages;
        todayPages += b.Pages;
    }
    const double rounds = static_cast<double>(ours.size());
    State.counters["pages_per_video_ours"] = oursPages / rounds;
    State.counters["pages_per_video_today"] = todayPages / rounds;
    State.counters["first_progress_ms_ours"] = Median(ours);
    State.counters["first_progress_ms_today"] = Median(today);
}

void BM_OneLookFakeEngine(benchmark::State& State)
{
    TFakeEngine engine;
    const QString link = QStringLiteral("https://www.example.com/watch?v=fakevideo1");
    // Every run that reads the link waits as an extraction does; a run that loads the answer does not.
    engine.SetControl(
        QStringLiteral("[*]\nsize=200000\nprogress=20\n[watch?v=fakevideo1]\ndelay=%1\n[--load-info-json]\ndelay=0\n")
            .arg(kFakeExtractionMs));
    const auto pages = [&engine, link] {
        const QList<QStringList> calls = engine.Calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                              [&link](const QStringList& Call) { return Call.contains(link); }));
    };
    TOneLook look(TFakeEngine::Path(), engine.FFmpegPath(), link, pages);
    Compare(State, look);
}

void BM_OneLookLocalSite(benchmark::State& State)
{
    const QString engine = QStandardPaths::findExecutable(QStringLiteral("yt-dlp"));
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (engine.isEmpty() || ffmpeg.isEmpty())
        return State.SkipWithError("yt-dlp or ffmpeg is not installed");
    TVideoSite site;
    TOneLook look(engine, ffmpeg, site.WatchUrl(QStringLiteral("vid001")),
                  [&site] { return site.Server().RequestCount("/watch?v=vid001"); });
    Compare(State, look);
}

} // namespace

BENCHMARK(BM_OneLookFakeEngine)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_OneLookLocalSite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
