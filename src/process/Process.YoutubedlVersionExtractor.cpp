/*
 * Asks the engine for its version either as an event-driven run (Start, then ProcessTerminate) or
 * synchronously through ReadVersion, which has a time limit; both pick the version out of standard
 * output with VersionIn.
 */
#include "process/Process.YoutubedlVersionExtractor.h"

#include "base/Utils.Methods.h"
#include "commandline/Commandline.Arguments.h"
#include "process/Process.SyncConsoleRunner.h"

#include <QRegularExpression>

namespace {

// Long enough for a cold start of the engine's Python from a slow disk.
constexpr auto kVersionTimeout = std::chrono::seconds(20);
// What the engine prints for its version stays far below this.
constexpr qsizetype kMaxOutput = 64 * 1024;

} // namespace

TYoutubedlVersionExtractProcess::TYoutubedlVersionExtractProcess(const QString& VideoLink, const QString& BackendPath)
    : TEngineProcess(BackendPath)
    , FVideoLink(VideoLink)
{
    // ProcessTerminate can then look in the error output first for a failure's reason.
    FProcess.SetErrorApart(true);
}

void TYoutubedlVersionExtractProcess::Start()
{
    StartEngine(EngineVersionArguments());
}

bool TYoutubedlVersionExtractProcess::IsVersion(const QString& Text)
{
    // Anchored whole: "$" alone would also let a line break through at the end.
    static const QRegularExpression version(QRegularExpression::anchoredPattern(
        QStringLiteral("v?[0-9]{1,9}(\\.[0-9]{1,9}){1,3}(-[0-9A-Za-z]+(\\.[0-9A-Za-z]+)*)?")));
    // Example: "v2021.12.17" and "1.2.3-rc.1" match; "2026" alone fails, as at least one point is
    // needed.
    return Text.size() <= 64 && version.match(Text).hasMatch();
}

QString TYoutubedlVersionExtractProcess::VersionIn(const QStringList& Lines)
{
    QString last;
    // Scans from the end: ["a", "2026.12.01", " "] gives "2026.12.01"; ["a", "b", " "] gives "b",
    // the first non-blank line seen from the end.
    for (auto line = Lines.crbegin(); line != Lines.crend(); ++line) {
        const QString trimmed = TrimBlanks(*line).toString();
        if (IsVersion(trimmed))
            return trimmed;
        if (last.isEmpty())
            last = trimmed;
    }
    return last;
}

QString TYoutubedlVersionExtractProcess::ReadVersion(const QString& BackendPath)
{
    QString output;
    const auto collect = [&output](const QString& Text) {
        // Growth stops at 64K characters, though the piece that crosses the limit is still
        // appended.
        if (output.size() < kMaxOutput)
            output += Text;
    };
    const int exitCode = TSyncConsoleRunner::ExecuteWithin(QuoteArgument(BackendPath) + EngineVersionArguments(),
                                                           collect, nullptr, kVersionTimeout);
    // Only exit code 0 is read.
    return exitCode == 0 ? VersionIn(output.split(QLatin1Char('\n'))) : QString();
}

void TYoutubedlVersionExtractProcess::ProcessTerminate(int ExitCode)
{
    // The reason is the last non-blank line of standard error, else of standard output;
    // FVersionStr stays.
    if (ExitCode != 0) {
        // The engine's complaint comes on standard error.
        for (const QStringList* lines : {&FProcess.ErrorOutput(), &FProcess.ConsoleOutput()}) {
            for (auto line = lines->crbegin(); line != lines->crend(); ++line) {
                if (!TrimBlanks(*line).isEmpty()) {
                    FErrorMsg = TrimBlanks(*line).toString();
                    return;
                }
            }
        }
        return;
    }
    FErrorMsg.clear();
    const QString version = VersionIn(FProcess.ConsoleOutput());
    // An empty result keeps any version set before.
    if (!version.isEmpty())
        FVersionStr = version;
}
