// The kept list of 10,000 videos: the main thread's share of a save (the longest slice it is held),
// the worker's share (packing and replacing the file), and the reading at start.
#include "base/Utils.Methods.h"
#include "common/BenchVideo.h"
#include "maintenance/Exim.Worker.h"
#include "maintenance/Types.EximData.h"
#include "model/DataAccess.EncodingTemplates.h"
#include "model/DataAccess.Formats.h"
#include "shell/Manager.KeptList.h"
#include "shell/Threads.KeptListSave.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kVideos = 10000;

// 10,000 videos as rows hold them, with the shipped templates and a preview of 84 pixels wide.
class TKeptVideos {
public:
    TKeptVideos()
        : FFormats(QStringLiteral(NORVAN_OUTPUT_DIR "/Data/data.db"))
        , FTemplates(QStringLiteral(NORVAN_OUTPUT_DIR "/Data/data.db"))
    {
        FFormats.LoadData();
        FTemplates.LoadData();
        for (const auto& item : FTemplates.Templates())
            FTemplateRefs.push_back(item.get());
        // A small preview's worth of bytes that do not pack (as JPEG data does not).
        FPicture = QByteArray("\xFF\xD8\xFF\xE0", 4);
        for (int i = 0; i < 3000; ++i)
            FPicture.append(static_cast<char>((i * 7919 + (i >> 3) * 104729) >> 5));
        const TInterfaceFormatList& catalogue = FFormats.InterfaceFormats();
        for (int n = 0; n < kVideos; ++n)
            FVideos.push_back(BenchVideo(n, catalogue));
    }

    TKeptList::TRow Row(int Index) const
    {
        TKeptList::TRow row{TEximData(FPicture, FTemplateRefs, *FVideos[static_cast<size_t>(Index)]), QString()};
        TKeptRowState state;
        if (Index % 4 == 1)
            state = {
                TKeptRowState::TKind::Done, QStringLiteral("Done"), QStringLiteral("/out/%1.mp4").arg(Index), 0, {}};
        row.Data.SetRowState(state);
        return row;
    }

private:
    TFormatDataAccess FFormats;
    TEncodingTemplateDataAccess FTemplates;
    std::vector<const TEncodingTemplate*> FTemplateRefs;
    QByteArray FPicture;
    std::vector<std::unique_ptr<TVideoInfo>> FVideos;
};

const TKeptVideos& Videos()
{
    static const TKeptVideos videos;
    return videos;
}

std::unique_ptr<TKeptList> Store(const QString& Path)
{
    return std::make_unique<TKeptList>(
        Path, [] { return kVideos; }, [](int Index) { return Videos().Row(Index); });
}

// A whole save as the program makes it: slices on the main thread, then the worker. Counters: the
// longest slice and the worker's time.
void BM_KeptListSave(benchmark::State& State)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("list.nvf"));
    Videos();
    for (auto _ : State) {
        auto store = Store(path);
        store->Changed(true);
        while (store->Busy())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!store->LastError().isEmpty())
            State.SkipWithError(qPrintable(store->LastError()));
        State.counters["longest_main_thread_ms"] = static_cast<double>(store->LongestSliceNs()) / 1e6;
    }
    State.counters["file_MB"] = static_cast<double>(QFileInfo(path).size()) / 1e6;
}
BENCHMARK(BM_KeptListSave)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The worker's share alone: packing the prepared videos and replacing the file.
void BM_KeptListWorker(benchmark::State& State)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("list.nvf"));
    std::vector<TEximWorker::TPreparedEntries> prepared;
    for (int i = 0; i < kVideos; ++i)
        prepared.push_back(TEximWorker::Prepare(Videos().Row(i).Data));
    for (auto _ : State) {
        QString error;
        if (!TKeptListSaveThread::Save(path, prepared, error))
            State.SkipWithError(qPrintable(error));
    }
}
BENCHMARK(BM_KeptListWorker)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The main thread's share alone: every row turned into its entries, all at once.
void BM_KeptListPrepare(benchmark::State& State)
{
    Videos();
    for (auto _ : State) {
        std::vector<TEximWorker::TPreparedEntries> prepared;
        prepared.reserve(kVideos);
        for (int i = 0; i < kVideos; ++i)
            prepared.push_back(TEximWorker::Prepare(Videos().Row(i).Data));
        benchmark::DoNotOptimize(prepared);
    }
}
BENCHMARK(BM_KeptListPrepare)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The reading at start: the file's records, before the rows are made.
void BM_KeptListLoad(benchmark::State& State)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("list.nvf"));
    {
        auto store = Store(path);
        store->Changed(true);
        store->Flush();
    }
    for (auto _ : State) {
        std::vector<TEximData> records;
        QString notice;
        if (!Store(path)->Load(records, notice) || records.size() != kVideos)
            State.SkipWithError(qPrintable(notice));
        // The program hands the records on to its rows; freeing them is no part of the reading.
        State.PauseTiming();
        records.clear();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_KeptListLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
