/*
 * Writes a one-cookie file in the Netscape format with its modification time set back a day,
 * remembers the bytes and the time, and later reports how the file differs from them.
 */
#include "common/UserCookiesFile.h"

#include "common/TestEnvironment.h"

#include <QFile>
#include <QFileInfo>

TUserCookiesFile::TUserCookiesFile(const QString& Path, const QString& Host, const QString& Name, const QString& Value)
    : FPath(Path)
{
    // The expiry lies one year of seconds ahead, i.e. now plus 31536000.
    const qint64 inAYear = QDateTime::currentSecsSinceEpoch() + 365 * 24 * 3600;
    FBytes = QStringLiteral("# Netscape HTTP Cookie File\n# Mine: the session of my member account, do not share\n"
                            "%1\tFALSE\t/\tFALSE\t%2\t%3\t%4\n")
                 .arg(Host)
                 .arg(inAYear)
                 .arg(Name, Value)
                 .toUtf8();
    WriteFile(FPath, FBytes);
    QFile file(FPath);
    // The time is set back a day so that any later write moves it visibly forward; if the file
    // cannot be opened, the time stays as written.
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);
    file.close();
    // The time is read back from disk, so Changes compares against what the file system actually
    // stored.
    FModified = QFileInfo(FPath).lastModified();
}

QString TUserCookiesFile::Changes() const
{
    if (!QFileInfo::exists(FPath))
        return QStringLiteral("gone");
    QString changes;
    // Changed bytes are reported as "bytes: " followed by the file's new content, and both kinds
    // of change can appear together.
    if (ReadFile(FPath) != FBytes)
        changes += QStringLiteral("bytes: ") + QString::fromUtf8(ReadFile(FPath));
    if (QFileInfo(FPath).lastModified() != FModified)
        changes += QStringLiteral(" modification time");
    return changes;
}
