#include "process/Process.VideoInfoExtractor.h"

#include "commandline/Commandline.Arguments.h"
#include "maintenance/Utils.Logger.h"
#include "maintenance/Utils.Methods.h"
#include "model/Types.Settings.h"
#include "process/Parse.Json.h"
#include "process/Threads.VideoExtractionProcess.h"

namespace {

const QString kLocation = QStringLiteral("TVideoInfoExtractProcess.ProcessTerminate");

} // namespace

TVideoInfoExtractProcess::TVideoInfoExtractProcess(const QString& VideoLink, const QString& BackendPath,
                                                   const QString& TempDir, const TSettings& Settings,
                                                   const TInterfaceFormatList& Catalogue,
                                                   const QList<TLangCode>& KnownLangCodes)
    : TEngineProcess(BackendPath)
    , FVideoLink(VideoLink)
    , FTempDir(TempDir)
    , FSettings(Settings)
    , FCatalogue(Catalogue)
    , FKnownLangCodes(KnownLangCodes)
{
    ResetVideoInfo();
}

void TVideoInfoExtractProcess::ResetVideoInfo()
{
    FVideoInfo = std::make_unique<TVideoInfo>();
    FVideoInfo->SetUrl(FVideoLink);
    FVideoInfo->Subtitles().append(TSubtitleItem{QString(), QStringLiteral("No subtitles"), QString()});
}

QString TVideoInfoExtractProcess::ArgumentText(const QString& VideoLink, bool UseYoutubeDl,
                                               const QString& ConfigFileName)
{
    // Every outside value stays one argument: ordinary values give the engine's usual text.
    return QStringLiteral(" --all-subs -j --no-playlist --playlist-start 1 --playlist-end 1 ") +
           (ConfigFileName.isEmpty() ? QString() : EngineConfigArguments(UseYoutubeDl, ConfigFileName)) +
           QLatin1Char(' ') + LinkArgument(VideoLink);
}

bool TVideoInfoExtractProcess::CreateConfigFile(QString& ErrorMsg)
{
    return FConfigFilePath.isEmpty() || FConfigFile.Create(FConfigFilePath, EngineConfigOptions(FSettings), ErrorMsg);
}

void TVideoInfoExtractProcess::Start()
{
    // The engine runs in the temporary folder and finds its config file there by a relative name,
    // which it does not rewrite as it would a path holding "$", "%" or "~".
    const QString configName =
        EngineConfigOptions(FSettings).isEmpty() ? QString() : CreateGuidStr() + QStringLiteral(".conf");
    FConfigFilePath = configName.isEmpty() ? QString() : IncludeTrailingPathDelimiter(FTempDir) + configName;
    FCmd = ArgumentText(FVideoLink, FSettings.UseYoutubeDl, configName);
    QString error;
    if (!CreateConfigFile(error))
        throw EProcessStartError(error.toStdString());
    try {
        StartEngine(FCmd, FTempDir);
    } catch (...) {
        FConfigFile.Remove();
        throw;
    }
}

void TVideoInfoExtractProcess::ProcessEnded()
{
    FConfigFile.Remove();
}

void TVideoInfoExtractProcess::ProcessTerminate(int ExitCode)
{
    try {
        if (!ParseConsoleOutput(ExitCode, FProcess.ConsoleOutput())) {
            Log(QStringLiteral("ProcessTerminate ParseConsoleOutput failed, trying thread."), kLogError);
            RunAgain();
        }
    } catch (const std::exception& E) {
        LogException(kLocation, E);
        if (FErrorMsg.isEmpty())
            FErrorMsg = QString::fromUtf8(E.what());
    }
}

void TVideoInfoExtractProcess::RunAgain()
{
    QString error;
    if (!CreateConfigFile(error)) {
        // The first run's outcome stands.
        LogException(kLocation, error);
        return;
    }
    TVideoExtractionProcessThread thread(QuoteArgument(BackendPath()) + QLatin1Char(' ') + FCmd, FTempDir);
    // Run on this thread, never started: it has ended when Execute returns.
    thread.Execute();
    FConfigFile.Remove();
    ParseConsoleOutput(thread.ExitCode(), thread.ConsoleOutput());
}

bool TVideoInfoExtractProcess::ParseConsoleOutput(int ExitCode, const QStringList& Lines)
{
    Log(QStringLiteral("ParseConsoleOutput invoked."), kLogInfo);
    Log(QStringLiteral("ParseConsoleOutput exit code: ") + QString::number(static_cast<quint32>(ExitCode)), kLogInfo);
    QString errorMsg;
    if (ExitCode == 0) {
        try {
            // A second reading must not add to what a first one left behind.
            ResetVideoInfo();
            TJsonParser parser(FTempDir, FCatalogue, FKnownLangCodes);
            QString jsonStr;
            for (const QString& line : Lines) {
                const QStringView trimmed = TrimBlanks(line);
                if (trimmed.startsWith(QLatin1Char('{'))) {
                    jsonStr = trimmed.toString();
                    break;
                }
            }
            parser.ParseJson(jsonStr, *FVideoInfo);
            if (FVideoInfo->Title().isEmpty())
                errorMsg = QStringLiteral("Unable to get video title");
        } catch (const std::exception& E) {
            errorMsg = QStringLiteral("Error when getting video title.");
            LogException(kLocation, E);
        }
    } else if (!Lines.isEmpty()) {
        errorMsg = Lines.last();
    }
    FErrorMsg = errorMsg;
    return errorMsg.isEmpty();
}
