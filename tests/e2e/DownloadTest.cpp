// Downloads from the loopback video site with the real yt-dlp and ffmpeg, through the command
// generator and the download process, and checks what lands in the output folder.
#include "commandline/Commandline.Generator.h"
#include "commandline/Commandline.Prepare.h"
#include "common/MediaProbe.h"
#include "common/TestCatalogue.h"
#include "common/TestDownloadHost.h"
#include "common/TestEnvironment.h"
#include "common/VideoSite.h"
#include "common/WaitFor.h"
#include "model/DataAccess.EncodingTemplates.h"
#include "model/Types.Settings.h"
#include "process/Process.Downloader.h"
#include "process/Process.EngineErrors.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString kTitle = QStringLiteral("Loopback Video One");

// The text of the first subtitle track, as SubRip.
QString SubtitleText(const QString& Path)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), Path, QStringLiteral("-map"),
                  QStringLiteral("0:s:0"), QStringLiteral("-f"), QStringLiteral("srt"), QStringLiteral("-")});
    if (!ffmpeg.waitForFinished(WaitLimit(60000)) || ffmpeg.exitCode() != 0)
        return QStringLiteral("ffmpeg failed: ") + QString::fromUtf8(ffmpeg.readAllStandardError());
    return QString::fromUtf8(ffmpeg.readAllStandardOutput());
}

class RealDownload : public ::testing::Test {
protected:
    RealDownload()
        : FTemp(TTestEnvironment::NewFolder(QStringLiteral("temp")))
        , FOutput(TTestEnvironment::NewFolder(QStringLiteral("output")))
        , FCatalogue(MakeCatalogue({{QStringLiteral("140"), ftAudio, tofM4a},
                                    {QStringLiteral("251"), ftAudio, tofWebm},
                                    {QStringLiteral("137"), ftVideo, tofMp4},
                                    {QStringLiteral("248"), ftVideo, tofWebm},
                                    {QStringLiteral("18"), ftVideoAudio, tofMp4},
                                    {QStringLiteral("22"), ftVideoAudio, tofMp4},
                                    {QStringLiteral("43"), ftVideoAudio, tofWebm}}))
        , FTemplates(QStringLiteral(NORVAN_OUTPUT_DIR "/Data/data.db"))
    {
        FHost.EnginePath = QStandardPaths::findExecutable(QStringLiteral("yt-dlp"));
        FHost.FFmpegPath = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        FHost.OutputsFolder = TTestEnvironment::NewFolder(QStringLiteral("BackendOutputs"));
        FSettings.OutputFolderPath = FOutput;
        FTemplates.LoadData();
        TVideoSite::TVideo video;
        video.Id = QStringLiteral("e2e001");
        video.Title = kTitle;
        video.Formats.append(QStringLiteral("43"));
        // Most sites serve captions without a "Language" line.
        video.SubtitleLangs.append(QStringLiteral("fr"));
        video.BareSubtitleLangs = {QStringLiteral("fr")};
        FSite.AddVideo(video);
        FSite.AddVideo(TVideoSite::Chaptered(kChaptered, kChapteredTitle));
    }

    void SetUp() override
    {
        ASSERT_FALSE(FHost.EnginePath.isEmpty()) << "yt-dlp is not installed";
        ASSERT_FALSE(FHost.FFmpegPath.isEmpty()) << "ffmpeg is not installed";
    }

    const TEncodingTemplate* Template(const QString& Title) const
    {
        for (const auto& entry : FTemplates.Templates())
            if (entry->Title() == Title)
                return entry.get();
        return nullptr;
    }

    // Generates and runs one download; the events as text.
    QStringList Download(const QString& Code, const QString& Subtitle, const TEncodingTemplate* Conversion = nullptr,
                         TOverwrite Overwrite = owOverwrite, const QString& Url = QString(),
                         const TTimeRange& Part = {}, const QString& Title = kTitle)
    {
        TCommandLineGenerator generator(FSettings, FTemp, Conversion, FHost.FFmpegPath);
        generator.SetSponsorBlockApi(FSponsorBlockApi);
        auto commandLine = std::make_unique<TCommandLine>();
        QString error;
        const QString url = Url.isEmpty() ? FSite.WatchUrl(QStringLiteral("e2e001")) : Url;
        EXPECT_TRUE(generator.GenerateCommandLine({url, FindCatalogueFormat(FCatalogue, Code), Subtitle, Title, Part},
                                                  *commandLine, error));
        FProcess = std::make_unique<TDownloadProcess>(FHost, url.contains(kChaptered) ? 30 : 4);
        FProcess->SetCommandLine(std::move(commandLine));
        QStringList events;
        bool ended = false;
        FProcess->DownloadState = [&](const QString& Msg) { events.append(QStringLiteral("state:") + Msg); };
        FProcess->DownloadDone = [&](TDownloadEnd How, const QString& Msg) {
            events.append(How == deSkipped ? QStringLiteral("skipped")
                                           : QStringLiteral("done:%1:%2").arg(How == deDone ? 1 : 0).arg(Msg));
            ended = true;
        };
        FProcess->DownloadProgress = [&](const TProgressData& Data, const QString&) {
            ++FProgressReports;
            if (OnProgress)
                OnProgress(Data);
        };
        FProcess->Start(Overwrite);
        EXPECT_TRUE(WaitFor([&]() { return ended; }, 180000)) << events.join('\n').toStdString();
        TWaitLoop::ServeFor(20);
        return events;
    }

    QStringList Files(const QString& Folder) const
    {
        return QDir(Folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    QString Transcripts() const { return FilesText(FHost.OutputsFolder); }

    // The 30-second video with three chapters.
    QStringList DownloadChaptered(const QString& Code, const TEncodingTemplate* Conversion = nullptr,
                                  const TTimeRange& Part = {})
    {
        return Download(Code, QString(), Conversion, owOverwrite, FSite.WatchUrl(kChaptered), Part, kChapteredTitle);
    }
    QString Output(const QString& Name) const { return FOutput + QLatin1Char('/') + Name; }
    void EmptyFolders()
    {
        for (const QString& folder : {FOutput, FHost.OutputsFolder}) {
            QDir(folder).removeRecursively();
            QDir().mkpath(folder);
        }
    }

    static inline const QString kChaptered = QStringLiteral("chap30");
    static inline const QString kChapteredTitle = QStringLiteral("Chaptered Video");

    TVideoSite FSite;
    TTestDownloadHost FHost;
    QString FSponsorBlockApi;
    QString FTemp;
    QString FOutput;
    TSettings FSettings;
    TInterfaceFormatList FCatalogue;
    TEncodingTemplateDataAccess FTemplates;
    std::unique_ptr<TDownloadProcess> FProcess;
    int FProgressReports = 0;
    std::function<void(const TProgressData&)> OnProgress;
};

TEST_F(RealDownload, RecipesLeaveTheExpectedFileWithItsStreams)
{
    struct TCase {
        QString Code;
        QString Subtitle;
        QString Conversion;
        QString File;
        QStringList Streams;
        int Steps;
    };
    const QList<TCase> cases = {
        {"137", "en", "", kTitle + ".mp4", {"video:h264", "audio:aac", "subtitle:mov_text"}, 3},
        {"18", "fr", "", kTitle + ".mp4", {"video:h264", "audio:aac", "subtitle:mov_text"}, 2},
        {"137", "en", "MP3 192 kbps", kTitle + ".mp3", {"audio:mp3"}, 4},
        {"43", "en", "", kTitle + ".webm", {"video:vp9", "audio:opus", "subtitle:webvtt"}, 2},
        {"140", "", "", kTitle + ".m4a", {"audio:aac"}, 1},
        {"251", "de", "", kTitle + ".webm", {"audio:opus"}, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE((c.Code + QLatin1Char('/') + c.Subtitle + QLatin1Char('/') + c.Conversion).toStdString());
        QDir(FHost.OutputsFolder).removeRecursively();
        QDir().mkpath(FHost.OutputsFolder);
        const TEncodingTemplate* conversion = c.Conversion.isEmpty() ? nullptr : Template(c.Conversion);
        ASSERT_EQ(conversion == nullptr, c.Conversion.isEmpty());
        const QStringList events = Download(c.Code, c.Subtitle, conversion);
        ASSERT_EQ(events.last(), QStringLiteral("done:1:Done")) << Transcripts().toStdString();
        EXPECT_EQ(Files(FOutput), QStringList({c.File}));
        EXPECT_EQ(Streams(FOutput + QLatin1Char('/') + c.File), c.Streams);
        if (c.Streams.last().startsWith(QLatin1String("subtitle:"))) {
            const QString text = SubtitleText(FOutput + QLatin1Char('/') + c.File);
            EXPECT_TRUE(text.contains(c.Subtitle + QStringLiteral(" caption one"))) << text.toStdString();
            EXPECT_TRUE(text.contains(c.Subtitle + QStringLiteral(" caption two"))) << text.toStdString();
        }
        EXPECT_EQ(Files(FTemp), QStringList());
        EXPECT_EQ(Files(FHost.OutputsFolder).size(), c.Steps);
        QFile::remove(FOutput + QLatin1Char('/') + c.File);
    }
    EXPECT_GT(FProgressReports, 0);
}

TEST_F(RealDownload, ATempFolderWhosePathTheEngineWouldRewriteIsUsedAsItIs)
{
    // yt-dlp expands variables and template fields in the paths it is given; ffmpeg does not.
    const QString parent = FTemp;
    const QString name = QStringLiteral("a $HOME b %(id)s c");
    FTemp = parent + QLatin1Char('/') + name;
    ASSERT_TRUE(QDir().mkpath(FTemp));
    struct TCase {
        QString Code;
        QString Subtitle;
        QString Conversion;
        QString File;
        QStringList Streams;
    };
    const QList<TCase> cases = {
        {"137", "en", "", kTitle + ".mp4", {"video:h264", "audio:aac", "subtitle:mov_text"}},
        {"140", "", "MP3 192 kbps", kTitle + ".mp3", {"audio:mp3"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE((c.Code + QLatin1Char('/') + c.Conversion).toStdString());
        const TEncodingTemplate* conversion = c.Conversion.isEmpty() ? nullptr : Template(c.Conversion);
        const QStringList events = Download(c.Code, c.Subtitle, conversion);
        ASSERT_EQ(events.last(), QStringLiteral("done:1:Done")) << Transcripts().toStdString();
        EXPECT_EQ(Files(FOutput), QStringList({c.File}));
        EXPECT_EQ(Streams(FOutput + QLatin1Char('/') + c.File), c.Streams);
        EXPECT_EQ(Files(FTemp), QStringList());
        EXPECT_EQ(QDir(parent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({name}))
            << "nothing was written beside the folder";
        QFile::remove(FOutput + QLatin1Char('/') + c.File);
    }
}

TEST_F(RealDownload, TheEngineReadsAccountAndProxyFromItsPrivateFile)
{
    FSettings.UseUserName = true;
    FSettings.UserName = QStringLiteral("viewer");
    FSettings.Password = QStringLiteral("it's #1 \"pw\"");
    // The site asks for no account: the download goes through with it.
    ASSERT_EQ(Download(QStringLiteral("140"), QString()).last(), QStringLiteral("done:1:Done"))
        << Transcripts().toStdString();
    EXPECT_TRUE(Transcripts().contains(QStringLiteral("['-u', 'PRIVATE', '-p', 'PRIVATE']")))
        << "the engine found two options in the file";
    EXPECT_TRUE(Transcripts().contains(QStringLiteral(" -u \"********\" -p \"********\" ")));
    EXPECT_FALSE(Transcripts().contains(QStringLiteral("viewer"))) << "the log package holds no account name";

    // The loopback server as the proxy: the engine sends it the proxy's credentials, and the page
    // it asks for through it is not found.
    QDir(FHost.OutputsFolder).removeRecursively();
    QDir().mkpath(FHost.OutputsFolder);
    FSettings.Proxy = QStringLiteral("http://bob:Pr0xyPass@127.0.0.1:%1").arg(FSite.Server().Port());
    EXPECT_EQ(Download(QStringLiteral("140"), QString()).last(), QStringLiteral("done:0:Download failed."));
    bool proxied = false;
    for (const TLoopbackHttpServer::TRequest& request : FSite.Server().Requests())
        if (request.Target.startsWith("http://"))
            proxied = proxied ||
                      request.Headers.value("proxy-authorization") == "Basic " + QByteArray("bob:Pr0xyPass").toBase64();
    EXPECT_TRUE(proxied);
    const QString transcripts = Transcripts();
    EXPECT_TRUE(transcripts.contains(QStringLiteral("http://bob:********@127.0.0.1:"))) << transcripts.toStdString();
    for (const QString& secret : {QStringLiteral("Pr0xyPass"), QStringLiteral("#1 \"pw\"")})
        EXPECT_FALSE(transcripts.contains(secret)) << secret.toStdString();
    EXPECT_EQ(Files(FTemp), QStringList());
}

TEST_F(RealDownload, OverwriteModesWithRealFiles)
{
    const QString target = FOutput + QLatin1Char('/') + kTitle + QStringLiteral(".m4a");
    WriteFile(target, "old");

    EXPECT_EQ(Download(QStringLiteral("140"), QString(), nullptr, owSkip).last(), QStringLiteral("skipped"));
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_EQ(Files(FHost.OutputsFolder), QStringList()) << "nothing ran";

    EXPECT_EQ(Download(QStringLiteral("140"), QString(), nullptr, owAddIndex).last(), QStringLiteral("done:1:Done"));
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_EQ(Streams(FOutput + QLatin1Char('/') + kTitle + QStringLiteral("_1.m4a")), QStringList({"audio:aac"}));

    EXPECT_EQ(Download(QStringLiteral("140"), QString(), nullptr, owOverwrite).last(), QStringLiteral("done:1:Done"));
    EXPECT_EQ(Streams(target), QStringList({"audio:aac"}));
    EXPECT_EQ(Files(FOutput), QStringList({kTitle + QStringLiteral(".m4a"), kTitle + QStringLiteral("_1.m4a")}));
    EXPECT_EQ(Files(FTemp), QStringList());
}

TEST_F(RealDownload, EngineFailuresEndTheDownloadWithNothingLeft)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString refused = QStringLiteral("http://127.0.0.1:%1/watch?v=e2e001").arg(closed.serverPort());
    closed.close();
    struct TCase {
        const char* Name;
        QString Code;
        QString Url;
        // What the row reads: a known failure's short message, else "Download failed.".
        QString Message;
    };
    const QList<TCase> cases = {
        {"missing format", QStringLiteral("22"), FSite.WatchUrl(QStringLiteral("vid002")),
         TEngineErrors::kFormatNotOffered + QLatin1Char(' ') + TEngineErrors::kRuntimeMissing},
        {"404", QStringLiteral("18"), FSite.WatchUrl(QStringLiteral("nosuchvideo")), TDownloadProcess::kDownloadFailed},
        {"refused connection", QStringLiteral("18"), refused, TDownloadProcess::kDownloadFailed},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QStringList events = Download(c.Code, QString(), nullptr, owOverwrite, c.Url);
        EXPECT_EQ(events.last(), QStringLiteral("done:0:") + c.Message);
        EXPECT_TRUE(FProcess->EngineError().startsWith(QStringLiteral("ERROR:")))
            << FProcess->EngineError().toStdString();
        EXPECT_EQ(Files(FOutput), QStringList());
        EXPECT_EQ(Files(FTemp), QStringList());
    }
    EXPECT_TRUE(Transcripts().contains(QStringLiteral("ERROR:")));
}

TEST_F(RealDownload, AStopDuringASlowTransferLeavesNoPartFile)
{
    // The video stream comes in small pieces, so the engine is still at work when the stop comes.
    TLoopbackHttpServer::TResponse slow;
    slow.Body = TVideoSite::Media(QStringLiteral("137.mp4"));
    slow.Headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("video/mp4")));
    slow.ChunkSize = 4096;
    slow.ChunkDelayMs = 50;
    FSite.Server().Route(QByteArray("/media/e2e001/137.mp4"), slow);
    bool stopped = false;
    OnProgress = [&](const TProgressData& Data) {
        if (!stopped && FProcess->CommandLine().CommandLineItemIndex() == 1 && Data.Progress > 0) {
            stopped = true;
            FProcess->Stop();
        }
    };
    const QStringList events = Download(QStringLiteral("137"), QStringLiteral("en"));
    EXPECT_TRUE(stopped);
    EXPECT_EQ(events.last(), QStringLiteral("done:0:Stopped by user"));
    EXPECT_EQ(Files(FTemp), QStringList());
    EXPECT_EQ(Files(FOutput), QStringList());
}

TEST_F(RealDownload, APartOfTheVideoIsDownloadedToItsLength)
{
    struct TCase {
        QString Code;
        TTimeRange Part;
        QString Ext;
        QStringList Streams;
    };
    const QList<TCase> cases = {
        {"140", {10, 20, false}, ".m4a", {"audio:aac"}},
        // Both streams of a muxed download are cut alike.
        {"137", {5, 15, false}, ".mp4", {"video:h264", "audio:aac"}},
        {"18", {20, -1, true}, ".mp4", {"video:h264", "audio:aac"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE((c.Code + QLatin1Char(' ') + c.Part.Text()).toStdString());
        EmptyFolders();
        ASSERT_EQ(DownloadChaptered(c.Code, nullptr, c.Part).last(), QStringLiteral("done:1:Done"))
            << Transcripts().toStdString();
        const QString file = Output(kChapteredTitle + c.Ext);
        EXPECT_EQ(Streams(file), c.Streams);
        EXPECT_NEAR(DurationSeconds(file), 10, 0.6) << "of a 30-second video";
        EXPECT_EQ(Files(FTemp), QStringList());
    }
}

TEST_F(RealDownload, ChaptersGoIntoTheFileAndIntoFilesOfTheirOwn)
{
    const QStringList titles = {QStringLiteral("Opening"), QStringLiteral("Middle Part"), QStringLiteral("Ending")};
    struct TCase {
        QString Code;
        bool Split;
        QString Ext;
        QStringList Streams;
    };
    const QList<TCase> cases = {
        {"140", false, ".m4a", {"audio:aac"}},
        {"140", true, ".m4a", {"audio:aac"}},
        {"137", true, ".mp4", {"video:h264", "audio:aac"}},
    };
    FSettings.EmbedChapters = true;
    for (const TCase& c : cases) {
        SCOPED_TRACE((c.Code + (c.Split ? QStringLiteral(" split") : QString())).toStdString());
        EmptyFolders();
        FSettings.SplitChapters = c.Split;
        const QStringList events = DownloadChaptered(c.Code);
        const QString whole = kChapteredTitle + c.Ext;
        EXPECT_EQ(ChapterTitles(Output(whole)), titles) << "the chapter marks are in the file";
        if (!c.Split) {
            ASSERT_EQ(events.last(), QStringLiteral("done:1:Done")) << Transcripts().toStdString();
            EXPECT_EQ(Files(FOutput), QStringList({whole}));
            continue;
        }
        ASSERT_EQ(events.last(), QStringLiteral("done:1:Done: 3 chapter files in \"%1\".").arg(FOutput))
            << Transcripts().toStdString();
        QStringList expected;
        for (int i = 0; i < titles.size(); ++i)
            expected.append(QStringLiteral("%1 - %2 %3%4")
                                .arg(kChapteredTitle)
                                .arg(i + 1, 2, 10, QLatin1Char('0'))
                                .arg(titles[i], c.Ext));
        EXPECT_EQ(FProcess->ChapterFiles().size(), 3);
        EXPECT_EQ(Files(FOutput), expected + QStringList({whole}));
        for (const QString& chapter : expected) {
            SCOPED_TRACE(chapter.toStdString());
            EXPECT_EQ(Streams(Output(chapter)), c.Streams);
            EXPECT_NEAR(DurationSeconds(Output(chapter)), 10, 0.6);
            EXPECT_EQ(ChapterTitles(Output(chapter)), QStringList()) << "a chapter is no longer cut";
        }
        EXPECT_EQ(Files(FTemp), QStringList());
    }
}

// A part's file keeps the marks of the part alone, counted from its start, and is cut along them:
// only the chapters within the part, each as long as its share of it. The bar of each engine step
// runs from 0 to 100 % of the part.
TEST_F(RealDownload, APartsChaptersAreItsOwnAndEachFileItsShare)
{
    struct TCase {
        QString Code;
        TTimeRange Part;
        QString Ext;
        QStringList Titles;
        QList<double> Seconds;
    };
    const QList<TCase> cases = {
        {"140", {5, 15, false}, ".m4a", {"Opening", "Middle Part"}, {5, 5}},
        {"137", {12, 22, false}, ".mp4", {"Middle Part", "Ending"}, {8, 2}},
    };
    FSettings.SplitChapters = true;
    for (const TCase& c : cases) {
        SCOPED_TRACE((c.Code + QLatin1Char(' ') + c.Part.Text()).toStdString());
        EmptyFolders();
        QMap<int, QList<double>> bars;
        OnProgress = [&](const TProgressData& Data) {
            const int step = FProcess->CommandLine().CommandLineItemIndex();
            if (Data.Progress >= 0 && FProcess->CommandLine().CommandLineItems()[step].Backend == bkyoutubedl)
                bars[step].append(double(Data.Progress) / Data.Total);
        };
        ASSERT_EQ(DownloadChaptered(c.Code, nullptr, c.Part).last(),
                  QStringLiteral("done:1:Done: 2 chapter files in \"%1\".").arg(FOutput))
            << Transcripts().toStdString();
        const QString whole = Output(kChapteredTitle + c.Ext);
        EXPECT_EQ(ChapterTitles(whole), c.Titles) << "the part's own marks";
        EXPECT_NEAR(DurationSeconds(whole), 10, 0.6);
        QStringList expected;
        for (int i = 0; i < c.Titles.size(); ++i)
            expected.append(QStringLiteral("%1 - %2 %3%4")
                                .arg(kChapteredTitle)
                                .arg(i + 1, 2, 10, QLatin1Char('0'))
                                .arg(c.Titles[i], c.Ext));
        EXPECT_EQ(Files(FOutput), expected + QStringList({kChapteredTitle + c.Ext}));
        for (int i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(expected[i].toStdString());
            EXPECT_NEAR(DurationSeconds(Output(expected[i])), c.Seconds[i], 0.6);
            EXPECT_FALSE(Streams(Output(expected[i])).isEmpty());
        }
        ASSERT_FALSE(bars.isEmpty());
        for (const QList<double>& bar : bars) {
            EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end())) << "no jump back";
            EXPECT_EQ(bar.last(), 1.0);
        }
        EXPECT_EQ(Files(FTemp), QStringList());
    }
}

TEST_F(RealDownload, TagsAndTheCoverPictureSurviveOurOwnSteps)
{
    FSettings.EmbedMetadata = true;
    FSettings.EmbedThumbnail = true;
    struct TCase {
        QString Code;
        QString Conversion;
        QString Ext;
        QString FirstStream;
    };
    const QList<TCase> cases = {
        // The engine's file is the finished one: the engine puts the picture in.
        {"140", "", ".m4a", "audio:aac"},
        // Our own steps come after it: the last one puts the picture in.
        {"140", "AAC (M4A) 192 kbps", ".m4a", "audio:aac"},
        {"140", "MP3 192 kbps", ".mp3", "audio:mp3"},
        {"137", "", ".mp4", "video:h264"},
        {"18", "MKV (no re-encoding)", ".mkv", "video:h264"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE((c.Code + QLatin1Char('/') + c.Conversion).toStdString());
        EmptyFolders();
        const TEncodingTemplate* conversion = c.Conversion.isEmpty() ? nullptr : Template(c.Conversion);
        ASSERT_EQ(conversion == nullptr, c.Conversion.isEmpty());
        ASSERT_EQ(DownloadChaptered(c.Code, conversion).last(), QStringLiteral("done:1:Done"))
            << Transcripts().toStdString();
        const QString file = Output(kChapteredTitle + c.Ext);
        const QMap<QString, QString> tags = Tags(file);
        EXPECT_EQ(tags.value(QStringLiteral("title")), kChapteredTitle);
        EXPECT_EQ(tags.value(QStringLiteral("artist")), QStringLiteral("Site Uploader"));
        EXPECT_EQ(CoverPictures(file), 1);
        EXPECT_EQ(Streams(file).value(0), c.FirstStream);
        EXPECT_EQ(FProcess->Notes(), QStringList());
        EXPECT_EQ(Files(FTemp), QStringList());
    }
}

// The engine applies SponsorBlock to the videos of the one site the service knows; for the others it
// says so and goes on. The address of the service reaches it from the endpoints.
TEST_F(RealDownload, SponsorBlockOptionsAreTakenAndTheRowIsToldWhenTheEngineLeftThemOut)
{
    TLoopbackHttpServer service;
    service.Route("/api/skipSegments", TLoopbackHttpServer::Answer("[]", 200));
    FSponsorBlockApi = service.Url(QStringLiteral("/"));
    FSettings.SponsorBlockRemove = QStringLiteral("sponsor,selfpromo");
    FSettings.SponsorBlockMark = QStringLiteral("intro");
    ASSERT_EQ(DownloadChaptered(QStringLiteral("140")).last(),
              QStringLiteral("done:1:Done. SponsorBlock was not applied."))
        << Transcripts().toStdString();
    EXPECT_EQ(FProcess->Notes(), QStringList({QStringLiteral("SponsorBlock is not supported for Generic")}));
    const QString transcripts = Transcripts();
    EXPECT_TRUE(transcripts.contains(QStringLiteral("--sponsorblock-remove sponsor,selfpromo --sponsorblock-mark intro "
                                                    "--sponsorblock-api http://127.0.0.1:%1")
                                         .arg(service.Port())))
        << transcripts.toStdString();
    EXPECT_NEAR(DurationSeconds(Output(kChapteredTitle + QStringLiteral(".m4a"))), 30, 0.6) << "nothing was cut";
    EXPECT_EQ(service.Requests().size(), 0);
}

// The user's own options reach the engine through its private config file: the site sees the header
// they add, and the transcripts do not.
TEST_F(RealDownload, TheUsersOwnOptionsReachTheEngineThroughItsPrivateFile)
{
    FSettings.ExtraEngineOptions = QStringLiteral("--add-header 'X-Norvan-Check: from the settings' --limit-rate 50M");
    ASSERT_EQ(Download(QStringLiteral("140"), QString()).last(), QStringLiteral("done:1:Done"))
        << Transcripts().toStdString();
    bool sent = false;
    for (const TLoopbackHttpServer::TRequest& request : FSite.Server().Requests())
        if (request.Target.startsWith("/media/e2e001/"))
            sent = request.Headers.value("x-norvan-check") == "from the settings";
    EXPECT_TRUE(sent);
    const QString transcripts = Transcripts();
    EXPECT_TRUE(transcripts.contains(QStringLiteral("--add-header \"********\" --limit-rate 50M")))
        << transcripts.toStdString();
    EXPECT_FALSE(transcripts.contains(QStringLiteral("from the settings")));
    EXPECT_EQ(Files(FTemp), QStringList());
}

} // namespace
