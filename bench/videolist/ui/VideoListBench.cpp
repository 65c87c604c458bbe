// The video list with thousands of rows: adding 10,000 rows read from an export file (with their
// pictures), painting a full viewport and scrolling it by a page, and how late the main thread
// serves its events while four rows download from 127.0.0.1 at full speed with the real engine.
#include "base/Utils.Logger.h"
#include "base/Utils.UserInteraction.h"
#include "commandline/Commandline.Generator.h"
#include "commandline/Commandline.Prepare.h"
#include "commandline/Types.CommandLine.h"
#include "common/BenchVideo.h"
#include "common/BenchWindow.h"
#include "common/LoopbackHttpServer.h"
#include "common/TestCatalogue.h"
#include "maintenance/Types.EximData.h"
#include "model/DataAccess.Formats.h"
#include "model/Manager.Settings.h"
#include "model/Types.Settings.h"
#include "shell/Main.Session.h"
#include "shell/Main.Startup.h"
#include "shell/ui/UI.Main.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoListView.h"
#include "videolist/ui/UI.VideoUIItem.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

qint64 ResidentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * 4096 : 0;
}

// A main window started in fresh per-user folders, as the program starts.
class TWindow : public TBenchWindow {
public:
    TWindow()
        : TBenchWindow(SilentInteraction())
    {
    }

    // A video as an export file holds it: six formats of the catalogue, three subtitles.
    std::unique_ptr<TVideoInfo> Video(int Number) const
    {
        return BenchVideo(Number, Form().Session().FormatDataAccess().InterfaceFormats());
    }
};

constexpr int kRows = 10000;

void BM_AddTenThousandImportedRows(benchmark::State& State)
{
    double megabytes = 0;
    for (auto _ : State) {
        State.PauseTiming();
        auto window = std::make_unique<TWindow>();
        // From the empty window: the videos, their pictures and the rows together.
        const qint64 before = ResidentBytes();
        std::vector<TEximData> records;
        for (int i = 0; i < kRows; ++i)
            records.emplace_back(window->Video(i), PreviewPicture(i % 50));
        State.ResumeTiming();
        for (TEximData& record : records)
            window->Form().VideoList().AddImportedVideo(record);
        QCoreApplication::processEvents();
        State.PauseTiming();
        // The heap keeps what an earlier round freed; the first round's growth is the honest one.
        megabytes = std::max(megabytes, static_cast<double>(ResidentBytes() - before) / (1024.0 * 1024.0));
        if (window->Form().VideoList().Count() != kRows)
            State.SkipWithError("rows are missing");
        window.reset();
        State.ResumeTiming();
    }
    State.counters["rows"] = kRows;
    State.counters["resident_mb_growth"] = megabytes;
}

void BM_PaintAViewportAndScrollAPage(benchmark::State& State)
{
    TWindow window;
    for (int i = 0; i < kRows; ++i) {
        TEximData record(window.Video(i), PreviewPicture(i % 50));
        window.Form().VideoList().AddImportedVideo(record);
    }
    TVideoListView& view = window.Form().VideoListView();
    // The view lays its rows out when it next gets to it; that is not what is measured.
    QCoreApplication::processEvents();
    view.doItemsLayout();
    QWidget* viewport = view.viewport();
    QImage frame(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    QScrollBar* bar = view.verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    if (qEnvironmentVariableIsSet("NORVAN_BENCH_FRAME")) {
        window.Form().grab().save(qEnvironmentVariable("NORVAN_BENCH_FRAME"));
    }
    for (auto _ : State) {
        viewport->render(&frame);
        bar->setValue(bar->value() + bar->pageStep());
        viewport->render(&frame);
        if (bar->value() >= bar->maximum() - bar->pageStep())
            bar->setValue(bar->maximum() / 3);
    }
    State.counters["visible_rows"] = static_cast<double>(viewport->height()) / TVideoRowLayout::kRowHeight;
}

// Four rows download a 100 MB file each from 127.0.0.1 with the real engine while a timer asks to
// be served every 10 ms; how late it is served is the window's latency.
void BM_EventLatencyWhileFourRowsDownload(benchmark::State& State)
{
    const QString engine = QStandardPaths::findExecutable(QStringLiteral("yt-dlp"));
    if (engine.isEmpty()) {
        State.SkipWithError("yt-dlp is not installed");
        return;
    }
    TLoopbackHttpServer server;
    TLoopbackHttpServer::TResponse file;
    file.Body = QByteArray(100 * 1024 * 1024, 'v');
    file.Headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("video/mp4")));
    server.Route(QByteArray("/big.mp4"), file);
    std::vector<double> worst;
    std::vector<double> p99;
    for (auto _ : State) {
        TWindow window;
        TMainForm& form = window.Form();
        // A direct link: the engine names its one format after the container.
        const TInterfaceFormatList catalogue = MakeCatalogue({{QStringLiteral("mp4"), ftVideoAudio, tofMp4}});
        for (int i = 0; i < 4; ++i) {
            auto video = window.Video(i);
            video->SetUrl(server.Url(QStringLiteral("/big.mp4")));
            TEximData record(std::move(video), QByteArray());
            form.VideoList().AddImportedVideo(record);
        }
        for (int i = 0; i < 4; ++i) {
            TCommandLineGenerator generator(form.Session().SettingsManager().Settings(), form.Session().TempFolder(),
                                            nullptr, form.Session().ToolPaths().FFMpegPath);
            auto commandLine = std::make_unique<TCommandLine>();
            QString error;
            generator.GenerateCommandLine({server.Url(QStringLiteral("/big.mp4")),
                                           FindCatalogueFormat(catalogue, QStringLiteral("mp4")), QString(),
                                           QStringLiteral("big %1").arg(i)},
                                          *commandLine, error);
            form.VideoList().Item(i).SetCommandLine(std::move(commandLine));
            form.VideoList().Item(i).Download();
        }
        TLatencyProbe probe;
        probe.Run([&](qint64) {
            bool running = false;
            for (int i = 0; i < 4; ++i)
                running = running || form.VideoList().Item(i).State() == tdsDownloading;
            return running;
        });
        worst.push_back(probe.Worst());
        p99.push_back(probe.P99());
        for (int i = 0; i < 4; ++i)
            if (form.VideoList().Item(i).StateText() != QStringLiteral("Done"))
                State.SkipWithError("a download failed");
    }
    State.counters["worst_latency_ms"] = *std::max_element(worst.begin(), worst.end());
    State.counters["p99_latency_ms"] = *std::max_element(p99.begin(), p99.end());
}

} // namespace

BENCHMARK(BM_AddTenThousandImportedRows)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PaintAViewportAndScrollAPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EventLatencyWhileFourRowsDownload)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();
