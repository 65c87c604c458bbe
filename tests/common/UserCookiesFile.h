#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// A cookies file as a user keeps it: the header, a comment line of the user's own and one cookie
// (Name=Value for Host, valid for a year), dated a day back, so that any write shows in its bytes
// and in its time.
class TUserCookiesFile {
public:
    TUserCookiesFile(const QString& Path, const QString& Host, const QString& Name, const QString& Value);

    const QString& Path() const { return FPath; }
    const QByteArray& Bytes() const { return FBytes; }
    // What changed since it was written ("bytes", "modification time", "gone"); empty when nothing.
    QString Changes() const;

private:
    QString FPath;
    QByteArray FBytes;
    QDateTime FModified;
};
