#pragma once

#include "process/Process.EngineProcess.h"

#include <QString>
#include <QStringList>

// Asks a download-engine executable for its version (" --ignore-config --version"). Poll IsRunning
// while serving events; read VersionStr afterwards.
//
// The version is read from standard output alone: Python warnings on standard error (a
// distribution's "RequestsDependencyWarning: urllib3 (2.0.7) ...") come before it and hold
// numbers of their own.
class TYoutubedlVersionExtractProcess : public TEngineProcess {
public:
    TYoutubedlVersionExtractProcess(const QString& VideoLink, const QString& BackendPath);

    // Throws EProcessStartError when the executable cannot be started; IsRunning is false then.
    // Stop leaves VersionStr and ErrorMsg as they were.
    void Start();

    const QString& VersionStr() const { return FVersionStr; }

    // The engine's version in the lines of its standard output: the last line that is a version
    // as a whole, blanks around it aside (2026.12.01, a nightly 2026.12.13.235959, youtube-dl's
    // 2021.12.17); empty when there is none.
    static QString VersionIn(const QStringList& Lines);
    // Runs the engine for its version on the calling thread, within a few seconds; empty when it
    // does not start, does not end in time or tells none.
    static QString ReadVersion(const QString& BackendPath);

private:
    void ProcessTerminate(int ExitCode) override;

    QString FVideoLink; // kept for symmetry with the other engine runs; not used
    QString FVersionStr;
};
