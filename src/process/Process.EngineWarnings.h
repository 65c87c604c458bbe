#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

class TVideoInfo;

// The engine's warnings ("WARNING: ...", "Deprecated Feature: ..."): they tell of something the
// engine went on without, so they never fail a run and are never its error; they go to the log.
class TEngineWarnings {
public:
    // The row's note when the engine had no JavaScript runtime and the video came without the
    // formats it would have had with one.
    static const QString kFormatsMayBeMissing;

    // The warning in Line, from its prefix on; empty when there is none. A warning is a line of its
    // own, or stands after a progress update that the engine had not ended with a line feed.
    static QStringView WarningIn(QStringView Line);
    // Line without the warning in it, blanks at its ends taken away.
    static QStringView WithoutWarning(QStringView Line);
    // Whether the warning says the engine found no JavaScript runtime it supports.
    static bool IsJsRuntimeMissing(QStringView Warning);
    // The last of Lines that is not a warning alone, as it is; empty when there is none.
    static QString LastLineThatIsNoWarning(const QStringList& Lines);
    // Writes the warning of Line, when it has one, to the log as a warning; true when it had one.
    static bool LogWarningIn(QStringView Line);
    // Whether the row of Video gets the note: the engine said it had no runtime while it read the
    // video, and the video offers no format with a video stream of its own, only those with sound
    // in the same file or sound alone, as the engine gives without a runtime.
    static bool FormatsMayBeMissing(const TVideoInfo& Video);
};
