#include "shell/ui/UI.Main.h"

#include "base/Utils.Methods.h"
#include "base/Utils.Progress.h"
#include "base/Utils.UserInteraction.h"
#include "base/Utils.WaitLoop.h"
#include "maintenance/Constants.Remote.h"
#include "maintenance/Manager.Presets.h"
#include "model/Types.PresetList.h"
#include "model/Types.Settings.h"
#include "process/Process.PlaylistExtractor.h"
#include "shell/Main.Session.h"
#include "shell/Main.UpdateChecksHost.h"
#include "shell/Main.VideoReads.h"
#include "shell/Manager.ClipboardWatch.h"
#include "shell/ui/UI.Progress.h"
#include "videolist/ui/UI.QueueHeldBanner.h"
#include "videolist/ui/UI.VideoListBatch.h"
#include "videolist/ui/UI.VideoListIntake.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoListView.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <utility>

// ---------------------------------------------------------------------------------------------
// Download All, the queue, Clear List, the status bar; playlists and channels

void TMainForm::DownloadAllBtnClick()
{
    if (FList.Count() == 0) {
        FInteraction.MessageBox(tr("Please add link some links first."), tr("Error"), IUserInteraction::TIcon::Error,
                                IUserInteraction::TButtons::Ok);
        return;
    }
    LaunchBatch();
}

void TMainForm::LaunchBatch(const std::function<bool(int ItemIndex)>& Chosen)
{
    if (!FList.Batch().Launch(Chosen))
        FInteraction.MessageBox(tr("Unable to start batch download. Perhaps all items are already active."),
                                tr("Error"), IUserInteraction::TIcon::Error, IUserInteraction::TButtons::Ok);
}

void TMainForm::StopAllBtnClick()
{
    // While the rows are being queued the batch is not launched yet; the question may also outlast
    // the batch, which can end by itself meanwhile.
    const TVideoListBatch& batch = FList.Batch();
    if (!batch.IsBatchDownloadMode() || batch.IsPreparing())
        return;
    if (FInteraction.MessageBox(
            tr("Stop batch downloads?"), tr("Stop", "the title of the question whether to stop the batch"),
            IUserInteraction::TIcon::Question, IUserInteraction::TButtons::YesNo) != IUserInteraction::TAnswer::Yes ||
        !batch.IsBatchDownloadMode())
        return;
    FList.Batch().Stop();
}

void TMainForm::BatchModeDisableUI()
{
    Action(TCommandId::StopAllBtn)->setVisible(true);
    Action(TCommandId::DownloadAllBtn)->setVisible(false);
    QList<QAction*> actions;
    for (const TCommand& command : Commands())
        if (command.OffInBatch)
            actions.append(Action(command.Id));
    // The menus of the menu bar as a whole.
    actions += menuBar()->actions();
    // Only what is on now comes back on afterwards.
    for (QAction* action : actions) {
        if (action && action->isEnabled()) {
            action->setEnabled(false);
            FBatchDisabledActions.append(action);
        }
    }
    // The rows' Delete follows the batch.
    FVideoList->viewport()->update();
}

void TMainForm::BatchModeEnableUI()
{
    Action(TCommandId::DownloadAllBtn)->setVisible(true);
    Action(TCommandId::StopAllBtn)->setVisible(false);
    for (QAction* action : std::exchange(FBatchDisabledActions, {}))
        action->setEnabled(true);
    FVideoList->viewport()->update();
}

void TMainForm::ListenToHeldQueue()
{
    TVideoListBatch& batch = FList.Batch();
    connect(&batch, &TVideoListBatch::Held, this, [this](TPushback Sign) {
        const TSettings& settings = FSession.Settings();
        FQueueBanner->Show(Sign, !settings.UseYoutubeDl && !settings.NightlyEngine());
    });
    connect(&batch, &TVideoListBatch::Resumed, FQueueBanner, &TQueueHeldBanner::Hide);
    connect(&batch, &TVideoListBatch::BatchModeChanged, FQueueBanner, [this](bool On) {
        if (!On)
            FQueueBanner->Hide();
    });
    connect(FQueueBanner, &TQueueHeldBanner::ResumeWanted, &batch, &TVideoListBatch::Resume);
    const auto cookies = [this] {
        if (OpenSettings(true))
            FList.Batch().Resume();
    };
    const auto update = [this] {
        UpdateEngineNow();
        FList.Batch().Resume();
    };
    connect(FQueueBanner, &TQueueHeldBanner::CookiesWanted, this, cookies);
    connect(FQueueBanner, &TQueueHeldBanner::UpdateWanted, this, update);
    connect(FQueueBanner, &TQueueHeldBanner::HealthWanted, this, &TMainForm::EngineHealthClick);
    // A refused row's menu offers the same.
    connect(FVideoList, &TVideoListView::PushbackFixWanted, this,
            [cookies, update](TPushback Sign) { TSitePushback::EngineBehind(Sign) ? update() : cookies(); });
    connect(FQueueBanner, &TQueueHeldBanner::NightlyWanted, this, [this] {
        // The saved channel has the nightly engine installed (FollowSettings); the queue goes on
        // after that.
        FUpdateHost->ChooseNightly();
        QTimer::singleShot(0, this, [this] { FList.Batch().Resume(); });
    });
}

void TMainForm::ScrollToItem(int ItemIndex)
{
    if (ItemIndex >= 0 && ItemIndex < FList.Count())
        FVideoList->scrollTo(FList.index(ItemIndex));
}

void TMainForm::ActiveDownloadsUITimerTimer()
{
    const TVideoListModel::TActiveDownloads active = FList.ActiveDownloads();
    const QString text = ActiveDownloadsText(active.Count, active.Speed);
    if (FStatusPanels[1]->text() != text)
        FStatusPanels[1]->setText(text);
}

QString TMainForm::ActiveDownloadsText(int Count, qint64 Speed)
{
    // Room after the text keeps it off the size grip.
    return tr("%n active download(s), Speed: %1/s", nullptr, Count).arg(FormatFileSize(Speed)) +
           QString(8, QLatin1Char(' '));
}

void TMainForm::C1Click()
{
    if (Progress().IsProgressVisible() || FList.Count() == 0)
        return;
    if (FInteraction.MessageBox(tr("Clear the list and remove all videos?"), tr("Question"),
                                IUserInteraction::TIcon::Question,
                                IUserInteraction::TButtons::YesNo) != IUserInteraction::TAnswer::Yes)
        return;
    FList.StopAndClear();
}

void TMainForm::N1Click()
{
    QString reply;
    if (AskForLink(tr("Enter playlist / user link"), reply))
        AddPlaylist(reply);
}

void TMainForm::P2Click()
{
    if (Progress().IsProgressVisible())
        return;
    const QString link = TClipboardWatch::PastedText().trimmed();
    if (link.isEmpty() || !IsLink(link))
        return;
    const TProgressScope scope(Progress(), tr("Adding playlist / user..."), true, IProgress::TBarStyle::Normal);
    AddPlaylist(link);
}

void TMainForm::AsPlaylist1Click()
{
    FDropAsSingleVideo = false;
    FDropDelayTimer.start();
}

void TMainForm::AddPlaylist(const QString& Link)
{
    int errors = 0;
    const TProgressScope scope(Progress(), tr("Extracting playlist info"), true, IProgress::TBarStyle::Marquee);
    IProgress& progress = Progress();
    // Its destruction kills an engine that still runs, also when an exception leaves from here.
    const std::unique_ptr<TPlaylistExtractProcess> extraction = FSession.Reads().NewPlaylistExtraction(Link);
    TPlaylistExtractProcess& listing = *extraction;
    listing.Start();
    // The videos listed, and what the engine said instead of an id (a private video, a link it
    // cannot list), which is told as a video that failed is.
    const auto addListed = [&] {
        for (const QString& message : listing.Messages())
            FSession.LogAddError(message, Link);
        const QStringList ids = LeaveOutDownloaded(listing.Ids());
        QString presetId;
        if (!ids.isEmpty() && !AskPlaylistPreset(static_cast<int>(ids.size()), presetId))
            return;
        AddPlaylistVideos(ids, errors, presetId);
        errors += static_cast<int>(listing.Messages().size());
    };
    // An Abort pressed during the last interval counts, though the listing ended meanwhile.
    const bool aborted =
        !TWaitLoop::WaitWhile([&] { return listing.IsRunning(); }, 20, [&] { return progress.AbortCurrentProgress(); },
                              [&] {
                                  if (!progress.AbortCurrentProgress())
                                      progress.SetProgressText(tr("Found %n videos", nullptr, listing.IdCount()));
                              }) ||
        progress.AbortCurrentProgress();
    if (!aborted) {
        addListed();
    } else {
        listing.Stop();
        // The lines read before the stop are in once its end has been handled.
        TWaitLoop::WaitWhile([&] { return listing.IsRunning(); }, 20);
        if (!listing.Ids().isEmpty() &&
            FInteraction.MessageBox(tr("Program found some links. Would you like to add them?"), tr("Add Links"),
                                    IUserInteraction::TIcon::Question,
                                    IUserInteraction::TButtons::YesNo) == IUserInteraction::TAnswer::Yes) {
            progress.SetAbortCurrentProgress(false);
            addListed();
        }
    }
    if (errors > 0)
        ShowLogWindow();
    TWaitLoop::WaitWhile([&] { return listing.IsRunning(); }, 20);
}

bool TMainForm::AskPlaylistPreset(int Count, QString& PresetId)
{
    const TPresetList& presets = FSession.Presets().List();
    QStringList names;
    int index = 0;
    for (const TPreset& preset : presets.Presets()) {
        if (preset.Id == presets.DefaultId())
            index = static_cast<int>(names.size());
        names.append(TPresetList::ShownName(preset));
    }
    if (!FInteraction.ChooseOne(tr("Add playlist"), tr("Download these %n videos with:", nullptr, Count), names, index))
        return false;
    PresetId = presets.Presets()[static_cast<size_t>(index)].Id;
    return true;
}

void TMainForm::AddPlaylistVideos(const QStringList& Ids, int& ErrorCount, const QString& PresetId)
{
    ErrorCount = TVideoListIntake(FList).AddIds(Ids, Progress(), PresetId).Failed;
}

bool TMainForm::FormMouseWheel(QWheelEvent& Event)
{
    if (Event.angleDelta().y() == 0 && Event.pixelDelta().y() == 0)
        return false;
    if (FProgressForm && FProgressForm->isVisible())
        return true;
    QScrollBar* bar = FVideoList->verticalScrollBar();
    // A touchpad says how far in pixels, and the list scrolls by pixels; a wheel's notches go to
    // the scroll bar, which turns them into the desktop's lines per notch and keeps the parts of
    // a notch that fine wheels send.
    if (Event.pixelDelta().y() != 0)
        bar->setValue(bar->value() - Event.pixelDelta().y());
    else
        QCoreApplication::sendEvent(bar, &Event);
    return true;
}

void TMainForm::wheelEvent(QWheelEvent* Event)
{
    if (FormMouseWheel(*Event))
        Event->accept();
    else
        QMainWindow::wheelEvent(Event);
}

bool TMainForm::eventFilter(QObject* Watched, QEvent* Event)
{
    // The type first: the list is asked only for wheel events, never while it is being destroyed.
    if (Event->type() == QEvent::Wheel && FVideoList && Watched == FVideoList->viewport())
        return FormMouseWheel(*static_cast<QWheelEvent*>(Event));
    return QMainWindow::eventFilter(Watched, Event);
}
