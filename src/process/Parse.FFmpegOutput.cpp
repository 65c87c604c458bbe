/*
 * Turns one ffmpeg console line into progress figures: the whole line, with its size, time,
 * bitrate and speed labels renamed, becomes the console text, and a status line also gives the
 * speed text and the position written, in whole seconds.
 */
#include "process/Parse.FFmpegOutput.h"

#include "base/Utils.Methods.h"

#include <QStringList>

namespace {

// "h:m:s" as a time of day (hours below 24) in seconds.
bool ReadTimeOfDay(QStringView Text, qint32& Seconds)
{
    // Exactly three parts; "00:01:05" sums as (0*60+1)*60+5 = 65, so the most is 86399 and the
    // total cannot overflow.
    const QList<QStringView> parts = Text.split(QLatin1Char(':'));
    if (parts.size() != 3)
        return false;
    static constexpr int limits[] = {24, 60, 60};
    qint32 total = 0;
    for (int i = 0; i < 3; ++i) {
        const QStringView part = parts[i];
        if (part.isEmpty() || part.size() > 2)
            return false;
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        const int value = part.toInt();
        // A part at or beyond its limit, such as hours "24", fails the whole time.
        if (value >= limits[i])
            return false;
        total = total * 60 + value;
    }
    Seconds = total;
    return true;
}

} // namespace

void TFFmpegOutputParser::Parse(const QString& FFmpegOutput)
{
    // Set first, so every early return and every time that cannot be read leaves -1.
    FProgressData.Progress = -1;
    QString shown = FFmpegOutput;
    shown.replace(QLatin1String("size="), QLatin1String("Size: "));
    shown.replace(QLatin1String("time="), QLatin1String("Position: "));
    shown.replace(QLatin1String("bitrate="), QLatin1String("Bitrate: "));
    shown.replace(QLatin1String("speed="), QLatin1String("Speed: "));
    FProgressData.ConsoleOutput = shown;

    const qsizetype timeAt = FFmpegOutput.indexOf(QLatin1String("time="));
    const qsizetype bitrateAt = FFmpegOutput.indexOf(QLatin1String("bitrate="));
    const qsizetype speedAt = FFmpegOutput.indexOf(QLatin1String("speed="));
    // Without all three markers only the console text changes, and Speed keeps its last value.
    if (timeAt < 0 || bitrateAt < 0 || speedAt < 0)
        return;
    // From after "time=" up to four characters before "bitrate=": "00:01:05.52 " loses ".52 ".
    const qsizetype length = bitrateAt - timeAt - 9;
    // Zero or less when "bitrate=" comes fewer than nine characters after "time=", which gives no
    // position.
    const QStringView timeText =
        length > 0 ? TrimBlanks(QStringView(FFmpegOutput).mid(timeAt + 5, length)) : QStringView();
    FProgressData.Speed = TrimBlanks(QStringView(FFmpegOutput).mid(speedAt + 6)).toString();
    qint32 seconds = 0;
    if (!timeText.isEmpty() && ReadTimeOfDay(timeText, seconds))
        FProgressData.Progress = seconds;
}
