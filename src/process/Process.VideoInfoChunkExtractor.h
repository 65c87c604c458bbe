#pragma once

#include "model/Types.LangCode.h"
#include "model/Types.Settings.h"
#include "model/Types.VideoInfo.h"
#include "process/Process.EngineConfigFile.h"
#include "process/Process.EngineProcess.h"
#include "process/Process.WholeLineReader.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

struct TVideoIdentity;

// Runs the download engine once in JSON mode over many links, which it reads from a batch file in
// the temporary folder and answers one after the other, a dump per line as each video is read.
// The engine's start-up, most of a short run, is paid once for all of them. Each dump is read as
// it arrives, on a thread of its own (preview fetch and decode included), and matched to its link
// by the link the engine was given, the link of the video's page or the id.
//
// A link without a video when the run is over (its video failed, its dump could not be read, the
// engine ended early) is for the caller to extract on its own, so that the user sees the engine's
// own error text for it. Calling order: Start, poll IsRunning and take each video once HasVideo
// while serving events (Stop on abort). One object serves one run.
//
// The settings are copied at construction; the catalogue and the known languages are read, not
// owned, must outlive the run and stay unchanged while it reads.
class TVideoInfoChunkExtractProcess : public TEngineProcess {
public:
    // Ids: the id each link was built from, in the same order (empty where there is none).
    TVideoInfoChunkExtractProcess(const QStringList& Links, const QStringList& Ids, const QString& BackendPath,
                                  const QString& TempDir, const TSettings& Settings,
                                  const TInterfaceFormatList& Catalogue, const QList<TLangCode>& KnownLangCodes);
    // The same with the run's engine, folder, settings and runtime.
    TVideoInfoChunkExtractProcess(const QStringList& Links, const QStringList& Ids, const TEngineRun& Run,
                                  const TInterfaceFormatList& Catalogue, const QList<TLangCode>& KnownLangCodes);
    // Stops the reading and waits for it; kills an engine that still runs.
    ~TVideoInfoChunkExtractProcess() override;

    // The engine's --js-runtimes value ("deno:/path"), given through its config file; empty for none.
    void SetJsRuntime(const QString& JsRuntime) { FJsRuntime = JsRuntime; }
    // Throws EProcessStartError when the engine cannot be started; IsRunning is false then.
    void Start();

    int Count() const { return static_cast<int>(FLinks.size()); }
    const QStringList& Links() const { return FLinks; }
    // Whether the video of link Index has been read; may be asked while the run goes on.
    bool HasVideo(int Index) const;
    // The video of link Index once it has been read, else null; handed out once.
    std::unique_ptr<TVideoInfo> TakeVideoInfo(int Index);
    // How many dumps were read into videos so far.
    int VideoCount() const;

    // The argument text of a JSON-mode run over the links of the batch file; it keeps the user's
    // config files away, and with a ConfigFileName it names that file, which holds the account and
    // the proxy, in the engine's own way. Both names are relative to the engine's working folder.
    static QString ArgumentText(bool UseYoutubeDl, const QString& ConfigFileName, const QString& BatchFileName);
    // Whether the engine reads Link back from a batch file exactly as it is: a batch file holds one
    // link a line, and the engine trims each line, skips comment lines and cuts a comment after a
    // blank. Any other link is for a run of its own.
    static bool FitsBatchFile(const QString& Link);

private:
    class TReading;

    void ProcessRead(const QString& Line);
    // A whole line the engine printed: a dump goes to the reading, a warning to the log.
    void ReadWholeLine(const QString& Whole);
    void ProcessEnded() override;
    void ProcessTerminate(int ExitCode) override;
    bool StillReading() const override;
    void StopReading() override;
    // On the reading thread: one dump the engine printed, after its warning of a missing runtime
    // when RuntimeMissing.
    void ReadLine(const QString& Line, bool RuntimeMissing, const std::function<bool()>& Stopped);
    // The link a dump belongs to: the first one without a dump, from the one after the last
    // matched on, whose link or id the dump names; -1 when none.
    int Match(const TVideoIdentity& Identity) const;

    QStringList FLinks;
    QStringList FIds;
    QString FTempDir;
    const TSettings FSettings;
    const TInterfaceFormatList& FCatalogue;
    const QList<TLangCode>& FKnownLangCodes;
    TEngineConfigFile FConfigFile;
    QString FJsRuntime;
    TInfoAnswers* FAnswers = nullptr;
    TEngineConfigFile FBatchFile;
    TWholeLineReader FLines;
    // The engine said it found no JavaScript runtime.
    bool FRuntimeMissing = false;

    // Written by the reading thread, read by the caller's.
    mutable QMutex FLock;
    std::vector<std::unique_ptr<TVideoInfo>> FVideos;
    // Links whose dump came, read or not, so a later dump is not matched to them.
    std::vector<bool> FDumped;
    int FVideoCount = 0;
    // The link after the last one matched: the engine answers in the order of the batch file.
    int FNextExpected = 0;

    std::unique_ptr<TReading> FReading;
};
