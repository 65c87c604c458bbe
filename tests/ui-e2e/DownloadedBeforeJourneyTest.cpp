// Videos downloaded before as a user meets them with the real yt-dlp and the loopback site: the
// engine's own --download-archive line and the program's name the same video, a video added again
// shows it and still downloads, a channel visited again reads only what is new, and a damaged list
// is set aside.
#include "common/StartedWindowTest.h"
#include "common/TestEnvironment.h"
#include "common/VideoSite.h"
#include "common/WaitFor.h"
#include "maintenance/Manager.DownloadArchive.h"
#include "shell/Main.Session.h"
#include "shell/ui/UI.Main.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoUIItem.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <memory>

namespace {

using TAnswer = IUserInteraction::TAnswer;

class DownloadedBeforeJourney : public TStartedWindowTest {
protected:
    // The watch links of listed ids are built from the configured site address, read once.
    static void SetUpTestSuite()
    {
        FSite = new TVideoSite;
        for (const char* id : {"w1", "w2", "w3", "w4"}) {
            TVideoSite::TVideo video = TVideoSite::AudioOnly(QLatin1String(id), QStringLiteral("Weekly ") + id);
            video.DurationSeconds = 3;
            FSite->AddVideo(video);
        }
        FSite->AddFeed(QStringLiteral("weekly"), {"w1", "w2", "w3", "w4"});
        qputenv("NORVAN_WATCHPAGEBASE", FSite->Server().Url(QString()).toUtf8());
    }
    static void TearDownTestSuite()
    {
        delete FSite;
        FSite = nullptr;
    }

    void SetUp() override
    {
        FEngine = QStandardPaths::findExecutable(QStringLiteral("yt-dlp"));
        ASSERT_FALSE(FEngine.isEmpty()) << "yt-dlp is missing";
        MakeFolders(QStringLiteral("downloaded-journey"), QStringLiteral("Videos"));
        StartWindow(QStringLiteral(NORVAN_OUTPUT_DIR));
    }

    QString ArchiveFile() const { return FForm->Session().Folders().AppDataFolder + TDownloadArchive::FileName(); }
    void AddRow(const QString& Id)
    {
        const int count = List().Count();
        FForm->AddVideoLinksInBatch({FSite->WatchUrl(Id)});
        ASSERT_EQ(List().Count(), count + 1) << LogLines().join('\n').toStdString();
    }
    void Download(int RowIndex)
    {
        Row(RowIndex).DownloadBtnClick();
        ASSERT_TRUE(WaitFor([&] { return Row(RowIndex).State() == tdsFinished; }, 120000));
        ASSERT_EQ(Row(RowIndex).StateText(), QStringLiteral("Done")) << LogLines().join('\n').toStdString();
    }
    // The engine's own run with its archive file, as a user gives the program's list to it.
    void EngineDownloads(const QString& Id, const QString& Archive)
    {
        const QString folder = TTestEnvironment::NewFolder(QStringLiteral("engine-own"));
        QProcess engine;
        engine.setWorkingDirectory(folder);
        engine.start(FEngine,
                     {QStringLiteral("--download-archive"), Archive, QStringLiteral("-f"), QStringLiteral("140"),
                      QStringLiteral("-o"), QStringLiteral("%(id)s.%(ext)s"), FSite->WatchUrl(Id)});
        // The site answers from its own thread.
        ASSERT_TRUE(engine.waitForFinished(WaitLimit(120000)));
        ASSERT_EQ(engine.exitCode(), 0) << engine.readAllStandardError().toStdString();
    }

    static TVideoSite* FSite;
    QString FEngine;
};

TVideoSite* DownloadedBeforeJourney::FSite = nullptr;

TEST_F(DownloadedBeforeJourney, TheEnginesLineAndTheProgramsNameTheSameVideo)
{
    // The engine wrote the list first; the program reads it at its first use.
    EngineDownloads(QStringLiteral("w2"), ArchiveFile());
    const QByteArray engineLine = ReadFile(ArchiveFile());
    // The site's pages are read by the engine's generic extractor, which names a video by its link.
    ASSERT_EQ(engineLine, QByteArray("generic watch?v=w2\n")) << "the line as this engine writes it";
    AddRow(QStringLiteral("w1"));
    AddRow(QStringLiteral("w2"));
    EXPECT_FALSE(Row(0).DownloadedBefore());
    EXPECT_TRUE(Row(1).DownloadedBefore()) << "the program names the video as the engine does";

    // The program's own line is one the engine reads: it skips the video it names.
    Download(0);
    EXPECT_EQ(ReadFile(ArchiveFile()), engineLine + "generic watch?v=w1\n");
    const QString folder = TTestEnvironment::NewFolder(QStringLiteral("engine-skips"));
    QProcess engine;
    engine.setWorkingDirectory(folder);
    engine.start(FEngine, {QStringLiteral("--download-archive"), ArchiveFile(), QStringLiteral("-f"),
                           QStringLiteral("140"), FSite->WatchUrl(QStringLiteral("w1"))});
    ASSERT_TRUE(engine.waitForFinished(WaitLimit(120000)));
    EXPECT_TRUE(engine.readAllStandardOutput().contains("has already been recorded in the archive"));
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());

    // Added again: the mark at once, and Download works as always.
    AddRow(QStringLiteral("w1"));
    EXPECT_TRUE(Row(2).DownloadedBefore());
    ASSERT_TRUE(QFile::remove(FOutput + QStringLiteral("/Weekly w1.m4a")));
    Download(2);
    EXPECT_GT(QFileInfo(FOutput + QStringLiteral("/Weekly w1.m4a")).size(), 1000);
}

TEST_F(DownloadedBeforeJourney, AChannelVisitedAgainReadsOnlyWhatIsNew)
{
    // The feed names its videos by the ids of its entries, as a channel's listing does.
    WriteFile(ArchiveFile(), "generic w1\ngeneric w3\n");
    FInteraction.Answers = {TAnswer::Yes};
    const auto pageRequests = [](const char* Id) { return FSite->Server().RequestCount(QByteArray("/watch?v=") + Id); };
    const int before[] = {pageRequests("w1"), pageRequests("w2"), pageRequests("w3"), pageRequests("w4")};
    FInteraction.InputReplies = {FSite->FeedUrl(QStringLiteral("weekly"))};
    FForm->N1Click();
    ASSERT_EQ(FInteraction.Messages.size(), 1);
    EXPECT_EQ(FInteraction.Messages[0].Text,
              QStringLiteral("2 of these videos were downloaded before. Leave them out?"));
    EXPECT_EQ(Titles(), QStringList({"[00:00:03] Weekly w2", "[00:00:03] Weekly w4"}));
    // The listing itself looks at every page; the videos' information is read for the new ones only.
    const int listing = pageRequests("w1") - before[0];
    EXPECT_EQ(pageRequests("w3") - before[2], listing);
    EXPECT_GT(pageRequests("w2") - before[1], listing);
    EXPECT_GT(pageRequests("w4") - before[3], listing);
}

TEST_F(DownloadedBeforeJourney, ADamagedListIsSetAsideAndANewOneBegins)
{
    QByteArray damaged = "generic w1\n" + QByteArray(2000, 'x') + "\n";
    WriteFile(ArchiveFile(), damaged);
    AddRow(QStringLiteral("w1"));
    ASSERT_EQ(FInteraction.Messages.size(), 1);
    EXPECT_TRUE(FInteraction.Messages[0].Text.contains(QStringLiteral("A line is longer than 1024 bytes.")));
    EXPECT_FALSE(Row(0).DownloadedBefore());
    const QStringList aside = QDir(FForm->Session().Folders().AppDataFolder)
                                  .entryList({TDownloadArchive::FileName() + QStringLiteral(".broken-*")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(ReadFile(FForm->Session().Folders().AppDataFolder + aside.first()), damaged);
    Download(0);
    EXPECT_EQ(ReadFile(ArchiveFile()), QByteArray("generic watch?v=w1\n"));
    EXPECT_TRUE(Row(0).DownloadedBefore());
}

} // namespace
