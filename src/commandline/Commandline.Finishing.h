#pragma once

#include "commandline/Parse.FFMetadata.h"
#include "model/Types.TimeRange.h"

#include <QList>
#include <QString>
#include <QStringList>

class TCommandLine;

// The ffmpeg steps that follow the planned steps of a download (TFinishing): the preview picture
// put into the finished file, the reading of its chapter marks, the marks of a part made its own,
// and one file cut out per chapter.
// Each step names its files in the temporary folder after the command line's stub, so that the
// clean-up of a download takes them along.
class TFinishingSteps {
public:
    // Appends the next finishing step that is due and moves the stage on; false when none is left.
    // What could not be done (no picture came, the file has no chapters) is added to Notes.
    // VideoSeconds: the video's length (0: unknown), for a part that runs to its end.
    static bool AddNext(TCommandLine& Line, QStringList& Notes, qint64 VideoSeconds);

    // Appends the step that puts the picture into the finished file, which it replaces.
    static void AddCover(TCommandLine& Line);
    // Appends the step that writes the finished file's chapter marks into the chapters file.
    static void AddChapterReading(TCommandLine& Line);
    // Appends the step that replaces the chapter marks of the finished file by Line's Chapters
    // (none: the marks go).
    static void AddPartChapters(TCommandLine& Line);
    // Appends one step per chapter, each cutting it out of the finished file into a file of its
    // own, and the places of those files beside the finished one: "<name> - 01 <chapter><ext>".
    static void AddChapterSplits(TCommandLine& Line, const QList<TFFMetadata::TChapter>& Chapters);

    // Whether ffmpeg can put a picture into a file of extension Ext (".mp4", ".m4a", ".mp3",
    // ".flac", ".mkv", ".mka").
    static bool TakesCover(const QString& Ext);
    // Whether the picture goes into a file of extension Ext as an attachment (Matroska).
    static bool TakesCoverAsAttachment(const QString& Ext);

    // The chapters of a part of a video of VideoSeconds (0: unknown) from the marks the engine
    // wrote into its file: those of the whole video, counted from the part's start and cut to
    // its end; marks that fit the part already are taken as they are. A chapter the part cuts
    // off counts only with kMinPartChapterSeconds inside it.
    static QList<TFFMetadata::TChapter> ChaptersOfPart(const QList<TFFMetadata::TChapter>& Marks,
                                                       const TTimeRange& Part, qint64 VideoSeconds);
    static constexpr double kMinPartChapterSeconds = 1.0;

    // The captions of the finishing steps, shown in the row while each runs.
    static constexpr const char* kPuttingCover =
        QT_TRANSLATE_NOOP("TVideoRow", "Putting the preview picture into the file");
    static constexpr const char* kReadingChapters = QT_TRANSLATE_NOOP("TVideoRow", "Reading the chapters");
    static constexpr const char* kPuttingPartChapters =
        QT_TRANSLATE_NOOP("TVideoRow", "Putting the part's chapters into the file");
    static constexpr const char* kCuttingChapter = QT_TRANSLATE_NOOP("TVideoRow", "Cutting out chapter %1 of %2");

    static const QString kNoCover;
    static const QString kNoChapters;
    static const QString kNoChaptersInPart;
};
