#pragma once

#include "process/Process.EngineProcess.h"

#include <QString>

// Asks a download-engine executable for its version (" --version") and keeps the first
// non-blank line it prints. Poll IsRunning while serving events; read VersionStr afterwards.
class TYoutubedlVersionExtractProcess : public TEngineProcess {
public:
    TYoutubedlVersionExtractProcess(const QString& VideoLink, const QString& BackendPath);

    // Throws EProcessStartError when the executable cannot be started; IsRunning is false then.
    // Stop leaves VersionStr and ErrorMsg as they were.
    void Start();

    const QString& VersionStr() const { return FVersionStr; }

private:
    void ProcessTerminate(int ExitCode) override;

    QString FVideoLink; // kept for symmetry with the other engine runs; not used
    QString FVersionStr;
};
