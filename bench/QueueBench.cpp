// Playlists and the download queue in the window, with the real engine and the loopback video site:
// the videos of a 20-video playlist added with several engines at once, against the same videos
// added one at a time in the same run; and how late the main thread serves its events, and how far
// the status bar's line lags behind, while eight rows of a batch download at once from 127.0.0.1.
#include "BenchWindow.h"
#include "common/VideoSite.h"
#include "maintenance/Utils.Logger.h"
#include "maintenance/Utils.UserInteraction.h"
#include "model/Manager.Settings.h"
#include "process/Process.PlaylistExtractor.h"
#include "shell/Main.Startup.h"
#include "shell/ui/UI.Main.h"
#include "shell/ui/UI.VideoListModel.h"
#include "shell/ui/UI.VideoUIItem.h"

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

constexpr int kPlaylistVideos = 20;
constexpr int kBatchRows = 8;

// The site of every benchmark of the run; the program reads the watch-page address once.
TVideoSite& Site()
{
    static TVideoSite* site = [] {
        auto* s = new TVideoSite;
        QStringList ids;
        for (int i = 1; i <= kPlaylistVideos; ++i) {
            TVideoSite::TVideo video;
            video.Id = QStringLiteral("p%1").arg(i, 2, 10, QLatin1Char('0'));
            video.Title = QStringLiteral("Playlist video %1").arg(i);
            s->AddVideo(video);
            ids.append(video.Id);
        }
        s->AddFeed(QStringLiteral("twenty"), ids);
        qputenv("NORVAN_WATCHPAGEBASE", s->Server().Url(QString()).toUtf8());
        return s;
    }();
    return *site;
}

QStringList PlaylistIds()
{
    QStringList ids;
    for (int i = 1; i <= kPlaylistVideos; ++i)
        ids.append(QStringLiteral("p%1").arg(i, 2, 10, QLatin1Char('0')));
    return ids;
}

// The videos of a 20-video playlist: with several engines at once (the program's way) and one at
// a time (each link waiting for its own engine run), alternating which goes first.
void BM_TwentyPlaylistVideosAgainstOneAtATime(benchmark::State& State)
{
    if (QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty()) {
        State.SkipWithError("yt-dlp is not installed");
        return;
    }
    TVideoSite& site = Site();
    QStringList links;
    for (const QString& id : PlaylistIds())
        links.append(site.WatchUrl(id));
    double parallelSum = 0;
    double serialSum = 0;
    double listingSum = 0;
    int round = 0;
    for (auto _ : State) {
        TBenchWindow window(SilentInteraction(), "ProcessCount=2\n");
        TMainForm& form = *window.Form;
        // The listing of the feed is the same for both ways; it is reported beside them.
        QElapsedTimer clock;
        clock.start();
        TPlaylistExtractProcess listing(site.FeedUrl(QStringLiteral("twenty")), form.DownloadEnginePath(),
                                        form.TempFolder(), form.SettingsStore().Settings());
        listing.Start();
        QEventLoop wait;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!listing.IsRunning())
                wait.quit();
        });
        poll.start(20);
        wait.exec();
        const double listingSeconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;

        double parallel = 0;
        double serial = 0;
        for (int pass = 0; pass < 2; ++pass) {
            const bool parallelPass = (pass == 0) == (round % 2 == 0);
            form.VideoList().Clear();
            clock.restart();
            if (parallelPass) {
                int errors = 0;
                form.AddPlaylistVideos(PlaylistIds(), errors);
                parallel = static_cast<double>(clock.nsecsElapsed()) / 1e9;
            } else {
                form.AddVideoLinksInBatch(links);
                serial = static_cast<double>(clock.nsecsElapsed()) / 1e9;
            }
            if (form.VideoList().Count() != kPlaylistVideos)
                State.SkipWithError("a video is missing");
        }
        State.SetIterationTime(parallel);
        parallelSum += parallel;
        serialSum += serial;
        listingSum += listingSeconds;
        ++round;
    }
    State.counters["parallel_s"] = parallelSum / round;
    State.counters["one_at_a_time_s"] = serialSum / round;
    State.counters["ratio"] = parallelSum / serialSum;
    State.counters["listing_s"] = listingSum / round;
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
    if (QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty()) {
        State.SkipWithError("yt-dlp is not installed");
        return;
    }
    TVideoSite& site = Site();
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
    TMainForm& form = *window.Form;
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
            return form.IsBatchDownloadMode();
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

BENCHMARK(BM_TwentyPlaylistVideosAgainstOneAtATime)->Unit(benchmark::kSecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_EventLatencyWhileEightRowsOfABatchDownload)
    ->Unit(benchmark::kSecond)
    ->Iterations(3)
    ->UseRealTime()
    ->Arg(0)
    ->Arg(1)
    ->Arg(2);
