#include "shell/ui/UI.Main.h"

#include "base/Utils.Logger.h"
#include "base/Utils.Methods.h"
#include "base/Utils.Progress.h"
#include "base/Utils.UserInteraction.h"
#include "base/Utils.WaitLoop.h"
#include "maintenance/Types.EximData.h"
#include "maintenance/ui/UI.Log.h"
#include "model/Manager.Settings.h"
#include "model/Types.Settings.h"
#include "process/Process.VideoInfoExtractor.h"
#include "process/Utils.PreviewImage.h"
#include "shell/Main.Session.h"
#include "shell/Manager.BatchModeLaunch.h"
#include "shell/ui/UI.BatchAdd.h"
#include "shell/ui/UI.VideoListModel.h"
#include "shell/ui/UI.VideoUIItem.h"
#include "windows/UI.EncodingSelection.h"
#include "windows/UI.FormatSelection.h"
#include "windows/UI.SubtitleSelection.h"
#include "windows/UI.VideoPart.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QRegularExpression>

// ---------------------------------------------------------------------------------------------
// Adding videos

void TMainForm::AddVideo(const QString& VideoLink, QString& ErrorMsg)
{
    ErrorMsg.clear();
    const std::unique_ptr<TVideoInfoExtractProcess> extraction = FSession.NewVideoInfoExtraction(VideoLink);
    extraction->Start();
    IProgress& progress = Progress();
    if (!TWaitLoop::WaitWhile([&] { return extraction->IsRunning(); }, 200,
                              [&] { return progress.AbortCurrentProgress(); })) {
        extraction->Stop();
        return;
    }
    AddExtractedVideo(extraction->TakeResult(), ErrorMsg);
}

void TMainForm::AddExtractedVideo(TExtractedVideo Extracted, QString& ErrorMsg)
{
    if (std::unique_ptr<TVideoInfo> info = FSession.ExtractedVideo(std::move(Extracted), ErrorMsg))
        FVideoListModel->Append(CreateVideoUIItem(std::move(info)));
}

namespace {

// Whether the picture is one the rows decode at all; a cheap look at its first bytes. Its pixels
// are decoded, with every check, only when the row is painted.
bool IsPreviewPicture(QByteArrayView Head, QString& ErrorMsg)
{
    if (!TPreviewImage::FormatOf(Head).isEmpty())
        return true;
    ErrorMsg = QStringLiteral("The picture is neither JPEG, PNG nor WebP.");
    return false;
}

} // namespace

std::unique_ptr<TVideoUIItem> TMainForm::BuildVideoUIItem(std::unique_ptr<TVideoInfo> VideoInfo)
{
    // A settings.ini changed by another hand is seen by the rows added after the change.
    FSession.SettingsManager().Load();
    auto row = std::make_unique<TVideoUIItem>(*this, FSession.DownloadContext(), std::move(VideoInfo));
    row->SetItemIndex(FVideoListModel->Count());
    row->CreateDownloader();
    row->SetDownloadedBefore(FSession.DownloadedBefore(row->Video()));
    return row;
}

std::unique_ptr<TVideoUIItem> TMainForm::CreateVideoUIItem(std::unique_ptr<TVideoInfo> VideoInfo)
{
    std::unique_ptr<TVideoUIItem> row = BuildVideoUIItem(std::move(VideoInfo));
    const QString& imagePath = row->Video().ImagePath();
    if (FSession.SettingsManager().Settings().ShowImage && QFileInfo(imagePath).isFile()) {
        QFile file(imagePath);
        QString error;
        if (!file.open(QIODevice::ReadOnly))
            error = file.errorString();
        if (error.isEmpty() && IsPreviewPicture(file.read(12), error))
            row->SetPreviewFile(imagePath);
        else
            LogException(QStringLiteral("LVideoUIItem.PreviewImage.Picture.LoadFromFile"), error);
    }
    return row;
}

std::unique_ptr<TVideoUIItem> TMainForm::CreateImportedVideoUIItem(std::unique_ptr<TVideoInfo> VideoInfo,
                                                                   const QByteArray& ImageData)
{
    // The picture travels in the export file; the setting to show pictures is not asked.
    std::unique_ptr<TVideoUIItem> row = BuildVideoUIItem(std::move(VideoInfo));
    if (!ImageData.isEmpty()) {
        QString error;
        if (IsPreviewPicture(ImageData, error))
            row->SetPreviewData(ImageData);
        else
            LogException(QStringLiteral("LVideoUIItem.PreviewImage.Picture.LoadFromStream"), error);
    }
    return row;
}

void TMainForm::AddImportedVideo(TEximData& EximData)
{
    if (std::unique_ptr<TVideoInfo> info = FSession.ImportedVideo(EximData))
        FVideoListModel->Append(CreateImportedVideoUIItem(std::move(info), EximData.ImageData()));
}

void TMainForm::AddSingleVideo(const QString& Link, const QString& ProgressText)
{
    QString error;
    {
        const TProgressScope progress(Progress(), ProgressText, true, IProgress::TBarStyle::Marquee);
        AddVideo(Link, error);
    }
    if (!error.isEmpty()) {
        FSession.LogAddError(error, Link);
        L2Click();
    }
}

int TMainForm::AddLinks(const QStringList& Links, const QString& ProgressText)
{
    int errors = 0;
    const TProgressScope scope(Progress(), ProgressText, true, IProgress::TBarStyle::Normal);
    IProgress& progress = Progress();
    const int count = static_cast<int>(Links.size());
    for (int i = 0; i < count && !progress.AbortCurrentProgress(); ++i) {
        progress.SetProgressText(QStringLiteral("Adding %1 of %2").arg(i + 1).arg(count));
        progress.SetProgress(i + 1, count);
        QString error;
        AddVideo(Links[i], error);
        if (!error.isEmpty()) {
            FSession.LogAddError(error, Links[i]);
            ++errors;
        }
    }
    return errors;
}

void TMainForm::AddVideoLinksInBatch(const QStringList& Links)
{
    if (AddLinks(Links, QStringLiteral("Adding videos in batch...")) >= 1)
        L2Click();
}

void TMainForm::PasteBtnClick()
{
    if (Progress().IsProgressVisible())
        return;
    // Links copied from a text, one a line, are each a video, added as a batch adds them; lines
    // that are no link are left out.
    // The text outlives the views of its lines.
    const QString text = QGuiApplication::clipboard()->text();
    QStringList links;
    for (const QStringView line : QStringView(text).split(QRegularExpression(QStringLiteral("[\r\n]")))) {
        const QString link = line.trimmed().toString();
        if (!link.isEmpty() && IsLink(link))
            links.append(link);
    }
    if (links.size() == 1)
        AddSingleVideo(links.first(), QStringLiteral("Adding video from clipboard..."));
    else if (links.size() > 1 && AddLinks(links, QStringLiteral("Adding videos from clipboard...")) >= 1)
        L2Click();
}

bool TMainForm::AskForLink(const QString& Caption, QString& Link)
{
    if (!FInteraction.InputBox(Caption, QStringLiteral("Enter link here:"), Link))
        return false;
    return !Link.isEmpty() && IsLink(Link.trimmed());
}

void TMainForm::A2Click()
{
    QString reply;
    if (AskForLink(QStringLiteral("Enter video link"), reply))
        AddSingleVideo(reply, QStringLiteral("Adding video..."));
}

void TMainForm::A3Click()
{
    TBatchAddForm& batch = BatchAddForm();
    batch.setWindowTitle(QStringLiteral("Add Video Links in Batch"));
    batch.Open();
}

void TMainForm::L2Click()
{
    TLogForm& logs = LogForm();
    logs.show();
    logs.raise();
    logs.activateWindow();
}

void TMainForm::VideoListLinkDropped(const QString& Link, const QPoint& Position)
{
    FDroppedUrl = Link;
    FDropDelayCounter = 0;
    FDropAsSingleVideo = true;
    FDropMenu->popup(Position);
}

void TMainForm::AsSingleVideo1Click()
{
    FDropAsSingleVideo = true;
    FDropDelayTimer.start();
}

void TMainForm::DropDelayTimerTimer()
{
    // The drop's own event has long ended when the work starts.
    if (++FDropDelayCounter < 5)
        return;
    FDropDelayTimer.stop();
    FDropDelayCounter = 0;
    if (FDroppedUrl.isEmpty() || Progress().IsProgressVisible() || !IsLink(FDroppedUrl.trimmed()))
        return;
    if (FDropAsSingleVideo) {
        AddSingleVideo(FDroppedUrl, QStringLiteral("Adding video..."));
    } else {
        const TProgressScope scope(Progress(), QStringLiteral("Adding playlist / user..."), true,
                                   IProgress::TBarStyle::Normal);
        AddPlaylist(FDroppedUrl);
    }
}

// ---------------------------------------------------------------------------------------------
// Rows

IDownloadHost& TMainForm::DownloadHost()
{
    return FSession;
}

bool TMainForm::IsBatchDownloadMode() const
{
    return FBatchModeLaunchManager->IsBatchDownloadMode();
}

void TMainForm::DownloadEnded(int ItemIndex, TDownloadEnd How)
{
    const bool inBatch = IsBatchDownloadMode();
    FBatchModeLaunchManager->DownloadEnded(How);
    TellDownloadEnded(ItemIndex, How, inBatch);
}

bool TMainForm::PrepareCommandline(int ItemIndex, QString& ErrorMsg, bool IsBatchMode)
{
    ErrorMsg.clear();
    if (ItemIndex < 0 || ItemIndex >= FVideoListModel->Count()) {
        ErrorMsg = QStringLiteral("Index out of range.");
        return false;
    }
    if (!FVideoListModel->Item(ItemIndex).PrepareCommandline(ErrorMsg))
        return false;
    if (IsBatchMode)
        FBatchModeLaunchManager->ItemsToLaunch().append(ItemIndex);
    return true;
}

void TMainForm::DeleteVideoUIItem(int Index)
{
    FVideoListModel->Remove(Index);
}

void TMainForm::OpenFormatSelection(const QList<TInterfaceFormat*>& Formats, int Index, TSelected Selected)
{
    TFormatSelectionForm& chooser = FormatSelectionForm();
    chooser.OnSelectedFormatChanged = std::move(Selected);
    chooser.PopulateList(Formats, Index);
    chooser.Open();
}

void TMainForm::OpenSubtitleSelection(const QList<TSubtitleItem>& Subtitles, int Index, TSelected Selected)
{
    TSubtitleSelectionForm& chooser = SubtitleSelectionForm();
    chooser.OnSelectedSubtitleChanged = std::move(Selected);
    chooser.PopulateList(Subtitles, Index);
    chooser.Open();
}

void TMainForm::OpenEncodingSelection(const std::vector<const TEncodingTemplate*>& Templates, int Index,
                                      TSelected Selected)
{
    TEncodingSelectionForm& chooser = EncodingSelectionForm();
    chooser.OnSelectedTemplateChanged = std::move(Selected);
    chooser.PopulateList(Templates, Index);
    chooser.Open();
}

void TMainForm::OpenPartSelection(qint64 Duration, const TTimeRange& Part, TPartSelected Selected)
{
    TVideoPartForm& form = VideoPartForm();
    form.OnPartChosen = std::move(Selected);
    form.Populate(Duration, Part);
    form.Open();
}

void TMainForm::RowChanged(int ItemIndex)
{
    FVideoListModel->RowChanged(ItemIndex);
}
