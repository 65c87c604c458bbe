#include "shell/Main.Session.h"

#include "base/Constants.General.h"
#include "base/Utils.Downloader.h"
#include "base/Utils.Logger.h"
#include "base/Utils.Methods.h"
#include "base/Utils.UserInteraction.h"
#include "base/Utils.WaitLoop.h"
#include "commandline/Commandline.Arguments.h"
#include "commandline/Types.DownloadContext.h"
#include "maintenance/Constants.Remote.h"
#include "maintenance/Exim.Worker.h"
#include "maintenance/Manager.DownloadArchive.h"
#include "maintenance/Manager.EngineUpdate.h"
#include "maintenance/Manager.LogList.h"
#include "maintenance/Manager.StaleEngine.h"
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
#include "process/Process.PlaylistExtractor.h"
#include "process/Process.VideoInfoChunkExtractor.h"
#include "process/Process.VideoInfoExtractor.h"
#include "process/Threads.EngineFacts.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <utility>

TSession::TSession(IUserInteraction& Interaction, const TAppFolders& Folders)
    : FInteraction(Interaction)
    , FFolders(Folders)
    , FLogs(std::make_unique<TLogList>())
    , FFileMoves(std::make_unique<TFileMoves>())
{
}

TSession::~TSession()
{
    // A probe still reading the engine ends before what it reports to goes.
    if (FEngineFacts)
        FEngineFacts->wait();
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
    FJsRuntimeRules.Load(FFolders.InstallFolder + TJsRuntimeRules::kFileName, rulesError);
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
    // What crashed runs left in folders of their own beside it.
    TStartup::ClearStaleTempFolders(tempFolderName, keptStubs, FFolders.TempFolder, FFolders.KeptFilesFolder);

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
    connect(FSettingsManager.get(), &TSettingsManager::Changed, this, &TSession::FollowSettings);
    // The look follows the settings from the start.
    emit SettingsChanged();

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
    FDownloadContext->JsRuntime = [this] { return JsRuntimeValue(); };
    FDownloadContext->KeptFilesFolder = FFolders.KeptFilesFolder;
    FDownloadContext->SponsorBlockApi = [this] { return Endpoints().SponsorBlockApi; };
}

void TSession::FollowSettings()
{
    // The runtime the engine takes depends on which engine it is.
    if (FEngineFacts && FSettingsManager->Settings().UseYoutubeDl != FProbedYoutubeDl)
        ProbeEngine(false);
    emit SettingsChanged();
}

void TSession::ReportException(const QString& Location, const std::exception& E)
{
    LogException(Location, E);
    FInteraction.MessageBox(QString::fromUtf8(E.what()), QGuiApplication::applicationDisplayName(),
                            IUserInteraction::TIcon::Error, IUserInteraction::TButtons::Ok);
}

void TSession::FatalError(const QString& Text)
{
    FInteraction.MessageBox(Text, QStringLiteral("Fatal Error"), IUserInteraction::TIcon::Error,
                            IUserInteraction::TButtons::Ok);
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
    const QString explained =
        Error.startsWith(QLatin1String("ERROR:")) ? TEngineErrors::Explain(Error, JsRuntime().IsFound()) : QString();
    if (explained.isEmpty())
        AddToLog(Error + linkPart, ltError);
    else
        AddToLog(explained + linkPart + QStringLiteral(" (") + Error + QLatin1Char(')'), ltError);
}

void TSession::CheckParamProjectFile(const QString& Path)
{
    const QString checked = TStartup::CheckParamProjectFile(Path);
    if (!checked.isEmpty())
        FParamProjectFilePath = checked;
}

QString TSession::TakeParamProjectFile()
{
    return std::exchange(FParamProjectFilePath, QString());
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

// ---------------------------------------------------------------------------------------------
// The engine

void TSession::ProbeEngine(bool AtStart)
{
    if (FEngineFacts)
        FEngineFacts->wait();
    const QString appFolder = QCoreApplication::applicationDirPath();
    FEngineProbeTold = false;
    FProbedYoutubeDl = FSettingsManager && FSettingsManager->Settings().UseYoutubeDl;
    FEngineFacts = std::make_unique<TEngineFactsThread>(
        DownloadEnginePath(), QStringList{FFolders.AppDataFolder, appFolder, appFolder + QStringLiteral("/Tools")},
        qEnvironmentVariable("PATH"), FJsRuntimeRules);
    connect(FEngineFacts.get(), &QThread::finished, this, [this, AtStart] { EngineProbed(AtStart); });
    FEngineFacts->start();
}

void TSession::EngineProbed(bool AtStart)
{
    if (!FEngineFacts || FEngineFacts->IsRunning() || FEngineProbeTold)
        return;
    FEngineProbeTold = true;
    Log(QStringLiteral("JavaScript runtime: ") + JsRuntimeFinding().Description(), kLogInfo);
    if (!AtStart || !FSettingsManager)
        return;
    // One question at a time: deno may wait for the next start, an updated engine may not need it.
    if (!AskToUpdateOldEngine())
        AskToInstallDeno();
}

bool TSession::AskToUpdateOldEngine()
{
    const QString engine =
        FSettingsManager->Settings().UseYoutubeDl ? QStringLiteral("youtube-dl") : QStringLiteral("yt-dlp");
    const QString version = FEngineFacts->EngineVersion();
    const QDate today = QDate::currentDate();
    if (!TStaleEngine::IsStale(version, today))
        return false;
    const int days = TStaleEngine::AgeInDays(version, today);
    Log(TStaleEngine::Warning(engine, version, days), kLogWarning);
    // The start-up check of the engines updates it anyway.
    if (FSettingsManager->Settings().CheckBackendAtStart ||
        !TStaleEngine::ShouldAsk(engine, version, FSettingsManager->Settings().DeclinedEngineUpdate, today))
        return false;
    AddToLog(TStaleEngine::Warning(engine, version, days), ltWarning);
    if (FInteraction.MessageBox(TStaleEngine::Question(engine, version, days), QStringLiteral("Question"),
                                IUserInteraction::TIcon::Question,
                                IUserInteraction::TButtons::YesNo) == IUserInteraction::TAnswer::Yes) {
        emit EngineUpdateWanted();
        return true;
    }
    FSettingsManager->Load();
    FSettingsManager->Settings().DeclinedEngineUpdate = TStaleEngine::Key(engine, version);
    FSettingsManager->Save();
    return true;
}

bool TSession::AskToInstallDeno()
{
    const QString version = TrimBlanks(FEngineFacts->EngineVersion()).toString();
    if (FSettingsManager->Settings().UseYoutubeDl || !FJsRuntimeRules.EngineTakesRuntimes(version) ||
        FEngineFacts->Runtime().Runtime.IsFound())
        return false;
    const QString engine = FJsRuntimeRules.EngineName(version);
    if (FSettingsManager->Settings().DeclinedDenoInstall == engine)
        return false;
    if (FInteraction.MessageBox(
            QStringLiteral("%1 needs a JavaScript runtime for some sites. Install deno now?").arg(engine),
            QStringLiteral("Question"), IUserInteraction::TIcon::Question,
            IUserInteraction::TButtons::YesNo) == IUserInteraction::TAnswer::Yes) {
        emit DenoInstallWanted();
        return true;
    }
    FSettingsManager->Load();
    FSettingsManager->Settings().DeclinedDenoInstall = engine;
    FSettingsManager->Save();
    return true;
}

void TSession::WaitForEngineProbe()
{
    if (!FEngineFacts)
        return;
    FEngineFacts->wait();
    // The end is told through the event queue.
    TWaitLoop::WaitWhile([this] { return !FEngineProbeTold; }, 10);
}

QString TSession::JsRuntimeValue() const
{
    if (!FEngineFacts || !FSettingsManager)
        return QString();
    FEngineFacts->wait();
    return TJsRuntimeSearch::EngineJsRuntime(FSettingsManager->Settings().UseYoutubeDl, FEngineFacts->EngineVersion(),
                                             FEngineFacts->Runtime().Runtime, FJsRuntimeRules);
}

bool TSession::EngineProbeRunning() const
{
    return FEngineFacts && FEngineFacts->IsRunning();
}

QString TSession::EngineVersion() const
{
    if (!FEngineFacts)
        return QString();
    FEngineFacts->wait();
    return FEngineFacts->EngineVersion();
}

TJsRuntime TSession::JsRuntime() const
{
    return JsRuntimeFinding().Runtime;
}

TJsRuntimeFinding TSession::JsRuntimeFinding() const
{
    if (!FEngineFacts)
        return {};
    FEngineFacts->wait();
    // youtube-dl is never given a runtime: one found is not named as its.
    if (FSettingsManager && FSettingsManager->Settings().UseYoutubeDl) {
        TJsRuntimeFinding none;
        none.TakenByNone = QStringLiteral("youtube-dl");
        return none;
    }
    return FEngineFacts->Runtime();
}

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
    ProbeEngine(false);
}

// ---------------------------------------------------------------------------------------------
// Videos

std::unique_ptr<TVideoInfoExtractProcess> TSession::NewVideoInfoExtraction(const QString& Link) const
{
    auto extraction = std::make_unique<TVideoInfoExtractProcess>(
        Link, DownloadEnginePath(), FFolders.TempFolder, FSettingsManager->Settings(),
        FFormatDataAccess->InterfaceFormats(), FKnownLangCodes);
    extraction->SetJsRuntime(JsRuntimeValue());
    return extraction;
}

std::unique_ptr<TVideoInfoChunkExtractProcess> TSession::NewVideoInfoChunkExtraction(const QStringList& Links,
                                                                                     const QStringList& Ids) const
{
    auto extraction = std::make_unique<TVideoInfoChunkExtractProcess>(
        Links, Ids, DownloadEnginePath(), FFolders.TempFolder, FSettingsManager->Settings(),
        FFormatDataAccess->InterfaceFormats(), FKnownLangCodes);
    extraction->SetJsRuntime(JsRuntimeValue());
    return extraction;
}

std::unique_ptr<TPlaylistExtractProcess> TSession::NewPlaylistExtraction(const QString& Link) const
{
    auto listing = std::make_unique<TPlaylistExtractProcess>(Link, DownloadEnginePath(), FFolders.TempFolder,
                                                             FSettingsManager->Settings());
    listing->SetJsRuntime(JsRuntimeValue());
    return listing;
}

std::unique_ptr<TVideoInfo> TSession::ExtractedVideo(TExtractedVideo Extracted, QString& ErrorMsg) const
{
    ErrorMsg.clear();
    if (!Extracted.ErrorMsg.isEmpty()) {
        ErrorMsg = Extracted.ErrorMsg;
        return nullptr;
    }
    std::unique_ptr<TVideoInfo> info = std::move(Extracted.VideoInfo);
    if (!info || info->InterfaceFormats().empty()) {
        ErrorMsg = QStringLiteral("Unable to extract formats.");
        return nullptr;
    }
    if (info->Title().isEmpty()) {
        ErrorMsg = QStringLiteral("Unable to extract title.");
        return nullptr;
    }
    info->PreselectChoices(FFormatDataAccess->InterfaceFormats(), FSettingsManager->Settings().PreferedSubLang);
    return info;
}

std::unique_ptr<TVideoInfo> TSession::ImportedVideo(TEximData& Record) const
{
    std::unique_ptr<TVideoInfo> info = Record.TakeVideoInfo();
    // What the file does not keep comes from the catalogue, before the row asks for it.
    if (info)
        TEximWorker::RestoreFromCatalogue(*info, FFormatDataAccess->InterfaceFormats());
    return info;
}

std::unique_ptr<TVideoInfo> TSession::KeptVideo(TEximData& Record) const
{
    if (TVideoInfo* info = Record.OwnedVideoInfo())
        TEximWorker::KeepKnownSubtitles(*info, FKnownCodes);
    return ImportedVideo(Record);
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
