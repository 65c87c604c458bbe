#include "shell/ui/UI.Main.h"

#include "base/Utils.Progress.h"
#include "base/Utils.UserInteraction.h"
#include "maintenance/Manager.DownloadArchive.h"
#include "model/Manager.Settings.h"
#include "model/Types.Settings.h"
#include "model/Types.VideoInfo.h"
#include "shell/Main.Session.h"
#include "shell/Manager.BatchModeLaunch.h"
#include "shell/Manager.ClipboardWatch.h"
#include "shell/ui/UI.Progress.h"
#include "shell/ui/UI.VideoListModel.h"
#include "shell/ui/UI.VideoListView.h"
#include "shell/ui/UI.VideoUIItem.h"

#include <QApplication>
#include <QPointer>
#include <QStatusBar>

#include <utility>

// ---------------------------------------------------------------------------------------------
// Videos downloaded before, the desktop's notifications and the clipboard watch

namespace {

// How long a note stays in the status bar.
constexpr int kNoteMs = 10000;
// How often links copied while the window is busy look for it to be free.
constexpr int kCopiedLinksRetryMs = 500;

// The progress dialog leaves the focus where it is while the scope lasts, when Quiet says so;
// every later operation's dialog takes it again, also after an exception.
class TKeepFocus {
public:
    TKeepFocus(TProgressForm& Form, bool Quiet)
        : FForm(Form)
    {
        FForm.SetTakesFocus(!Quiet);
    }
    ~TKeepFocus() { FForm.SetTakesFocus(true); }
    TKeepFocus(const TKeepFocus&) = delete;
    TKeepFocus& operator=(const TKeepFocus&) = delete;

private:
    TProgressForm& FForm;
};

} // namespace

void TMainForm::ShowDownloadedMarks()
{
    for (int i = 0; i < FVideoListModel->Count(); ++i) {
        TVideoUIItem& item = FVideoListModel->Item(i);
        item.SetDownloadedBefore(FSession.DownloadedBefore(item.Video()));
    }
}

bool TMainForm::ForgetDownloaded(QString& ErrorMsg)
{
    if (!FSession.DownloadArchive().Clear(ErrorMsg))
        return false;
    ShowDownloadedMarks();
    return true;
}

QStringList TMainForm::LeaveOutDownloaded(const QStringList& Ids)
{
    if (Ids.isEmpty() || !FSession.RemembersDownloads())
        return Ids;
    const TDownloadArchive& archive = FSession.DownloadArchive();
    QStringList fresh;
    for (const QString& id : Ids)
        if (!archive.ContainsId(id))
            fresh.append(id);
    const qsizetype known = Ids.size() - fresh.size();
    if (known == 0 ||
        FInteraction.MessageBox(QStringLiteral("%1 of these videos were downloaded before. Leave them out?").arg(known),
                                QStringLiteral("Question"), IUserInteraction::TIcon::Question,
                                IUserInteraction::TButtons::YesNo) != IUserInteraction::TAnswer::Yes)
        return Ids;
    AddToLog(QStringLiteral("%1 videos downloaded before were left out.").arg(known), ltInfo);
    return fresh;
}

bool TMainForm::InBackground() const
{
    // One of the program's windows in front (a chooser, a dialog) counts as the program.
    for (const QWidget* active = QApplication::activeWindow(); active; active = active->parentWidget())
        if (active->window() == this)
            return false;
    return true;
}

void TMainForm::ShowRowOfSerial(quint64 Serial)
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    const int row = FVideoListModel->IndexOfSerial(Serial);
    if (row >= 0)
        FVideoList->SelectOnly(row);
}

void TMainForm::TellDownloadEnded(int ItemIndex, TDownloadEnd How, bool InBatch)
{
    if (ItemIndex < 0 || ItemIndex >= FVideoListModel->Count())
        return;
    TVideoUIItem& item = FVideoListModel->Item(ItemIndex);
    if (How == deDone) {
        FSession.RememberDownloaded(item.Video());
        ShowDownloadedMarks();
    }
    if (!FSession.SettingsManager().Settings().NotifyWhenDone || !InBackground())
        return;
    // The window may be gone when the notification is clicked.
    const QPointer<TMainForm> form(this);
    const quint64 serial = item.Serial();
    const auto show = [form, serial] {
        if (form)
            form->ShowRowOfSerial(serial);
    };
    if (InBatch) {
        // A batch tells of its end, not of each of its rows; one stopped by the user ends quietly.
        if (IsBatchDownloadMode() || !FBatchModeLaunchManager->IsFinished())
            return;
        const TBatchModeLaunchManager& batch = *FBatchModeLaunchManager;
        FInteraction.Notify(
            QStringLiteral("Batch finished: %1 done, %2 failed").arg(batch.SuccessCount()).arg(batch.ErrorCount()),
            batch.SkippedCount() > 0 ? QStringLiteral("%1 skipped").arg(batch.SkippedCount()) : QString(), [form] {
                if (form)
                    form->ShowRowOfSerial(0);
            });
        return;
    }
    const QString title = item.Video().Title();
    if (How == deDone)
        FInteraction.Notify(QStringLiteral("Downloaded: ") + title, item.FinishedFile(), show);
    else if (How == deFailed)
        FInteraction.Notify(QStringLiteral("Download failed: ") + title + QStringLiteral(" \u2014 ") + item.StateText(),
                            item.StateHint(), show);
}

void TMainForm::CopiedLinksArrived(const QStringList& Links)
{
    for (const QString& link : Links)
        if (!FCopiedLinks.contains(link))
            FCopiedLinks.append(link);
    if (!FCopiedLinksTimer.isActive())
        FCopiedLinksTimer.start(0);
}

void TMainForm::AddCopiedLinks()
{
    if (FCopiedLinks.isEmpty())
        return;
    // Another operation, a dialog or a batch first: the links wait for them.
    if (Progress().IsProgressVisible() || !isEnabled() || IsBatchDownloadMode() || QApplication::activeModalWidget()) {
        FCopiedLinksTimer.start(kCopiedLinksRetryMs);
        return;
    }
    const QStringList links = std::exchange(FCopiedLinks, {});
    const int before = FVideoListModel->Count();
    int errors = 0;
    {
        // The user goes on in the program they copied the links in.
        Progress();
        const TKeepFocus keep(*FProgressForm, InBackground());
        errors = AddLinks(links, links.size() == 1 ? QStringLiteral("Adding video from clipboard...")
                                                   : QStringLiteral("Adding videos from clipboard..."));
    }
    const int added = FVideoListModel->Count() - before;
    QString note = links.size() == 1
                       ? (added == 1 ? QStringLiteral("Added the link copied to the clipboard.")
                                     : QStringLiteral("The link copied to the clipboard was not added."))
                       : QStringLiteral("Added %1 of %2 links copied to the clipboard.").arg(added).arg(links.size());
    if (errors > 0)
        note += QStringLiteral(" The log tells why.");
    statusBar()->showMessage(note, kNoteMs);
    // What was copied while these were added.
    if (!FCopiedLinks.isEmpty())
        FCopiedLinksTimer.start(0);
}

void TMainForm::SetUpDesktop()
{
    FClipboardWatch = std::make_unique<TClipboardWatch>(*QApplication::clipboard());
    connect(FClipboardWatch.get(), &TClipboardWatch::LinksCopied, this, &TMainForm::CopiedLinksArrived);
    connect(FClipboardWatch.get(), &TClipboardWatch::Refused, this,
            [this](const QString& Note) { statusBar()->showMessage(Note, kNoteMs); });
    FCopiedLinksTimer.setSingleShot(true);
    connect(&FCopiedLinksTimer, &QTimer::timeout, this, &TMainForm::AddCopiedLinks);
}
