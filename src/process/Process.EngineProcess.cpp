/*
 * Wraps one TConsoleRunner run. The constructor names the program and routes the runner's end to
 * Finished. Finished always calls ProcessEnded. It calls ProcessTerminate only when the user did
 * not stop the run and the object is not being released, and it lowers the running flag last.
 */
#include "process/Process.EngineProcess.h"

#include "base/Utils.Logger.h"

TEngineProcess::TEngineProcess(const QString& BackendPath)
    : FBackendPath(BackendPath)
{
    FProcess.SetApplicationName(FBackendPath);
    FProcess.OnTerminate = [this](int ExitCode) { Finished(ExitCode); };
}

TEngineProcess::~TEngineProcess()
{
    FFreed = true;
}

void TEngineProcess::StartEngine(const QString& ArgumentText, const QString& WorkingFolder)
{
    // Reset for each start, so that only a Stop during this run suppresses the reading of its end.
    FStoppedByUser = false;
    FProcess.SetCommandLine(ArgumentText);
    FProcess.SetWorkingFolder(WorkingFolder);
    // Raised before Run and lowered again if Run throws, so a failed start leaves IsRunning false
    // while the exception still reaches the caller.
    FIsRunning = true;
    try {
        FProcess.Run();
    } catch (...) {
        FIsRunning = false;
        throw;
    }
}

void TEngineProcess::Stop()
{
    // Runs before the check below, so that a reading left over after the engine has ended is still
    // asked to end.
    StopReading();
    if (!FProcess.IsRunning())
        return;
    // Set before Terminate, so the end that follows skips ProcessTerminate and ErrorMsg stays
    // unchanged.
    FStoppedByUser = true;
    FProcess.Terminate();
}

void TEngineProcess::Finished(int ExitCode)
{
    ProcessEnded();
    // Runs inside the runner's event: nothing may escape into the event loop, and the run ends
    // whatever the reading did.
    if (!FStoppedByUser && !FFreed) {
        try {
            ProcessTerminate(ExitCode);
        } catch (const std::exception& E) {
            LogException(QStringLiteral("TEngineProcess.ProcessTerminate"), E);
            if (FErrorMsg.isEmpty())
                FErrorMsg = QString::fromUtf8(E.what());
        }
    }
    // Lowered only after the reading, so IsRunning stays true while ProcessTerminate runs.
    FIsRunning = false;
}
