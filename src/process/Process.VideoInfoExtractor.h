#pragma once

#include "model/Types.LangCode.h"
#include "model/Types.Settings.h"
#include "model/Types.VideoInfo.h"
#include "process/Process.EngineConfigFile.h"
#include "process/Process.EngineProcess.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class TVideoExtractionProcessThread;

// The outcome of one link's extraction as the window adds it: the error text (empty on success)
// and the video.
struct TExtractedVideo {
    QString ErrorMsg;
    std::unique_ptr<TVideoInfo> VideoInfo;
};

// Runs the download engine in JSON mode for one link and turns its dump into a TVideoInfo.
// The dump is read on a thread of its own, preview fetch and decode included, so the window never
// waits for a site's picture; when the run gives nothing usable, that thread runs the engine once
// more and reads its output again. Calling order: Start, poll IsRunning while serving events (Stop
// on abort), then read ErrorMsg and take the VideoInfo. One object serves one run.
//
// The settings are copied at construction; the catalogue and the known languages are read, not
// owned, must outlive the run and stay unchanged while it reads.
class TVideoInfoExtractProcess : public TEngineProcess {
public:
    TVideoInfoExtractProcess(const QString& VideoLink, const QString& BackendPath, const QString& TempDir,
                             const TSettings& Settings, const TInterfaceFormatList& Catalogue,
                             const QList<TLangCode>& KnownLangCodes);
    // The same with the run's engine, folder, settings and runtime.
    TVideoInfoExtractProcess(const QString& VideoLink, const TEngineRun& Run, const TInterfaceFormatList& Catalogue,
                             const QList<TLangCode>& KnownLangCodes);
    // Stops a reading that goes on and waits for it.
    ~TVideoInfoExtractProcess() override;

    // The engine's --js-runtimes value ("deno:/path"), given through its config file; empty for none.
    void SetJsRuntime(const QString& JsRuntime) { FJsRuntime = JsRuntime; }
    // Where the engine's answer is kept for the video's download; none keeps none.
    void SetAnswers(TInfoAnswers* Answers) { FAnswers = Answers; }
    // Throws EProcessStartError when the engine cannot be started; IsRunning is false then.
    // ErrorMsg is empty after a successful run (and after a stop, which reads nothing).
    void Start();

    // The video; null once taken.
    TVideoInfo* VideoInfo() const { return FVideoInfo.get(); }
    std::unique_ptr<TVideoInfo> TakeVideoInfo() { return std::move(FVideoInfo); }
    // The error text and the video, which is taken.
    TExtractedVideo TakeResult() { return TExtractedVideo{FErrorMsg, TakeVideoInfo()}; }
    // A video with the link and only the "No subtitles" entry, as every reading starts from.
    static std::unique_ptr<TVideoInfo> NewVideoInfo(const QString& VideoLink);
    // The argument text of the last start.
    const QString& Cmd() const { return FCmd; }
    // The argument text of a JSON-mode run for the link; it keeps the user's config files away, and
    // with a ConfigFileName it names that file, which holds the account and the proxy, in the
    // engine's own way.
    static QString ArgumentText(const QString& VideoLink, bool UseYoutubeDl, const QString& ConfigFileName);

private:
    class TReading;

    void ProcessEnded() override;
    // Hands the output to the reading thread.
    void ProcessTerminate(int ExitCode) override;
    bool StillReading() const override;
    void StopReading() override;
    // On the reading thread: the output, and when it gives nothing, the engine's second run.
    void ReadOutput(int ExitCode, const QStringList& Lines);
    // Reads the engine's output into the video; true when no error text results.
    bool ParseConsoleOutput(int ExitCode, const QStringList& Lines);
    void ResetVideoInfo() { FVideoInfo = NewVideoInfo(FVideoLink); }
    // Writes the account and proxy of the settings into the config file the command names, when
    // there are any. False with the reason in ErrorMsg.
    bool CreateConfigFile(QString& ErrorMsg);
    // Runs the engine once more, synchronously, with its config file.
    void RunAgain();

    QString FVideoLink;
    std::unique_ptr<TVideoInfo> FVideoInfo;
    QString FTempDir;
    const TSettings FSettings;
    const TInterfaceFormatList& FCatalogue;
    const QList<TLangCode>& FKnownLangCodes;
    QString FCmd;
    // The config file of the run; empty when the settings have no account and no proxy.
    QString FConfigFilePath;
    QString FJsRuntime;
    TInfoAnswers* FAnswers = nullptr;
    TEngineConfigFile FConfigFile;
    std::atomic<bool> FStopReading = false;
    // The second run while it goes on, so that a stop reaches it.
    QMutex FAgainLock;
    TVideoExtractionProcessThread* FAgain = nullptr;
    std::unique_ptr<TReading> FReading;
};
