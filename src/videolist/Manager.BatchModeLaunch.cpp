#include "videolist/Manager.BatchModeLaunch.h"

#include "base/Utils.WaitLoop.h"
#include "videolist/Manager.BatchModeHost.h"

#include <QSet>

#include <algorithm>
#include <utility>

TBatchModeLaunchManager::TBatchModeLaunchManager(IBatchModeHost& Host)
    : FHost(Host)
{
}

bool TBatchModeLaunchManager::QueueAndLaunch(int ProcessCount, const std::function<bool(int ItemIndex)>& Chosen)
{
    FBatchMode = true;
    FItemsToLaunch.clear();
    FProcessCount = ProcessCount;
    // Events are served while the rows are prepared, so the commands that change the list are
    // off from here on, not only once the batch runs.
    FHost.BatchModeDisableUI();
    FPreparing = true;
    int considered = 0;
    for (int i = 0; i < FHost.ItemCount(); ++i) {
        TWaitLoop::ServeFor(0);
        if (i >= FHost.ItemCount())
            break;
        if (FHost.ItemState(i) == tdsDownloading || (Chosen && !Chosen(i)))
            continue;
        QString error;
        FHost.PrepareItem(i, error);
        ++considered;
        if (!error.isEmpty())
            FHost.AddToLog(error, ltError);
    }
    FPreparing = false;
    if (considered == 0) {
        FBatchMode = false;
        FHost.BatchModeEnableUI();
        return false;
    }
    FHost.AddToLog(QStringLiteral("Launcing batch mode with %1 download threads.").arg(ProcessCount), ltInfo);
    Launch();
    return true;
}

void TBatchModeLaunchManager::ResetCounters()
{
    FSuccessCount = 0;
    FErrorCount = 0;
    FSkippedCount = 0;
}

int TBatchModeLaunchManager::RunningCount() const
{
    // A row tried again stands in the queue twice.
    const QSet<int> queued(FItemsToLaunch.begin(), FItemsToLaunch.end());
    return static_cast<int>(std::count_if(queued.begin(), queued.end(),
                                          [this](int Item) { return FHost.ItemState(Item) == tdsDownloading; }));
}

void TBatchModeLaunchManager::Launch()
{
    ResetCounters();
    FIsFinished = false;
    FProcessCount = std::min(FProcessCount, static_cast<int>(FItemsToLaunch.size()));
    FLastRunIndex = -1;
    FFreePlaces = std::max(0, FProcessCount);
    FLimitedInARow = 0;
    FHeldBySite = false;
    FRefused.clear();
    FLaunched = true;
    FillFreePlaces();
}

void TBatchModeLaunchManager::DownloadEnded(int ItemIndex, TDownloadEnd How)
{
    if (!FBatchMode)
        return;
    switch (How) {
    case deDone: ++FSuccessCount; break;
    case deSkipped: ++FSkippedCount; break;
    case deFailed:
    case deLimited:
    case deStopped: ++FErrorCount; break;
    }
    // A skipped row asked the site nothing; any other answer of it ends the run of refusals.
    if (How == deLimited) {
        ++FLimitedInARow;
        if (FItemsToLaunch.contains(ItemIndex) && !FRefused.contains(ItemIndex))
            FRefused.append(ItemIndex);
    } else if (How == deDone || How == deFailed) {
        FLimitedInARow = 0;
    }
    if (FLaunched && !FHeldBySite && FLimitedInARow >= kPushbackToHold) {
        FHeldBySite = true;
        FHost.QueueHeld(FLimitedInARow);
    }
    // A download the user stopped was stopped with the batch, which launches nothing more.
    if (How != deStopped && !FIsFinished)
        LaunchNewProcess();
}

void TBatchModeLaunchManager::Resume()
{
    if (!IsHeld())
        return;
    FHeldBySite = false;
    FLimitedInARow = 0;
    // They are counted again by their next end.
    FErrorCount -= static_cast<int>(FRefused.size());
    // Each is prepared anew, as a Download of its own would, and goes next in the queue.
    const qsizetype queued = FItemsToLaunch.size();
    for (const int item : std::exchange(FRefused, {})) {
        QString error;
        FHost.PrepareItem(item, error);
        if (!error.isEmpty())
            FHost.AddToLog(error, ltError);
    }
    const QList<int> again = FItemsToLaunch.mid(queued);
    FItemsToLaunch.resize(queued);
    for (qsizetype i = 0; i < again.size(); ++i)
        FItemsToLaunch.insert(FLastRunIndex + 1 + i, again[i]);
    FillFreePlaces();
}

void TBatchModeLaunchManager::LaunchNewProcess()
{
    if (!FLaunched)
        return;
    ++FFreePlaces;
    FillFreePlaces();
}

void TBatchModeLaunchManager::FillFreePlaces()
{
    // A download that ends while its row is being started reports here again; the loop below
    // already counts the place it freed.
    if (FFilling)
        return;
    FFilling = true;
    while (FLaunched && !FHeldBySite && FFreePlaces > 0 && FLastRunIndex + 1 < FItemsToLaunch.size()) {
        --FFreePlaces;
        ++FLastRunIndex;
        const int item = FItemsToLaunch[FLastRunIndex];
        FHost.LaunchItem(item);
        // The first rows start where the list stands; the ones after them come into view.
        if (FLastRunIndex >= FProcessCount)
            FHost.ScrollToItem(item);
    }
    FFilling = false;
    // Nothing runs and nothing more can start: every queued row has had its turn, or there was
    // none to queue, or no place to run one in. A held queue waits for the user.
    const bool allStarted = FLastRunIndex + 1 >= FItemsToLaunch.size();
    if (FLaunched && !FHeldBySite && (allStarted || FProcessCount <= 0) && RunningCount() == 0)
        Finish();
}

void TBatchModeLaunchManager::Finish()
{
    FIsFinished = true;
    FLaunched = false;
    FHost.BatchModeEnableUI();
    FBatchMode = false;
    LogBatchModeNumbers();
    // A row that still downloads was started by its own Download before the batch: it keeps its
    // look, and with it its Stop.
    for (int i = 0; i < FHost.ItemCount(); ++i)
        if (FHost.ItemState(i) != tdsDownloading)
            FHost.ShowItemNormal(i);
}

void TBatchModeLaunchManager::Stop()
{
    FLaunched = false;
    for (int i = 0; i < FHost.ItemCount(); ++i)
        FHost.StopItem(i);
    FBatchMode = false;
}

void TBatchModeLaunchManager::Abandon()
{
    FLaunched = false;
    FBatchMode = false;
}

void TBatchModeLaunchManager::LogBatchModeNumbers()
{
    FHost.AddToLog(QStringLiteral("Batch mode downloads are finished."), ltInfo);
    FHost.AddToLog(QStringLiteral("  Successful downloads %1.").arg(FSuccessCount), ltInfo);
    FHost.AddToLog(QStringLiteral("  Failed downloads %1.").arg(FErrorCount), ltInfo);
    FHost.AddToLog(QStringLiteral("  Skipped downloads %1.").arg(FSkippedCount), ltInfo);
}
