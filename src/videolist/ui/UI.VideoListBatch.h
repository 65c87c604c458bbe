#pragma once

#include "base/Types.Enums.h"
#include "process/Process.SitePushback.h"
#include "videolist/Manager.BatchModeHost.h"

#include <QObject>

#include <functional>
#include <memory>

class TBatchModeLaunchManager;
class TVideoListModel;
class TVideoUIItem;

// The batch of the list of videos: "Download All", the selected rows downloaded at once and Stop
// All. It runs the batch manager over the list's rows, which it knows by index, and tells the
// window when the batch's look begins and ends and which row it started.
class TVideoListBatch : public QObject, private IBatchModeHost {
    Q_OBJECT
public:
    explicit TVideoListBatch(TVideoListModel& List);
    ~TVideoListBatch() override;

    // Queues the rows that are not downloading (with Chosen, only those it picks) and downloads
    // them, at most the settings' parallel count at once; false, with the batch off again, when no
    // row could even be considered.
    bool Launch(const std::function<bool(int ItemIndex)>& Chosen = {});
    // Stop All: every row is stopped and the batch ends, with the warning and the totals so far.
    void Stop();
    // The program ends: nothing more starts; the rows are left as they are.
    void Abandon();
    // A download of the list ended: counted in a batch, and its place goes to the next queued row.
    void DownloadEnded(int ItemIndex, TDownloadEnd How);
    // A queue held because the site pushed back goes on, the refused rows first.
    void Resume();
    bool IsHeld() const;
    // The sign of the site's pushing back that held the queue last.
    TPushback HeldSign() const { return FHeldSign; }
    static const QString kQueueHeld;
    static const QString kQueueResumed;

    bool IsBatchDownloadMode() const;
    // True while the rows are being queued; the batch is not launched yet.
    bool IsPreparing() const;
    // The parallel count of the batch launched last.
    int DownloadThreadCount() const { return FDownloadThreadCount; }
    TBatchModeLaunchManager& Manager() const { return *FManager; }

signals:
    // The batch's look begins (the commands that change the list are off) or ends.
    void BatchModeChanged(bool On);
    // The batch started row ItemIndex, which comes into view.
    void ItemLaunched(int ItemIndex);
    // The site pushed back (Sign) on downloads in a row: the queue waits until it is resumed or
    // stopped.
    void Held(TPushback Sign);
    // A held queue goes on.
    void Resumed();

private:
    int ItemCount() const override;
    TDownloadState ItemState(int ItemIndex) const override;
    bool PrepareItem(int ItemIndex, QString& ErrorMsg) override;
    void LaunchItem(int ItemIndex) override;
    void StopItem(int ItemIndex) override;
    void ShowItemNormal(int ItemIndex) override;
    void ScrollToItem(int ItemIndex) override { emit ItemLaunched(ItemIndex); }
    void BatchModeDisableUI() override { emit BatchModeChanged(true); }
    void BatchModeEnableUI() override { emit BatchModeChanged(false); }
    void AddToLog(const QString& Msg, TLogType LogType) override;
    void QueueHeld(int Refused) override;
    // The row ItemIndex; null when there is none.
    TVideoUIItem* Row(int ItemIndex) const;

    TVideoListModel& FList;
    std::unique_ptr<TBatchModeLaunchManager> FManager;
    int FDownloadThreadCount = 0;
    // The sign of the last download the site refused.
    TPushback FLastSign = TPushback::None;
    TPushback FHeldSign = TPushback::None;
};
