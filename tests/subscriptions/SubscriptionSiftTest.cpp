#include "subscriptions/Utils.SubscriptionSift.h"

#include "common/TestEnvironment.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using TLive = TListedEntry::TLive;

TListedEntry Entry(const QString& Id, TLive Live = TLive::None, bool Short = false, qint64 Published = -1)
{
    TListedEntry entry;
    entry.Id = Id;
    entry.Link = QStringLiteral("https://site/watch?v=") + Id;
    entry.Title = QStringLiteral("Title of ") + Id;
    entry.Live = Live;
    entry.Short = Short;
    entry.Published = Published;
    entry.ListTitle = QStringLiteral("A channel");
    return entry;
}

QStringList Ids(const std::vector<TListedEntry>& Entries)
{
    QStringList ids;
    for (const TListedEntry& entry : Entries)
        ids.append(entry.Id);
    return ids;
}

QStringList Numbered(const QString& Prefix, int From, int To)
{
    QStringList ids;
    for (int i = From; i <= To; ++i)
        ids.append(Prefix + QString::number(i));
    return ids;
}

// Runs a listing of Ids (entries as given by Make) through a sift; how many it took before it said
// the listing may stop.
int Listen(TSubscriptionSift& Sift, const std::vector<TListedEntry>& Entries)
{
    int taken = 0;
    for (const TListedEntry& entry : Entries) {
        ++taken;
        if (!Sift.Take(entry))
            break;
    }
    Sift.Finish();
    return taken;
}

std::vector<TListedEntry> Entries(const QStringList& Ids)
{
    std::vector<TListedEntry> entries;
    for (const QString& id : Ids)
        entries.push_back(Entry(id));
    return entries;
}

TEST(SubscriptionSift, TheFirstLookKnowsTheWholeListAndTakesNoneUnlessAskedForTheLatest)
{
    const QSet<QString> none;
    const QStringList channel = Numbered(QStringLiteral("v"), 1, 60);
    struct TCase {
        int Latest;
        bool NewestLast;
        QStringList New;
    };
    const TCase cases[] = {
        {0, false, {}},
        {3, false, {"v1", "v2", "v3"}},
        // A list whose newest come last gives its last ones.
        {2, true, {"v59", "v60"}},
        // More than the list holds: all of it.
        {100, false, channel},
    };
    for (const TCase& c : cases) {
        TSubscriptionSift::TOptions options;
        options.Baseline = true;
        options.LatestCount = c.Latest;
        options.NewestLast = c.NewestLast;
        TSubscriptionSift sift(options, none, none);
        // Read to its end: no run of known ones stops a baseline.
        EXPECT_EQ(Listen(sift, Entries(channel)), 60);
        EXPECT_EQ(Ids(sift.NewVideos()), c.New) << c.Latest;
        EXPECT_EQ(sift.NewlySeen(), channel) << "the latest taken are seen as well";
        EXPECT_EQ(sift.ListTitle(), QStringLiteral("A channel"));
    }
}

TEST(SubscriptionSift, TheDatesOfTheFirstLookTellWhichEndIsNewest)
{
    const QSet<QString> none;
    struct TCase {
        std::vector<qint64> Dates;
        bool Given;
        bool NewestLast;
    };
    const TCase cases[] = {
        {{300, 200, 100}, true, false},
        {{100, 200, 300}, false, true},
        // Undated entries among them say nothing.
        {{-1, 100, -1, 300, -1}, false, true},
        // Without dates, or with one date alone, the subscription's own word holds.
        {{-1, -1, -1}, true, true},
        {{-1, 100, -1}, false, false},
    };
    for (const TCase& c : cases) {
        TSubscriptionSift::TOptions options;
        options.Baseline = true;
        options.LatestCount = 1;
        options.NewestLast = c.Given;
        TSubscriptionSift sift(options, none, none);
        std::vector<TListedEntry> entries;
        for (size_t i = 0; i < c.Dates.size(); ++i)
            entries.push_back(Entry(QStringLiteral("d%1").arg(i), TLive::None, false, c.Dates[i]));
        Listen(sift, entries);
        EXPECT_EQ(sift.NewestLast(), c.NewestLast) << c.Dates.size();
        ASSERT_EQ(sift.NewVideos().size(), 1u);
        EXPECT_EQ(sift.NewVideos()[0].Id, c.NewestLast ? entries.back().Id : entries.front().Id);
    }
}

TEST(SubscriptionSift, ALaterLookTakesWhatIsNeitherSeenNorDownloadedAndStopsAmongKnownOnes)
{
    QSet<QString> seen;
    for (const QString& id : Numbered(QStringLiteral("v"), 1, 100))
        seen.insert(id);
    // Downloaded before it was listed: known, and seen from now on.
    const QSet<QString> archived{QStringLiteral("n2"), QStringLiteral("x9")};
    // Three new at the top; one made public late stands below five known ones.
    QStringList listing = {QStringLiteral("n1"), QStringLiteral("n2"), QStringLiteral("n3")};
    listing += Numbered(QStringLiteral("v"), 1, 5);
    listing.append(QStringLiteral("late"));
    listing += Numbered(QStringLiteral("v"), 6, 100);
    TSubscriptionSift sift({}, seen, archived);
    const int taken = Listen(sift, Entries(listing));
    EXPECT_EQ(Ids(sift.NewVideos()), QStringList({"n1", "n3", "late"}));
    EXPECT_EQ(sift.NewlySeen(), QStringList({"n1", "n2", "n3", "late"}));
    // Five known, the late one, then kStopAfterKnown known in a row.
    EXPECT_TRUE(sift.Done());
    EXPECT_EQ(taken, 3 + 5 + 1 + TSubscriptionSift::kStopAfterKnown);
    EXPECT_EQ(sift.Known(), 1 + 5 + TSubscriptionSift::kStopAfterKnown);
    EXPECT_FALSE(sift.Take(Entry(QStringLiteral("after"))));

    // A list whose newest come last is read to its end.
    TSubscriptionSift::TOptions last;
    last.NewestLast = true;
    TSubscriptionSift whole(last, seen, archived);
    QStringList appended = Numbered(QStringLiteral("v"), 1, 100);
    appended += {QStringLiteral("a1"), QStringLiteral("a2")};
    EXPECT_EQ(Listen(whole, Entries(appended)), 102);
    EXPECT_FALSE(whole.Done());
    EXPECT_EQ(Ids(whole.NewVideos()), QStringList({"a1", "a2"}));
}

TEST(SubscriptionSift, ShortsRecordingsAndStreamsAreSortedAsTheSubscriptionSays)
{
    const QSet<QString> seen{QStringLiteral("old")};
    const QSet<QString> none;
    const std::vector<TListedEntry> listing = {
        Entry(QStringLiteral("live"), TLive::Waiting),
        Entry(QStringLiteral("short"), TLive::None, true),
        Entry(QStringLiteral("recording"), TLive::Recording),
        Entry(QStringLiteral("video")),
        Entry(QStringLiteral("video")),
        Entry(QStringLiteral("old")),
    };
    struct TCase {
        bool Shorts;
        bool Livestreams;
        QStringList New;
    };
    const TCase cases[] = {
        {false, false, {"video"}},
        {true, false, {"short", "video"}},
        {false, true, {"recording", "video"}},
        {true, true, {"short", "recording", "video"}},
    };
    for (const TCase& c : cases) {
        TSubscriptionSift::TOptions options;
        options.TakeShorts = c.Shorts;
        options.TakeLivestreams = c.Livestreams;
        TSubscriptionSift sift(options, seen, none);
        Listen(sift, listing);
        EXPECT_EQ(Ids(sift.NewVideos()), c.New);
        // What is passed over is passed over for good; a stream still live comes again once it ended.
        EXPECT_EQ(sift.NewlySeen(), QStringList({"short", "recording", "video"}));
        EXPECT_EQ(sift.Waiting(), 1);
        EXPECT_EQ(sift.PassedOver(), (c.Shorts ? 0 : 1) + (c.Livestreams ? 0 : 1));
        EXPECT_EQ(sift.Listed(), 5) << "the video listed twice counts once";
    }

    // Streams that wait neither end nor lengthen a run of known ones.
    TSubscriptionSift::TOptions options;
    options.StopAfterKnown = 2;
    const QSet<QString> known{QStringLiteral("k1"), QStringLiteral("k2"), QStringLiteral("k3")};
    TSubscriptionSift sift(options, known, none);
    EXPECT_EQ(Listen(sift, {Entry(QStringLiteral("k1")), Entry(QStringLiteral("l"), TLive::Waiting),
                            Entry(QStringLiteral("k2")), Entry(QStringLiteral("k3"))}),
              3);
    EXPECT_TRUE(sift.Done());
}

TEST(SubscriptionSift, ListsOfTheirOwnAreCountedNotTaken)
{
    const QSet<QString> none;
    TListedEntry tab = Entry(QStringLiteral("UC1"));
    tab.Nested = true;
    TSubscriptionSift sift({}, none, none);
    Listen(sift, {tab, tab});
    EXPECT_EQ(sift.Nested(), 2);
    EXPECT_EQ(sift.Listed(), 0);
    EXPECT_TRUE(sift.NewVideos().empty());
    EXPECT_TRUE(sift.NewlySeen().isEmpty());
}

} // namespace
