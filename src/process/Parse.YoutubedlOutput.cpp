#include "process/Parse.YoutubedlOutput.h"

#include "base/Utils.Methods.h"

#include <QtNumeric>

#include <array>
#include <utility>

namespace {

bool AllDigits(QStringView Text)
{
    if (Text.isEmpty())
        return false;
    for (const QChar c : Text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// "45.3" gives 453 and "100" gives 1000: the engine writes one decimal while a download runs but
// none in its closing "100%" line, so the decimals are read as such rather than dropped.
bool ReadPerMille(QStringView Text, qint32& PerMille)
{
    const qsizetype point = Text.indexOf(QLatin1Char('.'));
    const QStringView whole = point >= 0 ? Text.left(point) : Text;
    const QStringView fraction = point >= 0 ? Text.mid(point + 1) : QStringView();
    // Ten digits of whole percent would be a thousand times beyond any download.
    if (!AllDigits(whole) || whole.size() > 7 || (point >= 0 && !AllDigits(fraction)))
        return false;
    PerMille = whole.toInt() * 10 + (fraction.isEmpty() ? 0 : fraction[0].unicode() - u'0');
    return true;
}

// The speed text before "/s", such as "1.25MiB": the engine writes two decimals.
bool ReadSpeed(QStringView Text, qint64& BytesPerSecond)
{
    static const std::array<std::pair<QLatin1String, qint64>, 6> units = {{
        {QLatin1String("KiB"), qint64(1) << 10},
        {QLatin1String("MiB"), qint64(1) << 20},
        {QLatin1String("GiB"), qint64(1) << 30},
        {QLatin1String("TiB"), qint64(1) << 40},
        {QLatin1String("PiB"), qint64(1) << 50},
        {QLatin1String("B"), 1},
    }};
    QString number;
    qint64 factor = 0;
    for (const auto& [unit, unitFactor] : units) {
        if (Text.endsWith(unit)) {
            number = Text.toString().remove(unit);
            factor = unitFactor;
            break;
        }
    }
    if (factor == 0)
        return false;
    number = TrimBlanks(number).toString();
    number.remove(QLatin1Char('.'));
    number.remove(QLatin1Char(','));
    if (!AllDigits(number) || number.size() > 18)
        return false;
    qint64 scaled = 0;
    if (qMulOverflow(number.toLongLong(), factor, &scaled))
        return false;
    BytesPerSecond = scaled / 100;
    return true;
}

} // namespace

void TYoutubedlOutputParser::Parse(const QString& Output)
{
    static const QString tag = QStringLiteral("[download]");
    const QStringView line = TrimBlanks(Output);
    if (!line.startsWith(tag))
        return;
    QString cleaned = line.toString();
    cleaned.remove(tag);
    cleaned = TrimBlanks(cleaned).toString();
    FProgressData.ConsoleOutput = cleaned;

    const qsizetype percentAt = cleaned.indexOf(QLatin1String("% of"));
    qint32 perMille = 0;
    if (percentAt >= 0 && ReadPerMille(QStringView(cleaned).left(percentAt), perMille))
        FProgressData.Progress = perMille;

    // The first "at" anywhere, as in "at 1.25MiB/s"; in a word such as "Destination" it finds
    // no "/s" and so no number.
    const qsizetype atAt = cleaned.indexOf(QLatin1String("at"));
    if (atAt < 0)
        return;
    QStringView speed = QStringView(cleaned).mid(atAt + 2);
    const qsizetype perSecond = speed.indexOf(QLatin1String("/s"));
    speed = perSecond >= 0 ? speed.left(perSecond) : QStringView();
    qint64 bytesPerSecond = 0;
    if (ReadSpeed(TrimBlanks(speed), bytesPerSecond))
        FProgressData.SpeedInBytes = bytesPerSecond;
}
