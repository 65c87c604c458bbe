#include "subscriptions/Manager.SubscriptionSchedule.h"

#include "common/TestEnvironment.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A schedule on a clock of the test's own, with random numbers it chooses.
class SubscriptionSchedule : public ::testing::Test {
protected:
    SubscriptionSchedule()
        : FSchedule([this] { return FNow; }, [this] { return FRandom; })
    {
    }

    TSubscription Due(qint64 Id, const QDateTime& NextCheck, qint64 Interval = TSubscription::kDefaultIntervalSeconds)
    {
        TSubscription item;
        item.Id = Id;
        item.Link = QStringLiteral("https://site/c%1").arg(Id);
        item.IntervalSeconds = Interval;
        item.NextCheck = NextCheck;
        item.LastCheck = NextCheck.isValid() ? NextCheck.addSecs(-Interval) : QDateTime();
        return item;
    }
    // Looks at Id now, the way the owner does: started, and ended Seconds later.
    void Look(qint64 Id, int Seconds = 1)
    {
        FSchedule.Started(Id);
        FNow = FNow.addSecs(Seconds);
        FSchedule.Ended();
    }

    QDateTime FNow = QDateTime(QDate(2025, 3, 1), QTime(8, 0), Qt::UTC);
    double FRandom = 0;
    TSubscriptionScheduler FSchedule;
};

TEST_F(SubscriptionSchedule, TheNextLookComesAnIntervalLaterAndRandomlyABitMore)
{
    struct TCase {
        qint64 Interval;
        double Random;
        qint64 Expected;
    };
    const TCase cases[] = {
        {24 * 3600, 0, 24 * 3600},
        // Up to a twentieth of the interval...
        {6 * 3600, 0.5, 6 * 3600 + 6 * 3600 / 40},
        {3600, 0.9999, 3600 + 179},
        // ... but no more than half an hour.
        {7 * 24 * 3600, 0.9999, 7 * 24 * 3600 + 1799},
        // An interval out of bounds is bounded.
        {60, 0, TSubscription::kMinIntervalSeconds},
        {365 * 24 * 3600, 0, TSubscription::kMaxIntervalSeconds},
    };
    for (const TCase& c : cases) {
        FRandom = c.Random;
        EXPECT_EQ(FNow.secsTo(FSchedule.NextAfter(FNow, c.Interval)), c.Expected) << c.Interval << " " << c.Random;
    }
}

TEST_F(SubscriptionSchedule, OverdueOnesWaitForTheStartToSettleAndTheMostOverdueComesFirst)
{
    const std::vector<TSubscription> items = {Due(1, FNow.addSecs(-60)), Due(2, FNow.addDays(-3)),
                                              Due(3, FNow.addSecs(3600))};
    FSchedule.Begin();
    TSubscriptionScheduler::TStep step = FSchedule.Next(items, false);
    EXPECT_EQ(step.Id, 0);
    EXPECT_EQ(step.When, FNow.addSecs(TSubscriptionScheduler::kStartDelaySeconds));
    FNow = step.When;
    step = FSchedule.Next(items, false);
    EXPECT_EQ(step.Id, 2) << "three days overdue before a minute";
    Look(2);
    // The gap after a look, drawn when it ended (with the smallest random number, the shortest).
    step = FSchedule.Next({items[0], items[2]}, false);
    EXPECT_EQ(step.Id, 0);
    EXPECT_EQ(FNow.secsTo(step.When), TSubscriptionScheduler::kGapMinSeconds);
    FNow = step.When;
    EXPECT_EQ(FSchedule.Next({items[0], items[2]}, false).Id, 1);
    Look(1);
    // Then nothing until the third is due.
    FNow = FNow.addSecs(60);
    step = FSchedule.Next({items[2]}, false);
    EXPECT_EQ(step.Id, 0);
    EXPECT_EQ(step.When, items[2].NextCheck);
    EXPECT_EQ(FSchedule.Next({}, false).When, QDateTime()) << "no subscription, nothing to wait for";
}

TEST_F(SubscriptionSchedule, PauseBetweenRequestsStretchesTheGapBetweenLooks)
{
    const std::vector<TSubscription> items = {Due(1, FNow.addSecs(-600)), Due(2, FNow.addSecs(-600))};
    for (const double random : {0.0, 0.5, 0.9999}) {
        FRandom = random;
        Look(1, 0);
        const TSubscriptionScheduler::TStep plain = FSchedule.Next(items, false);
        const TSubscriptionScheduler::TStep paused = FSchedule.Next(items, true);
        const qint64 gap = FNow.secsTo(plain.When);
        const qint64 pause = FNow.secsTo(paused.When);
        EXPECT_GE(gap, TSubscriptionScheduler::kGapMinSeconds) << random;
        EXPECT_LE(gap, TSubscriptionScheduler::kGapMaxSeconds) << random;
        EXPECT_GE(pause, TSubscriptionScheduler::kPauseMinSeconds) << random;
        EXPECT_LE(pause, TSubscriptionScheduler::kPauseMaxSeconds) << random;
        FNow = paused.When;
        EXPECT_NE(FSchedule.Next(items, true).Id, 0);
    }
}

TEST_F(SubscriptionSchedule, NoMoreLooksAnHourThanTheBudgetButTheUsersOwn)
{
    std::vector<TSubscription> items;
    for (int i = 1; i <= TSubscriptionScheduler::kChecksPerHour + 5; ++i)
        items.push_back(Due(i, FNow.addSecs(-3600)));
    const QDateTime first = FNow;
    int looks = 0;
    for (;;) {
        const TSubscriptionScheduler::TStep step = FSchedule.Next(items, false);
        if (step.Id == 0) {
            if (step.When.secsTo(FNow) < 0 && first.secsTo(step.When) < 3600)
                FNow = step.When;
            else
                break;
            continue;
        }
        ++looks;
        // Done: due again tomorrow.
        for (TSubscription& item : items)
            if (item.Id == step.Id)
                item.NextCheck = FNow.addDays(1);
        Look(step.Id, 10);
    }
    EXPECT_EQ(looks, TSubscriptionScheduler::kChecksPerHour);
    const TSubscriptionScheduler::TStep waiting = FSchedule.Next(items, false);
    EXPECT_EQ(waiting.Id, 0);
    // An hour after the first look of the hour, and the gap.
    EXPECT_GE(first.secsTo(waiting.When), 3600);
    EXPECT_LE(first.secsTo(waiting.When), 3600 + TSubscriptionScheduler::kGapMaxSeconds);

    // The user's own look waits for the pause alone, and counts against nothing.
    FSchedule.CheckNow(1);
    EXPECT_TRUE(FSchedule.Queued(1));
    FNow = FNow.addSecs(TSubscriptionScheduler::kGapMaxSeconds);
    EXPECT_EQ(FSchedule.Next(items, false).Id, 1);
    Look(1);
    EXPECT_FALSE(FSchedule.Queued(1));
    FNow = first.addSecs(3600 + TSubscriptionScheduler::kGapMaxSeconds);
    EXPECT_NE(FSchedule.Next(items, false).Id, 0) << "the budget is back once the hour is over";
}

TEST_F(SubscriptionSchedule, TheUsersLookGoesFirstAndAHaltEndsEveryLook)
{
    std::vector<TSubscription> items = {Due(1, FNow.addSecs(-600)), Due(2, QDateTime()), Due(3, FNow.addDays(2))};
    FSchedule.Begin();
    FSchedule.CheckNow(3);
    FSchedule.CheckNow(3);
    // Not held by the settling of the start either.
    EXPECT_EQ(FSchedule.Next(items, false).Id, 3);
    Look(3);
    FNow = FNow.addSecs(TSubscriptionScheduler::kStartDelaySeconds);
    // One never looked at before one overdue.
    EXPECT_EQ(FSchedule.Next(items, false).Id, 2);
    FSchedule.CheckNow(1);
    FSchedule.Forget(1);
    EXPECT_FALSE(FSchedule.Queued(1));
    // A user's look at a subscription that went is no look.
    FSchedule.CheckNow(9);
    EXPECT_EQ(FSchedule.Next(items, false).Id, 2);

    FSchedule.CheckNow(1);
    FSchedule.Halt(QStringLiteral("The site takes no more requests for now."));
    EXPECT_TRUE(FSchedule.Halted());
    EXPECT_EQ(FSchedule.HaltReason(), QStringLiteral("The site takes no more requests for now."));
    EXPECT_FALSE(FSchedule.Queued(1));
    FNow = FNow.addDays(3);
    const TSubscriptionScheduler::TStep step = FSchedule.Next(items, false);
    EXPECT_EQ(step.Id, 0);
    EXPECT_FALSE(step.When.isValid());
}

} // namespace
