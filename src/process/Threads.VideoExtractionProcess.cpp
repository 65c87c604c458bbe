/*
 * Runs one engine command to its end through TSyncConsoleRunner, collecting standard output and
 * standard error in separate transcripts, with FStopped as the runner's stop flag.
 */
#include "process/Threads.VideoExtractionProcess.h"

#include "base/Utils.Logger.h"
#include "process/Process.SyncConsoleRunner.h"

TVideoExtractionProcessThread::TVideoExtractionProcessThread(const QString& CommandLine, const QString& WorkingFolder)
    : FCommandLine(CommandLine)
    , FWorkingFolder(WorkingFolder)
{
}

void TVideoExtractionProcessThread::Execute()
{
    FIsRunning = true;
    try {
        FExitCode = TSyncConsoleRunner::Execute(
            FCommandLine, [this](const QString& Text) { FOutput.Append(Text, {}); },
            [this](const QString& Text) { FErrors.Append(Text, {}); }, &FStopped, FWorkingFolder);
    } catch (const std::exception& E) {
        // Reported like an engine failure: the reason is the last line.
        LogException(QStringLiteral("TVideoExtractionProcessThread.Execute"), E);
        // The line feeds put the reason on a line of its own, after any piece already collected.
        FErrors.Append(QStringLiteral("\n") + QString::fromUtf8(E.what()) + QStringLiteral("\n"), {});
        FExitCode = kFailedExitCode;
    }
    // Both transcripts are finished before FIsRunning drops, so a reader that sees it false gets
    // whole lines.
    FOutput.Finish({});
    FErrors.Finish({});
    FIsRunning = false;
}

QStringList TVideoExtractionProcessThread::ConsoleOutput() const
{
    return FOutput.Lines() + FErrors.Lines();
}
