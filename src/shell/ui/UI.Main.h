#pragma once

#include "maintenance/Types.Log.h"
#include "maintenance/Utils.FolderLock.h"
#include "maintenance/Utils.Progress.h"
#include "model/Types.Enums.h"
#include "model/Types.LangCode.h"
#include "model/Types.TempFormat.h"
#include "process/Process.DownloadHost.h"
#include "shell/Main.Startup.h"
#include "shell/ui/UI.ToolBarIcons.h"
#include "shell/ui/UI.VideoRowHost.h"

#include <QList>
#include <QMainWindow>
#include <QStringList>
#include <QTimer>

#include <exception>
#include <memory>

class IUserInteraction;
class TBatchAddForm;
class TBatchModeLaunchManager;
class TEncodingSelectionForm;
class TEximData;
class TEncodingTemplateDataAccess;
class TFormatDataAccess;
class TFormatSelectionForm;
class TLogForm;
class TLogList;
class TPreferedFormatManager;
class TProgressForm;
class TSettingsManager;
class TSubtitleSelectionForm;
class TVideoInfo;
class TVideoInfoChunkExtractProcess;
class TVideoInfoExtractProcess;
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
class TAboutForm;
class TFeedbackForm;
class TRemoteEndpoints;
class TUpdateForm;
struct TNetworkOptions;

// The main window: owner of the folders, tool paths, stores and the video list for the whole run.
// Its rows and their download processes reach it through their host interfaces.
class TMainForm : public QMainWindow, public IDownloadHost, public IVideoRowHost {
    Q_OBJECT
public:
    TMainForm(IUserInteraction& Interaction, const TAppFolders& Folders, QWidget* Parent = nullptr);
    ~TMainForm() override;

    // The start-up sequence; Args are the command-line arguments without the program name.
    void FormCreate(const QStringList& Args);
    // Set by a fatal start-up failure or by "/fileasc": the message loop must not run.
    bool TerminateRequested() const { return FTerminateRequested; }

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
    TFormatDataAccess* FormatDataAccess() const { return FFormatDataAccess.get(); }
    TEncodingTemplateDataAccess* EncodingTemplateDataAccess() const { return FEncodingTemplateDataAccess.get(); }
    TPreferedFormatManager* PreferedFormatManager() const { return FPreferedFormatManager.get(); }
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

    // Adding videos. AddVideo leaves ErrorMsg empty when a row was added or the user aborted.
    void AddVideo(const QString& VideoLink, QString& ErrorMsg);
    // A row for the video, to be appended with it as the next row of the list.
    std::unique_ptr<TVideoUIItem> CreateVideoUIItem(TVideoInfo& VideoInfo);
    // The same with the preview picture from the bytes of an export file.
    std::unique_ptr<TVideoUIItem> CreateImportedVideoUIItem(TVideoInfo& VideoInfo, const QByteArray& ImageData);
    // Appends a video read from an export file with its picture; the record hands its video over.
    void AddImportedVideo(TEximData& EximData);
    // Adds each text as one video, behind the progress dialog; the log window shows the failures.
    void AddVideoLinksInBatch(const QStringList& Links);

    // The commands of the window.
    void PasteBtnClick();
    void A2Click();
    void A3Click();
    void L2Click();
    void AsSingleVideo1Click();
    // A link was dropped on the list at Position (global coordinates).
    void VideoListLinkDropped(const QString& Link, const QPoint& Position);
    void DropDelayTimerTimer();
    const QString& DroppedUrl() const { return FDroppedUrl; }

    // Download All, the queue, Clear List, the status bar; playlists and channels.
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

    // What the download processes ask.
    qint64 GetDuration(int Index) const override;
    bool IsBatchDownloadMode() const override { return FIsBatchDownloadMode; }
    void BatchModeLaunchNewItemFromProcess() override;

    // What the rows ask.
    TSettingsManager& SettingsStore() override { return *FSettingsManager; }
    IDownloadHost& DownloadHost() override { return *this; }
    IUserInteraction& Interaction() override { return FInteraction; }
    bool PrepareCommandline(int ItemIndex, QString& ErrorMsg, bool IsBatchMode) override;
    void DeleteVideoUIItem(int Index) override;
    void UpdateSelectedFormat(int ItemIndex, int SelectedFormatIndex) override;
    void UpdateSelectedSubtitle(int ItemIndex, int SelectedSubtitleIndex) override;
    bool EnableSubtitleList(int ItemIndex) override;
    void UpdateUIItemEncodingTemplates(int Index) override;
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

    // A second start handed over its arguments.
    void JvAppInstances1CmdLineReceived(const QStringList& Args);

    // Settings, export and import.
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

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void BuildLayout();
    QAction* AddCommand(QMenu* Menu, const QString& Name, const QString& Caption, const QKeySequence& Shortcut = {});
    QToolButton* AddToolButton(const QString& Name, const QString& Caption, TToolBarIcons::TPicture Picture);
    void DrawToolBarIcons();
    void WireCommands();
    // Connects the menu item or tool-bar button called Name to Handler.
    void Wire(const QString& Name, void (TMainForm::*Handler)());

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
    // Shows the progress dialog for one adding operation, and closes it whatever happens.
    class TProgressScope;
    // A row for the video without its picture: the parts both ways of making a row share.
    std::unique_ptr<TVideoUIItem> BuildVideoUIItem(TVideoInfo& VideoInfo);
    // Adds one link behind the progress dialog; a failure is logged and shows the log window.
    void AddSingleVideo(const QString& Link, const QString& ProgressText);
    // Appends the video of an ended extraction with its preselected choices; ErrorMsg says why not.
    void AddExtractedVideo(TExtractedVideo Extracted, QString& ErrorMsg);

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
    QString FSkinName;
    std::unique_ptr<TLogList> FLogs;
    QString FParamProjectFilePath;
    int FUpdateDelayCounter = 0;
    bool FTerminateRequested = false;
    bool FShown = false;

    bool FIsBatchDownloadMode = false;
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
    QToolButton* FDownloadAllBtn = nullptr;
    QToolButton* FStopAllBtn = nullptr;
    QMenu* FAddLinkMenu = nullptr;
    QMenu* FDropMenu = nullptr;
    QList<QPair<QAction*, TToolBarIcons::TPicture>> FToolBarPictures;

    // Download All, the queue, the status bar and playlists.
    class TBatchHost;
    std::unique_ptr<TBatchHost> FBatchHost;
    std::unique_ptr<TBatchModeLaunchManager> FBatchModeLaunchManager;
    int FDownloadThreadCount = 0;
    QTimer FActiveDownloadsUITimer;
    // What BatchModeDisableUI turned off, and BatchModeEnableUI turns on again.
    QList<QAction*> FBatchDisabledActions;
    std::unique_ptr<TVideoInfoExtractProcess> NewVideoInfoExtraction(const QString& Link) const;
    std::unique_ptr<TVideoInfoChunkExtractProcess> NewVideoInfoChunkExtraction(const QStringList& Links,
                                                                               const QStringList& Ids) const;
    // ---------------------------------------------------------------------------------------------
    // Update checks, engine update, feedback, About and the small commands of the menus.
public:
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
    // One line of the video list, unless the progress dialog shows.
    void FormMouseWheelDown();
    void FormMouseWheelUp();

    TUpdateForm& UpdateForm();
    TAboutForm& AboutForm();
    TFeedbackForm& FeedbackForm();

protected:
    void wheelEvent(QWheelEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    class TEngineHost;
    void SetUpUpdateCommands();
    // Enables the start-up check the settings ask for; without one, the remembered export file is
    // imported once the window shows.
    void StartDelayedUpdateChecks();
    // Hides the progress dialog, raises the window and imports a remembered export file.
    void FinishEngineUpdate();
    // Imports the export file named on the command line once, then forgets it.
    void ImportRememberedExportFile();
    // True when the wheel event was taken.
    bool FormMouseWheel(const QWheelEvent& Event);
    QString VersionStatusText() const;

    std::unique_ptr<TRemoteEndpoints> FEndpoints;
    QTimer FUpdateProgramCheckDelayTimer;
    QTimer FUpdateBackendCheckDelayTimer;
    TUpdateForm* FUpdateForm = nullptr;
    TAboutForm* FAboutForm = nullptr;
    TFeedbackForm* FFeedbackForm = nullptr;
};
