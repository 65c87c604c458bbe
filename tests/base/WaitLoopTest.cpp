#include "base/Utils.WaitLoop.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A download beside an "add video" wait reports progress through timers and process events; they
// must arrive while the wait goes on, not all at once when its interval ends.
TEST(WaitLoop, EventsThatFallDueDuringTheIntervalAreServedAsTheyFallDue)
{
    QElapsedTimer clock;
    clock.start();
    QList<qint64> ticks;
    QTimer progress;
    progress.setInterval(10);
    QObject::connect(&progress, &QTimer::timeout, [&] { ticks.append(clock.elapsed()); });
    progress.start();
    bool late = false;
    QTimer::singleShot(30, [&] { late = true; });

    TWaitLoop::ServeFor(200);
    const qint64 returnedAt = clock.elapsed();

    EXPECT_TRUE(late) << "an event due after 30 ms was not served inside a 200 ms wait";
    ASSERT_GE(ticks.size(), 3);
    EXPECT_LT(ticks.first(), 100) << "the first tick came only when the wait ended";
    EXPECT_GE(returnedAt, 195) << "the wait keeps its interval";
}

TEST(WaitLoop, WaitWhileEndsWhenTheConditionOrTheAbortHolds)
{
    int polls = 0;
    EXPECT_TRUE(TWaitLoop::WaitWhile([&] { return ++polls < 3; }, 1));
    EXPECT_EQ(polls, 3);

    bool aborted = false;
    QTimer::singleShot(20, [&] { aborted = true; });
    EXPECT_FALSE(TWaitLoop::WaitWhile([] { return true; }, 5, [&] { return aborted; }));
}

// What a wait shows as it goes (a count found so far) is updated after every interval, never
// before the first one and never after the wait ended.
TEST(WaitLoop, TheTurnRunsAfterEachInterval)
{
    int polls = 0;
    QList<int> turns;
    EXPECT_TRUE(TWaitLoop::WaitWhile([&] { return ++polls < 4; }, 1, {}, [&] { turns.append(polls); }));
    EXPECT_EQ(turns, QList<int>({1, 2, 3}));

    turns.clear();
    EXPECT_FALSE(
        TWaitLoop::WaitWhile([] { return true; }, 1, [&] { return turns.size() == 2; }, [&] { turns.append(0); }));
    EXPECT_EQ(turns.size(), 2) << "no turn after the abort";
}

} // namespace
