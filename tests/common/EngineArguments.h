#pragma once

#include <QString>
#include <QStringList>

// The arguments the engine receives for a one-step download of format 18 with an account and a
// proxy; Extra goes between -w and the link.
inline QStringList ExpectedEngineArguments(const QString& Path, const QString& User, const QString& Password,
                                           const QString& Proxy, const QStringList& Extra, const QString& Url)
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
                        QStringLiteral("-u"),
                        User,
                        QStringLiteral("-p"),
                        Password,
                        QStringLiteral("--proxy"),
                        Proxy,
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
