/*
 * Turns a date-shaped engine version into an age in days. From that age, and from the remembered
 * key of a declined update, it decides whether the user is asked to update. Question and Warning
 * build their texts around the same key that ShouldAsk compares.
 */
#include "maintenance/Manager.StaleEngine.h"

#include "base/Utils.Methods.h"

#include <QRegularExpression>

int TStaleEngine::AgeInDays(const QString& Version, const QDate& Today)
{
    // 2023.03.04, or 2023.03.04.1 for a second build of a day.
    static const QRegularExpression date(
        QRegularExpression::anchoredPattern(QStringLiteral("([0-9]{4})\\.([0-9]{1,2})\\.([0-9]{1,2})(\\.[0-9]+)?")));
    // Blanks around the version are trimmed before the anchored match, so "2023.03.04 " still
    // reads as a date.
    const QRegularExpressionMatch match = date.match(TrimBlanks(Version).toString());
    if (!match.hasMatch())
        return -1;
    // The pattern accepts "2023.02.30", but QDate then reports it invalid, giving -1.
    const QDate released(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    if (!released.isValid() || !Today.isValid())
        return -1;
    // A date after Today clamps to 0. Example: 2023.03.04 checked on 2023.07.04 gives 122, which
    // exceeds 120 and so is stale.
    return static_cast<int>(std::max<qint64>(0, released.daysTo(Today)));
}

QString TStaleEngine::Key(const QString& EngineName, const QString& Version)
{
    return EngineName + QLatin1Char(' ') + TrimBlanks(Version).toString();
}

bool TStaleEngine::IsStale(const QString& Version, const QDate& Today)
{
    // The -1 of a version that is no date never exceeds the limit, so such an engine is never
    // stale.
    return AgeInDays(Version, Today) > kMaxAgeDays;
}

bool TStaleEngine::ShouldAsk(const QString& EngineName, const QString& Version, const QString& Declined,
                             const QDate& Today)
{
    // Declined is compared with the whole key, so a newer version of the same engine asks again.
    return IsStale(Version, Today) && Key(EngineName, Version) != Declined;
}

QString TStaleEngine::Question(const QString& EngineName, const QString& Version, int Days)
{
    return QStringLiteral("The download engine (%1) is %2 days old; sites change often and an old engine fails. "
                          "Update it now?")
        .arg(Key(EngineName, Version))
        .arg(Days);
}

QString TStaleEngine::Warning(const QString& EngineName, const QString& Version, int Days)
{
    return QStringLiteral("The download engine (%1) is %2 days old; sites change often and an old engine fails.")
        .arg(Key(EngineName, Version))
        .arg(Days);
}
