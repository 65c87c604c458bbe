/*
 * Brings links into the video list from the clipboard, an input box, the batch dialog or a drop on
 * the list, and serves the rows the dialogs that only a window can show. Every add goes through
 * TVideoListIntake on the list, inside a TProgressScope of the progress dialog, and any failure
 * opens the log window. A dropped link is held in FDroppedUrl while the drop menu asks how to take
 * it, and DropDelayTimerTimer adds it a few ticks later. Each chooser opener fetches its window
 * (made on first use), sets the callback, fills the list and opens it, in that order.
 */
#include "shell/ui/UI.Main.h"

#include "base/Utils.Methods.h"
#include "base/Utils.Progress.h"
#include "base/Utils.UserInteraction.h"
#include "maintenance/Manager.Presets.h"
#include "maintenance/ui/UI.Log.h"
#include "shell/Main.Session.h"
#include "shell/Manager.ClipboardWatch.h"
#include "shell/ui/UI.BatchAdd.h"
#include "subscriptions/Manager.Subscriptions.h"
#include "subscriptions/ui/UI.Subscribe.h"
#include "subscriptions/ui/UI.Subscriptions.h"
#include "videolist/ui/UI.VideoListIntake.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "windows/UI.CommandView.h"
#include "windows/UI.EncodingSelection.h"
#include "windows/UI.FormatSelection.h"
#include "windows/UI.PresetSelection.h"
#include "windows/UI.SubtitleSelection.h"
#include "windows/UI.VideoPart.h"

#include <QGuiApplication>
#include <QMenu>

// ---------------------------------------------------------------------------------------------
// Adding videos

void TMainForm::AddSingleVideo(const QString& Link, const QString& ProgressText)
{
    // The result is declared outside the inner block so that the progress scope ends, and its
    // dialog goes, before the log window can show.
    TVideoListIntake::TResult result;
    {
        // A single link runs the bar as a marquee; AddLinks, for several links, uses a normal bar.
        const TProgressScope progress(Progress(), ProgressText, true, IProgress::TBarStyle::Marquee);
        result = TVideoListIntake(FList).AddLinks({Link}, Progress());
    }
    if (result.Failed > 0)
        ShowLogWindow();
}

int TMainForm::AddLinks(const QStringList& Links, const QString& ProgressText)
{
    const TProgressScope scope(Progress(), ProgressText, true, IProgress::TBarStyle::Normal);
    // The scope lives until the return, so the dialog stays up while the links are added. Only the
    // count of failures reaches the caller, who decides whether to show the log.
    return TVideoListIntake(FList).AddLinks(Links, Progress()).Failed;
}

void TMainForm::AddVideoLinksInBatch(const QStringList& Links)
{
    if (AddLinks(Links, tr("Adding videos in batch...")) >= 1)
        ShowLogWindow();
}

void TMainForm::PasteBtnClick()
{
    // A paste made while another operation shows its progress is ignored, not queued.
    if (Progress().IsProgressVisible())
        return;
    // Links copied from a text, one a line, are each a video, added as a batch adds them; lines
    // that are no link are left out.
    QStringList links;
    for (const QString& line : TClipboardWatch::Lines(TClipboardWatch::PastedText()))
        if (IsLink(line))
            links.append(line);
    // One link takes the single-video path; two or more share one progress run; no link does
    // nothing. For example, three lines of which one is not a link add two videos through
    // AddLinks.
    if (links.size() == 1)
        AddSingleVideo(links.first(), tr("Adding video from clipboard..."));
    else if (links.size() > 1 && AddLinks(links, tr("Adding videos from clipboard...")) >= 1)
        ShowLogWindow();
}

bool TMainForm::AskForLink(const QString& Caption, QString& Link)
{
    // Cancel gives false at once. Otherwise the text must be non-empty and, once trimmed, a link.
    // Link itself keeps the text as typed.
    if (!FInteraction.InputBox(Caption, tr("Enter link here:"), Link))
        return false;
    return !Link.isEmpty() && IsLink(Link.trimmed());
}

void TMainForm::A2Click()
{
    QString reply;
    if (AskForLink(tr("Enter video link"), reply))
        AddSingleVideo(reply, tr("Adding video..."));
}

void TMainForm::A3Click()
{
    BatchAddForm().Open();
}

void TMainForm::ShowLogWindow()
{
    TLogForm& logs = LogForm();
    // Show, raise and activate together bring the log window to the front even when it is already
    // open behind others.
    logs.show();
    logs.raise();
    logs.activateWindow();
}

void TMainForm::VideoListLinkDropped(const QString& Link, const QPoint& Position)
{
    FDroppedUrl = Link;
    // Each drop resets the counter and the default choice. The timer is not started here: work
    // begins only when a drop-menu item starts it.
    FDropDelayCounter = 0;
    FDropAsSingleVideo = true;
    FDropMenu->popup(Position);
}

void TMainForm::AsSingleVideo1Click()
{
    FDropAsSingleVideo = true;
    // With the 100 ms interval set in the constructor, the timer's fifth tick, about half a second
    // from now, does the adding.
    FDropDelayTimer.start();
}

void TMainForm::DropDelayTimerTimer()
{
    // The drop's own event has long ended when the work starts.
    if (++FDropDelayCounter < 5)
        return;
    // The timer stops and the counter resets here, so the next drop counts from zero.
    FDropDelayTimer.stop();
    FDropDelayCounter = 0;
    // These are checked only after the wait, because an operation may have started meanwhile. An
    // empty drop, or text that is not a link, ends here silently.
    if (FDroppedUrl.isEmpty() || Progress().IsProgressVisible() || !IsLink(FDroppedUrl.trimmed()))
        return;
    if (FDropAsSingleVideo) {
        AddSingleVideo(FDroppedUrl, tr("Adding video..."));
    } else {
        // The playlist path puts its own normal-bar progress scope around AddPlaylist; the
        // single-video path gets its scope from AddSingleVideo.
        const TProgressScope scope(Progress(), tr("Adding playlist / user..."), true, IProgress::TBarStyle::Normal);
        AddPlaylist(FDroppedUrl);
    }
}

// ---------------------------------------------------------------------------------------------
// Subscriptions

void TMainForm::SubscribeClick()
{
    TSubscribeForm form(FSession.Subscriptions(), FSession.Presets().List(), this);
    // The dialog opens ready for a new subscription, filled with whatever link
    // TSubscribeForm::LinkOf finds in the pasted text. It runs modally.
    form.ForNew(TSubscribeForm::LinkOf(TClipboardWatch::PastedText()));
    form.exec();
}

void TMainForm::SubscriptionsClick()
{
    SubscriptionsForm().Open();
}

// ---------------------------------------------------------------------------------------------
// What only a window does for a row

bool TMainForm::Ask(const QString& Question)
{
    // Any answer other than Yes gives false.
    return FInteraction.MessageBox(Question, tr("Confirm"), IUserInteraction::TIcon::Question,
                                   IUserInteraction::TButtons::YesNo) == IUserInteraction::TAnswer::Yes;
}

void TMainForm::OpenFormatSelection(const QList<TInterfaceFormat*>& Formats, int Index, TSelected Selected)
{
    TFormatSelectionForm& chooser = FormatSelectionForm();
    // One chooser window serves every row, so each opening replaces the callback left by the
    // previous one before the list is filled.
    chooser.OnSelectedFormatChanged = std::move(Selected);
    chooser.PopulateList(Formats, Index);
    chooser.Open();
}

void TMainForm::OpenSubtitleSelection(const QList<TSubtitleItem>& Subtitles, int Index, TSelected Selected)
{
    TSubtitleSelectionForm& chooser = SubtitleSelectionForm();
    // As with the format chooser, the new callback replaces the one from the row that opened it
    // last.
    chooser.OnSelectedSubtitleChanged = std::move(Selected);
    chooser.PopulateList(Subtitles, Index);
    chooser.Open();
}

void TMainForm::OpenEncodingSelection(const std::vector<const TEncodingTemplate*>& Templates, int Index,
                                      TSelected Selected)
{
    TEncodingSelectionForm& chooser = EncodingSelectionForm();
    // The encoding chooser takes its entries as a std::vector, unlike the other choosers, which
    // take Qt lists.
    chooser.OnSelectedTemplateChanged = std::move(Selected);
    chooser.PopulateList(Templates, Index);
    chooser.Open();
}

void TMainForm::OpenPresetSelection(const QStringList& Names, int Index, TSelected Selected)
{
    TPresetSelectionForm& chooser = PresetSelectionForm();
    chooser.OnSelectedPresetChanged = std::move(Selected);
    chooser.PopulateList(Names, Index);
    chooser.Open();
}

void TMainForm::ShowCommand(const QString& Title, const QString& Text)
{
    TCommandViewForm& form = CommandViewForm();
    // The text is set before the window opens, so it never shows the previous command.
    form.ShowText(Title, Text);
    form.Open();
}

void TMainForm::OpenPartSelection(qint64 Duration, const TTimeRange& Part, TPartSelected Selected)
{
    TVideoPartForm& form = VideoPartForm();
    form.OnPartChosen = std::move(Selected);
    // Part is the current time range, shown against the whole Duration.
    form.Populate(Duration, Part);
    form.Open();
}
