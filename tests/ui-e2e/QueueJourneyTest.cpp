// Download All, Stop All and playlists as a user meets them, with the real yt-dlp and ffmpeg and
// the loopback video site: the site's RSS feeds stand for playlists and channels.
#include "base/Utils.Progress.h"
#include "common/ProgressWatch.h"
#include "common/StartedWindowTest.h"
#include "common/TestEnvironment.h"
#include "common/VideoSite.h"
#include "common/WaitFor.h"
#include "maintenance/Manager.LogList.h"
#include "maintenance/ui/UI.Log.h"
#include "model/Manager.Settings.h"
#include "process/Process.EngineErrors.h"
#include "shell/Main.Session.h"
#include "shell/ui/UI.Main.h"
#include "videolist/Manager.BatchModeLaunch.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoUIItem.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>

namespace {

using TAnswer = IUserInteraction::TAnswer;

class QueueJourney : public TStartedWindowTest {
protected:
    // One site for every test of the program: the watch links of listed ids are built from the
    // configured site address, which the program reads once.
    static void SetUpTestSuite()
    {
        FSite = new TVideoSite;
        const auto add = [](const QString& Id, int PageDelayMs = 0) {
            TVideoSite::TVideo video = TVideoSite::AudioOnly(Id, QStringLiteral("Queue ") + Id);
            video.DurationSeconds = 3;
            video.PageDelayMs = PageDelayMs;
            FSite->AddVideo(video);
        };
        for (const char* id : {"b1", "b2", "b3", "b4", "b5", "s1", "s2", "s3", "f1", "f2", "f3", "f4", "a1", "a2"})
            add(QLatin1String(id));
        // The listing of this feed waits at its third video.
        add(QStringLiteral("a3"), 4000);
        add(QStringLiteral("a4"), 4000);
        for (const char* id : {"g1", "g2", "g3", "g4"})
            add(QLatin1String(id));
        TVideoSite::TVideo gone;
        gone.Id = QStringLiteral("broken1");
        gone.Title = QStringLiteral("Taken down");
        gone.Removed = [] {
            FBrokenServed += FBrokenNow ? 1 : 0;
            return FBrokenNow.load();
        };
        FSite->AddVideo(gone);
        FSite->AddFeed(QStringLiteral("four"), {"f1", "f2", "f3", "f4"});
        FSite->AddFeed(QStringLiteral("withbroken"), {"g1", "g2", "broken1", "g3", "g4"});
        FSite->AddFeed(QStringLiteral("slow"), {"a1", "a2", "a3", "a4"});
        // One download fails half way, as a site refusing the file; the others of "s" crawl.
        TLoopbackHttpServer::TResponse refused;
        refused.Status = 403;
        refused.Body = "Forbidden";
        FSite->Server().Route("/media/b3/140.m4a", refused);
        for (const char* id : {"s1", "s2", "s3"}) {
            TLoopbackHttpServer::TResponse slow;
            slow.Body = TVideoSite::Media(QStringLiteral("140.m4a"));
            slow.Headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("audio/mp4")));
            slow.ChunkSize = 256;
            slow.ChunkDelayMs = 500;
            FSite->Server().Route(QByteArray("/media/") + id + "/140.m4a", slow);
        }
        // The site refuses every file of "p" while it pushes back.
        for (const char* id : {"p1", "p2", "p3", "p4", "p5"}) {
            add(QLatin1String(id));
            FSite->Server().Route(
                QByteArray("/media/") + id + "/140.m4a", [](const TLoopbackHttpServer::TRequest&, int) {
                    TLoopbackHttpServer::TResponse response;
                    if (FPushingBack) {
                        response.Status = 403;
                        response.Body = "Forbidden";
                    } else {
                        response.Body = TVideoSite::Media(QStringLiteral("140.m4a"));
                        response.Headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("audio/mp4")));
                    }
                    return response;
                });
        }
        qputenv("NORVAN_WATCHPAGEBASE", FSite->Server().Url(QString()).toUtf8());
    }
    static void TearDownTestSuite()
    {
        delete FSite;
        FSite = nullptr;
    }

    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty()) << "yt-dlp is missing";
        MakeFolders(QStringLiteral("queue-journey"), QStringLiteral("Videos"));
        StartWindow(QStringLiteral(NORVAN_OUTPUT_DIR));
    }

    void SetSettings(const QString& Extra) { FWindow->ChangeSettings(Extra); }
    void AddRows(const QStringList& Ids)
    {
        QStringList links;
        for (const QString& id : Ids)
            links.append(FSite->WatchUrl(id));
        FForm->AddVideoLinksInBatch(links);
        ASSERT_EQ(List().Count(), Ids.size()) << Logs().toStdString();
    }
    QAction* Action(const char* Name) const { return FForm->findChild<QAction*>(QLatin1String(Name)); }
    QString Logs() const { return LogLines().join('\n'); }
    static QStringList Totals(int Success, int Failed, int Skipped)
    {
        return {QStringLiteral("0:Batch mode downloads are finished."),
                QStringLiteral("0:  Successful downloads %1.").arg(Success),
                QStringLiteral("0:  Failed downloads %1.").arg(Failed),
                QStringLiteral("0:  Skipped downloads %1.").arg(Skipped)};
    }
    void ListFeed(const QString& Feed)
    {
        FInteraction.InputReplies = {FSite->FeedUrl(Feed)};
        Action("N1")->trigger();
    }

    static TVideoSite* FSite;
    // Whether the video "broken1" has been taken down.
    static std::atomic<bool> FBrokenNow;
    static std::atomic<int> FBrokenServed;
    // Whether the site refuses the files of "p".
    static std::atomic<bool> FPushingBack;
};

TVideoSite* QueueJourney::FSite = nullptr;
std::atomic<bool> QueueJourney::FBrokenNow = false;
std::atomic<int> QueueJourney::FBrokenServed = 0;
std::atomic<bool> QueueJourney::FPushingBack = false;

TEST_F(QueueJourney, DownloadAllFiveRowsTwoAtATimeWithAFailureInTheMiddleAndASkippedRow)
{
    AddRows({"b1", "b2", "b3", "b4", "b5"});
    SetSettings(QStringLiteral("ProcessCount=2\nOverwrite=2\n"));
    QDir().mkpath(FOutput);
    WriteFile(FOutput + QStringLiteral("/Queue b4.m4a"), "kept");
    FForm->Session().Logs().Clear();
    QList<int> started;
    int most = 0;
    QObject::connect(&List(), &QAbstractItemModel::dataChanged, [&](const QModelIndex& Index) {
        if (Row(Index.row()).Look() == usDownloading && !started.contains(Index.row()))
            started.append(Index.row());
        int running = 0;
        for (int i = 0; i < List().Count(); ++i)
            running += Row(i).State() == tdsDownloading ? 1 : 0;
        most = std::max(most, running);
    });
    Action("DownloadAllBtn")->trigger();
    ASSERT_TRUE(WaitFor([&] { return !FForm->VideoList().IsBatchDownloadMode(); }, 240000)) << Logs().toStdString();

    EXPECT_EQ(started, QList<int>({0, 1, 2, 3, 4}));
    EXPECT_EQ(most, 2);
    const QStringList texts = {Row(0).StateText(), Row(1).StateText(), Row(2).StateText(), Row(3).StateText(),
                               Row(4).StateText()};
    // The refused file is told by the engine's reason, as the rules for its errors read it.
    EXPECT_EQ(texts, QStringList({"Done", "Done", TEngineErrors::kEngineOutdated, "Skipped", "Done"}));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Row(i).Look(), usNormal) << i;
    EXPECT_EQ(LogLines().mid(LogLines().size() - 4), Totals(3, 1, 1)) << Logs().toStdString();
    EXPECT_EQ(ReadFile(FOutput + QStringLiteral("/Queue b4.m4a")), QByteArray("kept"));
    for (const char* name : {"Queue b1.m4a", "Queue b2.m4a", "Queue b5.m4a"})
        EXPECT_GT(QFileInfo(FOutput + QLatin1Char('/') + QLatin1String(name)).size(), 1000) << name;
    EXPECT_FALSE(QFileInfo::exists(FOutput + QStringLiteral("/Queue b3.m4a")));
}

// The site refuses every video's file: after the second refusal the queue waits with one banner
// and the other rows are not started; once the site lets the user in again, "Wait and try again"
// downloads all five, the refused ones first.
TEST_F(QueueJourney, ASiteRefusingEveryFileHoldsTheQueueUntilTheWaitIsOver)
{
    FPushingBack = true;
    AddRows({"p1", "p2", "p3", "p4", "p5"});
    SetSettings(QStringLiteral("ProcessCount=1\n"));
    auto* banner = FForm->findChild<QWidget*>(QStringLiteral("QueueHeldBanner"));
    ASSERT_NE(banner, nullptr);
    Action("DownloadAllBtn")->trigger();
    ASSERT_TRUE(WaitFor(
        [&] {
            int running = 0;
            for (int i = 0; i < List().Count(); ++i)
                running += Row(i).State() == tdsDownloading ? 1 : 0;
            return banner->isVisible() && running == 0;
        },
        120000))
        << Logs().toStdString();
    QStringList texts;
    for (int i = 0; i < 5; ++i)
        texts.append(Row(i).StateText());
    EXPECT_EQ(texts.mid(0, 2), QStringList({TEngineErrors::kEngineOutdated, TEngineErrors::kEngineOutdated}));
    for (int i = 2; i < 5; ++i)
        EXPECT_EQ(Row(i).State(), tdsIdle) << "not started: " << i;
    EXPECT_TRUE(FForm->VideoList().IsBatchDownloadMode());

    FPushingBack = false;
    banner->findChild<QPushButton*>(QStringLiteral("QueueHeldWaitBtn"))->click();
    // The wait is the sign's; the test does not sit through it.
    banner->findChild<QTimer*>(QStringLiteral("QueueHeldWaitTimer"))->setInterval(1);
    ASSERT_TRUE(WaitFor([&] { return !FForm->VideoList().IsBatchDownloadMode(); }, 240000)) << Logs().toStdString();
    EXPECT_FALSE(banner->isVisible());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Row(i).StateText(), QStringLiteral("Done")) << i;
    for (const char* name : {"Queue p1.m4a", "Queue p2.m4a", "Queue p3.m4a", "Queue p4.m4a", "Queue p5.m4a"})
        EXPECT_GT(QFileInfo(FOutput + QLatin1Char('/') + QLatin1String(name)).size(), 1000) << name;
    EXPECT_EQ(LogLines().mid(LogLines().size() - 4), Totals(5, 0, 0)) << Logs().toStdString();
}

TEST_F(QueueJourney, StopAllDuringABatchEndsTheRunningDownloadsAndStartsNoMore)
{
    AddRows({"s1", "s2", "s3"});
    SetSettings(QStringLiteral("ProcessCount=2\n"));
    FForm->Session().Logs().Clear();
    Action("DownloadAllBtn")->trigger();
    // Both have begun to receive their file.
    ASSERT_TRUE(WaitFor(
        [&] { return Row(0).StateText().contains(QLatin1Char('%')) && Row(1).StateText().contains(QLatin1Char('%')); },
        120000))
        << Row(0).StateText().toStdString();
    FInteraction.Answers = {TAnswer::Yes};
    Action("StopAllBtn")->trigger();
    EXPECT_FALSE(FForm->VideoList().IsBatchDownloadMode());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Row(i).Look(), usNormal) << i;
    EXPECT_EQ(LogLines().mid(1), QStringList{"2:Batch download is stopped by user."} + Totals(0, 0, 0));
    ASSERT_TRUE(WaitFor([&] { return Row(0).State() == tdsFinished && Row(1).State() == tdsFinished; }, 30000));
    EXPECT_EQ(Row(0).StateText(), QStringLiteral("Stopped by user"));
    EXPECT_EQ(Row(1).StateText(), QStringLiteral("Stopped by user"));
    EXPECT_EQ(Row(2).State(), tdsIdle) << "the third row never started";
    EXPECT_TRUE(QDir(FOutput).entryList(QDir::Files).isEmpty());
}

TEST_F(QueueJourney, AFeedIsListedAndItsVideosAddedInOrderWithTheProgressTexts)
{
    SetSettings(QStringLiteral("ProcessCount=2\n"));
    FForm->Session().Logs().Clear();
    TProgressWatch watch(*FForm);
    ListFeed(QStringLiteral("four"));
    EXPECT_EQ(Titles(),
              QStringList({"[00:00:03] Queue f1", "[00:00:03] Queue f2", "[00:00:03] Queue f3", "[00:00:03] Queue f4"}))
        << Logs().toStdString();
    EXPECT_EQ(List().Info(0).Url(), FSite->WatchUrl(QStringLiteral("f1")));
    EXPECT_EQ(watch.Texts.value(0), QStringLiteral("Extracting playlist info"));
    QList<int> found;
    QList<int> adding;
    int listed = 0;
    for (const QString& text : watch.Texts) {
        if (FoundCount(text) >= 0)
            found.append(FoundCount(text));
        const QStringList words = text.split(QLatin1Char(' '));
        if (words.size() == 4 && words[0] == QStringLiteral("Adding") && words[2] == QStringLiteral("of")) {
            adding.append(words[1].toInt());
            listed = words[3].toInt();
        }
    }
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end())) << watch.Texts.join('|').toStdString();
    ASSERT_FALSE(adding.isEmpty()) << watch.Texts.join('|').toStdString();
    EXPECT_EQ(adding.first(), 1);
    EXPECT_TRUE(std::is_sorted(adding.begin(), adding.end()));
    // The engine's warnings on the site's pages stand among the ids; each fails alone and is logged.
    EXPECT_EQ(LogLines().size(), listed - 4) << Logs().toStdString();
    for (const QString& line : LogLines())
        EXPECT_TRUE(line.startsWith(QStringLiteral("1:"))) << line.toStdString();
    EXPECT_TRUE(FForm->isEnabled());
}

TEST_F(QueueJourney, ABrokenVideoInAFeedIsLoggedWithTheEnginesOwnErrorAndTheOthersComeInOrder)
{
    SetSettings(QStringLiteral("ProcessCount=2\n"));
    FForm->Session().Logs().Clear();
    const QByteArray good = "/watch?v=g1";
    // The video is taken down once the listing has found it: the window shows "Adding" as soon as
    // the listing has ended, long before an engine started for the videos has read a page.
    FBrokenNow = false;
    FBrokenServed = 0;
    int goodListed = 0;
    TProgressWatch watch(*FForm, [&](const QString& Text) {
        if (!FBrokenNow && Text.startsWith(QStringLiteral("Adding "))) {
            goodListed = FSite->Server().RequestCount(good);
            FBrokenNow = true;
        }
    });
    ListFeed(QStringLiteral("withbroken"));
    EXPECT_EQ(Titles(),
              QStringList({"[00:00:03] Queue g1", "[00:00:03] Queue g2", "[00:00:03] Queue g3", "[00:00:03] Queue g4"}))
        << Logs().toStdString();
    const QStringList brokenLines = LogLines().filter(FSite->WatchUrl(QStringLiteral("broken1")));
    ASSERT_EQ(brokenLines.size(), 1) << Logs().toStdString();
    // The short message first, the engine's own error beside it.
    EXPECT_TRUE(brokenLines[0].startsWith(QStringLiteral("1:") + TEngineErrors::kUnsupportedUrl +
                                          QStringLiteral(" (ERROR: Unsupported URL: ")))
        << Logs().toStdString();
    // The page of a good video was read by its chunk's run alone; the broken one's also by a run of
    // its own and the second try that a failed run gets.
    const int goodRead = FSite->Server().RequestCount(good) - goodListed;
    EXPECT_GT(goodRead, 0);
    EXPECT_EQ(FBrokenServed, 3 * goodRead);
    EXPECT_TRUE(FWindow->LogWindowShown());
    EXPECT_TRUE(FForm->isEnabled());
}

TEST_F(QueueJourney, AbortWhileListingAddsTheVideosFoundSoFarOnlyWhenTheUserSaysYes)
{
    for (const TAnswer answer : {TAnswer::Yes, TAnswer::No}) {
        SCOPED_TRACE(answer == TAnswer::Yes ? "Yes" : "No");
        FForm->VideoList().Clear();
        FForm->Session().Logs().Clear();
        FInteraction.Messages.clear();
        FInteraction.Answers = {answer};
        // The user aborts while the engine waits for the third page: the first two are listed.
        const int asked = FSite->Server().RequestCount("/watch?v=a3");
        QTimer abort;
        abort.setInterval(2);
        QObject::connect(&abort, &QTimer::timeout, [&] {
            if (FSite->Server().RequestCount("/watch?v=a3") > asked) {
                FForm->Progress().SetAbortCurrentProgress(true);
                abort.stop();
            }
        });
        abort.start();
        ListFeed(QStringLiteral("slow"));
        ASSERT_EQ(FInteraction.Messages.size(), 1);
        EXPECT_EQ(FInteraction.Messages[0].Text,
                  QStringLiteral("Program found some links. Would you like to add them?"));
        if (answer == TAnswer::Yes) {
            EXPECT_EQ(Titles(), QStringList({"[00:00:03] Queue a1", "[00:00:03] Queue a2"})) << Logs().toStdString();
        } else {
            EXPECT_EQ(List().Count(), 0);
            EXPECT_EQ(Logs(), QString());
        }
        EXPECT_TRUE(FForm->isEnabled());
    }
}

} // namespace
