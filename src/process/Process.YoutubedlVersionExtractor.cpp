#include "process/Process.YoutubedlVersionExtractor.h"

#include "base/Utils.Methods.h"

TYoutubedlVersionExtractProcess::TYoutubedlVersionExtractProcess(const QString& VideoLink, const QString& BackendPath)
    : TEngineProcess(BackendPath)
    , FVideoLink(VideoLink)
{
}

void TYoutubedlVersionExtractProcess::Start()
{
    StartEngine(QStringLiteral(" --version"));
}

void TYoutubedlVersionExtractProcess::ProcessTerminate(int ExitCode)
{
    const QStringList& lines = FProcess.ConsoleOutput();
    if (ExitCode != 0) {
        if (!lines.isEmpty())
            FErrorMsg = lines.last();
        return;
    }
    FErrorMsg.clear();
    for (const QString& line : lines) {
        const QStringView trimmed = TrimBlanks(line);
        if (!trimmed.isEmpty()) {
            FVersionStr = trimmed.toString();
            break;
        }
    }
}
