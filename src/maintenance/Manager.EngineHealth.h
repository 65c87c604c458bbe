#pragma once

#include "process/Process.EngineHeader.h"
#include "process/Process.JsRuntime.h"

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
    // What the page's one look at the engine and the network found, off the window's thread.
    struct TProbed {
        // What the engine's verbose run said; RunError when it said nothing usable.
        TEngineHeader Header;
        QString RunError;
        // Every JavaScript runtime on this machine, whether the engine takes it or not.
        QList<TJsRuntime> Runtimes;
        // Why the settings' proxy could not be reached; empty when it was, or when there is none.
        QString ProxyError;
    };

    struct TFacts {
        // "yt-dlp" or "youtube-dl", and where it lies.
        QString EngineName;
        QString EnginePath;
        // What its verbose run said; RunError when it said nothing usable.
        TEngineHeader Header;
        QString RunError;
        // The runtime the program hands the engine, as Settings names it, and every one found.
        QString HandedRuntime;
        QList<TJsRuntime> Runtimes;
        QString Proxy;
        QString ProxyError;
        // The user is on yt-dlp's nightly builds already.
        bool Nightly = false;
        QDate Today;
        QString OutputFolder;
        QString CookiesFile;
        QString CookiesBrowser;
        // The link whose site's cookies are counted: the last that failed, or the one tested.
        QString Link;
    };

    // The facts of the engine the settings choose, at EnginePath, with the runtime it is handed
    // and what the look found.
    static TFacts FactsOf(const TSettings& Settings, const QString& EnginePath, const QString& HandedRuntime,
                          const TProbed& Probed);
    static QList<THealthLine> Lines(const TFacts& Facts);
    // The verdict of a test of Link: the engine read Title with FormatCount formats, or failed
    // with ErrorMsg (its own words), which is explained with its fix where it is a known sign.
    // JsRuntimeFound as the rows' reasons take it.
    static THealthLine LinkTestLine(const QString& Title, int FormatCount, const QString& ErrorMsg,
                                    bool JsRuntimeFound);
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
    static THealthLine ProxyLine(const TFacts& Facts);
    static THealthLine CookiesLine(const TFacts& Facts);
};
