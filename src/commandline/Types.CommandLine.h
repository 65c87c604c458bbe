#pragma once

#include "commandline/Types.CommandExplanation.h"
#include "commandline/Types.CommandLineItem.h"
#include "commandline/Types.Finishing.h"
#include "model/Types.TimeRange.h"

#include <QList>
#include <QString>
#include <QStringList>

// The ordered command steps of one download attempt with the files they produce. Built once by
// the generator, then owned and run by the row's download process; never reused.
class TCommandLine {
public:
    const QList<TCommandLineItem>& CommandLineItems() const { return FCommandLineItems; }
    void AddCommandLineItem(const TCommandLineItem& Item) { FCommandLineItems.append(Item); }
    // Replaces the step at Index, for running it again otherwise.
    void SetCommandLineItem(int Index, const TCommandLineItem& Item) { FCommandLineItems[Index] = Item; }
    // Where the finished file is to end up.
    const QString& FinalOutputFilePath() const { return FFinalOutputFilePath; }
    void SetFinalOutputFilePath(const QString& Value) { FFinalOutputFilePath = Value; }
    // The step that runs now; -1 before the first one.
    int CommandLineItemIndex() const { return FCommandLineItemIndex; }
    void SetCommandLineItemIndex(int Value) { FCommandLineItemIndex = Value; }
    bool IsDone() const { return FIsDone; }
    void SetIsDone(bool Value) { FIsDone = Value; }
    const QStringList& TempFilesToDelete() const { return FTempFilesToDelete; }
    void AddTempFileToDelete(const QString& Path) { FTempFilesToDelete.append(Path); }
    // The row of the list of videos this command line belongs to.
    int ListIndex() const { return FListIndex; }
    void SetListIndex(int Value) { FListIndex = Value; }
    // The file the last step leaves behind.
    const QString& FinalTempFilePath() const { return FFinalTempFilePath; }
    void SetFinalTempFilePath(const QString& Value) { FFinalTempFilePath = Value; }
    // The name every temporary file of this command line starts with.
    const QString& FileNameStub() const { return FFileNameStub; }
    void SetFileNameStub(const QString& Value) { FFileNameStub = Value; }
    // The list ends with a conversion step.
    bool DoEncoding() const { return FDoEncoding; }
    void SetDoEncoding(bool Value) { FDoEncoding = Value; }
    // A step that shows no progress (no output, no growth of its files) for this many seconds is
    // ended; 0 = never.
    qint64 StallSeconds() const { return FStallSeconds; }
    void SetStallSeconds(qint64 Value) { FStallSeconds = Value; }
    // Where a finished file goes that cannot be moved to its final path; empty: it stays where it is.
    const QString& KeptFilesFolder() const { return FKeptFilesFolder; }
    void SetKeptFilesFolder(const QString& Value) { FKeptFilesFolder = Value; }
    // The part of the video the download takes; the whole video by default.
    const TTimeRange& Part() const { return FPart; }
    void SetPart(const TTimeRange& Value) { FPart = Value; }
    // The steps that follow the planned ones.
    TFinishing& Finishing() { return FFinishing; }
    const TFinishing& Finishing() const { return FFinishing; }
    // Files made beside the finished one (its chapters): where each lies now, and its place in the
    // output folder, which the overwrite option may change as for the finished file.
    struct TOutputFile {
        QString TempFile;
        QString Target;
    };
    const QList<TOutputFile>& ChapterFiles() const { return FChapterFiles; }
    void AddChapterFile(const TOutputFile& File) { FChapterFiles.append(File); }
    // What the download does beyond its format, subtitle and conversion ("Part of the video: ..."),
    // one line each, as the row tells it.
    const QStringList& Summary() const { return FSummary; }
    void AddSummary(const QString& Line) { FSummary.append(Line); }
    // Which layer (defaults, preset, row, extra options) set each part of the steps, and what was
    // set twice, for "Show the command".
    const TCommandExplanation& Explanation() const { return FExplanation; }
    void SetExplanation(const TCommandExplanation& Value) { FExplanation = Value; }

    // Deletes every file of TempFilesToDelete, or the ".part" file the engine left in its place.
    // A failure does not stop the clean-up; it is logged under FailureLocation when one is given.
    void ClearTempFiles(const QString& FailureLocation = QString()) const;
    // The same for any list of temporary files.
    static void ClearTempFiles(const QStringList& TempFiles, const QString& FailureLocation);

private:
    QList<TCommandLineItem> FCommandLineItems;
    QString FFinalOutputFilePath;
    int FCommandLineItemIndex = -1;
    bool FIsDone = false;
    QStringList FTempFilesToDelete;
    int FListIndex = 0;
    QString FFinalTempFilePath;
    bool FDoEncoding = false;
    QString FFileNameStub;
    qint64 FStallSeconds = 0;
    QString FKeptFilesFolder;
    TTimeRange FPart;
    TFinishing FFinishing;
    QList<TOutputFile> FChapterFiles;
    QStringList FSummary;
    TCommandExplanation FExplanation;
};
