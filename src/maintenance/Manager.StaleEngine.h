#pragma once

#include <QDate>
#include <QString>

// Decides whether the user is told at start that the engine in use is old. An engine's version is
// its release date (2023.03.04); sites change often and an old engine fails. The user is asked
// once per engine version: a declined update is remembered in the settings.
class TStaleEngine {
public:
    static constexpr int kMaxAgeDays = 120;

    // Days from the version's date to Today; -1 when the version is no date.
    static int AgeInDays(const QString& Version, const QDate& Today);
    // What the settings remember of a declined update: "yt-dlp 2023.03.04".
    static QString Key(const QString& EngineName, const QString& Version);
    // Whether the engine is older than kMaxAgeDays.
    static bool IsStale(const QString& Version, const QDate& Today);
    // Whether the user is asked: the engine is stale and its update was not declined before
    // (Declined: the remembered key).
    static bool ShouldAsk(const QString& EngineName, const QString& Version, const QString& Declined,
                          const QDate& Today);
    // The question, and the warning of the log.
    static QString Question(const QString& EngineName, const QString& Version, int Days);
    static QString Warning(const QString& EngineName, const QString& Version, int Days);
};
