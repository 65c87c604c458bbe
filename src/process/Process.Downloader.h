#pragma once

#include "base/Types.Enums.h"
#include "base/Utils.Lifetime.h"
#include "commandline/Types.CommandLine.h"
#include "model/Types.ProgressData.h"
#include "process/Process.ConsoleRunner.h"
#include "process/Process.DownloadHost.h"
#include "process/Process.EngineConfigFile.h"
#include "process/Process.FilePlacement.h"
#include "process/Process.InfoAnswers.h"
#include "process/Process.SitePushback.h"
#include "process/Process.StallWatch.h"
#include "process/Process.StepProgress.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Carries out one download of one video row: runs the command steps one after the other with
// the engine or ffmpeg, reports progress, converts or copies a downloaded subtitle after its
// step, keeps each step's console output under BackendOutputs, cleans up the temporary files
// and moves the finished file into the output folder under the overwrite option.
//
// All events arrive on the main thread; every one is optional. A handler may destroy the process;
// nothing is reported after that. The end of a download is reported once, by DownloadDone, when
// everything is settled: after a failure the temporary files are gone (but after a stall, whose
// files the next try continues), after success the finished file is in place (moved by the host's
// TFileMoves). A process destroyed while its file is moved goes at once and leaves the move to end
// there, unreported. The process knows nothing of its row or of a batch.
class TDownloadProcess {
public:
    using TDownloadProgressEvent = std::function<void(const TProgressData& ProgressData, const QString& StateMsg)>;
    // How the download ended, and the text a row shows for it (empty when skipped).
    using TDownloadDoneEvent = std::function<void(TDownloadEnd How, const QString& Msg)>;
    using TDownloadUpdateState = std::function<void(const QString& StateMsg)>;
    using TDownloadUpdateUIState = std::function<void(TVideoUIState UIState)>;

    // The texts a row shows.
    static const QString kDone;
    static const QString kDownloadFailed;
    static const QString kStoppedByUser;
    static const QString kCopyingTempFile;
    // Followed by " It was kept as "<path>"." naming where the finished file is.
    static const QString kMoveFailed;
    // "No progress for N minutes.": the failure of a step that was ended after Seconds without a
    // sign of life.
    static QString StallMessage(qint64 Seconds);
    // After "Done" when SponsorBlock was asked for but not applied.
    static const QString kSponsorBlockNotApplied;
    // What the row's tooltip says when the SponsorBlock service could not be reached.
    static const QString kSponsorBlockUnreachable;
    // The sentences of a finished download's message that name its files, in English as kept
    // (TRowTexts::English); each ends with its full stop.
    static constexpr const char* kDoneSentence = QT_TRANSLATE_NOOP("TVideoRow", "Done.");
    static constexpr const char* kNoProgressMinutes = QT_TRANSLATE_N_NOOP("TVideoRow", "No progress for %n minute(s).");
    static constexpr const char* kNoProgressSeconds = QT_TRANSLATE_N_NOOP("TVideoRow", "No progress for %n second(s).");
    static constexpr const char* kDoneChapterFiles =
        QT_TRANSLATE_N_NOOP("TVideoRow", "Done: %n chapter file(s) in %1.");
    static constexpr const char* kChapterFilesKept = QT_TRANSLATE_N_NOOP(
        "TVideoRow", "%n chapter file(s) could not be moved to the output folder and were kept in %1.");
    static constexpr const char* kKeptAs = QT_TRANSLATE_NOOP("TVideoRow", "It was kept as \"%1\".");
    static constexpr const char* kItsChapterFilesKept =
        QT_TRANSLATE_N_NOOP("TVideoRow", "Its %n chapter file(s) were kept in %1.");

    // Duration: the video's length in seconds, the total of the ffmpeg steps' progress.
    TDownloadProcess(IDownloadHost& Host, qint64 Duration);
    // Kills a running step with everything it started; no event follows, and a move under way
    // goes on without it.
    ~TDownloadProcess();
    TDownloadProcess(const TDownloadProcess&) = delete;
    TDownloadProcess& operator=(const TDownloadProcess&) = delete;

    // Runs the command line from its first step, or skips it when its final file exists and
    // Overwrite is owSkip.
    void Start(TOverwrite Overwrite);
    // Only while a step runs: ends it with every process it started. DownloadDone(deStopped,
    // "Stopped by user") follows. A step that shows no progress for the command line's StallSeconds
    // (no output, no growth of the download's temporary files) is ended the same way; then
    // DownloadDone(deFailed, StallMessage) follows, and the temporary files stay for the next try
    // (ResumeStub).
    void Stop();

    // The steps to run; the process owns them. Assign a freshly generated list before each start.
    TCommandLine& CommandLine() const { return *FCommandLine; }
    void SetCommandLine(std::unique_ptr<TCommandLine> Value);

    TDownloadProgressEvent DownloadProgress;
    TDownloadDoneEvent DownloadDone;
    TDownloadUpdateState DownloadState;
    // The download began to run its steps (usDownloading).
    TDownloadUpdateUIState DownloadUpdateUIState;

    TDownloadState State() const { return FState; }
    TOverwrite Overwrite() const { return FOverwrite; }
    // The engine's own error text when its step failed ("ERROR: ..."); empty otherwise. The
    // failure's message is a short one when the text is a known one (TEngineErrors).
    const QString& EngineError() const { return FEngineError; }
    // The sign of the site pushing back in the failed step's output; None otherwise.
    TPushback Pushback() const { return FPushback; }
    // Bytes per second of the running engine step; 0 during other steps.
    qint64 DownloadSpeed() const { return FStepProgress.Speed(); }
    // The name the temporary files of a stalled download start with, which it left for the next
    // try to continue; empty after any other end.
    const QString& ResumeStub() const { return FResumeStub; }
    // Where the finished file of the last download was kept when it could not be moved; empty
    // otherwise.
    const QString& KeptFile() const { return FKeptFile; }
    // What the last download could not do as asked, one line each (SponsorBlock left out, no
    // picture, no chapters), in the engine's words where it said so; empty when all went as asked.
    const QStringList& Notes() const { return FNotes; }
    // The files cut out of the finished one, one per chapter, that reached the output folder; those
    // that could not are kept like the finished file, and the end's message names them.
    const QStringList& ChapterFiles() const { return FChapterFiles; }

private:
    void RunNextCommand();
    void StartCommand(const TCommandLineItem& Item);
    // Step Index as it runs: loading the information run's answer while it serves, else reading
    // the link again (the command line keeps the form that ran).
    const TCommandLineItem& LoadOrLookAgain(int Index);
    // After a step that loaded the answer: a stale answer goes, and a step the site refused its
    // media runs once more reading the link; true when it runs again.
    // EngineLooked: the engine itself went to the link when the answer failed it.
    bool LookAgain(const TCommandLineItem& Item, int ExitCode, TPushback Pushback, bool EngineLooked);
    void ProcessRead(const QString& S);
    void ProcessTerminate(int ExitCode);
    // The running step showed no progress for the limit: it is ended like Stop.
    void StepStalled();
    // Runs the engine step that just failed at the SponsorBlock service again without it, and the
    // engine steps after it as well; false when the failure was another one.
    bool RetryWithoutSponsorBlock(const QString& EngineText);
    void AddNote(const QString& Note);
    void SaveBackendOutput(const TCommandLineItem& Item);
    // Turns the subtitle a step downloaded into the file the next steps read.
    bool MakeSubtitleFile(const TCommandLineItem& Item);
    void DownloadFinished(bool Skipped);
    // The end of DownloadFinished once the files are in place.
    void FilesPlaced(bool Skipped, const TFilePlacement::TPlaced& Placed);
    // Ends the download as failed or stopped (after a failed, unstartable or stopped step).
    void DownloadFailed(TDownloadEnd How, const QString& Msg);
    // How a failure of the engine ends: deLimited when the site pushes back, else deFailed.
    TDownloadEnd EngineFailure() const;
    void ClearTempFiles();

    // Raises Event with Args; false when a handler destroyed the process.
    template <typename TEvent, typename... TArgs> bool Raise(const TEvent& Event, TArgs&&... Args);

    IDownloadHost& FHost;
    // The running engine step's account and proxy; deleted after the runner has killed a child.
    TEngineConfigFile FConfigFile;
    // The secrets of the running step (TCommandLineItem::SecretMask, the cookies it was given).
    TSecretMask FStepMask;
    TConsoleRunner FProcess;
    bool FStoppedByUser = false;
    TStallWatch FStallWatch;
    // The running step was ended for want of progress.
    bool FStalled = false;
    QString FResumeStub;
    QString FKeptFile;
    QString FEngineError;
    QString FEngineErrorExplained;
    TPushback FPushback = TPushback::None;
    QStringList FNotes;
    bool FSponsorBlockLeftOut = false;
    // A step already ran again reading the link in this download.
    bool FLookedAgain = false;
    QStringList FChapterFiles;
    TStepProgress FStepProgress;
    std::unique_ptr<TCommandLine> FCommandLine;
    TDownloadState FState = tdsIdle;
    TOverwrite FOverwrite = owOverwrite;
    qint64 FDuration = 0;
    // Ended by the destructor; a handler that destroyed the process, or a move that ends after it,
    // finds it ended.
    TLifetime FLifetime;
};
