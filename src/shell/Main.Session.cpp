#include "shell/Main.Session.h"

#include "base/Constants.General.h"
#include "base/Utils.Downloader.h"
#include "base/Utils.Logger.h"
#include "base/Utils.Methods.h"
#include "base/Utils.UserInteraction.h"
#include "base/Utils.WaitLoop.h"
#include "commandline/Commandline.Arguments.h"
#include "commandline/Commandline.ExtraOptions.h"
#include "commandline/Types.DownloadContext.h"
#include "maintenance/Constants.Remote.h"
#include "maintenance/Exim.Worker.h"
#include "maintenance/Manager.DownloadArchive.h"
#include "maintenance/Manager.EngineUpdate.h"
#include "maintenance/Manager.LogList.h"
#include "maintenance/Manager.Presets.h"
#include "maintenance/Types.EximData.h"
#include "maintenance/Utils.FileTypeRegistration.h"
#include "model/DataAccess.EncodingTemplates.h"
#include "model/DataAccess.Formats.h"
#include "model/Manager.PreferedFormat.h"
#include "model/Manager.Settings.h"
#include "model/Types.Settings.h"
#include "model/Types.VideoInfo.h"
#include "process/Process.EngineErrors.h"
#include "process/Process.FileMoves.h"
#include "process/Process.InfoAnswers.h"
#include "process/Process.PlaylistExtractor.h"
#include "process/Process.RowTexts.h"
#include "process/Process.VideoInfoChunkExtractor.h"
#include "process/Process.VideoInfoExtractor.h"
#include "shell/Main.EngineInUse.h"
#include "shell/Main.VideoReads.h"
#include "subscriptions/Manager.Subscriptions.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <utility>

TSession::TSession(IUserInteraction& Interaction, const TAppFolders& Folders)
    : FInteraction(Interaction)
    , FFolders(Folders)
    , FLogs(std::make_unique<TLogList>())
    , FFileMoves(std::make_unique<TFileMoves>())
    , FEngine(std::make_unique<TEngineInUse>(
          Interaction, FFolders.AppDataFolder, [this] { return DownloadEnginePath(); },
          [this](const QString& Msg, TLogType LogType) { AddToLog(Msg, LogType); }))
    , FSubscriptions(std::make_unique<TSubscriptions>(FFolders.AppDataFolder, *this))
    , FReads(std::make_unique<TVideoReads>(*this, FKnownCodes))
{
}

TSession::~TSession()
{
    // A look still running ends first: it reads the settings and the engine.
    FSubscriptions.reset();
    // A probe still reading the engine ends before what it reports to goes.
    FEngine.reset();
    FKnownLangCodes.clear();
    FLogs->Clear();
    FDownloadContext.reset();
    FSettingsManager.reset();
    FTempFormats.clear();
    FPreferedFormatManager.reset();
    FFormatDataAccess.reset();
    FEncodingTemplateDataAccess.reset();
}

void TSession::Start(const QStringList& Args, const TRestoreRows& RestoreRows)
{
    FTempFormats.clear();
    FKnownLangCodes.clear();

    // Known languages and the runtimes each engine takes; a failure is logged once the log file is
    // configured.
    QString rulesError;
    FEngine->LoadRules(FFolders.InstallFolder, rulesError);
    QString langCodesError;
    FKnownLangCodes =
        TStartup::LoadKnownLangCodes(FFolders.InstallFolder + QStringLiteral("langs.txt"), langCodesError);
    for (const TLangCode& language : FKnownLangCodes)
        FKnownCodes.insert(language.Code);

    FLogs->Clear();

    // Folders; a fatal failure still lets the remaining steps run.
    QString tempFolderNote;
    const QString tempFolderName = FFolders.TempFolder;
    if (!TStartup::ForceTempFolder(FFolders.TempFolder, tempFolderNote, FTempFolderLock))
        FatalError(tr("Unable to access temp folder."));
    const bool appDataReady = TStartup::ForceFolder(FFolders.AppDataFolder);
    if (!appDataReady)
        FatalError(tr("Unable to access appdata folder."));
    if (!TStartup::ForceFolder(FFolders.BackendOutputFolder))
        FatalError(tr("Unable to access appdata folder2."));

    // Tool paths as installed.
    FToolPaths = TStartup::InstalledToolPaths(FFolders);

    // From here on every message goes to this start's log file. Without a per-user folder
    // there is no place for it, and every entry would only wait through its retries.
    if (appDataReady)
        TLogger::Instance().Configure(kAppId, FFolders.AppDataFolder, GetTimeStamp(), 10);
    if (!langCodesError.isEmpty())
        Log(QStringLiteral("TMainForm.LoadKnownLangCodes ") + langCodesError, kLogError);
    // Without the table no runtime is given to the engine: one it refuses would cost more.
    if (!rulesError.isEmpty())
        Log(QStringLiteral("TMainForm.LoadJsRuntimeRules ") + rulesError, kLogError);
    if (!tempFolderNote.isEmpty())
        Log(QStringLiteral("TMainForm.FormCreate ") + tempFolderNote, kLogWarning);

    // Finished files that older builds kept in the temporary folder (its name as this build
    // resolves it, and the one every user shared before), which the system empties.
    if (appDataReady) {
        TStartup::MoveOldKeptFiles(FFolders.TempFolder, FFolders.KeptFilesFolder);
        const QString shared = QFileInfo(tempFolderName).absolutePath() + QLatin1Char('/') + kAppId;
        if (shared != tempFolderName && shared != FFolders.TempFolder)
            TStartup::MoveOldKeptFiles(shared, FFolders.KeptFilesFolder);
    }

    // Engines and database into the per-user folder.
    TStartup::CopyBackendsToAppData(FFolders, FToolPaths);

    // Preferred order, settings, output folder, catalogue and templates.
    LoadStores();
    // Which engine is in use is known only now.
    TStartup::LogMissingTools(FToolPaths, FSettingsManager->Settings().UseYoutubeDl);

    // The list of the last run comes first; the downloads its rows continue keep their files.
    const QStringList keptStubs = RestoreRows ? RestoreRows() : QStringList();
    // The subscriptions share list.db with the kept list, which has set a damaged file aside by now.
    if (appDataReady) {
        QString subscriptionsError;
        if (!FSubscriptions->Open(subscriptionsError)) {
            Log(QStringLiteral("TMainForm.FormCreate subscriptions: ") + subscriptionsError, kLogError);
            emit SubscriptionsNotice(subscriptionsError);
        }
    }
    // What crashed runs left in folders of their own beside it.
    TStartup::ClearStaleTempFolders(tempFolderName, keptStubs, FFolders.TempFolder, FFolders.KeptFilesFolder);

    // Command line.
    if (!Args.isEmpty()) {
        if (Args.first() == QLatin1String("/fileasc")) {
            RegisterExportFileType();
            FTerminateRequested = true;
        } else {
            FParamProjectFile.Check(Args.first());
        }
    }
}

void TSession::LoadStores()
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
    connect(FSettingsManager.get(), &TSettingsManager::Changed, this, &TSession::SettingsChanged);
    FEngine->FollowSettings(*FSettingsManager);
    // The look follows the settings from the start.
    emit SettingsChanged(TSettingsChange(FSettingsManager->Settings()));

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
    // Braces: clang before 16 takes no parentheses for an aggregate.
    FDownloadContext = std::make_unique<TDownloadContext>(TDownloadContext{*FSettingsManager, FFolders.TempFolder,
                                                                           FToolPaths.FFMpegPath, *FFormatDataAccess,
                                                                           *FEncodingTemplateDataAccess});
    FDownloadContext->JsRuntime = [this] { return FEngine->JsRuntimeValue(); };
    FDownloadContext->KnownEngineOptions = [this] { return FEngine->KnownEngineOptions(); };
    FDownloadContext->KeptFilesFolder = FFolders.KeptFilesFolder;
    FDownloadContext->SponsorBlockApi = [this] { return Endpoints().SponsorBlockApi; };
    // One look at the site per video: the information runs' answers serve the downloads' steps.
    FInfoAnswers = std::make_unique<TInfoAnswers>(FFolders.TempFolder + QStringLiteral("/answers"));
    FDownloadContext->InfoAnswer = [this](const QString& Link) { return FInfoAnswers->PathOf(Link); };

    FPresetStore = std::make_unique<TPresetStore>(FFolders.AppDataFolder + TPresetStore::FileName());
    QString presetsNotice;
    if (!FPresetStore->Load(FSettingsManager->Settings().PreferedSubLang, presetsNotice)) {
        Log(QStringLiteral("TMainForm.FormCreate presets: ") + presetsNotice, kLogError);
        emit PresetsNotice(presetsNotice);
    }
    FDownloadContext->Presets = [this] { return &FPresetStore->List(); };
    TellRefusedOptions();
}

void TSession::TellRefusedOptions()
{
    TSettings& settings = FSettingsManager->Settings();
    QStringList words;
    QStringList refusals;
    TExtraEngineOptions::Sift(settings.ExtraEngineOptions, words, refusals);
    const QString told = QString::fromLatin1(
        QCryptographicHash::hash(settings.ExtraEngineOptions.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
    if (refusals.isEmpty() || settings.RefusedOptionsTold == told)
        return;
    for (const QString& refusal : refusals)
        Log(QStringLiteral("TSession.TellRefusedOptions ") + refusal, kLogWarning);
    // Kept as told first: the notice waits for the window, and the program may end before.
    settings.RefusedOptionsTold = told;
    try {
        FSettingsManager->Save();
    } catch (const std::exception& E) {
        // Told again at the next start; nothing else depends on it.
        LogException(QStringLiteral("TSession.TellRefusedOptions"), E);
    }
    const QStringList lines = TRowTexts::ShownRefusals(settings.ExtraEngineOptions);
    emit EngineOptionsNotice(tr("These extra engine options (Settings → Downloads) are no longer passed on to the "
                                "engine, and the downloads go on without them:\n\n%1")
                                 .arg(lines.join(QLatin1Char('\n'))));
}

void TSession::ReportException(const QString& Location, const std::exception& E)
{
    LogException(Location, E);
    FInteraction.MessageBox(QString::fromUtf8(E.what()), QGuiApplication::applicationDisplayName(),
                            IUserInteraction::TIcon::Error, IUserInteraction::TButtons::Ok);
}

void TSession::FatalError(const QString& Text)
{
    FInteraction.MessageBox(Text, tr("Fatal Error"), IUserInteraction::TIcon::Error, IUserInteraction::TButtons::Ok);
    FTerminateRequested = true;
}

void TSession::ClearOldFiles(const QStringList& KeptStubs)
{
    if (QFileInfo(FFolders.TempFolder).isDir()) {
        AddToLog(QStringLiteral("Clearing temp folder..."), ltInfo);
        const TStartup::TClearResult result =
            TStartup::ClearFolderFiles(FFolders.TempFolder, QStringLiteral("TMainForm.ClearTempFolder"), KeptStubs);
        AddToLog(QStringLiteral("Removed %1, failed %2.").arg(result.Deleted).arg(result.Failed), ltInfo);
    }
    Log(QStringLiteral("TMainForm.ClearOldLogs."), kLogInfo);
    TStartup::ClearOldFiles(FFolders.AppDataFolder, QStringLiteral("*.nxlog"), QStringLiteral("TMainForm.ClearOldLogs"),
                            [] { TWaitLoop::ServeFor(0); });
    Log(QStringLiteral("TMainForm.ClearOldBackendOutputs"), kLogInfo);
    TStartup::ClearOldFiles(FFolders.BackendOutputFolder, QStringLiteral("*.txt"),
                            QStringLiteral("TMainForm.ClearOldBackendOutputs"), [] { TWaitLoop::ServeFor(0); });
}

const TSettings& TSession::Settings() const
{
    return FSettingsManager->Settings();
}

QString TSession::DownloadEnginePath() const
{
    return FSettingsManager && FSettingsManager->Settings().UseYoutubeDl ? FToolPaths.YoutubeDlPath
                                                                         : FToolPaths.YTDlpPath;
}

QString TSession::BackendPath(TBackend Backend) const
{
    return Backend == bkyoutubedl ? DownloadEnginePath() : FToolPaths.FFMpegPath;
}

void TSession::AddToLog(const QString& Msg, TLogType LogType)
{
    FLogs->Add(Msg, LogType);
    Log(Msg, kLogInfo);
}

void TSession::LogAddError(const QString& Error, const QString& Link)
{
    const QString linkPart = Link.isEmpty() ? QString() : QLatin1Char(' ') + Link;
    // Only the engine's own error lines; the program's messages say what they mean already.
    const QString explained = Error.startsWith(QLatin1String("ERROR:"))
                                  ? TEngineErrors::Explain(Error, FEngine->JsRuntime().IsFound())
                                  : QString();
    if (explained.isEmpty())
        AddToLog(Error + linkPart, ltError);
    else
        AddToLog(explained + linkPart + QStringLiteral(" (") + Error + QLatin1Char(')'), ltError);
}

const TRemoteEndpoints& TSession::Endpoints() const
{
    if (!FEndpoints)
        FEndpoints = std::make_unique<TRemoteEndpoints>(TRemoteEndpoints::Read(FFolders.InstallFolder));
    return *FEndpoints;
}

TNetworkOptions TSession::NetworkOptions() const
{
    TNetworkOptions network;
    if (FSettingsManager)
        network.Proxy = EngineProxy(FSettingsManager->Settings());
    return network;
}

QString TSession::JsRuntimeValue() const
{
    return FEngine->JsRuntimeValue();
}

QSet<QString> TSession::DownloadedIds()
{
    // A copy that shares the set: the look only reads it on its own thread.
    return RemembersDownloads() ? DownloadArchive().Ids() : QSet<QString>();
}

// ---------------------------------------------------------------------------------------------
// The engine's executables

QString TSession::EnginePath(TEngine Engine) const
{
    return Engine == TEngine::YoutubeDl ? FToolPaths.YoutubeDlPath : FToolPaths.YTDlpPath;
}

void TSession::EngineInstalled(TEngine Engine, const QString& Path)
{
    // The per-user copy runs from now on, and wins over Tools and PATH at the next start too.
    Log(QStringLiteral("TMainForm.EngineInstalled %1 at %2").arg(TEngineUpdater::EngineName(Engine), Path), kLogInfo);
    (Engine == TEngine::YoutubeDl ? FToolPaths.YoutubeDlPath : FToolPaths.YTDlpPath) = Path;
    // Whether the new engine takes a runtime depends on its version.
    FEngine->ProbeEngine(false);
}

// ---------------------------------------------------------------------------------------------
// Videos downloaded before

TDownloadArchive& TSession::DownloadArchive()
{
    if (!FDownloadArchive)
        FDownloadArchive = std::make_unique<TDownloadArchive>(FFolders.AppDataFolder + TDownloadArchive::FileName());
    if (!FDownloadArchive->Loaded()) {
        // The first use may come while a row is being made: the window tells of a damage once it
        // is free to.
        QString notice;
        if (!FDownloadArchive->Load(notice))
            emit DownloadArchiveNotice(notice);
    }
    return *FDownloadArchive;
}

bool TSession::RemembersDownloads() const
{
    return FSettingsManager && FSettingsManager->Settings().RememberDownloaded;
}

bool TSession::DownloadedBefore(const TVideoInfo& Video)
{
    return RemembersDownloads() &&
           DownloadArchive().Contains(TDownloadArchive::Key(Video.ExtractorKey(), Video.VideoId()));
}

void TSession::RememberDownloaded(const TVideoInfo& Video)
{
    if (!RemembersDownloads())
        return;
    QString error;
    if (!DownloadArchive().Add(TDownloadArchive::Key(Video.ExtractorKey(), Video.VideoId()), error))
        AddToLog(QStringLiteral("The video could not be remembered as downloaded. ") + error, ltError);
}
