/*
 * Builds the main window and runs its start-up. The constructor lays out the menus, pop-up menus,
 * tool bar, video list and status bar, then disables every command with no handler. FormCreate
 * then works in a fixed order: folders, log file, engines, window placement, stores, command line.
 * A fatal failure there only shows a message and sets FTerminateRequested, so later steps still
 * run and the caller decides whether the event loop starts. The first show clears old temporary
 * files, logs and engine outputs. Window geometry is kept in pos1.ini as base64 and written on
 * every close.
 */
#include "shell/UI.Main.h"

#include "maintenance/Constants.General.h"
#include "maintenance/Utils.IniFile.h"
#include "maintenance/Utils.Logger.h"
#include "maintenance/Utils.Methods.h"
#include "maintenance/Utils.UserInteraction.h"
#include "maintenance/Utils.WaitLoop.h"
#include "model/DataAccess.EncodingTemplates.h"
#include "model/DataAccess.Formats.h"
#include "model/Manager.PreferedFormat.h"
#include "model/Manager.Settings.h"
#include "shell/UI.Skin.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QSizePolicy>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace {

// Section and key of the base64 window geometry in pos1.ini, shared by RestorePlacement and
// SavePlacement.
const QString kPlacementSection = QStringLiteral("TMainForm");
const QString kPlacementKey = QStringLiteral("Geometry");

} // namespace

TMainForm::TMainForm(IUserInteraction& Interaction, const TAppFolders& Folders, QWidget* Parent)
    : QMainWindow(Parent)
    , FInteraction(Interaction)
    , FFolders(Folders)
{
    setObjectName(QStringLiteral("MainForm"));
    BuildLayout();
}

TMainForm::~TMainForm()
{
    // Released in the order the rest of the program expects: rows and videos first, the stores
    // they refer to last.
    FKnownLangCodes.clear();
    FLogs.clear();
    FSettingsManager.reset();
    FTempFormats.clear();
    FPreferedFormatManager.reset();
    FFormatDataAccess.reset();
    FEncodingTemplateDataAccess.reset();
}

// Steps run in this order because each relies on the ones before it. Messages raised before the
// log file is configured are held in fields and logged once it is.
void TMainForm::FormCreate(const QStringList& Args)
{
    // Caption and empty lists.
    FProgramTitle = kProgramTitle;
    setWindowTitle(FProgramTitle);
    FTempFormats.clear();
    FKnownLangCodes.clear();

    // Known languages; a failure is logged once the log file is configured.
    LoadKnownLangCodes();

    FLogs.clear();
    FUpdateDelayCounter = 0;

    // Folders; a fatal failure still lets the remaining steps run.
    QString tempFolderNote;
    // The note from preparing the temp folder cannot be logged yet; it is logged after Configure
    // below.
    if (!TStartup::ForceTempFolder(FFolders.TempFolder, tempFolderNote))
        FatalError(QStringLiteral("Unable to access temp folder."));
    // Kept so the log is configured only when its folder exists.
    const bool appDataReady = TStartup::ForceFolder(FFolders.AppDataFolder);
    if (!appDataReady)
        FatalError(QStringLiteral("Unable to access appdata folder."));
    if (!TStartup::ForceFolder(FFolders.BackendOutputFolder))
        FatalError(QStringLiteral("Unable to access appdata folder2."));

    // Tool paths as installed.
    FToolPaths = TStartup::InstalledToolPaths(FFolders);

    // From here on every message goes to this start's log file. Without a per-user folder
    // there is no place for it, and every entry would only wait through its retries.
    if (appDataReady)
        TLogger::Instance().Configure(kAppId, FFolders.AppDataFolder, GetTimeStamp(), 10);
    // The language-file error and the temp-folder note were gathered before the log file existed,
    // so they are written only now.
    if (!FKnownLangCodesError.isEmpty())
        Log(QStringLiteral("TMainForm.LoadKnownLangCodes ") + FKnownLangCodesError, kLogError);
    if (!tempFolderNote.isEmpty())
        Log(QStringLiteral("TMainForm.FormCreate ") + tempFolderNote, kLogWarning);

    // Engines and database into the per-user folder.
    TStartup::CopyBackendsToAppData(FFolders, FToolPaths);

    // Window placement.
    RestorePlacement();

    // Preferred order, settings, skin, output folder, catalogue and templates.
    LoadStores();
    // Which engine is in use is known only now.
    TStartup::LogMissingTools(FToolPaths, FSettingsManager->Settings().UseYoutubeDl);

    // Command line.
    if (!Args.isEmpty()) {
        // "/fileasc" registers the nvf file type and ends the run. Any other first argument is
        // checked as a project file, and later arguments are ignored.
        if (Args.first() == QLatin1String("/fileasc")) {
            RegisterFileType(QStringLiteral("nvf"), QStringLiteral("NYDFile"), QCoreApplication::applicationFilePath(),
                             QStringLiteral("NorvanYoutubeDownload Export File"));
            FTerminateRequested = true;
        } else {
            CheckParamProjectFile(Args.first());
        }
    }
}

// LoadStores always creates the settings manager, so FormCreate may dereference it right after.
void TMainForm::LoadStores()
{
    FPreferedFormatManager =
        std::make_unique<TPreferedFormatManager>(FFolders.AppDataFolder + QStringLiteral("pref.dat"));
    // A broken preferred-order file is shown to the user but does not stop start-up.
    try {
        FPreferedFormatManager->Load(FTempFormats);
    } catch (const std::exception& e) {
        ReportException(QStringLiteral("TMainForm.FormCreate"), e);
    }

    FSettingsManager = std::make_unique<TSettingsManager>(FFolders.AppDataFolder + QStringLiteral("settings.ini"),
                                                          TSettingsManager::CreateDefaultSettings(),
                                                          TSettingsManager::CreateSecretStore());
    FSettingsManager->Load();

    FSkinName = TSkin::Apply(FSettingsManager->Settings().SkinIndex);

    const QString outputFolder = FSettingsManager->Settings().OutputFolderPath;
    // A missing output folder is created; failing that is only logged, and start-up goes on.
    if (!QFileInfo(outputFolder).isDir() && !QDir().mkpath(outputFolder))
        Log(QStringLiteral("Unable to create output folder ") + outputFolder, kLogError);

    // A failed load leaves an empty or partial list; the user is not told, the log says why.
    FFormatDataAccess = std::make_unique<TFormatDataAccess>(FToolPaths.DbFilePath);
    FFormatDataAccess->LoadData();
    if (!FFormatDataAccess->ErrorMsg().isEmpty())
        Log(QStringLiteral("TMainForm.FormCreate format catalogue: ") + FFormatDataAccess->ErrorMsg(), kLogError);
    FEncodingTemplateDataAccess = std::make_unique<TEncodingTemplateDataAccess>(FToolPaths.DbFilePath);
    FEncodingTemplateDataAccess->LoadData();
    if (!FEncodingTemplateDataAccess->ErrorMsg().isEmpty())
        Log(QStringLiteral("TMainForm.FormCreate conversion templates: ") + FEncodingTemplateDataAccess->ErrorMsg(),
            kLogError);
}

// Used where no event loop runs yet: the error is logged, then shown in a modal box with what()
// decoded as UTF-8.
void TMainForm::ReportException(const QString& Location, const std::exception& E)
{
    LogException(Location, E);
    FInteraction.MessageBox(QString::fromUtf8(E.what()), QGuiApplication::applicationDisplayName(),
                            IUserInteraction::TIcon::Error, IUserInteraction::TButtons::Ok);
}

QString TMainForm::DownloadEnginePath() const
{
    // Before LoadStores there are no settings, and yt-dlp is chosen.
    return FSettingsManager && FSettingsManager->Settings().UseYoutubeDl ? FToolPaths.YoutubeDlPath
                                                                         : FToolPaths.YTDlpPath;
}

QString TMainForm::BackendPath(TBackend Backend) const
{
    // Every kind other than bkyoutubedl maps to ffmpeg.
    return Backend == bkyoutubedl ? DownloadEnginePath() : FToolPaths.FFMpegPath;
}

// Does not stop the caller: the message is shown, and the run ends only when the caller checks
// TerminateRequested.
void TMainForm::FatalError(const QString& Text)
{
    FInteraction.MessageBox(Text, QStringLiteral("Fatal Error"), IUserInteraction::TIcon::Error,
                            IUserInteraction::TButtons::Ok);
    FTerminateRequested = true;
}

void TMainForm::LoadKnownLangCodes()
{
    FKnownLangCodes =
        TStartup::LoadKnownLangCodes(FFolders.InstallFolder + QStringLiteral("langs.txt"), FKnownLangCodesError);
}

void TMainForm::CheckParamProjectFile(const QString& Path)
{
    // An empty result leaves the path held before unchanged.
    const QString checked = TStartup::CheckParamProjectFile(Path);
    if (!checked.isEmpty())
        FParamProjectFilePath = checked;
}

// The window is brought forward even when no argument came. With an argument, the previous path is
// cleared first, so a path that fails the check leaves none.
void TMainForm::JvAppInstances1CmdLineReceived(const QStringList& Args)
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    if (Args.isEmpty())
        return;
    FParamProjectFilePath.clear();
    CheckParamProjectFile(Args.first());
}

// LogType is kept only in the in-memory list; the file entry is always Info.
void TMainForm::AddToLog(const QString& Msg, TLogType LogType)
{
    FLogs.append(TLogItem{QDateTime::currentDateTime(), Msg, LogType});
    Log(Msg, kLogInfo);
}

QString TMainForm::StatusText(int Panel) const
{
    // Only panels 0 and 1 exist; any other index gives an empty string.
    return Panel >= 0 && Panel < 2 ? FStatusPanels[Panel]->text() : QString();
}

void TMainForm::RestorePlacement()
{
    TIniFile ini(FFolders.AppDataFolder + QStringLiteral("pos1.ini"));
    ini.Load();
    const QByteArray geometry =
        QByteArray::fromBase64(ini.ReadString(kPlacementSection, kPlacementKey, QString()).toLatin1());
    // A missing or empty value, or geometry that restoreGeometry rejects, falls through to the
    // default size.
    if (!geometry.isEmpty() && restoreGeometry(geometry))
        return;
    // First start: the design size, centred on the screen.
    resize(626, 463 + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The frame geometry, decorations included, is centred on the screen's available area, not
        // the client rectangle.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TMainForm::SavePlacement() const
{
    // Without the per-user folder, nothing is written.
    if (FFolders.AppDataFolder.isEmpty() || !QFileInfo(FFolders.AppDataFolder).isDir())
        return;
    TIniFile ini(FFolders.AppDataFolder + QStringLiteral("pos1.ini"));
    // The file is read first, so the save starts from what the file already holds.
    ini.Load();
    ini.WriteString(kPlacementSection, kPlacementKey, QString::fromLatin1(saveGeometry().toBase64()));
    QString error;
    if (!ini.Save(&error))
        Log(QStringLiteral("TMainForm.SavePlacement ") + error, kLogError);
}

void TMainForm::showEvent(QShowEvent* Event)
{
    QMainWindow::showEvent(Event);
    // FShown makes FormShow run on the first show only, not each time the window reappears.
    if (!FShown) {
        FShown = true;
        FormShow();
    }
}

void TMainForm::closeEvent(QCloseEvent* Event)
{
    // The placement is saved on every close event, before the base class handles it.
    SavePlacement();
    QMainWindow::closeEvent(Event);
}

void TMainForm::FormShow()
{
    ClearTempFolder();
    ClearOldLogs();
    ClearOldBackendOutputs();
    // The build number is appended directly after the version text.
    FStatusPanels[0]->setText(ProgramVersionText() + GetFileBuildNumber(QCoreApplication::applicationFilePath()));
}

void TMainForm::ClearTempFolder()
{
    if (!QFileInfo(FFolders.TempFolder).isDir())
        return;
    AddToLog(QStringLiteral("Clearing temp folder..."), ltInfo);
    const TStartup::TClearResult result =
        TStartup::ClearFolderFiles(FFolders.TempFolder, QStringLiteral("TMainForm.ClearTempFolder"));
    // Counts returned by ClearFolderFiles, for example "Removed 12, failed 1."
    AddToLog(QStringLiteral("Removed %1, failed %2.").arg(result.Deleted).arg(result.Failed), ltInfo);
}

void TMainForm::ClearOldLogs()
{
    Log(QStringLiteral("TMainForm.ClearOldLogs."), kLogInfo);
    TStartup::ClearOldFiles(FFolders.AppDataFolder, QStringLiteral("*.nxlog"), QStringLiteral("TMainForm.ClearOldLogs"),
                            [] { TWaitLoop::ServeFor(0); });
}

void TMainForm::ClearOldBackendOutputs()
{
    Log(QStringLiteral("TMainForm.ClearOldBackendOutputs"), kLogInfo);
    TStartup::ClearOldFiles(FFolders.BackendOutputFolder, QStringLiteral("*.txt"),
                            QStringLiteral("TMainForm.ClearOldBackendOutputs"), [] { TWaitLoop::ServeFor(0); });
}

void TMainForm::E4Click()
{
    close();
}

// The object name is how Wire and DisableUnwiredCommands find the action later. An empty shortcut
// leaves none set.
QAction* TMainForm::AddCommand(QMenu* Menu, const QString& Name, const QString& Caption, const QKeySequence& Shortcut)
{
    QAction* action = Menu->addAction(Caption);
    action->setObjectName(Name);
    if (!Shortcut.isEmpty())
        action->setShortcut(Shortcut);
    return action;
}

QToolButton* TMainForm::AddToolButton(const QString& Name, const QString& Caption, TToolBarIcons::TPicture Picture)
{
    // The window owns the action. Its picture is kept so DrawToolBarIcons can paint it again when
    // the palette changes.
    auto* action = new QAction(Caption, this);
    action->setObjectName(Name);
    FToolBarPictures.append({action, Picture});
    FTopToolBar->addAction(action);
    // widgetForAction returns the button the tool bar made for the action; it takes the name with
    // "Button" appended, so the action keeps the plain name.
    auto* button = qobject_cast<QToolButton*>(FTopToolBar->widgetForAction(action));
    button->setCursor(Qt::PointingHandCursor);
    button->setObjectName(Name + QStringLiteral("Button"));
    return button;
}

void TMainForm::BuildLayout()
{
    setWindowTitle(kProgramTitle);

    // Main menu.
    QMenu* links = menuBar()->addMenu(QStringLiteral("Links"));
    links->setObjectName(QStringLiteral("Links1"));
    AddCommand(links, QStringLiteral("PasteLink1"), QStringLiteral("Paste Link"), QKeySequence(Qt::CTRL | Qt::Key_V));
    AddCommand(links, QStringLiteral("P2"), QStringLiteral("Paste Playlist"),
               QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V));
    QMenu* add = links->addMenu(QStringLiteral("Add"));
    add->setObjectName(QStringLiteral("Add1"));
    AddCommand(add, QStringLiteral("A2"), QStringLiteral("Add Single Link"));
    AddCommand(add, QStringLiteral("N1"), QStringLiteral("Add Playlist / User"));
    AddCommand(add, QStringLiteral("A3"), QStringLiteral("Add Links in Batch"));
    links->addSeparator();
    AddCommand(links, QStringLiteral("I1"), QStringLiteral("Import from text"));
    AddCommand(links, QStringLiteral("E1"), QStringLiteral("Export to text"));
    links->addSeparator();
    AddCommand(links, QStringLiteral("I2"), QStringLiteral("Import"));
    AddCommand(links, QStringLiteral("E3"), QStringLiteral("Export"));
    links->addSeparator();
    AddCommand(links, QStringLiteral("E4"), QStringLiteral("Exit"));

    QMenu* edit = menuBar()->addMenu(QStringLiteral("Edit"));
    edit->setObjectName(QStringLiteral("Edit1"));
    AddCommand(edit, QStringLiteral("C1"), QStringLiteral("Clear List"), QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    AddCommand(edit, QStringLiteral("Settings1"), QStringLiteral("Settings"));
    AddCommand(edit, QStringLiteral("L2"), QStringLiteral("Logs"));
    AddCommand(edit, QStringLiteral("O1"), QStringLiteral("Output Folder"));

    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("Help1"));
    AddCommand(help, QStringLiteral("Doante1"), QStringLiteral("Donate"));
    AddCommand(help, QStringLiteral("U1"), QStringLiteral("Update download engine"));
    AddCommand(help, QStringLiteral("C2"), QStringLiteral("Send feedback"));
    AddCommand(help, QStringLiteral("Changelog1"), QStringLiteral("Change log"));
    AddCommand(help, QStringLiteral("A4"), QStringLiteral("About"));

    // Pop-up menus.
    FAddLinkMenu = new QMenu(this);
    FAddLinkMenu->setObjectName(QStringLiteral("AddLinkMenu"));
    AddCommand(FAddLinkMenu, QStringLiteral("AddSingleLink1"), QStringLiteral("Add Single Link"));
    AddCommand(FAddLinkMenu, QStringLiteral("AddPlaylistUser1"), QStringLiteral("Add Playlist / User"));
    AddCommand(FAddLinkMenu, QStringLiteral("AddLinksInBatch1"), QStringLiteral("Add Links in Batch"));
    AddCommand(FAddLinkMenu, QStringLiteral("PastePlaylist1"), QStringLiteral("Paste Playlist"));
    FDropMenu = new QMenu(this);
    FDropMenu->setObjectName(QStringLiteral("DropMenu"));
    AddCommand(FDropMenu, QStringLiteral("AsSingleVideo1"), QStringLiteral("As Single Video"));
    AddCommand(FDropMenu, QStringLiteral("AsPlaylist1"), QStringLiteral("As Playlist"));

    // Tool bar: two buttons on the left, the rest at the right edge.
    FTopToolBar = addToolBar(QStringLiteral("TopToolBar"));
    FTopToolBar->setObjectName(QStringLiteral("TopToolBar"));
    FTopToolBar->setMovable(false);
    FTopToolBar->setFloatable(false);
    FTopToolBar->setFixedHeight(60);
    FTopToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    FTopToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    using TPicture = TToolBarIcons::TPicture;
    AddToolButton(QStringLiteral("PasteBtn"), QStringLiteral("Paste Link"), TPicture::Paste);
    QToolButton* addLink = AddToolButton(QStringLiteral("AddLinkBtn"), QStringLiteral("Add Link"), TPicture::AddLink);
    // InstantPopup opens the menu on any click; the button's action has no handler of its own.
    addLink->setMenu(FAddLinkMenu);
    addLink->setPopupMode(QToolButton::InstantPopup);
    // The expanding spacer pushes every button added after it to the right edge.
    auto* spacer = new QWidget(FTopToolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    FTopToolBar->addWidget(spacer);
    AddToolButton(QStringLiteral("OpenOutputFolderBtn"), QStringLiteral("Download Folder"), TPicture::Folder);
    AddToolButton(QStringLiteral("DonateBtn"), QStringLiteral("Donate"), TPicture::Donate);
    AddToolButton(QStringLiteral("SettingsBtn"), QStringLiteral("Settings"), TPicture::Settings);
    FDownloadAllBtn =
        AddToolButton(QStringLiteral("DownloadAllBtn"), QStringLiteral("Download All"), TPicture::DownloadAll);
    FStopAllBtn = AddToolButton(QStringLiteral("StopAllBtn"), QStringLiteral("Stop All"), TPicture::StopAll);
    // This finds the action, not the button, because only the action carries the plain name
    // "StopAllBtn".
    findChild<QAction*>(QStringLiteral("StopAllBtn"))->setVisible(false);

    // The video list fills the rest of the window.
    FVideoList = new QListView(this);
    FVideoList->setObjectName(QStringLiteral("VideoList"));
    FVideoList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setCentralWidget(FVideoList);

    // Status bar: program and version on the left, active downloads on the right.
    for (int i = 0; i < 2; ++i) {
        FStatusPanels[i] = new QLabel(this);
        FStatusPanels[i]->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(i));
    }
    FStatusPanels[0]->setFixedWidth(200);
    FStatusPanels[1]->setFixedWidth(250);
    FStatusPanels[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FStatusPanels[1]->setText(QStringLiteral("0 active downloads, Speed: N/A"));
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(FStatusPanels[0]);
    statusBar()->addPermanentWidget(FStatusPanels[1]);

    // These three run last: icons, wiring and disabling need every action to exist already.
    DrawToolBarIcons();
    WireCommands();
    DisableUnwiredCommands();
}

void TMainForm::DrawToolBarIcons()
{
    // Icons are drawn in the palette's button text colour, so they match the current skin.
    const QColor color = palette().color(QPalette::ButtonText);
    for (const auto& [action, picture] : FToolBarPictures)
        action->setIcon(TToolBarIcons::Draw(picture, color));
}

void TMainForm::changeEvent(QEvent* Event)
{
    QMainWindow::changeEvent(Event);
    // The pictures follow the skin.
    if (Event->type() == QEvent::PaletteChange)
        DrawToolBarIcons();
}

void TMainForm::Wire(const QString& Name, void (TMainForm::*Handler)())
{
    // findChild returns the first match, so command names must not repeat. Q_ASSERT checks the
    // lookup in debug builds only.
    QAction* action = findChild<QAction*>(Name);
    Q_ASSERT(action);
    connect(action, &QAction::triggered, this, Handler);
    // Recorded so DisableUnwiredCommands leaves this action enabled.
    FWiredCommands.insert(action);
}

void TMainForm::WireCommands()
{
    Wire(QStringLiteral("E4"), &TMainForm::E4Click);
}

void TMainForm::DisableUnwiredCommands()
{
    // A command offers itself only once it does something.
    for (QAction* action : findChildren<QAction*>()) {
        // Separators, submenu entries and AddLinkBtn are skipped; AddLinkBtn has no handler but
        // opens its menu.
        if (action->isSeparator() || action->menu() || action->objectName() == QLatin1String("AddLinkBtn"))
            continue;
        if (!FWiredCommands.contains(action))
            action->setEnabled(false);
    }
}
