/*
 * Builds the menu of one row from the row's state at the moment it opens, and acts on that row
 * later without holding its index. Each button's item is enabled as the layout reports the button,
 * and choosing it goes through the view's PressPart, as a click would. The constructor records the
 * row's serial, and every item's handler finds the row again by that serial when triggered. It
 * does nothing if the row is gone or the view is disabled. The enabled states are fixed when the
 * menu is built.
 */
#include "videolist/ui/UI.VideoRowMenu.h"

#include "model/Types.VideoInfo.h"
#include "process/Process.Downloader.h"
#include "shell/Manager.ClipboardWatch.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoListView.h"
#include "videolist/ui/UI.VideoUIItem.h"

using TPart = TVideoRowLayout::TPart;

// Row must be a valid index here: the serial is read from it once, and every later lookup uses the
// serial alone.
TVideoRowMenu::TVideoRowMenu(TVideoListView& View, int Row)
    : QMenu(&View)
    , FView(View)
    , FSerial(View.Model().Item(Row).Serial())
{
    setObjectName(QStringLiteral("RowMenu"));
    // This reference is used only while building; the handlers never keep it, since the row can
    // move or be deleted while the menu is open.
    const TVideoUIItem& item = View.Model().Item(Row);
    // Download and Stop share one slot, chosen by whether Stop is visible now, so a row being
    // downloaded offers Stop and any other offers Download.
    if (TVideoRowLayout::IsVisible(item, TPart::StopBtn))
        AddButton(TPart::StopBtn, QStringLiteral("RowStop"));
    else
        AddButton(TPart::DownloadBtn, QStringLiteral("RowDownload"));
    // Preset and Part go through AddItem rather than AddButton, so their enablement is IsEnabled
    // alone, and they carry a shortcut and the layout's hint as a tooltip.
    QAction* preset =
        AddItem(tr("Preset..."), QStringLiteral("RowPreset"), TVideoRowLayout::IsEnabled(item, TPart::PresetBtn),
                [this](int Chosen) { FView.PressPart(Chosen, TPart::PresetBtn); });
    preset->setShortcut(QKeySequence(Qt::Key_F6));
    preset->setToolTip(TVideoRowLayout::Hint(item, TPart::PresetBtn));
    AddButton(TPart::FormatBtn, QStringLiteral("RowFormat"));
    // Off with an engine that cannot cut, which its tooltip says.
    setToolTipsVisible(true);
    QAction* part =
        AddItem(tr("Part of the video..."), QStringLiteral("RowPart"), TVideoRowLayout::IsEnabled(item, TPart::PartBtn),
                [this](int Chosen) { FView.PressPart(Chosen, TPart::PartBtn); });
    part->setShortcut(QKeySequence(Qt::Key_F5));
    part->setToolTip(TVideoRowLayout::Hint(item, TPart::PartBtn));
    AddButton(TPart::SubtitleBtn, QStringLiteral("RowSubtitle"));
    AddButton(TPart::EncodingBtn, QStringLiteral("RowConversion"));
    AddItem(tr("Open Folder"), QStringLiteral("RowOpenFolder"), item.OpenFolderEnabled(),
            [this](int Chosen) { FView.Model().Item(Chosen).OpenFolderClick(); });
    AddItem(tr("Show the command"), QStringLiteral("RowShowCommand"), true,
            [this](int Chosen) { FView.Model().Item(Chosen).ShowCommandClick(); });
    // A row the site refused offers what helps, as the banner of a held queue does.
    const TDownloadProcess* process = item.DownloadProcess();
    // A pushback is read only for a finished row that has a process; a row never downloaded or
    // still running offers no fix.
    const TPushback sign = process && item.State() == tdsFinished ? process->Pushback() : TPushback::None;
    if (sign != TPushback::None) {
        // The sign is captured when the menu is built, and the handler ignores the row index: it
        // only passes the sign on through the view's signal.
        const bool engine = TSitePushback::EngineBehind(sign);
        AddItem(engine ? tr("Update the engine") : tr("Use cookies from a browser…"), QStringLiteral("RowPushbackFix"),
                true, [this, sign](int) { emit FView.PushbackFixWanted(sign); });
    }
    // The program's own copy: a watch of the clipboard does not add it back.
    AddItem(tr("Copy Link"), QStringLiteral("RowCopyLink"), true,
            [this](int Chosen) { TClipboardWatch::CopyOwnText(FView.Model().Info(Chosen).Url()); });
    // The separator sets Delete apart from the other items.
    addSeparator();
    AddButton(TPart::DeleteBtn, QStringLiteral("RowDelete"));
}

// Enabled is decided once, here; the handler checks the row and the view again, because either can
// change while the menu stays open. Chosen receives the row's index as found by serial at that
// moment, which may differ from the index the menu was opened on.
QAction* TVideoRowMenu::AddItem(const QString& Caption, const QString& Name, bool Enabled,
                                std::function<void(int Row)> Chosen)
{
    QAction* action = addAction(Caption);
    action->setObjectName(Name);
    // A window that takes no clicks takes no menu item either.
    action->setEnabled(Enabled && FView.isEnabled());
    connect(action, &QAction::triggered, this, [this, Chosen = std::move(Chosen)] {
        const int row = FView.Model().IndexOfSerial(FSerial);
        if (row >= 0 && FView.isEnabled())
            Chosen(row);
    });
    return action;
}

void TVideoRowMenu::AddButton(TPart Part, const QString& Name)
{
    // Called only from the constructor, where the serial still names the row the menu was opened
    // on.
    const TVideoUIItem& item = FView.Model().Item(FView.Model().IndexOfSerial(FSerial));
    // The caption is the part's screen-reader name, and the item is enabled only while the button
    // is both visible and enabled.
    AddItem(TVideoRowLayout::Name(Part), Name,
            TVideoRowLayout::IsVisible(item, Part) && TVideoRowLayout::IsEnabled(item, Part),
            [this, Part](int Chosen) { FView.PressPart(Chosen, Part); });
}
