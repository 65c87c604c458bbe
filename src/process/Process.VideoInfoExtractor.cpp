/*
 * Runs the engine for one link and reads its JSON dump into a TVideoInfo away from the window's
 * thread. Start writes the config file when the settings need one and starts the engine in the
 * temporary folder. When the process ends, ProcessTerminate hands the exit code and the output
 * lines to a TReading thread, which calls ReadOutput. When parsing leaves an error text and no
 * stop came, RunAgain runs the engine once more, synchronously on that thread, with the same
 * argument text. FStopReading and FAgainLock let StopReading reach that second run.
 */
#include "process/Process.VideoInfoExtractor.h"

#include "base/Utils.Logger.h"
#include "base/Utils.Methods.h"
#include "base/Utils.WorkerThread.h"
#include "commandline/Commandline.Arguments.h"
#include "model/Types.Settings.h"
#include "process/Parse.Json.h"
#include "process/Process.EngineWarnings.h"
#include "process/Process.InfoAnswers.h"
#include "process/Threads.VideoExtractionProcess.h"

#include <QMutexLocker>

#include <utility>

namespace {

const QString kLocation = QStringLiteral("TVideoInfoExtractProcess.ProcessTerminate");

} // namespace

// Gives the reading thread the exit code and a list of lines of its own, so ReadOutput never works
// on the process object's buffers.
class TVideoInfoExtractProcess::TReading : public TWorkerThread {
public:
    TReading(TVideoInfoExtractProcess& Owner, int ExitCode, QStringList Lines)
        : TWorkerThread(kLocation)
        , FOwner(Owner)
        , FExitCode(ExitCode)
        , FLines(std::move(Lines))
    {
    }
    // Waits for the thread before FLines and the owner reference go, since Work uses both.
    ~TReading() override { wait(); }

protected:
    void Work() override { FOwner.ReadOutput(FExitCode, FLines); }
    // An error text already set stays; only an empty one takes the failure message.
    void WorkFailed(const QString& Message) override
    {
        if (FOwner.FErrorMsg.isEmpty())
            FOwner.FErrorMsg = Message;
    }

private:
    TVideoInfoExtractProcess& FOwner;
    int FExitCode;
    QStringList FLines;
};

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
    // Before any run the video is already the link with only the "No subtitles" entry.
    ResetVideoInfo();
}

TVideoInfoExtractProcess::TVideoInfoExtractProcess(const QString& VideoLink, const TEngineRun& Run,
                                                   const TInterfaceFormatList& Catalogue,
                                                   const QList<TLangCode>& KnownLangCodes)
    : TVideoInfoExtractProcess(VideoLink, Run.EnginePath, Run.TempFolder, Run.Settings, Catalogue, KnownLangCodes)
{
    // Start reads FJsRuntime for the config options, so both are set here before any Start.
    SetJsRuntime(Run.JsRuntime);
    SetAnswers(Run.Answers);
}

TVideoInfoExtractProcess::~TVideoInfoExtractProcess()
{
    // Stopping first kills a second run still going on; destroying FReading then only waits for
    // its thread to end.
    StopReading();
    FReading.reset();
}

std::unique_ptr<TVideoInfo> TVideoInfoExtractProcess::NewVideoInfo(const QString& VideoLink)
{
    auto video = std::make_unique<TVideoInfo>();
    video->SetUrl(VideoLink);
    video->Subtitles().append(TSubtitleItem{QString(), QStringLiteral("No subtitles"), QString()});
    return video;
}

QString TVideoInfoExtractProcess::ArgumentText(const QString& VideoLink, bool UseYoutubeDl,
                                               const QString& ConfigFileName)
{
    // Every outside value stays one argument: ordinary values give the engine's usual text.
    return QStringLiteral(" --all-subs -j --no-playlist --playlist-start 1 --playlist-end 1 ") +
           EngineConfigArguments(UseYoutubeDl, ConfigFileName) + QLatin1Char(' ') + LinkArgument(VideoLink);
}

bool TVideoInfoExtractProcess::CreateConfigFile(QString& ErrorMsg)
{
    // Succeeds without writing anything when Start chose no config file; RunAgain calls it again
    // because ProcessEnded removed the first file.
    return FConfigFilePath.isEmpty() ||
           FConfigFile.Create(FConfigFilePath, EngineConfigOptions(FSettings, FJsRuntime), ErrorMsg);
}

void TVideoInfoExtractProcess::Start()
{
    // The engine runs in the temporary folder and finds its config file there by a relative name,
    // which it does not rewrite as it would a path holding "$", "%" or "~".
    const QString configName =
        EngineConfigOptions(FSettings, FJsRuntime).isEmpty() ? QString() : CreateGuidStr() + QStringLiteral(".conf");
    FConfigFilePath = configName.isEmpty() ? QString() : IncludeTrailingPathDelimiter(FTempDir) + configName;
    // FCmd keeps the arguments without the engine path; RunAgain puts the quoted path in front to
    // run it again.
    FCmd = ArgumentText(FVideoLink, FSettings.UseYoutubeDl, configName);
    QString error;
    if (!CreateConfigFile(error))
        throw EProcessStartError(error.toStdString());
    try {
        StartEngine(FCmd, FTempDir);
    } catch (...) {
        // The file goes before the failure is rethrown, so a failed start leaves none behind.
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
    // Parsing runs on TReading, preview fetch included, so the event loop never waits;
    // StillReading reports the reading until its thread ends.
    FReading = std::make_unique<TReading>(*this, ExitCode, FProcess.ConsoleOutput());
    FReading->start();
}

bool TVideoInfoExtractProcess::StillReading() const
{
    return FReading && FReading->IsRunning();
}

void TVideoInfoExtractProcess::StopReading()
{
    // The flag is set before the lock is taken: RunAgain checks it under the same lock before it
    // publishes FAgain, so it either sees the flag and skips the run or has FAgain set for this
    // Stop.
    FStopReading = true;
    const QMutexLocker lock(&FAgainLock);
    if (FAgain)
        FAgain->Stop();
}

void TVideoInfoExtractProcess::ReadOutput(int ExitCode, const QStringList& Lines)
{
    try {
        // After a stop a failed reading stays as it is, and no second run starts.
        if (!ParseConsoleOutput(ExitCode, Lines) && !FStopReading) {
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
    // The first run's file was removed when its process ended; it is written again under the name
    // FCmd already holds.
    if (!CreateConfigFile(error)) {
        // The first run's outcome stands.
        LogException(kLocation, error);
        return;
    }
    TVideoExtractionProcessThread thread(QuoteArgument(BackendPath()) + QLatin1Char(' ') + FCmd, FTempDir);
    {
        const QMutexLocker lock(&FAgainLock);
        // A stop that came while the file was written skips the run and leaves no file.
        if (FStopReading) {
            FConfigFile.Remove();
            return;
        }
        FAgain = &thread;
    }
    // Run on this thread, never started: it has ended when Execute returns.
    thread.Execute();
    {
        const QMutexLocker lock(&FAgainLock);
        // Cleared before the thread object leaves scope, so StopReading never reaches a destroyed
        // object.
        FAgain = nullptr;
    }
    FConfigFile.Remove();
    // A stopped second run is not parsed; the first run's error text stays.
    if (FStopReading)
        return;
    // The result is not needed: FErrorMsg now holds the second run's outcome.
    ParseConsoleOutput(thread.ExitCode(), thread.ConsoleOutput());
}

bool TVideoInfoExtractProcess::ParseConsoleOutput(int ExitCode, const QStringList& Lines)
{
    Log(QStringLiteral("ParseConsoleOutput invoked."), kLogInfo);
    Log(QStringLiteral("ParseConsoleOutput exit code: ") + QString::number(static_cast<quint32>(ExitCode)), kLogInfo);
    QString errorMsg;
    // Warnings never fail the run; the one of a missing runtime is kept with the video.
    bool runtimeMissing = false;
    // Only lines that LogWarningIn accepts are checked for the missing-runtime warning.
    for (const QString& line : Lines)
        if (TEngineWarnings::LogWarningIn(line))
            runtimeMissing = runtimeMissing || TEngineWarnings::IsJsRuntimeMissing(TEngineWarnings::WarningIn(line));
    if (ExitCode == 0) {
        try {
            // A second reading must not add to what a first one left behind.
            ResetVideoInfo();
            // The preview goes the way the engine went.
            TNetworkOptions network;
            network.Proxy = EngineProxy(FSettings);
            TJsonParser parser(FTempDir, FCatalogue, FKnownLangCodes, network);
            parser.Stopped = [this] { return FStopReading.load(); };
            QString jsonStr;
            // The dump is the first line that starts with "{" once blanks are trimmed; with none,
            // jsonStr stays empty.
            for (const QString& line : Lines) {
                const QStringView trimmed = TrimBlanks(line);
                if (trimmed.startsWith(QLatin1Char('{'))) {
                    jsonStr = trimmed.toString();
                    break;
                }
            }
            parser.ParseJson(jsonStr, *FVideoInfo);
            FVideoInfo->SetJsRuntimeMissing(runtimeMissing);
            // A reading with no title fails even with exit code 0; only a titled video has its raw
            // JSON kept, under its URL.
            if (FVideoInfo->Title().isEmpty())
                errorMsg = QStringLiteral("Unable to get video title");
            else if (FAnswers)
                FAnswers->Keep(FVideoInfo->Url(), jsonStr.toUtf8());
        } catch (const std::exception& E) {
            errorMsg = QStringLiteral("Error when getting video title.");
            LogException(kLocation, E);
        }
    } else {
        // A nonzero exit takes the engine's last line that is not a warning as the error, and the
        // video is left as it was.
        errorMsg = TEngineWarnings::LastLineThatIsNoWarning(Lines);
    }
    // Overwrites any earlier text, so a successful second run clears the first run's error.
    FErrorMsg = errorMsg;
    return errorMsg.isEmpty();
}
