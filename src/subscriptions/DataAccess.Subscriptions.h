#pragma once

#include "model/Types.Subscription.h"
#include "videolist/DataAccess.KeptList.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The subscriptions in the per-user database beside the kept list (list.db, which the kept list
// makes and vouches for; see TKeptListDatabase): a table of the subscriptions, one of the ids of
// the videos each has seen, one of the new videos found and not yet taken into the list, and one
// that says which version of these tables the file holds. Every change is one transaction, so a
// crash leaves each as it was before or after it. Each thread that uses it opens it on its own.
// Every failure throws ESqliteError.
class TSubscriptionDatabase {
public:
    static constexpr int kVersion = 1;

    // A new video a look found, kept until the list took it.
    struct TNewVideo {
        qint64 Subscription = 0;
        QString Id;
        QString Link;
        QString Title;
        QDateTime Found;

        bool operator==(const TNewVideo&) const = default;
    };

    explicit TSubscriptionDatabase(const QString& FilePath);
    TSubscriptionDatabase(const TSubscriptionDatabase&) = delete;
    TSubscriptionDatabase& operator=(const TSubscriptionDatabase&) = delete;

    // Whether FilePath holds the tables of subscriptions: false for a missing file, or one only the
    // kept list wrote. Throws ESqliteError.
    static bool Made(const QString& FilePath);
    // Opens the file through the kept list (which makes a missing one), then makes these tables
    // when they are missing. Tables of a newer version are refused.
    void Open();
    void Close() noexcept;
    bool Connected() const { return FDatabase.Connected(); }
    // How long a write of the kept list is waited for (2 s by default).
    void SetBusyTimeout(int Milliseconds);

    // Every subscription, in the order they were made.
    std::vector<TSubscription> ReadAll();
    // Keeps a new subscription; its Id is set.
    void Insert(TSubscription& Subscription);
    // Writes what the user chooses of a subscription: preset, interval and next look, what it takes
    // and how; false when it is gone.
    bool WriteChoices(const TSubscription& Subscription);
    // Removes a subscription with the videos it saw and those it found.
    void Remove(qint64 Id);

    QSet<QString> ReadSeen(qint64 Id);
    // What a look found, in one transaction: the ids it saw, the new videos, and the subscription's
    // title, times, count, error and what it learnt; nothing, and false, when the subscription is gone.
    bool WriteCheck(const TSubscription& Subscription, const QStringList& Seen, const std::vector<TNewVideo>& New);

    // The new videos not taken yet, in the order they were found.
    std::vector<TNewVideo> ReadNewVideos();
    // The list took these: subscription and video id.
    void RemoveNewVideos(const std::vector<std::pair<qint64, QString>>& Taken);

private:
    void CreateTables();

    TKeptListDatabase FDatabase;
};
