// Export and import of 10,000 videos: the worker alone (staging folder, archive, extraction, JSON),
// and the main window's commands as the user waits for them (rows read into an export file, and an
// export file read into rows).
#include "base/Utils.Logger.h"
#include "base/Utils.Methods.h"
#include "base/Utils.UserInteraction.h"
#include "common/BenchVideo.h"
#include "common/BenchWindow.h"
#include "maintenance/Exim.Worker.h"
#include "maintenance/Types.EximData.h"
#include "model/DataAccess.EncodingTemplates.h"
#include "model/DataAccess.Formats.h"
#include "shell/Main.Session.h"
#include "shell/Main.Startup.h"
#include "shell/ui/UI.Main.h"
#include "videolist/ui/UI.VideoListModel.h"

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kVideos = 10000;

// Answers every save and open dialog with one file and every message with OK, and keeps the last
// message so a failure shows.
class TBenchInteraction : public IUserInteraction {
public:
    QString FileName;
    QString LastMessage;
    TAnswer MessageBox(const QString& Text, const QString&, TIcon, TButtons) override
    {
        LastMessage = Text;
        return TAnswer::Ok;
    }
    bool InputBox(const QString&, const QString&, QString&) override { return false; }
    QString OpenFileName(const QString&, const QString&) override { return FileName; }
    QString SaveFileName(const QString&, const QString&, const QString&) override { return FileName; }
    bool OpenUrl(const QString&) override { return false; }
};

// A video of the list, with a preview kept in a file as the engine's are.
std::unique_ptr<TVideoInfo> Video(int Number, const TInterfaceFormatList& Catalogue)
{
    std::unique_ptr<TVideoInfo> info = BenchVideo(Number, Catalogue);
    info->SetImagePath(QStringLiteral("/tmp/NorvanVideoDownloader/%1.jpg").arg(CreateGuidStr()));
    return info;
}

// The shipped catalogue and templates, and 10,000 videos with their pictures.
class TVideos {
public:
    TVideos()
        : FFormats(QStringLiteral(NORVAN_OUTPUT_DIR "/Data/data.db"))
        , FTemplates(QStringLiteral(NORVAN_OUTPUT_DIR "/Data/data.db"))
    {
        FFormats.LoadData();
        FTemplates.LoadData();
        for (int i = 0; i < 50; ++i)
            FPictures.append(PreviewPicture(i));
        for (int i = 0; i < kVideos; ++i)
            FVideos.push_back(Video(i, FFormats.InterfaceFormats()));
    }

    std::vector<TEximData> Records() const
    {
        const std::vector<const TEncodingTemplate*> offered = FTemplates.OfferedTemplates(iftVideo);
        std::vector<TEximData> records;
        for (int i = 0; i < kVideos; ++i)
            records.emplace_back(FPictures[i % 50], offered, *FVideos[static_cast<size_t>(i)]);
        return records;
    }
    const TInterfaceFormatList& Catalogue() const { return FFormats.InterfaceFormats(); }
    const QByteArray& PictureOf(int I) const { return FPictures[I % 50]; }

private:
    TFormatDataAccess FFormats;
    TEncodingTemplateDataAccess FTemplates;
    QList<QByteArray> FPictures;
    std::vector<std::unique_ptr<TVideoInfo>> FVideos;
};

const TVideos& Videos()
{
    static const TVideos videos;
    return videos;
}

QString ExportFile(const QTemporaryDir& Folder)
{
    return Folder.filePath(QStringLiteral("list.nvf"));
}

// Writes the export file of the 10,000 videos once, for the import benchmarks.
const QString& PreparedFile()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        QString error;
        TEximWorker::WriteToDisk(TEximWorker::kFormatVersion, Videos().Records(), ExportFile(folder), error);
        return error.isEmpty() ? ExportFile(folder) : QString();
    }();
    return path;
}

void BM_WorkerWritesTenThousandVideos(benchmark::State& State)
{
    const std::vector<TEximData> records = Videos().Records();
    QTemporaryDir folder;
    for (auto _ : State) {
        QString error;
        TEximWorker::WriteToDisk(TEximWorker::kFormatVersion, records, ExportFile(folder), error);
        if (!error.isEmpty())
            State.SkipWithError(error.toUtf8().constData());
    }
    State.counters["file_mb"] = static_cast<double>(QFileInfo(ExportFile(folder)).size()) / (1024.0 * 1024.0);
}

void BM_WorkerReadsTenThousandVideos(benchmark::State& State)
{
    const QString file = PreparedFile();
    for (auto _ : State) {
        std::vector<TEximData> read;
        QString error;
        TEximWorker::ReadFromFile(TEximWorker::kFormatVersion, file, read, error);
        if (!error.isEmpty() || read.size() != static_cast<size_t>(kVideos))
            State.SkipWithError("the file did not read back whole");
    }
}

// "Export" of a list of 10,000 rows, from the command to the message; it includes the quarter of a
// second the progress dialog stays up after the work.
void BM_WindowExportsTenThousandRows(benchmark::State& State)
{
    TBenchInteraction interaction;
    TBenchWindow window(interaction);
    for (int i = 0; i < kVideos; ++i) {
        TEximData record(Video(i, window.Form().Session().FormatDataAccess().InterfaceFormats()),
                         Videos().PictureOf(i));
        window.Form().VideoList().AddImportedVideo(record);
    }
    QTemporaryDir folder;
    interaction.FileName = ExportFile(folder);
    QAction* command = window.Form().findChild<QAction*>(QStringLiteral("E3"));
    for (auto _ : State) {
        command->trigger();
        if (!interaction.LastMessage.startsWith(QStringLiteral("Exported")))
            State.SkipWithError(interaction.LastMessage.toUtf8().constData());
    }
}

// "Import" of the export file of 10,000 videos into an empty window: reading, and the rows.
void BM_WindowImportsTenThousandVideos(benchmark::State& State)
{
    TBenchInteraction interaction;
    interaction.FileName = PreparedFile();
    for (auto _ : State) {
        State.PauseTiming();
        auto window = std::make_unique<TBenchWindow>(interaction);
        State.ResumeTiming();
        window->Form().ImportFromFile(interaction.FileName);
        State.PauseTiming();
        if (window->Form().VideoList().Count() != kVideos)
            State.SkipWithError("rows are missing");
        window.reset();
        State.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_WorkerWritesTenThousandVideos)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WorkerReadsTenThousandVideos)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WindowExportsTenThousandRows)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WindowImportsTenThousandVideos)->Unit(benchmark::kMillisecond)->Iterations(3);
