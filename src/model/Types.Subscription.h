#pragma once

#include <QDateTime>
#include <QString>

// A channel or playlist the user follows: its link, how its new videos are downloaded and how
// often it is looked at, with what the last look found. Times are in UTC; an invalid one means
// never.
class TSubscription {
public:
    static constexpr qint64 kDefaultIntervalSeconds = 24 * 3600;
    static constexpr qint64 kMinIntervalSeconds = 3600;
    static constexpr qint64 kMaxIntervalSeconds = 30 * 24 * 3600;
    // The most videos the first look may take as new ("the latest N").
    static constexpr int kMaxLatestCount = 100;
    static constexpr qsizetype kMaxLinkChars = 4096;

    // Its row in the database; 0 before it is kept.
    qint64 Id = 0;
    QString Link;
    // The channel's or playlist's title as the last listing named it; empty before.
    QString Title;
    // The preset its new videos are downloaded with, by its id (which stays when the preset is
    // renamed); empty, or an id no preset has any more, for the default one.
    QString PresetId;
    qint64 IntervalSeconds = kDefaultIntervalSeconds;
    QDateTime Added;
    QDateTime LastCheck;
    // Invalid: at once (a subscription not looked at yet).
    QDateTime NextCheck;
    // The new videos the last look found.
    int NewCount = 0;
    // Why the last look failed, in words; empty when it went well.
    QString LastError;
    // New videos are downloaded at once instead of waiting in the list.
    bool DownloadAtOnce = false;
    // Where the site marks them: recordings of livestreams, and Shorts, are taken as new videos;
    // otherwise they are passed over.
    bool TakeLivestreams = false;
    bool TakeShorts = false;
    // The first look takes the latest this many videos as new; 0: it starts from now and takes none.
    int LatestCount = 0;
    // The first look was made: what it listed is known from then on.
    bool Baselined = false;
    // The list adds its new videos at its end (a playlist in the order they were added), so a look
    // reads it to the end; otherwise its newest come first, and a look stops among known ones.
    bool NewestLast = false;

    // The link as a subscription keeps it: trimmed, "https://" before one that begins with "www";
    // empty when it is no web link (http or https, with a host, without blanks, not too long).
    static QString CleanLink(const QString& Link);
    // Takes what the user chooses of Other: preset, interval (bounded), what is taken and how.
    void TakeChoices(const TSubscription& Other);
    // The interval within the bounds a subscription may have.
    static qint64 BoundedInterval(qint64 Seconds);
    static int BoundedLatestCount(int Count);

    bool operator==(const TSubscription&) const = default;
};
