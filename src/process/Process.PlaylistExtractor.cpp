#include "process/Process.PlaylistExtractor.h"

#include "base/Utils.Methods.h"
#include "commandline/Commandline.Arguments.h"
#include "model/Types.Settings.h"
#include "process/Process.EngineWarnings.h"

TPlaylistExtractProcess::TPlaylistExtractProcess(const QString& VideoLink, const QString& BackendPath,
                                                 const QString& TempDir, const TSettings& Settings)
    : TEngineProcess(BackendPath)
    , FVideoLink(VideoLink)
    , FSettings(Settings)
    , FTempDir(TempDir)
{
    FProcess.OnRead = [this](const QString& Line, bool) { ProcessRead(Line); };
}

TPlaylistExtractProcess::TPlaylistExtractProcess(const QString& VideoLink, const TEngineRun& Run)
    : TPlaylistExtractProcess(VideoLink, Run.EnginePath, Run.TempFolder, Run.Settings)
{
    SetJsRuntime(Run.JsRuntime);
}

TPlaylistExtractProcess::~TPlaylistExtractProcess()
{
    FFreed = true;
}

QString TPlaylistExtractProcess::ArgumentText(const QString& VideoLink, bool UseYoutubeDl,
                                              const QString& ConfigFileName)
{
    // A listing goes without the proxy.
    return QStringLiteral(" -i -s --skip-download ") + EngineConfigArguments(UseYoutubeDl, ConfigFileName) +
           QStringLiteral(" --get-id ") + LinkArgument(VideoLink);
}

void TPlaylistExtractProcess::Start()
{
    FIds.clear();
    FMessages.clear();
    FLines.Clear();
    // The account and the cookies must not stand on a command line every local user can read: the
    // engine finds them in a private file in its working folder.
    const QStringList options = EngineListingConfigOptions(FSettings, FJsRuntime);
    const QString configName = options.isEmpty() ? QString() : CreateGuidStr() + QStringLiteral(".conf");
    if (!configName.isEmpty()) {
        QString error;
        if (!FConfigFile.Create(IncludeTrailingPathDelimiter(FTempDir) + configName, options, error))
            throw EProcessStartError(error.toStdString());
    }
    try {
        StartEngine(ArgumentText(FVideoLink, FSettings.UseYoutubeDl, configName), FTempDir);
    } catch (...) {
        FConfigFile.Remove();
        throw;
    }
}

int TPlaylistExtractProcess::IdCount() const
{
    return FFreed ? 0 : static_cast<int>(FProcess.ConsoleOutput().size());
}

bool TPlaylistExtractProcess::IsId(QStringView Line)
{
    return IsOneWord(Line) && !Line.startsWith(QLatin1String("ERROR:"));
}

void TPlaylistExtractProcess::Collect(const QString& Line)
{
    // A warning is no id.
    if (TEngineWarnings::LogWarningIn(Line))
        return;
    const QStringView trimmed = TrimBlanks(Line);
    if (trimmed.isEmpty())
        return;
    // An error (or anything else the engine said) would become a video that fails to be read.
    (IsId(trimmed) ? FIds : FMessages).append(trimmed.toString());
}

void TPlaylistExtractProcess::ProcessRead(const QString& Line)
{
    FLines.Read(Line, FProcess.LineEnded(), [this](const QString& Whole) { Collect(Whole); });
}

void TPlaylistExtractProcess::ProcessEnded()
{
    FConfigFile.Remove();
}

void TPlaylistExtractProcess::ProcessTerminate(int ExitCode)
{
    // The engine ended by itself, so its last line is whole even without a line feed. After a
    // stop it would be cut off, and is not read.
    FLines.Finish([this](const QString& Whole) { Collect(Whole); });
    const QStringList& lines = FProcess.ConsoleOutput();
    if (ExitCode == 0)
        FErrorMsg.clear();
    else
        FErrorMsg = TEngineWarnings::LastLineThatIsNoWarning(lines);
}
