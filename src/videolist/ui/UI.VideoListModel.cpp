/*
 * Holds the video rows as a flat Qt list model. Each row lives in FRows as a unique_ptr and knows
 * its own index through SetItemIndex, which is renumbered on every append and removal. Rows come
 * in through NewRow and Append, from a read link, an import or the kept list. TRowHost is what
 * every row calls back into: dialogs, the end of a download, the log, repaints and the kept state.
 * The batch, the kept rows and the row host are owned here and reached through the model's
 * methods.
 */
#include "videolist/ui/UI.VideoListModel.h"

#include "base/Utils.Logger.h"
#include "commandline/Types.DownloadContext.h"
#include "maintenance/Manager.DownloadArchive.h"
#include "maintenance/Types.EximData.h"
#include "model/Manager.Settings.h"
#include "model/Types.PresetList.h"
#include "model/Types.Settings.h"
#include "model/Types.SettingsChange.h"
#include "process/Process.FileMoves.h"
#include "process/Process.InfoAnswers.h"
#include "process/Process.VideoInfoExtractor.h"
#include "process/Utils.PreviewImage.h"
#include "shell/Main.Session.h"
#include "shell/Main.VideoReads.h"
#include "videolist/ui/UI.KeptRows.h"
#include "videolist/ui/UI.VideoListBatch.h"
#include "videolist/ui/UI.VideoRowDialogs.h"
#include "videolist/ui/UI.VideoRowHost.h"

#include <QFile>
#include <QFileInfo>

#include <optional>
#include <utility>

namespace {

// Until a window sets its own: nothing is asked, no chooser opens.
class TNoDialogs : public IVideoRowDialogs {
public:
    // With no dialogs set, every question counts as declined, and the choosers never call back.
    bool Ask(const QString& /*Question*/) override { return false; }
    void OpenFormatSelection(const QList<TInterfaceFormat*>&, int, TSelected) override {}
    void OpenSubtitleSelection(const QList<TSubtitleItem>&, int, TSelected) override {}
    void OpenEncodingSelection(const std::vector<const TEncodingTemplate*>&, int, TSelected) override {}
    void OpenPartSelection(qint64, const TTimeRange&, TPartSelected) override {}
    void OpenPresetSelection(const QStringList&, int, TSelected) override {}
    void ShowCommand(const QString&, const QString&) override {}
};

// Whether the picture is one the rows decode at all; a cheap look at its first bytes. Its pixels
// are decoded, with every check, only when the row is painted.
bool IsPreviewPicture(QByteArrayView Head, QString& ErrorMsg)
{
    // Only the head bytes are sniffed through TPreviewImage::FormatOf, and an empty format name
    // means the picture is not one of the accepted kinds.
    if (!TPreviewImage::FormatOf(Head).isEmpty())
        return true;
    ErrorMsg = QStringLiteral("The picture is neither JPEG, PNG nor WebP.");
    return false;
}

// The picture travels in the export file (or the kept list); the setting to show pictures is not
// asked.
void TakePreviewData(TVideoUIItem& Row, const QByteArray& ImageData)
{
    // Without data there is no picture, and nothing is logged.
    if (ImageData.isEmpty())
        return;
    QString error;
    if (IsPreviewPicture(ImageData, error))
        Row.SetPreviewData(ImageData);
    else
        LogException(QStringLiteral("LVideoUIItem.PreviewImage.Picture.LoadFromStream"), error);
}

} // namespace

// What the rows ask of their list.
class TVideoListModel::TRowHost : public IVideoRowHost {
public:
    TRowHost(TVideoListModel& List, IUserInteraction& Interaction)
        : FList(List)
        , FInteraction(Interaction)
    {
    }

    IDownloadHost& DownloadHost() override { return FList.FSession; }
    IUserInteraction& Interaction() override { return FInteraction; }
    // The do-nothing dialogs stand in while no dialogs are set, including after
    // SetDialogs(nullptr).
    IVideoRowDialogs& Dialogs() override { return FDialogs ? *FDialogs : FNoDialogs; }
    // Removal goes through the list so that the rows after it are renumbered.
    void DeleteVideoUIItem(int Index) override { FList.Remove(Index); }
    bool IsBatchDownloadMode() const override { return FList.IsBatchDownloadMode(); }
    void DownloadEnded(int ItemIndex, TDownloadEnd How) override
    {
        // The mode is read before the batch handles the end, so the signal reports the mode the
        // download ran in even if the batch changes it.
        const bool inBatch = FList.IsBatchDownloadMode();
        FList.FBatch->DownloadEnded(ItemIndex, How);
        emit FList.DownloadEnded(ItemIndex, How, inBatch);
    }
    void AddToLog(const QString& Msg, TLogType LogType) override { FList.FSession.AddToLog(Msg, LogType); }
    void RowChanged(int ItemIndex) override { FList.RowChanged(ItemIndex); }
    void KeptStateChanged(int ItemIndex) override { FList.FKeptRows->RowChanged(ItemIndex); }

    // The pointer is stored, not owned; it must stay valid while it is set.
    void SetDialogs(IVideoRowDialogs* Dialogs) { FDialogs = Dialogs; }

private:
    TVideoListModel& FList;
    IUserInteraction& FInteraction;
    IVideoRowDialogs* FDialogs = nullptr;
    TNoDialogs FNoDialogs;
};

TVideoListModel::TVideoListModel(TSession& Session, IUserInteraction& Interaction, QObject* Parent)
    : QAbstractListModel(Parent)
    , FSession(Session)
    , FRowHost(std::make_unique<TRowHost>(*this, Interaction))
    , FBatch(std::make_unique<TVideoListBatch>(*this))
    , FKeptRows(std::make_unique<TKeptRows>(*this, Interaction))
{
    // The model follows setting changes for as long as it exists.
    connect(&FSession, &TSession::SettingsChanged, this, &TVideoListModel::FollowSettings);
}

TVideoListModel::~TVideoListModel()
{
    // A change not yet kept is written, before the list empties below.
    FKeptRows.reset();
    Clear();
}

void TVideoListModel::SetDialogs(IVideoRowDialogs* Dialogs)
{
    FRowHost->SetDialogs(Dialogs);
}

void TVideoListModel::FollowSettings(const TSettingsChange& Change)
{
    if (Change.Changed(&TSettings::KeepList))
        FKeptRows->SetEnabled(Change.After().KeepList);
    if (Change.Changed(&TSettings::RememberDownloaded))
        ShowDownloadedMarks();
}

int TVideoListModel::rowCount(const QModelIndex& Parent) const
{
    // The list is flat, so a valid parent has no rows.
    return Parent.isValid() ? 0 : Count();
}

QVariant TVideoListModel::data(const QModelIndex& Index, int Role) const
{
    // checkIndex turns away an invalid or out-of-range index, and any such index gets an empty
    // QVariant.
    if (!checkIndex(Index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const TVideoUIItem& item = Item(Index.row());
    switch (Role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return item.TitleText();
    case Qt::AccessibleDescriptionRole: return item.ShownStateText();
    default: return QVariant();
    }
}

int TVideoListModel::IndexOf(const TVideoUIItem* Item) const
{
    // Compared, never followed: the row may be gone, and the pointer with it.
    for (size_t i = 0; i < FRows.size(); ++i)
        if (FRows[i].get() == Item)
            return static_cast<int>(i);
    return -1;
}

int TVideoListModel::IndexOfSerial(quint64 Serial) const
{
    for (size_t i = 0; i < FRows.size(); ++i)
        if (FRows[i]->Serial() == Serial)
            return static_cast<int>(i);
    return -1;
}

std::unique_ptr<TVideoUIItem> TVideoListModel::NewRow(std::unique_ptr<TVideoInfo> Video)
{
    // A settings.ini changed by another hand is seen by the rows added after the change.
    FSession.SettingsManager().Load();
    auto row = std::make_unique<TVideoUIItem>(*FRowHost, FSession.DownloadContext(), std::move(Video));
    // The row's downloaded mark comes from the session's record of what was downloaded before.
    row->SetDownloadedBefore(FSession.DownloadedBefore(row->Video()));
    return row;
}

bool TVideoListModel::AddExtractedVideo(TExtractedVideo Extracted, QString& ErrorMsg, const QString& PresetId)
{
    // A null info means Reads could not build the video, and no row is added.
    std::unique_ptr<TVideoInfo> info = FSession.Reads().ExtractedVideo(std::move(Extracted), ErrorMsg);
    if (!info)
        return false;
    std::unique_ptr<TVideoUIItem> row = NewRow(std::move(info));
    // A new row downloads the way the user chose for it, else the way made the default.
    if (const TPresetList* presets = FSession.DownloadContext().PresetList()) {
        // An empty or unknown PresetId falls back to the default preset; with no default either,
        // the row keeps what it has.
        const TPreset* preset = PresetId.isEmpty() ? nullptr : presets->Find(PresetId);
        if (!preset)
            preset = presets->Default();
        if (preset)
            row->TakePreset(*preset);
    }
    const QString& imagePath = row->Video().ImagePath();
    // The preview is set only when pictures are shown and the path is a file. Its first 12 bytes
    // are sniffed; a file that cannot be opened, or an unknown picture type, is logged and leaves
    // the row without a preview.
    if (FSession.Settings().ShowImage && QFileInfo(imagePath).isFile()) {
        QFile file(imagePath);
        QString error;
        if (!file.open(QIODevice::ReadOnly))
            error = file.errorString();
        if (error.isEmpty() && IsPreviewPicture(file.read(12), error))
            row->SetPreviewFile(imagePath);
        else
            LogException(QStringLiteral("LVideoUIItem.PreviewImage.Picture.LoadFromFile"), error);
    }
    Append(std::move(row));
    return true;
}

void TVideoListModel::AddImportedVideo(TEximData& Record)
{
    std::unique_ptr<TVideoInfo> info = FSession.Reads().ImportedVideo(Record);
    // A record that gives no video is skipped without a row or a log entry.
    if (!info)
        return;
    std::unique_ptr<TVideoUIItem> row = NewRow(std::move(info));
    TakePreviewData(*row, Record.ImageData());
    Append(std::move(row));
}

quint64 TVideoListModel::AddKeptVideo(TEximData& Record)
{
    // The state is read before Record goes to KeptVideo, which takes it by non-const reference.
    const std::optional<TKeptRowState> state = Record.RowState();
    std::unique_ptr<TVideoInfo> info = FSession.Reads().KeptVideo(Record);
    // The return is 0 when no row was added.
    if (!info)
        return 0;
    std::unique_ptr<TVideoUIItem> row = NewRow(std::move(info));
    TakePreviewData(*row, Record.ImageData());
    if (state)
        row->RestoreKeptState(*state);
    const quint64 serial = row->Serial();
    Append(std::move(row));
    return serial;
}

void TVideoListModel::Append(std::unique_ptr<TVideoUIItem> Item)
{
    const int row = Count();
    // The row's index is set before it lands, inside the insert notification, so views first see
    // it already numbered.
    beginInsertRows(QModelIndex(), row, row);
    Item->SetItemIndex(row);
    FRows.push_back(std::move(Item));
    endInsertRows();
}

void TVideoListModel::Remove(int Row)
{
    // An index outside the list does nothing.
    if (Row < 0 || Row >= Count())
        return;
    beginRemoveRows(QModelIndex(), Row, Row);
    // Taken out of the list first: destroying the row kills its download, and nothing that
    // happens then may find a half-removed row.
    std::unique_ptr<TVideoUIItem> removed = std::move(FRows[static_cast<size_t>(Row)]);
    FRows.erase(FRows.begin() + Row);
    // The rows after the removed one are renumbered; removing row 2 of 5 makes rows 3 and 4 into 2
    // and 3.
    for (size_t i = static_cast<size_t>(Row); i < FRows.size(); ++i)
        FRows[i]->SetItemIndex(static_cast<int>(i));
    endRemoveRows();
    // The link is copied before the row is destroyed, because it comes from the row's own video.
    const QString link = removed->Video().Url();
    removed.reset();
    // The engine's answer goes with its row (a row of the same link looks again if it needs one).
    if (TInfoAnswers* answers = FSession.InfoAnswers())
        answers->Forget(link);
}

void TVideoListModel::StopAndClear()
{
    // Each row's download ends with its row: a killed engine reports nothing to a row that is gone.
    for (int i = Count() - 1; i >= 0; --i)
        Item(i).Stop();
    Clear();
}

void TVideoListModel::Clear()
{
    // An empty list sends no reset and forgets no engine answers.
    if (FRows.empty())
        return;
    beginResetModel();
    std::vector<std::unique_ptr<TVideoUIItem>> removed;
    // The swap empties FRows inside the reset, so views see an empty list, and the rows are
    // destroyed only after endResetModel.
    removed.swap(FRows);
    endResetModel();
    removed.clear();
    // Once every row is gone, all of the engine's answers are forgotten too.
    if (TInfoAnswers* answers = FSession.InfoAnswers())
        answers->ForgetAll();
}

void TVideoListModel::RowChanged(int Row)
{
    if (Row < 0 || Row >= Count())
        return;
    // Only the one row is repainted, and an index outside the list does nothing.
    const QModelIndex changed = index(Row);
    emit dataChanged(changed, changed);
}

TVideoListModel::TActiveDownloads TVideoListModel::ActiveDownloads() const
{
    TActiveDownloads active;
    for (const auto& row : FRows) {
        // Only rows in the downloading state count, and their speeds are summed.
        if (row->State() == tdsDownloading) {
            ++active.Count;
            active.Speed += row->DownloadSpeed();
        }
    }
    return active;
}

void TVideoListModel::ShowDownloadedMarks()
{
    for (const auto& row : FRows)
        row->SetDownloadedBefore(FSession.DownloadedBefore(row->Video()));
}

void TVideoListModel::ShowDownloadedMarks(const TVideoInfo& Video)
{
    const bool downloaded = FSession.DownloadedBefore(Video);
    for (const auto& row : FRows)
        if (row->Video().VideoId() == Video.VideoId() && row->Video().ExtractorKey() == Video.ExtractorKey())
            row->SetDownloadedBefore(downloaded);
}

void TVideoListModel::Finish(const std::function<IProgress&()>& Progress)
{
    // The batch is abandoned first so that nothing new starts, and Progress is called only when
    // file moves remain.
    FBatch->Abandon();
    if (FSession.FileMoves().Count() > 0)
        FSession.FileMoves().Finish(Progress());
}

bool TVideoListModel::ForgetDownloaded(QString& ErrorMsg)
{
    // If the archive cannot be cleared, ErrorMsg comes from the archive and the marks stay as they
    // were.
    if (!FSession.DownloadArchive().Clear(ErrorMsg))
        return false;
    ShowDownloadedMarks();
    return true;
}

TBatchModeLaunchManager& TVideoListModel::BatchModeLaunchManager() const
{
    return FBatch->Manager();
}

bool TVideoListModel::IsBatchDownloadMode() const
{
    return FBatch->IsBatchDownloadMode();
}

TKeptList* TVideoListModel::KeptList() const
{
    return FKeptRows->KeptList();
}

QStringList TVideoListModel::OpenKeptList()
{
    return FKeptRows->Open();
}

QStringList TVideoListModel::ResumableStubs() const
{
    // The kept rows' pending stubs come first, then the stub of each row that has a non-empty one.
    QStringList stubs = FKeptRows->PendingStubs();
    for (const auto& row : FRows)
        if (!row->ResumeStub().isEmpty())
            stubs.append(row->ResumeStub());
    return stubs;
}

QString TVideoListModel::LastFailedLink() const
{
    // The search runs from the end, so it finds the last failed row in list order; the result is
    // empty when no row failed.
    for (int row = Count() - 1; row >= 0; --row)
        if (Item(row).StateImg() == siFailed)
            return Info(row).Url();
    return QString();
}
