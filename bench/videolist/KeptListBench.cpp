// The kept list at the sizes users reach. A change: what one row changed, or a hundred at once,
// costs the whole program in processor time (the writer's thread included) and in bytes written
// (the database's later copy of its log included), for lists of 1,000, 10,000 and 100,000 rows.
// A start: how soon after the window shows the first page of 10,000 kept rows is in its list, and
// the last row, how late the window answers meanwhile, and the processor time of all its threads
// (which a busy machine does not stretch).
//
//   build-test/bench/bench_keptlist
#include "base/Utils.Logger.h"
#include "common/BenchVideo.h"
#include "common/BenchWindow.h"
#include "common/StartedMainWindow.h"
#include "common/TestEnvironment.h"
#include "maintenance/Types.EximData.h"
#include "model/DataAccess.EncodingTemplates.h"
#include "model/DataAccess.Formats.h"
#include "shell/ui/UI.Main.h"
#include "videolist/DataAccess.KeptList.h"
#include "videolist/Manager.KeptList.h"
#include "videolist/ui/UI.VideoListModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {

// Videos as rows hold them, with the shipped catalogue and templates and a preview of 84 pixels
// wide, made when asked for: a list of 100,000 is never in memory at once.
class TBenchRows {
public:
    TBenchRows()
        : FFormats(QStringLiteral(NORVAN_OUTPUT_DIR "/Data/data.db"))
        , FTemplates(QStringLiteral(NORVAN_OUTPUT_DIR "/Data/data.db"))
    {
        FFormats.LoadData();
        FTemplates.LoadData();
        for (int i = 0; i < 50; ++i)
            FPictures.push_back(PreviewPicture(i));
    }

    // Row Index as the store asks for it; Changes tells its state apart from the last save's.
    TKeptList::TRow Row(int Index, int Changes) const
    {
        TKeptList::TRow row{
            TEximData(BenchVideo(Index, FFormats.InterfaceFormats()), FPictures[static_cast<size_t>(Index % 50)]),
            QString()};
        for (const TEncodingTemplate* item : FTemplates.OfferedTemplates(iftVideo))
            row.Data.AddTemplate(std::make_unique<TEncodingTemplate>(*item));
        TKeptRowState state;
        if (Index % 4 == 1 || Changes > 0)
            state = {TKeptRowState::TKind::Done,
                     QStringLiteral("Done %1").arg(Changes),
                     QStringLiteral("/out/%1.mp4").arg(Index),
                     0,
                     {}};
        row.Data.SetRowState(state);
        return row;
    }

private:
    TFormatDataAccess FFormats;
    TEncodingTemplateDataAccess FTemplates;
    std::vector<QByteArray> FPictures;
};

const TBenchRows& Rows()
{
    static const TBenchRows rows;
    return rows;
}

// The processor time of the whole process so far, and the bytes it has handed to the system to
// write.
struct TUsage {
    double CpuSeconds = 0;
    qint64 Written = 0;

    static TUsage Now()
    {
        TUsage usage;
        rusage self{};
        getrusage(RUSAGE_SELF, &self);
        const auto seconds = [](const timeval& Time) {
            return static_cast<double>(Time.tv_sec) + static_cast<double>(Time.tv_usec) / 1e6;
        };
        usage.CpuSeconds = seconds(self.ru_utime) + seconds(self.ru_stime);
        QFile io(QStringLiteral("/proc/self/io"));
        if (io.open(QIODevice::ReadOnly))
            for (const QByteArray& line : io.readAll().split('\n'))
                if (line.startsWith("wchar:"))
                    usage.Written = line.mid(6).trimmed().toLongLong();
        return usage;
    }
};

// A list of Count rows, kept by a store in Folder as the window keeps its list.
class TKeptRows {
public:
    TKeptRows(int Count, const QString& Folder)
        : FChanges(static_cast<size_t>(Count), 0)
    {
        FStore = std::make_unique<TKeptList>(
            Folder, [this] { return static_cast<int>(FChanges.size()); },
            [](int Index) { return static_cast<quint64>(Index) + 1; },
            [this](int Index) { return Rows().Row(Index, FChanges[static_cast<size_t>(Index)]); });
        FStore->ListChanged();
        WaitSaved();
    }

    // Rows Indexes change their state, and the store is told of each.
    void Change(const std::vector<int>& Indexes)
    {
        for (const int index : Indexes) {
            ++FChanges[static_cast<size_t>(index)];
            FStore->RowChanged(index);
        }
        WaitSaved();
    }

    // Ends the store, which closes the database.
    void Close() { FStore.reset(); }
    const QString& Error() const { return FStore->LastError(); }

private:
    void WaitSaved()
    {
        // Idle while waiting: a loop that polls would count as the store's processor time.
        QEventLoop loop;
        QObject::connect(FStore.get(), &TKeptList::Saved, &loop, &QEventLoop::quit);
        if (FStore->Busy())
            loop.exec();
    }

    std::vector<int> FChanges;
    std::unique_ptr<TKeptList> FStore;
};

// Changes range(1) rows of a list of range(0) at once, once per iteration (a save comes at most
// once a second, which the iteration waits for without using the processor). The iteration time is
// the processor time of the change.
void BM_KeptListChange(benchmark::State& State)
{
    const int count = static_cast<int>(State.range(0));
    const int changed = static_cast<int>(State.range(1));
    QTemporaryDir folder;
    const QString path = folder.filePath(TKeptListDatabase::FileName());
    TKeptRows list(count, folder.path() + QLatin1Char('/'));
    if (!list.Error().isEmpty()) {
        State.SkipWithError(qPrintable(list.Error()));
        return;
    }
    const qint64 size = QFileInfo(path).size();
    // The first change after making the list shrinks the log the making left, once: not timed.
    list.Change({0});
    const TUsage before = TUsage::Now();
    int round = 0;
    for (auto _ : State) {
        const TUsage start = TUsage::Now();
        std::vector<int> indexes;
        for (int i = 0; i < changed; ++i)
            indexes.push_back((round * 7919 + i * (count / changed)) % count);
        list.Change(indexes);
        ++round;
        State.SetIterationTime(TUsage::Now().CpuSeconds - start.CpuSeconds);
    }
    if (!list.Error().isEmpty())
        State.SkipWithError(qPrintable(list.Error()));
    // The log's pages reach the database file at the latest when it closes.
    list.Close();
    const TUsage after = TUsage::Now();
    State.counters["change_cpu_ms"] = (after.CpuSeconds - before.CpuSeconds) * 1000 / round;
    State.counters["change_written_kb"] = static_cast<double>(after.Written - before.Written) / 1024 / round;
    State.counters["file_MB"] = static_cast<double>(size) / 1e6;
}
BENCHMARK(BM_KeptListChange)
    ->ArgNames({"rows", "changed"})
    ->Args({1000, 1})
    ->Args({10000, 1})
    ->Args({100000, 1})
    ->Args({10000, 100})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// A kept list of range(0) rows, made once and copied into the per-user folder of each start.
const QString& KeptFile(int Count)
{
    static QTemporaryDir folder;
    static std::map<int, QString> files;
    QString& file = files[Count];
    if (file.isEmpty()) {
        const QString made = folder.filePath(QString::number(Count));
        QDir().mkpath(made);
        TKeptRows(Count, made + QLatin1Char('/')).Close();
        file = made + QLatin1Char('/') + TKeptListDatabase::FileName();
    }
    return file;
}

// The program with range(0) kept rows, from its window's showing until its last kept row is in the
// list: when the first page came, when the last row did, and the window's worst event latency
// meanwhile (a timer asks every 10 ms). The iteration time is the last row's.
void BM_KeptListRestoreInWindow(benchmark::State& State)
{
    const int count = static_cast<int>(State.range(0));
    const QString kept = KeptFile(count);
    double first = 0;
    double last = 0;
    double latency = 0;
    double cpu = 0;
    for (auto _ : State) {
        State.PauseTiming();
        const QString root = TTestEnvironment::NewFolder(QStringLiteral("restore"));
        TStartedMainWindow::PrepareUserFolders(root, root + QStringLiteral("/output"));
        QFile::copy(kept, root + QStringLiteral("/data/NorvanVideoDownloader/") + TKeptListDatabase::FileName());
        auto program = std::make_unique<TStartedProgram>(SilentInteraction(), QStringLiteral(NORVAN_OUTPUT_DIR));
        TMainForm& form = program->Form();
        form.resize(1000, 700);
        QElapsedTimer clock;
        qint64 firstNs = -1;
        qint64 lastNs = -1;
        QObject::connect(&form.VideoList(), &QAbstractItemModel::rowsInserted, [&] {
            if (firstNs < 0)
                firstNs = clock.nsecsElapsed();
            if (form.VideoList().Count() == count)
                lastNs = clock.nsecsElapsed();
        });
        TLatencyProbe probe;
        State.ResumeTiming();
        const TUsage before = TUsage::Now();
        clock.start();
        form.show();
        probe.Run([&](qint64) { return form.VideoList().KeptList()->Restoring(); });
        cpu += TUsage::Now().CpuSeconds - before.CpuSeconds;
        State.PauseTiming();
        if (lastNs < 0) {
            State.SkipWithError("rows are missing");
            return;
        }
        first += static_cast<double>(firstNs) / 1e6;
        last += static_cast<double>(lastNs) / 1e6;
        latency = std::max(latency, probe.Worst());
        State.SetIterationTime(static_cast<double>(lastNs) / 1e9);
        program.reset();
        // The log file and the temporary folder went with the start's folders.
        TLogger::Instance().Configure(QString(), QString(), QString(), 0);
        qputenv("TMPDIR", QFile::encodeName(TTestEnvironment::Root() + QStringLiteral("/tmp")));
        QDir(root).removeRecursively();
        State.ResumeTiming();
    }
    const double iterations = static_cast<double>(State.iterations());
    State.counters["first_page_ms"] = first / iterations;
    State.counters["last_row_ms"] = last / iterations;
    State.counters["worst_latency_ms"] = latency;
    State.counters["restore_cpu_ms"] = cpu * 1000 / iterations;
    State.counters["file_MB"] = static_cast<double>(QFileInfo(kept).size()) / 1e6;
}
BENCHMARK(BM_KeptListRestoreInWindow)
    ->ArgNames({"rows"})
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
