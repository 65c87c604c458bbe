/*
 * Finds the long options an engine knows. Read runs the engine with --ignore-config --help for at
 * most 20 seconds and keeps only standard output, capped at about 1 MB. It trusts only a run that
 * exits with code 0. LongOptionsIn collects every long option name from the text, without
 * duplicates, in the order of first appearance.
 */
#include "process/Process.EngineOptionList.h"

#include "commandline/Commandline.Arguments.h"
#include "process/Process.SyncConsoleRunner.h"

#include <QRegularExpression>

#include <chrono>

namespace {

constexpr auto kHelpTimeout = std::chrono::seconds(20);
// yt-dlp's help is about 60 KB.
constexpr qsizetype kMaxHelp = 1024 * 1024;

} // namespace

QStringList TEngineOptionList::Read(const QString& EnginePath)
{
    QString output;
    const auto collect = [&output](const QString& Text) {
        if (output.size() < kMaxHelp)
            output += Text;
    };
    const int exitCode = TSyncConsoleRunner::ExecuteWithin(
        QuoteArgument(EnginePath) + QStringLiteral(" --ignore-config --help"), collect, nullptr, kHelpTimeout);
    return exitCode == 0 ? LongOptionsIn(output) : QStringList();
}

QStringList TEngineOptionList::LongOptionsIn(const QString& HelpText)
{
    // The lookbehind makes sure the two dashes do not continue a word or a longer run of dashes.
    static const QRegularExpression option(QStringLiteral("(?<![A-Za-z0-9_-])--[A-Za-z0-9][A-Za-z0-9-]*"));
    QStringList options;
    for (auto match = option.globalMatch(HelpText); match.hasNext();) {
        QString name = match.next().captured();
        // Trailing dashes are dropped, so a match such as "--limit-rate-" is stored as
        // "--limit-rate".
        while (name.endsWith(QLatin1Char('-')))
            name.chop(1);
        if (!options.contains(name))
            options.append(name);
    }
    return options;
}
