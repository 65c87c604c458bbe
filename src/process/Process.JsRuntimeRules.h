#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Which JavaScript runtimes, of which versions, each yt-dlp release takes: the table of
// Data/js-runtimes.txt, which follows the engine's own rules, so that a change of them is one line
// there. A row holds from the yt-dlp release it names until the next row's release; yt-dlp before
// the first row takes no runtime.
class TJsRuntimeRules {
public:
    // How a runtime of a version fares with an engine.
    enum class TVerdict { Taken, TooOld, TooNew, NotTaken };

    // The file beside the program, under its install folder.
    static const QString kFileName;

    // Reads the table from its text; false with ErrorMsg (and no rows) for a text that is no such table.
    bool Parse(const QString& Text, QString& ErrorMsg);
    // Reads the table from the file at Path; false with ErrorMsg when it cannot.
    bool Load(const QString& Path, QString& ErrorMsg);
    bool IsEmpty() const { return FRows.isEmpty(); }

    // The runtimes by their program names ("deno", "node", "qjs", "bun"), the preferred one first.
    const QStringList& Names() const { return FNames; }
    // Whether an engine of this version (a date such as 2025.11.12, as yt-dlp tells it) takes a
    // runtime: false for anything older than the first row and for anything that is no such date.
    bool EngineTakesRuntimes(const QString& EngineVersion) const;
    // The runtime Name of Version with the engine of EngineVersion. An engine that takes none is
    // judged by the first row, which is what it would take once updated.
    TVerdict Judge(const QString& EngineVersion, const QString& Name, const QString& Version) const;
    // The engine as the messages name it: "yt-dlp 2026.06.09", or "yt-dlp" alone for one that takes
    // no runtime yet, whose rules are those it meets once updated.
    QString EngineName(const QString& EngineVersion) const;
    // The oldest version of Name that engine takes ("2.3.0"); empty when it takes none of it.
    QString Oldest(const QString& EngineVersion, const QString& Name) const;
    // What that engine needs, naming the preferred runtime and Name:
    // "deno 2.3 or node 22 or newer", "deno 2.3 or newer, or bun 1.2.11 to 1.3.14".
    QString Needs(const QString& EngineVersion, const QString& Name) const;

    // Orders two versions of a runtime: dotted numbers (a "v" before them is allowed) or dates
    // such as 2023-12-09; negative when Left is older. Missing numbers count as 0.
    static int CompareVersions(const QString& Left, const QString& Right);

private:
    struct TRange {
        QString Oldest; // empty: the runtime is not taken
        QString Newest; // empty: no upper bound
    };
    struct TRow {
        QString Engine;
        QList<TRange> Ranges; // in the order of FNames
    };

    // The row in force for the engine: the last one whose release is not newer; the first one for
    // an engine before it or with no version at all.
    const TRow* RowFor(const QString& EngineVersion) const;
    TRange RangeOf(const QString& EngineVersion, const QString& Name) const;

    QStringList FNames;
    QList<TRow> FRows;
};
