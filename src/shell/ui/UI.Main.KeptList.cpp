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

#include <optional>
#include <vector>

QStringList TMainForm::RestoreKeptList()
{
    FKeptList = std::make_unique<TKeptList>(
        FSession.AppDataFolder() + TKeptList::FileName(), [this] { return FVideoListModel->Count(); },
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
    if (!FSession.SettingsManager().Settings().KeepList) {
        FKeptList->SetEnabled(false);
    } else {
        std::vector<TEximData> records;
        QString notice;
        const bool whole = FKeptList->Load(records, notice);
        for (TEximData& record : records) {
            const std::optional<TKeptRowState> state = record.RowState();
            std::unique_ptr<TVideoInfo> info = FSession.KeptVideo(record);
            if (!info)
                continue;
            FVideoListModel->Append(CreateImportedVideoUIItem(std::move(info), record.ImageData()));
            if (state)
                FVideoListModel->Item(FVideoListModel->Count() - 1).RestoreKeptState(*state);
        }
        Log(QStringLiteral("TMainForm.RestoreKeptList %1 videos").arg(FVideoListModel->Count()), kLogInfo);
        if (!notice.isEmpty())
            FInteraction.MessageBox(notice, QStringLiteral("Error"), IUserInteraction::TIcon::Warning,
                                    IUserInteraction::TButtons::Ok);
        // What could be read is kept anew; the broken file lies aside.
        if (!whole && FVideoListModel->Count() > 0)
            FKeptList->Changed(true);
    }
    const auto structural = [this] { FKeptList->Changed(true); };
    connect(FVideoListModel.get(), &QAbstractItemModel::rowsInserted, FKeptList.get(), structural);
    connect(FVideoListModel.get(), &QAbstractItemModel::rowsRemoved, FKeptList.get(), structural);
    connect(FVideoListModel.get(), &QAbstractItemModel::rowsMoved, FKeptList.get(), structural);
    connect(FVideoListModel.get(), &QAbstractItemModel::modelReset, FKeptList.get(), structural);
    return ResumableStubs();
}

void TMainForm::KeptStateChanged()
{
    if (FKeptList)
        FKeptList->Changed(false);
}

QStringList TMainForm::ResumableStubs() const
{
    QStringList stubs;
    for (int i = 0; i < FVideoListModel->Count(); ++i)
        if (!FVideoListModel->Item(i).ResumeStub().isEmpty())
            stubs.append(FVideoListModel->Item(i).ResumeStub());
    return stubs;
}
