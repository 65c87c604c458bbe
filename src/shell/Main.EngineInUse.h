#pragma once

#include "base/Types.Enums.h"
#include "process/Process.JsRuntime.h"
#include "process/Process.JsRuntimeRules.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class IUpdateHost;
class IUserInteraction;
class TEngineFactsThread;
class TRemoteEndpoints;
class TSettingsChange;
class TSettingsManager;
struct TNetworkOptions;

// What is known of the engine in use beside its path: its version and the JavaScript runtime it
// takes, read off the main thread by a probe, and the table of which runtimes each engine takes. At
// start it asks the two questions a probe may raise (update an old engine, install deno) and
// remembers the engine a No was said for. The session makes it and hands it the settings once they
// are read; it probes again by itself when another engine is chosen.
class TEngineInUse : public QObject {
    Q_OBJECT
public:
    using TAddToLog = std::function<void(const QString& Msg, TLogType LogType)>;
    // EnginePath: the executable of the engine the settings choose. AppDataFolder: the per-user
    // folder, the first place a runtime is looked for. AddToLog: the log list the user reads.
    TEngineInUse(IUserInteraction& Interaction, const QString& AppDataFolder, std::function<QString()> EnginePath,
                 TAddToLog AddToLog);
    // Waits for a probe that still reads the engine.
    ~TEngineInUse() override;
    TEngineInUse(const TEngineInUse&) = delete;
    TEngineInUse& operator=(const TEngineInUse&) = delete;

    // Which runtimes each engine takes (Data/js-runtimes.txt in InstallFolder); without the table
    // no runtime is given to the engine. False with the reason.
    bool LoadRules(const QString& InstallFolder, QString& ErrorMsg);
    const TJsRuntimeRules& JsRuntimeRules() const { return FJsRuntimeRules; }
    // The settings the questions read and write; from now on a change of engine is probed.
    void FollowSettings(TSettingsManager& Settings);

    // Reads the engine's version and finds a JavaScript runtime off the main thread; at start, an
    // old engine is named once the two are known.
    void ProbeEngine(bool AtStart);
    // The runtimes may have come or gone: they are looked for again, unless a probe runs already.
    void LookAgain();
    // Waits until the engine's version and the runtime are known and what they mean was told (the
    // old-engine question at start included).
    void WaitForEngineProbe();
    // Whether a probe is still reading the engine and the runtimes.
    bool EngineProbeRunning() const;
    // The version the engine in use gave at the last probe; empty before the first one.
    QString EngineVersion() const;
    // The long options the engine in use knows; empty while a probe runs, before the first one and
    // for youtube-dl, whose help is not read.
    QStringList KnownEngineOptions() const;
    // The JavaScript runtime the engine in use takes; none before the first probe.
    TJsRuntime JsRuntime() const;
    // The same with the runtime the engine refused when it takes none, as Settings names it; with
    // youtube-dl, which takes none, no runtime.
    TJsRuntimeFinding JsRuntimeFinding() const;
    // Where a runtime is looked for before PATH: the per-user folder, then beside the program.
    QStringList RuntimeFolders() const;
    // The --js-runtimes value for the engine in use; empty when there is none to give.
    QString JsRuntimeValue() const;
    // The runtime as the Settings line names it, whether the engine in use takes one at all
    // (youtube-dl takes none), and whether one it takes was found.
    QString RuntimeDescription() const { return JsRuntimeFinding().Description(); }
    bool TakesRuntime() const { return JsRuntimeFinding().TakenByNone.isEmpty(); }
    bool RuntimeFound() const { return JsRuntime().IsFound(); }

    // Installs deno into the per-user folder, no older one than the engine in use takes, behind
    // Host's progress dialog, and probes again; whether a runtime the engine takes was found then.
    bool InstallDeno(IUpdateHost& Host, const TRemoteEndpoints& Endpoints, const TNetworkOptions& Network);

signals:
    // The user wants the old engine named at start updated.
    void EngineUpdateWanted();
    // The user wants deno installed, which the engine in use needs and no runtime it takes was found.
    void DenoInstallWanted();

private:
    void EngineProbed(bool AtStart);
    // The questions at start about the engine just probed; true when the user was asked.
    bool AskToUpdateOldEngine();
    bool AskToInstallDeno();
    // Another engine chosen is probed at once.
    void SettingsChanged(const TSettingsChange& Change);
    bool UseYoutubeDl() const;

    IUserInteraction& FInteraction;
    QString FAppDataFolder;
    std::function<QString()> FEnginePath;
    TAddToLog FAddToLog;
    TSettingsManager* FSettings = nullptr;
    TJsRuntimeRules FJsRuntimeRules;
    std::unique_ptr<TEngineFactsThread> FEngineFacts;
    // The engine the last probe looked at: yt-dlp, or youtube-dl.
    bool FProbedYoutubeDl = false;
    bool FEngineProbeTold = false;
};
