#include "shell/ui/UI.Main.h"

#include "base/Constants.General.h"
#include "base/Utils.IniFile.h"
#include "base/Utils.Logger.h"
#include "base/Utils.Methods.h"
#include "base/Utils.UserInteraction.h"
#include "base/Utils.WaitLoop.h"
#include "commandline/Types.DownloadContext.h"
#include "maintenance/Constants.Remote.h"
#include "maintenance/Manager.LogList.h"
#include "maintenance/Manager.UpdateChecks.h"
#include "maintenance/Utils.FileTypeRegistration.h"
#include "maintenance/ui/UI.About.h"
#include "maintenance/ui/UI.Feedback.h"
#include "maintenance/ui/UI.Log.h"
#include "maintenance/ui/UI.Update.h"
#include "model/DataAccess.EncodingTemplates.h"
#include "model/DataAccess.Formats.h"
#include "model/Manager.PreferedFormat.h"
#include "model/Manager.Settings.h"
#include "model/Types.Settings.h"
#include "process/Process.FileMoves.h"
#include "process/Threads.EngineFacts.h"
#include "shell/Manager.BatchModeLaunch.h"
#include "shell/Manager.KeptList.h"
#include "shell/ui/UI.BatchAdd.h"
#include "shell/ui/UI.Main.Hosts.h"
#include "shell/ui/UI.Progress.h"
#include "shell/ui/UI.Skin.h"
#include "shell/ui/UI.VideoItemDelegate.h"
#include "shell/ui/UI.VideoListModel.h"
#include "shell/ui/UI.VideoListView.h"
#include "windows/UI.EncodingSelection.h"
#include "windows/UI.FormatSelection.h"
#include "windows/UI.SubtitleSelection.h"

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
#include <QWheelEvent>

#include <algorithm>
#include <cstring>

namespace {

// A status-bar panel keeps its width unless the font needs more for the widest text it shows: a
// clipped panel would hide the download count, which stands at the start of a right-aligned text.
void FitStatusPanel(QLabel& Panel, int Width, const QString& WidestText)
{
    const QMargins margins = Panel.contentsMargins();
    Panel.setFixedWidth(
        std::max(Width, Panel.fontMetrics().horizontalAdvance(WidestText) + margins.left() + margins.right()));
}

const QString kPlacementSection = QStringLiteral("TMainForm");
const QString kPlacementKey = QStringLiteral("Geometry");

} // namespace

TMainForm::TMainForm(IUserInteraction& Interaction, const TAppFolders& Folders, QWidget* Parent)
    : QMainWindow(Parent)
    , FInteraction(Interaction)
    , FFolders(Folders)
    , FLogs(std::make_unique<TLogList>())
    , FFileMoves(std::make_unique<TFileMoves>())
    , FVideoListModel(std::make_unique<TVideoListModel>())
{
    setObjectName(QStringLiteral("MainForm"));
    FDropDelayTimer.setInterval(100);
    connect(&FDropDelayTimer, &QTimer::timeout, this, &TMainForm::DropDelayTimerTimer);
    FBatchHost = std::make_unique<TBatchHost>(*this);
    FBatchModeLaunchManager = std::make_unique<TBatchModeLaunchManager>(*FBatchHost);
    BuildLayout();
    FActiveDownloadsUITimer.setInterval(500);
    connect(&FActiveDownloadsUITimer, &QTimer::timeout, this, &TMainForm::ActiveDownloadsUITimerTimer);
    FActiveDownloadsUITimer.start();
    SetUpUpdateCommands();
}

TMainForm::~TMainForm()
{
    // Finished files still on their way to the output folder arrive first, and their rows hear of
    // it, so the kept list below keeps them as done. Nothing new starts meanwhile.
    FIsBatchDownloadMode = false;
    FUpdateProgramCheckDelayTimer.stop();
    FUpdateBackendCheckDelayTimer.stop();
    if (FFileMoves->Count() > 0)
        FFileMoves->Finish(Progress());
    // The windows go first: they show the log list, the rows and their choices, which are members
    // and would otherwise be gone before the base class deletes its child windows.
    delete FUpdateForm;
    delete FAboutForm;
    delete FFeedbackForm;
    delete FLogForm;
    delete FBatchAddForm;
    delete FFormatSelectionForm;
    delete FSubtitleSelectionForm;
    delete FEncodingSelectionForm;
    delete FProgressForm;
    delete FVideoList;
    // A change not yet kept is written, before the list empties below.
    FKeptList.reset();
    // Released in the order the rest of the program expects: rows (each with its download
    // process) and videos first, the stores they refer to last.
    FVideoListModel->Clear();
    FKnownLangCodes.clear();
    FLogs->Clear();
    FDownloadContext.reset();
    FSettingsManager.reset();
    FTempFormats.clear();
    FPreferedFormatManager.reset();
    FFormatDataAccess.reset();
    FEncodingTemplateDataAccess.reset();
}

void TMainForm::FormCreate(const QStringList& Args)
{
    // Caption and empty lists.
    FProgramTitle = kProgramTitle;
    setWindowTitle(FProgramTitle);
    FTempFormats.clear();
    FKnownLangCodes.clear();

    // Known languages; a failure is logged once the log file is configured.
    LoadKnownLangCodes();

    FLogs->Clear();

    // Folders; a fatal failure still lets the remaining steps run.
    QString tempFolderNote;
    const QString tempFolderName = FFolders.TempFolder;
    if (!TStartup::ForceTempFolder(FFolders.TempFolder, tempFolderNote, FTempFolderLock))
        FatalError(QStringLiteral("Unable to access temp folder."));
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

    // The list of the last run comes first; the downloads its rows continue keep their files.
    RestoreKeptList();
    // What crashed runs left in folders of their own beside it.
    TStartup::ClearStaleTempFolders(tempFolderName, ResumableStubs(), FFolders.TempFolder);

    // Command line.
    if (!Args.isEmpty()) {
        if (Args.first() == QLatin1String("/fileasc")) {
            RegisterFileType(QStringLiteral("nvf"), QStringLiteral("NYDFile"), QCoreApplication::applicationFilePath(),
                             QStringLiteral("NorvanYoutubeDownload Export File"));
            FTerminateRequested = true;
        } else {
            CheckParamProjectFile(Args.first());
        }
    }
}

void TMainForm::LoadStores()
{
    FPreferedFormatManager =
        std::make_unique<TPreferedFormatManager>(FFolders.AppDataFolder + QStringLiteral("pref.dat"));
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
    FDownloadContext = std::make_unique<TDownloadContext>(*FSettingsManager, FFolders.TempFolder, FToolPaths.FFMpegPath,
                                                          *FFormatDataAccess, *FEncodingTemplateDataAccess);
    FDownloadContext->JsRuntime = [this] { return JsRuntimeValue(); };
}

void TMainForm::ReportException(const QString& Location, const std::exception& E)
{
    LogException(Location, E);
    FInteraction.MessageBox(QString::fromUtf8(E.what()), QGuiApplication::applicationDisplayName(),
                            IUserInteraction::TIcon::Error, IUserInteraction::TButtons::Ok);
}

QString TMainForm::DownloadEnginePath() const
{
    return FSettingsManager && FSettingsManager->Settings().UseYoutubeDl ? FToolPaths.YoutubeDlPath
                                                                         : FToolPaths.YTDlpPath;
}

QString TMainForm::BackendPath(TBackend Backend) const
{
    return Backend == bkyoutubedl ? DownloadEnginePath() : FToolPaths.FFMpegPath;
}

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
    const QString checked = TStartup::CheckParamProjectFile(Path);
    if (!checked.isEmpty())
        FParamProjectFilePath = checked;
}

void TMainForm::AddToLog(const QString& Msg, TLogType LogType)
{
    FLogs->Add(Msg, LogType);
    Log(Msg, kLogInfo);
}

QString TMainForm::StatusText(int Panel) const
{
    return Panel >= 0 && Panel < 2 ? FStatusPanels[Panel]->text() : QString();
}

void TMainForm::RestorePlacement()
{
    TIniFile ini(FFolders.AppDataFolder + QStringLiteral("pos1.ini"));
    ini.Load();
    const QByteArray geometry =
        QByteArray::fromBase64(ini.ReadString(kPlacementSection, kPlacementKey, QString()).toLatin1());
    if (!geometry.isEmpty() && restoreGeometry(geometry))
        return;
    // First start: the design size, centred on the screen.
    resize(626, 463 + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TMainForm::SavePlacement() const
{
    if (FFolders.AppDataFolder.isEmpty() || !QFileInfo(FFolders.AppDataFolder).isDir())
        return;
    TIniFile ini(FFolders.AppDataFolder + QStringLiteral("pos1.ini"));
    ini.Load();
    ini.WriteString(kPlacementSection, kPlacementKey, QString::fromLatin1(saveGeometry().toBase64()));
    QString error;
    if (!ini.Save(&error))
        Log(QStringLiteral("TMainForm.SavePlacement ") + error, kLogError);
}

void TMainForm::showEvent(QShowEvent* Event)
{
    QMainWindow::showEvent(Event);
    if (!FShown) {
        FShown = true;
        FormShow();
    }
}

void TMainForm::closeEvent(QCloseEvent* Event)
{
    SavePlacement();
    QMainWindow::closeEvent(Event);
}

void TMainForm::FormShow()
{
    ClearTempFolder();
    ClearOldLogs();
    ClearOldBackendOutputs();
    FStatusPanels[0]->setText(VersionStatusText());
    FitStatusPanel(*FStatusPanels[0], 200, FStatusPanels[0]->text());
    ProbeEngine(true);
    StartDelayedUpdateChecks();
}

void TMainForm::ClearTempFolder()
{
    if (!QFileInfo(FFolders.TempFolder).isDir())
        return;
    AddToLog(QStringLiteral("Clearing temp folder..."), ltInfo);
    const TStartup::TClearResult result =
        TStartup::ClearFolderFiles(FFolders.TempFolder, QStringLiteral("TMainForm.ClearTempFolder"), ResumableStubs());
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

const std::vector<TMainForm::TCommand>& TMainForm::Commands()
{
    // Every command once: the menus, pop-up menus and tool bar take their captions and shortcuts
    // from here, and the wiring its handler.
    static const std::vector<TCommand> commands = {
        {"PasteLink1", "Paste Link", Qt::CTRL | Qt::Key_V, &TMainForm::PasteBtnClick},
        {"P2", "Paste Playlist", Qt::CTRL | Qt::ALT | Qt::Key_V, &TMainForm::P2Click},
        {"A2", "Add Single Link", {}, &TMainForm::A2Click},
        {"N1", "Add Playlist / User", {}, &TMainForm::N1Click},
        {"A3", "Add Links in Batch", {}, &TMainForm::A3Click},
        {"I1", "Import from text", {}, &TMainForm::I1Click},
        {"E1", "Export to text", {}, &TMainForm::E1Click},
        {"I2", "Import", {}, &TMainForm::I2Click},
        {"E3", "Export", {}, &TMainForm::E3Click},
        {"E4", "Exit", {}, &TMainForm::E4Click},
        {"C1", "Clear List", Qt::SHIFT | Qt::Key_Delete, &TMainForm::C1Click},
        {"Settings1", "Settings", {}, &TMainForm::SettingsBtnClick},
        {"L2", "Logs", {}, &TMainForm::L2Click},
        {"O1", "Output Folder", {}, &TMainForm::O1Click},
        {"Doante1", "Donate", {}, &TMainForm::Doante1Click},
        {"U1", "Update download engine", {}, &TMainForm::U1Click},
        {"C2", "Send feedback", {}, &TMainForm::C2Click},
        {"Changelog1", "Change log", {}, &TMainForm::Changelog1Click},
        {"A4", "About", {}, &TMainForm::A4Click},
        {"AddSingleLink1", "Add Single Link", {}, &TMainForm::A2Click},
        {"AddPlaylistUser1", "Add Playlist / User", {}, &TMainForm::N1Click},
        {"AddLinksInBatch1", "Add Links in Batch", {}, &TMainForm::A3Click},
        {"PastePlaylist1", "Paste Playlist", {}, &TMainForm::P2Click},
        {"AsSingleVideo1", "As Single Video", {}, &TMainForm::AsSingleVideo1Click},
        {"AsPlaylist1", "As Playlist", {}, &TMainForm::AsPlaylist1Click},
        {"PasteBtn", "Paste Link", {}, &TMainForm::PasteBtnClick},
        {"AddLinkBtn", "Add Link", {}, nullptr},
        {"OpenOutputFolderBtn", "Download Folder", {}, &TMainForm::O1Click},
        {"DonateBtn", "Donate", {}, &TMainForm::Doante1Click},
        {"SettingsBtn", "Settings", {}, &TMainForm::SettingsBtnClick},
        {"DownloadAllBtn", "Download All", {}, &TMainForm::DownloadAllBtnClick},
        {"StopAllBtn", "Stop All", {}, &TMainForm::StopAllBtnClick},
    };
    return commands;
}

const TMainForm::TCommand& TMainForm::Command(const char* Name)
{
    const std::vector<TCommand>& commands = Commands();
    const auto found = std::find_if(commands.begin(), commands.end(),
                                    [Name](const TCommand& Entry) { return std::strcmp(Entry.Name, Name) == 0; });
    Q_ASSERT(found != commands.end());
    return *found;
}

QMenu* TMainForm::AddMenu(QMenu* Parent, const char* Name, const QString& Title)
{
    QMenu* menu = Parent ? Parent->addMenu(Title) : menuBar()->addMenu(Title);
    menu->setObjectName(QLatin1String(Name));
    return menu;
}

void TMainForm::AddCommands(QMenu* Menu, std::initializer_list<const char*> Names)
{
    for (const char* name : Names) {
        const TCommand& command = Command(name);
        QAction* action = Menu->addAction(QString::fromUtf8(command.Caption));
        action->setObjectName(QLatin1String(command.Name));
        if (command.Shortcut.key() != Qt::Key_unknown)
            action->setShortcut(QKeySequence(command.Shortcut));
    }
}

QToolButton* TMainForm::AddToolButton(const char* Name, TToolBarIcons::TPicture Picture)
{
    const TCommand& command = Command(Name);
    auto* action = new QAction(QString::fromUtf8(command.Caption), this);
    action->setObjectName(QLatin1String(command.Name));
    FToolBarPictures.append({action, Picture});
    FTopToolBar->addAction(action);
    auto* button = qobject_cast<QToolButton*>(FTopToolBar->widgetForAction(action));
    button->setCursor(Qt::PointingHandCursor);
    button->setObjectName(QLatin1String(command.Name) + QStringLiteral("Button"));
    return button;
}

void TMainForm::BuildLayout()
{
    setWindowTitle(kProgramTitle);

    // Main menu.
    QMenu* links = AddMenu(nullptr, "Links1", QStringLiteral("Links"));
    AddCommands(links, {"PasteLink1", "P2"});
    AddCommands(AddMenu(links, "Add1", QStringLiteral("Add")), {"A2", "N1", "A3"});
    links->addSeparator();
    AddCommands(links, {"I1", "E1"});
    links->addSeparator();
    AddCommands(links, {"I2", "E3"});
    links->addSeparator();
    AddCommands(links, {"E4"});
    AddCommands(AddMenu(nullptr, "Edit1", QStringLiteral("Edit")), {"C1", "Settings1", "L2", "O1"});
    AddCommands(AddMenu(nullptr, "Help1", QStringLiteral("Help")), {"Doante1", "U1", "C2", "Changelog1", "A4"});

    // Pop-up menus.
    FAddLinkMenu = new QMenu(this);
    FAddLinkMenu->setObjectName(QStringLiteral("AddLinkMenu"));
    AddCommands(FAddLinkMenu, {"AddSingleLink1", "AddPlaylistUser1", "AddLinksInBatch1", "PastePlaylist1"});
    FDropMenu = new QMenu(this);
    FDropMenu->setObjectName(QStringLiteral("DropMenu"));
    AddCommands(FDropMenu, {"AsSingleVideo1", "AsPlaylist1"});

    // Tool bar: two buttons on the left, the rest at the right edge.
    FTopToolBar = addToolBar(QStringLiteral("TopToolBar"));
    FTopToolBar->setObjectName(QStringLiteral("TopToolBar"));
    FTopToolBar->setMovable(false);
    FTopToolBar->setFloatable(false);
    FTopToolBar->setFixedHeight(60);
    FTopToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    FTopToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    using TPicture = TToolBarIcons::TPicture;
    AddToolButton("PasteBtn", TPicture::Paste);
    QToolButton* addLink = AddToolButton("AddLinkBtn", TPicture::AddLink);
    addLink->setMenu(FAddLinkMenu);
    addLink->setPopupMode(QToolButton::InstantPopup);
    auto* spacer = new QWidget(FTopToolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    FTopToolBar->addWidget(spacer);
    AddToolButton("OpenOutputFolderBtn", TPicture::Folder);
    AddToolButton("DonateBtn", TPicture::Donate);
    AddToolButton("SettingsBtn", TPicture::Settings);
    AddToolButton("DownloadAllBtn", TPicture::DownloadAll);
    AddToolButton("StopAllBtn", TPicture::StopAll);
    findChild<QAction*>(QStringLiteral("StopAllBtn"))->setVisible(false);

    // The video list fills the rest of the window.
    FVideoDelegate =
        std::make_unique<TVideoItemDelegate>(*FVideoListModel, FFolders.InstallFolder + QStringLiteral("Data/"));
    FVideoList = new TVideoListView(*FVideoListModel, *FVideoDelegate, this);
    FVideoList->setObjectName(QStringLiteral("VideoList"));
    connect(FVideoList, &TVideoListView::LinkDropped, this, &TMainForm::VideoListLinkDropped);
    setCentralWidget(FVideoList);

    // Status bar: program and version on the left, active downloads on the right.
    for (int i = 0; i < 2; ++i) {
        FStatusPanels[i] = new QLabel(this);
        FStatusPanels[i]->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(i));
    }
    FitStatusPanel(*FStatusPanels[0], 200, ProgramVersionText());
    FitStatusPanel(*FStatusPanels[1], 250,
                   QStringLiteral("99 active download(s), Speed: 999.99 MB/s") + QString(8, QLatin1Char(' ')));
    FStatusPanels[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FStatusPanels[1]->setText(QStringLiteral("0 active downloads, Speed: N/A"));
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(FStatusPanels[0]);
    statusBar()->addPermanentWidget(FStatusPanels[1]);

    DrawToolBarIcons();
    WireCommands();
}

void TMainForm::DrawToolBarIcons()
{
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

void TMainForm::WireCommands()
{
    for (const TCommand& command : Commands()) {
        if (!command.Handler)
            continue;
        QAction* action = findChild<QAction*>(QLatin1String(command.Name));
        Q_ASSERT(action);
        // A shortcut reaches its item even inside a disabled menu: the handler asks first.
        connect(action, &QAction::triggered, this, [this, action, handler = command.Handler] {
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
    if (!FProgressForm)
        FProgressForm = new TProgressForm(this);
    return *FProgressForm;
}

TLogForm& TMainForm::LogForm()
{
    if (!FLogForm)
        FLogForm = new TLogForm(*FLogs, FInteraction, this);
    return *FLogForm;
}

TBatchAddForm& TMainForm::BatchAddForm()
{
    if (!FBatchAddForm) {
        FBatchAddForm = new TBatchAddForm(FInteraction, this);
        FBatchAddForm->OnAddLinks = [this](const QStringList& Lines) { AddVideoLinksInBatch(Lines); };
    }
    return *FBatchAddForm;
}

TFormatSelectionForm& TMainForm::FormatSelectionForm()
{
    if (!FFormatSelectionForm)
        FFormatSelectionForm = new TFormatSelectionForm(this);
    return *FFormatSelectionForm;
}

TSubtitleSelectionForm& TMainForm::SubtitleSelectionForm()
{
    if (!FSubtitleSelectionForm)
        FSubtitleSelectionForm = new TSubtitleSelectionForm(this);
    return *FSubtitleSelectionForm;
}

TEncodingSelectionForm& TMainForm::EncodingSelectionForm()
{
    if (!FEncodingSelectionForm)
        FEncodingSelectionForm = new TEncodingSelectionForm(this);
    return *FEncodingSelectionForm;
}
