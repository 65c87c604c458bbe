/*
 * Writes cookie sources for tests. One is a Firefox profile tree, with a profiles.ini naming one
 * default profile and a cookies.sqlite holding one moz_cookies row. The other is a plain
 * Netscape-format cookies file. Both give the cookie an expiry one year after the current UTC
 * time.
 */
#include "common/FirefoxProfile.h"

#include "common/TestEnvironment.h"
#include "model/DataAccess.SqliteConnection.h"

#include <QDateTime>
#include <QDir>

namespace {

// Makes an SQL string literal by doubling each single quote, so O'Neil becomes 'O''Neil'.
QString SqlText(const QString& Value)
{
    return QLatin1Char('\'') + QString(Value).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

qint64 InAYear()
{
    return QDateTime::currentDateTimeUtc().addYears(1).toSecsSinceEpoch();
}

} // namespace

QString TFirefoxProfile::Write(const QString& Home, const QString& Host, const QString& Name, const QString& Value)
{
    const QString root = Home + QStringLiteral("/.mozilla/firefox");
    // The folder name must match the Path line written to profiles.ini, which IsRelative=1
    // resolves against root.
    const QString profile = root + QStringLiteral("/x1y2z3.default-release");
    QDir().mkpath(profile);
    WriteFile(root + QStringLiteral("/profiles.ini"), "[Profile0]\nName=default-release\nIsRelative=1\n"
                                                      "Path=x1y2z3.default-release\nDefault=1\n\n"
                                                      "[General]\nStartWithLastProfile=1\nVersion=2\n");
    // An empty file is an empty database.
    WriteFile(profile + QStringLiteral("/cookies.sqlite"), QByteArray());
    TSqliteConnection db;
    db.Open(profile + QStringLiteral("/cookies.sqlite"));
    // lastAccessed and creationTime are stored in microseconds, while expiry is in seconds. For
    // example, 1,000 ms becomes 1,000,000.
    const qint64 nowMicroseconds = QDateTime::currentMSecsSinceEpoch() * 1000;
    // The first arg fills %1 to %3 with quoted text. The next two fill %4 with the expiry and both
    // %5 with the same microsecond time.
    db.ExecBatch(
        QStringLiteral("CREATE TABLE moz_cookies (id INTEGER PRIMARY KEY, originAttributes TEXT NOT NULL DEFAULT '', "
                       "name TEXT, value TEXT, host TEXT, path TEXT, expiry INTEGER, lastAccessed INTEGER, "
                       "creationTime INTEGER, isSecure INTEGER, isHttpOnly INTEGER, inBrowserElement INTEGER "
                       "DEFAULT 0, sameSite INTEGER DEFAULT 0, rawSameSite INTEGER DEFAULT 0, schemeMap INTEGER "
                       "DEFAULT 0);"
                       "INSERT INTO moz_cookies (name, value, host, path, expiry, lastAccessed, creationTime, "
                       "isSecure, isHttpOnly) VALUES (%1, %2, %3, '/', %4, %5, %5, 0, 0);")
            .arg(SqlText(Name), SqlText(Value), SqlText(Host))
            .arg(InAYear())
            .arg(nowMicroseconds));
    db.Close();
    return profile;
}

void TFirefoxProfile::WriteCookiesFile(const QString& Path, const QString& Host, const QString& Name,
                                       const QString& Value)
{
    // The tab-separated fields are: domain, include-subdomains FALSE, path "/", secure FALSE,
    // expiry in seconds, name and value.
    WriteFile(Path, QStringLiteral("# Netscape HTTP Cookie File\n%1\tFALSE\t/\tFALSE\t%2\t%3\t%4\n")
                        .arg(Host)
                        .arg(InAYear())
                        .arg(Name, Value)
                        .toUtf8());
}
