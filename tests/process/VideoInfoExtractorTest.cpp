#include "base/Utils.WaitLoop.h"
#include "common/EngineArguments.h"
#include "common/FakeEngine.h"
#include "common/HeldPicture.h"
#include "common/LoopbackHttpServer.h"
#include "common/TestEnvironment.h"
#include "common/VideoInfoFixtures.h"
#include "common/WaitFor.h"
#include "model/Types.Settings.h"
#include "process/Process.VideoInfoExtractor.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <csignal>

namespace {

const QString kLink = QStringLiteral("https://www.example.com/watch?v=clip1");
const QStringList kFixedArguments = ExpectedInformationArguments();

// A dump as the engine prints it for a page with two formats and two subtitle languages.
QJsonObject Dump(const QString& Title = QStringLiteral("A Clip"))
{
    QJsonObject dump{
        {QStringLiteral("id"), QStringLiteral("clip1")},
        {QStringLiteral("duration"), 3.0},
        {QStringLiteral("extractor"), QStringLiteral("generic")},
        {QStringLiteral("formats"), QJsonArray{QJsonObject{{QStringLiteral("format_id"), QStringLiteral("140")}},
                                               QJsonObject{{QStringLiteral("format_id"), QStringLiteral("137")}}}},
        {QStringLiteral("subtitles"),
         QJsonObject{{QStringLiteral("en"), QJsonArray{QJsonObject{{QStringLiteral("ext"), QStringLiteral("vtt")}}}},
                     {QStringLiteral("de"), QJsonArray{QJsonObject{{QStringLiteral("ext"), QStringLiteral("vtt")}}}}}},
    };
    if (!Title.isEmpty())
        dump[QStringLiteral("fulltitle")] = Title;
    return dump;
}

class VideoInfoExtractorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FTempDir = TTestEnvironment::NewFolder(QStringLiteral("temp"));
        LogInto(TTestEnvironment::NewFolder(QStringLiteral("log")));
    }

    // Writes a dump file for the engine; Prefix goes before the JSON text on its line.
    QString WriteDump(const QString& Name, const QJsonObject& Dump, const QByteArray& Prefix = QByteArray())
    {
        const QString path = FEngine.Folder() + QLatin1Char('/') + Name;
        WriteFile(path, Prefix + QJsonDocument(Dump).toJson(QJsonDocument::Compact));
        return path;
    }

    std::unique_ptr<TVideoInfoExtractProcess> NewExtraction(const QString& Link = kLink)
    {
        return std::make_unique<TVideoInfoExtractProcess>(Link, TFakeEngine::Path(), FTempDir, FSettings,
                                                          FCatalogue.InterfaceFormats(), FCatalogue.KnownLangCodes());
    }

    // An extraction run to its end against Engine answering by Rules, logging into a fresh folder.
    std::unique_ptr<TVideoInfoExtractProcess> RunAgainst(TFakeEngine& Engine, const QString& Rules)
    {
        Engine.SetControl(Rules);
        LogInto(TTestEnvironment::NewFolder(QStringLiteral("log")));
        auto extraction = NewExtraction();
        Run(*extraction);
        return extraction;
    }

    // The main window's calling order: start, then poll while serving events.
    static void Run(TVideoInfoExtractProcess& Extraction)
    {
        Extraction.Start();
        EXPECT_TRUE(Extraction.IsRunning());
        WaitUntilDone(Extraction);
    }

    static void WaitUntilDone(TVideoInfoExtractProcess& Extraction)
    {
        QDeadlineTimer deadline(WaitLimit(30000));
        TWaitLoop::WaitWhile([&]() { return Extraction.IsRunning(); }, 20, [&]() { return deadline.hasExpired(); });
        ASSERT_FALSE(Extraction.IsRunning());
    }

    QString FTempDir;
    TSettings FSettings;
    TShippedCatalogue FCatalogue;
    TFakeEngine FEngine;
};

TEST_F(VideoInfoExtractorTest, AccountAndProxyReachTheEngineInItsConfigFileAsOneArgumentEach)
{
    struct TCase {
        bool UseUserName;
        QString UserName;
        QString Password;
        QString Proxy;
        QString Link;
        QString Cmd; // {C} stands for the config file's name; empty: not compared
        QStringList Options;
    };
    const QString start = QStringLiteral(" --all-subs -j --no-playlist --playlist-start 1 --playlist-end 1 ");
    const QString named =
        start + QStringLiteral(" --ignore-config --config-locations \"{C}\"  \"") + kLink + QLatin1Char('"');
    const QString hostileLink = QStringLiteral("https://e.example/watch?v=a\" --exec \"touch x");
    const QString plain = start + QStringLiteral(" --ignore-config  \"") + kLink + QLatin1Char('"');
    const TCase cases[] = {
        {false, {}, {}, {}, kLink, plain, {}},
        {true,
         QStringLiteral("  me  "),
         QStringLiteral(" s3cret "),
         {},
         kLink,
         named,
         {QStringLiteral("-u"), QStringLiteral("me"), QStringLiteral("-p"), QStringLiteral("s3cret")}},
        {true, QStringLiteral("me"), QStringLiteral("  \t "), {}, kLink, plain, {}},
        {true, QStringLiteral("   "), QStringLiteral("pw"), {}, kLink, plain, {}},
        {false, QStringLiteral("me"), QStringLiteral("pw"), {}, kLink, plain, {}},
        // The proxy as the argument text gave it, its leading blank a separator.
        {false,
         {},
         {},
         QStringLiteral(" socks5://127.0.0.1:1080"),
         kLink,
         named,
         {QStringLiteral("--proxy"), QStringLiteral("socks5://127.0.0.1:1080")}},
        // Values that would split or close a quote stay one argument each.
        {true,
         QStringLiteral("John Smith"),
         QStringLiteral("x' \" --exec \"touch pwned # it's"),
         QStringLiteral("http://h:1 --exec x"),
         hostileLink,
         {},
         {QStringLiteral("-u"), QStringLiteral("John Smith"), QStringLiteral("-p"),
          QStringLiteral("x' \" --exec \"touch pwned # it's"), QStringLiteral("--proxy"),
          QStringLiteral("http://h:1 --exec x")}},
    };
    FEngine.SetControl(QStringLiteral("json=%1\n").arg(WriteDump(QStringLiteral("clip.json"), Dump())));
    int calls = 0;
    int configs = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Options.join(' ').toStdString());
        FSettings.UseUserName = c.UseUserName;
        FSettings.UserName = c.UserName;
        FSettings.Password = c.Password;
        FSettings.Proxy = c.Proxy;
        const auto extraction = NewExtraction(c.Link);
        Run(*extraction);
        EXPECT_EQ(extraction->ErrorMsg(), QString());
        EXPECT_EQ(extraction->VideoInfo()->Url(), c.Link);
        const QList<QStringList> engineCalls = FEngine.Calls();
        ASSERT_EQ(engineCalls.size(), ++calls);
        const QList<TFakeEngine::TConfigRead> reads = FEngine.ConfigReads();
        if (c.Options.isEmpty()) {
            EXPECT_EQ(reads.size(), configs) << "no config file without account and proxy";
            EXPECT_EQ(engineCalls.last(), kFixedArguments + QStringList{c.Link});
            EXPECT_EQ(extraction->Cmd(), c.Cmd);
            continue;
        }
        ASSERT_EQ(reads.size(), ++configs);
        const TFakeEngine::TConfigRead& read = reads.last();
        EXPECT_EQ(read.Options, c.Options);
        EXPECT_EQ(read.Mode, 0600);
        const QFileInfo file(read.Path);
        EXPECT_EQ(file.absolutePath(), FTempDir);
        EXPECT_FALSE(file.exists()) << "deleted when the run ended";
        EXPECT_EQ(engineCalls.last(),
                  kFixedArguments + QStringList({QStringLiteral("--config-locations"), file.fileName(), c.Link}));
        if (!c.Cmd.isEmpty()) {
            EXPECT_EQ(extraction->Cmd(), QString(c.Cmd).replace(QStringLiteral("{C}"), file.fileName()));
        }
    }
}

TEST_F(VideoInfoExtractorTest, ThePreviewIsFetchedThroughTheProxyTheEngineGets)
{
    TLoopbackHttpServer proxy;
    // The preview's host does not exist: only the proxy can answer for it.
    proxy.Route("http://previews.invalid/vi/clip1/hq.jpg",
                TLoopbackHttpServer::Answer(EncodedPicture(QSize(168, 94), "jpeg")));
    FSettings.Proxy = QLatin1Char(' ') + proxy.ProxyUrl(QStringLiteral("bob:Pr0xy%40Pass"));
    QJsonObject dump = Dump();
    dump[QStringLiteral("thumbnail")] = QStringLiteral("http://previews.invalid/vi/clip1/hq.jpg");
    FEngine.SetControl(QStringLiteral("json=%1\n").arg(WriteDump(QStringLiteral("clip.json"), dump)));

    const auto extraction = NewExtraction();
    Run(*extraction);

    EXPECT_EQ(extraction->ErrorMsg(), QString());
    EXPECT_FALSE(extraction->VideoInfo()->ImagePath().isEmpty());
    const QList<TLoopbackHttpServer::TRequest> requests = proxy.Requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].Target, QByteArray("http://previews.invalid/vi/clip1/hq.jpg"));
    EXPECT_EQ(requests[0].Headers.value("proxy-authorization"), "Basic " + QByteArray("bob:Pr0xy@Pass").toBase64());
    // The same proxy as the engine's.
    ASSERT_EQ(FEngine.ConfigReads().size(), 1);
    EXPECT_EQ(FEngine.ConfigReads()[0].Options,
              (QStringList{QStringLiteral("--proxy"), proxy.ProxyUrl(QStringLiteral("bob:Pr0xy%40Pass"))}));
}

TEST_F(VideoInfoExtractorTest, TheConfigFileLivesOnlyWhileTheEngineRuns)
{
    FSettings.UseUserName = true;
    FSettings.UserName = QStringLiteral("Account Name");
    FSettings.Password = QStringLiteral("s3cret");
    FSettings.Proxy = QStringLiteral("http://bob:Pr0xyPass@127.0.0.1:3128");
    const QStringList options = {QStringLiteral("-u"),      QStringLiteral("Account Name"),
                                 QStringLiteral("-p"),      QStringLiteral("s3cret"),
                                 QStringLiteral("--proxy"), QStringLiteral("http://bob:Pr0xyPass@127.0.0.1:3128")};
    const QString pidFile = FEngine.Folder() + QStringLiteral("/pid");
    const QString clip = WriteDump(QStringLiteral("clip.json"), Dump());
    enum TEnd { Repeated, Stopped, Released };
    struct TCase {
        const char* Name;
        TEnd End;
        bool UseYoutubeDl;
        QString Rules;
        int Reads;
    };
    const TCase cases[] = {
        // The second, synchronous run gets the file anew.
        {"repeated run", Repeated, true,
         QStringLiteral("json=%1\n[call=1]\nexit=1\nstderr_after=ERROR: flaky\\n\n").arg(clip), 2},
        {"stopped run", Stopped, false, QStringLiteral("hang=1\npidfile=%1\n").arg(pidFile), 1},
        {"released while running", Released, false, QStringLiteral("hang=1\npidfile=%1\n").arg(pidFile), 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TFakeEngine engine;
        engine.SetControl(c.Rules);
        QFile::remove(pidFile);
        FSettings.UseYoutubeDl = c.UseYoutubeDl;
        auto extraction = NewExtraction();
        extraction->Start();
        if (c.End == Repeated) {
            WaitUntilDone(*extraction);
            EXPECT_EQ(extraction->ErrorMsg(), QString());
            EXPECT_EQ(extraction->VideoInfo()->Title(), QStringLiteral("A Clip"));
        } else {
            QDeadlineTimer deadline(WaitLimit(10000));
            TWaitLoop::WaitWhile([&]() { return ReadFile(pidFile).trimmed().isEmpty(); }, 20,
                                 [&]() { return deadline.hasExpired(); });
            ASSERT_EQ(engine.ConfigReads().size(), 1);
            EXPECT_TRUE(QFileInfo::exists(engine.ConfigReads().first().Path)) << "there while the engine runs";
            if (c.End == Stopped) {
                extraction->Stop();
                WaitUntilDone(*extraction);
            } else {
                extraction.reset();
            }
        }
        const QList<TFakeEngine::TConfigRead> reads = engine.ConfigReads();
        ASSERT_EQ(reads.size(), c.Reads);
        for (const TFakeEngine::TConfigRead& read : reads) {
            EXPECT_EQ(read.Options, options);
            EXPECT_EQ(read.Mode, 0600);
        }
        EXPECT_EQ(QDir(FTempDir).entryList(QDir::Files | QDir::Hidden), QStringList()) << "the file is gone";
        const QString flag =
            c.UseYoutubeDl ? QStringLiteral("--config-location") : QStringLiteral("--config-locations");
        for (const QStringList& call : engine.Calls()) {
            EXPECT_EQ(call.indexOf(flag), kFixedArguments.size());
            for (const QString& argument : call)
                for (const QString& secret :
                     {QStringLiteral("s3cret"), QStringLiteral("Pr0xyPass"), QStringLiteral("Account")})
                    EXPECT_FALSE(argument.contains(secret)) << argument.toStdString();
        }
    }
}

TEST_F(VideoInfoExtractorTest, ALinkThatLooksLikeAnOptionReachesTheEngineAsTheLink)
{
    FEngine.SetControl(QStringLiteral("json=%1\n").arg(WriteDump(QStringLiteral("clip.json"), Dump())));
    int calls = 0;
    for (const QString& link :
         {QStringLiteral("-h"), QStringLiteral("--version"), QStringLiteral("--exec=touch${IFS}x")}) {
        SCOPED_TRACE(link.toStdString());
        const auto extraction = NewExtraction(link);
        Run(*extraction);
        EXPECT_EQ(extraction->ErrorMsg(), QString());
        EXPECT_EQ(extraction->VideoInfo()->Title(), QStringLiteral("A Clip"));
        EXPECT_TRUE(extraction->Cmd().endsWith(QStringLiteral(" -- \"") + link + QLatin1Char('"')))
            << extraction->Cmd().toStdString();
        const QList<QStringList> engineCalls = FEngine.Calls();
        ASSERT_EQ(engineCalls.size(), ++calls) << "one run, no second one";
        EXPECT_EQ(engineCalls.last(), kFixedArguments + QStringList({QStringLiteral("--"), link}));
    }
}

TEST_F(VideoInfoExtractorTest, FindsTheIndentedDumpAfterTheEngineWarning)
{
    FEngine.SetControl(QStringLiteral("stdout_before=WARNING: Falling back on generic information extractor.\\n\n"
                                      "json=%1\n")
                           .arg(WriteDump(QStringLiteral("clip.json"), Dump(), "  ")));
    const auto extraction = NewExtraction();
    Run(*extraction);
    EXPECT_EQ(extraction->ErrorMsg(), QString());
    const TVideoInfo& video = *extraction->VideoInfo();
    EXPECT_EQ(video.Title(), QStringLiteral("A Clip"));
    EXPECT_EQ(video.Duration(), 3);
    EXPECT_EQ(FormatChoices(video),
              (QStringList{QStringLiteral("7 1080p MP4=137"), QStringLiteral("29 Audio M4A 128 kbps=140")}));
    EXPECT_EQ(SubtitleChoices(video), (QStringList{QStringLiteral("/No subtitles/"), QStringLiteral("en/English/vtt"),
                                                   QStringLiteral("de/German/vtt")}));
    EXPECT_TRUE(video.ImagePath().isEmpty());
    EXPECT_EQ(FEngine.Calls().size(), 1);
    const QStringList log = LoggedEntries();
    EXPECT_TRUE(log.contains(QStringLiteral("info|ParseConsoleOutput exit code: 0")));
    EXPECT_FALSE(log.contains(QStringLiteral("error|ProcessTerminate ParseConsoleOutput failed, trying thread.")));

    // The caller takes the video; the extraction can go without it.
    std::unique_ptr<TVideoInfo> taken = extraction->TakeVideoInfo();
    EXPECT_EQ(extraction->VideoInfo(), nullptr);
    EXPECT_EQ(taken->Title(), QStringLiteral("A Clip"));
}

// The engine's warnings and deprecation notes before the dump never fail the run and go to the log
// as warnings; the one of a missing JavaScript runtime stays with the video. After a failure, the
// error is the engine's last line that is no warning.
TEST_F(VideoInfoExtractorTest, WarningsNeverFailTheRunAndAMissingRuntimeIsKeptWithTheVideo)
{
    const QString clip = WriteDump(QStringLiteral("clip.json"), Dump());
    const QString runtime = QStringLiteral("WARNING: [youtube] clip1: No supported JavaScript runtime could be found. "
                                           "Only deno is enabled by default");
    const QString deprecated = QStringLiteral("Deprecated Feature: Passing --all-subs is deprecated");
    const struct {
        QString Rules;
        QString ErrorMsg;
        bool RuntimeMissing;
        QStringList Warnings;
    } cases[] = {
        {QStringLiteral("json=%1\nstdout_before=%2\\n%3\\n\n").arg(clip, deprecated, runtime),
         {},
         true,
         {deprecated, runtime}},
        {QStringLiteral("json=%1\nstdout_before=%2\\n\nstderr_after=WARNING: after the dump\\n\n")
             .arg(clip, deprecated),
         {},
         false,
         {deprecated, QStringLiteral("WARNING: after the dump")}},
        {QStringLiteral("json=/missing.json\nstderr_after=WARNING: late words\\n\n"),
         QStringLiteral(
             "ERROR: [generic] Unable to download webpage: HTTP Error 404: Not Found (caused by <HTTPError 404: "
             "'Not Found'>)"),
         false,
         {QStringLiteral("WARNING: late words")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Rules.toStdString());
        TFakeEngine engine;
        const auto extraction = RunAgainst(engine, c.Rules);
        EXPECT_EQ(extraction->ErrorMsg(), c.ErrorMsg);
        EXPECT_EQ(extraction->VideoInfo()->Title(), c.ErrorMsg.isEmpty() ? QStringLiteral("A Clip") : QString());
        EXPECT_EQ(extraction->VideoInfo()->JsRuntimeMissing(), c.RuntimeMissing);
        const QStringList log = LoggedEntries();
        for (const QString& warning : c.Warnings)
            EXPECT_GE(log.count(QStringLiteral("warn|Engine: ") + warning), 1) << log.join('\n').toStdString();
    }
}

TEST_F(VideoInfoExtractorTest, AFailedRunIsRepeatedOnceAndTheSecondResultIsFinal)
{
    struct TCase {
        QString Rules;
        QString ErrorMsg;
        QString Title;
        int Calls = 2;
    };
    const QString clip = WriteDump(QStringLiteral("clip.json"), Dump());
    const QString untitled = WriteDump(QStringLiteral("untitled.json"), Dump(QString()));
    const QString broken = WriteDump(QStringLiteral("broken.json"), {{QStringLiteral("formats"), QJsonArray{1, 2}}});
    const QString text = FEngine.Folder() + QStringLiteral("/text.txt");
    WriteFile(text, "[generic] clip1: Requesting header\nno dump here\n");
    const QString nothing = FEngine.Folder() + QStringLiteral("/nothing.txt");
    WriteFile(nothing, QByteArray());
    const TCase cases[] = {
        // The engine's own error, the second time with other words.
        {QStringLiteral("json=/missing.json\n[call=1]\nstderr_after=ERROR: first\\n\n[call=2]\n"
                        "stderr_after=ERROR: second\\n\n"),
         QStringLiteral("ERROR: second"),
         {}},
        // The second run reads well.
        {QStringLiteral("json=%1\n[call=1]\nexit=1\nstderr_after=ERROR: flaky\\n\n").arg(clip),
         {},
         QStringLiteral("A Clip")},
        // A first reading without title leaves nothing behind for the second.
        {QStringLiteral("[call=1]\njson=%1\n[call=2]\njson=%2\n").arg(untitled, clip), {}, QStringLiteral("A Clip")},
        {QStringLiteral("json=%1\n").arg(untitled), QStringLiteral("Unable to get video title"), {}},
        {QStringLiteral("raw=%1\n").arg(text), QStringLiteral("Error when getting video title."), {}},
        {QStringLiteral("json=%1\n").arg(broken), QStringLiteral("Error when getting video title."), {}},
        // A failure without a word is no error text, so no second run: the caller finds no formats.
        {QStringLiteral("raw=%1\nexit=3\n").arg(nothing), {}, {}, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Rules.toStdString());
        TFakeEngine engine;
        const auto extraction = RunAgainst(engine, c.Rules);
        EXPECT_EQ(extraction->ErrorMsg(), c.ErrorMsg);
        EXPECT_EQ(extraction->VideoInfo()->Title(), c.Title);
        if (!c.Title.isEmpty()) {
            EXPECT_EQ(extraction->VideoInfo()->Subtitles().size(), 3);
        }
        const QList<QStringList> calls = engine.Calls();
        ASSERT_EQ(calls.size(), c.Calls);
        EXPECT_EQ(calls.first(), calls.last());
        const QStringList log = LoggedEntries();
        EXPECT_EQ(log.count(QStringLiteral("info|ParseConsoleOutput invoked.")), c.Calls);
        EXPECT_EQ(log.count(QStringLiteral("error|ProcessTerminate ParseConsoleOutput failed, trying thread.")),
                  c.Calls - 1);
    }
}

TEST_F(VideoInfoExtractorTest, TheSecondRunFindsADumpLongerThanOneRead)
{
    QJsonObject dump = Dump();
    QJsonArray formats;
    for (int i = 0; i < 4000; ++i)
        formats.append(
            QJsonObject{{QStringLiteral("format_id"), QString::number(1000 + i)},
                        {QStringLiteral("url"), QStringLiteral("https://media.example/") + QString(600, 'u')}});
    formats.append(QJsonObject{{QStringLiteral("format_id"), QStringLiteral("22")}});
    dump[QStringLiteral("formats")] = formats;
    FEngine.SetControl(QStringLiteral("json=%1\n[call=1]\nexit=1\n[call=2]\nstderr_after=WARNING: late words\\n\n")
                           .arg(WriteDump(QStringLiteral("long.json"), dump)));
    const auto extraction = NewExtraction();
    Run(*extraction);
    EXPECT_EQ(extraction->ErrorMsg(), QString());
    EXPECT_EQ(FormatChoices(*extraction->VideoInfo()), QStringList{QStringLiteral("13 720p MP4 (single file)=22")});
    EXPECT_EQ(FEngine.Calls().size(), 2);
}

TEST_F(VideoInfoExtractorTest, AStopEndsTheRunWithoutReadingOrError)
{
    FEngine.SetControl(QStringLiteral("delay=20000\nhang=1\n"));
    const auto extraction = NewExtraction();
    extraction->Start();
    // Stopped once the engine runs, not after a guessed time.
    ASSERT_TRUE(WaitFor([&]() { return FEngine.Calls().size() == 1; }));
    extraction->Stop();
    EXPECT_TRUE(extraction->IsRunning()); // until the termination event has been handled
    WaitUntilDone(*extraction);
    EXPECT_EQ(extraction->ErrorMsg(), QString());
    EXPECT_EQ(SubtitleChoices(*extraction->VideoInfo()), QStringList{QStringLiteral("/No subtitles/")});
    EXPECT_TRUE(extraction->VideoInfo()->InterfaceFormats().empty());
    EXPECT_EQ(FEngine.Calls().size(), 1);
    EXPECT_FALSE(LoggedEntries().contains(QStringLiteral("info|ParseConsoleOutput invoked.")));
    extraction->Stop(); // nothing runs any more
}

TEST_F(VideoInfoExtractorTest, ReleasingARunningExtractionEndsTheEngine)
{
    const QString pidFile = FEngine.Folder() + QStringLiteral("/pid");
    FEngine.SetControl(QStringLiteral("pidfile=%1\nhang=1\n").arg(pidFile));
    auto extraction = NewExtraction();
    extraction->Start();
    QDeadlineTimer deadline(WaitLimit(10000));
    TWaitLoop::WaitWhile([&]() { return ReadFile(pidFile).trimmed().isEmpty(); }, 20,
                         [&]() { return deadline.hasExpired(); });
    const pid_t pid = ReadFile(pidFile).trimmed().toInt();
    ASSERT_GT(pid, 0);
    extraction.reset();
    EXPECT_EQ(::kill(pid, 0), -1);
    TWaitLoop::ServeFor(50); // no event reaches the released object
}

TEST_F(VideoInfoExtractorTest, ThePreviewIsFetchedAndDecodedWhileTheWindowServesEventsAndAStopEndsIt)
{
    // The site holds the picture back until the test lets it go; the test can do so only while
    // its own thread serves events.
    TLoopbackHttpServer server;
    THeldPicture held(server, "/held.jpg");
    QJsonObject dump = Dump();
    dump[QStringLiteral("thumbnail")] = held.Url();
    FEngine.SetControl(QStringLiteral("json=") + WriteDump(QStringLiteral("held.json"), dump));

    auto extraction = NewExtraction();
    extraction->Start();
    QDeadlineTimer deadline(WaitLimit(30000));
    bool runningWhileHeld = false;
    TWaitLoop::WaitWhile(
        [&] {
            if (held.Asked() && !held.Released()) {
                runningWhileHeld = extraction->IsRunning();
                held.Release();
            }
            return extraction->IsRunning();
        },
        20, [&] { return deadline.hasExpired(); });
    ASSERT_FALSE(extraction->IsRunning());
    EXPECT_TRUE(runningWhileHeld) << "the run lasts until its preview is read";
    EXPECT_EQ(extraction->ErrorMsg(), QString());
    ASSERT_FALSE(extraction->VideoInfo()->ImagePath().isEmpty()) << "the site answered in time";
    EXPECT_EQ(PictureSize(extraction->VideoInfo()->ImagePath()), QSize(84, 47));

    // A stop while the picture is held back ends the run without waiting for the site.
    held.Reset();
    auto stopped = NewExtraction();
    stopped->Start();
    deadline.setRemainingTime(WaitLimit(30000));
    TWaitLoop::WaitWhile([&] { return !held.Asked(); }, 20, [&] { return deadline.hasExpired(); });
    ASSERT_TRUE(held.Asked());
    stopped->Stop();
    WaitUntilDone(*stopped);
    EXPECT_FALSE(held.Released()) << "the site still holds the picture";
}

TEST_F(VideoInfoExtractorTest, AnEngineThatCannotStartRaises)
{
    TVideoInfoExtractProcess extraction(kLink, TTestEnvironment::Root() + QStringLiteral("/no-engine"), FTempDir,
                                        FSettings, FCatalogue.InterfaceFormats(), FCatalogue.KnownLangCodes());
    EXPECT_THROW(extraction.Start(), EProcessStartError);
    EXPECT_FALSE(extraction.IsRunning());
}

} // namespace
