/*
 * Keeps one TEngineFactsThread at a time. ProbeEngine waits out any previous probe, starts a new
 * one with the engine path, the runtime folders, PATH and the rules, and its finished signal calls
 * EngineProbed on this object's thread. EngineProbed reports the runtime once per probe. After a
 * start-up probe with settings followed, it asks about an old engine, or else about deno, and
 * stores a No in the settings. Accessors that need the probe's result block on the thread;
 * KnownEngineOptions returns empty while it runs instead.
 */
#include "shell/Main.EngineInUse.h"

#include "base/Utils.Downloader.h"
#include "base/Utils.Logger.h"
#include "base/Utils.Methods.h"
#include "base/Utils.Progress.h"
#include "base/Utils.UserInteraction.h"
#include "base/Utils.WaitLoop.h"
#include "maintenance/Manager.DenoInstall.h"
#include "maintenance/Manager.StaleEngine.h"
#include "model/Manager.Settings.h"
#include "model/Types.Settings.h"
#include "process/Threads.EngineFacts.h"

#include <QCoreApplication>
#include <QDate>

#include <utility>

TEngineInUse::TEngineInUse(IUserInteraction& Interaction, const QString& AppDataFolder,
                           std::function<QString()> EnginePath, TAddToLog AddToLog)
    : FInteraction(Interaction)
    , FAppDataFolder(AppDataFolder)
    , FEnginePath(std::move(EnginePath))
    , FAddToLog(std::move(AddToLog))
{
}

TEngineInUse::~TEngineInUse()
{
    // A probe still reading the engine ends before what it reports to goes.
    if (FEngineFacts)
        FEngineFacts->wait();
}

bool TEngineInUse::LoadRules(const QString& InstallFolder, QString& ErrorMsg)
{
    return FJsRuntimeRules.Load(InstallFolder + TJsRuntimeRules::kFileName, ErrorMsg);
}

void TEngineInUse::FollowSettings(TSettingsManager& Settings)
{
    FSettings = &Settings;
    connect(FSettings, &TSettingsManager::Changed, this, &TEngineInUse::SettingsChanged);
}

bool TEngineInUse::UseYoutubeDl() const
{
    return FSettings && FSettings->Settings().UseYoutubeDl;
}

void TEngineInUse::SettingsChanged(const TSettingsChange& Change)
{
    // The runtime the engine takes depends on which engine it is.
    if (Change.Changed(&TSettings::UseYoutubeDl) && FEngineFacts && UseYoutubeDl() != FProbedYoutubeDl)
        ProbeEngine(false);
}

void TEngineInUse::ProbeEngine(bool AtStart)
{
    // The old thread must have ended before unique_ptr destroys it; destroying a QThread that
    // still runs is fatal in Qt.
    if (FEngineFacts)
        FEngineFacts->wait();
    // Reset, so this probe's result is told once, and remember which engine it looks at for
    // SettingsChanged.
    FEngineProbeTold = false;
    FProbedYoutubeDl = UseYoutubeDl();
    FEngineFacts = std::make_unique<TEngineFactsThread>(FEnginePath(), RuntimeFolders(), qEnvironmentVariable("PATH"),
                                                        FJsRuntimeRules);
    // With this as the context, the lambda runs in this object's thread, where the questions may
    // be shown.
    connect(FEngineFacts.get(), &QThread::finished, this, [this, AtStart] { EngineProbed(AtStart); });
    FEngineFacts->start();
}

QStringList TEngineInUse::RuntimeFolders() const
{
    const QString appFolder = QCoreApplication::applicationDirPath();
    // This order is the search order: the per-user folder, then the program folder, then its Tools
    // folder.
    return {FAppDataFolder, appFolder, appFolder + QStringLiteral("/Tools")};
}

void TEngineInUse::LookAgain()
{
    if (!EngineProbeRunning())
        ProbeEngine(false);
}

void TEngineInUse::EngineProbed(bool AtStart)
{
    // Returns when the current probe still runs or its result was already told, so each probe is
    // reported at most once; WaitForEngineProbe waits for FEngineProbeTold.
    if (!FEngineFacts || FEngineFacts->IsRunning() || FEngineProbeTold)
        return;
    FEngineProbeTold = true;
    Log(QStringLiteral("JavaScript runtime: ") + JsRuntimeFinding().Description(), kLogInfo);
    if (!AtStart || !FSettings)
        return;
    // One question at a time: deno may wait for the next start, an updated engine may not need it.
    if (!AskToUpdateOldEngine())
        AskToInstallDeno();
}

bool TEngineInUse::AskToUpdateOldEngine()
{
    const QString engine = UseYoutubeDl() ? QStringLiteral("youtube-dl") : QStringLiteral("yt-dlp");
    const QString version = FEngineFacts->EngineVersion();
    const QDate today = QDate::currentDate();
    // An engine that is not stale returns false, so the deno question may follow.
    if (!TStaleEngine::IsStale(version, today))
        return false;
    const int days = TStaleEngine::AgeInDays(version, today);
    Log(TStaleEngine::Warning(engine, version, days), kLogWarning);
    // The start-up check of the engines updates it anyway.
    if (FSettings->Settings().CheckBackendAtStart ||
        !TStaleEngine::ShouldAsk(engine, version, FSettings->Settings().DeclinedEngineUpdate, today))
        return false;
    // When the question is shown, the warning also goes to the log list the user reads.
    FAddToLog(TStaleEngine::Warning(engine, version, days), ltWarning);
    if (FInteraction.MessageBox(TStaleEngine::Question(engine, version, days), tr("Question"),
                                IUserInteraction::TIcon::Question,
                                IUserInteraction::TButtons::YesNo) == IUserInteraction::TAnswer::Yes) {
        emit EngineUpdateWanted();
        return true;
    }
    // The settings are read again before the one field is set, so the save carries only this
    // change over what is stored.
    FSettings->Load();
    // The next start passes this engine-and-version key to ShouldAsk, which can then skip the same
    // question.
    FSettings->Settings().DeclinedEngineUpdate = TStaleEngine::Key(engine, version);
    FSettings->Save();
    return true;
}

bool TEngineInUse::AskToInstallDeno()
{
    const QString version = TrimBlanks(FEngineFacts->EngineVersion()).toString();
    // No deno question for youtube-dl, for an engine version that takes no runtimes, or when a
    // runtime was found.
    if (UseYoutubeDl() || !FJsRuntimeRules.EngineTakesRuntimes(version) || FEngineFacts->Runtime().Runtime.IsFound())
        return false;
    const QString engine = FJsRuntimeRules.EngineName(version);
    // A No is kept per engine name, so an engine of another name asks again.
    if (FSettings->Settings().DeclinedDenoInstall == engine)
        return false;
    if (FInteraction.MessageBox(tr("%1 needs a JavaScript runtime for some sites. Install deno now?").arg(engine),
                                tr("Question"), IUserInteraction::TIcon::Question,
                                IUserInteraction::TButtons::YesNo) == IUserInteraction::TAnswer::Yes) {
        emit DenoInstallWanted();
        return true;
    }
    FSettings->Load();
    FSettings->Settings().DeclinedDenoInstall = engine;
    FSettings->Save();
    return true;
}

void TEngineInUse::WaitForEngineProbe()
{
    if (!FEngineFacts)
        return;
    FEngineFacts->wait();
    // The end is told through the event queue.
    TWaitLoop::WaitWhile([this] { return !FEngineProbeTold; }, 10);
}

QString TEngineInUse::JsRuntimeValue() const
{
    if (!FEngineFacts || !FSettings)
        return QString();
    // Blocks until the probe has ended, so the version and runtime are final.
    FEngineFacts->wait();
    return TJsRuntimeSearch::EngineJsRuntime(UseYoutubeDl(), FEngineFacts->EngineVersion(),
                                             FEngineFacts->Runtime().Runtime, FJsRuntimeRules);
}

bool TEngineInUse::EngineProbeRunning() const
{
    return FEngineFacts && FEngineFacts->IsRunning();
}

QString TEngineInUse::EngineVersion() const
{
    if (!FEngineFacts)
        return QString();
    FEngineFacts->wait();
    return FEngineFacts->EngineVersion();
}

QStringList TEngineInUse::KnownEngineOptions() const
{
    // Unlike the other accessors, this does not wait: it answers empty while a probe runs.
    if (!FEngineFacts || FEngineFacts->IsRunning() || UseYoutubeDl())
        return {};
    return FEngineFacts->EngineOptions();
}

TJsRuntime TEngineInUse::JsRuntime() const
{
    return JsRuntimeFinding().Runtime;
}

TJsRuntimeFinding TEngineInUse::JsRuntimeFinding() const
{
    if (!FEngineFacts)
        return {};
    FEngineFacts->wait();
    // youtube-dl is never given a runtime: one found is not named as its.
    if (UseYoutubeDl()) {
        TJsRuntimeFinding none;
        none.TakenByNone = QStringLiteral("youtube-dl");
        return none;
    }
    return FEngineFacts->Runtime();
}

bool TEngineInUse::InstallDeno(IUpdateHost& Host, const TRemoteEndpoints& Endpoints, const TNetworkOptions& Network)
{
    {
        // The installer shows the dialog step by step; it is closed however the installation ends.
        const TProgressScope progress(Host.Progress());
        // The scope closes the progress dialog and ends the installer before the new probe.
        TDenoInstaller installer(Host, Endpoints, FAppDataFolder, Network);
        // No deno older than the engine in use takes.
        const QString engine = EngineVersion();
        installer.SetOldestVersion(FJsRuntimeRules.Oldest(engine, QStringLiteral("deno")),
                                   FJsRuntimeRules.EngineName(engine));
        installer.Install(true);
    }
    // The per-user folder is the first place searched.
    ProbeEngine(false);
    // Waiting here makes RuntimeFound read the new probe, not the one before the installation.
    WaitForEngineProbe();
    return RuntimeFound();
}
