#pragma once

#include "process/Process.EngineHeader.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>

#include <cstdint>

class TSettings;

// One line of the engine's health: what was looked at, what was found, how well it stands and
// what fixes it.
struct THealthLine {
    enum class TLevel : std::uint8_t { Good, Warning, Bad };
    enum class TFix : std::uint8_t { UpdateEngine, Nightly, InstallDeno, Cookies };
    TLevel Level = TLevel::Good;
    QString Topic;
    QString Text;
    QList<TFix> Fixes;
};

// The lines of the engine health page, from one verbose run of the engine in use (its header) and
// what the settings name: the engine and its age, the Python it runs on, the JavaScript runtime,
// the challenge solver, impersonation, proof-of-origin tokens, ffmpeg and ffprobe, the output
// folder and the cookies. Never a cookie's value; the report shows the home folder as "~".
class TEngineHealth {
    Q_DECLARE_TR_FUNCTIONS(TEngineHealth)

public:
    struct TFacts {
        // "yt-dlp" or "youtube-dl", and where it lies.
        QString EngineName;
        QString EnginePath;
        // What its verbose run said; RunError when it said nothing usable.
        TEngineHeader Header;
        QString RunError;
        // The user is on yt-dlp's nightly builds already.
        bool Nightly = false;
        QDate Today;
        QString OutputFolder;
        QString CookiesFile;
        QString CookiesBrowser;
    };

    // The facts of the engine the settings choose, at EnginePath, whose verbose run said Header
    // (or failed with RunError).
    static TFacts FactsOf(const TSettings& Settings, const QString& EnginePath, const TEngineHeader& Header,
                          const QString& RunError);
    static QList<THealthLine> Lines(const TFacts& Facts);
    // The page as plain text, for the clipboard: a line each, "[ok]", "[!]" or "[x]" before it,
    // Home (the user's home folder) written as "~" and UserName as a folder as "<user>".
    static QString Report(const QList<THealthLine>& Lines, const QString& Home, const QString& UserName);

    // Days after which an engine is called old, and far behind the sites.
    static constexpr int kOldDays = 60;
    static constexpr int kBehindDays = 180;

private:
    static THealthLine EngineLine(const TFacts& Facts);
    static QList<THealthLine> RuntimeLines(const TFacts& Facts);
    static THealthLine ToolLine(const QString& Name, const QString& Version);
    static THealthLine OutputFolderLine(const QString& Folder);
    static THealthLine CookiesLine(const TFacts& Facts);
};
