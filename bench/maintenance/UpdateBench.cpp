// The two steps of the update and feedback work that handle whole files: the SHA-256 check of a
// downloaded engine (on the main thread, in pieces with events served between them) and the
// feedback body with the log package in Base64 (on the worker thread). Reports throughput and the
// longest stretch the main thread goes without serving events during the check.
#include "maintenance/Manager.ReleaseDownload.h"
#include "maintenance/Threads.Feedback.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// About the size of a published yt-dlp build for Linux.
constexpr qsizetype kEngineSize = 32 * 1024 * 1024;
// A log package of a busy day.
constexpr qsizetype kPackageSize = 8 * 1024 * 1024;

QByteArray Pattern(qsizetype Size)
{
    QByteArray bytes(Size, Qt::Uninitialized);
    for (qsizetype i = 0; i < Size; ++i)
        bytes[i] = static_cast<char>((i * 131 + i / 4096) & 0xFF);
    return bytes;
}

void BM_EngineChecksum(benchmark::State& State)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("yt-dlp.tmp"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(Pattern(kEngineSize)) != kEngineSize) {
            State.SkipWithError("cannot write the engine file");
            return;
        }
    }
    double longestMs = 0;
    for (auto _ : State) {
        QElapsedTimer sinceEvents;
        sinceEvents.start();
        QString error;
        const QString sum = TReleaseDownload::FileSha256(path, error, [&] {
            longestMs = std::max(longestMs, static_cast<double>(sinceEvents.nsecsElapsed()) / 1e6);
            sinceEvents.restart();
        });
        if (sum.isEmpty())
            State.SkipWithError(error.toStdString().c_str());
        benchmark::DoNotOptimize(sum);
    }
    State.SetBytesProcessed(State.iterations() * kEngineSize);
    State.counters["longest_block_ms"] = longestMs;
}
BENCHMARK(BM_EngineChecksum)->Unit(benchmark::kMillisecond);

void BM_FeedbackBody(benchmark::State& State)
{
    const QByteArray package = Pattern(kPackageSize);
    const QString message = QStringLiteral("The download stops at 50 %.\nWhat can I do?");
    for (auto _ : State) {
        const QByteArray body = TFeedbackThread::BuildBody(QStringLiteral("Norvan Video Downloader 1.1.2.1"),
                                                           QStringLiteral("user@example.com"), message, package);
        benchmark::DoNotOptimize(body.constData());
    }
    State.SetBytesProcessed(State.iterations() * kPackageSize);
}
BENCHMARK(BM_FeedbackBody)->Unit(benchmark::kMillisecond);

} // namespace
