#pragma once

#include "base/Types.Enums.h"

#include <QList>
#include <QString>

#include <functional>

class IBatchModeHost;

// "Download All": queues every row of the list that is not downloading, downloads the queued rows
// in list order with at most ProcessCount at once, counts how many succeeded, failed or were
// skipped, and ends the batch when the last one ends. Knows the rows by index only (see
// IBatchModeHost). Runs on the main thread; the downloads' ends arrive one at a time. It holds the
// batch mode: on from QueueAndLaunch until the batch ends or is stopped.
class TBatchModeLaunchManager {
public:
    explicit TBatchModeLaunchManager(IBatchModeHost& Host);

    // Batch mode on, every row that is not downloading prepared (events are served before each),
    // then Launch. False, with batch mode off again, when no row could even be considered.
    // Preparation errors are logged; a batch in which no row can start ends at once. With Chosen,
    // only the rows it chooses are considered (the rows the user selected).
    bool QueueAndLaunch(int ProcessCount, const std::function<bool(int ItemIndex)>& Chosen = {});
    // Starts the first ProcessCount queued rows. A row whose download ends while they are being
    // started hands its place to the next queued row; no row starts twice. With nothing queued or
    // no place to run a row in, the batch ends at once.
    void Launch();
    // A download ended (also one that was not queued): in batch mode it is counted, and unless the
    // user stopped it its place goes to the next queued row (LaunchNewProcess). Once kPushbackToHold
    // downloads in a row ended because the site pushes back (deLimited), no further row starts: the
    // queue is held, with the refused rows kept for another try, until Resume or Stop; the host
    // hears of it once (QueueHeld). A download or another failure in between starts the count anew.
    void DownloadEnded(int ItemIndex, TDownloadEnd How);
    static constexpr int kPushbackToHold = 2;
    // The held queue goes on: the rows the site refused first (no longer counted as failed), then
    // the rest. Nothing happens unless the queue is held.
    void Resume();
    bool IsHeld() const { return FLaunched && FHeldBySite; }
    // The rows the site refused while the queue ran, in the order they ended.
    const QList<int>& Refused() const { return FRefused; }
    // A place is free: it goes to the next queued row; when none is left and nothing runs, the
    // batch has ended. Nothing happens unless a launched batch runs.
    void LaunchNewProcess();
    // Stops every row of the list and leaves batch mode; the batch no longer launches anything.
    // IsFinished stays false.
    void Stop();
    // The program ends: batch mode is left and nothing more starts; the rows are left as they are.
    void Abandon();
    // The four lines of the totals.
    void LogBatchModeNumbers();

    // Row indexes queued by the current batch, in list order.
    QList<int>& ItemsToLaunch() { return FItemsToLaunch; }
    int ProcessCount() const { return FProcessCount; }
    void SetProcessCount(int Value) { FProcessCount = Value; }
    bool IsFinished() const { return FIsFinished; }
    // True from Launch until the batch ends or is stopped.
    bool IsLaunched() const { return FLaunched; }
    // True while QueueAndLaunch prepares the rows.
    bool IsPreparing() const { return FPreparing; }
    // From QueueAndLaunch until the batch ends, is stopped or abandoned.
    bool IsBatchDownloadMode() const { return FBatchMode; }

    int SuccessCount() const { return FSuccessCount; }
    int ErrorCount() const { return FErrorCount; }
    int SkippedCount() const { return FSkippedCount; }

private:
    // Queued rows in the state tdsDownloading.
    int RunningCount() const;
    void ResetCounters();
    // Starts queued rows while places are free and queued rows are left; ends the batch when
    // nothing runs and nothing more can start.
    void FillFreePlaces();
    void Finish();

    IBatchModeHost& FHost;
    bool FBatchMode = false;
    QList<int> FItemsToLaunch;
    int FProcessCount = 0;
    // Queue position of the row started last.
    int FLastRunIndex = -1;
    bool FIsFinished = false;
    int FSuccessCount = 0;
    int FErrorCount = 0;
    int FSkippedCount = 0;

    bool FLaunched = false;
    bool FPreparing = false;
    // Places for downloads not taken yet; an end frees one.
    int FFreePlaces = 0;
    // Set while rows are being started: an end met then is handled by the loop that started them.
    bool FFilling = false;
    // Downloads that ended refused by the site since the last one that did not; at kPushbackToHold
    // the queue is held.
    int FLimitedInARow = 0;
    bool FHeldBySite = false;
    // Queued rows that ended refused by the site, for Resume.
    QList<int> FRefused;
};
