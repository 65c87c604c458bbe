// Reading the engine's JSON dump, and adding one video through the extraction process next to the
// bare engine run it wraps. The dumps are made here, shaped like the engine's dump of a long video
// on a big site: about 1 MB, 200 formats with long links and headers, 100 subtitle languages and
// automatic captions. They carry no preview link, so no HTTP fetch is measured.
#include "base/Utils.Logger.h"
#include "model/DataAccess.Formats.h"
#include "model/Types.Settings.h"
#include "process/Parse.Json.h"
#include "process/Process.ChildProcess.h"
#include "process/Process.VideoInfoExtractor.h"
#include "shell/Main.Startup.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QString Link(int Index, int Length)
{
    QString link = QStringLiteral("https://rr%1---sn-4g5e6nz7.googlevideo.com/videoplayback?expire=1700000000&ei=")
                       .arg(Index % 9 + 1);
    while (link.size() < Length)
        link += QStringLiteral("&p%1=%2").arg(link.size()).arg(QStringLiteral("AOq0QJ8wRQIhAJ7x").repeated(2));
    return link;
}

QJsonObject Dump(int Formats, int Languages)
{
    // Catalogue codes among many the catalogue does not know, as on a real site.
    const QStringList codes = {QStringLiteral("140"), QStringLiteral("251"), QStringLiteral("137"),
                               QStringLiteral("248"), QStringLiteral("18"),  QStringLiteral("22"),
                               QStringLiteral("136"), QStringLiteral("247"), QStringLiteral("160")};
    QJsonArray formats;
    for (int i = 0; i < Formats; ++i) {
        const QString id = i % 4 == 0 ? codes[(i / 4) % codes.size()] : QStringLiteral("hls-%1").arg(i);
        formats.append(QJsonObject{
            {QStringLiteral("format_id"), id},
            {QStringLiteral("format_note"), QStringLiteral("1080p")},
            {QStringLiteral("ext"), QStringLiteral("mp4")},
            {QStringLiteral("protocol"), QStringLiteral("https")},
            {QStringLiteral("acodec"), QStringLiteral("none")},
            {QStringLiteral("vcodec"), QStringLiteral("avc1.640028")},
            {QStringLiteral("url"), Link(i, 2600)},
            {QStringLiteral("width"), 1920},
            {QStringLiteral("height"), 1080},
            {QStringLiteral("fps"), 25},
            {QStringLiteral("tbr"), 2500.123},
            {QStringLiteral("filesize"), 123456789},
            {QStringLiteral("http_headers"),
             QJsonObject{{QStringLiteral("User-Agent"), QStringLiteral("Mozilla/5.0 (X11; Linux x86_64)")},
                         {QStringLiteral("Accept"), QStringLiteral("text/html,application/xhtml+xml")},
                         {QStringLiteral("Accept-Language"), QStringLiteral("en-us,en;q=0.5")},
                         {QStringLiteral("Sec-Fetch-Mode"), QStringLiteral("navigate")}}},
        });
    }
    QStringList languages = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
    for (int i = languages.size(); i < Languages; ++i)
        languages << QStringLiteral("l%1").arg(i);
    QJsonObject subtitles;
    QJsonObject captions;
    for (const QString& language : languages) {
        QJsonArray tracks;
        for (const char* ext : {"vtt", "srv1", "srv3", "json3"})
            tracks.append(QJsonObject{{QStringLiteral("ext"), QLatin1String(ext)},
                                      {QStringLiteral("url"), Link(0, 500)},
                                      {QStringLiteral("name"), language}});
        subtitles[language] = tracks;
        captions[language] = tracks;
    }
    return QJsonObject{
        {QStringLiteral("id"), QStringLiteral("benchvideo1")},
        {QStringLiteral("title"), QStringLiteral("A Long Video")},
        {QStringLiteral("fulltitle"), QStringLiteral("A Long Video")},
        {QStringLiteral("uploader"), QStringLiteral("A Channel")},
        {QStringLiteral("duration"), 612},
        {QStringLiteral("description"), QStringLiteral("Words of the description. ").repeated(80)},
        {QStringLiteral("formats"), formats},
        {QStringLiteral("subtitles"), subtitles},
        {QStringLiteral("automatic_captions"), captions},
    };
}

// Catalogue, languages and log file as at start-up.
struct TSetUp {
    TSetUp()
        : Catalogue(QStringLiteral(NORVAN_OUTPUT_DIR "/Data/data.db"))
    {
        Catalogue.LoadData();
        QString error;
        Languages = TStartup::LoadKnownLangCodes(QStringLiteral(NORVAN_OUTPUT_DIR "/langs.txt"), error);
        TLogger::Instance().Configure(QStringLiteral("bench"), Folder.path(), QStringLiteral("bench"), 0);
    }
    QTemporaryDir Folder;
    TFormatDataAccess Catalogue;
    QList<TLangCode> Languages;
};

TSetUp& SetUp()
{
    static TSetUp setUp;
    return setUp;
}

void BM_ReadDump(benchmark::State& State)
{
    const QString json =
        QString::fromUtf8(QJsonDocument(Dump(static_cast<int>(State.range(0)), static_cast<int>(State.range(1))))
                              .toJson(QJsonDocument::Compact));
    TSetUp& setUp = SetUp();
    size_t formats = 0;
    for (auto _ : State) {
        TVideoInfo video;
        TJsonParser parser(setUp.Folder.path(), setUp.Catalogue.InterfaceFormats(), setUp.Languages);
        parser.ParseJson(json, video);
        formats = video.InterfaceFormats().size();
        benchmark::DoNotOptimize(formats);
    }
    State.counters["dump_kB"] = static_cast<double>(json.toUtf8().size()) / 1024.0;
    State.counters["formats_found"] = static_cast<double>(formats);
}

QString WriteDump(int Formats, int Languages)
{
    const QString path = SetUp().Folder.filePath(QStringLiteral("dump-%1-%2.json").arg(Formats).arg(Languages));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QJsonDocument(Dump(Formats, Languages)).toJson(QJsonDocument::Compact));
    return path;
}

const QString kLink = QStringLiteral("https://www.example.com/watch?v=benchvideo1");

// The whole add: the extraction starts the engine, gets its termination event and reads the dump.
void BM_AddVideo(benchmark::State& State)
{
    qputenv("FAKE_ENGINE_JSON", WriteDump(static_cast<int>(State.range(0)), static_cast<int>(State.range(1))).toUtf8());
    TSetUp& setUp = SetUp();
    const TSettings settings;
    for (auto _ : State) {
        TVideoInfoExtractProcess extraction(kLink, QStringLiteral(NORVAN_FAKE_ENGINE_PATH), setUp.Folder.path(),
                                            settings, setUp.Catalogue.InterfaceFormats(), setUp.Languages);
        extraction.Start();
        while (extraction.IsRunning())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!extraction.ErrorMsg().isEmpty() || extraction.VideoInfo()->InterfaceFormats().empty())
            State.SkipWithError("the video was not read");
    }
}

// The same engine command alone, started the way the runner starts it (own process group, idle
// priority): start it, take all its output, wait for its end.
void BM_EngineAlone(benchmark::State& State)
{
    qputenv("FAKE_ENGINE_JSON", WriteDump(static_cast<int>(State.range(0)), static_cast<int>(State.range(1))).toUtf8());
    const QString argumentText = TVideoInfoExtractProcess::ArgumentText(kLink, false, QString());
    for (auto _ : State) {
        QProcess engine;
        engine.setProcessChannelMode(QProcess::MergedChannels);
        TChildProcess::Prepare(engine, QStringLiteral(NORVAN_FAKE_ENGINE_PATH), argumentText, QString(), true);
        engine.start(QIODevice::ReadOnly);
        engine.waitForFinished(-1);
        benchmark::DoNotOptimize(engine.readAll().size());
    }
}

// A small dump and a big one, each timed by the wall clock, since the engine runs beside us.
void EngineRuns(benchmark::internal::Benchmark* Benchmark)
{
    Benchmark->Args({8, 3})
        ->Args({200, 100})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK(BM_ReadDump)->Args({200, 100})->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_AddVideo)->Apply(EngineRuns);
BENCHMARK(BM_EngineAlone)->Apply(EngineRuns);
