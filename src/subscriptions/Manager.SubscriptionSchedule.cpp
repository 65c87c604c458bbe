/*
 * Picks which subscription to look at next and when. It works from the subscriptions' NextCheck
 * times, a queue of looks the user asked for, a pause after the last look, and a budget of looks
 * per hour. The owner calls Begin once, calls Next whenever something changes, and brackets each
 * look with Started and Ended. Started feeds the budget and Ended draws the next pause. Halt stops
 * every further step.
 */
#include "subscriptions/Manager.SubscriptionSchedule.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr qint64 kHourSeconds = 3600;

// The later of two times; an invalid one counts as no bound.
QDateTime Later(const QDateTime& A, const QDateTime& B)
{
    if (!A.isValid())
        return B;
    if (!B.isValid())
        return A;
    return std::max(A, B);
}

} // namespace

TSubscriptionScheduler::TSubscriptionScheduler(TClock Clock, TRandom Random)
    : FClock(std::move(Clock))
    , FRandom(std::move(Random))
{
}

void TSubscriptionScheduler::Begin()
{
    FStarted = FClock();
}

QDateTime TSubscriptionScheduler::NextAfter(const QDateTime& Start, qint64 IntervalSeconds) const
{
    const qint64 interval = TSubscription::BoundedInterval(IntervalSeconds);
    // For example, an interval of 3600 s gives a spread of 180 s, so the next look falls 3600 to
    // 3779 s after Start. From an interval of 36000 s up, the spread stays at kMaxJitterSeconds.
    const qint64 spread = std::min<qint64>(interval / 20, kMaxJitterSeconds);
    return Start.addSecs(interval + static_cast<qint64>(std::floor(FRandom() * static_cast<double>(spread))));
}

TSubscriptionScheduler::TStep TSubscriptionScheduler::Next(const std::vector<TSubscription>& Subscriptions,
                                                           bool Pause) const
{
    if (Halted())
        return {};
    const QDateTime now = FClock();
    // Before any look has ended there is no pause to wait for.
    const QDateTime rested = FLastEnd.isValid() ? FLastEnd.addSecs(Pause ? FPauseSeconds : FGapSeconds) : QDateTime();
    const auto step = [&now](qint64 Id, const QDateTime& When) {
        // A time that has passed, or no time at all, means look at Id now. A later time means
        // wait, with Id 0.
        return When.isValid() && When > now ? TStep{0, When} : TStep{Id, QDateTime()};
    };
    // Asked looks go in the order asked and skip the hour's budget. An asked id no longer in the
    // list is passed over here but stays queued.
    for (const qint64 id : FAsked)
        if (std::any_of(Subscriptions.begin(), Subscriptions.end(),
                        [id](const TSubscription& Item) { return Item.Id == id; }))
            return step(id, rested);

    // The most overdue; one never looked at before all others.
    const TSubscription* due = nullptr;
    for (const TSubscription& item : Subscriptions) {
        // A subscription with an invalid NextCheck wins over any with a valid one. On equal times
        // the earlier one in the list stays.
        if (!due || (due->NextCheck.isValid() && (!item.NextCheck.isValid() || item.NextCheck < due->NextCheck)))
            due = &item;
    }
    if (!due)
        return {};
    QDateTime when = Later(due->NextCheck, rested);
    if (FStarted.isValid())
        when = Later(when, FStarted.addSecs(kStartDelaySeconds));
    // The hour's budget: the look that used its oldest share must be an hour old.
    const qsizetype inTheHour = std::count_if(
        FBudget.begin(), FBudget.end(), [&now](const QDateTime& Start) { return Start.secsTo(now) < kHourSeconds; });
    // FBudget can still hold starts older than an hour, so the recent ones are counted. With 30 or
    // more, FBudget[size - 30] is the 30th most recent start. The next look waits until that start
    // is an hour old, plus the gap.
    if (inTheHour >= kChecksPerHour)
        when = Later(when, FBudget[FBudget.size() - kChecksPerHour].addSecs(kHourSeconds + FGapSeconds));
    return step(due->Id, when);
}

void TSubscriptionScheduler::CheckNow(qint64 Id)
{
    if (!Queued(Id))
        FAsked.push_back(Id);
}

bool TSubscriptionScheduler::Queued(qint64 Id) const
{
    return std::find(FAsked.begin(), FAsked.end(), Id) != FAsked.end();
}

void TSubscriptionScheduler::Forget(qint64 Id)
{
    FAsked.erase(std::remove(FAsked.begin(), FAsked.end(), Id), FAsked.end());
}

void TSubscriptionScheduler::Started(qint64 Id)
{
    const QDateTime now = FClock();
    const bool asked = Queued(Id);
    Forget(Id);
    if (asked)
        return;
    FBudget.push_back(now);
    // The budget is trimmed only here, to the starts of the last hour.
    while (!FBudget.empty() && FBudget.front().secsTo(now) >= kHourSeconds)
        FBudget.pop_front();
}

void TSubscriptionScheduler::Ended()
{
    FLastEnd = FClock();
    const auto draw = [this](int Min, int Max) {
        // draw(2, 6) gives 2 + floor(r × 5), that is 2 to 6. The min taken by its callers keeps
        // the result in range even if r reaches 1.
        return Min + static_cast<int>(std::floor(FRandom() * static_cast<double>(Max - Min + 1)));
    };
    FGapSeconds = std::min(draw(kGapMinSeconds, kGapMaxSeconds), kGapMaxSeconds);
    FPauseSeconds = std::min(draw(kPauseMinSeconds, kPauseMaxSeconds), kPauseMaxSeconds);
}

void TSubscriptionScheduler::Halt(const QString& Reason)
{
    FHalted = true;
    FHaltReason = Reason;
    // Asked looks are dropped too, so a halted schedule holds nothing to run.
    FAsked.clear();
}
