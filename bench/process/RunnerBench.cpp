// Throughput of the console runner with the engine's progress parser behind it, as a download
// step uses them: a child prints N "[download]" updates separated by carriage returns and no line
// end. The child is `cat` of a prepared file, so the figures are the runner's own work; the CPU
// time is that of this process.
#include "process/Parse.YoutubedlOutput.h"
#include "process/Process.ConsoleRunner.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

QString WriteUpdates(const QTemporaryDir& Folder, qint64 Updates)
{
    const QString path = Folder.filePath(QStringLiteral("updates-%1.txt").arg(Updates));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    QByteArray chunk;
    for (qint64 i = 0; i < Updates; ++i) {
        chunk += "\r[download] " +
                 QByteArray::number(100.0 * static_cast<double>(i) / static_cast<double>(Updates), 'f', 1)
                     .rightJustified(5, ' ') +
                 "% of   10.00MiB at    1.25MiB/s ETA 00:06";
        if (chunk.size() > (1 << 20)) {
            file.write(chunk);
            chunk.clear();
        }
    }
    file.write(chunk + "\r[download] 100% of   10.00MiB in 00:00:08 at 1.25MiB/s\n");
    return path;
}

void BM_RunnerWithEngineParser(benchmark::State& State)
{
    const qint64 updates = State.range(0);
    QTemporaryDir folder;
    const QString input = WriteUpdates(folder, updates);
    double cpu = 0;
    qint64 reports = 0;
    for (auto _ : State) {
        TConsoleRunner runner;
        TYoutubedlOutputParser parser;
        qint32 previousProgress = -1;
        QEventLoop loop;
        runner.OnRead = [&](const QString& Line, bool) {
            ++reports;
            parser.Parse(Line.trimmed());
            if (parser.ProgressData().Progress != previousProgress)
                previousProgress = parser.ProgressData().Progress;
        };
        runner.OnTerminate = [&](int) { loop.quit(); };
        runner.SetApplicationName(QStringLiteral("/bin/cat"));
        runner.SetCommandLine(QStringLiteral(" \"%1\"").arg(input));
        const double start = ProcessCpuSeconds();
        runner.Run();
        loop.exec(); // blocks in the event loop, so idle waiting costs no CPU
        cpu += ProcessCpuSeconds() - start;
        if (previousProgress != 1000)
            State.SkipWithError("the closing line was not seen");
    }
    State.counters["runner_cpu_ms"] = benchmark::Counter(cpu * 1000, benchmark::Counter::kAvgIterations);
    State.counters["reports"] = benchmark::Counter(static_cast<double>(reports), benchmark::Counter::kAvgIterations);
    State.counters["updates_per_cpu_s"] =
        benchmark::Counter(static_cast<double>(updates) * static_cast<double>(State.iterations()) / cpu);
}

// The worst case for the runner: a slow child whose every update arrives in a read of its own,
// so each one is decoded, assembled, reported and parsed.
void BM_OneUpdatePerRead(benchmark::State& State)
{
    const qint64 updates = State.range(0);
    QList<QByteArray> reads;
    for (int i = 0; i < 1000; ++i)
        reads << "\r[download] " + QByteArray::number(i / 10.0, 'f', 1).rightJustified(5, ' ') +
                     "% of   10.00MiB at    1.25MiB/s ETA 00:06";
    for (auto _ : State) {
        TConsoleTranscript transcript;
        QStringDecoder decoder(QStringConverter::System);
        TYoutubedlOutputParser parser;
        const TConsoleTranscript::TReport report = [&](const QString& Line, bool) {
            parser.Parse(Line.trimmed());
            return true;
        };
        for (qint64 i = 0; i < updates; ++i) {
            const QString text = decoder.decode(reads[static_cast<int>(i % reads.size())]);
            transcript.Append(text, report);
            transcript.ReportPending(report);
        }
        benchmark::DoNotOptimize(parser.ProgressData().Progress);
    }
    State.SetItemsProcessed(State.iterations() * updates);
}

} // namespace

BENCHMARK(BM_OneUpdatePerRead)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK(BM_RunnerWithEngineParser)
    ->Arg(100000)
    ->Arg(1000000)
    ->Arg(4000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(3);
