#pragma once

#include "model/Types.Subscription.h"

#include <QDateTime>
#include <QString>

#include <deque>
#include <functional>
#include <vector>

// When which subscription is looked at. One look at a time. A subscription is due at its next
// look (its interval after the last, stretched by a random part so that many made at once spread
// out), a new one at once; at start, those overdue are looked at once the program has settled.
// Between two looks a pause of a few seconds, longer with "Pause between requests", and at most
// kChecksPerHour looks by the clock within any hour. The user's "Check now" goes first and waits
// for no budget, only for the pause. A site that limits the requests it takes halts every look for
// the rest of the run.
//
// The clock and the random numbers are handed in, so that the schedule can be run through by hand.
class TSubscriptionScheduler {
public:
    using TClock = std::function<QDateTime()>;
    // A number in [0, 1).
    using TRandom = std::function<double()>;

    static constexpr int kStartDelaySeconds = 20;
    static constexpr int kChecksPerHour = 30;
    // The pause between two looks, in seconds, is drawn from these ranges.
    static constexpr int kGapMinSeconds = 2;
    static constexpr int kGapMaxSeconds = 6;
    static constexpr int kPauseMinSeconds = 10;
    static constexpr int kPauseMaxSeconds = 20;
    // A next look comes up to a twentieth of the interval later, at most this much.
    static constexpr int kMaxJitterSeconds = 30 * 60;

    TSubscriptionScheduler(TClock Clock, TRandom Random);

    QDateTime Now() const { return FClock(); }
    // The program started now: overdue looks wait kStartDelaySeconds.
    void Begin();
    // When a subscription looked at from Start on is due next.
    QDateTime NextAfter(const QDateTime& Start, qint64 IntervalSeconds) const;

    // What to do now: look at subscription Id, or nothing until When (invalid: until something
    // changes). Pause: the settings ask for a pause between requests.
    struct TStep {
        qint64 Id = 0;
        QDateTime When;
    };
    TStep Next(const std::vector<TSubscription>& Subscriptions, bool Pause) const;

    // The user asked to look at it now; ahead of every other look, once.
    void CheckNow(qint64 Id);
    bool Queued(qint64 Id) const;
    // The subscription went.
    void Forget(qint64 Id);
    // A look began now; one the user did not ask for counts against the hour's budget.
    void Started(qint64 Id);
    // The look ended now; the pause runs from here.
    void Ended();
    // No look from now on, for the rest of the run; Reason says why in words.
    void Halt(const QString& Reason);
    bool Halted() const { return FHalted; }
    const QString& HaltReason() const { return FHaltReason; }

private:
    TClock FClock;
    TRandom FRandom;
    QDateTime FStarted;
    QDateTime FLastEnd;
    // The pause after the last look, drawn when it ended, with and without "Pause between requests".
    int FGapSeconds = 0;
    int FPauseSeconds = 0;
    // The starts of the looks of the last hour that count against the budget.
    std::deque<QDateTime> FBudget;
    std::deque<qint64> FAsked;
    bool FHalted = false;
    QString FHaltReason;
};
