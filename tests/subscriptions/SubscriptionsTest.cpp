/*
 * Tests the subscription store end to end: a TSubscriptions opened on a fresh per-test folder runs
 * its looks through a fake download engine, whose answers each test sets with control text. The
 * store reads time from FNow through a lambda, and its random number is fixed at 0.5, so tests
 * move FNow, call Poll or CheckNow, and wait until the CheckEnded count rises before reading any
 * result. Results are read from the store's items and LastResult, from the fake engine's recorded
 * calls and config reads, from NewVideosFound notices collected in FTold, and from a second
 * database opened on the store's file. Tests that restart the store reset the old one before
 * NewStore opens, connects and starts a new one.
 */
#include "maintenance/Exim.Subscriptions.h"
#include "model/Types.Settings.h"
#include "process/Process.EngineErrors.h"
#include "subscriptions/DataAccess.Subscriptions.h"
#include "subscriptions/Manager.SubscriptionHost.h"
#include "subscriptions/Manager.Subscriptions.h"
#include "subscriptions/Utils.SubscriptionSift.h"

#include "common/FakeEngine.h"
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The run as the looks see it: the fake engine, a temporary folder, settings, the archive.
class TTestHost : public ISubscriptionHost {
public:
    // Points the looks run through this host at the fake engine rather than a real one.
    QString DownloadEnginePath() const override { return TFakeEngine::Path(); }
    const QString& TempFolder() const override { return Temp; }
    const TSettings& RunSettings() const override { return Settings; }
    QString JsRuntimeValue() const override { return QString(); }
    // Returns a copy of Archived as it is at the call, so a test can change FHost.Archived between
    // looks.
    QSet<QString> DownloadedIds() override { return Archived; }

    QString Temp = TTestEnvironment::NewFolder(QStringLiteral("temp"));
    TSettings Settings;
    QSet<QString> Archived;
};

// The subscriptions of a per-user folder on a clock of the test's own, looked at by the fake engine.
class Subscriptions : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The trailing slash lets FFolder plus a bare file name form a path, as the import test
        // does with exported.json.
        FFolder = TTestEnvironment::NewFolder(QStringLiteral("user")) + QLatin1Char('/');
        FStore = NewStore();
    }

    // The clock lambda reads FNow at each call, so moving FNow moves the store's time. A random
    // number of 0.5 puts the jitter at half its bound: the first look's next check lands 24 * 3600
    // + kMaxJitterSeconds / 2 seconds later.
    std::unique_ptr<TSubscriptions> NewStore()
    {
        auto store = std::make_unique<TSubscriptions>(
            FFolder, FHost, [this] { return FNow; }, [] { return 0.5; });
        QString error;
        // EXPECT rather than ASSERT, since gtest's ASSERT macros only work in functions that
        // return void; a failed Open is recorded and the store is still returned.
        EXPECT_TRUE(store->Open(error)) << error.toStdString();
        // The third argument of the signal is ignored; each notice is kept with its subscription
        // id so tests can count notices and read their videos.
        QObject::connect(store.get(), &TSubscriptions::NewVideosFound,
                         [this](qint64 Id, const std::vector<TSubscriptionDatabase::TNewVideo>& Videos, bool) {
                             FTold.push_back({Id, Videos});
                         });
        QObject::connect(store.get(), &TSubscriptions::CheckEnded, [this](qint64) { ++FEnded; });
        // Started only after both connections exist, so no signal from a look that Start may set
        // off goes uncounted.
        store->Start();
        return store;
    }

    // Subscribes to Link and waits for the first look.
    qint64 Subscribe(const QString& Link, int Latest = 0)
    {
        TSubscription item;
        item.Link = Link;
        item.LatestCount = Latest;
        // Taken before Subscribe, because the look may start, and even end, before Subscribe
        // returns.
        const int ended = FEnded;
        QString error;
        // Once the pause after the last look is over.
        FNow = FNow.addSecs(60);
        EXPECT_TRUE(FStore->Subscribe(item, error)) << error.toStdString();
        EXPECT_TRUE(WaitFor([&] { return FEnded > ended; }, 30000));
        // The new subscription is taken to be the last item. An empty store gives 0, which makes
        // callers' ASSERT_NE fail instead of reading past the end.
        return FStore->Items().empty() ? 0 : FStore->Items().back().Id;
    }

    // "Check now", once the pause after the last look is over, and waits for its end.
    void CheckNow(qint64 Id)
    {
        const int ended = FEnded;
        QString error;
        // A fatal assertion here returns from this helper only; the calling test goes on after it.
        ASSERT_TRUE(FStore->CheckNow(Id, error)) << error.toStdString();
        FNow = FNow.addSecs(60);
        // Lets the store act on the advanced clock now, so the queued look starts.
        FStore->Poll();
        ASSERT_TRUE(WaitFor([&] { return FEnded > ended; }, 30000));
    }

    // Lines of a flat listing: the given ids, each a video of the channel.
    static QByteArray Listing(const QStringList& Ids) { return TFakeEngine::FlatListing(Ids); }
    // Pads to five digits, so 1 gives fakeid00001, the form of the ids the fake engine lists for
    // ids=N.
    static QStringList Numbered(int From, int To)
    {
        QStringList ids;
        for (int i = From; i <= To; ++i)
            ids.append(QStringLiteral("fakeid%1").arg(i, 5, 10, QLatin1Char('0')));
        return ids;
    }

    const TSubscription& Item(qint64 Id) const { return *FStore->Find(Id); }
    // A second database on the store's file, so this reads what the store wrote, not its memory;
    // after a baseline of ids=50 it holds 50 ids.
    QSet<QString> Seen(qint64 Id) const
    {
        TSubscriptionDatabase database(FStore->FilePath());
        database.Open();
        return database.ReadSeen(Id);
    }
    int ListedLines() const
    {
        // Counts what ReadFile gives for listed.log, the log the fake engine writes when
        // listed_log is set in its control.
        return static_cast<int>(ReadFile(FEngine.Folder() + QStringLiteral("/listed.log")).size());
    }

    // One NewVideosFound notice: the subscription and the videos it told of.
    struct TTold {
        qint64 Id;
        std::vector<TSubscriptionDatabase::TNewVideo> Videos;
    };

    TFakeEngine FEngine;
    TTestHost FHost;
    QString FFolder;
    QDateTime FNow = QDateTime(QDate(2025, 5, 2), QTime(9, 30), Qt::UTC);
    // Declared after FEngine and FHost, so it is destroyed before the host it was built with.
    std::unique_ptr<TSubscriptions> FStore;
    std::vector<TTold> FTold;
    int FEnded = 0;
};

QStringList Ids(const std::vector<TSubscriptionDatabase::TNewVideo>& Videos)
{
    QStringList ids;
    for (const auto& video : Videos)
        ids.append(video.Id);
    return ids;
}

TEST_F(Subscriptions, TheFirstLookMarksAllThereIsAsSeenInOneBoundedListing)
{
    // The fake lists 50 videos, each with an id from Numbered.
    FEngine.SetControl(QStringLiteral("ids=50\n"));
    const qint64 id = Subscribe(QStringLiteral("https://site.example/@channel/videos"));
    ASSERT_NE(id, 0);
    const QList<QStringList> calls = FEngine.Calls();
    // A baseline is one engine run, with the link as its last argument.
    ASSERT_EQ(calls.size(), 1);
    for (const char* option : {"--flat-playlist", "-j", "--lazy-playlist", "--ignore-config"})
        EXPECT_TRUE(calls[0].contains(QLatin1String(option))) << option;
    // The listing is bounded to kMaxListed entries through the argument that follows
    // --playlist-end.
    EXPECT_EQ(calls[0].value(calls[0].indexOf(QStringLiteral("--playlist-end")) + 1),
              QString::number(TSubscriptionCheckThread::kMaxListed));
    EXPECT_EQ(calls[0].last(), QStringLiteral("https://site.example/@channel/videos"));

    EXPECT_TRUE(FTold.empty()) << "from now on: nothing there now is new";
    EXPECT_EQ(Seen(id).size(), 50);
    const TSubscription& item = Item(id);
    EXPECT_TRUE(item.Baselined);
    EXPECT_EQ(item.NewCount, 0);
    EXPECT_EQ(item.LastError, QString());
    // The clock did not move during the look, so LastCheck is the present FNow.
    EXPECT_EQ(item.LastCheck, FNow);
    // A day later, and a little: many subscribed at once spread out.
    EXPECT_EQ(FNow.secsTo(item.NextCheck), 24 * 3600 + TSubscriptionScheduler::kMaxJitterSeconds / 2);
    EXPECT_EQ(FStore->LastResult().EngineRuns, 1);

    // Asked for the latest three, the first look takes them.
    const qint64 latest = Subscribe(QStringLiteral("https://site.example/@other/videos"), 3);
    // Exactly one notice, because the first subscription's baseline told nothing.
    ASSERT_EQ(FTold.size(), 1u);
    EXPECT_EQ(FTold[0].Id, latest);
    EXPECT_EQ(Ids(FTold[0].Videos), Numbered(1, 3));
    EXPECT_EQ(FTold[0].Videos[0].Link, QStringLiteral("https://www.youtube.com/watch?v=fakeid00001"));
    EXPECT_EQ(Item(latest).NewCount, 3);
    // All 50 are seen, the three told of included.
    EXPECT_EQ(Seen(latest).size(), 50);
}

TEST_F(Subscriptions, ALaterLookStopsTheEngineAmongKnownVideosAndTellsOfTheNewOnesOnce)
{
    const QString listing = FEngine.Folder() + QStringLiteral("/listing.jsonl");
    WriteFile(listing, Listing(Numbered(1, 100)));
    FEngine.SetControl(QStringLiteral("flat_file=%1\n").arg(listing));
    const qint64 id = Subscribe(QStringLiteral("https://site.example/@channel/videos"));
    // The subscription takes its title from the listing.
    EXPECT_EQ(Item(id).Title, QStringLiteral("The channel"));

    // Three new ones at the top; the engine would go on listing and then hang, as a long channel
    // keeps it busy: the program ends the run itself.
    WriteFile(listing, Listing(QStringList({"new1", "new2", "new3"}) + Numbered(1, 100)));
    FEngine.SetControl(QStringLiteral("flat_file=%1\nline_delay=20\nhang=1\nlisted_log=%2/listed.log\n")
                           .arg(listing, FEngine.Folder()));
    CheckNow(id);
    ASSERT_EQ(FTold.size(), 1u) << "one notice for the look";
    EXPECT_EQ(FTold[0].Id, id);
    EXPECT_EQ(Ids(FTold[0].Videos), QStringList({"new1", "new2", "new3"}));
    EXPECT_EQ(FTold[0].Videos[1].Title, QStringLiteral("Video new2"));
    EXPECT_EQ(FTold[0].Videos[1].Link, QStringLiteral("https://site.example/watch?v=new2"));
    EXPECT_TRUE(FStore->LastResult().StoppedEarly);
    // The three new ones, then kStopAfterKnown known ones in a row, after which the sift stops the
    // run.
    EXPECT_EQ(FStore->LastResult().Listed, 3 + TSubscriptionSift::kStopAfterKnown);
    // The full listing holds 103 entries; fewer lines show the engine was stopped before listing
    // them all.
    EXPECT_LT(ListedLines(), 103) << "the rest of the channel was never listed";
    EXPECT_EQ(Item(id).NewCount, 3);
    // Two runs: the baseline and this look.
    EXPECT_EQ(FEngine.Calls().size(), 2);

    // Nothing new: nothing told.
    CheckNow(id);
    EXPECT_EQ(FTold.size(), 1u);
    // NewCount describes the latest look only, so a look that finds nothing sets it back to 0.
    EXPECT_EQ(Item(id).NewCount, 0);
    EXPECT_EQ(FEngine.Calls().size(), 3);
}

TEST_F(Subscriptions, NewVideosWaitInTheFileUntilTheListTookThem)
{
    FEngine.SetControl(QStringLiteral("ids=5\n"));
    const qint64 id = Subscribe(QStringLiteral("https://site.example/c"), 2);
    ASSERT_EQ(FTold.size(), 1u);
    // A crash before the list took them: the next start finds them.
    FStore.reset();
    FStore = NewStore();
    QString error;
    std::vector<TSubscriptionDatabase::TNewVideo> waiting = FStore->NewVideos(error);
    EXPECT_EQ(error, QString());
    EXPECT_EQ(Ids(waiting), Numbered(1, 2));
    EXPECT_EQ(waiting[0].Subscription, id);
    // Found is the time of the look, and the clock has not moved since.
    EXPECT_EQ(waiting[0].Found, FNow);
    // Marks one of the two waiting videos as taken, so only fakeid00002 is still waiting.
    ASSERT_TRUE(FStore->Taken({{id, QStringLiteral("fakeid00001")}}, error)) << error.toStdString();
    EXPECT_EQ(Ids(FStore->NewVideos(error)), Numbered(2, 2));
}

TEST_F(Subscriptions, ASiteThatLimitsRequestsStopsEveryLookForTheRestOfTheRun)
{
    FEngine.SetControl(QStringLiteral("ids=5\n[limited]\nexit=1\nids=0\n"
                                      "stderr_after=ERROR: [generic] Unable to download webpage: HTTP Error 429: Too "
                                      "Many Requests (caused by <HTTPError 429: 'Too Many Requests'>)\\n\n"));
    const qint64 other = Subscribe(QStringLiteral("https://site.example/open"));
    QStringList halts;
    // Connected after the first subscription, so only a halt from the limited look is recorded.
    QObject::connect(FStore.get(), &TSubscriptions::ChecksHalted, [&](const QString& Reason) { halts.append(Reason); });
    const qint64 limited = Subscribe(QStringLiteral("https://site.example/limited"));
    EXPECT_EQ(FStore->LastResult().Outcome, TSubscriptionCheckResult::TOutcome::RateLimited);
    ASSERT_EQ(halts.size(), 1);
    EXPECT_TRUE(halts[0].contains(QStringLiteral("takes no more requests"))) << halts[0].toStdString();
    EXPECT_TRUE(halts[0].contains(QStringLiteral("HTTP Error 429"))) << halts[0].toStdString();
    // The halt reason is also kept as the failed subscription's error.
    EXPECT_EQ(Item(limited).LastError, halts[0]);
    EXPECT_TRUE(FStore->Halted());
    // The first look failed: the next start begins anew from what is there then.
    EXPECT_FALSE(Item(limited).Baselined);
    EXPECT_TRUE(Seen(limited).isEmpty());

    const int calls = static_cast<int>(FEngine.Calls().size());
    QString error;
    // While halted, a user's look is refused with the halt reason as its error.
    EXPECT_FALSE(FStore->CheckNow(other, error));
    EXPECT_EQ(error, halts[0]);
    FNow = FNow.addDays(3);
    FStore->Poll();
    // Leaves time for a look that might start wrongly to show up in the engine's calls.
    QTest::qWait(200);
    EXPECT_EQ(FStore->Checking(), 0);
    EXPECT_EQ(FEngine.Calls().size(), calls);
    // No second ChecksHalted is sent.
    EXPECT_EQ(halts.size(), 1);
}

TEST_F(Subscriptions, OtherFailuresAreToldInWordsAndTheLooksGoOn)
{
    struct TCase {
        QString Stderr;
        QString Words;
    };
    const TCase cases[] = {
        {QStringLiteral("ERROR: Unsupported URL: https://site.example/nothing"), TEngineErrors::kUnsupportedUrl},
        {QStringLiteral("ERROR: [generic] something odd happened"),
         QStringLiteral("The listing failed: ERROR: [generic] something odd happened")},
    };
    for (const TCase& c : cases) {
        FEngine.SetControl(QStringLiteral("exit=1\nids=0\nstderr_after=%1\\n\n").arg(c.Stderr));
        // FEnded makes each case's link different, since a link already subscribed is refused.
        const qint64 id = Subscribe(QStringLiteral("https://site.example/") + QString::number(FEnded));
        EXPECT_EQ(FStore->LastResult().Outcome, TSubscriptionCheckResult::TOutcome::Failed);
        EXPECT_TRUE(Item(id).LastError.contains(c.Words)) << Item(id).LastError.toStdString();
        // Unlike a 429 error, these failures do not halt the looks.
        EXPECT_FALSE(FStore->Halted());
        // A second look is made, and goes well.
        FEngine.SetControl(QStringLiteral("ids=2\n"));
        CheckNow(id);
        EXPECT_EQ(Item(id).LastError, QString());
        EXPECT_TRUE(Item(id).Baselined);
    }
    // An engine that cannot be started.
    FHost.Settings.UseYoutubeDl = false;
    TSubscription item;
    item.Link = QStringLiteral("https://site.example/engineless");
    QString error;
    // A path that does not exist, so the engine process cannot start.
    class TNoEngine : public TTestHost {
    public:
        QString DownloadEnginePath() const override { return QStringLiteral("/nonexistent/yt-dlp"); }
    } noEngine;
    TSubscriptions store(
        FFolder, noEngine, [this] { return FNow; }, [] { return 0.0; });
    ASSERT_TRUE(store.Open(error));
    bool ended = false;
    QObject::connect(&store, &TSubscriptions::CheckEnded, [&](qint64) { ended = true; });
    store.Start();
    ASSERT_TRUE(store.Subscribe(item, error)) << error.toStdString();
    ASSERT_TRUE(WaitFor([&] { return ended; }, 30000));
    EXPECT_TRUE(store.Items().back().LastError.startsWith(QStringLiteral("The download engine could not be started")))
        << store.Items().back().LastError.toStdString();
}

TEST_F(Subscriptions, VideosDownloadedBeforeAreNoNewOnes)
{
    const QString listing = FEngine.Folder() + QStringLiteral("/listing.jsonl");
    WriteFile(listing, Listing(Numbered(1, 10)));
    FEngine.SetControl(QStringLiteral("flat_file=%1\n").arg(listing));
    const qint64 id = Subscribe(QStringLiteral("https://site.example/c"));
    WriteFile(listing, Listing(QStringList({"got", "new"}) + Numbered(1, 10)));
    // Set after the baseline, so "got" is not among the seen ids, only among the downloaded ones.
    FHost.Archived = {QStringLiteral("got")};
    CheckNow(id);
    ASSERT_EQ(FTold.size(), 1u);
    EXPECT_EQ(Ids(FTold[0].Videos), QStringList({"new"}));
    EXPECT_TRUE(Seen(id).contains(QStringLiteral("got"))) << "known from now on, also once the archive forgets it";
}

TEST_F(Subscriptions, ASubscriptionRemovedWhileLookedAtLeavesNothingBehind)
{
    // Forty lines at a delay each keep the look running long enough for Remove to come in the
    // middle of it.
    FEngine.SetControl(QStringLiteral("ids=40\nline_delay=50\n"));
    TSubscription item;
    item.Link = QStringLiteral("https://site.example/c");
    bool started = false;
    QObject::connect(FStore.get(), &TSubscriptions::CheckStarted, [&](qint64) { started = true; });
    const int ended = FEnded;
    QString error;
    ASSERT_TRUE(FStore->Subscribe(item, error));
    // CheckStarted is sent before Subscribe returns, so the look is running when Remove is called.
    ASSERT_TRUE(started);
    const qint64 id = FStore->Items().back().Id;
    ASSERT_TRUE(FStore->Remove(id, error)) << error.toStdString();
    EXPECT_TRUE(FStore->Items().empty());
    ASSERT_TRUE(WaitFor([&] { return FEnded > ended; }, 30000));
    EXPECT_EQ(FStore->LastResult().Outcome, TSubscriptionCheckResult::TOutcome::Cancelled);
    // Nothing the cancelled look found is written for the removed subscription.
    EXPECT_TRUE(Seen(id).isEmpty());
    EXPECT_TRUE(FStore->NewVideos(error).empty());
    auto reopened = NewStore();
    EXPECT_TRUE(reopened->Items().empty());
}

TEST_F(Subscriptions, WhatIsNoLinkOrSubscribedAlreadyIsRefused)
{
    FEngine.SetControl(QStringLiteral("ids=1\n"));
    Subscribe(QStringLiteral("https://site.example/c"));
    struct TCase {
        QString Link;
        QString Error;
    };
    const TCase cases[] = {
        {QString(), QStringLiteral("is no link of a channel or playlist")},
        {QStringLiteral("a channel"), QStringLiteral("is no link of a channel or playlist")},
        {QStringLiteral("ftp://site.example/c"), QStringLiteral("is no link of a channel or playlist")},
        {QStringLiteral("javascript:alert(1)"), QStringLiteral("is no link of a channel or playlist")},
        {QStringLiteral("https://site.example/a b"), QStringLiteral("is no link of a channel or playlist")},
        {QStringLiteral("  https://site.example/c\n"),
         QStringLiteral("You are subscribed to \"https://site.example/c\" already.")},
    };
    for (const TCase& c : cases) {
        TSubscription item;
        item.Link = c.Link;
        QString error;
        EXPECT_FALSE(FStore->Subscribe(item, error)) << c.Link.toStdString();
        EXPECT_TRUE(error.contains(c.Error)) << error.toStdString();
    }
    // Only the subscription made at the start of the test is there; none of the refused links was
    // added.
    EXPECT_EQ(FStore->Items().size(), 1u);
    // "www" without a scheme is taken as a web link.
    TSubscription item;
    item.Link = QStringLiteral("www.site.example/d");
    QString error;
    ASSERT_TRUE(FStore->Subscribe(item, error)) << error.toStdString();
    EXPECT_EQ(FStore->Items().back().Link, QStringLiteral("https://www.site.example/d"));
}

TEST_F(Subscriptions, ChoicesAreKeptAndThePauseBetweenRequestsReachesTheEngine)
{
    FEngine.SetControl(QStringLiteral("ids=3\n"));
    const qint64 id = Subscribe(QStringLiteral("https://site.example/c"));
    TSubscription changed = Item(id);
    changed.IntervalSeconds = 6 * 3600;
    changed.PresetId = QStringLiteral("audio-only");
    changed.DownloadAtOnce = true;
    changed.TakeShorts = true;
    QString error;
    ASSERT_TRUE(FStore->SetChoices(changed, error)) << error.toStdString();
    // The next look follows the new interval.
    EXPECT_EQ(Item(id).LastCheck.secsTo(Item(id).NextCheck), 6 * 3600 + 6 * 3600 / 40);

    // On the next look, the fake engine finds --sleep-requests among the options it read as
    // configuration.
    FHost.Settings.PauseBetweenRequests = true;
    CheckNow(id);
    const QList<TFakeEngine::TConfigRead> configs = FEngine.ConfigReads();
    ASSERT_FALSE(configs.isEmpty());
    EXPECT_TRUE(configs.last().Options.contains(QStringLiteral("--sleep-requests")))
        << configs.last().Options.join(' ').toStdString();

    // Reopening the store shows that the choices were written to the file and not only kept in
    // memory.
    FStore.reset();
    FStore = NewStore();
    ASSERT_EQ(FStore->Items().size(), 1u);
    const TSubscription& kept = FStore->Items()[0];
    EXPECT_EQ(kept.IntervalSeconds, 6 * 3600);
    EXPECT_EQ(kept.PresetId, QStringLiteral("audio-only"));
    EXPECT_TRUE(kept.DownloadAtOnce);
    EXPECT_TRUE(kept.TakeShorts);
    // Left unset in the changed choices, so it keeps its default of false.
    EXPECT_FALSE(kept.TakeLivestreams);
    EXPECT_TRUE(kept.Baselined);
    EXPECT_EQ(kept.LastCheck, FNow);
}

TEST_F(Subscriptions, ImportedOnesWaitTheirTurnAndOverdueOnesComeOnceTheStartSettled)
{
    FEngine.SetControl(QStringLiteral("ids=3\n"));
    const qint64 kept = Subscribe(QStringLiteral("https://site.example/kept"));
    TSubscription again;
    again.Link = QStringLiteral("https://site.example/kept");
    TSubscription first;
    first.Link = QStringLiteral("https://site.example/first");
    first.TakeShorts = true;
    TSubscription second;
    second.Link = QStringLiteral("https://site.example/second");
    const QString file = FFolder + QStringLiteral("exported.json");
    QString error;
    // Written and read back through the export file format before they are added.
    ASSERT_TRUE(TSubscriptionsFile::Write(file, {again, first, second}, error)) << error.toStdString();
    std::vector<TSubscription> read;
    QString notice;
    ASSERT_TRUE(TSubscriptionsFile::Read(file, read, error, notice)) << error.toStdString();

    // The one subscribed already is passed over; the others wait for the pause after the last look.
    EXPECT_EQ(FStore->Add(read, error), 2);
    EXPECT_EQ(error, QString());
    ASSERT_EQ(FStore->Items().size(), 3u);
    EXPECT_TRUE(FStore->Items()[1].TakeShorts);
    // No look starts at once; the added ones wait for the gap after the last look.
    EXPECT_EQ(FStore->Checking(), 0);
    for (int look = 1; look <= 2; ++look) {
        const int ended = FEnded;
        // Moving the clock by the longest gap makes exactly one added subscription due at each
        // Poll; kept is not due, so it is never the one looked at.
        FNow = FNow.addSecs(TSubscriptionScheduler::kGapMaxSeconds);
        FStore->Poll();
        EXPECT_NE(FStore->Checking(), kept) << look;
        ASSERT_TRUE(WaitFor([&] { return FEnded > ended; }, 30000)) << look;
    }
    for (const TSubscription& item : FStore->Items()) {
        EXPECT_TRUE(item.Baselined) << item.Link.toStdString();
        // Each baseline saw the three ids of ids=3.
        EXPECT_EQ(Seen(item.Id).size(), 3) << item.Link.toStdString();
    }
    EXPECT_TRUE(FTold.empty());

    // The next start, two days later: every one is overdue, and waits until the program settled.
    const int calls = static_cast<int>(FEngine.Calls().size());
    FStore.reset();
    FNow = FNow.addDays(2);
    FStore = NewStore();
    // Right after a start, overdue subscriptions wait kStartDelaySeconds, so no look starts and
    // the engine is not called.
    FStore->Poll();
    EXPECT_EQ(FStore->Checking(), 0);
    EXPECT_EQ(FEngine.Calls().size(), calls);
    const int ended = FEnded;
    FNow = FNow.addSecs(TSubscriptionScheduler::kStartDelaySeconds);
    FStore->Poll();
    // Kept was subscribed first, so its next check is the earliest of the three and it is the most
    // overdue.
    EXPECT_EQ(FStore->Checking(), kept) << "the most overdue first";
    ASSERT_TRUE(WaitFor([&] { return FEnded > ended; }, 30000));
    EXPECT_EQ(FStore->Find(kept)->LastCheck, FNow);
}

} // namespace
