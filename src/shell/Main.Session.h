#pragma once

#include "base/Types.Enums.h"
#include "base/Utils.FolderLock.h"
#include "maintenance/Manager.EngineUpdateHost.h"
#include "model/Types.LangCode.h"
#include "model/Types.TempFormat.h"
#include "process/Process.DownloadHost.h"
#include "shell/Main.Startup.h"
#include "subscriptions/Manager.SubscriptionHost.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>

class IUserInteraction;
class TDownloadArchive;
class TEncodingTemplateDataAccess;
class TEngineInUse;
class TFileMoves;
class TFormatDataAccess;
class TInfoAnswers;
class TLogList;
class TPreferedFormatManager;
class TPresetStore;
class TRemoteEndpoints;
class TSettingsChange;
class TSettings;
class TSettingsManager;
class TSubscriptions;
class TVideoReads;
class TVideoInfo;
struct TDownloadContext;
struct TNetworkOptions;

// The run of the program, without a window: the folders and the lock on the temporary folder, the
// tool paths, the known languages, the stores (settings, catalogue, templates, preferred order),
// what every download is prepared from, the log list, the remote services, the engine in use (a
// unit of its own, TEngineInUse) and the moves of finished files. It runs the start-up, lends the
// engine runs that read videos and the videos of rows (TVideoReads), and answers what the download
// processes ask. The list of videos and then the main window
// are made after it (see TProgram); the window shows what it holds and wires the user's commands
// to it. It also hosts the user's subscriptions (TSubscriptions), kept beside the kept list: it
// gives their looks the engine and how it is run, and opens them once the kept list was read.
//
// Its log lines keep the "TMainForm." names the program has always written them under: the log
// files of every version read alike, and whoever searches them finds the same lines.
class TSession : public QObject, public IDownloadHost, public ISubscriptionHost {
    Q_OBJECT
public:
    TSession(IUserInteraction& Interaction, const TAppFolders& Folders);
    // Releases the stores in the order the rest of the program expects; the rows that refer to them
    // are gone by then.
    ~TSession() override;
    TSession(const TSession&) = delete;
    TSession& operator=(const TSession&) = delete;

    // Opens the kept list (its rows come before any other row) and names the temporary files of its
    // rows' interrupted downloads, which the clean-up leaves.
    using TRestoreRows = std::function<QStringList()>;
    // The start-up steps in their order; Args are the command-line arguments without the program
    // name. RestoreRows runs once the stores are loaded.
    void Start(const QStringList& Args, const TRestoreRows& RestoreRows = {});
    // Set by a fatal start-up failure or by "/fileasc": the message loop must not run.
    bool TerminateRequested() const { return FTerminateRequested; }
    // What the first showing of the window clears: the temporary folder (but for KeptStubs, as
    // above), old log files and old transcripts.
    void ClearOldFiles(const QStringList& KeptStubs);

    const TAppFolders& Folders() const { return FFolders; }
    const QString& TempFolder() const override { return FFolders.TempFolder; }
    QString BackendOutputFolder() const override { return FFolders.BackendOutputFolder; }
    // The programs and the catalogue this run uses, found at start.
    const TToolPaths& ToolPaths() const { return FToolPaths; }
    // yt-dlp, or youtube-dl when the settings ask for it.
    QString DownloadEnginePath() const override;
    // The program that runs a command step of the given kind.
    QString BackendPath(TBackend Backend) const override;
    // Outlives the rows: a move whose row is gone ends here, and the end of the program waits for it.
    TFileMoves& FileMoves() override { return *FFileMoves; }

    // The stores exist from Start on. Whoever only reads them gets them read-only; those that
    // write (the settings window, the engine's questions) take the store itself.
    TSettingsManager& SettingsManager() { return *FSettingsManager; }
    const TSettingsManager& SettingsManager() const { return *FSettingsManager; }
    // The live settings.
    const TSettings& Settings() const;
    // The settings window moves the catalogue's entries.
    TFormatDataAccess& FormatDataAccess() { return *FFormatDataAccess; }
    const TFormatDataAccess& FormatDataAccess() const { return *FFormatDataAccess; }
    const TEncodingTemplateDataAccess& EncodingTemplateDataAccess() const { return *FEncodingTemplateDataAccess; }
    const TPreferedFormatManager& PreferedFormatManager() const { return *FPreferedFormatManager; }
    // What every row's download is prepared from.
    const TDownloadContext& DownloadContext() const { return *FDownloadContext; }
    // Where the information runs keep the engine's answers for the downloads.
    TInfoAnswers* InfoAnswers() const { return FInfoAnswers.get(); }
    // The user's presets; Settings → Presets changes them.
    TPresetStore& Presets() { return *FPresetStore; }
    const TPresetStore& Presets() const { return *FPresetStore; }
    const QList<TLangCode>& KnownLangCodes() const { return FKnownLangCodes; }
    const QList<TTempFormat>& TempFormats() const { return FTempFormats; }

    TLogList& Logs() { return *FLogs; }
    const TLogList& Logs() const { return *FLogs; }
    // Appends a line to the in-memory log list and writes it to the log file as "Info".
    void AddToLog(const QString& Msg, TLogType LogType);
    // An adding failure in the log list: a known engine error as its short message, the engine's
    // text beside it.
    void LogAddError(const QString& Error, const QString& Link);

    // The export file named on the command line or by a second start, until it is taken.
    TParamProjectFile& ParamProjectFile() { return FParamProjectFile; }
    const TParamProjectFile& ParamProjectFile() const { return FParamProjectFile; }

    // The remote services of this run: read at the first use from the defaults, endpoints.ini in
    // the install folder and the environment.
    const TRemoteEndpoints& Endpoints() const;
    // How the program's own requests go out: through the proxy the engine gets.
    TNetworkOptions NetworkOptions() const;

    // What is known of the engine in use: its version and the runtime it takes, the start-up
    // questions about it.
    TEngineInUse& Engine() { return *FEngine; }
    const TEngineInUse& Engine() const { return *FEngine; }
    // The executable of Engine this run uses, and a new one installed at Path.
    QString EnginePath(TEngine Engine) const;
    void EngineInstalled(TEngine Engine, const QString& Path);

    // The engine runs that read videos and the videos of rows made from what they read.
    const TVideoReads& Reads() const { return *FReads; }

    // The videos downloaded before (archive.txt), read at the first use; a damaged file is set
    // aside, and DownloadArchiveNotice says so. Consulted and written only while the settings
    // remember downloads.
    TDownloadArchive& DownloadArchive();
    bool RemembersDownloads() const;
    // Whether the video is in the archive; false while downloads are not remembered.
    bool DownloadedBefore(const TVideoInfo& Video);
    // A video whose download is done joins the archive; a failure reaches the log list.
    void RememberDownloaded(const TVideoInfo& Video);

    // The user's subscriptions in the per-user folder; read in Start once the kept list was opened
    // (a damaged list.db is set aside by then), their looks begun by whoever brings the kept rows
    // in (TSubscriptions::Start).
    TSubscriptions& Subscriptions() { return *FSubscriptions; }
    const TSubscriptions& Subscriptions() const { return *FSubscriptions; }
    // What a look at a subscription asks of the run.
    const TSettings& RunSettings() const override { return Settings(); }
    QString JsRuntimeValue() const override;
    QSet<QString> DownloadedIds() override;

signals:
    // The settings were read at start (every field counts as changed), saved, or taken anew from a
    // settings.ini that changed on disk: whoever follows a setting takes it now, when Change says
    // it changed.
    void SettingsChanged(const TSettingsChange& Change);
    // What the user is told of an archive.txt that could not be read; sent from within the call
    // that first needed it, which may be the making of a row.
    void DownloadArchiveNotice(const QString& Notice);
    // What the user is told of a presets file that could not be read, sent when the stores load.
    void PresetsNotice(const QString& Notice);
    // Which of the user's extra engine options are no longer passed on to the engine and why, sent
    // when the stores load, once for each text of options.
    void EngineOptionsNotice(const QString& Notice);
    // What the user is told of subscriptions that could not be read, sent once from Start.
    void SubscriptionsNotice(const QString& Notice);

private:
    void FatalError(const QString& Text);
    // What the application's exception handler does, for start-up steps that run before the event loop.
    void ReportException(const QString& Location, const std::exception& E);
    void LoadStores();
    // Tells once which of the user's extra engine options are left out (EngineOptionsNotice).
    void TellRefusedOptions();

    IUserInteraction& FInteraction;
    TAppFolders FFolders;
    // The temporary folder is this run's until the program ends, also by a crash.
    TFolderLock FTempFolderLock;
    TToolPaths FToolPaths;
    QList<TLangCode> FKnownLangCodes;
    QSet<QString> FKnownCodes;
    QList<TTempFormat> FTempFormats;
    std::unique_ptr<TPreferedFormatManager> FPreferedFormatManager;
    std::unique_ptr<TSettingsManager> FSettingsManager;
    std::unique_ptr<TFormatDataAccess> FFormatDataAccess;
    std::unique_ptr<TEncodingTemplateDataAccess> FEncodingTemplateDataAccess;
    std::unique_ptr<TPresetStore> FPresetStore;
    std::unique_ptr<TDownloadContext> FDownloadContext;
    std::unique_ptr<TInfoAnswers> FInfoAnswers;
    std::unique_ptr<TLogList> FLogs;
    std::unique_ptr<TFileMoves> FFileMoves;
    std::unique_ptr<TDownloadArchive> FDownloadArchive;
    mutable std::unique_ptr<TRemoteEndpoints> FEndpoints;
    std::unique_ptr<TEngineInUse> FEngine;
    std::unique_ptr<TSubscriptions> FSubscriptions;
    std::unique_ptr<TVideoReads> FReads;
    TParamProjectFile FParamProjectFile;
    bool FTerminateRequested = false;
};
