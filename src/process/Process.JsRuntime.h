#pragma once

#include <QString>
#include <QStringList>

// A JavaScript runtime the engine can use to solve a site's challenges: deno, node, bun or qjs.
struct TJsRuntime {
    QString Name;    // "deno", "node", "bun" or "qjs"; empty when none was found
    QString Version; // as read from "--version": "2.1.4", "20.11.1", "2024-01-13"
    QString Path;

    bool IsFound() const { return !Path.isEmpty(); }
    // "deno 2.1.4 (/path/to/deno)"; "none found" without a runtime.
    QString Description() const;
    // The engine's name of the runtime with its path, as --js-runtimes takes it: "deno:/path".
    QString EngineValue() const;
};

// Finds the runtime the engine is given, and decides whether the engine in use takes it.
class TJsRuntimeSearch {
public:
    // The first usable runtime: in each folder of Folders in turn (the per-user folder, beside the
    // program), then on PathVariable (PATH's value), each time deno, then node 20 or newer, bun,
    // qjs 2023-12-09 or newer. A program counts only when it runs and tells its version.
    static TJsRuntime Find(const QStringList& Folders, const QString& PathVariable);

    // The version a runtime prints for "--version"; empty when it does not start, does not end
    // within a few seconds, or prints none.
    static QString ReadVersion(const QString& Program);
    // The version in the text a runtime prints: the first date (2024-01-13) or dotted number
    // (v20.11.1 gives 20.11.1); empty when there is none.
    static QString VersionInOutput(const QString& Output);
    // Whether the engine works with this runtime of this version.
    static bool IsUsable(const QString& Name, const QString& Version);

    // The first engine that takes --js-runtimes.
    static const QString kFirstEngineWithJsRuntimes;
    // Whether an engine of this version (a date such as 2025.11.12, as yt-dlp tells it) takes
    // --js-runtimes; false for anything that is no such date, which older engines would fail on.
    static bool EngineTakesJsRuntimes(const QString& EngineVersion);
    // The --js-runtimes value for the engine in use: the runtime's EngineValue when the engine is
    // yt-dlp of a version that takes it and a runtime was found; else empty.
    static QString EngineJsRuntime(bool UseYoutubeDl, const QString& EngineVersion, const TJsRuntime& Runtime);
};
