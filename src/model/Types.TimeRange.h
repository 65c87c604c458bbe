#pragma once

#include <QCoreApplication>
#include <QString>

// A part of a video to download: from From seconds to To seconds, or to its end. The whole video
// is the part from 0 to the end.
struct TTimeRange {
    Q_DECLARE_TR_FUNCTIONS(TTimeRange)

public:
    qint64 From = 0;
    // -1: to the end of the video.
    qint64 To = -1;
    // Cut at exactly these times: the engine encodes the pictures around the cuts anew (slow)
    // instead of cutting at the nearest key frames.
    bool Exact = false;

    bool IsWhole() const { return From <= 0 && To < 0; }
    bool operator==(const TTimeRange&) const = default;

    // "0:10 – 0:20", "1:02:03 – end"; "Whole video" for the whole video.
    QString Text() const;
    // "m:ss" below an hour, "h:mm:ss" from an hour on.
    static QString TimeText(qint64 Seconds);
    // Reads "h:mm:ss" or "m:ss" (blanks around allowed); false for anything else.
    static bool ParseTime(const QString& Text, qint64& Seconds);
    // The part the user typed: an empty start is the beginning, an empty end the end of the video.
    // Checked against the video's length in seconds (0: unknown, not checked); false with a message
    // for the user, in the interface's language, and which of the two is wrong in Wrong.
    enum class TField { Start, End };
    static bool Read(const QString& FromText, const QString& ToText, bool Exact, qint64 Duration, TTimeRange& Range,
                     QString& ErrorMsg, TField* Wrong = nullptr);
    // The part as it may be kept: a start below 0 or an end not after the start gives the whole video.
    TTimeRange Checked() const;
    // How many seconds the part lasts in a video of Duration seconds (0: unknown); 0 when that
    // cannot be told (a part to the end of a video of unknown length).
    qint64 Length(qint64 Duration) const;

    static const QString kWholeVideo;
};
