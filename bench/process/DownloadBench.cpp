// A 200 MB download from 127.0.0.1 with the real engine, run through the download process and, side
// by side in the same run, as the same engine command alone. Reports both wall times, their ratio,
// and the CPU time of the program's main thread (runner, parsers, events) against the engine's.
// The HTTP server runs on a thread of its own and is left out of the program's figure.
#include "commandline/Commandline.Generator.h"
#include "commandline/Commandline.Prepare.h"
#include "common/BenchClock.h"
#include "common/BenchMedian.h"
#include "common/LoopbackHttpServer.h"
#include "common/TestCatalogue.h"
#include "common/TestDownloadHost.h"
#include "model/Types.Settings.h"
#include "process/Process.ChildProcess.h"
#include "process/Process.Downloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

namespace {

constexpr qsizetype kFileSize = 200 * 1024 * 1024;

double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

struct TRunFigures {
    double WallSeconds = 0;
    double OwnCpuSeconds = 0;
    double EngineCpuSeconds = 0;
    bool Ok = false;
};

class TDownloadBench {
public:
    TDownloadBench()
    {
        FHost.EnginePath = QStandardPaths::findExecutable(QStringLiteral("yt-dlp"));
        FHost.FFmpegPath = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        FHost.OutputsFolder = FFolder.filePath(QStringLiteral("BackendOutputs"));
        QDir().mkpath(FHost.OutputsFolder);
        FTemp = FFolder.filePath(QStringLiteral("temp"));
        QDir().mkpath(FTemp);
        FSettings.OutputFolderPath = FFolder.filePath(QStringLiteral("output"));
        QDir().mkpath(FSettings.OutputFolderPath);
        // Made at run time: the body is served from memory, no file is kept.
        TLoopbackHttpServer::TResponse file;
        file.Body = QByteArray(kFileSize, 'v');
        file.Headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("video/mp4")));
        FServer.Route(QByteArray("/big.mp4"), file);
    }

    bool Ready() const { return !FHost.EnginePath.isEmpty() && FFolder.isValid(); }

    std::unique_ptr<TCommandLine> Generate()
    {
        // A direct link: the engine names its one format after the container.
        const TInterfaceFormatList catalogue = MakeCatalogue({{QStringLiteral("mp4"), ftVideoAudio, tofMp4}});
        TCommandLineGenerator generator(FSettings, FTemp, nullptr, FHost.FFmpegPath);
        auto commandLine = std::make_unique<TCommandLine>();
        QString error;
        generator.GenerateCommandLine({FServer.Url(QStringLiteral("/big.mp4")),
                                       FindCatalogueFormat(catalogue, QStringLiteral("mp4")), QString(),
                                       QStringLiteral("big")},
                                      *commandLine, error);
        return commandLine;
    }

    TRunFigures ThroughProcess()
    {
        TRunFigures figures;
        TDownloadProcess process(FHost, 0);
        process.SetCommandLine(Generate());
        QEventLoop loop;
        process.DownloadDone = [&](TDownloadEnd How, const QString&) {
            figures.Ok = How == deDone;
            loop.quit();
        };
        const double children = ChildrenCpuSeconds();
        const double own = ThreadCpuSeconds();
        QElapsedTimer timer;
        timer.start();
        process.Start(owOverwrite);
        loop.exec();
        figures.WallSeconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        figures.OwnCpuSeconds = ThreadCpuSeconds() - own;
        figures.EngineCpuSeconds = ChildrenCpuSeconds() - children;
        figures.Ok = figures.Ok && QFile::remove(FSettings.OutputFolderPath + QStringLiteral("/big.mp4"));
        return figures;
    }

    TRunFigures EngineAlone()
    {
        TRunFigures figures;
        const std::unique_ptr<TCommandLine> commandLine = Generate();
        QProcess engine;
        engine.setProcessChannelMode(QProcess::MergedChannels);
        engine.setStandardOutputFile(QProcess::nullDevice());
        const double children = ChildrenCpuSeconds();
        QElapsedTimer timer;
        timer.start();
        // The same program, arguments and priority as the download process gives its steps.
        const TCommandLineItem& step = commandLine->CommandLineItems().first();
        TChildProcess::Prepare(engine, FHost.EnginePath, step.Cmd, step.WorkingFolder, true);
        engine.start();
        engine.waitForFinished(-1);
        figures.WallSeconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        figures.EngineCpuSeconds = ChildrenCpuSeconds() - children;
        figures.Ok = engine.exitCode() == 0 && QFile::remove(commandLine->FinalTempFilePath());
        return figures;
    }

private:
    QTemporaryDir FFolder;
    TLoopbackHttpServer FServer;
    TTestDownloadHost FHost;
    QString FTemp;
    TSettings FSettings;
};

void BM_Download200MB(benchmark::State& State)
{
    TDownloadBench bench;
    if (!bench.Ready()) {
        State.SkipWithError("yt-dlp is not installed");
        return;
    }
    std::vector<double> alone;
    std::vector<double> through;
    std::vector<double> ratios;
    double ownCpu = 0;
    double engineCpu = 0;
    int round = 0;
    for (auto _ : State) {
        // Alternating the order evens out warm caches and background load.
        TRunFigures a;
        TRunFigures b;
        if (round++ % 2 == 0) {
            a = bench.EngineAlone();
            b = bench.ThroughProcess();
        } else {
            b = bench.ThroughProcess();
            a = bench.EngineAlone();
        }
        if (!a.Ok || !b.Ok) {
            State.SkipWithError("a download failed");
            return;
        }
        alone.push_back(a.WallSeconds);
        through.push_back(b.WallSeconds);
        ratios.push_back(b.WallSeconds / a.WallSeconds);
        ownCpu += b.OwnCpuSeconds;
        engineCpu += b.EngineCpuSeconds;
    }
    State.counters["engine_alone_s"] = Median(alone);
    State.counters["through_process_s"] = Median(through);
    // On a shared machine single runs vary by more than the difference looked for: the ratio of
    // each side-by-side pair, and the ratio of the fastest runs, are the robust figures.
    State.counters["time_ratio_pairs"] = Median(ratios);
    State.counters["time_ratio_fastest"] =
        *std::min_element(through.begin(), through.end()) / *std::min_element(alone.begin(), alone.end());
    State.counters["own_cpu_ms"] = ownCpu * 1000 / static_cast<double>(through.size());
    State.counters["engine_cpu_ms"] = engineCpu * 1000 / static_cast<double>(through.size());
    State.counters["own_cpu_percent"] = 100 * ownCpu / engineCpu;
}

} // namespace

BENCHMARK(BM_Download200MB)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(15);
