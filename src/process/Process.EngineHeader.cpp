/*
 * Reads the header that a verbose engine run prints and answers questions from it. Probe runs the
 * engine with -v and --simulate on an empty link and collects both output streams into one capped
 * string. It splits that string into lines and passes them to Read. Read tests each line against
 * the header's kinds of line in a fixed order, and a later line of the same kind overwrites an
 * earlier one. Released, ChallengeSolver, CanImpersonate and UnsupportedRuntimes look only at the
 * fields that Read filled.
 */
#include "process/Process.EngineHeader.h"

#include "commandline/Commandline.Arguments.h"
#include "process/Process.SyncConsoleRunner.h"

#include <QRegularExpression>

#include <algorithm>
#include <chrono>

namespace {

// The value of a "[debug] <Key>: value" line; null when Line is not one.
QString DebugValue(const QString& Line, QLatin1String Key)
{
    static const QLatin1String debug("[debug] ");
    // Both the prefix and the key must match. "[debug] JS runtimes: deno-2.4.5" passes with the
    // 8-character prefix and the 11-character key.
    if (!Line.startsWith(debug) || !QStringView(Line).mid(debug.size()).startsWith(Key))
        return QString();
    const qsizetype colon = debug.size() + Key.size();
    // The key must be followed directly by a colon, so a longer key that merely starts with Key
    // does not count. In the example above the colon is at index 19, and the value after it is
    // "deno-2.4.5".
    if (colon >= Line.size() || Line.at(colon) != QLatin1Char(':'))
        return QString();
    return Line.mid(colon + 1).trimmed();
}

QStringList List(const QString& Value)
{
    // "none" is how the engine says it found nothing, so it gives an empty list rather than one
    // item.
    if (Value.isEmpty() || Value == QLatin1String("none"))
        return {};
    QStringList items = Value.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString& item : items)
        item = item.trimmed();
    return items;
}

} // namespace

TEngineHeader TEngineHeader::Read(const QStringList& Lines)
{
    // "[debug] yt-dlp version stable@2025.11.12 from yt-dlp/yt-dlp [335653be8] (pip)",
    // "[debug] yt-dlp version 2023.03.04 [392389b7d] (debian*)", "[debug] youtube-dl version 2021.12.17".
    static const QRegularExpression version(QStringLiteral(
        R"(^\[debug\] (?:yt-dlp|youtube-dl) version (?:(\w+)@)?(\S+)(?: from \S+)?(?: \[\w+\])?(?: \(([^)]*)\))?)"));
    static const QRegularExpression python(QStringLiteral(R"(^\[debug\] Python (?:version )?(\d+\.\d+(?:\.\d+)?))"));
    static const QRegularExpression exe(QStringLiteral(R"((ffmpeg|ffprobe) ([^\s,]+))"));
    TEngineHeader header;
    for (const QString& line : Lines) {
        if (const QRegularExpressionMatch match = version.match(line); match.hasMatch()) {
            header.Channel = match.captured(1);
            header.Version = match.captured(2);
            header.Origin = match.captured(3);
        } else if (const QRegularExpressionMatch py = python.match(line); py.hasMatch()) {
            header.Python = py.captured(1);
        } else if (const QString exes = DebugValue(line, QLatin1String("exe versions")); !exes.isNull()) {
            // The value can name both programs, as in "ffmpeg 6.0, ffprobe 6.0". Each match takes
            // the version up to the next blank or comma, and the name decides which field gets it.
            for (auto it = exe.globalMatch(exes); it.hasNext();) {
                const QRegularExpressionMatch found = it.next();
                (found.captured(1) == QLatin1String("ffmpeg") ? header.Ffmpeg : header.Ffprobe) = found.captured(2);
            }
        } else if (const QString runtimes = DebugValue(line, QLatin1String("JS runtimes")); !runtimes.isNull()) {
            // This is set even when the value is "none". It tells an engine that found no runtime
            // apart from an engine that prints no runtime line at all.
            header.RuntimesListed = true;
            header.Runtimes = List(runtimes);
        } else if (const QString libraries = DebugValue(line, QLatin1String("Optional libraries"));
                   !libraries.isNull()) {
            header.Libraries = List(libraries);
        } else if (const QString handlers = DebugValue(line, QLatin1String("Request Handlers")); !handlers.isNull()) {
            header.RequestHandlers = List(handlers);
        } else if (const qsizetype at = line.indexOf(QLatin1String("[pot] PO Token Providers:")); at >= 0) {
            // The marker may stand anywhere in the line, and 25 is its length, so the text after
            // the colon is what gets split.
            header.TokenProviders = List(line.mid(at + 25).trimmed());
        }
    }
    return header;
}

QDate TEngineHeader::Released() const
{
    // "2025.11.12", nightly "2025.11.12.232834".
    return QDate::fromString(Version.left(10), QStringLiteral("yyyy.MM.dd"));
}

// The first library named "yt_dlp_ejs-<version>" counts, and skipping its 11-character prefix
// leaves the version, as in "0.3.1".
QString TEngineHeader::ChallengeSolver() const
{
    for (const QString& library : Libraries)
        if (library.startsWith(QLatin1String("yt_dlp_ejs-")))
            return library.mid(11);
    return QString();
}

bool TEngineHeader::CanImpersonate() const
{
    // Either source counts: curl_cffi listed as a request handler, or a library named
    // "curl_cffi-<version>".
    return RequestHandlers.contains(QLatin1String("curl_cffi")) ||
           std::any_of(Libraries.begin(), Libraries.end(),
                       [](const QString& Library) { return Library.startsWith(QLatin1String("curl_cffi-")); });
}

QStringList TEngineHeader::UnsupportedRuntimes() const
{
    QStringList unsupported;
    for (const QString& runtime : Runtimes)
        if (runtime.contains(QLatin1String("(unsupported)")))
            unsupported.append(runtime.section(QLatin1Char(' '), 0, 0));
    return unsupported;
}

TEngineHeader TEngineHeader::Probe(const QString& EnginePath, const QString& JsRuntime, QString& ErrorMsg)
{
    // The header is a few lines; a runaway output is not kept.
    constexpr qsizetype kMaxOutput = 64 * 1024;
    QString output;
    const auto collect = [&output](const QString& Text) {
        // The size is checked before each chunk is added, so the output can exceed the cap by one
        // chunk and is cut off after that.
        if (output.size() < kMaxOutput)
            output += Text;
    };
    // The runtime the downloads are given, so that the engine judges it too.
    const QString runtime =
        JsRuntime.isEmpty() ? QString() : QStringLiteral(" --js-runtimes ") + QuoteArgument(JsRuntime);
    // Both streams go to the same collector. The empty quoted argument is the empty link, and the
    // run is given 60 seconds.
    const int exitCode =
        TSyncConsoleRunner::ExecuteWithin(QuoteArgument(EnginePath) + QStringLiteral(" -v --ignore-config") + runtime +
                                              QStringLiteral(" --simulate ") + QuoteArgument(QString()),
                                          collect, collect, std::chrono::seconds(60));
    TEngineHeader header = Read(output.split(QLatin1Char('\n')));
    // The message is cleared first, so a run that yields a version leaves it empty.
    ErrorMsg.clear();
    if (header.Version.isEmpty()) {
        const QString last = output.trimmed().section(QLatin1Char('\n'), -1).trimmed();
        // When the engine cannot be started, the message says so. Otherwise it is the engine's
        // last non-blank line, or the exit code when the output has none.
        ErrorMsg = exitCode == TSyncConsoleRunner::kStartFailedExitCode ? QStringLiteral("it could not be started")
                   : last.isEmpty()                                     ? QStringLiteral("exit code %1").arg(exitCode)
                                                                        : last;
    }
    return header;
}
