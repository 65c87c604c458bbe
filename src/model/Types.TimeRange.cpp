/*
 * Converts between seconds and "h:mm:ss"/"m:ss" text, and turns what the user typed for a part's
 * start and end into a checked range. Read builds on ParseTime and TimeText. Checked and Length
 * handle a range that has already been kept, with -1 as its end meaning the end of the video.
 */
#include "model/Types.TimeRange.h"

#include <QRegularExpression>

#include <algorithm>

// Kept in English with a row, which shows it translated.
const QString TTimeRange::kWholeVideo = QStringLiteral(QT_TRANSLATE_NOOP("TVideoRow", "Whole video"));

QString TTimeRange::TimeText(qint64 Seconds)
{
    // For example, 3723 seconds gives hours 1, minutes 2 and seconds 3, shown as "1:02:03". 125
    // seconds gives "2:05", whose minutes are not padded.
    const qint64 hours = Seconds / 3600;
    const qint64 minutes = Seconds / 60 % 60;
    const qint64 seconds = Seconds % 60;
    if (hours > 0)
        return QStringLiteral("%1:%2:%3")
            .arg(hours)
            .arg(minutes, 2, 10, QLatin1Char('0'))
            .arg(seconds, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(minutes).arg(seconds, 2, 10, QLatin1Char('0'));
}

QString TTimeRange::Text() const
{
    if (IsWhole())
        return kWholeVideo;
    return TimeText(From) + QStringLiteral(" – ") + (To < 0 ? QStringLiteral("end") : TimeText(To));
}

bool TTimeRange::ParseTime(const QString& Text, qint64& Seconds)
{
    // Hours and minutes in front are capped in length, so the sum stays far inside 64 bits.
    static const QRegularExpression form(QStringLiteral("^(?:(\\d{1,5}):([0-5]\\d)|(\\d{1,7})):([0-5]\\d)$"));
    const QRegularExpressionMatch match = form.match(Text.trimmed());
    if (!match.hasMatch())
        return false;
    // Group 1 is filled only in the three-part form. "1:02:03" gives 3600 + 120 + 3 = 3723, and
    // "75:30" (group 3) gives 75·60 + 30 = 4530.
    if (match.capturedLength(1) > 0)
        Seconds = match.captured(1).toLongLong() * 3600 + match.captured(2).toLongLong() * 60;
    else
        Seconds = match.captured(3).toLongLong() * 60;
    Seconds += match.captured(4).toLongLong();
    return true;
}

bool TTimeRange::Read(const QString& FromText, const QString& ToText, bool Exact, qint64 Duration, TTimeRange& Range,
                      QString& ErrorMsg, TField* Wrong)
{
    ErrorMsg.clear();
    // A fresh range starts at From 0 and To -1, so an empty field leaves the beginning or the end
    // in place.
    TTimeRange range;
    range.Exact = Exact;
    const auto fail = [&ErrorMsg, Wrong](TField Field, const QString& Message) {
        ErrorMsg = Message;
        if (Wrong)
            *Wrong = Field;
        return false;
    };
    const auto read = [](const QString& Text, qint64& Seconds) {
        // A blank field counts as read and leaves Seconds untouched.
        return Text.trimmed().isEmpty() || ParseTime(Text, Seconds);
    };
    if (!read(FromText, range.From))
        return fail(TField::Start,
                    tr("The start \"%1\" is not a time: write it as h:mm:ss or m:ss.").arg(FromText.trimmed()));
    if (!read(ToText, range.To))
        return fail(TField::End,
                    tr("The end \"%1\" is not a time: write it as h:mm:ss or m:ss.").arg(ToText.trimmed()));
    // An end at or before the start is refused; To -1 means the end of the video and skips this
    // check.
    if (range.To >= 0 && range.To <= range.From)
        return fail(TField::End,
                    tr("The end %1 must come after the start %2.").arg(TimeText(range.To), TimeText(range.From)));
    // These length checks run only when the duration is known (above 0).
    if (Duration > 0 && range.From >= Duration)
        return fail(TField::Start, tr("The start %1 lies beyond the end of the video, which is %2 long.")
                                       .arg(TimeText(range.From), TimeText(Duration)));
    if (Duration > 0 && range.To > Duration)
        return fail(TField::End, tr("The end %1 lies beyond the end of the video, which is %2 long.")
                                     .arg(TimeText(range.To), TimeText(Duration)));
    // The end of the video written out is the end.
    if (Duration > 0 && range.To == Duration)
        range.To = -1;
    // Exact cutting means nothing for the whole video, so it is cleared; this also keeps
    // operator== from telling two whole ranges apart.
    if (range.IsWhole())
        range.Exact = false;
    Range = range;
    return true;
}

qint64 TTimeRange::Length(qint64 Duration) const
{
    const qint64 from = std::max<qint64>(From, 0);
    // An end of -1, or one past a known duration, becomes the duration. With To -1 and From 10, a
    // 60-second video gives 50, and an unknown length gives max(0 − 10, 0) = 0.
    const qint64 to = To >= 0 && (Duration <= 0 || To < Duration) ? To : Duration;
    return std::max<qint64>(to - from, 0);
}

TTimeRange TTimeRange::Checked() const
{
    // A negative start or an end not after the start cannot be repaired, so it becomes the whole
    // video.
    if (From < 0 || (To >= 0 && To <= From))
        return TTimeRange{};
    TTimeRange range = *this;
    if (range.To < 0)
        range.To = -1;
    if (range.IsWhole())
        range.Exact = false;
    return range;
}
