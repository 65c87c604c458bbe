// Adding a video with the real yt-dlp against the loopback site: the engine's JSON dump, the
// catalogue, the known languages and the preview image together.
#include "base/Utils.WaitLoop.h"
#include "common/TestEnvironment.h"
#include "common/VideoInfoFixtures.h"
#include "common/VideoSite.h"
#include "common/WaitFor.h"
#include "model/Types.Settings.h"
#include "process/Process.VideoInfoChunkExtractor.h"
#include "process/Process.VideoInfoExtractor.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// Each test gets the installed engine, its own temp and log folders, default settings, the shipped
// catalogue and its own loopback site; settings changed inside a test shape only the runs that
// test starts.
class VideoInfoExtraction : public ::testing::Test {
protected:
    // A failed assert here ends SetUp, so the test body does not run against a missing engine.
    void SetUp() override
    {
        FEngine = QStandardPaths::findExecutable(QStringLiteral("yt-dlp"));
        ASSERT_FALSE(FEngine.isEmpty()) << "yt-dlp is not installed";
        // Previews are written into this folder, and later checks count on it holding the run's
        // files, so each test makes its own.
        FTempDir = TTestEnvironment::NewFolder(QStringLiteral("temp"));
        // The tests read LoggedEntries afterwards, so logging has to point at a folder before any
        // extraction starts.
        LogInto(TTestEnvironment::NewFolder(QStringLiteral("log")));
    }

    // What the main window does for one link: start, poll every 200 ms, take the result.
    std::unique_ptr<TVideoInfoExtractProcess> Extract(const QString& Link)
    {
        // Runs the whole extraction with the fixture's engine, temp folder, settings and
        // catalogue, and returns only once it has ended.
        return ExtractToEnd(Link, FEngine, FTempDir, FSettings, FCatalogue);
    }

    QString FEngine;
    QString FTempDir;
    TSettings FSettings;
    TShippedCatalogue FCatalogue;
    TVideoSite FSite;
};

// One readable page: the title, the duration, the formats the catalogue offers, the subtitle
// choices with the "no subtitles" entry first, and a preview written to the temp folder.
TEST_F(VideoInfoExtraction, APlayerPageGivesTitleFormatsSubtitlesAndPreview)
{
    const auto extraction = Extract(FSite.WatchUrl(QStringLiteral("vid001")));
    ASSERT_EQ(extraction->ErrorMsg(), QString());
    const TVideoInfo& video = *extraction->VideoInfo();
    EXPECT_EQ(video.Url(), FSite.WatchUrl(QStringLiteral("vid001")));
    EXPECT_EQ(video.Title(), QStringLiteral("Loopback Video One"));
    EXPECT_EQ(video.Duration(), 4);
    EXPECT_EQ(FormatChoices(video), (QStringList{
                                        QStringLiteral("7 1080p MP4=137"),
                                        QStringLiteral("8 1080p WebM=248"),
                                        QStringLiteral("13 720p MP4 (single file)=22"),
                                        QStringLiteral("20 360p MP4 (single file)=18"),
                                        QStringLiteral("29 Audio M4A 128 kbps=140"),
                                        QStringLiteral("30 Audio WebM Opus 160 kbps=251"),
                                    }));
    EXPECT_EQ(SubtitleChoices(video), (QStringList{QStringLiteral("/No subtitles/"), QStringLiteral("en/English/vtt"),
                                                   QStringLiteral("de/German/vtt")}));
    // The preview's folder must equal FTempDir exactly, so it is compared as an absolute path.
    EXPECT_EQ(QFileInfo(video.ImagePath()).absolutePath(), FTempDir);
    EXPECT_EQ(PictureSize(video.ImagePath()), QSize(84, 63));
    // The engine's generic-extractor warning did not get in the way.
    EXPECT_EQ(LoggedEntries().count(QStringLiteral("info|ParseConsoleOutput invoked.")), 1);
}

TEST_F(VideoInfoExtraction, WebpPreviewsAndUploadersOfOtherPages)
{
    // One page per case: its id, the title expected, the format choices expected in order, and the
    // number of subtitle tracks.
    struct TCase {
        QString Id;
        QString Title;
        QStringList Formats;
        int Subtitles;
    };
    const TCase cases[] = {
        {QStringLiteral("vid002"),
         QStringLiteral("Loopback Video Two"),
         {QStringLiteral("8 1080p WebM=248"), QStringLiteral("29 Audio M4A 128 kbps=140"),
          QStringLiteral("30 Audio WebM Opus 160 kbps=251")},
         1},
        {QStringLiteral("vid003"),
         QStringLiteral("Site Uploader - Loopback Video Three"),
         {QStringLiteral("7 1080p MP4=137"), QStringLiteral("8 1080p WebM=248"),
          QStringLiteral("13 720p MP4 (single file)=22"), QStringLiteral("20 360p MP4 (single file)=18"),
          QStringLiteral("29 Audio M4A 128 kbps=140"), QStringLiteral("30 Audio WebM Opus 160 kbps=251")},
         1},
    };
    for (const TCase& c : cases) {
        // Tags every failure in this iteration with the page's id, since both cases share the same
        // checks.
        SCOPED_TRACE(c.Id.toStdString());
        const auto extraction = Extract(FSite.WatchUrl(c.Id));
        ASSERT_EQ(extraction->ErrorMsg(), QString());
        const TVideoInfo& video = *extraction->VideoInfo();
        EXPECT_EQ(video.Title(), c.Title);
        EXPECT_EQ(FormatChoices(video), c.Formats);
        EXPECT_EQ(video.Subtitles().size(), c.Subtitles);
        // The webp preview, as the log line after the loop shows, is kept as a jpeg file of the
        // same width.
        EXPECT_EQ(QFileInfo(video.ImagePath()).suffix(), QStringLiteral("jpeg"));
        EXPECT_EQ(PictureSize(video.ImagePath()).width(), 84);
    }
    EXPECT_TRUE(LoggedEntries().contains(QStringLiteral("info|DoDownloadThumbnail thumb is webp.")));
}

// A page that does not exist: the engine runs twice, both runs exit with code 1, and the row keeps
// the engine's own "ERROR: " text with no formats.
TEST_F(VideoInfoExtraction, AMissingVideoGivesTheEngineErrorAfterTheSecondRun)
{
    const auto extraction = Extract(FSite.WatchUrl(QStringLiteral("nothing")));
    EXPECT_TRUE(extraction->ErrorMsg().startsWith(QStringLiteral("ERROR: "))) << extraction->ErrorMsg().toStdString();
    EXPECT_TRUE(extraction->VideoInfo()->InterfaceFormats().empty());
    const QStringList log = LoggedEntries();
    EXPECT_EQ(log.count(QStringLiteral("info|ParseConsoleOutput exit code: 1")), 2);
    // This entry marks the switch from the first run to the second.
    EXPECT_TRUE(log.contains(QStringLiteral("error|ProcessTerminate ParseConsoleOutput failed, trying thread.")));
}

TEST_F(VideoInfoExtraction, BothRunsReadTheAccountFromTheEnginesPrivateFile)
{
    FSettings.UseUserName = true;
    FSettings.UserName = QStringLiteral("viewer");
    // The password holds an apostrophe, a '#' and double quotes, which the account's private
    // config file has to carry through unchanged.
    FSettings.Password = QStringLiteral("it's #1 \"pw\"");
    const auto found = Extract(FSite.WatchUrl(QStringLiteral("vid001")));
    EXPECT_EQ(found->ErrorMsg(), QString());
    EXPECT_EQ(found->VideoInfo()->Title(), QStringLiteral("Loopback Video One"));
    // The second run finds its file too: the error is the site's, not a missing config file.
    const auto missing = Extract(FSite.WatchUrl(QStringLiteral("nothing")));
    EXPECT_TRUE(missing->ErrorMsg().startsWith(QStringLiteral("ERROR: [generic]")))
        << missing->ErrorMsg().toStdString();
    EXPECT_EQ(LoggedEntries().count(QStringLiteral("info|ParseConsoleOutput exit code: 1")), 2);
    // After both runs no *.conf file is left in the temp folder, so the private file is removed
    // when each run ends.
    EXPECT_EQ(QDir(FTempDir).entryList({QStringLiteral("*.conf")}, QDir::Files | QDir::Hidden), QStringList());
}

// A chunk of five links, two of them unreadable, goes through a single engine run.
TEST_F(VideoInfoExtraction, OneRunReadsAChunkOfLinksInOrderWithTheirPreviewsAndSkipsWhatItCannotRead)
{
    // Among the links of a listing stand the engine's warnings; a batch file holds them whole.
    const QStringList ids = {QStringLiteral("vid001"), QStringLiteral("nothing"), QStringLiteral("vid002"),
                             QStringLiteral("WARNING: [generic] Falling back on generic information extractor"),
                             QStringLiteral("vid003")};
    QStringList links;
    for (const QString& id : ids)
        links.append(FSite.WatchUrl(id));
    FSettings.UseUserName = true;
    FSettings.UserName = QStringLiteral("viewer");
    FSettings.Password = QStringLiteral("it's #1 \"pw\"");
    // The ids go in beside the links, so each result can be matched to its link.
    TVideoInfoChunkExtractProcess chunk(links, ids, FEngine, FTempDir, FSettings, FCatalogue.InterfaceFormats(),
                                        FCatalogue.KnownLangCodes());
    chunk.Start();
    QDeadlineTimer deadline(120000);
    // Polls every 20 ms while the chunk runs and gives up once the 120 s deadline passes; the
    // assert below tells a timeout from a real end.
    TWaitLoop::WaitWhile([&] { return chunk.IsRunning(); }, 20, [&] { return deadline.hasExpired(); });
    ASSERT_FALSE(chunk.IsRunning());

    QStringList read;
    // TakeVideoInfo gives null for a link that could not be read; an empty title keeps the list
    // aligned with the links, so index 1 ("nothing") reads as "".
    for (int i = 0; i < chunk.Count(); ++i) {
        const std::unique_ptr<TVideoInfo> video = chunk.TakeVideoInfo(i);
        if (!video) {
            read.append(QString());
            continue;
        }
        // The matching link shows that results come back in input order, whatever order the engine
        // finished them in.
        EXPECT_EQ(video->Url(), links[i]);
        EXPECT_EQ(PictureSize(video->ImagePath()).width(), 84) << video->Title().toStdString();
        read.append(video->Title());
    }
    EXPECT_EQ(read, QStringList(
                        {"Loopback Video One", "", "Loopback Video Two", "", "Site Uploader - Loopback Video Three"}));
    // One run: each page was asked for once, and the run's files are gone with it.
    for (const QString& id : {QStringLiteral("vid001"), QStringLiteral("vid002"), QStringLiteral("vid003")})
        EXPECT_EQ(FSite.Server().RequestCount((QStringLiteral("/watch?v=") + id).toUtf8()), 1) << id.toStdString();
    // Neither the batch file nor the config file outlives the run.
    EXPECT_EQ(QDir(FTempDir).entryList({QStringLiteral("*.conf"), QStringLiteral("*.txt")}, QDir::Files | QDir::Hidden),
              QStringList());
}

} // namespace
