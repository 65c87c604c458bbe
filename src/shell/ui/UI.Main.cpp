/*
 * Builds and runs the main window. The constructor lays out the menus, the pop-up menus, the tool
 * bar, the video list under the queue banner and the status bar, then wires the list, batch,
 * session and engine signals. A static command table indexed by TCommandId gives each action its
 * name, caption, shortcut and handler; RetranslateUi sets the captions and WireCommands connects
 * the handlers through CommandEnabled. Placement is kept in pos1.ini. Secondary windows are made
 * on first use and deleted in the destructor. FormShow runs once, on the first show.
 */
#include "shell/ui/UI.Main.h"

#include "base/Constants.General.h"
#include "base/Utils.IniFile.h"
#include "base/Utils.Logger.h"
#include "maintenance/Manager.Presets.h"
#include "maintenance/Manager.UpdateChecks.h"
#include "maintenance/ui/UI.About.h"
#include "maintenance/ui/UI.Feedback.h"
#include "maintenance/ui/UI.Log.h"
#include "maintenance/ui/UI.Update.h"
#include "model/Types.Settings.h"
#include "model/Types.SettingsChange.h"
#include "shell/Main.EngineInUse.h"
#include "shell/Main.Session.h"
#include "shell/Main.UpdateChecksHost.h"
#include "shell/Manager.ClipboardWatch.h"
#include "shell/ui/UI.BatchAdd.h"
#include "shell/ui/UI.Progress.h"
#include "shell/ui/UI.Skin.h"
#include "shell/ui/UI.WhenExposed.h"
#include "subscriptions/ui/UI.Subscriptions.h"
#include "videolist/ui/UI.QueueHeldBanner.h"
#include "videolist/ui/UI.VideoItemDelegate.h"
#include "videolist/ui/UI.VideoListBatch.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoListView.h"
#include "windows/UI.CommandView.h"
#include "windows/UI.EncodingSelection.h"
#include "windows/UI.FormatSelection.h"
#include "windows/UI.PresetSelection.h"
#include "windows/UI.SubtitleSelection.h"
#include "windows/UI.VideoPart.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QSizePolicy>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace {

// A status-bar panel keeps its width unless the font needs more for the widest text it shows: a
// clipped panel would hide the download count, which stands at the start of a right-aligned text.
void FitStatusPanel(QLabel& Panel, int Width, const QString& WidestText)
{
    // The width is the larger of the given width and the text's advance plus the side margins. For
    // example, Width 200, text advance 230 and margins 2 and 2 give 234.
    const QMargins margins = Panel.contentsMargins();
    Panel.setFixedWidth(
        std::max(Width, Panel.fontMetrics().horizontalAdvance(WidestText) + margins.left() + margins.right()));
}

// The section and key in pos1.ini under which the window geometry is stored.
const QString kPlacementSection = QStringLiteral("TMainForm");
const QString kPlacementKey = QStringLiteral("Geometry");
// Wide enough for the choosers of a row to show their usual captions whole.
constexpr int kDefaultWidth = 1000;
// Below this the choosers of a row would reach the buttons beside them.
constexpr int kMinimumWidth = 560;

} // namespace

TMainForm::TMainForm(TSession& Session, TVideoListModel& List, IUserInteraction& Interaction, QWidget* Parent)
    : QMainWindow(Parent)
    , FSession(Session)
    , FList(List)
    , FInteraction(Interaction)
{
    setObjectName(QStringLiteral("MainForm"));
    // With DropDelayTimerTimer counting to 5, this interval puts about half a second between a
    // drop-menu choice and the adding.
    FDropDelayTimer.setInterval(100);
    connect(&FDropDelayTimer, &QTimer::timeout, this, &TMainForm::DropDelayTimerTimer);
    // BuildLayout must come first: it fills FActions, FMenuTitles and FStatusPanels, which
    // RetranslateUi reads.
    BuildLayout();
    RetranslateUi();
    // Set before RestorePlacement, which uses minimumWidth as a floor for the first-start width.
    setMinimumWidth(kMinimumWidth);
    // Refreshes the status bar's line of active downloads and their speed twice a second.
    FActiveDownloadsUITimer.setInterval(500);
    connect(&FActiveDownloadsUITimer, &QTimer::timeout, this, &TMainForm::ActiveDownloadsUITimerTimer);
    FActiveDownloadsUITimer.start();
    SetUpUpdateCommands();
    SetUpDesktop();
    // Run after the layout is built, because the first-start size uses the hinted heights of the
    // menu bar and the status bar.
    RestorePlacement();
    // The rows ask this window their questions and open its choosers.
    FList.SetDialogs(this);
    connect(&FList.Batch(), &TVideoListBatch::BatchModeChanged, this,
            [this](bool On) { On ? BatchModeDisableUI() : BatchModeEnableUI(); });
    // Each item a batch launches is scrolled into view.
    connect(&FList.Batch(), &TVideoListBatch::ItemLaunched, this, &TMainForm::ScrollToItem);
    ListenToKeptRows();
    ListenToHeldQueue();
    // Only the settings that changed are acted on; see FollowSettings.
    connect(&FSession, &TSession::SettingsChanged, this, &TMainForm::FollowSettings);
    connect(&FSession.Engine(), &TEngineInUse::EngineUpdateWanted, this, &TMainForm::CheckEngineUpdate);
    // After the probe that asked has ended.
    connect(&FSession.Engine(), &TEngineInUse::DenoInstallWanted, this, &TMainForm::InstallDenoAtStart,
            Qt::QueuedConnection);
}

void TMainForm::Closing()
{
    // Clearing the dialogs and stopping the two timers does the same when it runs twice, so the
    // destructor can call it again after the program's own call.
    FList.SetDialogs(nullptr);
    FUpdateProgramCheckDelayTimer.stop();
    FUpdateBackendCheckDelayTimer.stop();
}

TMainForm::~TMainForm()
{
    // No row asks a window that goes.
    Closing();
    // The windows go first: they show the log list, the rows and their choices, which would
    // otherwise be gone before the base class deletes its child windows.
    delete FUpdateForm;
    delete FAboutForm;
    delete FFeedbackForm;
    delete FLogForm;
    delete FBatchAddForm;
    delete FFormatSelectionForm;
    delete FSubtitleSelectionForm;
    delete FEncodingSelectionForm;
    delete FVideoPartForm;
    delete FPresetSelectionForm;
    delete FCommandViewForm;
    delete FSubscriptionsForm;
    delete FProgressForm;
    // The view is deleted here while FVideoDelegate, which it paints with, is still held by its
    // unique_ptr member; that member is destroyed only after this body ends.
    delete FVideoList;
}

void TMainForm::FollowSettings(const TSettingsChange& Change)
{
    const TSettings& settings = Change.After();
    // The skin is also compared with FSkinIndex, so a change that reports the skin already applied
    // does not apply it again.
    if (Change.Changed(&TSettings::SkinIndex) && settings.SkinIndex != FSkinIndex) {
        FSkinIndex = settings.SkinIndex;
        FSkinName = TSkin::Apply(settings.SkinIndex);
    }
    // The rows' Part choosers follow the engine, which may cut or not.
    if (Change.Changed(&TSettings::UseYoutubeDl) && FVideoList)
        FVideoList->viewport()->update();
    if (Change.Changed(&TSettings::WatchClipboard))
        FClipboardWatch->SetEnabled(settings.WatchClipboard);
    // Another channel of yt-dlp's updates chosen in Settings is taken at once; back on the stable
    // one, its latest release is offered even over a newer nightly build.
    const bool wasNightly = Change.Before().NightlyEngine();
    // Runs only for a saved change that flips the nightly flag. The single shot with zero delay
    // runs the check after the current signal has been handled. For example, going from nightly to
    // stable passes wasNightly as true.
    if (Change.Saved() && wasNightly != settings.NightlyEngine())
        QTimer::singleShot(0, this, [this, wasNightly] { FUpdateChecks->CheckYtDlpUpdate(true, wasNightly); });
}

QString TMainForm::StatusText(int Panel) const
{
    // Only panels 0 and 1 exist; any other index gives an empty string.
    return Panel >= 0 && Panel < 2 ? FStatusPanels[Panel]->text() : QString();
}

void TMainForm::RestorePlacement()
{
    TIniFile ini(FSession.Folders().AppDataFolder + QStringLiteral("pos1.ini"));
    ini.Load();
    // The geometry is stored as the Base64 text, in Latin-1, of the bytes saveGeometry gives.
    const QByteArray geometry =
        QByteArray::fromBase64(ini.ReadString(kPlacementSection, kPlacementKey, QString()).toLatin1());
    // Geometry that is missing or that restoreGeometry rejects falls through to the first-start
    // size.
    if (!geometry.isEmpty() && restoreGeometry(geometry))
        return;
    // First start: wide enough for every chooser of a row, within the screen, centred on it.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // On a screen 1366 wide the width is 1000; on one 800 wide it is 800. The qMax on the next
    // line then keeps at least 560, even on a narrower screen.
    const int width = screen ? qMin(kDefaultWidth, screen->availableGeometry().width()) : kDefaultWidth;
    resize(qMax(width, minimumWidth()), 463 + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    if (screen) {
        // The frame geometry includes the window frame, so the whole window, not only its client
        // area, is centred.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TMainForm::SavePlacement() const
{
    const QString& folder = FSession.Folders().AppDataFolder;
    // Without an existing app-data folder nothing is saved and nothing is logged.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    TIniFile ini(folder + QStringLiteral("pos1.ini"));
    // The file is loaded first so that the save writes back what it already held together with the
    // new geometry.
    ini.Load();
    ini.WriteString(kPlacementSection, kPlacementKey, QString::fromLatin1(saveGeometry().toBase64()));
    QString error;
    // A failed save is only logged; closing goes on.
    if (!ini.Save(&error))
        Log(QStringLiteral("TMainForm.SavePlacement ") + error, kLogError);
}

void TMainForm::showEvent(QShowEvent* Event)
{
    QMainWindow::showEvent(Event);
    // showEvent comes on every show, while FormShow must run only once, on the first.
    if (!FShown) {
        FShown = true;
        FormShow();
    }
}

void TMainForm::closeEvent(QCloseEvent* Event)
{
    // The placement is saved on each close request, before the base class handles the event.
    SavePlacement();
    QMainWindow::closeEvent(Event);
}

void TMainForm::FormShow()
{
    // The catalogue and the presets are read by now.
    FVideoList->FitToCatalogue();
    // The rows name their presets as they are now: renamed, or gone.
    connect(&FSession.Presets(), &TPresetStore::Changed, FVideoList->viewport(), qOverload<>(&QWidget::update));
    FSession.ClearOldFiles(FList.ResumableStubs());
    RestoreKeptRowsOnceSeen();
    FStatusPanels[0]->setText(VersionStatusText());
    // Refitted because VersionStatusText can be wider than the ProgramVersionText the panel was
    // first fitted to.
    FitStatusPanel(*FStatusPanels[0], 200, FStatusPanels[0]->text());
    FSession.Engine().ProbeEngine(true);
    // The engine probe starts before the delayed update checks are scheduled.
    StartDelayedUpdateChecks();
}

void TMainForm::E4Click()
{
    close();
}

const std::array<TMainForm::TCommand, TMainForm::kCommandCount>& TMainForm::Commands()
{
    // Every command once, in the order of its id: the menus, pop-up menus and tool bar take their
    // captions and shortcuts from here, the wiring its handler, and a batch turns off what it says.
    using enum TCommandId;
    // The table is built once. Its rows must follow the enum order, because Command indexes it by
    // id. Several ids share a handler (A2 and AddSingleLink1 both run A2Click), and each id still
    // gets its own action. AddLinkBtn has no handler, because its button only opens a menu.
    static const std::array<TCommand, kCommandCount> commands = {{
        {PasteLink1, "PasteLink1", QT_TR_NOOP("Paste Link"), Qt::CTRL | Qt::Key_V, &TMainForm::PasteBtnClick, false},
        {P2, "P2", QT_TR_NOOP("Paste Playlist"), Qt::CTRL | Qt::ALT | Qt::Key_V, &TMainForm::P2Click, false},
        {A2, "A2", QT_TR_NOOP("Add Single Link"), {}, &TMainForm::A2Click, false},
        {N1, "N1", QT_TR_NOOP("Add Playlist / User"), {}, &TMainForm::N1Click, false},
        {A3, "A3", QT_TR_NOOP("Add Links in Batch"), {}, &TMainForm::A3Click, false},
        {I1, "I1", QT_TR_NOOP("Import from text"), {}, &TMainForm::I1Click, false},
        {E1, "E1", QT_TR_NOOP("Export to text"), {}, &TMainForm::E1Click, false},
        {I2, "I2", QT_TR_NOOP("Import"), {}, &TMainForm::I2Click, false},
        {E3, "E3", QT_TR_NOOP("Export"), {}, &TMainForm::E3Click, false},
        {E4, "E4", QT_TR_NOOP("Exit"), {}, &TMainForm::E4Click, false},
        {C1, "C1", QT_TR_NOOP("Clear List"), Qt::SHIFT | Qt::Key_Delete, &TMainForm::C1Click, false},
        {Settings1, "Settings1", QT_TR_NOOP("Settings"), {}, &TMainForm::SettingsBtnClick, false},
        {L2, "L2", QT_TR_NOOP("Logs"), {}, &TMainForm::ShowLogWindow, false},
        {O1, "O1", QT_TR_NOOP("Output Folder"), {}, &TMainForm::O1Click, false},
        {Doante1, "Doante1", QT_TR_NOOP("Donate"), {}, &TMainForm::Doante1Click, false},
        {U1, "U1", QT_TR_NOOP("Update download engine"), {}, &TMainForm::CheckEngineUpdate, false},
        {EngineHealth1, "EngineHealth1", QT_TR_NOOP("Engine health"), {}, &TMainForm::EngineHealthClick, false},
        {C2, "C2", QT_TR_NOOP("Send feedback"), {}, &TMainForm::C2Click, false},
        {Changelog1, "Changelog1", QT_TR_NOOP("Change log"), {}, &TMainForm::Changelog1Click, false},
        {A4, "A4", QT_TR_NOOP("About"), {}, &TMainForm::A4Click, false},
        {AddSingleLink1, "AddSingleLink1", QT_TR_NOOP("Add Single Link"), {}, &TMainForm::A2Click, false},
        {AddPlaylistUser1, "AddPlaylistUser1", QT_TR_NOOP("Add Playlist / User"), {}, &TMainForm::N1Click, false},
        {AddLinksInBatch1, "AddLinksInBatch1", QT_TR_NOOP("Add Links in Batch"), {}, &TMainForm::A3Click, false},
        {PastePlaylist1, "PastePlaylist1", QT_TR_NOOP("Paste Playlist"), {}, &TMainForm::P2Click, false},
        {AsSingleVideo1, "AsSingleVideo1", QT_TR_NOOP("As Single Video"), {}, &TMainForm::AsSingleVideo1Click, false},
        {AsPlaylist1, "AsPlaylist1", QT_TR_NOOP("As Playlist"), {}, &TMainForm::AsPlaylist1Click, false},
        {PasteBtn, "PasteBtn", QT_TR_NOOP("Paste Link"), {}, &TMainForm::PasteBtnClick, true},
        {AddLinkBtn, "AddLinkBtn", QT_TR_NOOP("Add Link"), {}, nullptr, true},
        {OpenOutputFolderBtn, "OpenOutputFolderBtn", QT_TR_NOOP("Download Folder"), {}, &TMainForm::O1Click, false},
        {DonateBtn, "DonateBtn", QT_TR_NOOP("Donate"), {}, &TMainForm::Doante1Click, false},
        {SettingsBtn, "SettingsBtn", QT_TR_NOOP("Settings"), {}, &TMainForm::SettingsBtnClick, true},
        {DownloadAllBtn, "DownloadAllBtn", QT_TR_NOOP("Download All"), {}, &TMainForm::DownloadAllBtnClick, false},
        {StopAllBtn, "StopAllBtn", QT_TR_NOOP("Stop All"), {}, &TMainForm::StopAllBtnClick, false},
        {Subscribe1, "Subscribe1", QT_TR_NOOP("Subscribe..."), {}, &TMainForm::SubscribeClick, false},
        {Subscriptions1, "Subscriptions1", QT_TR_NOOP("Subscriptions..."), {}, &TMainForm::SubscriptionsClick, false},
    }};
    return commands;
}

const TMainForm::TCommand& TMainForm::Command(TCommandId Id)
{
    // The assert catches a table row that is out of enum order in debug builds.
    const TCommand& command = Commands()[static_cast<size_t>(Id)];
    Q_ASSERT(command.Id == Id);
    return command;
}

QMenu* TMainForm::AddMenu(QMenu* Parent, const char* Name, const char* Title)
{
    // The menu starts without a title. RetranslateUi gives it one from FMenuTitles, which keeps
    // the untranslated source text.
    QMenu* menu = Parent ? Parent->addMenu(QString()) : menuBar()->addMenu(QString());
    menu->setObjectName(QLatin1String(Name));
    FMenuTitles.append({menu, Title});
    return menu;
}

QAction* TMainForm::MakeAction(TCommandId Id, QObject* Parent)
{
    const TCommand& command = Command(Id);
    // Its caption comes with the language (RetranslateUi).
    auto* action = new QAction(Parent);
    action->setObjectName(QLatin1String(command.Name));
    // A command whose shortcut is left empty in the table gets no shortcut.
    if (command.Shortcut.key() != Qt::Key_unknown)
        action->setShortcut(QKeySequence(command.Shortcut));
    // BuildLayout makes an action for each of the 35 ids exactly once, so every slot is filled
    // before RetranslateUi and WireCommands read it.
    FActions[static_cast<size_t>(Id)] = action;
    return action;
}

void TMainForm::AddCommands(QMenu* Menu, std::initializer_list<TCommandId> Ids)
{
    // Each action is parented to its menu and is deleted with it.
    for (const TCommandId id : Ids)
        Menu->addAction(MakeAction(id, Menu));
}

QToolButton* TMainForm::AddToolButton(TCommandId Id, TToolBarIcons::TPicture Picture)
{
    QAction* action = MakeAction(Id, this);
    FToolBarPictures.append({action, Picture});
    FTopToolBar->addAction(action);
    // The tool bar makes a button for the added action. The cast relies on that button being a
    // QToolButton, and the pointer is used without a check.
    auto* button = qobject_cast<QToolButton*>(FTopToolBar->widgetForAction(action));
    button->setCursor(Qt::PointingHandCursor);
    // For example, PasteBtn's button is named "PasteBtnButton".
    button->setObjectName(action->objectName() + QStringLiteral("Button"));
    return button;
}

void TMainForm::BuildLayout()
{
    setWindowTitle(kProgramTitle);
    using enum TCommandId;

    // Main menu.
    QMenu* links = AddMenu(nullptr, "Links1", QT_TR_NOOP("Links"));
    AddCommands(links, {PasteLink1, P2});
    AddCommands(AddMenu(links, "Add1", QT_TR_NOOP("Add")), {A2, N1, A3});
    AddCommands(links, {Subscribe1, Subscriptions1});
    links->addSeparator();
    AddCommands(links, {I1, E1});
    links->addSeparator();
    AddCommands(links, {I2, E3});
    links->addSeparator();
    AddCommands(links, {E4});
    AddCommands(AddMenu(nullptr, "Edit1", QT_TR_NOOP("Edit")), {C1, Settings1, L2, O1});
    AddCommands(AddMenu(nullptr, "Help1", QT_TR_NOOP("Help")), {Doante1, U1, EngineHealth1, C2, Changelog1, A4});

    // Pop-up menus.
    FAddLinkMenu = new QMenu(this);
    FAddLinkMenu->setObjectName(QStringLiteral("AddLinkMenu"));
    AddCommands(FAddLinkMenu, {AddSingleLink1, AddPlaylistUser1, AddLinksInBatch1, PastePlaylist1});
    FDropMenu = new QMenu(this);
    FDropMenu->setObjectName(QStringLiteral("DropMenu"));
    AddCommands(FDropMenu, {AsSingleVideo1, AsPlaylist1});

    // Tool bar: two buttons on the left, the rest at the right edge.
    FTopToolBar = addToolBar(QStringLiteral("TopToolBar"));
    FTopToolBar->setObjectName(QStringLiteral("TopToolBar"));
    FTopToolBar->setMovable(false);
    FTopToolBar->setFloatable(false);
    FTopToolBar->setFixedHeight(60);
    FTopToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    FTopToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    using TPicture = TToolBarIcons::TPicture;
    AddToolButton(PasteBtn, TPicture::Paste);
    QToolButton* addLink = AddToolButton(AddLinkBtn, TPicture::AddLink);
    // With InstantPopup the whole button opens the menu. That is why AddLinkBtn needs no handler.
    addLink->setMenu(FAddLinkMenu);
    addLink->setPopupMode(QToolButton::InstantPopup);
    // The expanding spacer takes the free width, pushing the buttons after it to the right edge.
    auto* spacer = new QWidget(FTopToolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    FTopToolBar->addWidget(spacer);
    AddToolButton(OpenOutputFolderBtn, TPicture::Folder);
    AddToolButton(DonateBtn, TPicture::Donate);
    AddToolButton(SettingsBtn, TPicture::Settings);
    AddToolButton(DownloadAllBtn, TPicture::DownloadAll);
    AddToolButton(StopAllBtn, TPicture::StopAll);
    // Stop All starts hidden.
    Action(StopAllBtn)->setVisible(false);

    // The video list fills the rest of the window.
    FVideoDelegate =
        std::make_unique<TVideoItemDelegate>(FList, FSession.Folders().InstallFolder + QStringLiteral("Data/"));
    FVideoList = new TVideoListView(FList, *FVideoDelegate, this);
    FVideoList->setObjectName(QStringLiteral("VideoList"));
    connect(FVideoList, &TVideoListView::LinkDropped, this, &TMainForm::VideoListLinkDropped);
    connect(FVideoList, &TVideoListView::SelectionPressed, this, &TMainForm::SelectionPressed);
    // Above it, while the queue waits because the site pushed back: why, and what helps.
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Banner and list are stacked with no margins or spacing, so the list fills whatever height
    // the banner leaves.
    FQueueBanner = new TQueueHeldBanner(central);
    layout->addWidget(FQueueBanner);
    layout->addWidget(FVideoList);
    setCentralWidget(central);

    // Status bar: program and version on the left, active downloads on the right.
    for (int i = 0; i < 2; ++i) {
        FStatusPanels[i] = new QLabel(this);
        FStatusPanels[i]->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(i));
    }
    // Panel 0 is fitted to the version text for now; FormShow refits it to the text it actually
    // shows.
    FitStatusPanel(*FStatusPanels[0], 200, ProgramVersionText());
    FStatusPanels[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(FStatusPanels[0]);
    // The downloads panel is added as a permanent widget, so it sits at the right and temporary
    // status messages do not cover it.
    statusBar()->addPermanentWidget(FStatusPanels[1]);

    // The icons can be drawn only now, because FToolBarPictures was filled as the buttons were
    // added.
    DrawToolBarIcons();
    WireCommands();
}

void TMainForm::RetranslateUi()
{
    for (const TCommand& command : Commands())
        Action(command.Id)->setText(tr(command.Caption));
    for (const auto& [menu, title] : FMenuTitles)
        menu->setTitle(tr(title));
    // Panel 1 is fitted, in the current language, to about its widest line: 99 downloads at 999.99
    // × 1024 × 1024 bytes, about 1,048,565,514 bytes a second.
    FitStatusPanel(*FStatusPanels[1], 250, ActiveDownloadsText(99, qint64(999.99 * 1024 * 1024)));
    // Until the timer first counts, the line has no speed to tell.
    if (FStatusPanels[1]->text().isEmpty())
        FStatusPanels[1]->setText(tr("0 active downloads, Speed: N/A"));
    else
        ActiveDownloadsUITimerTimer();
    // The rows paint their texts in the language of the moment.
    FVideoList->viewport()->update();
}

void TMainForm::DrawToolBarIcons()
{
    // The icons are drawn in the palette's button-text colour, so they keep contrast with the
    // skin.
    const QColor color = palette().color(QPalette::ButtonText);
    for (const auto& [action, picture] : FToolBarPictures)
        action->setIcon(TToolBarIcons::Draw(picture, color));
}

void TMainForm::changeEvent(QEvent* Event)
{
    QMainWindow::changeEvent(Event);
    // The pictures follow the skin, the texts the language.
    if (Event->type() == QEvent::PaletteChange)
        DrawToolBarIcons();
    else if (Event->type() == QEvent::LanguageChange)
        RetranslateUi();
}

void TMainForm::WireCommands()
{
    for (const TCommand& command : Commands()) {
        // A command without a handler (AddLinkBtn) gets no connection.
        if (!command.Handler)
            continue;
        QAction* action = Action(command.Id);
        Q_ASSERT(action);
        // A shortcut reaches its item even inside a disabled menu: the handler asks first.
        connect(action, &QAction::triggered, this, [this, action, handler = command.Handler] {
            // The member-function pointer is captured by value, and the check runs on each
            // trigger, not once when the connection is made.
            if (CommandEnabled(*action))
                (this->*handler)();
        });
    }
}

bool TMainForm::CommandEnabled(const QAction& Action) const
{
    // A disabled window (a dialog or an operation in progress) takes no command either.
    if (!isEnabled() || !Action.isEnabled())
        return false;
    // Each menu the action sits in is checked through its own menu action, going up through parent
    // menus. For example, Ctrl+V on PasteLink1 does nothing while the Links menu's action is
    // disabled. A tool bar or button that holds the action is not a QMenu and adds no check.
    for (const QObject* owner : Action.associatedObjects()) {
        const auto* menu = qobject_cast<const QMenu*>(owner);
        if (menu && !CommandEnabled(*menu->menuAction()))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Windows made when first needed

IProgress& TMainForm::Progress()
{
    // Every window fetched this way is made on the first call, with this window as its parent, and
    // reused after that.
    return MadeWindow(FProgressForm);
}

TLogForm& TMainForm::LogForm()
{
    return MadeWindow(FLogForm, FSession.Logs(), FInteraction);
}

TBatchAddForm& TMainForm::BatchAddForm()
{
    // The callback is set only when the window is made, so it is attached exactly once.
    if (!FBatchAddForm)
        MadeWindow(FBatchAddForm, FInteraction).OnAddLinks = [this](const QStringList& Lines) {
            AddVideoLinksInBatch(Lines);
        };
    return *FBatchAddForm;
}

TFormatSelectionForm& TMainForm::FormatSelectionForm()
{
    return MadeWindow(FFormatSelectionForm);
}

TSubtitleSelectionForm& TMainForm::SubtitleSelectionForm()
{
    return MadeWindow(FSubtitleSelectionForm);
}

TVideoPartForm& TMainForm::VideoPartForm()
{
    return MadeWindow(FVideoPartForm);
}

TPresetSelectionForm& TMainForm::PresetSelectionForm()
{
    return MadeWindow(FPresetSelectionForm);
}

TCommandViewForm& TMainForm::CommandViewForm()
{
    return MadeWindow(FCommandViewForm);
}

TEncodingSelectionForm& TMainForm::EncodingSelectionForm()
{
    return MadeWindow(FEncodingSelectionForm);
}

TSubscriptionsForm& TMainForm::SubscriptionsForm()
{
    // The arguments go in this order, with this window added last as the parent.
    return MadeWindow(FSubscriptionsForm, FSession.Subscriptions(), FSession.Presets(), FInteraction);
}
