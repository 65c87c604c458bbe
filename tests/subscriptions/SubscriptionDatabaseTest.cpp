/*
 * Checks that the subscription tables live in the same SQLite file as the kept list, and that
 * neither side disturbs the other. The fixture's Subscribe writes one subscription through a
 * TSubscriptionDatabase opened on the kept list's path. Subscriptions renders what ReadAll,
 * ReadSeen and ReadNewVideos return as one text, which the tests compare with kKept. Each test
 * mixes these with the kept list fixture's Keep, Content and store calls: clearing or disabling
 * the list, setting a damaged file aside, refusing a newer table version, removing a subscription,
 * and killing a writer process mid-write.
 */
#include "model/DataAccess.SqliteQuery.h"
#include "subscriptions/DataAccess.Subscriptions.h"

#include "videolist/KeptListFixture.h"

#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

#include <signal.h>

namespace {

// The subscriptions share list.db with the kept list, which owns the file.
class SubscriptionDatabase : public KeptList {
protected:
    // A subscription with what two looks found: seen ids and new videos.
    qint64 Subscribe(const QString& Link)
    {
        TSubscriptionDatabase database(FPath);
        database.Open();
        TSubscription item;
        item.Link = Link;
        item.PresetId = QStringLiteral("audio-only");
        item.Added = QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5), Qt::UTC);
        // Insert must come first: it gives item the Id under which WriteCheck files the seen ids
        // and new videos, and that Id is what Subscribe returns.
        database.Insert(item);
        item.Title = QStringLiteral("Channel ä");
        item.LastCheck = item.Added.addDays(1);
        item.NextCheck = item.Added.addDays(2);
        item.NewCount = 2;
        item.Baselined = true;
        const QDateTime found = item.LastCheck;
        // Three ids are seen and two of them are new, so the text holds "seen a,b,c" plus two
        // "new" lines. WriteCheck returns true while the subscription exists; the removal test
        // expects false once it is gone.
        EXPECT_TRUE(database.WriteCheck(
            item, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
            {{item.Id, QStringLiteral("b"), QStringLiteral("https://s/b"), QStringLiteral("B"), found},
             {item.Id, QStringLiteral("c"), QStringLiteral("https://s/c"), QStringLiteral("C"), found}}));
        return item.Id;
    }
    // What the database holds of the subscriptions, as one text.
    QString Subscriptions()
    {
        TSubscriptionDatabase database(FPath);
        database.Open();
        QStringList text;
        for (const TSubscription& item : database.ReadAll()) {
            // ReadSeen gives a set with no fixed order, so the ids are sorted to make the text
            // compare stably.
            QStringList seen = database.ReadSeen(item.Id).values();
            seen.sort();
            text.append(QStringLiteral("%1 %2 %3 %4 %5 seen %6")
                            .arg(item.Link, item.Title, item.PresetId, item.LastCheck.toString(Qt::ISODate))
                            .arg(item.NewCount)
                            .arg(seen.join(',')));
        }
        for (const TSubscriptionDatabase::TNewVideo& video : database.ReadNewVideos())
            text.append(QStringLiteral("new %1 %2 %3").arg(video.Id, video.Link, video.Title));
        return text.join('\n');
    }
    static inline const QString kKept = QStringLiteral("https://s/one Channel ä audio-only 2025-01-03T03:04:05Z 2 seen "
                                                       "a,b,c\nnew b https://s/b B\nnew c https://s/c C");
};

TEST_F(SubscriptionDatabase, SubscriptionsAndTheKeptListShareTheFileEachWithItsTables)
{
    // Subscribed before any row was kept: the file is made as the kept list makes it.
    Subscribe(QStringLiteral("https://s/one"));
    // The file made for a subscription is readable by neither group nor others, as a kept list
    // file would be.
    EXPECT_EQ(QFileInfo(FPath).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    const TKeptListContent empty = Content();
    EXPECT_TRUE(empty.Whole) << empty.Notice.toStdString();
    EXPECT_TRUE(empty.Records.empty());
    Keep(3);
    EXPECT_EQ(TitlesOf(Content().Records), QStringList({"video 0", "video 1", "video 2"}));
    EXPECT_EQ(Subscriptions(), kKept);
    // Clear List takes the rows alone.
    {
        auto store = NewStore();
        Restore(*store);
        // The rows are emptied and the store told, then the test waits up to 20000 ms for the
        // store to finish writing before reading the file.
        FRows.Clear();
        store->Cleared();
        ASSERT_TRUE(WaitFor([&] { return !store->Busy(); }, 20000));
    }
    EXPECT_TRUE(Content().Records.empty());
    EXPECT_EQ(Subscriptions(), kKept);
}

TEST_F(SubscriptionDatabase, AListNoLongerKeptTakesItsRowsAndLeavesTheSubscriptions)
{
    Keep(2);
    Subscribe(QStringLiteral("https://s/one"));
    auto store = NewStore();
    Restore(*store);
    // Disabling the store empties Rows and Pictures but must leave the file, and the subscription
    // tables in it, in place.
    store->SetEnabled(false);
    EXPECT_EQ(store->LastError(), QString());
    ASSERT_TRUE(QFileInfo::exists(FPath));
    EXPECT_EQ(Subscriptions(), kKept);
    TSqliteConnection connection;
    connection.Open(FPath);
    TSqliteQuery rows(connection);
    // Both tables are counted in one query, so a single zero shows that both are empty.
    rows.Open(QStringLiteral("SELECT (SELECT count(*) FROM Rows) + (SELECT count(*) FROM Pictures) AS Count"));
    EXPECT_EQ(rows.FieldAsInt64(QStringLiteral("Count")), 0);
}

TEST_F(SubscriptionDatabase, AKeptListSetAsideHandsTheSubscriptionsToTheNewFile)
{
    Keep(3);
    Subscribe(QStringLiteral("https://s/one"));
    {
        TSqliteConnection connection;
        connection.Open(FPath);
        TSqliteQuery update(connection);
        // One kept row's record is replaced by bytes that are not packed, which makes Restore set
        // the file aside. The checks below expect the other two titles, with the subscriptions
        // carried into the new file and not named in the notice.
        update.Prepare(QStringLiteral("UPDATE Rows SET Record = ?1 WHERE Position = 2"));
        update.Bind(1, QByteArray("not packed"));
        update.Run();
    }
    auto store = NewStore();
    const QString notice = Restore(*store);
    ASSERT_EQ(AsideFiles().size(), 1);
    EXPECT_FALSE(notice.contains(QStringLiteral("subscriptions"))) << notice.toStdString();
    ASSERT_TRUE(WaitFor([&] { return !store->Busy(); }, 20000));
    store.reset();
    EXPECT_EQ(TitlesOf(Content().Records), QStringList({"video 0", "video 2"}));
    EXPECT_EQ(Subscriptions(), kKept);
    // And the new file takes new subscriptions as the old one did.
    Subscribe(QStringLiteral("https://s/two"));
    TSubscriptionDatabase database(FPath);
    database.Open();
    EXPECT_EQ(database.ReadAll().size(), 2u);
}

TEST_F(SubscriptionDatabase, TablesOfANewerVersionAreRefusedAndTheKeptListStillRead)
{
    Keep(1);
    Subscribe(QStringLiteral("https://s/one"));
    // Raising the stored version above what this code knows makes Open throw and stay unconnected,
    // while the kept list tables in the same file still read.
    ExecSql(FPath, QStringLiteral("UPDATE SubscriptionsVersion SET Version = 2"));
    TSubscriptionDatabase database(FPath);
    EXPECT_THROW(database.Open(), ESqliteError);
    EXPECT_FALSE(database.Connected());
    EXPECT_EQ(TitlesOf(Content().Records), QStringList({"video 0"}));
}

TEST_F(SubscriptionDatabase, ASubscriptionGoesWithAllItSawAndALookAtItFindsItGone)
{
    const qint64 one = Subscribe(QStringLiteral("https://s/one"));
    const qint64 two = Subscribe(QStringLiteral("https://s/two"));
    TSubscriptionDatabase database(FPath);
    database.Open();
    // After Remove, writes aimed at the removed Id return false, its seen ids are gone, and only
    // the other subscription's two new videos remain.
    database.Remove(one);
    TSubscription gone;
    gone.Id = one;
    EXPECT_FALSE(database.WriteCheck(gone, {QStringLiteral("x")},
                                     {{one, QStringLiteral("x"), QString(), QString(), QDateTime()}}));
    EXPECT_FALSE(database.WriteChoices(gone));
    EXPECT_TRUE(database.ReadSeen(one).isEmpty());
    EXPECT_EQ(database.ReadSeen(two).size(), 3);
    const std::vector<TSubscriptionDatabase::TNewVideo> waiting = database.ReadNewVideos();
    ASSERT_EQ(waiting.size(), 2u);
    EXPECT_EQ(waiting[0].Subscription, two);
    // A pair with no matching new video is ignored, so only b goes and c stays.
    database.RemoveNewVideos({{two, QStringLiteral("b")}, {two, QStringLiteral("nothing")}});
    ASSERT_EQ(database.ReadNewVideos().size(), 1u);
    EXPECT_EQ(database.ReadNewVideos()[0].Id, QStringLiteral("c"));
}

// Killed in the middle of its writes, as a crash would end it, the program leaves a file in which
// every look is there whole or not at all, beside a kept list written at the same time.
TEST_F(SubscriptionDatabase, LooksWrittenWhenTheProgramIsKilledAreThereWholeOrNotAtAll)
{
    constexpr int kRows = 400;
    // Three runs, each killed later than the one before: after 2 + kill "saved" lines and then 7 *
    // kill ms.
    for (int kill = 0; kill < 3; ++kill) {
        EmptyFolder();
        QProcess saver;
        saver.setProcessChannelMode(QProcess::SeparateChannels);
        saver.start(QStringLiteral(NORVAN_KEPT_LIST_SAVER_PATH),
                    {FPath, QString::number(kRows), QStringLiteral("subscriptions")});
        ASSERT_TRUE(saver.waitForStarted());
        QByteArray output;
        // A few rounds in, at a moment that differs from run to run.
        ASSERT_TRUE(WaitFor(
            [&] {
                output += saver.readAllStandardOutput();
                return output.count("saved") >= 2 + kill;
            },
            60000))
            << saver.readAllStandardError().toStdString();
        QTest::qWait(7 * kill);
        ::kill(static_cast<pid_t>(saver.processId()), SIGKILL);
        ASSERT_TRUE(saver.waitForFinished(WaitLimit(10000)));
        output += saver.readAllStandardOutput();
        const int saved = static_cast<int>(output.count("saved"));

        TSubscriptionDatabase database(FPath);
        database.Open();
        const std::vector<TSubscription> items = database.ReadAll();
        ASSERT_EQ(items.size(), 1u);
        // The round written last, and everything it wrote.
        const int rounds = items[0].NewCount;
        // A round can be written but killed before its "saved" line is read, so NewCount may run
        // one ahead. For example, with 3 saved, 3 or 4 rounds pass.
        EXPECT_TRUE(rounds == saved || rounds == saved + 1) << rounds << " rounds, " << saved << " saved";
        // Rounds are numbered from zero, so 4 rounds leave the title "round 3".
        EXPECT_EQ(items[0].Title, QStringLiteral("round %1").arg(rounds - 1));
        // Each round adds kRows seen ids and three new videos: 4 rounds give 1600 and 12.
        EXPECT_EQ(database.ReadSeen(items[0].Id).size(), rounds * kRows);
        EXPECT_EQ(static_cast<int>(database.ReadNewVideos().size()), rounds * 3);
        // The subscription connection is closed before the kept list is read from the same file.
        database.Close();
        const TKeptListContent kept = Content();
        EXPECT_TRUE(kept.Whole) << kept.Notice.toStdString();
        EXPECT_EQ(kept.Records.size(), static_cast<size_t>(kRows));
    }
}

} // namespace
