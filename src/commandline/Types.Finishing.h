#pragma once

#include "commandline/Parse.FFMetadata.h"

#include <QList>
#include <QString>

// What follows the planned steps of a download once they are through: the preview picture put
// into the finished file, the chapter marks of a part made the part's own, and the file cut into
// its chapters. Whether the engine brought a picture and which chapters the file has shows only
// then, so the download process adds these steps when it gets there (TFinishingSteps).
struct TFinishing {
    enum class TStage { Cover, ReadChapters, PartChapters, SplitChapters, Done };
    TStage Stage = TStage::Cover;
    // The picture the engine writes beside the download; empty when none is to go into the file.
    QString CoverFile;
    // Matroska takes the picture as an attachment; the others as a picture stream.
    bool CoverAsAttachment = false;
    // The picture's place among the file's video streams: behind the video, or the only one.
    int CoverVideoIndex = 0;
    // The engine puts the video's chapter marks into the file: those of the whole video, also
    // into the file of a part.
    bool ChapterMarks = false;
    // One file per chapter of the finished file, beside it in the output folder.
    bool SplitChapters = false;
    // Where the finished file's chapter marks are read into.
    QString ChaptersFile;
    // The chapters of the finished file as read: for a part, those within it, counted from its start.
    QList<TFFMetadata::TChapter> Chapters;
};
