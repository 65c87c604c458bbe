#pragma once

#include "commandline/Commandline.Arguments.h"
#include "commandline/Types.CommandLine.h"

#include <QString>
#include <QStringList>

// The arguments the engine receives for a one-step download of format 18 whose account and proxy
// lie in the config file ConfigName (yt-dlp's flag), no config file of the user's read; Extra goes
// between -w and the link.
inline QStringList ExpectedEngineArguments(const QString& Path, const QString& ConfigName, const QStringList& Extra,
                                           const QString& Url)
{
    QStringList args = {QStringLiteral("-o"),
                        Path,
                        QStringLiteral("-i"),
                        QStringLiteral("--no-playlist"),
                        QStringLiteral("--playlist-start"),
                        QStringLiteral("1"),
                        QStringLiteral("--playlist-end"),
                        QStringLiteral("1"),
                        QStringLiteral("-f"),
                        QStringLiteral("18"),
                        QStringLiteral("--ignore-config"),
                        QStringLiteral("--config-locations"),
                        ConfigName,
                        QStringLiteral("-v"),
                        QStringLiteral("-c"),
                        QStringLiteral("-w")};
    args += Extra;
    // A link that looks like an option follows the end of the options.
    if (Url.startsWith(QLatin1Char('-')))
        args.append(QStringLiteral("--"));
    args.append(Url);
    return args;
}

// The arguments that begin every run of the engine in JSON mode for the information of a video; no
// config file of the user's is read.
inline QStringList ExpectedInformationArguments()
{
    return {QStringLiteral("--all-subs"),
            QStringLiteral("-j"),
            QStringLiteral("--no-playlist"),
            QStringLiteral("--playlist-start"),
            QStringLiteral("1"),
            QStringLiteral("--playlist-end"),
            QStringLiteral("1"),
            QStringLiteral("--ignore-config")};
}

// The options of that config file.
inline QStringList ExpectedConfigOptions(const QString& User, const QString& Password, const QString& Proxy)
{
    return {QStringLiteral("-u"), User, QStringLiteral("-p"), Password, QStringLiteral("--proxy"), Proxy};
}

// The values of one option ("-f", "--sub-lang") in every step of CommandLine, in step order (a
// muxed download fetches the audio first).
inline QStringList StepOptionValues(const TCommandLine& CommandLine, const QString& Option)
{
    QStringList values;
    for (const auto& item : CommandLine.CommandLineItems()) {
        const QStringList arguments = SplitArguments(item.Cmd);
        const qsizetype at = arguments.indexOf(Option);
        if (at >= 0 && at + 1 < arguments.size())
            values.append(arguments[at + 1]);
    }
    return values;
}
