#include "process/Process.Downloader.h"

#include "process/Process.RowTexts.h"

#include "base/Utils.AtomicFile.h"
#include "base/Utils.Logger.h"
#include "base/Utils.Methods.h"
#include "base/Utils.Platform.h"
#include "commandline/Commandline.Arguments.h"
#include "commandline/Commandline.Finishing.h"
#include "commandline/Commandline.SponsorBlock.h"
#include "process/Process.EngineErrors.h"
#include "process/Process.EngineWarnings.h"
#include "process/Process.FileMoves.h"
#include "process/Utils.VttToStr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

// The folders the files lie in, each quoted once: "\"/a\"" or "\"/a\", \"/b\"".
QString FoldersText(const QStringList& Files)
{
    QStringList folders;
    for (const QString& file : Files) {
        const QString folder = QLatin1Char('"') + QDir::toNativeSeparators(QFileInfo(file).path()) + QLatin1Char('"');
        if (!folders.contains(folder))
            folders.append(folder);
    }
    return folders.join(QStringLiteral(", "));
}

int Count(const QStringList& Files)
{
    return static_cast<int>(Files.size());
}

// A copy to another volume is background work: the window's thread comes first.
void LowerThisThreadsPriority()
{
#ifdef Q_OS_WIN
    ::SetThreadPriority(::GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
#else
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
#endif
}

} // namespace

// Kept in English (the kept list stores a row's state so); a row shows them translated.
const QString TDownloadProcess::kDone = QStringLiteral(QT_TRANSLATE_NOOP("TVideoRow", "Done"));
const QString TDownloadProcess::kDownloadFailed = QStringLiteral(QT_TRANSLATE_NOOP("TVideoRow", "Download failed."));
const QString TDownloadProcess::kStoppedByUser = QStringLiteral(QT_TRANSLATE_NOOP("TVideoRow", "Stopped by user"));
const QString TDownloadProcess::kCopyingTempFile =
    QStringLiteral(QT_TRANSLATE_NOOP("TVideoRow", "Copying temp file, please wait..."));
const QString TDownloadProcess::kMoveFailed = QStringLiteral(
    QT_TRANSLATE_NOOP("TVideoRow", "Download failed. The file could not be moved to the output folder."));

QString TDownloadProcess::StallMessage(qint64 Seconds)
{
    // The settings give whole minutes; shorter limits are the tests'.
    const bool minutes = Seconds % 60 == 0;
    return TRowTexts::English(minutes ? kNoProgressMinutes : kNoProgressSeconds, {},
                              static_cast<int>(minutes ? Seconds / 60 : Seconds));
}
const QString TDownloadProcess::kSponsorBlockNotApplied =
    QStringLiteral(QT_TRANSLATE_NOOP("TVideoRow", "SponsorBlock was not applied."));
const QString TDownloadProcess::kSponsorBlockUnreachable = QStringLiteral(QT_TRANSLATE_NOOP(
    "TVideoRow", "The SponsorBlock service could not be reached, so the video was downloaded without it."));

TDownloadProcess::TDownloadProcess(IDownloadHost& Host, qint64 Duration)
    : FHost(Host)
    , FCommandLine(std::make_unique<TCommandLine>())
    , FDuration(Duration)
{
    // The state text shows each progress update as the step wrote it; the transcript keeps what
    // a console shows.
    FProcess.OnRead = [this](const QString&, bool) { ProcessRead(FProcess.LastUpdate()); };
    FProcess.OnTerminate = [this](int ExitCode) { ProcessTerminate(ExitCode); };
    FStallWatch.Stalled = [this] { StepStalled(); };
}

TDownloadProcess::~TDownloadProcess()
{
    FLifetime.End();
}

template <typename TEvent, typename... TArgs> bool TDownloadProcess::Raise(const TEvent& Event, TArgs&&... Args)
{
    if (!Event)
        return true;
    const TLifetime::TWitness alive = FLifetime.Witness();
    // A copy: the handler may destroy the process and with it the event.
    const TEvent handler = Event;
    handler(std::forward<TArgs>(Args)...);
    return alive.OwnerAlive();
}

void TDownloadProcess::SetCommandLine(std::unique_ptr<TCommandLine> Value)
{
    FCommandLine = Value ? std::move(Value) : std::make_unique<TCommandLine>();
}

void TDownloadProcess::Start(TOverwrite Overwrite)
{
    Log(QStringLiteral("TDownloadProcess.Start invoked."), kLogInfo);
    FOverwrite = Overwrite;
    FStalled = false;
    FResumeStub.clear();
    FKeptFile.clear();
    if (FOverwrite == owSkip && QFileInfo::exists(FCommandLine->FinalOutputFilePath())) {
        DownloadFinished(true);
        return;
    }
    FState = tdsDownloading;
    FStoppedByUser = false;
    FEngineError.clear();
    FEngineErrorExplained.clear();
    FPushback = TPushback::None;
    FNotes.clear();
    FSponsorBlockLeftOut = false;
    FLookedAgain = false;
    FChapterFiles.clear();
    if (!Raise(DownloadUpdateUIState, usDownloading))
        return;
    RunNextCommand();
}

void TDownloadProcess::Stop()
{
    if (!FProcess.IsRunning())
        return;
    FStoppedByUser = true;
    FProcess.Terminate();
}

void TDownloadProcess::RunNextCommand()
{
    const int next = FCommandLine->CommandLineItemIndex() + 1;
    // After the planned steps the ones that finish the file, as far as they can be done.
    if (next >= FCommandLine->CommandLineItems().size() &&
        !TFinishingSteps::AddNext(*FCommandLine, FNotes, FDuration)) {
        DownloadFinished(false);
        return;
    }
    FCommandLine->SetCommandLineItemIndex(next);
    const TCommandLineItem item = FCommandLine->CommandLineItems()[next];
    // With a part every step counts against the part's length: the engine's step cuts it out, and
    // the steps after it have it alone.
    const TTimeRange& part = FCommandLine->Part();
    const qint64 partSeconds = part.IsWhole() ? 0 : part.Length(FDuration);
    FStepProgress.Start(item.Backend, part.IsWhole() ? FDuration : partSeconds, partSeconds);
    if (!Raise(DownloadState, item.InfoStr))
        return;
    StartCommand(LoadOrLookAgain(next));
}

const TCommandLineItem& TDownloadProcess::LoadOrLookAgain(int Index)
{
    TCommandLineItem item = FCommandLine->CommandLineItems()[Index];
    if (item.InfoJsonPath.isEmpty() || TInfoAnswers::IsFresh(item.InfoJsonPath, QDateTime::currentDateTimeUtc()))
        return FCommandLine->CommandLineItems()[Index];
    // Gone, stale, or refused by the site: the step reads the link, and the engine, which never
    // writes over a file, keeps a new answer for the steps after it.
    QFile::remove(item.InfoJsonPath);
    // The engine makes a missing folder with everyone's rights; the answers are the user's alone.
    QString error;
    if (!ForceOwnerOnlyFolder(QFileInfo(item.InfoJsonPath).path(), error))
        Log(QStringLiteral("TDownloadProcess.LoadOrLookAgain ") + error, kLogWarning);
    Log(QStringLiteral("TDownloadProcess.LoadOrLookAgain the step reads the link again: ") + item.Link, kLogInfo);
    item.Cmd = item.LookAgainCmd;
    item.ShownCmd = item.LookAgainShownCmd;
    item.InfoJsonPath.clear();
    FCommandLine->SetCommandLineItem(Index, item);
    return FCommandLine->CommandLineItems()[Index];
}

bool TDownloadProcess::LookAgain(const TCommandLineItem& Item, int ExitCode, TPushback Pushback, bool EngineLooked)
{
    if (Item.InfoJsonPath.isEmpty())
        return false;
    // The engine tried the link itself when the answer failed it: the answer is stale, and the
    // next step reads the link again.
    if (EngineLooked)
        QFile::remove(Item.InfoJsonPath);
    // Media links the site no longer takes: the step once more, reading the link.
    if (ExitCode == 0 || EngineLooked || FLookedAgain || Pushback != TPushback::Forbidden)
        return false;
    Log(QStringLiteral("TDownloadProcess.LookAgain the kept answer was refused: ") + FEngineError, kLogWarning);
    FLookedAgain = true;
    QFile::remove(Item.InfoJsonPath);
    FEngineError.clear();
    FEngineErrorExplained.clear();
    FPushback = TPushback::None;
    FCommandLine->SetCommandLineItemIndex(FCommandLine->CommandLineItemIndex() - 1);
    RunNextCommand();
    return true;
}

void TDownloadProcess::StartCommand(const TCommandLineItem& Item)
{
    if (FProcess.IsRunning())
        return;
    FProcess.SetApplicationName(FHost.BackendPath(Item.Backend));
    FProcess.SetCommandLine(Item.Cmd);
    FProcess.SetWorkingFolder(Item.WorkingFolder);
    QString error;
    if (!Item.ConfigFilePath.isEmpty() && !FConfigFile.Create(Item.ConfigFilePath, Item.ConfigOptions, error)) {
        LogException(QStringLiteral("TDownloadProcess.StartCommand"), error);
        // A cookies file gone since it was chosen is the user's to mend.
        DownloadFailed(deFailed, error);
        return;
    }
    // What the step may print of its secrets: its own arguments' and the cookies it was given.
    FStepMask = Item.SecretMask();
    if (Item.Backend == bkyoutubedl) {
        const QStringList arguments = SplitArguments(Item.Cmd);
        FStepMask.Add(FConfigFile.CookieMask(!Item.Link.isEmpty()  ? Item.Link
                                             : arguments.isEmpty() ? QString()
                                                                   : arguments.last()));
    }
    FStepMask.Add(TLogger::Instance().SecretMask());
    try {
        FProcess.Run();
    } catch (const EProcessStartError& E) {
        FConfigFile.Remove();
        LogException(QStringLiteral("TDownloadProcess.StartCommand"), E);
        DownloadFailed(deFailed, kDownloadFailed);
        return;
    }
    // The step's files lie beside the finished one and share its stub; a conversion writes the
    // finished one under a name of its own.
    const QString finalTemp = FCommandLine->FinalTempFilePath();
    FStallWatch.Start(FCommandLine->StallSeconds(), finalTemp.isEmpty() ? QString() : QFileInfo(finalTemp).path(),
                      FCommandLine->FileNameStub(), finalTemp);
}

void TDownloadProcess::StepStalled()
{
    if (!FProcess.IsRunning())
        return;
    FStalled = true;
    Log(QStringLiteral("TDownloadProcess.StepStalled %1 %2")
            .arg(FProcess.ApplicationName(), StallMessage(FCommandLine->StallSeconds())),
        kLogWarning);
    FProcess.Terminate();
}

void TDownloadProcess::ProcessRead(const QString& S)
{
    FStallWatch.Alive();
    const int index = FCommandLine->CommandLineItemIndex();
    if (index < 0 || index >= FCommandLine->CommandLineItems().size())
        return;
    const TCommandLineItem& item = FCommandLine->CommandLineItems()[index];
    QString line = TrimBlanks(S).toString();
    if (item.Backend == bkyoutubedl) {
        // A warning is logged once its line is whole, masked; the row shows the progress without
        // it. Progress lines, the most of them, are not masked for nothing.
        if (FProcess.LineEnded() && !TEngineWarnings::WarningIn(line).isEmpty())
            TEngineWarnings::LogWarningIn(FStepMask.Apply(line));
        line = TEngineWarnings::WithoutWarning(line).toString();
    }
    const std::optional<TProgressData> data = FStepProgress.Read(line);
    if (data)
        Raise(DownloadProgress, *data, item.InfoStr + QLatin1Char(' ') + data->ConsoleOutput);
}

void TDownloadProcess::ProcessTerminate(int ExitCode)
{
    FStallWatch.Stop();
    FConfigFile.Remove();
    FStepProgress.Reset();
    const TCommandLineItem item = FCommandLine->CommandLineItems().value(FCommandLine->CommandLineItemIndex());
    // Read before the transcript is saved, which empties the runner's output.
    // The engine's words reach the row, its tooltip and the desktop's notification: masked as the
    // transcript is.
    const QString text = item.Backend == bkyoutubedl
                             ? FStepMask.Apply(TEngineErrors::EngineErrorText(FProcess.ConsoleOutput()))
                             : QString();
    const QString skipped =
        item.Backend == bkyoutubedl ? FStepMask.Apply(TEngineErrors::SkipReason(FProcess.ConsoleOutput())) : QString();
    // The site pushing back is told first; a rotated cookie is only warned about. Only a failed
    // step's output is looked through.
    const bool engineFailed =
        item.Backend == bkyoutubedl && (ExitCode != 0 || text.startsWith(QLatin1String("ERROR:")));
    const TPushback pushback =
        engineFailed ? TSitePushback::Recognise(text, FProcess.ConsoleOutput()) : TPushback::None;
    // The engine's own way back when a loaded answer failed it: it reads the link instead.
    const QStringList& output = FProcess.ConsoleOutput();
    const bool engineLooked =
        !item.InfoJsonPath.isEmpty() && std::any_of(output.begin(), output.end(), [](const QString& Line) {
            return Line.contains(QLatin1String("The info failed to download"));
        });
    if (item.Backend == bkyoutubedl) {
        const QString leftOut = FStepMask.Apply(TEngineErrors::SponsorBlockLeftOut(FProcess.ConsoleOutput()));
        if (!leftOut.isEmpty()) {
            FSponsorBlockLeftOut = true;
            AddNote(leftOut);
        }
    }
    SaveBackendOutput(item);
    if (FStoppedByUser) {
        DownloadFailed(deStopped, kStoppedByUser);
        return;
    }
    if (FStalled) {
        // Ended like a stop, but what was downloaded stays: Download continues it.
        FResumeStub = FCommandLine->FileNameStub();
        FState = tdsFinished;
        Raise(DownloadDone, deFailed, StallMessage(FCommandLine->StallSeconds()));
        return;
    }
    Log(QStringLiteral("Process %1 exit code %2").arg(FProcess.ApplicationName()).arg(ExitCode), kLogInfo);
    if (item.Backend == bkyoutubedl) {
        // With -i the engine may end well after an error; the missing file then tells.
        if (engineFailed) {
            FEngineError = text;
            FPushback = pushback;
            // A runtime given to the engine cannot be the missing piece.
            FEngineErrorExplained =
                FPushback != TPushback::None
                    ? TSitePushback::Reason(FPushback)
                    : TEngineErrors::Explain(FEngineError,
                                             item.ConfigOptions.contains(QStringLiteral("--js-runtimes")));
        }
        if (ExitCode != 0 && RetryWithoutSponsorBlock(text))
            return;
        if (LookAgain(item, ExitCode, pushback, engineLooked))
            return;
        // The user's options may make the engine skip the video, also ending well: its own words
        // say why.
        if (ExitCode != 0 || (!item.OutputFilePath.isEmpty() && !QFileInfo(item.OutputFilePath).isFile())) {
            if (FEngineErrorExplained.isEmpty())
                FEngineErrorExplained = skipped;
            DownloadFailed(EngineFailure(), FEngineErrorExplained.isEmpty() ? kDownloadFailed : FEngineErrorExplained);
            return;
        }
    }
    if (ExitCode != 0 || !MakeSubtitleFile(item)) {
        DownloadFailed(deFailed, kDownloadFailed);
        return;
    }
    RunNextCommand();
}

bool TDownloadProcess::RetryWithoutSponsorBlock(const QString& EngineText)
{
    const int index = FCommandLine->CommandLineItemIndex();
    if (!TEngineErrors::SponsorBlockUnreachable(EngineText) ||
        !TSponsorBlock::IsUsedBy(FCommandLine->CommandLineItems().value(index).Cmd))
        return false;
    // The service is a nicety: the video comes without it, and the row says so.
    Log(QStringLiteral("TDownloadProcess.ProcessTerminate SponsorBlock left out: ") + EngineText, kLogWarning);
    FSponsorBlockLeftOut = true;
    AddNote(kSponsorBlockUnreachable);
    AddNote(EngineText);
    for (int i = index; i < FCommandLine->CommandLineItems().size(); ++i) {
        TCommandLineItem item = FCommandLine->CommandLineItems()[i];
        if (item.Backend != bkyoutubedl || !TSponsorBlock::IsUsedBy(item.Cmd))
            continue;
        item.Cmd = TSponsorBlock::WithoutSponsorBlock(item.Cmd);
        item.ShownCmd = TSponsorBlock::WithoutSponsorBlock(item.ShownCmd);
        item.LookAgainCmd = TSponsorBlock::WithoutSponsorBlock(item.LookAgainCmd);
        item.LookAgainShownCmd = TSponsorBlock::WithoutSponsorBlock(item.LookAgainShownCmd);
        FCommandLine->SetCommandLineItem(i, item);
    }
    FEngineError.clear();
    FEngineErrorExplained.clear();
    FPushback = TPushback::None;
    FCommandLine->SetCommandLineItemIndex(index - 1);
    RunNextCommand();
    return true;
}

void TDownloadProcess::AddNote(const QString& Note)
{
    if (!Note.isEmpty() && !FNotes.contains(Note))
        FNotes.append(Note);
}

void TDownloadProcess::SaveBackendOutput(const TCommandLineItem& Item)
{
    QString kind;
    if (Item.Backend == bkyoutubedl)
        kind = QStringLiteral("youtubedl");
    else if (Item.Backend == bkffmpeg)
        kind = QStringLiteral("ffmpeg");
    const QString base =
        IncludeTrailingPathDelimiter(FHost.BackendOutputFolder()) + kind + QLatin1Char('_') + GetTimeStamp();
    // Steps that end within the same second keep a transcript each.
    QString path = base + QStringLiteral(".txt");
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = base + QStringLiteral("_%1.txt").arg(n);

    // The engine may echo what it was given (a proxy link in its debug lines, the link itself);
    // the transcripts go into the log package.
    // The step's own mask; the logger's anew, which a save of the settings may have changed since.
    TSecretMask mask = FStepMask;
    mask.Add(TLogger::Instance().SecretMask());
    const QString lineEnd = NativeLineEnd();
    QString text = mask.Apply(Item.Shown()) + lineEnd;
    for (const QString& line : FProcess.ConsoleOutput())
        text += mask.Apply(line) + lineEnd;
    FProcess.ClearConsoleOutput();

    QString error;
    if (!WriteFileAtomically(path, Utf8WithByteOrderMark(text), error, true, TAtomicFile::TDurability::Fast))
        LogException(QStringLiteral("TDownloadProcess.SaveBackendOutput"), error);
}

bool TDownloadProcess::MakeSubtitleFile(const TCommandLineItem& Item)
{
    if (Item.TempSubtitleFilePath.isEmpty())
        return true;
    try {
        if (Item.TempOutputFormat == tofMp4) {
            TVttToStr(Item.TempSubtitleFilePath, Item.SubtitleFilePath).Convert();
        } else if (Item.TempOutputFormat == tofWebm) {
            // A try that continues a stalled one finds the copy of the first: the new one replaces it.
            QString error;
            if (!CopyFileAtomically(Item.TempSubtitleFilePath, Item.SubtitleFilePath, error,
                                    TAtomicFile::TDurability::Fast))
                throw EFileError(error.toStdString());
        }
    } catch (const std::exception& E) {
        LogException(QStringLiteral("TDownloadProcess.ProcessTerminate"), E);
        return false;
    }
    return true;
}

void TDownloadProcess::DownloadFinished(bool Skipped)
{
    FCommandLine->SetIsDone(true);
    if (!Raise(DownloadState, kCopyingTempFile))
        return;
    TFilePlacement::TJob job;
    job.TempFile = FCommandLine->FinalTempFilePath();
    job.Target = FCommandLine->FinalOutputFilePath();
    job.Overwrite = FOverwrite;
    job.IntermediateFiles = FCommandLine->TempFilesToDelete();
    job.KeptFilesFolder = FCommandLine->KeptFilesFolder();
    job.ChapterFiles = FCommandLine->ChapterFiles();
    if (Skipped || job.TempFile.isEmpty() || !QFileInfo(job.TempFile).isFile()) {
        FilesPlaced(Skipped, TFilePlacement::Place(job));
        return;
    }
    // Moving a file to another volume copies it, and even a rename waits for the disk while other
    // downloads fill it: the window goes on meanwhile, and the row hears of the end afterwards
    // unless it is gone by then.
    FHost.FileMoves().Start([this, alive = FLifetime.Witness(), job]() -> TFileMoves::TReport {
        LowerThisThreadsPriority();
        const TFilePlacement::TPlaced placed = TFilePlacement::Place(job);
        return [this, alive, placed] {
            if (alive.OwnerAlive())
                FilesPlaced(false, placed);
        };
    });
}

void TDownloadProcess::FilesPlaced(bool Skipped, const TFilePlacement::TPlaced& Placed)
{
    using TMoveResult = TFilePlacement::TMoveResult;
    FCommandLine->SetFinalOutputFilePath(Placed.Target);
    FKeptFile = Placed.KeptAt;
    // Settled before the end is told: whoever hears it may start the next download at once.
    if (Skipped || Placed.Moved == TMoveResult::Kept) {
        FState = tdsSkipped;
        Raise(DownloadDone, deSkipped, QString());
        return;
    }
    FState = tdsFinished;
    FChapterFiles = Placed.ChapterFiles;
    if (Placed.Moved == TMoveResult::Moved) {
        QStringList sentences;
        if (!FChapterFiles.isEmpty())
            sentences.append(TRowTexts::English(kDoneChapterFiles, {FoldersText(FChapterFiles)}, Count(FChapterFiles)));
        if (!Placed.KeptChapterFiles.isEmpty())
            sentences.append(TRowTexts::English(kChapterFilesKept, {FoldersText(Placed.KeptChapterFiles)},
                                                Count(Placed.KeptChapterFiles)));
        if (FSponsorBlockLeftOut)
            sentences.append(kSponsorBlockNotApplied);
        // "Done" alone, or each sentence with its full stop.
        if (sentences.isEmpty() || FChapterFiles.isEmpty())
            sentences.prepend(sentences.isEmpty() ? kDone : QString::fromUtf8(kDoneSentence));
        Raise(DownloadDone, deDone, sentences.join(QLatin1Char(' ')));
    } else if (Placed.Moved == TMoveResult::Missing) {
        Raise(DownloadDone, EngineFailure(), FEngineErrorExplained.isEmpty() ? kDownloadFailed : FEngineErrorExplained);
    } else {
        QStringList failed = {kMoveFailed, TRowTexts::English(kKeptAs, {Placed.KeptAt})};
        if (!Placed.KeptChapterFiles.isEmpty())
            failed.append(TRowTexts::English(kItsChapterFilesKept, {FoldersText(Placed.KeptChapterFiles)},
                                             Count(Placed.KeptChapterFiles)));
        Raise(DownloadDone, deFailed, failed.join(QLatin1Char(' ')));
    }
}

void TDownloadProcess::DownloadFailed(TDownloadEnd How, const QString& Msg)
{
    ClearTempFiles();
    TFilePlacement::DiscardTempFiles(FCommandLine->TempFilesToDelete() +
                                     QStringList{FCommandLine->FinalTempFilePath()});
    FState = tdsFinished;
    Raise(DownloadDone, How, Msg);
}

TDownloadEnd TDownloadProcess::EngineFailure() const
{
    return FPushback != TPushback::None ? deLimited : deFailed;
}

void TDownloadProcess::ClearTempFiles()
{
    FCommandLine->ClearTempFiles(QStringLiteral("TDownloadProcess.ClearTempFiles"));
}
