#pragma once

#include "model/Types.Subscription.h"
#include "subscriptions/DataAccess.Subscriptions.h"
#include "subscriptions/Manager.SubscriptionSchedule.h"
#include "subscriptions/Threads.SubscriptionCheck.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <utility>
#include <vector>

class ISubscriptionHost;

// The user's subscriptions: kept in list.db beside the kept list (TSubscriptionDatabase), looked at
// by the schedule (TSubscriptionScheduler) one at a time, each look on a thread of its own
// (TSubscriptionCheckThread). New videos wait in the database until the list took them, so a crash
// between the look and the list loses none; every look that found some tells so once.
//
// Should the kept list set its file aside while a look writes, what the look found lands in the
// file set aside; so looks begin (Start) once the kept list is read.
class TSubscriptions : public QObject {
    Q_OBJECT
public:
    using TNewVideo = TSubscriptionDatabase::TNewVideo;
    // The most subscriptions the program keeps.
    static constexpr int kMaxSubscriptions = 1000;

    // Folder: the per-user folder, with a separator at its end. Without a clock the system's is
    // taken, without random numbers the system's generator.
    TSubscriptions(const QString& Folder, ISubscriptionHost& Host, TSubscriptionScheduler::TClock Clock = {},
                   TSubscriptionScheduler::TRandom Random = {}, QObject* Parent = nullptr);
    // Stops a look that runs (it writes nothing) and waits for it.
    ~TSubscriptions() override;
    TSubscriptions(const TSubscriptions&) = delete;
    TSubscriptions& operator=(const TSubscriptions&) = delete;

    const QString& FilePath() const { return FFilePath; }

    // Reads the subscriptions; false with the reason, and every change is refused with it then.
    bool Open(QString& ErrorMsg);
    // Begins to look: those overdue once the program settled, the others when they are due.
    void Start();

    const std::vector<TSubscription>& Items() const { return FItems; }
    const TSubscription* Find(qint64 Id) const;

    // Subscribes to Subscription's link with its choices; its first look comes at once. False with
    // the reason in words: no web link, subscribed already, too many, or the file.
    bool Subscribe(TSubscription Subscription, QString& ErrorMsg);
    // The same for subscriptions read from a file, which wait for their turn; those subscribed
    // already are passed over. How many were added; the reason why one could not be in ErrorMsg.
    int Add(const std::vector<TSubscription>& Subscriptions, QString& ErrorMsg);
    // Takes the user's choices of Subscription (preset, interval, what is taken and how).
    bool SetChoices(const TSubscription& Subscription, QString& ErrorMsg);
    // Removes it with what it saw; a look at it that runs is stopped.
    bool Remove(qint64 Id, QString& ErrorMsg);
    // Looks at it as soon as the pause between looks allows. False with the reason when looks are
    // halted for this run.
    bool CheckNow(qint64 Id, QString& ErrorMsg);
    // The subscription being looked at now; 0 for none.
    qint64 Checking() const { return FCheckingId; }
    bool Queued(qint64 Id) const { return FScheduler.Queued(Id); }
    bool Halted() const { return FScheduler.Halted(); }
    const QString& HaltReason() const { return FScheduler.HaltReason(); }

    // The new videos found and not taken into the list yet, also those of an earlier run.
    std::vector<TNewVideo> NewVideos(QString& ErrorMsg);
    // The list took these (subscription and video id).
    bool Taken(const std::vector<std::pair<qint64, QString>>& Videos, QString& ErrorMsg);

    // Looks at the schedule now; the timer does so by itself, a test with its own clock calls it.
    void Poll();
    // What the last look found.
    const TSubscriptionCheckResult& LastResult() const { return FLastResult; }
    const TSubscriptionScheduler& Scheduler() const { return FScheduler; }

signals:
    void ListChanged();
    // What is known of a subscription changed: its choices, or what a look found.
    void Changed(qint64 Id);
    void CheckStarted(qint64 Id);
    void CheckEnded(qint64 Id);
    // A look found new videos: told once per look, in the order listed. DownloadAtOnce: the
    // subscription wants them downloaded at once.
    void NewVideosFound(qint64 Id, const std::vector<TSubscriptionDatabase::TNewVideo>& Videos, bool DownloadAtOnce);
    // A site limits the requests it takes: no look for the rest of the run. Reason in words.
    void ChecksHalted(const QString& Reason);

private:
    TSubscription* FindItem(qint64 Id);
    // Refuses a change while the file could not be read; false then.
    bool Usable(QString& ErrorMsg) const;
    bool Insert(TSubscription& Subscription, QString& ErrorMsg);
    void StartCheck(qint64 Id);
    void CheckFinished();

    QString FFilePath;
    ISubscriptionHost& FHost;
    TSubscriptionScheduler FScheduler;
    std::vector<TSubscription> FItems;
    bool FOpened = false;
    QString FOpenError;
    bool FStarted = false;
    QTimer FTimer;
    std::unique_ptr<TSubscriptionCheckThread> FCheck;
    qint64 FCheckingId = 0;
    TSubscriptionCheckResult FLastResult;
};
