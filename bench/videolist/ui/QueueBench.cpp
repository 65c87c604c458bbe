// Playlists and the download queue in the window, with the real engine and the loopback video site:
// the videos of a 20-video playlist added the program's way (a few engine runs, each over a chunk
// of the videos, several at once) against the same videos added one at a time in the same run; the
// videos of a 200-video playlist, with the time per video and the peak memory; and how late the
// main thread serves its events, and how far the status bar's line lags behind, while eight rows of
// a batch download at once from 127.0.0.1.
#include "base/Utils.Logger.h"
#include "base/Utils.UserInteraction.h"
#include "common/BenchClock.h"
#include "common/BenchWindow.h"
#include "common/VideoSite.h"
#include "model/Manager.Settings.h"
#include "process/Process.PlaylistExtractor.h"
#include "shell/Main.Session.h"
#include "shell/Main.Startup.h"
#include "shell/ui/UI.Main.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoUIItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int kBatchRows = 8;

// The site of every benchmark of the run, with its two playlists; the program reads the
// watch-page address once.
struct TBenchSite {
    TVideoSite Site;
    QStringList Twenty;
    QStringList TwoHundred;
};

TBenchSite& Site()
{
    static TBenchSite* site = [] {
        auto* s = new TBenchSite;
        s->Twenty = s->Site.AddGeneratedFeed(QStringLiteral("twenty"), QStringLiteral("p"), 20,
                                             QStringLiteral("Playlist video"));
        s->TwoHundred = s->Site.AddGeneratedFeed(QStringLiteral("twohundred"), QStringLiteral("q"), 200,
                                                 QStringLiteral("Long playlist video"));
        qputenv("NORVAN_WATCHPAGEBASE", s->Site.Server().Url(QString()).toUtf8());
        return s;
    }();
    return *site;
}

bool EngineMissing(benchmark::State& State)
{
    if (!QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty())
        return false;
    State.SkipWithError("yt-dlp is not installed");
    return true;
}

double Seconds(const QElapsedTimer& Clock)
{
    return static_cast<double>(Clock.nsecsElapsed()) / 1e9;
}

// This process's peak resident memory in megabytes since the last ResetPeakMemory.
double PeakMemoryMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

void ResetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// Watches the resident memory of this process's children (the engine runs) while the window's
// events are served, every 50 ms: the largest one, and the most all of them held at once.
class TChildMemoryProbe {
public:
    TChildMemoryProbe()
    {
        QObject::connect(&FTimer, &QTimer::timeout, [this] { Sample(); });
        FTimer.start(50);
    }
    double LargestMb() const { return FLargest / 1024.0; }
    double MostAtOnceMb() const { return FMostAtOnce / 1024.0; }

private:
    void Sample()
    {
        const QByteArray self = QByteArray::number(QCoreApplication::applicationPid());
        double total = 0;
        for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile status(QStringLiteral("/proc/%1/status").arg(pid));
            if (!status.open(QIODevice::ReadOnly))
                continue;
            double rss = 0;
            bool child = false;
            for (const QByteArray& line : status.readAll().split('\n')) {
                if (line.startsWith("PPid:"))
                    child = line.mid(5).trimmed() == self;
                else if (line.startsWith("VmRSS:"))
                    rss = line.mid(6).trimmed().split(' ').value(0).toDouble();
            }
            if (child) {
                FLargest = std::max(FLargest, rss);
                total += rss;
            }
        }
        FMostAtOnce = std::max(FMostAtOnce, total);
    }

    QTimer FTimer;
    double FLargest = 0;    // kB
    double FMostAtOnce = 0; // kB
};

// The videos of a 20-video playlist: the program's way (a few engine runs over chunks of the
// videos, several at once) and one at a time (each link waiting for its own engine run),
// alternating which goes first.
void BM_TwentyPlaylistVideosInAFewRunsAgainstOneAtATime(benchmark::State& State)
{
    if (EngineMissing(State))
        return;
    TBenchSite& site = Site();
    QStringList links;
    for (const QString& id : site.Twenty)
        links.append(site.Site.WatchUrl(id));
    double fewRunsSum = 0;
    double serialSum = 0;
    double listingSum = 0;
    double fewRunsCpu = 0;
    double serialCpu = 0;
    int round = 0;
    for (auto _ : State) {
        TBenchWindow window(SilentInteraction(), "ProcessCount=2\n");
        TMainForm& form = window.Form();
        // The listing of the feed is the same for both ways; it is reported beside them.
        QElapsedTimer clock;
        clock.start();
        TPlaylistExtractProcess listing(site.Site.FeedUrl(QStringLiteral("twenty")),
                                        form.Session().DownloadEnginePath(), form.Session().TempFolder(),
                                        form.Session().SettingsManager().Settings());
        listing.Start();
        QEventLoop wait;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!listing.IsRunning())
                wait.quit();
        });
        poll.start(20);
        wait.exec();
        const double listingSeconds = Seconds(clock);

        double fewRuns = 0;
        double serial = 0;
        for (int pass = 0; pass < 2; ++pass) {
            const bool fewRunsPass = (pass == 0) == (round % 2 == 0);
            form.VideoList().Clear();
            clock.restart();
            const double cpu = ChildrenCpuSeconds();
            if (fewRunsPass) {
                int errors = 0;
                form.AddPlaylistVideos(site.Twenty, errors);
                fewRuns = Seconds(clock);
                fewRunsCpu += ChildrenCpuSeconds() - cpu;
            } else {
                form.AddVideoLinksInBatch(links);
                serial = Seconds(clock);
                serialCpu += ChildrenCpuSeconds() - cpu;
            }
            if (form.VideoList().Count() != site.Twenty.size())
                State.SkipWithError("a video is missing");
        }
        State.SetIterationTime(fewRuns);
        fewRunsSum += fewRuns;
        serialSum += serial;
        listingSum += listingSeconds;
        ++round;
    }
    State.counters["few_runs_s"] = fewRunsSum / round;
    State.counters["one_at_a_time_s"] = serialSum / round;
    State.counters["ratio"] = fewRunsSum / serialSum;
    State.counters["listing_s"] = listingSum / round;
    State.counters["few_runs_engine_cpu_s"] = fewRunsCpu / round;
    State.counters["one_at_a_time_engine_cpu_s"] = serialCpu / round;
}

// The videos of a 200-video playlist the program's way, on two places: the time per video, this
// process's peak memory while they are added (the window, its rows and what the engines' output
// left behind), and the memory of the engine runs: the largest, and all of them at once.
void BM_TwoHundredPlaylistVideos(benchmark::State& State)
{
    if (EngineMissing(State))
        return;
    TBenchSite& site = Site();
    double sum = 0;
    double peak = 0;
    double cpu = 0;
    double enginePeak = 0;
    double enginesPeak = 0;
    int round = 0;
    for (auto _ : State) {
        TBenchWindow window(SilentInteraction(), "ProcessCount=2\n");
        TMainForm& form = window.Form();
        ResetPeakMemory();
        const double before = PeakMemoryMb();
        const double cpuBefore = ChildrenCpuSeconds();
        const TChildMemoryProbe engines;
        QElapsedTimer clock;
        clock.start();
        int errors = 0;
        form.AddPlaylistVideos(site.TwoHundred, errors);
        const double seconds = Seconds(clock);
        cpu += ChildrenCpuSeconds() - cpuBefore;
        enginePeak = std::max(enginePeak, engines.LargestMb());
        enginesPeak = std::max(enginesPeak, engines.MostAtOnceMb());
        peak = std::max(peak, PeakMemoryMb() - before);
        if (form.VideoList().Count() != site.TwoHundred.size())
            State.SkipWithError("a video is missing");
        State.SetIterationTime(seconds);
        sum += seconds;
        ++round;
    }
    State.counters["total_s"] = sum / round;
    State.counters["s_per_video"] = sum / round / static_cast<double>(site.TwoHundred.size());
    State.counters["peak_growth_mb"] = peak;
    State.counters["peak_mb"] = PeakMemoryMb();
    State.counters["engine_peak_mb"] = enginePeak;
    State.counters["engines_at_once_peak_mb"] = enginesPeak;
    State.counters["engine_cpu_s_per_video"] = cpu / round / static_cast<double>(site.TwoHundred.size());
}

// The engine's audio track, looped to a file large enough to keep eight downloads busy.
QByteArray LargeAudio()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("large.m4a"));
    QProcess::execute(QStringLiteral("ffmpeg"),
                      {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                       QStringLiteral("-y"), QStringLiteral("-stream_loop"), QStringLiteral("1500"),
                       QStringLiteral("-i"), TVideoSite::MediaFolder() + QStringLiteral("/140.m4a"),
                       QStringLiteral("-c"), QStringLiteral("copy"), path});
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Eight rows of a batch download a large file each from 127.0.0.1 with the real engine while a
// timer asks to be served every 10 ms; how late it is served is the window's latency. At every
// tick the status bar's count is compared with the rows that download; the longest time they
// differ is the line's lag (it is rewritten every 500 ms by design). Argument 0: the site sends as
// fast as it can (its thread, in this process, then takes a core of its own); 1: each file comes
// at about 4 MB/s, as from a fast line; 2: as 0, with the output folder on another volume
// (/dev/shm), so that every finished file is copied there.
void BM_EventLatencyWhileEightRowsOfABatchDownload(benchmark::State& State)
{
    const bool throttled = State.range(0) == 1;
    const bool otherVolume = State.range(0) == 2;
    std::unique_ptr<QTemporaryDir> volume;
    if (otherVolume) {
        volume = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/bench_queue-XXXXXX"));
        if (!volume->isValid()) {
            State.SkipWithError("no folder on /dev/shm");
            return;
        }
    }
    if (EngineMissing(State))
        return;
    TVideoSite& site = Site().Site;
    const QByteArray audio = LargeAudio();
    if (audio.size() < 10 * 1024 * 1024) {
        State.SkipWithError("the large audio file could not be made");
        return;
    }
    QStringList links;
    for (int i = 1; i <= kBatchRows; ++i) {
        TVideoSite::TVideo video;
        video.Id = QStringLiteral("big%1").arg(i);
        video.Title = QStringLiteral("Large video %1").arg(i);
        video.Formats = {QStringLiteral("140")};
        video.SubtitleLangs.clear();
        site.AddVideo(video);
        TLoopbackHttpServer::TResponse file;
        file.Body = audio;
        file.Headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("audio/mp4")));
        if (throttled) {
            file.ChunkSize = 64 * 1024;
            file.ChunkDelayMs = 16;
        }
        site.Server().Route(QStringLiteral("/media/big%1/140.m4a").arg(i).toUtf8(), file);
        links.append(site.WatchUrl(video.Id));
    }
    TBenchWindow window(SilentInteraction(), "ProcessCount=8\n", volume ? volume->path() : QString());
    TMainForm& form = window.Form();
    form.AddVideoLinksInBatch(links);
    if (form.VideoList().Count() != kBatchRows) {
        State.SkipWithError("a row is missing");
        return;
    }
    std::vector<double> worst;
    std::vector<double> p99;
    double statusLag = 0;
    double worstBusy = 0;
    int mostRunning = 0;
    for (auto _ : State) {
        QDir(window.Output()).removeRecursively();
        QDir().mkpath(window.Output());
        qint64 differsSince = -1;
        TLatencyProbe probe;
        form.DownloadAllBtnClick();
        // From the batch's start on; starting it is not what is measured.
        probe.Run([&](qint64 Now) {
            int running = 0;
            for (int i = 0; i < form.VideoList().Count(); ++i)
                running += form.VideoList().Item(i).State() == tdsDownloading ? 1 : 0;
            mostRunning = std::max(mostRunning, running);
            const int shown = form.StatusText(1).section(QLatin1Char(' '), 0, 0).toInt();
            if (shown == running)
                differsSince = -1;
            else if (differsSince < 0)
                differsSince = Now;
            else
                statusLag = std::max(statusLag, static_cast<double>(Now - differsSince));
            return form.VideoList().IsBatchDownloadMode();
        });
        worst.push_back(probe.Worst());
        worstBusy = std::max(worstBusy, probe.WorstBusy());
        p99.push_back(probe.P99());
        for (int i = 0; i < kBatchRows; ++i)
            if (form.VideoList().Item(i).StateText() != QStringLiteral("Done"))
                State.SkipWithError("a download failed");
    }
    State.counters["worst_latency_ms"] = *std::max_element(worst.begin(), worst.end());
    State.counters["p99_latency_ms"] = *std::max_element(p99.begin(), p99.end());
    State.counters["status_lag_ms"] = statusLag;
    State.counters["worst_busy_ms"] = worstBusy;
    State.counters["most_running"] = mostRunning;
    State.counters["file_mb"] = static_cast<double>(audio.size()) / (1024.0 * 1024.0);
}

} // namespace

BENCHMARK(BM_TwentyPlaylistVideosInAFewRunsAgainstOneAtATime)->Unit(benchmark::kSecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_TwoHundredPlaylistVideos)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();
BENCHMARK(BM_EventLatencyWhileEightRowsOfABatchDownload)
    ->Unit(benchmark::kSecond)
    ->Iterations(3)
    ->UseRealTime()
    ->Arg(0)
    ->Arg(1)
    ->Arg(2);
