/*
 * Reads the table of which JavaScript runtime versions each yt-dlp release accepts, and judges
 * runtimes against it. Parse takes a header row, "yt-dlp" followed by runtime names, then one row
 * per engine release in rising order, with one cell per name: "-", an oldest version, or
 * "oldest..newest". An engine version picks the last row released on or before it. The runtime's
 * column in that row gives the range that Judge tests and Needs puts into words. A failed parse or
 * load leaves the table empty.
 */
#include "process/Process.JsRuntimeRules.h"

#include "base/Utils.Methods.h"

#include <QFile>
#include <QPair>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The table is a few lines; anything far larger is no such table.
constexpr qint64 kMaxFileBytes = 64 * 1024;
constexpr qsizetype kMaxRows = 1000;

// The runtimes the engine knows, by the names of their programs.
const QStringList kKnownNames = {QStringLiteral("deno"), QStringLiteral("node"), QStringLiteral("qjs"),
                                 QStringLiteral("bun")};

// A yt-dlp release: a four-digit year, a month and a day joined by dots, with an optional fourth
// number that a nightly build adds.
const QRegularExpression& EngineDate()
{
    static const QRegularExpression date(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{4}\\.[0-9]{1,2}\\.[0-9]{1,2}(\\.[0-9]+)?")));
    return date;
}

bool IsDate(QStringView Version)
{
    static const QRegularExpression date(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{4}-[0-9]{2}-[0-9]{2}")));
    return date.match(Version).hasMatch();
}

// A date, or one to four dotted numbers of at most nine digits each, with an optional leading v:
// "v22" and "2.3.1" pass, "2.3.1.4.5" does not.
bool IsRuntimeVersion(QStringView Version)
{
    static const QRegularExpression dotted(
        QRegularExpression::anchoredPattern(QStringLiteral("v?[0-9]{1,9}(\\.[0-9]{1,9}){0,3}")));
    return IsDate(Version) || dotted.match(Version).hasMatch();
}

// A leading v is dropped and the text is split on dots and dashes, so "v20.11.1" gives 20, 11, 1
// and a date gives year, month and day.
QList<int> Numbers(QStringView Version)
{
    static const QRegularExpression separator(QStringLiteral("[.-]"));
    const QStringView text = Version.startsWith(QLatin1Char('v')) ? Version.mid(1) : Version;
    QList<int> numbers;
    for (const QStringView part : text.split(separator))
        numbers.append(part.toInt());
    return numbers;
}

// The engine's release date alone: a nightly build of a day counts as that day's release.
int CompareEngineDates(const QString& Left, const QString& Right)
{
    // Only year, month and day count, so a nightly's fourth number is cut and the same day with or
    // without it compares equal.
    QList<int> left = Numbers(Left).mid(0, 3);
    QList<int> right = Numbers(Right).mid(0, 3);
    return left == right ? 0 : (left < right ? -1 : 1);
}

// "2.3.0" as "2.3", "22.0.0" as "22"; dates stay as they are.
QString Short(QString Version)
{
    if (IsDate(Version))
        return Version;
    // "22.0.0" loses ".0" twice and becomes "22"; "2.30" keeps its zero, as it does not end in
    // ".0".
    while (Version.endsWith(QStringLiteral(".0")))
        Version.chop(2);
    return Version;
}

} // namespace

const QString TJsRuntimeRules::kFileName = QStringLiteral("Data/js-runtimes.txt");

int TJsRuntimeRules::CompareVersions(const QString& Left, const QString& Right)
{
    QList<int> left = Numbers(Left);
    QList<int> right = Numbers(Right);
    const qsizetype count = std::max(left.size(), right.size());
    // The shorter list is padded with zeros, so "22" equals "22.0.0". Numbers are compared, not
    // text, so "2.10" is newer than "2.9".
    left.resize(count, 0);
    right.resize(count, 0);
    return left == right ? 0 : (left < right ? -1 : 1);
}

bool TJsRuntimeRules::Parse(const QString& Text, QString& ErrorMsg)
{
    ErrorMsg.clear();
    // These are cleared here and again by fail, so a failed parse never leaves part of a table
    // behind.
    FNames.clear();
    FRows.clear();
    const auto fail = [&](int Line, const QString& Why) {
        ErrorMsg = QStringLiteral("line %1: %2").arg(Line).arg(Why);
        FNames.clear();
        FRows.clear();
        return false;
    };
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList lines = Text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i + 1);
        const QString line = TrimBlanks(lines[i]).toString();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cells = line.split(blanks, Qt::SkipEmptyParts);
        if (FNames.isEmpty()) {
            if (cells.size() < 2 || cells.first() != QLatin1String("yt-dlp"))
                return fail(lineNumber, QStringLiteral("the names of the runtimes are missing"));
            FNames = cells.mid(1);
            // A name used twice is refused, as RangeOf would only ever read its first column.
            for (const QString& name : FNames)
                if (!kKnownNames.contains(name) || FNames.count(name) > 1)
                    return fail(lineNumber, QStringLiteral("\"%1\" is no runtime the engine knows").arg(name));
            continue;
        }
        if (cells.size() != FNames.size() + 1)
            return fail(lineNumber,
                        QStringLiteral("a row has %1 cells instead of %2").arg(cells.size()).arg(FNames.size() + 1));
        if (!EngineDate().match(cells.first()).hasMatch())
            return fail(lineNumber, QStringLiteral("\"%1\" is no yt-dlp release").arg(cells.first()));
        // Releases must rise strictly by day: two rows of one day, even a release and a nightly,
        // are refused, so RowFor's last match is the newest.
        if (!FRows.isEmpty() && CompareEngineDates(FRows.last().Engine, cells.first()) >= 0)
            return fail(lineNumber, QStringLiteral("the rows are not in the order of the releases"));
        // The check comes before the row is added, so at most kMaxRows rows are kept.
        if (FRows.size() >= kMaxRows)
            return fail(lineNumber, QStringLiteral("more than %1 rows").arg(kMaxRows));
        TRow row;
        row.Engine = cells.first();
        for (qsizetype c = 1; c < cells.size(); ++c) {
            const QString& cell = cells[c];
            TRange range;
            // "-" leaves an empty range, which Judge treats as not taken. "18" gives Oldest 18 and
            // no Newest, "18..22" gives Oldest 18 and Newest 22, and "22..18" is refused.
            if (cell != QLatin1String("-")) {
                const qsizetype dots = cell.indexOf(QStringLiteral(".."));
                range.Oldest = dots < 0 ? cell : cell.left(dots);
                range.Newest = dots < 0 ? QString() : cell.mid(dots + 2);
                if (!IsRuntimeVersion(range.Oldest) || (dots >= 0 && !IsRuntimeVersion(range.Newest)) ||
                    (dots >= 0 && CompareVersions(range.Oldest, range.Newest) > 0))
                    return fail(lineNumber, QStringLiteral("\"%1\" is no version or range of versions").arg(cell));
            }
            row.Ranges.append(range);
        }
        FRows.append(row);
    }
    // A header without release rows is refused, and the error names the last line.
    if (FRows.isEmpty())
        return fail(static_cast<int>(lines.size()), QStringLiteral("the table has no rows"));
    return true;
}

bool TJsRuntimeRules::Load(const QString& Path, QString& ErrorMsg)
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly)) {
        FNames.clear();
        FRows.clear();
        ErrorMsg = QStringLiteral("Cannot read \"%1\". %2").arg(Path, file.errorString());
        return false;
    }
    // One byte more than the limit is read, so a larger file is recognised without being read
    // whole.
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (bytes.size() > kMaxFileBytes) {
        FNames.clear();
        FRows.clear();
        ErrorMsg = QStringLiteral("\"%1\" is larger than %2 bytes.").arg(Path).arg(kMaxFileBytes);
        return false;
    }
    if (!Parse(QString::fromUtf8(bytes), ErrorMsg)) {
        ErrorMsg = QStringLiteral("\"%1\" %2.").arg(Path, ErrorMsg);
        return false;
    }
    return true;
}

bool TJsRuntimeRules::EngineTakesRuntimes(const QString& EngineVersion) const
{
    const QString version = TrimBlanks(EngineVersion).toString();
    // The first row is the oldest release that takes runtimes; an empty version, one that is no
    // release, or an older one takes none.
    return !FRows.isEmpty() && EngineDate().match(version).hasMatch() &&
           CompareEngineDates(version, FRows.first().Engine) >= 0;
}

const TJsRuntimeRules::TRow* TJsRuntimeRules::RowFor(const QString& EngineVersion) const
{
    if (FRows.isEmpty())
        return nullptr;
    // An engine that takes no runtimes still gets the first row, so Needs can say what the first
    // release that takes them asks for.
    if (!EngineTakesRuntimes(EngineVersion))
        return &FRows.first();
    const QString version = TrimBlanks(EngineVersion).toString();
    const TRow* found = &FRows.first();
    // The rows rise by release, so the loop ends on the newest row not after the engine. The check
    // above makes sure at least the first row qualifies.
    for (const TRow& row : FRows)
        if (CompareEngineDates(row.Engine, version) <= 0)
            found = &row;
    return found;
}

TJsRuntimeRules::TRange TJsRuntimeRules::RangeOf(const QString& EngineVersion, const QString& Name) const
{
    const TRow* row = RowFor(EngineVersion);
    // Each row holds one range per header name, in header order, so a name's index in FNames is
    // its index in Ranges; an unknown name gives an empty range.
    const qsizetype column = FNames.indexOf(Name);
    if (!row || column < 0)
        return {};
    return row->Ranges[column];
}

TJsRuntimeRules::TVerdict TJsRuntimeRules::Judge(const QString& EngineVersion, const QString& Name,
                                                 const QString& Version) const
{
    const TRange range = RangeOf(EngineVersion, Name);
    if (range.Oldest.isEmpty() || !IsRuntimeVersion(Version))
        return TVerdict::NotTaken;
    // QuickJS names its releases by date, QuickJS-ng by numbers: a bound of the other kind says
    // nothing about it.
    if (IsDate(Version) != IsDate(range.Oldest))
        return TVerdict::Taken;
    // With the range 18..22, node 16.20 is TooOld, 22.5 is TooNew because it compares above
    // 22.0.0, and 20.11.1 is Taken.
    if (CompareVersions(Version, range.Oldest) < 0)
        return TVerdict::TooOld;
    if (!range.Newest.isEmpty() && CompareVersions(Version, range.Newest) > 0)
        return TVerdict::TooNew;
    return TVerdict::Taken;
}

QString TJsRuntimeRules::EngineName(const QString& EngineVersion) const
{
    return EngineTakesRuntimes(EngineVersion) ? QStringLiteral("yt-dlp ") + TrimBlanks(EngineVersion).toString()
                                              : QStringLiteral("yt-dlp");
}

QString TJsRuntimeRules::Oldest(const QString& EngineVersion, const QString& Name) const
{
    return RangeOf(EngineVersion, Name).Oldest;
}

QString TJsRuntimeRules::Needs(const QString& EngineVersion, const QString& Name) const
{
    // The table's first runtime is always named, then Name when it differs; a runtime without an
    // Oldest in the row is left out below.
    QStringList names;
    if (!FNames.isEmpty())
        names.append(FNames.first());
    if (!names.contains(Name))
        names.append(Name);
    QList<QPair<QString, TRange>> taken;
    bool bounded = false;
    for (const QString& name : names) {
        const TRange range = RangeOf(EngineVersion, name);
        if (range.Oldest.isEmpty())
            continue;
        taken.append({name, range});
        bounded = bounded || !range.Newest.isEmpty();
    }
    // With deno 2.3.0 open above and node 18..22, the text is "deno 2.3 or newer, or node 18 to
    // 22"; with both open, it is "deno 2.3 or node 22 or newer".
    QStringList parts;
    for (const auto& [name, range] : taken) {
        QString part = name + QLatin1Char(' ') + Short(range.Oldest);
        if (!range.Newest.isEmpty())
            part += QStringLiteral(" to ") + Short(range.Newest);
        else if (bounded)
            part += QStringLiteral(" or newer");
        parts.append(part);
    }
    if (parts.isEmpty())
        return QString();
    // "deno 2.3 or node 22 or newer" reads as it is meant when every part is open above.
    return bounded ? parts.join(QStringLiteral(", or "))
                   : parts.join(QStringLiteral(" or ")) + QStringLiteral(" or newer");
}
