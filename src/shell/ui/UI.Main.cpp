#include "shell/ui/UI.Main.h"

#include "commandline/Commandline.Arguments.h"
#include "commandline/Commandline.Generator.h"
#include "commandline/Types.CommandLine.h"
#include "maintenance/Constants.General.h"
#include "maintenance/Constants.Remote.h"
#include "maintenance/Exim.Worker.h"
#include "maintenance/Manager.EngineUpdate.h"
#include "maintenance/Manager.LogList.h"
#include "maintenance/Threads.Import.h"
#include "maintenance/Threads.LogPackage.h"
#include "maintenance/Threads.UpdateCheck.h"
#include "maintenance/Types.EximData.h"
#include "maintenance/Utils.AtomicFile.h"
#include "maintenance/Utils.Downloader.h"
#include "maintenance/Utils.FileTypeRegistration.h"
#include "maintenance/Utils.IniFile.h"
#include "maintenance/Utils.Logger.h"
#include "maintenance/Utils.Methods.h"
#include "maintenance/Utils.UserInteraction.h"
#include "maintenance/Utils.WaitLoop.h"
#include "maintenance/ui/UI.About.h"
#include "maintenance/ui/UI.Feedback.h"
#include "maintenance/ui/UI.Log.h"
#include "maintenance/ui/UI.Update.h"
#include "model/DataAccess.EncodingTemplates.h"
#include "model/DataAccess.Formats.h"
#include "model/Manager.PreferedFormat.h"
#include "model/Manager.Settings.h"
#include "model/Types.EncodingTemplates.h"
#include "model/Types.Settings.h"
#include "process/Process.Downloader.h"
#include "process/Process.PlaylistExtractor.h"
#include "process/Process.VideoInfoExtractPool.h"
#include "process/Process.VideoInfoExtractor.h"
#include "process/Utils.PreviewImage.h"
#include "shell/Manager.BatchModeHost.h"
#include "shell/Manager.BatchModeLaunch.h"
#include "shell/ui/UI.BatchAdd.h"
#include "shell/ui/UI.Progress.h"
#include "shell/ui/UI.Skin.h"
#include "shell/ui/UI.VideoItemDelegate.h"
#include "shell/ui/UI.VideoListModel.h"
#include "shell/ui/UI.VideoListView.h"
#include "shell/ui/UI.VideoUIItem.h"
#include "windows/UI.EncodingSelection.h"
#include "windows/UI.FormatSelection.h"
#include "windows/UI.Settings.h"
#include "windows/UI.SubtitleSelection.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QSizePolicy>
#include <QStatusBar>
#include <QStringDecoder>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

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
    // Released in the order the rest of the program expects: rows (each with its download
    // process) and videos first, the stores they refer to last.
    FVideoListModel->Clear();
    FKnownLangCodes.clear();
    FLogs->Clear();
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
    FUpdateDelayCounter = 0;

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
    // What crashed runs left in folders of their own beside it.
    TStartup::ClearStaleTempFolders(tempFolderName);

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
    ImportParamProjectFile();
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
    StartDelayedUpdateChecks();
}

void TMainForm::ClearTempFolder()
{
    if (!QFileInfo(FFolders.TempFolder).isDir())
        return;
    AddToLog(QStringLiteral("Clearing temp folder..."), ltInfo);
    const TStartup::TClearResult result =
        TStartup::ClearFolderFiles(FFolders.TempFolder, QStringLiteral("TMainForm.ClearTempFolder"));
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
    auto* action = new QAction(Caption, this);
    action->setObjectName(Name);
    FToolBarPictures.append({action, Picture});
    FTopToolBar->addAction(action);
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
    addLink->setMenu(FAddLinkMenu);
    addLink->setPopupMode(QToolButton::InstantPopup);
    auto* spacer = new QWidget(FTopToolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    FTopToolBar->addWidget(spacer);
    AddToolButton(QStringLiteral("OpenOutputFolderBtn"), QStringLiteral("Download Folder"), TPicture::Folder);
    AddToolButton(QStringLiteral("DonateBtn"), QStringLiteral("Donate"), TPicture::Donate);
    AddToolButton(QStringLiteral("SettingsBtn"), QStringLiteral("Settings"), TPicture::Settings);
    FDownloadAllBtn =
        AddToolButton(QStringLiteral("DownloadAllBtn"), QStringLiteral("Download All"), TPicture::DownloadAll);
    FStopAllBtn = AddToolButton(QStringLiteral("StopAllBtn"), QStringLiteral("Stop All"), TPicture::StopAll);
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

void TMainForm::Wire(const QString& Name, void (TMainForm::*Handler)())
{
    QAction* action = findChild<QAction*>(Name);
    Q_ASSERT(action);
    connect(action, &QAction::triggered, this, Handler);
}

void TMainForm::WireCommands()
{
    Wire(QStringLiteral("E4"), &TMainForm::E4Click);
    Wire(QStringLiteral("PasteLink1"), &TMainForm::PasteBtnClick);
    Wire(QStringLiteral("PasteBtn"), &TMainForm::PasteBtnClick);
    Wire(QStringLiteral("A2"), &TMainForm::A2Click);
    Wire(QStringLiteral("AddSingleLink1"), &TMainForm::A2Click);
    Wire(QStringLiteral("A3"), &TMainForm::A3Click);
    Wire(QStringLiteral("AddLinksInBatch1"), &TMainForm::A3Click);
    Wire(QStringLiteral("L2"), &TMainForm::L2Click);
    Wire(QStringLiteral("AsSingleVideo1"), &TMainForm::AsSingleVideo1Click);
    Wire(QStringLiteral("DownloadAllBtn"), &TMainForm::DownloadAllBtnClick);
    Wire(QStringLiteral("StopAllBtn"), &TMainForm::StopAllBtnClick);
    Wire(QStringLiteral("C1"), &TMainForm::C1Click);
    Wire(QStringLiteral("N1"), &TMainForm::N1Click);
    Wire(QStringLiteral("AddPlaylistUser1"), &TMainForm::N1Click);
    Wire(QStringLiteral("P2"), &TMainForm::P2Click);
    Wire(QStringLiteral("PastePlaylist1"), &TMainForm::P2Click);
    Wire(QStringLiteral("AsPlaylist1"), &TMainForm::AsPlaylist1Click);
    // Update checks, feedback, About and the small commands.
    Wire(QStringLiteral("U1"), &TMainForm::U1Click);
    Wire(QStringLiteral("C2"), &TMainForm::C2Click);
    Wire(QStringLiteral("Changelog1"), &TMainForm::Changelog1Click);
    Wire(QStringLiteral("A4"), &TMainForm::A4Click);
    Wire(QStringLiteral("Doante1"), &TMainForm::Doante1Click);
    Wire(QStringLiteral("DonateBtn"), &TMainForm::Doante1Click);
    Wire(QStringLiteral("O1"), &TMainForm::O1Click);
    Wire(QStringLiteral("OpenOutputFolderBtn"), &TMainForm::O1Click);
    Wire(QStringLiteral("SettingsBtn"), &TMainForm::SettingsBtnClick);
    Wire(QStringLiteral("Settings1"), &TMainForm::SettingsBtnClick);
    Wire(QStringLiteral("E3"), &TMainForm::E3Click);
    Wire(QStringLiteral("I2"), &TMainForm::I2Click);
    Wire(QStringLiteral("E1"), &TMainForm::E1Click);
    Wire(QStringLiteral("I1"), &TMainForm::I1Click);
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

// ---------------------------------------------------------------------------------------------
// Adding videos

class TMainForm::TProgressScope {
public:
    TProgressScope(IProgress& Progress, const QString& Text, IProgress::TBarStyle Style)
        : FProgress(Progress)
    {
        FProgress.SetAbortCurrentProgress(false);
        FProgress.ShowProgress(true, Text, true, Style);
    }
    // Also when an exception leaves the work: the window must not stay disabled.
    ~TProgressScope() { FProgress.ShowProgress(false, QString(), false, IProgress::TBarStyle::Normal); }
    TProgressScope(const TProgressScope&) = delete;
    TProgressScope& operator=(const TProgressScope&) = delete;

private:
    IProgress& FProgress;
};

void TMainForm::AddVideo(const QString& VideoLink, QString& ErrorMsg)
{
    ErrorMsg.clear();
    TVideoInfoExtractProcess extraction(VideoLink, DownloadEnginePath(), FFolders.TempFolder,
                                        FSettingsManager->Settings(), FFormatDataAccess->InterfaceFormats(),
                                        FKnownLangCodes);
    extraction.Start();
    IProgress& progress = Progress();
    if (!TWaitLoop::WaitWhile([&] { return extraction.IsRunning(); }, 200,
                              [&] { return progress.AbortCurrentProgress(); })) {
        extraction.Stop();
        return;
    }
    AddExtractedVideo(extraction.TakeResult(), ErrorMsg);
}

void TMainForm::AddExtractedVideo(TExtractedVideo Extracted, QString& ErrorMsg)
{
    ErrorMsg.clear();
    if (!Extracted.ErrorMsg.isEmpty()) {
        ErrorMsg = Extracted.ErrorMsg;
        return;
    }
    std::unique_ptr<TVideoInfo> info = std::move(Extracted.VideoInfo);
    if (!info) {
        ErrorMsg = QStringLiteral("Unable to extract formats.");
        return;
    }
    if (info->InterfaceFormats().empty()) {
        ErrorMsg = QStringLiteral("Unable to extract formats.");
        return;
    }
    if (info->Title().isEmpty()) {
        ErrorMsg = QStringLiteral("Unable to extract title.");
        return;
    }

    // The preferred subtitle language, compared whole; else "No subtitles".
    info->SetSelectedFormatIndex(0);
    info->SetSelectedSubtitleIndex(0);
    const QString preferedLang = FSettingsManager->Settings().PreferedSubLang;
    for (qsizetype i = 0; i < info->Subtitles().size(); ++i) {
        if (info->Subtitles()[i].Code == preferedLang) {
            info->SetSelectedSubtitleIndex(static_cast<qint32>(i));
            break;
        }
    }
    // The first format in the catalogue's order that the video offers.
    bool found = false;
    for (const auto& entry : FFormatDataAccess->InterfaceFormats()) {
        for (size_t i = 0; i < info->InterfaceFormats().size() && !found; ++i) {
            if (info->InterfaceFormats()[i]->Index() == entry->Index()) {
                info->SetSelectedFormatIndex(static_cast<qint32>(i));
                found = true;
            }
        }
        if (found)
            break;
    }

    std::unique_ptr<TVideoUIItem> row = CreateVideoUIItem(*info);
    FVideoListModel->Append(std::move(row), std::move(info));
    UpdateUIItemEncodingTemplates(FVideoListModel->Count() - 1);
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

std::unique_ptr<TVideoUIItem> TMainForm::BuildVideoUIItem(TVideoInfo& VideoInfo)
{
    FSettingsManager->Load();
    auto row = std::make_unique<TVideoUIItem>(*this);
    row->SetItemIndex(FVideoListModel->Count());
    row->CreateDownloader();
    row->SetTitleText(QStringLiteral("[") + SecondsToTimeStr(VideoInfo.Duration()) + QStringLiteral("] ") +
                      VideoInfo.Title());
    for (const auto& format : VideoInfo.InterfaceFormats())
        row->InterfaceFormats().append(format.get());
    if (VideoInfo.SelectedFormatIndex() >= 0 && VideoInfo.SelectedFormatIndex() < row->InterfaceFormats().size())
        row->SetSelectedFormatIndex(VideoInfo.SelectedFormatIndex());
    row->ShowSelectedFormat();
    row->Subtitles() = VideoInfo.Subtitles();
    if (VideoInfo.SelectedSubtitleIndex() >= 0 && VideoInfo.SelectedSubtitleIndex() < row->Subtitles().size())
        row->SetSelectedSubtitleIndex(VideoInfo.SelectedSubtitleIndex());
    row->ShowSelectedSubtitle();
    row->UpdateStateImg(siIdle);
    row->UpdateState(TVideoUIItem::kIdle);
    return row;
}

std::unique_ptr<TVideoUIItem> TMainForm::CreateVideoUIItem(TVideoInfo& VideoInfo)
{
    std::unique_ptr<TVideoUIItem> row = BuildVideoUIItem(VideoInfo);
    if (FSettingsManager->Settings().ShowImage && QFileInfo(VideoInfo.ImagePath()).isFile()) {
        QFile file(VideoInfo.ImagePath());
        QString error;
        if (!file.open(QIODevice::ReadOnly))
            error = file.errorString();
        if (error.isEmpty() && IsPreviewPicture(file.read(12), error))
            row->SetPreviewFile(VideoInfo.ImagePath());
        else
            LogException(QStringLiteral("LVideoUIItem.PreviewImage.Picture.LoadFromFile"), error);
    }
    return row;
}

std::unique_ptr<TVideoUIItem> TMainForm::CreateImportedVideoUIItem(TVideoInfo& VideoInfo, const QByteArray& ImageData)
{
    // The picture travels in the export file; the setting to show pictures is not asked.
    std::unique_ptr<TVideoUIItem> row = BuildVideoUIItem(VideoInfo);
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
    std::unique_ptr<TVideoInfo> info = EximData.TakeVideoInfo();
    if (!info)
        return;
    // What the file does not keep comes from the catalogue, before the row asks for it.
    TEximWorker::RestoreFromCatalogue(*info, FFormatDataAccess->InterfaceFormats());
    std::unique_ptr<TVideoUIItem> row = CreateImportedVideoUIItem(*info, EximData.ImageData());
    FVideoListModel->Append(std::move(row), std::move(info));
    UpdateUIItemEncodingTemplates(FVideoListModel->Count() - 1);
}

void TMainForm::AddSingleVideo(const QString& Link, const QString& ProgressText)
{
    QString error;
    {
        const TProgressScope progress(Progress(), ProgressText, IProgress::TBarStyle::Marquee);
        AddVideo(Link, error);
    }
    if (!error.isEmpty()) {
        AddToLog(error + QLatin1Char(' ') + Link, ltError);
        L2Click();
    }
}

void TMainForm::AddVideoLinksInBatch(const QStringList& Links)
{
    int errors = 0;
    {
        const TProgressScope scope(Progress(), QStringLiteral("Adding videos in batch..."),
                                   IProgress::TBarStyle::Normal);
        IProgress& progress = Progress();
        const int count = static_cast<int>(Links.size());
        for (int i = 0; i < count && !progress.AbortCurrentProgress(); ++i) {
            progress.SetProgressText(QStringLiteral("Adding %1 of %2").arg(i + 1).arg(count));
            progress.SetProgress(i + 1, count);
            QString error;
            AddVideo(Links[i], error);
            if (!error.isEmpty()) {
                AddToLog(error + QLatin1Char(' ') + Links[i], ltError);
                ++errors;
            }
        }
    }
    if (errors >= 1)
        L2Click();
}

void TMainForm::PasteBtnClick()
{
    if (Progress().IsProgressVisible())
        return;
    const QString link = QGuiApplication::clipboard()->text().trimmed();
    if (link.isEmpty() || !IsLink(link))
        return;
    AddSingleVideo(link, QStringLiteral("Adding video from clipboard..."));
}

void TMainForm::A2Click()
{
    QString reply;
    if (!FInteraction.InputBox(QStringLiteral("Enter video link"), QStringLiteral("Enter link here:"), reply))
        return;
    if (reply.isEmpty() || !IsLink(reply.trimmed()))
        return;
    AddSingleVideo(reply, QStringLiteral("Adding video..."));
}

void TMainForm::A3Click()
{
    TBatchAddForm& batch = BatchAddForm();
    setEnabled(false);
    batch.setWindowTitle(QStringLiteral("Add Video Links in Batch"));
    batch.show();
    batch.raise();
    batch.activateWindow();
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
        const TProgressScope scope(Progress(), QStringLiteral("Adding playlist / user..."),
                                   IProgress::TBarStyle::Normal);
        AddPlaylist(FDroppedUrl);
    }
}

// ---------------------------------------------------------------------------------------------
// Rows

qint64 TMainForm::GetDuration(int Index) const
{
    return Index >= 0 && Index < FVideoListModel->Count() ? FVideoListModel->Info(Index).Duration() : 0;
}

void TMainForm::BatchModeLaunchNewItemFromProcess()
{
    if (!FBatchModeLaunchManager->IsFinished())
        FBatchModeLaunchManager->LaunchNewProcess();
}

bool TMainForm::PrepareCommandline(int ItemIndex, QString& ErrorMsg, bool IsBatchMode)
{
    ErrorMsg.clear();
    if (ItemIndex < 0 || ItemIndex >= FVideoListModel->Count()) {
        ErrorMsg = QStringLiteral("Index out of range.");
        return false;
    }
    TVideoUIItem& row = FVideoListModel->Item(ItemIndex);
    const TVideoInfo& info = FVideoListModel->Info(ItemIndex);
    TCommandLineGenerator generator(FSettingsManager->Settings(), FFolders.TempFolder, row.SelectedEncodingTemplate(),
                                    FToolPaths.FFMpegPath, FFormatDataAccess->InterfaceFormats());
    TCommandLineParameters params;
    params.Url = info.Url();
    if (const TInterfaceFormat* selected = info.SelectedFormat())
        if (const TFormat* format = selected->Format())
            params.FormatCode = format->FormatCode();
    TSubtitleItem subtitle;
    info.SelectedSubtite(subtitle);
    params.SubtitleCode = subtitle.Code;
    params.Title = info.Title();
    auto commandLine = std::make_unique<TCommandLine>();
    commandLine->SetListIndex(ItemIndex);
    if (!generator.GenerateCommandLine(params, *commandLine, ErrorMsg)) {
        AddToLog(QStringLiteral("Prepare command failed with error ") + ErrorMsg, ltInfo);
        return false;
    }
    row.SetCommandLine(std::move(commandLine));
    if (IsBatchMode)
        FBatchModeLaunchManager->ItemsToLaunch().append(ItemIndex);
    return true;
}

void TMainForm::DeleteVideoUIItem(int Index)
{
    FVideoListModel->Remove(Index);
}

void TMainForm::UpdateSelectedFormat(int ItemIndex, int SelectedFormatIndex)
{
    if (ItemIndex >= 0 && ItemIndex < FVideoListModel->Count())
        FVideoListModel->Info(ItemIndex).SetSelectedFormatIndex(SelectedFormatIndex);
}

void TMainForm::UpdateSelectedSubtitle(int ItemIndex, int SelectedSubtitleIndex)
{
    if (ItemIndex >= 0 && ItemIndex < FVideoListModel->Count())
        FVideoListModel->Info(ItemIndex).SetSelectedSubtitleIndex(SelectedSubtitleIndex);
}

bool TMainForm::EnableSubtitleList(int ItemIndex)
{
    if (ItemIndex < 0 || ItemIndex >= FVideoListModel->Count())
        return true;
    return FVideoListModel->Info(ItemIndex).DoesSelectedFormatSupportSubtitles();
}

void TMainForm::UpdateUIItemEncodingTemplates(int Index)
{
    if (Index < 0 || Index >= FVideoListModel->Count())
        return;
    TVideoUIItem& row = FVideoListModel->Item(Index);
    const TInterfaceFormat* selected = FVideoListModel->Info(Index).SelectedFormat();
    row.EncodingTemplates() =
        FEncodingTemplateDataAccess->OfferedTemplates(selected ? selected->InterfaceFormatType() : iftAny);
    if (!row.EncodingTemplates().empty()) {
        row.SetSelectedEncodingIndex(0);
        row.ShowSelectedEncoding();
    }
}

void TMainForm::IncreaseBatchModeSuccessCount()
{
    if (FIsBatchDownloadMode)
        FBatchModeLaunchManager->IncreaseSuccessCount();
}

void TMainForm::IncreaseBatchModeErrorCount()
{
    if (FIsBatchDownloadMode)
        FBatchModeLaunchManager->IncreaseErrorCount();
}

void TMainForm::IncreaseBatchModeSkippedCount()
{
    if (FIsBatchDownloadMode)
        FBatchModeLaunchManager->IncreaseSkippedCount();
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

void TMainForm::RowChanged(int ItemIndex)
{
    FVideoListModel->RowChanged(ItemIndex);
}

// ---------------------------------------------------------------------------------------------
// Download All, the queue, Clear List, the status bar; playlists and channels

// The rows as the batch manager knows them: by index.
class TMainForm::TBatchHost : public IBatchModeHost {
public:
    explicit TBatchHost(TMainForm& Form)
        : FForm(Form)
    {
    }

    int ItemCount() const override { return FForm.FVideoListModel->Count(); }
    TDownloadState ItemState(int ItemIndex) const override
    {
        return IsRow(ItemIndex) ? Row(ItemIndex).State() : tdsIdle;
    }
    bool PrepareItem(int ItemIndex, QString& ErrorMsg) override
    {
        if (IsRow(ItemIndex))
            Row(ItemIndex).QueuedState();
        return FForm.PrepareCommandline(ItemIndex, ErrorMsg, true);
    }
    void LaunchItem(int ItemIndex) override
    {
        if (IsRow(ItemIndex))
            Row(ItemIndex).Download();
    }
    void StopItem(int ItemIndex) override
    {
        if (IsRow(ItemIndex))
            Row(ItemIndex).Stop();
    }
    void ShowItemNormal(int ItemIndex) override
    {
        if (IsRow(ItemIndex))
            Row(ItemIndex).NormalState();
    }
    void ScrollToItem(int ItemIndex) override { FForm.ScrollToItem(ItemIndex); }
    void SetBatchDownloadMode(bool Value) override { FForm.FIsBatchDownloadMode = Value; }
    void BatchModeDisableUI() override { FForm.BatchModeDisableUI(); }
    void BatchModeEnableUI() override { FForm.BatchModeEnableUI(); }
    void AddToLog(const QString& Msg, TLogType LogType) override { FForm.AddToLog(Msg, LogType); }

private:
    bool IsRow(int ItemIndex) const { return ItemIndex >= 0 && ItemIndex < FForm.FVideoListModel->Count(); }
    TVideoUIItem& Row(int ItemIndex) const { return FForm.FVideoListModel->Item(ItemIndex); }

    TMainForm& FForm;
};

// Update checks, engine update, feedback, About and the small commands

// What the engine update reaches of the window: the progress dialog, the log list and the paths
// of the engines.
class TMainForm::TEngineHost : public IEngineUpdateHost {
public:
    explicit TEngineHost(TMainForm& Form)
        : FForm(Form)
    {
    }
    IProgress& Progress() override { return FForm.Progress(); }
    void AddToLog(const QString& Msg, TLogType LogType) override { FForm.AddToLog(Msg, LogType); }
    QString EnginePath(TEngine Engine) const override { return Path(Engine); }
    void EngineInstalled(TEngine Engine, const QString& NewPath) override
    {
        // The per-user copy runs from now on, and wins over Tools and PATH at the next start too.
        Log(QStringLiteral("TMainForm.EngineInstalled %1 at %2").arg(TEngineUpdater::EngineName(Engine), NewPath),
            kLogInfo);
        Path(Engine) = NewPath;
    }

private:
    QString& Path(TEngine Engine) const
    {
        return Engine == TEngine::YoutubeDl ? FForm.FToolPaths.YoutubeDlPath : FForm.FToolPaths.YTDlpPath;
    }

    TMainForm& FForm;
};

void TMainForm::DownloadAllBtnClick()
{
    if (FVideoListModel->Count() == 0) {
        FInteraction.MessageBox(QStringLiteral("Please add link some links first."), QStringLiteral("Error"),
                                IUserInteraction::TIcon::Error, IUserInteraction::TButtons::Ok);
        return;
    }
    FDownloadThreadCount = FSettingsManager->Settings().ProcessCount;
    if (!FBatchModeLaunchManager->QueueAndLaunch(FDownloadThreadCount))
        FInteraction.MessageBox(QStringLiteral("Unable to start batch download. Perhaps all items are already active."),
                                QStringLiteral("Error"), IUserInteraction::TIcon::Error,
                                IUserInteraction::TButtons::Ok);
}

void TMainForm::StopAllBtnClick()
{
    // While the rows are being queued the batch is not launched yet; the question may also outlast
    // the batch, which can end by itself meanwhile.
    if (!FIsBatchDownloadMode || FBatchModeLaunchManager->IsPreparing())
        return;
    if (FInteraction.MessageBox(QStringLiteral("Stop batch downloads?"), QStringLiteral("Stop"),
                                IUserInteraction::TIcon::Question,
                                IUserInteraction::TButtons::YesNo) != IUserInteraction::TAnswer::Yes ||
        !FIsBatchDownloadMode)
        return;
    FBatchModeLaunchManager->Stop();
    BatchModeEnableUI();
    FIsBatchDownloadMode = false;
    AddToLog(QStringLiteral("Batch download is stopped by user."), ltWarning);
    LogBatchModeNumbers();
}

void TMainForm::BatchModeDisableUI()
{
    findChild<QAction*>(QStringLiteral("StopAllBtn"))->setVisible(true);
    findChild<QAction*>(QStringLiteral("DownloadAllBtn"))->setVisible(false);
    QList<QAction*> actions;
    for (const char* name : {"PasteBtn", "SettingsBtn", "AddLinkBtn"})
        actions.append(findChild<QAction*>(QLatin1String(name)));
    actions += menuBar()->actions();
    // Only what is on now comes back on afterwards.
    for (QAction* action : actions) {
        if (action && action->isEnabled()) {
            action->setEnabled(false);
            FBatchDisabledActions.append(action);
        }
    }
}

void TMainForm::BatchModeEnableUI()
{
    findChild<QAction*>(QStringLiteral("DownloadAllBtn"))->setVisible(true);
    findChild<QAction*>(QStringLiteral("StopAllBtn"))->setVisible(false);
    for (QAction* action : std::exchange(FBatchDisabledActions, {}))
        action->setEnabled(true);
}

void TMainForm::LogBatchModeNumbers()
{
    FBatchModeLaunchManager->LogBatchModeNumbers();
}

void TMainForm::ScrollToItem(int ItemIndex)
{
    if (ItemIndex >= 0 && ItemIndex < FVideoListModel->Count())
        FVideoList->scrollTo(FVideoListModel->index(ItemIndex));
}

void TMainForm::ActiveDownloadsUITimerTimer()
{
    int count = 0;
    qint64 speed = 0;
    for (int i = 0; i < FVideoListModel->Count(); ++i) {
        const TVideoUIItem& row = FVideoListModel->Item(i);
        if (row.State() == tdsDownloading) {
            ++count;
            speed += row.DownloadSpeed();
        }
    }
    const QString text = QString::number(count) + QStringLiteral(" active download(s), Speed: ") +
                         FormatFileSize(speed) + QStringLiteral("/s") + QString(8, QLatin1Char(' '));
    if (FStatusPanels[1]->text() != text)
        FStatusPanels[1]->setText(text);
}

void TMainForm::C1Click()
{
    if (Progress().IsProgressVisible() || FVideoListModel->Count() == 0)
        return;
    if (FInteraction.MessageBox(QStringLiteral("Clear the list and remove all videos?"), QStringLiteral("Question"),
                                IUserInteraction::TIcon::Question,
                                IUserInteraction::TButtons::YesNo) != IUserInteraction::TAnswer::Yes)
        return;
    // Each row's download ends with its row: a killed engine reports nothing to a row that is gone.
    for (int i = FVideoListModel->Count() - 1; i >= 0; --i)
        FVideoListModel->Item(i).Stop();
    FVideoListModel->Clear();
}

void TMainForm::N1Click()
{
    QString reply;
    if (!FInteraction.InputBox(QStringLiteral("Enter playlist / user link"), QStringLiteral("Enter link here:"), reply))
        return;
    if (reply.isEmpty() || !IsLink(reply.trimmed()))
        return;
    AddPlaylist(reply);
}

void TMainForm::P2Click()
{
    if (Progress().IsProgressVisible())
        return;
    const QString link = QGuiApplication::clipboard()->text().trimmed();
    if (link.isEmpty() || !IsLink(link))
        return;
    const TProgressScope scope(Progress(), QStringLiteral("Adding playlist / user..."), IProgress::TBarStyle::Normal);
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
    const TProgressScope scope(Progress(), QStringLiteral("Extracting playlist info"), IProgress::TBarStyle::Marquee);
    IProgress& progress = Progress();
    // Its destruction kills an engine that still runs, also when an exception leaves from here.
    TPlaylistExtractProcess listing(Link, DownloadEnginePath(), FFolders.TempFolder, FSettingsManager->Settings());
    listing.Start();
    bool aborted = false;
    while (listing.IsRunning()) {
        TWaitLoop::ServeFor(20);
        if (progress.AbortCurrentProgress()) {
            aborted = true;
            break;
        }
        progress.SetProgressText(QStringLiteral("Found %1 videos").arg(listing.IdCount()));
    }
    if (!aborted) {
        AddPlaylistVideos(listing.Ids(), errors);
    } else {
        listing.Stop();
        // The lines read before the stop are in once its end has been handled.
        TWaitLoop::WaitWhile([&] { return listing.IsRunning(); }, 20);
        if (!listing.Ids().isEmpty() &&
            FInteraction.MessageBox(QStringLiteral("Program found some links. Would you like to add them?"),
                                    QStringLiteral("Add Links"), IUserInteraction::TIcon::Question,
                                    IUserInteraction::TButtons::YesNo) == IUserInteraction::TAnswer::Yes) {
            progress.SetAbortCurrentProgress(false);
            AddPlaylistVideos(listing.Ids(), errors);
        }
    }
    if (errors > 0)
        L2Click();
    TWaitLoop::WaitWhile([&] { return listing.IsRunning(); }, 20);
}

std::unique_ptr<TVideoInfoExtractProcess> TMainForm::NewVideoInfoExtraction(const QString& Link) const
{
    return std::make_unique<TVideoInfoExtractProcess>(Link, DownloadEnginePath(), FFolders.TempFolder,
                                                      FSettingsManager->Settings(),
                                                      FFormatDataAccess->InterfaceFormats(), FKnownLangCodes);
}

std::unique_ptr<TVideoInfoChunkExtractProcess> TMainForm::NewVideoInfoChunkExtraction(const QStringList& Links,
                                                                                      const QStringList& Ids) const
{
    return std::make_unique<TVideoInfoChunkExtractProcess>(Links, Ids, DownloadEnginePath(), FFolders.TempFolder,
                                                           FSettingsManager->Settings(),
                                                           FFormatDataAccess->InterfaceFormats(), FKnownLangCodes);
}

void TMainForm::AddPlaylistVideos(const QStringList& Ids, int& ErrorCount)
{
    ErrorCount = 0;
    const int count = static_cast<int>(Ids.size());
    if (count == 0)
        return;
    IProgress& progress = Progress();
    QStringList links;
    for (const QString& id : Ids)
        links.append(TRemoteEndpoints::Current().WatchLink(id));
    // A few engine runs, several at once, each read many videos; the rows still come in the order
    // of the ids, each as soon as it and all before it are known.
    TVideoInfoExtractPool pool(
        Ids, links, std::max(2, FSettingsManager->Settings().ProcessCount),
        [this](const QString& VideoLink) { return NewVideoInfoExtraction(VideoLink); },
        [this](const QStringList& Links, const QStringList& LinkIds) {
            return NewVideoInfoChunkExtraction(Links, LinkIds);
        });
    const auto aborted = [&progress] { return progress.AbortCurrentProgress(); };
    for (int i = 0; i < count; ++i) {
        TWaitLoop::ServeFor(0);
        if (aborted())
            break;
        progress.SetProgressText(QStringLiteral("Adding %1 of %2").arg(i + 1).arg(count));
        progress.SetProgress(i, count);
        std::optional<TExtractedVideo> extracted = pool.Take(i, 20, aborted);
        if (!extracted || aborted())
            break;
        QString error;
        AddExtractedVideo(std::move(*extracted), error);
        if (!error.isEmpty()) {
            ++ErrorCount;
            AddToLog(error, ltError);
        }
    }
    // An abort ends every engine run at once.
    pool.Stop();
}

void TMainForm::SetUpUpdateCommands()
{
    FUpdateProgramCheckDelayTimer.setInterval(100);
    connect(&FUpdateProgramCheckDelayTimer, &QTimer::timeout, this, &TMainForm::UpdateProgramCheckDelayTimerTimer);
    FUpdateBackendCheckDelayTimer.setInterval(100);
    connect(&FUpdateBackendCheckDelayTimer, &QTimer::timeout, this, &TMainForm::UpdateBackendCheckDelayTimerTimer);
    // The wheel over the list moves it by one line, as anywhere else over the window.
    FVideoList->viewport()->installEventFilter(this);
}

const TRemoteEndpoints& TMainForm::Endpoints()
{
    if (!FEndpoints)
        FEndpoints = std::make_unique<TRemoteEndpoints>(TRemoteEndpoints::Read(FFolders.InstallFolder));
    return *FEndpoints;
}

TNetworkOptions TMainForm::NetworkOptions() const
{
    TNetworkOptions network;
    if (FSettingsManager)
        network.Proxy = EngineProxy(FSettingsManager->Settings());
    return network;
}

QString TMainForm::VersionStatusText() const
{
    return ProgramVersionText() + GetFileBuildNumber(QCoreApplication::applicationFilePath());
}

void TMainForm::StartDelayedUpdateChecks()
{
    if (!FSettingsManager)
        return;
    const TSettings& settings = FSettingsManager->Settings();
    if (settings.CheckUpdateAtStart)
        FUpdateProgramCheckDelayTimer.start();
    else if (settings.CheckBackendAtStart)
        FUpdateBackendCheckDelayTimer.start();
    else
        // After the show has ended: the import shows the progress dialog over the window.
        QTimer::singleShot(0, this, &TMainForm::ImportRememberedExportFile);
}

void TMainForm::UpdateProgramCheckDelayTimerTimer()
{
    // The counter is shared with the engine check's timer and never reset.
    if (++FUpdateDelayCounter < 5)
        return;
    FUpdateProgramCheckDelayTimer.stop();
    CheckProgramUpdate(true);
}

void TMainForm::UpdateBackendCheckDelayTimerTimer()
{
    if (++FUpdateDelayCounter < 5)
        return;
    FUpdateBackendCheckDelayTimer.stop();
    // Network work always offers Abort: a stalled server must not hold the window.
    CheckYoutubeDlUpdate(true);
}

void TMainForm::CheckProgramUpdate(bool AbortAllowed)
{
    AddToLog(QStringLiteral("TMainForm.CheckProgramUpdate."), ltInfo);
    IProgress& progress = Progress();
    progress.SetAbortCurrentProgress(false);
    progress.ShowProgress(true, QStringLiteral("Checking program update..."), AbortAllowed,
                          IProgress::TBarStyle::Marquee);
    {
        TUpdateCheckThread thread(Endpoints().MakerServiceBase + QStringLiteral("/version/latest/1"), NetworkOptions());
        thread.start();
        TWaitLoop::WaitWhile([&] { return thread.IsRunning(); }, 50, [&] { return progress.AbortCurrentProgress(); });
        if (progress.AbortCurrentProgress()) {
            thread.SetAborted(true);
            CheckYoutubeDlUpdate(AbortAllowed);
        } else if (thread.NewVersion()) {
            UpdateForm().ShowNewVersion(thread.UpdateInfo());
            // No engine check follows, so this is the end of the start-up checks.
            ImportRememberedExportFile();
        } else {
            CheckYoutubeDlUpdate(AbortAllowed);
        }
    }
    progress.ShowProgress(false, QString(), false, IProgress::TBarStyle::Normal);
}

void TMainForm::CheckYoutubeDlUpdate(bool AbortAllowed)
{
    TEngineHost host(*this);
    TEngineUpdater updater(host, Endpoints(), FFolders.AppDataFolder, NetworkOptions());
    if (!updater.CheckEngine(TEngine::YoutubeDl, AbortAllowed)) {
        FinishEngineUpdate();
        return;
    }
    CheckYtDlpUpdate(AbortAllowed);
}

void TMainForm::CheckYtDlpUpdate(bool AbortAllowed)
{
    TEngineHost host(*this);
    TEngineUpdater updater(host, Endpoints(), FFolders.AppDataFolder, NetworkOptions());
    updater.CheckEngine(TEngine::YtDlp, AbortAllowed);
    TWaitLoop::ServeFor(500);
    FinishEngineUpdate();
}

void TMainForm::FinishEngineUpdate()
{
    Progress().ShowProgress(false, QString(), false, IProgress::TBarStyle::Normal);
    raise();
    activateWindow();
    ImportRememberedExportFile();
}

void TMainForm::ImportRememberedExportFile()
{
    if (FParamProjectFilePath.isEmpty())
        return;
    // Imported once and forgotten, so a later engine check from the menu does not import it again.
    Log(QStringLiteral("TMainForm.ImportRememberedExportFile ") + FParamProjectFilePath, kLogInfo);
    ImportParamProjectFile();
}

void TMainForm::U1Click()
{
    FUpdateBackendCheckDelayTimer.start();
}

void TMainForm::C2Click()
{
    IProgress& progress = Progress();
    progress.ShowProgress(true, QStringLiteral("Please wait..."), false, IProgress::TBarStyle::Marquee);
    QString package;
    {
        TLogPackageThread thread(FFolders.AppDataFolder, FFolders.BackendOutputFolder);
        thread.start();
        TWaitLoop::WaitWhile([&] { return thread.IsRunning(); }, 10);
        TWaitLoop::ServeFor(500);
        progress.ShowProgress(false, QString(), false, IProgress::TBarStyle::Normal);
        package = thread.TempZipFilePath();
        if (!thread.ErrorMsg().isEmpty())
            Log(QStringLiteral("TMainForm.C2Click log package: ") + thread.ErrorMsg(), kLogError);
    }
    TFeedbackForm& feedback = FeedbackForm();
    setEnabled(false);
    feedback.SetNetwork(NetworkOptions());
    feedback.SetTempZipFilePath(package);
    feedback.show();
    feedback.raise();
    feedback.activateWindow();
}

void TMainForm::A4Click()
{
    TAboutForm& about = AboutForm();
    setEnabled(false);
    about.show();
    about.raise();
    about.activateWindow();
}

void TMainForm::Doante1Click()
{
    FInteraction.OpenUrl(Endpoints().MakerSiteBase + QStringLiteral("/donate"));
}

void TMainForm::O1Click()
{
    const QString folder = FSettingsManager->Settings().OutputFolderPath;
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        FInteraction.OpenUrl(folder);
}

void TMainForm::Changelog1Click()
{
    const QString path = FFolders.InstallFolder + QStringLiteral("changelog.txt");
    if (QFileInfo::exists(path))
        FInteraction.OpenUrl(path);
}

void TMainForm::FormMouseWheelDown()
{
    if (FProgressForm && FProgressForm->isVisible())
        return;
    FVideoList->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

void TMainForm::FormMouseWheelUp()
{
    if (FProgressForm && FProgressForm->isVisible())
        return;
    FVideoList->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
}

bool TMainForm::FormMouseWheel(const QWheelEvent& Event)
{
    const int delta = Event.angleDelta().y();
    if (delta < 0)
        FormMouseWheelDown();
    else if (delta > 0)
        FormMouseWheelUp();
    return delta != 0;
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

TUpdateForm& TMainForm::UpdateForm()
{
    if (!FUpdateForm)
        FUpdateForm = new TUpdateForm(FInteraction, Endpoints().MakerSiteBase, this);
    return *FUpdateForm;
}

TAboutForm& TMainForm::AboutForm()
{
    if (!FAboutForm)
        FAboutForm = new TAboutForm(FInteraction, VersionStatusText(), Endpoints().MakerSiteBase, this);
    return *FAboutForm;
}

TFeedbackForm& TMainForm::FeedbackForm()
{
    if (!FFeedbackForm)
        FFeedbackForm = new TFeedbackForm(FInteraction, Progress(), VersionStatusText(), Endpoints(), this);
    return *FFeedbackForm;
}

// ---------------------------------------------------------------------------------------------
// Settings, export and import

namespace {

const QString kExportFilter = QStringLiteral("Norvan Video Downloader Export Files (*.nvf)");

// The progress dialog of an export or import: no Abort, a normal bar; closed whatever happens.
class TNoAbortProgress {
public:
    TNoAbortProgress(IProgress& Progress, const QString& Text)
        : FProgress(Progress)
    {
        FProgress.ShowProgress(true, Text, false, IProgress::TBarStyle::Normal);
    }
    ~TNoAbortProgress() { FProgress.ShowProgress(false, QString(), false, IProgress::TBarStyle::Normal); }
    TNoAbortProgress(const TNoAbortProgress&) = delete;
    TNoAbortProgress& operator=(const TNoAbortProgress&) = delete;

private:
    IProgress& FProgress;
};

// The bytes of the picture a row shows; empty when it shows none.
QByteArray PreviewBytes(const TVideoUIItem& Row)
{
    if (!Row.PreviewData().isEmpty())
        return Row.PreviewData();
    if (Row.PreviewFile().isEmpty())
        return QByteArray();
    QFile file(Row.PreviewFile());
    if (!file.open(QIODevice::ReadOnly)) {
        LogException(QStringLiteral("TMainForm.E3Click"),
                     QStringLiteral("Cannot read the preview \"%1\". %2").arg(Row.PreviewFile(), file.errorString()));
        return QByteArray();
    }
    return file.readAll();
}

} // namespace

void TMainForm::SettingsBtnClick()
{
    TSettingsForm form(
        *FSettingsManager, *FFormatDataAccess, *FPreferedFormatManager, FInteraction, FKnownLangCodes,
        [this](int SkinIndex) { FSkinName = TSkin::Apply(SkinIndex); }, this);
    form.exec();
}

void TMainForm::E3Click()
{
    const int count = FVideoListModel->Count();
    if (count == 0)
        return;
    const QString path = FInteraction.SaveFileName(QStringLiteral("Export"), kExportFilter, QStringLiteral("nvf"));
    if (path.isEmpty())
        return;
    QString error;
    {
        const TNoAbortProgress progress(Progress(), QStringLiteral("Exporting"));
        // The dialog is seen before the work holds the window.
        TWaitLoop::ServeFor(0);
        std::vector<TEximData> records;
        records.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            const TVideoUIItem& row = FVideoListModel->Item(i);
            records.emplace_back(PreviewBytes(row), row.EncodingTemplates(), FVideoListModel->Info(i));
        }
        TEximWorker::WriteToDisk(TEximWorker::kFormatVersion, records, path, error);
        records.clear();
        TWaitLoop::ServeFor(250);
    }
    if (error.isEmpty())
        FInteraction.MessageBox(QStringLiteral("Exported your video info to file. You can import it later."),
                                QStringLiteral("Success"), IUserInteraction::TIcon::Information,
                                IUserInteraction::TButtons::Ok);
    else
        FInteraction.MessageBox(error, QStringLiteral("Error"), IUserInteraction::TIcon::Error,
                                IUserInteraction::TButtons::Ok);
}

void TMainForm::I2Click()
{
    const QString path = FInteraction.OpenFileName(QStringLiteral("Import"), kExportFilter);
    if (!path.isEmpty())
        ImportFromFile(path);
}

void TMainForm::ImportFromFile(const QString& FilePath)
{
    QString error;
    {
        const TProgressScope scope(Progress(), QStringLiteral("Importing"), IProgress::TBarStyle::Normal);
        IProgress& progress = Progress();
        TWaitLoop::ServeFor(0);
        // The file is read, and its pictures judged, on a thread of its own; the rows come here as
        // their videos are ready. Rows added before an abort stay.
        TImportThread reader(FilePath, FKnownLangCodes);
        reader.start();
        std::vector<TEximData> ready;
        size_t next = 0;
        int added = 0;
        QElapsedTimer slice;
        for (;;) {
            if (progress.AbortCurrentProgress()) {
                reader.Stop();
                break;
            }
            // Read before the records are taken: what the thread made before it ended is there.
            const bool running = reader.IsRunning();
            if (next == ready.size()) {
                ready = reader.TakeRecords();
                next = 0;
            }
            if (ready.empty()) {
                if (!running)
                    break;
                TWaitLoop::ServeFor(10);
                continue;
            }
            // Events are served a few times a second, not for every row: each turn lays out the
            // whole list again, which for thousands of rows would cost more than adding them.
            const int count = std::max(reader.Count(), added + static_cast<int>(ready.size() - next));
            slice.start();
            while (next < ready.size() && !slice.hasExpired(50)) {
                progress.SetProgressText(QStringLiteral("Importing %1 of %2").arg(added + 1).arg(count));
                progress.SetProgress(++added, count);
                AddImportedVideo(ready[next++]);
            }
            TWaitLoop::ServeFor(0);
        }
        // An abort is the user's own end: no message follows it.
        reader.wait();
        const bool aborted = progress.AbortCurrentProgress();
        if (!aborted)
            error = reader.ErrorMsg();
        Log(QStringLiteral("TMainForm.ImportFromFile %1 videos added%2. ")
                    .arg(added)
                    .arg(aborted ? QStringLiteral(", then aborted") : QString()) +
                error,
            kLogInfo);
    }
    if (!error.isEmpty())
        FInteraction.MessageBox(error, QStringLiteral("Error"), IUserInteraction::TIcon::Error,
                                IUserInteraction::TButtons::Ok);
}

void TMainForm::E1Click()
{
    const int count = FVideoListModel->Count();
    if (count == 0)
        return;
    const QString path = FInteraction.SaveFileName(QStringLiteral("Export to text"),
                                                   QStringLiteral("Text Files (*.txt)"), QStringLiteral("txt"));
    if (path.isEmpty())
        return;
    QString error;
    {
        const TNoAbortProgress progress(Progress(), QStringLiteral("Exporting links..."));
        QByteArray text;
        for (int i = 0; i < count; ++i)
            text += FVideoListModel->Info(i).Url().toUtf8() + QByteArrayLiteral("\r\n");
        WriteFileAtomically(path, text, error);
    }
    // A list that could not be written is not passed over in silence.
    if (!error.isEmpty())
        FInteraction.MessageBox(error, QStringLiteral("Error"), IUserInteraction::TIcon::Error,
                                IUserInteraction::TButtons::Ok);
}

void TMainForm::I1Click()
{
    const QString path =
        FInteraction.OpenFileName(QStringLiteral("Import from text"), QStringLiteral("Text files (*.txt)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        FInteraction.MessageBox(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()),
                                QStringLiteral("Error"), IUserInteraction::TIcon::Error,
                                IUserInteraction::TButtons::Ok);
        return;
    }
    const QByteArray bytes = file.readAll();
    // A byte-order mark decides the encoding; without one the system's is used.
    QStringDecoder decoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::System));
    const QString text = decoder.decode(bytes);
    AddVideoLinksInBatch(TBatchAddForm::TextLines(text));
}

void TMainForm::ImportParamProjectFile()
{
    if (FParamProjectFilePath.isEmpty())
        return;
    // Never inside another long operation: its progress dialog would be closed under it.
    if (Progress().IsProgressVisible()) {
        QTimer::singleShot(100, this, &TMainForm::ImportParamProjectFile);
        return;
    }
    const QString path = std::exchange(FParamProjectFilePath, QString());
    ImportFromFile(path);
}
