#pragma once

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QString>

// The answers of the information runs, kept so that a download's engine steps load the video's
// answer (--load-info-json) instead of asking the site again, once per step. Each answer is the
// engine's JSON of one video, in a folder of the private temporary folder, owner-only, named by
// its link. The folder is emptied when the store is made (a crash's leftovers) and when it goes.
// Keep may be called from any thread.
class TInfoAnswers {
public:
    // The answers of a playlist of thousands take a few hundred kilobytes each: past this, stale
    // answers go, and then new ones are not kept (their downloads look at the site as before).
    static constexpr qint64 kMaxBytes = 512LL * 1024 * 1024;
    // How long an answer serves when its media links name no expiry of their own.
    static constexpr qint64 kFreshSeconds = 60 * 60;
    // How long before its links expire an answer is no longer used: a download takes a while.
    static constexpr qint64 kExpiryMarginSeconds = 10 * 60;

    explicit TInfoAnswers(QString Folder, qint64 MaxBytes = kMaxBytes);
    ~TInfoAnswers();
    TInfoAnswers(const TInfoAnswers&) = delete;
    TInfoAnswers& operator=(const TInfoAnswers&) = delete;

    const QString& Folder() const { return FFolder; }
    // The file of Link's answer, "<folder>/<hash of the link>.info.json", whether it exists or not.
    QString PathOf(const QString& Link) const;
    // Keeps Json as Link's answer; false when it is not kept (over the limit, not written).
    bool Keep(const QString& Link, const QByteArray& Json);
    void Forget(const QString& Link);
    // Every answer goes (the list was emptied).
    void ForgetAll();

    // Whether the answer at Path serves a download that starts at Now: before the earliest expiry
    // its media links name ("expire=<seconds>"), less the margin; without one, for kFreshSeconds
    // after it was made (the engine's "epoch", else the file's time). False when there is none.
    static bool IsFresh(const QString& Path, const QDateTime& Now);
    // The moment until which Json serves, as IsFresh judges it; MadeAt when the JSON names none.
    static QDateTime FreshUntil(const QByteArray& Json, const QDateTime& MadeAt);

private:
    // An answer this store wrote: its size, the time its own content names (invalid: an hour from
    // the file's time), and the file's time then.
    struct TKept {
        qint64 Size = 0;
        QDateTime Until;
        QDateTime Written;
    };

    // The time Json names itself, as FreshUntil reads it; invalid when it names none.
    static QDateTime NamedFreshUntil(const QByteArray& Json);
    // Removes the answers whose time is over; with the lock held.
    void RemoveStale();

    QString FFolder;
    qint64 FMaxBytes;
    QMutex FLock;
    qint64 FBytes = 0;
    QHash<QString, TKept> FKept;
};
