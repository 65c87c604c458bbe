#pragma once

#include "commandline/Parse.FFMetadata.h"

#include <QList>
#include <QString>
#include <QStringList>

class TCommandLine;

// The ffmpeg steps that follow the planned steps of a download (TFinishing): the preview picture
// put into the finished file, the reading of its chapter marks, and one file cut out per chapter.
// Each step names its files in the temporary folder after the command line's stub, so that the
// clean-up of a download takes them along.
class TFinishingSteps {
public:
    // Appends the next finishing step that is due and moves the stage on; false when none is left.
    // What could not be done (no picture came, the file has no chapters) is added to Notes.
    static bool AddNext(TCommandLine& Line, QStringList& Notes);

    // Appends the step that puts the picture into the finished file, which it replaces.
    static void AddCover(TCommandLine& Line);
    // Appends the step that writes the finished file's chapter marks into the chapters file.
    static void AddChapterReading(TCommandLine& Line);
    // Appends one step per chapter, each cutting it out of the finished file into a file of its
    // own, and the places of those files beside the finished one: "<name> - 01 <chapter><ext>".
    static void AddChapterSplits(TCommandLine& Line, const QList<TFFMetadata::TChapter>& Chapters);

    // Whether ffmpeg can put a picture into a file of extension Ext (".mp4", ".m4a", ".mp3",
    // ".flac", ".mkv", ".mka").
    static bool TakesCover(const QString& Ext);
    // Whether the picture goes into a file of extension Ext as an attachment (Matroska).
    static bool TakesCoverAsAttachment(const QString& Ext);

    static const QString kNoCover;
    static const QString kNoChapters;
};
