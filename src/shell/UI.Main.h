#pragma once

#include "maintenance/Types.Log.h"
#include "model/Types.Enums.h"
#include "model/Types.LangCode.h"
#include "model/Types.TempFormat.h"
#include "shell/Main.Startup.h"
#include "shell/UI.ToolBarIcons.h"

#include <QList>
#include <QMainWindow>
#include <QSet>
#include <QStringList>

#include <exception>
#include <memory>

class IUserInteraction;
class TEncodingTemplateDataAccess;
class TFormatDataAccess;
class TPreferedFormatManager;
class TSettingsManager;
class QAction;
class QLabel;
class QListView;
class QMenu;
class QToolBar;
class QToolButton;

// The main window: owner of the folders, tool paths, stores and the video list for the whole run.
class TMainForm : public QMainWindow {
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
    const QString& BackendOutputFolder() const { return FFolders.BackendOutputFolder; }
    const QString& InstallFolder() const { return FFolders.InstallFolder; }
    const QString& ToolsFolder() const { return FFolders.ToolsFolder; }
    const QString& YoutubeDlPath() const { return FToolPaths.YoutubeDlPath; }
    const QString& YTDlpPath() const { return FToolPaths.YTDlpPath; }
    const QString& FFMpegPath() const { return FToolPaths.FFMpegPath; }
    const QString& DbFilePath() const { return FToolPaths.DbFilePath; }
    // yt-dlp, or youtube-dl when the settings ask for it.
    QString DownloadEnginePath() const;
    // The program that runs a command step of the given kind.
    QString BackendPath(TBackend Backend) const;
    // The stores exist from their start-up step on (null before FormCreate).
    TSettingsManager* SettingsManager() const { return FSettingsManager.get(); }
    TFormatDataAccess* FormatDataAccess() const { return FFormatDataAccess.get(); }
    TEncodingTemplateDataAccess* EncodingTemplateDataAccess() const { return FEncodingTemplateDataAccess.get(); }
    TPreferedFormatManager* PreferedFormatManager() const { return FPreferedFormatManager.get(); }
    // The look applied at start-up from the setting SkinIndex.
    const QString& SkinName() const { return FSkinName; }
    const QList<TLangCode>& KnownLangCodes() const { return FKnownLangCodes; }
    const QList<TTempFormat>& TempFormats() const { return FTempFormats; }
    const QList<TLogItem>& Logs() const { return FLogs; }
    const QString& ParamProjectFilePath() const { return FParamProjectFilePath; }
    QString StatusText(int Panel) const;

    // Appends a line to the in-memory log list and writes it to the log file as "Info".
    void AddToLog(const QString& Msg, TLogType LogType);

    // A second start handed over its arguments.
    void JvAppInstances1CmdLineReceived(const QStringList& Args);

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
    void DisableUnwiredCommands();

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

    IUserInteraction& FInteraction;
    TAppFolders FFolders;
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
    QList<TLogItem> FLogs;
    QString FParamProjectFilePath;
    int FUpdateDelayCounter = 0;
    bool FTerminateRequested = false;
    bool FShown = false;

    QToolBar* FTopToolBar = nullptr;
    QListView* FVideoList = nullptr;
    QLabel* FStatusPanels[2] = {nullptr, nullptr};
    QToolButton* FDownloadAllBtn = nullptr;
    QToolButton* FStopAllBtn = nullptr;
    QMenu* FAddLinkMenu = nullptr;
    QMenu* FDropMenu = nullptr;
    QSet<const QAction*> FWiredCommands;
    QList<QPair<QAction*, TToolBarIcons::TPicture>> FToolBarPictures;
};
