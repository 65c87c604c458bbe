#pragma once

#include "process/Process.ConsoleRunner.h"

#include <QString>

// Asks a download-engine executable for its version (" --version") and keeps the first
// non-blank line it prints. Poll IsRunning while serving events; read VersionStr afterwards.
class TYoutubedlVersionExtractProcess {
public:
    TYoutubedlVersionExtractProcess(const QString& VideoLink, const QString& BackendPath);
    ~TYoutubedlVersionExtractProcess();
    TYoutubedlVersionExtractProcess(const TYoutubedlVersionExtractProcess&) = delete;
    TYoutubedlVersionExtractProcess& operator=(const TYoutubedlVersionExtractProcess&) = delete;

    // Throws EProcessStartError when the executable cannot be started; IsRunning is false then.
    void Start();
    // Only while the engine runs: kills it; VersionStr and ErrorMsg stay as they were.
    void Stop();

    bool IsRunning() const { return FIsRunning; }
    const QString& ErrorMsg() const { return FErrorMsg; }
    const QString& VersionStr() const { return FVersionStr; }

private:
    void ProcessTerminate(int ExitCode);

    QString FVideoLink; // kept for symmetry with the other engine runs; not used
    QString FBackendPath;
    TConsoleRunner FProcess;
    bool FIsRunning = false;
    bool FStoppedByUser = false;
    QString FErrorMsg;
    bool FFreed = false;
    QString FVersionStr;
};
