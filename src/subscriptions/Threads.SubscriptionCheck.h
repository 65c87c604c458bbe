#pragma once

#include "base/Utils.WorkerThread.h"
#include "model/Types.Settings.h"
#include "model/Types.Subscription.h"
#include "subscriptions/DataAccess.Subscriptions.h"

#include <QDateTime>
#include <QSet>
#include <QString>

#include <vector>

class TSubscriptionSift;

// What one look at a subscription needs: where the database and the engine are, the settings of
// the engine's runs, the ids of the videos downloaded before, and when the look is made and the
// next one is due.
struct TSubscriptionCheckOrder {
    QString DatabasePath;
    QString EnginePath;
    // Where the engine runs and finds its private config file.
    QString TempFolder;
    TSettings Settings;
    // The engine's --js-runtimes value; empty for none.
    QString JsRuntime;
    QSet<QString> Archived;
    TSubscription Subscription;
    QDateTime Now;
    QDateTime NextCheck;
};

// What one look found.
struct TSubscriptionCheckResult {
    enum class TOutcome {
        Done,
        Failed,
        // The site said it takes no more requests for now: no look is made for the rest of the run.
        RateLimited,
        // Stopped before it ended, or the subscription went meanwhile: nothing was written.
        Cancelled,
    };
    TOutcome Outcome = TOutcome::Cancelled;
    // The subscription as the look left it (times, count, error in words, what it learnt).
    TSubscription Subscription;
    std::vector<TSubscriptionDatabase::TNewVideo> NewVideos;
    // The engine's own error line, when it failed.
    QString EngineText;
    // Entries read, and whether the program stopped the listing among known ones.
    int Listed = 0;
    bool StoppedEarly = false;
    // Engine runs the look made: one listing.
    int EngineRuns = 0;
    qint64 Milliseconds = 0;
};

// One look at a subscription on a thread of its own, database and all, so that the window stays
// free: it reads the ids seen before, lists the channel or playlist with one bounded engine run
// that it stops itself once the rest is known (TSubscriptionSift), and writes what it found in one
// transaction: the ids now seen, the new videos, the subscription's times, count and error. A
// baseline that failed writes no id, so the next look is a baseline again; a look stopped by the
// owner writes nothing.
class TSubscriptionCheckThread : public TWorkerThread {
public:
    // A listing reads at most this many entries, and takes at most this long.
    static constexpr int kMaxListed = 10000;
    static constexpr int kTimeLimitMinutes = 15;

    explicit TSubscriptionCheckThread(TSubscriptionCheckOrder Order);
    ~TSubscriptionCheckThread() override;

    // Read once IsRunning is false.
    const TSubscriptionCheckResult& Result() const { return FResult; }

protected:
    void Work() override;
    void WorkFailed(const QString& Message) override;

private:
    // Runs the listing; false when it could not be started, with the reason.
    bool List(TSubscriptionSift& Sift, int& ExitCode, QStringList& Errors, bool& TimedOut, QString& ErrorMsg);
    void Write(const QStringList& Seen);

    TSubscriptionCheckOrder FOrder;
    TSubscriptionCheckResult FResult;
};
