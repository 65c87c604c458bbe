#pragma once

#include "process/Process.ConsoleTranscript.h"

#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

// Runs the engine once more, to its end, with the synchronous runner. Created suspended; the
// extraction calls Execute directly on its own thread.
class TVideoExtractionProcessThread : public QThread {
public:
    // CommandLine: the quoted engine path, a blank and the argument text.
    // Exit code when the run itself failed (the reason is the last line of ConsoleOutput).
    static constexpr int kFailedExitCode = -1;

    // WorkingFolder: where the engine runs; empty for the program's own folder.
    explicit TVideoExtractionProcessThread(const QString& CommandLine, const QString& WorkingFolder = QString());

    void Execute();
    // Kills the engine when it runs; its exit code then reads as the runner's abort code.
    void Stop() { FStopped = true; }

    int ExitCode() const { return FExitCode; }
    // The lines the engine printed: standard output first, then standard error. The pieces of
    // each stream are joined before they are cut into lines, so a line longer than one read (the
    // JSON dump) stays whole, and a warning on the other stream never lands inside it.
    QStringList ConsoleOutput() const;
    bool IsRunning() const { return FIsRunning; }

protected:
    void run() override { Execute(); }

private:
    QString FCommandLine;
    QString FWorkingFolder;
    std::atomic<bool> FStopped = false;
    std::atomic<int> FExitCode = 0;
    TConsoleTranscript FOutput;
    TConsoleTranscript FErrors;
    std::atomic<bool> FIsRunning = false;
};
