// The list of videos downloaded before as a user of weekly channel visits grows it: 100,000 lines
// read at start, a lookup for every row and listed id, and an append per finished download.
#include "maintenance/Manager.DownloadArchive.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kLines = 100000;

// Lines as the engines write them: ids of the big site's form, a few other extractors among them.
QByteArray ArchiveText()
{
    QByteArray text;
    text.reserve(kLines * 24);
    for (int i = 0; i < kLines; ++i)
        text += (i % 10 == 0 ? "generic " : "youtube ") + QByteArray::number(i * 7919 + 1000000000LL, 36) + '\n';
    return text;
}

// An archive of kLines lines in a folder of its own, read once.
class TArchiveFile {
public:
    TArchiveFile()
        : FPath(FFolder.filePath(TDownloadArchive::FileName()))
    {
        QFile file(FPath);
        const QByteArray text = ArchiveText();
        FWritten = file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    }
    // False, with the benchmark skipped, when the file could not be written.
    bool Ready(benchmark::State& State) const
    {
        if (!FWritten)
            State.SkipWithError("cannot write the archive");
        return FWritten;
    }
    const QString& Path() const { return FPath; }
    TDownloadArchive Loaded() const
    {
        TDownloadArchive archive(FPath);
        QString notice;
        archive.Load(notice);
        return archive;
    }

private:
    QTemporaryDir FFolder;
    QString FPath;
    bool FWritten = false;
};

void BM_ReadArchive(benchmark::State& State)
{
    const TArchiveFile file;
    if (!file.Ready(State))
        return;
    for (auto _ : State) {
        const TDownloadArchive archive = file.Loaded();
        if (archive.Count() != kLines)
            State.SkipWithError("the archive was not read whole");
        benchmark::DoNotOptimize(archive.Count());
    }
    State.counters["lines"] = kLines;
}
BENCHMARK(BM_ReadArchive)->Unit(benchmark::kMillisecond);

void BM_LookUpAPlaylist(benchmark::State& State)
{
    const TArchiveFile file;
    if (!file.Ready(State))
        return;
    const TDownloadArchive archive = file.Loaded();
    // A channel of 1,000 videos, half of them known.
    QStringList ids;
    for (int i = 0; i < 1000; ++i)
        ids.append(QString::fromLatin1(QByteArray::number((i * 2) * 7919 + 1000000000LL, 36)));
    for (auto _ : State) {
        int known = 0;
        for (const QString& id : ids)
            known += archive.ContainsId(id) ? 1 : 0;
        benchmark::DoNotOptimize(known);
    }
    State.SetItemsProcessed(State.iterations() * ids.size());
}
BENCHMARK(BM_LookUpAPlaylist)->Unit(benchmark::kMicrosecond);

void BM_AppendADownload(benchmark::State& State)
{
    const TArchiveFile file;
    if (!file.Ready(State))
        return;
    TDownloadArchive archive = file.Loaded();
    int next = 0;
    for (auto _ : State) {
        QString error;
        if (!archive.Add(QStringLiteral("youtube new%1").arg(next++), error))
            State.SkipWithError(error.toStdString().c_str());
    }
}
BENCHMARK(BM_AppendADownload)->Unit(benchmark::kMicrosecond);

} // namespace
