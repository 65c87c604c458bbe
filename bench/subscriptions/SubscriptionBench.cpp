// A look at a subscription with the real yt-dlp on the loopback site: a channel of 1,000 videos,
// its first look (everything there is marked seen) and a look after three videos came, with the
// engine runs each costs, counted by a stand-in that starts the engine and notes every start; then
// the information runs that read the three new videos as the list reads a playlist's, and how late
// the main thread served its events while the look ran on its own thread.
#include "common/LatencyProbe.h"
#include "common/TestEnvironment.h"
#include "common/VideoInfoFixtures.h"
#include "common/VideoSite.h"
#include "model/Types.Settings.h"
#include "process/Process.VideoInfoExtractPool.h"
#include "subscriptions/Manager.SubscriptionHost.h"
#include "subscriptions/Manager.Subscriptions.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The channel of every benchmark of the run.
struct TBenchChannel {
    TVideoSite Site;
    TVideoSite::TChannel* Channel = nullptr;
};

TBenchChannel& Channel()
{
    static TBenchChannel* channel = [] {
        auto* c = new TBenchChannel;
        c->Channel =
            &c->Site.AddChannel(QStringLiteral("thousand"), QStringLiteral("t"), 1000, QStringLiteral("Channel video"));
        return c;
    }();
    return *channel;
}

// The engine as the program finds it, behind a script that notes each start in a file.
class TCountedEngine : public ISubscriptionHost {
public:
    TCountedEngine()
    {
        const QString folder = TTestEnvironment::NewFolder(QStringLiteral("engine"));
        FScript = folder + QStringLiteral("/yt-dlp");
        FCount = folder + QStringLiteral("/starts");
        WriteExecutable(FScript, QStringLiteral("#!/bin/sh\necho >> '%1'\nexec '%2' \"$@\"\n")
                                     .arg(FCount, QStandardPaths::findExecutable(QStringLiteral("yt-dlp")))
                                     .toUtf8());
    }
    QString DownloadEnginePath() const override { return FScript; }
    const QString& TempFolder() const override { return FTemp; }
    const TSettings& RunSettings() const override { return FSettings; }
    QString JsRuntimeValue() const override { return QString(); }
    QSet<QString> DownloadedIds() override { return {}; }
    int Starts() const
    {
        QFile file(FCount);
        return file.open(QIODevice::ReadOnly) ? static_cast<int>(file.readAll().count('\n')) : 0;
    }

private:
    QString FScript;
    QString FCount;
    QString FTemp = TTestEnvironment::NewFolder(QStringLiteral("temp"));
    TSettings FSettings;
};

double Seconds(const QElapsedTimer& Clock)
{
    return static_cast<double>(Clock.nsecsElapsed()) / 1e9;
}

void BM_CheckOfAThousandVideoChannelWithThreeNew(benchmark::State& State)
{
    if (QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty()) {
        State.SkipWithError("yt-dlp is not installed");
        return;
    }
    TBenchChannel& channel = Channel();
    TCountedEngine engine;
    const TShippedCatalogue catalogue;
    TSettings settings;
    double baseline = 0;
    double check = 0;
    double information = 0;
    int baselineRuns = 0;
    int checkRuns = 0;
    int informationRuns = 0;
    int listed = 0;
    double worstP99 = 0;
    double worstBusy = 0;
    for (auto _ : State) {
        State.PauseTiming();
        QDateTime now = QDateTime::currentDateTimeUtc();
        TSubscriptions store(TTestEnvironment::NewFolder(QStringLiteral("user")) + QLatin1Char('/'), engine,
                             [&now] { return now; });
        QString error;
        if (!store.Open(error)) {
            State.SkipWithError(qPrintable(error));
            return;
        }
        int ended = 0;
        std::vector<TSubscriptionDatabase::TNewVideo> found;
        QObject::connect(&store, &TSubscriptions::CheckEnded, [&](qint64) { ++ended; });
        QObject::connect(
            &store, &TSubscriptions::NewVideosFound,
            [&](qint64, const std::vector<TSubscriptionDatabase::TNewVideo>& Videos, bool) { found = Videos; });
        store.Start();
        // The main thread serves its events every 10 ms while a look runs: how late it comes.
        const auto lookAndProbe = [&](const std::function<void()>& Begin) {
            const int before = ended;
            TLatencyProbe probe;
            QElapsedTimer clock;
            clock.start();
            Begin();
            probe.Run([&](qint64) { return ended == before; });
            worstP99 = std::max(worstP99, probe.P99());
            worstBusy = std::max(worstBusy, probe.WorstBusy());
            return Seconds(clock);
        };
        TSubscription item;
        item.Link = channel.Site.FeedUrl(QStringLiteral("thousand"));
        int starts = engine.Starts();
        State.ResumeTiming();
        baseline += lookAndProbe([&] { store.Subscribe(item, error); });
        State.PauseTiming();
        baselineRuns += engine.Starts() - starts;
        channel.Channel->Add(3);
        const qint64 id = store.Items().back().Id;
        starts = engine.Starts();
        now = now.addSecs(60);
        State.ResumeTiming();
        check += lookAndProbe([&] {
            store.CheckNow(id, error);
            store.Poll();
        });
        State.PauseTiming();
        checkRuns += engine.Starts() - starts;
        listed += store.LastResult().Listed;
        if (found.size() != 3) {
            State.SkipWithError("the look did not find the three new videos");
            return;
        }
        // The new videos read as the list reads the videos of a playlist.
        QStringList ids;
        QStringList links;
        for (const auto& video : found) {
            ids.append(video.Id);
            links.append(video.Link);
        }
        starts = engine.Starts();
        QElapsedTimer clock;
        clock.start();
        {
            TVideoInfoExtractPool pool(
                ids, links, 2,
                [&](const QString& Link) {
                    return std::make_unique<TVideoInfoExtractProcess>(
                        Link, engine.DownloadEnginePath(), engine.TempFolder(), settings, catalogue.InterfaceFormats(),
                        catalogue.KnownLangCodes());
                },
                [&](const QStringList& Links, const QStringList& LinkIds) {
                    return std::make_unique<TVideoInfoChunkExtractProcess>(
                        Links, LinkIds, engine.DownloadEnginePath(), engine.TempFolder(), settings,
                        catalogue.InterfaceFormats(), catalogue.KnownLangCodes());
                });
            for (int i = 0; i < pool.Count(); ++i)
                if (!pool.Take(i, 20, [] { return false; })) {
                    State.SkipWithError("a new video could not be read");
                    return;
                }
        }
        information += Seconds(clock);
        informationRuns += engine.Starts() - starts;
        State.ResumeTiming();
    }
    const double iterations = static_cast<double>(State.iterations());
    State.counters["baseline_s"] = baseline / iterations;
    State.counters["baseline_engine_runs"] = baselineRuns / iterations;
    State.counters["check_s"] = check / iterations;
    State.counters["check_engine_runs"] = checkRuns / iterations;
    State.counters["check_entries_read"] = listed / iterations;
    State.counters["new_videos_information_runs"] = informationRuns / iterations;
    State.counters["new_videos_information_s"] = information / iterations;
    State.counters["main_thread_p99_latency_ms"] = worstP99;
    // The main thread's own work between two ticks: a late tick with little of it waited for a
    // processor that other programs held.
    State.counters["main_thread_worst_busy_ms"] = worstBusy;
}
BENCHMARK(BM_CheckOfAThousandVideoChannelWithThreeNew)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

} // namespace
