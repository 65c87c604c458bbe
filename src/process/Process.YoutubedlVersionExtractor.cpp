#include "process/Process.YoutubedlVersionExtractor.h"

#include "maintenance/Utils.Methods.h"

TYoutubedlVersionExtractProcess::TYoutubedlVersionExtractProcess(const QString& VideoLink, const QString& BackendPath)
    : FVideoLink(VideoLink)
    , FBackendPath(BackendPath)
{
    FProcess.SetApplicationName(FBackendPath);
    FProcess.OnTerminate = [this](int ExitCode) { ProcessTerminate(ExitCode); };
}

TYoutubedlVersionExtractProcess::~TYoutubedlVersionExtractProcess()
{
    FFreed = true;
}

void TYoutubedlVersionExtractProcess::Start()
{
    FStoppedByUser = false;
    FIsRunning = true;
    FProcess.SetCommandLine(QStringLiteral(" --version"));
    try {
        FProcess.Run();
    } catch (...) {
        FIsRunning = false;
        throw;
    }
}

void TYoutubedlVersionExtractProcess::Stop()
{
    if (!FProcess.IsRunning())
        return;
    FStoppedByUser = true;
    FProcess.Terminate();
}

void TYoutubedlVersionExtractProcess::ProcessTerminate(int ExitCode)
{
    if (!FStoppedByUser && !FFreed) {
        const QStringList& lines = FProcess.ConsoleOutput();
        if (ExitCode != 0) {
            if (!lines.isEmpty())
                FErrorMsg = lines.last();
        } else {
            FErrorMsg.clear();
            for (const QString& line : lines) {
                const QStringView trimmed = TrimBlanks(line);
                if (!trimmed.isEmpty()) {
                    FVersionStr = trimmed.toString();
                    break;
                }
            }
        }
    }
    FIsRunning = false;
}
