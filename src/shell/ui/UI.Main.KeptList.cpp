#include "shell/ui/UI.Main.h"

#include "base/Utils.Logger.h"
#include "base/Utils.UserInteraction.h"
#include "maintenance/Types.EximData.h"
#include "model/Manager.Settings.h"
#include "model/Types.Settings.h"
#include "model/Types.VideoInfo.h"
#include "shell/Main.Session.h"
#include "shell/Manager.KeptList.h"
#include "shell/ui/UI.VideoListModel.h"
#include "shell/ui/UI.VideoUIItem.h"
#include "shell/ui/UI.WhenExposed.h"

#include <QStatusBar>
#include <QTimer>
#include <QWindow>

#include <optional>
#include <utility>

namespace {

// The latest the kept rows come after the window's showing, when it is not seen before.
constexpr int kKeptRowsLatestMs = 500;

} // namespace

QStringList TMainForm::RestoreKeptList()
{
    FKeptList = std::make_unique<TKeptList>(
        FSession.AppDataFolder(), [this] { return FVideoListModel->Count(); },
        [this](int Index) { return FVideoListModel->Item(Index).Serial(); },
        [this](int Index) {
            const TVideoUIItem& item = FVideoListModel->Item(Index);
            // A picture kept in a file is read by the store's worker, not here.
            TKeptList::TRow row{TEximData(item.PreviewData(), item.EncodingTemplates(), FVideoListModel->Info(Index)),
                                item.PreviewData().isEmpty() ? item.PreviewFile() : QString()};
            row.Data.SetRowState(item.KeptState());
            return row;
        });
    connect(FKeptList.get(), &TKeptList::SaveFailed, this, [this](const QString& Error) {
        AddToLog(QStringLiteral("The list could not be kept. ") + Error, ltError);
    });
    connect(FKeptList.get(), &TKeptList::RestoreEnded, this, [this](const QString& Notice) {
        statusBar()->clearMessage();
        Log(QStringLiteral("TMainForm.RestoreKeptList %1 videos in the list").arg(FVideoListModel->Count()), kLogInfo);
        // The store's own notice first, then those that came while its rows were being made.
        if (!Notice.isEmpty())
            FNoticesAfterRestore.prepend(Notice);
        ShowNoticesAfterRestore();
    });
    if (!FSession.SettingsManager().Settings().KeepList) {
        FKeptList->SetEnabled(false);
    } else {
        QString notice;
        FKeptList->Open(notice);
        Log(QStringLiteral("TMainForm.RestoreKeptList %1 videos kept").arg(FKeptList->PendingCount()), kLogInfo);
        if (!notice.isEmpty())
            ShowNoticeWhenFree(notice);
    }
    const auto changed = [this] { FKeptList->ListChanged(); };
    connect(FVideoListModel.get(), &QAbstractItemModel::rowsInserted, FKeptList.get(), changed);
    connect(FVideoListModel.get(), &QAbstractItemModel::rowsRemoved, FKeptList.get(), changed);
    connect(FVideoListModel.get(), &QAbstractItemModel::rowsMoved, FKeptList.get(), changed);
    connect(FVideoListModel.get(), &QAbstractItemModel::modelReset, FKeptList.get(), [this] { FKeptList->Cleared(); });
    return FKeptList->PendingStubs();
}

void TMainForm::RestoreKeptRowsOnceSeen()
{
    // The window comes as quickly as with an empty list; the rows follow while it is seen. A window
    // that is not on the screen (minimised, on another desktop) gets them a little later.
    FKeptRowsWatch =
        std::make_unique<TWhenExposed>([this] { QTimer::singleShot(0, this, &TMainForm::RestoreKeptRows); });
    if (QWindow* window = windowHandle())
        window->installEventFilter(FKeptRowsWatch.get());
    QTimer::singleShot(kKeptRowsLatestMs, this, &TMainForm::RestoreKeptRows);
}

void TMainForm::RestoreKeptRows()
{
    if (FKeptRowsAsked)
        return;
    FKeptRowsAsked = true;
    if (!FKeptList || FKeptList->PendingCount() == 0) {
        ShowNoticesAfterRestore();
        return;
    }
    statusBar()->showMessage(QStringLiteral("Restoring %1 videos…").arg(FKeptList->PendingCount()));
    FKeptList->Restore([this](TEximData&& Record) -> quint64 {
        const std::optional<TKeptRowState> state = Record.RowState();
        std::unique_ptr<TVideoInfo> info = FSession.KeptVideo(Record);
        if (!info)
            return 0;
        std::unique_ptr<TVideoUIItem> row = CreateImportedVideoUIItem(std::move(info), Record.ImageData());
        if (state)
            row->RestoreKeptState(*state);
        const quint64 serial = row->Serial();
        FVideoListModel->Append(std::move(row));
        return serial;
    });
}

void TMainForm::ShowNoticeWhenFree(const QString& Notice)
{
    FNoticesAfterRestore.append(Notice);
    const bool rowsToCome = FKeptList && (FKeptList->Restoring() || (!FKeptRowsAsked && FKeptList->PendingCount() > 0));
    if (!rowsToCome)
        ShowNoticesAfterRestore();
}

void TMainForm::ShowNoticesAfterRestore()
{
    for (const QString& notice : std::exchange(FNoticesAfterRestore, {}))
        FInteraction.MessageBox(notice, QStringLiteral("Error"), IUserInteraction::TIcon::Warning,
                                IUserInteraction::TButtons::Ok);
}

void TMainForm::KeptStateChanged(int ItemIndex)
{
    if (FKeptList)
        FKeptList->RowChanged(ItemIndex);
}

QStringList TMainForm::ResumableStubs() const
{
    QStringList stubs = FKeptList ? FKeptList->PendingStubs() : QStringList();
    for (int i = 0; i < FVideoListModel->Count(); ++i)
        if (!FVideoListModel->Item(i).ResumeStub().isEmpty())
            stubs.append(FVideoListModel->Item(i).ResumeStub());
    return stubs;
}
