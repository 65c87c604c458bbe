#pragma once

#include "process/Process.FlatListing.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

// Sorts the entries of one listing of a subscription as they come: a video is new when it is
// neither seen before nor in the archive of downloaded videos, and is not a kind the subscription
// passes over. Everything the listing named that may not come again as new is to be marked seen;
// a livestream that is live or still to come is not, since its video is not there yet.
//
// The first look (the baseline) reads the whole list and takes none of it as new, or only the
// latest N when the user asked for them. A later look of a list whose newest videos come first
// stops after kStopAfterKnown known entries in a row: not at the first known one, since a list
// ordered by upload time may show a video made public late (a premiere, a video that was private)
// below others already known.
class TSubscriptionSift {
public:
    static constexpr int kStopAfterKnown = 20;

    struct TOptions {
        bool Baseline = false;
        int LatestCount = 0;
        bool TakeShorts = false;
        bool TakeLivestreams = false;
        bool NewestLast = false;
        int StopAfterKnown = kStopAfterKnown;
    };

    // Seen: the ids seen before; Archived: the ids of the videos downloaded before.
    TSubscriptionSift(const TOptions& Options, const QSet<QString>& Seen, const QSet<QString>& Archived);

    // Takes the next entry of the listing; false once the listing can stop.
    bool Take(const TListedEntry& Entry);
    bool Done() const { return FDone; }
    // After the last entry: picks the latest videos of a baseline, and tells the order of the list
    // where the listing dated its entries.
    void Finish();

    // The ids to mark as seen, in the order listed.
    const QStringList& NewlySeen() const { return FNewlySeen; }
    // The new videos, in the order listed.
    const std::vector<TListedEntry>& NewVideos() const { return FNew; }
    // Whether the newest videos come last; the option given unless the dates of a baseline said.
    bool NewestLast() const { return FNewestLast; }
    const QString& ListTitle() const { return FListTitle; }

    // What the listing held: entries read, known ones, those passed over (Shorts, recordings),
    // livestreams still waiting, and lists of their own.
    int Listed() const { return FListed; }
    int Known() const { return FKnown; }
    int PassedOver() const { return FPassedOver; }
    int Waiting() const { return FWaiting; }
    int Nested() const { return FNested; }

private:
    TOptions FOptions;
    const QSet<QString>& FSeen;
    const QSet<QString>& FArchived;
    QSet<QString> FListedIds;
    QStringList FNewlySeen;
    std::vector<TListedEntry> FNew;
    // A baseline's videos that may be taken as the latest ones, in the order listed.
    std::vector<TListedEntry> FCandidates;
    // The first and the last dated entry of a baseline.
    qint64 FFirstDate = -1;
    qint64 FLastDate = -1;
    bool FNewestLast = false;
    QString FListTitle;
    int FKnownInARow = 0;
    bool FDone = false;
    int FListed = 0;
    int FKnown = 0;
    int FPassedOver = 0;
    int FWaiting = 0;
    int FNested = 0;
};
