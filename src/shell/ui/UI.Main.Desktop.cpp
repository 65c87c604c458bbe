#include "shell/ui/UI.Main.h"

#include "base/Utils.Progress.h"
#include "base/Utils.UserInteraction.h"
#include "maintenance/Manager.DownloadArchive.h"
#include "shell/Main.Session.h"
#include "shell/Manager.ClipboardWatch.h"
#include "shell/ui/UI.DownloadNotifier.h"
#include "shell/ui/UI.Progress.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoListView.h"

#include <QApplication>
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
    if (known == 0 || FInteraction.MessageBox(tr("%n of these videos were downloaded before. Leave them out?", nullptr,
                                                 static_cast<int>(known)),
                                              tr("Question"), IUserInteraction::TIcon::Question,
                                              IUserInteraction::TButtons::YesNo) != IUserInteraction::TAnswer::Yes)
        return Ids;
    FSession.AddToLog(QStringLiteral("%1 videos downloaded before were left out.").arg(known), ltInfo);
    return fresh;
}

bool TMainForm::InBackground() const
{
    return TDownloadNotifier::InBackground(*this);
}

void TMainForm::ShowRowOfSerial(quint64 Serial)
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    const int row = FList.IndexOfSerial(Serial);
    if (row >= 0)
        FVideoList->SelectOnly(row);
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
    if (Progress().IsProgressVisible() || !isEnabled() || FList.IsBatchDownloadMode() ||
        QApplication::activeModalWidget()) {
        FCopiedLinksTimer.start(kCopiedLinksRetryMs);
        return;
    }
    const QStringList links = std::exchange(FCopiedLinks, {});
    const int before = FList.Count();
    int errors = 0;
    {
        // The user goes on in the program they copied the links in.
        Progress();
        const TKeepFocus keep(*FProgressForm, InBackground());
        errors = AddLinks(links, links.size() == 1 ? tr("Adding video from clipboard...")
                                                   : tr("Adding videos from clipboard..."));
    }
    const int added = FList.Count() - before;
    QString note =
        links.size() == 1
            ? (added == 1 ? tr("Added the link copied to the clipboard.")
                          : tr("The link copied to the clipboard was not added."))
            : tr("Added %1 of %n links copied to the clipboard.", nullptr, static_cast<int>(links.size())).arg(added);
    if (errors > 0)
        note += tr(" The log tells why.");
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
