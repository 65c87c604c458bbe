#pragma once

#include <QList>
#include <QString>

// Reads and writes the chapter marks of ffmpeg's metadata text (";FFMETADATA1", written by
// "-f ffmetadata"): each "[CHAPTER]" section's time base, start, end and title, with ffmpeg's
// backslash escapes.
class TFFMetadata {
public:
    struct TChapter {
        double Start = 0; // seconds
        double End = 0;
        QString Title;
        bool operator==(const TChapter&) const = default;
    };
    // A file that says more is cut there: chapters come from the video's page.
    static constexpr int kMaxChapters = 999;

    // The chapters in the text's order; those that end before they begin are left out.
    static QList<TChapter> Chapters(const QString& Text);
    // The text that gives a file these chapters, in milliseconds.
    static QString Text(const QList<TChapter>& Chapters);
};
