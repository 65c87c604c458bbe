// The new videos of the subscriptions become rows of the list of videos, without a window: the
// session and the list as the program makes them, the fake engine as yt-dlp listing a channel and
// reading each video, the subscriptions in the real list.db.
#include "common/FakeEngine.h"
#include "common/FakeEngineFolders.h"
#include "common/ScriptedInteraction.h"
#include "common/StartedMainWindow.h"
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"
#include "maintenance/Manager.Presets.h"
#include "model/DataAccess.SqliteConnection.h"
#include "model/Types.PresetList.h"
#include "shell/Main.Session.h"
#include "shell/ui/UI.Program.h"
#include "subscriptions/DataAccess.Subscriptions.h"
#include "subscriptions/Manager.Subscriptions.h"
#include "subscriptions/ui/UI.SubscriptionRows.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoUIItem.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test gets fresh user folders, a dump for each of five video ids and a channel listing file.
// The program starts only when the test calls Start, so a test can write the subscriptions file
// while no program has it open.
class SubscriptionRowsTest : public ::testing::Test {
protected:
    // The order matters: the folders must exist before the dumps and the listing are written, and
    // the engine control names FListing, so FListing is set before SetControl.
    void SetUp() override
    {
        FFolders.PrepareUserFolders();
        for (const char* id : {"old1", "old2", "new1", "new2", "new3"})
            FFolders.WritePlainDump(QLatin1String(id));
        FListing = FFolders.Root + QStringLiteral("/listing.jsonl");
        // The starting listing holds only old1 and old2. The first look of a new subscription
        // takes these as already there, so they never become rows.
        List({"old1", "old2"});
        // The control points the flat listing at the file, not at a fixed list. Later calls to
        // List change what the channel shows without touching the engine control again.
        FEngine.SetControl(FFolders.DumpsRule() +
                           QStringLiteral("flat_file=%1\nprogress=3\nsize=2048\n").arg(FListing));
    }
    // Reset on an empty pointer does nothing, so this also holds for a test that already reset
    // FProgram itself.
    void TearDown() override { FProgram.reset(); }

    void Start()
    {
        // Start can run again after FProgram.reset(). The new program works over the same folders
        // and list.db, which is how a test acts out a later run.
        FProgram = std::make_unique<TStartedProgram>(FInteraction, FFolders.Install, QStringList(), false);
        // A failed ASSERT in a void helper returns only from Start. The calling test goes on.
        ASSERT_FALSE(FProgram->Session().TerminateRequested());
        // Each started program has its own TSubscriptions, so the connection is made on every
        // Start. FEnded is never reset, so it keeps counting across starts.
        QObject::connect(&Subscriptions(), &TSubscriptions::CheckEnded, [this](qint64) { ++FEnded; });
    }
    // The channel lists these videos, newest first.
    void List(const QStringList& Ids) const { WriteFile(FListing, TFakeEngine::FlatListing(Ids)); }
    TSubscriptions& Subscriptions() const { return FProgram->Session().Subscriptions(); }
    TVideoListModel& Rows() const { return FProgram->List(); }
    QStringList Titles() const
    {
        // Titles are taken in row order, so a comparison checks both which videos became rows and
        // their order.
        QStringList titles;
        for (int i = 0; i < Rows().Count(); ++i)
            titles.append(Rows().Info(i).Title());
        return titles;
    }

    TFakeEngineFolders FFolders{QStringLiteral("subscription-rows")};
    QString FListing;
    TFakeEngine FEngine;
    TScriptedInteraction FInteraction;
    std::unique_ptr<TStartedProgram> FProgram;
    int FEnded = 0;
};

// Subscribe starts the first look on its own, and FEnded == 1 marks its end. Only after that may
// the test change the listing.
TEST_F(SubscriptionRowsTest, ALooksNewVideosBecomeRowsWithThePresetOnceAndAreTold)
{
    Start();
    TSubscription subscription;
    subscription.Link = QStringLiteral("https://site.example/@channel/videos");
    subscription.PresetId = TPresetList::kAudioOnlyId;
    QString error;
    ASSERT_TRUE(Subscriptions().Subscribe(subscription, error)) << error.toStdString();
    ASSERT_TRUE(WaitFor([&] { return FEnded == 1; }, 60000));
    // There is exactly one subscription, so front() is the one just made.
    const qint64 id = Subscriptions().Items().front().Id;
    EXPECT_EQ(Subscriptions().Find(id)->Title, QStringLiteral("The channel"));
    EXPECT_EQ(Rows().Count(), 0) << "what is there at the first look is not new";
    EXPECT_TRUE(FInteraction.Notifications.isEmpty());

    // The listing is newest first: three unseen ids ahead of the two known ones, so the check
    // finds exactly three new videos.
    List({"new1", "new2", "new3", "old1", "old2"});
    ASSERT_TRUE(Subscriptions().CheckNow(id, error)) << error.toStdString();
    // After the pause between two looks, the three rows are read one by one.
    ASSERT_TRUE(
        WaitFor([&] { return Rows().Count() == 3 && FProgram->Program().SubscriptionRows().Pending() == 0; }, 90000));
    // Row titles come from the dumps ("Title <id>"), in the listing's order from new1 to new3.
    EXPECT_EQ(Titles(), QStringList({"Title new1", "Title new2", "Title new3"}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Rows().Item(i).RowPreset().PresetId, TPresetList::kAudioOnlyId) << i;
        EXPECT_EQ(Rows().Item(i).State(), tdsIdle) << "the subscription does not download at once";
    }
    // The look produces one notification, not one per video. Its summary carries the count, 3, and
    // the channel's title.
    ASSERT_EQ(FInteraction.Notifications.size(), 1) << "one notification for the look";
    EXPECT_TRUE(FInteraction.Notifications[0].Summary.contains(QLatin1String("3")))
        << FInteraction.Notifications[0].Summary.toStdString();
    EXPECT_TRUE(FInteraction.Notifications[0].Summary.contains(QLatin1String("The channel")))
        << FInteraction.Notifications[0].Summary.toStdString();
    // NewVideos is empty once the rows exist, so the videos the list took are not kept waiting.
    EXPECT_TRUE(Subscriptions().NewVideos(error).empty()) << "the list took them";

    // The next start finds nothing to take again.
    FProgram.reset();
    // The second run reads the same list.db. If the taken videos were still stored, they would
    // come back here as rows.
    Start();
    EXPECT_EQ(FProgram->Program().SubscriptionRows().Pending(), 0);
    EXPECT_EQ(Rows().Count(), 0);
    EXPECT_TRUE(Subscriptions().NewVideos(error).empty());
    // gtest builds the streamed message only when the expectation fails, that is when Messages is
    // not empty, so first() is never called on an empty list.
    EXPECT_TRUE(FInteraction.Messages.isEmpty()) << FInteraction.Messages.first().Text.toStdString();
}

TEST_F(SubscriptionRowsTest, VideosAnEarlierRunFoundComeAtStartAndDownloadWhenTheSubscriptionSaysSo)
{
    // A run found them and ended before the list took them; the preset it names is gone since.
    Start();
    // The path is taken from a started program, so the direct writes below go to the very file the
    // next run opens.
    const QString file = Subscriptions().FilePath();
    // The program is ended before the test opens the database itself.
    FProgram.reset();
    {
        TSubscriptionDatabase database(file);
        database.Open();
        TSubscription subscription;
        subscription.Link = QStringLiteral("https://site.example/@channel/videos");
        subscription.PresetId = QStringLiteral("a-preset-deleted-since");
        subscription.DownloadAtOnce = true;
        subscription.Added = QDateTime::currentDateTimeUtc();
        database.Insert(subscription);
        // These fields make the subscription look as it would after a finished look: baselined,
        // checked now, next check a day later, one new video.
        subscription.Baselined = true;
        subscription.LastCheck = subscription.Added;
        subscription.NextCheck = subscription.Added.addDays(1);
        subscription.NewCount = 1;
        const TSubscriptionDatabase::TNewVideo found{subscription.Id, QStringLiteral("new2"),
                                                     QStringLiteral("https://site.example/watch?v=new2"),
                                                     QStringLiteral("Video new2"), subscription.Added};
        // WriteCheck stores the seen ids together with new2 as a found video that the list has not
        // yet taken.
        ASSERT_TRUE(database.WriteCheck(subscription, {"old1", "old2", "new2"}, {found}));
    }
    Start();
    ASSERT_TRUE(WaitFor([&] { return Rows().Count() == 1; }, 60000));
    // The row reads "Title new2" from the dump, not the stored "Video new2", so the row is read
    // again from the video.
    EXPECT_EQ(Titles(), QStringList{QStringLiteral("Title new2")});
    // The default preset in place of the one gone.
    EXPECT_EQ(Rows().Item(0).RowPreset().PresetId, FProgram->Session().Presets().List().DefaultId());
    // DownloadAtOnce makes the row download without any click, until tdsFinished.
    ASSERT_TRUE(WaitFor([&] { return Rows().Item(0).State() == tdsFinished; }, 60000))
        << Rows().Item(0).StateText().toStdString();
    QString error;
    EXPECT_TRUE(Subscriptions().NewVideos(error).empty());
    EXPECT_TRUE(FInteraction.Notifications.isEmpty()) << "found in an earlier run, told then";
}

TEST_F(SubscriptionRowsTest, SubscriptionsThatCannotBeReadAreToldOnceAndTheProgramGoesOn)
{
    Start();
    const QString file = Subscriptions().FilePath();
    // Starting without any subscription writes no file, so the file opened below is made only by
    // the test.
    EXPECT_FALSE(QFileInfo::exists(file)) << "no subscription, no file";
    FProgram.reset();
    {
        // Open creates the tables, which the INSERT below needs.
        TSubscriptionDatabase database(file);
        database.Open();
    }
    {
        TSqliteConnection connection;
        connection.Open(file);
        // A version row of 99 makes the next start refuse the file, as the message checked at
        // start shows.
        connection.Exec(QStringLiteral("INSERT INTO SubscriptionsVersion (Version) VALUES (99)"));
    }
    Start();
    // The refusal is told exactly once, at start.
    ASSERT_EQ(FInteraction.Messages.size(), 1);
    EXPECT_TRUE(FInteraction.Messages[0].Text.startsWith(QLatin1String("The subscriptions cannot be read")))
        << FInteraction.Messages[0].Text.toStdString();
    TSubscription subscription;
    subscription.Link = QStringLiteral("https://site.example/@channel/videos");
    QString error;
    // Subscribe fails with the same text in error, and it shows no second message: the count stays
    // at one.
    EXPECT_FALSE(Subscriptions().Subscribe(subscription, error));
    EXPECT_EQ(error, FInteraction.Messages[0].Text);
    EXPECT_EQ(FInteraction.Messages.size(), 1);
}

} // namespace
