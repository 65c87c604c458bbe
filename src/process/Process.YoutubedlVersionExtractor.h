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

    // Whether Text is a version as a whole, as the engines and their release sources write them:
    // numbers joined by points (2026.12.01, a nightly 2026.12.13.235959, youtube-dl's 2021.12.17,
    // 1.2.3), perhaps after a "v" and before a pre-release ("-rc.1"); 64 characters at most.
    static bool IsVersion(const QString& Text);
    // The engine's version in the lines of its standard output: the last line that is a version
    // as a whole, blanks around it aside. A build that tells none gives its last non-blank line,
    // which IsVersion tells apart; empty when the output has none.
    static QString VersionIn(const QStringList& Lines);
    // Runs the engine for its version on the calling thread, within a few seconds; empty when it
    // does not start, does not end in time or tells none.
    static QString ReadVersion(const QString& BackendPath);

private:
    void ProcessTerminate(int ExitCode) override;

    QString FVideoLink; // kept for symmetry with the other engine runs; not used
    QString FVersionStr;
};
