/*
 * Connects the list model to the kept-list store. Open makes the store with callbacks that read
 * the count, serials and rows from the model, opens it when KeepList is set, and subscribes it to
 * the model's row signals. Restore runs once and feeds the restored records back into the model
 * through AddKeptVideo. Notices from the session and the store gather in FNotices and are shown in
 * boxes only once RowsToCome is false, so no box's event loop runs while the restore is still
 * making rows; TellWhenSeen also waits until Restore was asked.
 */
#include "videolist/ui/UI.KeptRows.h"

#include "base/Utils.Logger.h"
#include "base/Utils.UserInteraction.h"
#include "maintenance/Types.EximData.h"
#include "model/Types.Settings.h"
#include "shell/Main.Session.h"
#include "videolist/Manager.KeptList.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoUIItem.h"

#include <utility>

TKeptRows::TKeptRows(TVideoListModel& List, IUserInteraction& Interaction)
    : FList(List)
    , FInteraction(Interaction)
{
    // The archive is read at its first use, which may be the making of a kept row.
    connect(&FList.Session(), &TSession::DownloadArchiveNotice, this, &TKeptRows::Tell);
    // The presets are read with the stores, before the window shows.
    connect(&FList.Session(), &TSession::PresetsNotice, this, &TKeptRows::Tell);
    // Waits until Restore was asked, that is, until the window was seen.
    connect(&FList.Session(), &TSession::EngineOptionsNotice, this, &TKeptRows::TellWhenSeen);
    // So are the subscriptions, once the kept list was opened.
    connect(&FList.Session(), &TSession::SubscriptionsNotice, this, &TKeptRows::Tell);
}

TKeptRows::~TKeptRows() = default;

QStringList TKeptRows::Open()
{
    // The callbacks capture this; the store is a member, so it is destroyed before the rest of
    // this object.
    FKeptList = std::make_unique<TKeptList>(
        FList.Session().Folders().AppDataFolder, [this] { return FList.Count(); },
        [this](int Index) { return FList.Item(Index).Serial(); },
        [this](int Index) {
            const TVideoUIItem& item = FList.Item(Index);
            // A picture kept in a file is read by the store's worker, not here.
            TKeptList::TRow row{TEximData(item.PreviewData(), item.EncodingTemplates(), FList.Info(Index)),
                                item.PreviewData().isEmpty() ? item.PreviewFile() : QString()};
            row.Data.SetRowState(item.KeptState());
            return row;
        });
    connect(FKeptList.get(), &TKeptList::SaveFailed, this, [this](const QString& Error) {
        FList.Session().AddToLog(QStringLiteral("The list could not be kept. ") + Error, ltError);
    });
    connect(FKeptList.get(), &TKeptList::RestoreEnded, this, [this](const QString& Notice) {
        Log(QStringLiteral("TMainForm.RestoreKeptList %1 videos in the list").arg(FList.Count()), kLogInfo);
        emit RestoreEnded();
        // The store's own notice first, then those that came while its rows were being made.
        if (!Notice.isEmpty())
            FNotices.prepend(Notice);
        ShowNotices();
    });
    if (!FList.Session().Settings().KeepList) {
        // Disabled, the store is still made and connected below, so SetEnabled can turn it on
        // later.
        FKeptList->SetEnabled(false);
    } else {
        QString notice;
        FKeptList->Open(notice);
        Log(QStringLiteral("TMainForm.RestoreKeptList %1 videos kept").arg(FKeptList->PendingCount()), kLogInfo);
        if (!notice.isEmpty())
            Tell(notice);
    }
    TKeptList& kept = *FKeptList;
    // The store is the connections' context object, so they end when it is destroyed.
    const auto changed = [&kept] { kept.ListChanged(); };
    connect(&FList, &QAbstractItemModel::rowsInserted, FKeptList.get(), changed);
    connect(&FList, &QAbstractItemModel::rowsRemoved, FKeptList.get(), changed);
    connect(&FList, &QAbstractItemModel::rowsMoved, FKeptList.get(), changed);
    // A reset of the model clears the store instead of telling it of a change.
    connect(&FList, &QAbstractItemModel::modelReset, FKeptList.get(), [&kept] { kept.Cleared(); });
    return FKeptList->PendingStubs();
}

void TKeptRows::Restore()
{
    if (FRestoreAsked)
        return;
    FRestoreAsked = true;
    // Nothing to restore: the notices that waited are shown now.
    if (!FKeptList || FKeptList->PendingCount() == 0) {
        ShowNotices();
        return;
    }
    emit RestoreStarted(FKeptList->PendingCount());
    FKeptList->Restore([this](TEximData&& Record) -> quint64 { return FList.AddKeptVideo(Record); });
}

bool TKeptRows::RowsToCome() const
{
    // Rows are to come while restoring, or while rows are pending and Restore has not been asked.
    return FKeptList && (FKeptList->Restoring() || (!FRestoreAsked && FKeptList->PendingCount() > 0));
}

QStringList TKeptRows::PendingStubs() const
{
    return FKeptList ? FKeptList->PendingStubs() : QStringList();
}

void TKeptRows::SetEnabled(bool Value)
{
    if (FKeptList)
        FKeptList->SetEnabled(Value);
}

void TKeptRows::RowChanged(int Index)
{
    if (FKeptList)
        FKeptList->RowChanged(Index);
}

void TKeptRows::Tell(const QString& Notice)
{
    FNotices.append(Notice);
    // Otherwise shown at the end of the restore.
    if (!RowsToCome())
        ShowNotices();
}

void TKeptRows::TellWhenSeen(const QString& Notice)
{
    FNotices.append(Notice);
    if (FRestoreAsked && !RowsToCome())
        ShowNotices();
}

void TKeptRows::ShowNotices()
{
    // Emptied before the boxes, so a notice that comes during a box's event loop waits in the new
    // list and is not shown twice.
    for (const QString& notice : std::exchange(FNotices, {}))
        FInteraction.MessageBox(notice, tr("Error"), IUserInteraction::TIcon::Warning, IUserInteraction::TButtons::Ok);
}
