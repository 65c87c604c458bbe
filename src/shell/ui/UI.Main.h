#pragma once

#include "base/Utils.FolderLock.h"
#include "model/Types.LangCode.h"
#include "model/Types.TempFormat.h"
#include "process/Process.DownloadHost.h"
#include "process/Process.JsRuntime.h"
#include "shell/Main.Startup.h"
#include "shell/ui/UI.ToolBarIcons.h"
#include "shell/ui/UI.VideoRowHost.h"

#include <QList>
#include <QMainWindow>
#include <QStringList>
#include <QTimer>

#include <exception>
#include <memory>
#include <vector>

class IProgress;
class IUserInteraction;
class TAboutForm;
class TBatchAddForm;
class TBatchModeLaunchManager;
class TEncodingSelectionForm;
class TEncodingTemplateDataAccess;
class TEngineFactsThread;
class TEximData;
class TFileMoves;
class TFeedbackForm;
class TFormatDataAccess;
class TFormatSelectionForm;
class TKeptList;
class TLogForm;
class TLogList;
class TPreferedFormatManager;
class TProgressForm;
class TRemoteEndpoints;
class TSettingsManager;
class TSubtitleSelectionForm;
class TUpdateChecks;
class TUpdateForm;
class TVideoInfo;
class TVideoInfoChunkExtractProcess;
class TVideoInfoChunkExtractProcess;
class TVideoInfoExtractProcess;
struct TExtractedVideo;
struct TExtractedVideo;
class TVideoItemDelegate;
class TVideoListModel;
class TVideoListView;
class TVideoUIItem;
class QAction;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;
class QWheelEvent;
struct TDownloadContext;
struct TNetworkOptions;

// The main window: owner of the folders, tool paths, stores and the video list for the whole run.
// It runs the start-up, lays out the window and wires each command to the unit that does the
// work; its rows and their download processes reach it through their host interfaces.
//
// UI.Main.cpp: start-up, layout and the command table; UI.Main.Videos.cpp: adding videos and the
// rows' host; UI.Main.Queue.cpp: the queue, the status bar and playlists; UI.Main.Maintenance.cpp:
// update checks, feedback, About, settings, export and import; UI.Main.KeptList.cpp: the list kept
// between starts.
class TMainForm : public QMainWindow, public IDownloadHost, public IVideoRowHost {
    Q_OBJECT
public:
    TMainForm(IUserInteraction& Interaction, const TAppFolders& Folders, QWidget* Parent = nullptr);
    ~TMainForm() override;

    // The start-up sequence; Args are the command-line arguments without the program name.
    void FormCreate(const QStringList& Args);
    // Set by a fatal start-up failure or by "/fileasc": the message loop must not run.
    bool TerminateRequested() const { return FTerminateRequested; }
    // Waits until the engine's version and the JavaScript runtime are known and what they mean
    // was told (the old-engine question at start included).
    void WaitForEngineProbe();
    // The JavaScript runtime found; none before the first probe.
    TJsRuntime JsRuntime() const;

    const QString& ProgramTitle() const { return FProgramTitle; }
    const QString& TempFolder() const { return FFolders.TempFolder; }
    const QString& AppDataFolder() const { return FFolders.AppDataFolder; }
    QString BackendOutputFolder() const override { return FFolders.BackendOutputFolder; }
    const QString& InstallFolder() const { return FFolders.InstallFolder; }
    const QString& ToolsFolder() const { return FFolders.ToolsFolder; }
    const QString& YoutubeDlPath() const { return FToolPaths.YoutubeDlPath; }
    const QString& YTDlpPath() const { return FToolPaths.YTDlpPath; }
    const QString& FFMpegPath() const { return FToolPaths.FFMpegPath; }
    const QString& DbFilePath() const { return FToolPaths.DbFilePath; }
    // yt-dlp, or youtube-dl when the settings ask for it.
    QString DownloadEnginePath() const;
    // The program that runs a command step of the given kind.
    QString BackendPath(TBackend Backend) const override;
    // The stores exist from their start-up step on (null before FormCreate).
    TSettingsManager* SettingsManager() const { return FSettingsManager.get(); }
    TSettingsManager& SettingsStore() { return *FSettingsManager; }
    TFormatDataAccess* FormatDataAccess() const { return FFormatDataAccess.get(); }
    TEncodingTemplateDataAccess* EncodingTemplateDataAccess() const { return FEncodingTemplateDataAccess.get(); }
    TPreferedFormatManager* PreferedFormatManager() const { return FPreferedFormatManager.get(); }
    // What every row's download is prepared from (null before FormCreate).
    const TDownloadContext* DownloadContext() const { return FDownloadContext.get(); }
    // The look applied at start-up from the setting SkinIndex.
    const QString& SkinName() const { return FSkinName; }
    const QList<TLangCode>& KnownLangCodes() const { return FKnownLangCodes; }
    const QList<TTempFormat>& TempFormats() const { return FTempFormats; }
    TLogList& Logs() const { return *FLogs; }
    const QString& ParamProjectFilePath() const { return FParamProjectFilePath; }
    QString StatusText(int Panel) const;

    // Appends a line to the in-memory log list and writes it to the log file as "Info".
    void AddToLog(const QString& Msg, TLogType LogType) override;

    // The video list: row i shows video i.
    TVideoListModel& VideoList() const { return *FVideoListModel; }
    TVideoListView& VideoListView() const { return *FVideoList; }
    // The progress dialog every long operation shows (made when first needed).
    IProgress& Progress();

    // ---------------------------------------------------------------------------------------------
    // Adding videos (UI.Main.Videos.cpp)

    // AddVideo leaves ErrorMsg empty when a row was added or the user aborted.
    void AddVideo(const QString& VideoLink, QString& ErrorMsg);
    // A row of the video, to be appended as the next row of the list.
    std::unique_ptr<TVideoUIItem> CreateVideoUIItem(std::unique_ptr<TVideoInfo> VideoInfo);
    // The same with the preview picture from the bytes of an export file.
    std::unique_ptr<TVideoUIItem> CreateImportedVideoUIItem(std::unique_ptr<TVideoInfo> VideoInfo,
                                                            const QByteArray& ImageData);
    // Appends a video read from an export file with its picture; the record hands its video over.
    void AddImportedVideo(TEximData& EximData);
    // Adds each text as one video, behind the progress dialog; the log window shows the failures.
    void AddVideoLinksInBatch(const QStringList& Links);

    void PasteBtnClick();
    void A2Click();
    void A3Click();
    void L2Click();
    void AsSingleVideo1Click();
    // A link was dropped on the list at Position (global coordinates).
    void VideoListLinkDropped(const QString& Link, const QPoint& Position);
    void DropDelayTimerTimer();
    const QString& DroppedUrl() const { return FDroppedUrl; }

    // Builds the command steps of row ItemIndex into its download process, in a batch also queues
    // the row; false with the reason.
    bool PrepareCommandline(int ItemIndex, QString& ErrorMsg, bool IsBatchMode);

    // What the download processes ask.
    qint64 GetDuration(int Index) const override;
    bool IsBatchDownloadMode() const override { return FIsBatchDownloadMode; }
    void BatchModeLaunchNewItemFromProcess() override;
    TFileMoves& FileMoves() override { return *FFileMoves; }

    // What the rows ask.
    IDownloadHost& DownloadHost() override { return *this; }
    IUserInteraction& Interaction() override { return FInteraction; }
    void DeleteVideoUIItem(int Index) override;
    void IncreaseBatchModeSuccessCount() override;
    void IncreaseBatchModeErrorCount() override;
    void IncreaseBatchModeSkippedCount() override;
    void OpenFormatSelection(const QList<TInterfaceFormat*>& Formats, int Index, TSelected Selected) override;
    void OpenSubtitleSelection(const QList<TSubtitleItem>& Subtitles, int Index, TSelected Selected) override;
    void OpenEncodingSelection(const std::vector<const TEncodingTemplate*>& Templates, int Index,
                               TSelected Selected) override;
    void RowChanged(int ItemIndex) override;

    // The windows, made when first needed.
    TLogForm& LogForm();
    TBatchAddForm& BatchAddForm();
    TFormatSelectionForm& FormatSelectionForm();
    TSubtitleSelectionForm& SubtitleSelectionForm();
    TEncodingSelectionForm& EncodingSelectionForm();

    // ---------------------------------------------------------------------------------------------
    // Download All, the queue, Clear List, the status bar; playlists (UI.Main.Queue.cpp)

    void DownloadAllBtnClick();
    void StopAllBtnClick();
    void C1Click();
    void N1Click();
    void P2Click();
    void AsPlaylist1Click();
    void BatchModeDisableUI();
    void BatchModeEnableUI();
    void LogBatchModeNumbers();
    // Scrolls the video list so that row ItemIndex is in view.
    void ScrollToItem(int ItemIndex);
    // The status bar's line of active downloads and their total speed (every 500 ms).
    void ActiveDownloadsUITimerTimer();
    TBatchModeLaunchManager& BatchModeLaunchManager() const { return *FBatchModeLaunchManager; }
    // The parallel count of the running batch.
    int DownloadThreadCount() const { return FDownloadThreadCount; }
    // Lists the videos of a playlist or user link and adds them, behind the progress dialog.
    void AddPlaylist(const QString& Link);
    // Adds one row per id, in the order of the ids; ErrorCount: the ids whose video failed.
    void AddPlaylistVideos(const QStringList& Ids, int& ErrorCount);

    // ---------------------------------------------------------------------------------------------
    // Update checks, feedback, About, settings, export and import (UI.Main.Maintenance.cpp)

    // A second start handed over its arguments.
    void JvAppInstances1CmdLineReceived(const QStringList& Args);

    void SettingsBtnClick();
    void E3Click();
    void I2Click();
    void E1Click();
    void I1Click();
    // Imports the export file FilePath; a failure ends in one "Error" message, after the videos
    // read before it were added.
    void ImportFromFile(const QString& FilePath);
    // Imports the export file named on a command line or by a second start, once, and forgets it.
    // While another long operation shows its progress, the import waits for its end.
    void ImportParamProjectFile();

    // The remote services of this run: read at the first use from the defaults, endpoints.ini in
    // the install folder and the environment.
    const TRemoteEndpoints& Endpoints();
    // How the program's own requests go out: through the proxy the engine gets.
    TNetworkOptions NetworkOptions() const;
    // The whole program-update check behind the progress dialog; unless it finds a new version it
    // goes on into the engine check.
    void CheckProgramUpdate(bool AbortAllowed);
    // The engine checks, youtube-dl first; the yt-dlp check follows unless the user aborted.
    void CheckYoutubeDlUpdate(bool AbortAllowed);
    void CheckYtDlpUpdate(bool AbortAllowed);
    void UpdateProgramCheckDelayTimerTimer();
    void UpdateBackendCheckDelayTimerTimer();
    const QTimer& UpdateProgramCheckDelayTimer() const { return FUpdateProgramCheckDelayTimer; }
    const QTimer& UpdateBackendCheckDelayTimer() const { return FUpdateBackendCheckDelayTimer; }

    void U1Click();
    void C2Click();
    void A4Click();
    void Doante1Click();
    void O1Click();
    void Changelog1Click();

    TUpdateForm& UpdateForm();
    TAboutForm& AboutForm();
    TFeedbackForm& FeedbackForm();

    // ---------------------------------------------------------------------------------------------
    // The list kept between starts (UI.Main.KeptList.cpp)

    void KeptStateChanged() override;
    TKeptList* KeptList() const { return FKeptList.get(); }

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // Shows the kept list's rows (before any other row comes) and from then on tells the store of
    // every change of the list.
    void RestoreKeptList();
    // Follows the setting "Keep the list between starts".
    void ApplyKeepListSetting();
    // The names the temporary files of interrupted downloads start with, which rows may continue.
    QStringList ResumableStubs() const;

    // One command of the menus, pop-up menus and tool bar: its object name, caption, shortcut and
    // what it does (none for a button that only opens a menu).
    struct TCommand {
        const char* Name;
        const char* Caption;
        QKeyCombination Shortcut;
        void (TMainForm::*Handler)();
    };
    static const std::vector<TCommand>& Commands();
    static const TCommand& Command(const char* Name);

    // Start-up, layout and commands (UI.Main.cpp).
    void BuildLayout();
    QMenu* AddMenu(QMenu* Parent, const char* Name, const QString& Title);
    // The commands Names into Menu, in this order.
    void AddCommands(QMenu* Menu, std::initializer_list<const char*> Names);
    QToolButton* AddToolButton(const char* Name, TToolBarIcons::TPicture Picture);
    void DrawToolBarIcons();
    // Connects each menu item and tool-bar button to the handler of its command.
    void WireCommands();
    // Whether the command of Action may run now: the window, the action and every menu it sits
    // in are enabled.
    bool CommandEnabled(const QAction& Action) const;

    void FatalError(const QString& Text);
    // What the application's exception handler does, for start-up steps that run before the event loop.
    void ReportException(const QString& Location, const std::exception& E);
    void LoadStores();
    void LoadKnownLangCodes();
    void CheckParamProjectFile(const QString& Path);
    void RestorePlacement();
    void SavePlacement() const;

    void FormShow();
    void ClearTempFolder();
    void ClearOldLogs();
    void ClearOldBackendOutputs();
    void E4Click();

    // Adding videos (UI.Main.Videos.cpp).
    // A row for the video without its picture: the parts both ways of making a row share.
    std::unique_ptr<TVideoUIItem> BuildVideoUIItem(std::unique_ptr<TVideoInfo> VideoInfo);
    // Asks for a link under Caption; false when the user cancelled or typed no link.
    bool AskForLink(const QString& Caption, QString& Link);
    // Adds one link behind the progress dialog; a failure is logged and shows the log window.
    void AddSingleVideo(const QString& Link, const QString& ProgressText);
    // Appends the video of an ended extraction with its preselected choices; ErrorMsg says why not.
    void AddExtractedVideo(TExtractedVideo Extracted, QString& ErrorMsg);
    // An adding failure in the log window: a known engine error as its short message, the engine's
    // text beside it.
    void LogAddError(const QString& Error, const QString& Link);

    // The queue (UI.Main.Queue.cpp).
    class TBatchHost;
    std::unique_ptr<TVideoInfoExtractProcess> NewVideoInfoExtraction(const QString& Link) const;
    std::unique_ptr<TVideoInfoChunkExtractProcess> NewVideoInfoChunkExtraction(const QStringList& Links,
                                                                               const QStringList& Ids) const;

    // Maintenance (UI.Main.Maintenance.cpp).
    class TUpdateHost;
    void SetUpUpdateCommands();
    // Enables the start-up check the settings ask for; without one, the remembered export file is
    // imported once the window shows.
    void StartDelayedUpdateChecks();
    // Reads the engine's version and finds a JavaScript runtime off the main thread; at start, an
    // old engine is named once the two are known.
    void ProbeEngine(bool AtStart);
    void EngineProbed(bool AtStart);
    // The --js-runtimes value for the engine in use; empty when there is none to give.
    QString JsRuntimeValue() const;
    // Installs deno into the per-user folder and searches the runtime again; the runtime found
    // then, as the Settings line names it, with Found telling whether there is one.
    QString InstallDeno(bool& Found);
    // Imports the export file named on the command line once, then forgets it.
    void ImportRememberedExportFile();
    // Scrolls the video list by the wheel's amount, unless the progress dialog shows; true when
    // the event was taken.
    bool FormMouseWheel(QWheelEvent& Event);
    QString VersionStatusText() const;

    IUserInteraction& FInteraction;
    TAppFolders FFolders;
    // The temporary folder is this run's until the program ends, also by a crash.
    TFolderLock FTempFolderLock;
    TToolPaths FToolPaths;
    QString FProgramTitle;
    QList<TLangCode> FKnownLangCodes;
    QString FKnownLangCodesError;
    QList<TTempFormat> FTempFormats;
    std::unique_ptr<TPreferedFormatManager> FPreferedFormatManager;
    std::unique_ptr<TSettingsManager> FSettingsManager;
    std::unique_ptr<TFormatDataAccess> FFormatDataAccess;
    std::unique_ptr<TEncodingTemplateDataAccess> FEncodingTemplateDataAccess;
    std::unique_ptr<TDownloadContext> FDownloadContext;
    QString FSkinName;
    std::unique_ptr<TLogList> FLogs;
    QString FParamProjectFilePath;
    bool FTerminateRequested = false;
    bool FShown = false;

    bool FIsBatchDownloadMode = false;
    // Outlives the rows: a move whose row is gone ends here, and the window's end waits for it.
    std::unique_ptr<TFileMoves> FFileMoves;
    QString FDroppedUrl;
    int FDropDelayCounter = 0;
    bool FDropAsSingleVideo = true;
    QTimer FDropDelayTimer;

    std::unique_ptr<TVideoListModel> FVideoListModel;
    std::unique_ptr<TVideoItemDelegate> FVideoDelegate;
    QToolBar* FTopToolBar = nullptr;
    TVideoListView* FVideoList = nullptr;
    TProgressForm* FProgressForm = nullptr;
    TLogForm* FLogForm = nullptr;
    TBatchAddForm* FBatchAddForm = nullptr;
    TFormatSelectionForm* FFormatSelectionForm = nullptr;
    TSubtitleSelectionForm* FSubtitleSelectionForm = nullptr;
    TEncodingSelectionForm* FEncodingSelectionForm = nullptr;
    QLabel* FStatusPanels[2] = {nullptr, nullptr};
    QMenu* FAddLinkMenu = nullptr;
    QMenu* FDropMenu = nullptr;
    QList<QPair<QAction*, TToolBarIcons::TPicture>> FToolBarPictures;

    std::unique_ptr<TBatchHost> FBatchHost;
    std::unique_ptr<TBatchModeLaunchManager> FBatchModeLaunchManager;
    int FDownloadThreadCount = 0;
    QTimer FActiveDownloadsUITimer;
    // What BatchModeDisableUI turned off, and BatchModeEnableUI turns on again.
    QList<QAction*> FBatchDisabledActions;

    std::unique_ptr<TRemoteEndpoints> FEndpoints;
    std::unique_ptr<TEngineFactsThread> FEngineFacts;
    bool FEngineProbeTold = false;
    std::unique_ptr<TUpdateHost> FUpdateHost;
    std::unique_ptr<TUpdateChecks> FUpdateChecks;
    QTimer FUpdateProgramCheckDelayTimer;
    QTimer FUpdateBackendCheckDelayTimer;
    TUpdateForm* FUpdateForm = nullptr;
    TAboutForm* FAboutForm = nullptr;
    TFeedbackForm* FFeedbackForm = nullptr;

    std::unique_ptr<TKeptList> FKeptList;
};
