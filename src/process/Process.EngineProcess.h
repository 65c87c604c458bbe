#pragma once

#include "model/Types.Settings.h"
#include "process/Process.ConsoleRunner.h"

#include <QString>

// What every engine run that reads videos is made with: the engine, the folder it runs in (where its
// private config file lies), the settings it reads (copied at construction) and the JavaScript
// runtime it is given (the --js-runtimes value, empty for none).
class TInfoAnswers;

struct TEngineRun {
    QString EnginePath;
    QString TempFolder;
    const TSettings& Settings;
    QString JsRuntime;
    // Where the information runs keep the engine's answer for the downloads; none to keep none.
    TInfoAnswers* Answers = nullptr;
};

// What the short engine runs share (video information, playlist listing, version): one runner
// for the engine, the running flag from Start until the end has been handled, the stop by the
// user after which the end is not read, and the error text. Calling order: start, poll IsRunning
// while serving events (Stop on abort), then read the results. One object serves one run.
class TEngineProcess {
public:
    // Kills an engine that still runs; nothing is reported after that.
    virtual ~TEngineProcess();
    TEngineProcess(const TEngineProcess&) = delete;
    TEngineProcess& operator=(const TEngineProcess&) = delete;

    // Only while the engine runs: kills it. Its end is not read then, so ErrorMsg stays as it was.
    // A reading of its output that goes on is asked to end as well.
    void Stop();

    // From the start until the end has been handled, and while its output is still being read.
    bool IsRunning() const { return FIsRunning || StillReading(); }
    const QString& ErrorMsg() const { return FErrorMsg; }

protected:
    explicit TEngineProcess(const QString& BackendPath);

    // Runs the engine with the argument text in WorkingFolder (empty: the program's own folder).
    // Throws EProcessStartError when it cannot be started; IsRunning is false then.
    void StartEngine(const QString& ArgumentText, const QString& WorkingFolder = QString());
    // At every end, also of a stopped run, before anything is read.
    virtual void ProcessEnded() {}
    // The end of a run that was neither stopped nor released: reads what the engine printed.
    virtual void ProcessTerminate(int ExitCode) = 0;
    // A reading that ProcessTerminate left running on a thread of its own: the run is not over
    // until it ends, and Stop asks it to end.
    virtual bool StillReading() const { return false; }
    virtual void StopReading() {}

    const QString& BackendPath() const { return FBackendPath; }

    TConsoleRunner FProcess;
    QString FErrorMsg;

private:
    void Finished(int ExitCode);

    QString FBackendPath;
    bool FIsRunning = false;
    bool FStoppedByUser = false;
    // Set once the object is being released; a later end is then ignored.
    bool FFreed = false;
};
