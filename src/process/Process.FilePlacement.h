#pragma once

#include "base/Types.Enums.h"
#include "commandline/Types.CommandLine.h"

#include <QList>
#include <QString>
#include <QStringList>

// Puts the files of a finished download where they belong: the steps' own temporary files go,
// the finished file moves into the output folder under the overwrite option, the files cut out
// of it (its chapters) move beside it. A finished file that cannot reach the output folder is
// kept in a folder of the user's own; none is ever deleted. Safe on any thread: it touches
// files only.
class TFilePlacement {
public:
    // How a file came to its place.
    enum class TMoveResult { Moved, Kept, Missing, Failed };

    struct TJob {
        QString TempFile;
        QString Target;
        TOverwrite Overwrite = owOverwrite;
        // The steps' own temporary files, deleted first; TempFile is the finished one.
        QStringList IntermediateFiles;
        // Where a finished file goes when it cannot reach its target.
        QString KeptFilesFolder;
        // The files cut out of TempFile, moved beside it.
        QList<TCommandLine::TOutputFile> ChapterFiles;
    };
    struct TPlaced {
        TMoveResult Moved = TMoveResult::Failed;
        // The final path, with its index under owAddIndex.
        QString Target;
        // Where TempFile was kept when it could not be moved.
        QString KeptAt;
        // The chapters' files in the output folder.
        QStringList ChapterFiles;
        // The chapters' files that could not get there, where each was kept.
        QStringList KeptChapterFiles;
    };

    // Moves, keeps and clears as the end of a download needs.
    static TPlaced Place(const TJob& Job);
    // Deletes whatever is left of a download's TempFiles in the temporary folder (every file that
    // starts with their stubs), but the files named in Keep.
    static void DiscardTempFiles(const QStringList& TempFiles, const QStringList& Keep = {});
    // Moves TempFile to Target under the overwrite option; Target gets its index under owAddIndex.
    // Kept: the user keeps the file there (owSkip).
    static TMoveResult MoveToTarget(const QString& TempFile, QString& Target, TOverwrite Overwrite);
    // Puts TempFile into Folder, made for its owner alone, where no clean-up and no reboot takes
    // it, under Target's name; its path, or TempFile's where that fails.
    static QString KeepFinishedFile(const QString& TempFile, const QString& Target, const QString& Folder);
};
