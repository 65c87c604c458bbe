/*
 * Joins the video list model to TBatchModeLaunchManager: it is the IBatchModeHost the manager
 * calls to count, prepare, launch, stop and reset rows by index, and it turns the manager's hold
 * and resume into log lines and signals. Launch reads the download count from the settings each
 * time. When a download ends refused by the site, the pushback sign of that row's process is kept,
 * and QueueHeld reports and emits it.
 */
#include "videolist/ui/UI.VideoListBatch.h"

#include "model/Types.Settings.h"
#include "process/Process.Downloader.h"
#include "shell/Main.Session.h"
#include "videolist/Manager.BatchModeLaunch.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoUIItem.h"

// The manager is given this object as its host, through the IBatchModeHost base.
TVideoListBatch::TVideoListBatch(TVideoListModel& List)
    : FList(List)
    , FManager(std::make_unique<TBatchModeLaunchManager>(static_cast<IBatchModeHost&>(*this)))
{
}

TVideoListBatch::~TVideoListBatch() = default;

bool TVideoListBatch::Launch(const std::function<bool(int ItemIndex)>& Chosen)
{
    // Read on each launch, so a changed setting takes effect with the next batch.
    FDownloadThreadCount = FList.Session().Settings().ProcessCount;
    return FManager->QueueAndLaunch(FDownloadThreadCount, Chosen);
}

void TVideoListBatch::Stop()
{
    FManager->Stop();
    // The signal and the log lines follow the manager's stop, and the counts are logged last.
    emit BatchModeChanged(false);
    AddToLog(QStringLiteral("Batch download is stopped by user."), ltWarning);
    FManager->LogBatchModeNumbers();
}

void TVideoListBatch::Abandon()
{
    FManager->Abandon();
}

const QString TVideoListBatch::kQueueHeld =
    QStringLiteral("The site is pushing back (%1): %2 downloads in a row were refused, so the queue waits.");
const QString TVideoListBatch::kQueueResumed =
    QStringLiteral("The queue goes on: %1 refused downloads are tried again first.");

void TVideoListBatch::DownloadEnded(int ItemIndex, TDownloadEnd How)
{
    // Only a limited end updates the sign; other ends keep the last one. It is stored before the
    // manager hears of the end, so it is in place for any hold that follows.
    if (How == deLimited) {
        const TVideoUIItem* row = Row(ItemIndex);
        if (row && row->DownloadProcess())
            FLastSign = row->DownloadProcess()->Pushback();
    }
    FManager->DownloadEnded(ItemIndex, How);
}

void TVideoListBatch::QueueHeld(int Refused)
{
    // The sign is fixed at the moment of the hold; later limited ends do not change the one
    // reported.
    FHeldSign = FLastSign;
    AddToLog(kQueueHeld.arg(TSitePushback::Name(FHeldSign)).arg(Refused), ltWarning);
    emit Held(FHeldSign);
}

void TVideoListBatch::Resume()
{
    // Does nothing unless the queue is held. The refused count is read before the manager resumes,
    // so it counts the downloads about to be tried again.
    if (!FManager->IsHeld())
        return;
    AddToLog(kQueueResumed.arg(FManager->Refused().size()), ltInfo);
    emit Resumed();
    FManager->Resume();
}

bool TVideoListBatch::IsHeld() const
{
    return FManager->IsHeld();
}

bool TVideoListBatch::IsBatchDownloadMode() const
{
    return FManager->IsBatchDownloadMode();
}

bool TVideoListBatch::IsPreparing() const
{
    return FManager->IsPreparing();
}

int TVideoListBatch::ItemCount() const
{
    return FList.Count();
}

TVideoUIItem* TVideoListBatch::Row(int ItemIndex) const
{
    // An index out of range gives nullptr, so every host method that goes through here does
    // nothing for it.
    return ItemIndex >= 0 && ItemIndex < FList.Count() ? &FList.Item(ItemIndex) : nullptr;
}

TDownloadState TVideoListBatch::ItemState(int ItemIndex) const
{
    const TVideoUIItem* row = Row(ItemIndex);
    // A missing row reads as idle.
    return row ? row->State() : tdsIdle;
}

bool TVideoListBatch::PrepareItem(int ItemIndex, QString& ErrorMsg)
{
    ErrorMsg.clear();
    TVideoUIItem* row = Row(ItemIndex);
    if (!row) {
        ErrorMsg = QStringLiteral("Index out of range.");
        return false;
    }
    // The row is shown queued before its command line is built; only a row whose command line was
    // built is added to the manager's launch list.
    row->QueuedState();
    if (!row->PrepareCommandline(ErrorMsg))
        return false;
    FManager->ItemsToLaunch().append(ItemIndex);
    return true;
}

void TVideoListBatch::LaunchItem(int ItemIndex)
{
    if (TVideoUIItem* row = Row(ItemIndex))
        row->Download();
}

void TVideoListBatch::StopItem(int ItemIndex)
{
    if (TVideoUIItem* row = Row(ItemIndex))
        row->Stop();
}

void TVideoListBatch::ShowItemNormal(int ItemIndex)
{
    if (TVideoUIItem* row = Row(ItemIndex))
        row->NormalState();
}

void TVideoListBatch::AddToLog(const QString& Msg, TLogType LogType)
{
    FList.Session().AddToLog(Msg, LogType);
}
