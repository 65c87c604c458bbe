/*
 * Sorts each listed entry as it arrives into known, passed over, waiting or new. For a baseline,
 * the new entries wait as candidates until Finish keeps the latest LatestCount of them, taken from
 * the end the dates point to.
 */
#include "subscriptions/Utils.SubscriptionSift.h"

#include <algorithm>

TSubscriptionSift::TSubscriptionSift(const TOptions& Options, const QSet<QString>& Seen, const QSet<QString>& Archived)
    : FOptions(Options)
    , FSeen(Seen)
    , FArchived(Archived)
    , FNewestLast(Options.NewestLast)
{
}

bool TSubscriptionSift::Take(const TListedEntry& Entry)
{
    // After Done every entry is refused, so the counts stop with it.
    if (FDone)
        return false;
    if (FListTitle.isEmpty())
        FListTitle = Entry.ListTitle;
    if (Entry.Nested) {
        ++FNested;
        return true;
    }
    // A list may name a video twice (pinned at its top as well).
    if (FListedIds.contains(Entry.Id))
        return true;
    FListedIds.insert(Entry.Id);
    ++FListed;
    if (Entry.Published >= 0) {
        if (FFirstDate < 0)
            FFirstDate = Entry.Published;
        FLastDate = Entry.Published;
    }
    if (Entry.Live == TListedEntry::TLive::Waiting) {
        // Looked at again until its video is there; it neither breaks nor lengthens a run of known ones.
        ++FWaiting;
        return true;
    }
    const bool seen = FSeen.contains(Entry.Id);
    if (seen || FArchived.contains(Entry.Id)) {
        ++FKnown;
        if (!seen)
            FNewlySeen.append(Entry.Id);
        ++FKnownInARow;
        // Only a later look at a list whose newest come first stops early, after StopAfterKnown
        // known entries in a row, 20 by default.
        if (!FOptions.Baseline && !FOptions.NewestLast && FKnownInARow >= FOptions.StopAfterKnown)
            FDone = true;
        return !FDone;
    }
    // An unknown entry breaks the run of known ones.
    FKnownInARow = 0;
    // An entry passed over is still marked seen, so later looks count it as known.
    FNewlySeen.append(Entry.Id);
    if ((Entry.Short && !FOptions.TakeShorts) ||
        (Entry.Live == TListedEntry::TLive::Recording && !FOptions.TakeLivestreams)) {
        ++FPassedOver;
        return true;
    }
    (FOptions.Baseline ? FCandidates : FNew).push_back(Entry);
    return true;
}

void TSubscriptionSift::Finish()
{
    if (!FOptions.Baseline)
        return;
    // Dates that rise down the list: its newest come last.
    if (FFirstDate >= 0 && FLastDate >= 0 && FFirstDate != FLastDate)
        FNewestLast = FFirstDate < FLastDate;
    // Example: 30 candidates and LatestCount 10 keep 10, a count of 0 or less keeps none, and 5
    // candidates keep all 5.
    const size_t latest = std::min(FCandidates.size(), static_cast<size_t>(std::max(0, FOptions.LatestCount)));
    if (FNewestLast)
        FNew.assign(FCandidates.end() - static_cast<std::ptrdiff_t>(latest), FCandidates.end());
    else
        FNew.assign(FCandidates.begin(), FCandidates.begin() + static_cast<std::ptrdiff_t>(latest));
    FCandidates.clear();
}
