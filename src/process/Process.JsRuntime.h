#pragma once

#include "process/Process.JsRuntimeRules.h"

#include <QList>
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

// What the search found for an engine: the runtime it is given, and when there is none, the first
// runtime met that the engine refuses and why.
struct TJsRuntimeFinding {
    TJsRuntime Runtime;
    TJsRuntime Refused;
    // " is too old for yt-dlp 2026.12.01, which needs deno 2.3 or node 22 or newer"
    QString RefusedWhy;
    // The engine in use when it takes no runtime at all ("youtube-dl"): whatever was found is not
    // its.
    QString TakenByNone;

    // "none used by <engine>" for an engine that takes none; else the runtime's Description, else
    // the refused one's with why, else "none found".
    QString Description() const;
};

// Finds the runtime the engine is given, and decides whether the engine in use takes it.
class TJsRuntimeSearch {
public:
    // The first runtime that the engine of EngineVersion takes by Rules: in each folder of Folders
    // in turn (the per-user folder, beside the program), then on PathVariable (PATH's value), each
    // time in the order Rules prefer them. A program counts only when it runs and tells its version.
    static TJsRuntimeFinding Find(const QStringList& Folders, const QString& PathVariable, const TJsRuntimeRules& Rules,
                                  const QString& EngineVersion);

    // Every runtime of Names that runs and tells its version, in Folders and then on PathVariable,
    // each program once, whether the engine takes it or not.
    static QList<TJsRuntime> FindAll(const QStringList& Folders, const QString& PathVariable, const QStringList& Names);

    // The version a runtime prints for "--version" on its standard output (a warning on standard
    // error never counts); empty when it does not start, does not end within a few seconds, or
    // prints none.
    static QString ReadVersion(const QString& Program);
    // The version in the text a runtime prints: the first date (2024-01-13) or dotted number
    // (v20.11.1 gives 20.11.1); empty when there is none.
    static QString VersionInOutput(const QString& Output);

    // The --js-runtimes value for the engine in use: the runtime's EngineValue when the engine is
    // yt-dlp of a version that takes runtimes by Rules and the runtime was found for it; else empty.
    static QString EngineJsRuntime(bool UseYoutubeDl, const QString& EngineVersion, const TJsRuntime& Runtime,
                                   const TJsRuntimeRules& Rules);
};
