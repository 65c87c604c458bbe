#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// What a secret is replaced with wherever it would be written or shown.
inline const QString kSecretMask = QStringLiteral("********");

// The password inside one link ("scheme://user:password@host", the scheme may be missing): its
// start and end in Link. False when the link holds none.
bool FindLinkPassword(QStringView Link, qsizetype& Start, qsizetype& End);
// Free text with the password of every link in it replaced by the mask.
QString MaskLinkPasswords(const QString& Text);

// The account's secrets as they must never reach a log line, a transcript or the log package.
// Passwords are hidden wherever they stand, whatever their length or characters; names where they
// stand as a word of their own, so that a short name does not wipe out the words it is part of.
// The passwords of links are hidden too. Each secret is hidden as written, percent-encoded as a
// link carries it, and as a Python list shows it (quotes and backslashes escaped), which is how the
// engine echoes its arguments.
class TSecretMask {
public:
    void AddPassword(const QString& Password);
    void AddName(const QString& Name);
    // A name and password that go to a server together: the password (as written and decoded), and
    // the Basic authorization the engine sends of them (the base64 of "name:password", of the
    // link's spelling and decoded). The name stays readable, as a link's name does.
    void AddAccount(const QString& Name, const QString& Password);
    // The account inside a link ("scheme://name:password@host"), if it holds one.
    void AddLinkAccount(QStringView Link);
    // Everything Other hides as well.
    void Add(const TSecretMask& Other);
    QString Apply(const QString& Text) const;

    bool operator==(const TSecretMask&) const = default;

private:
    QStringList FPasswords; // longest first: one inside another is hidden whole
    QStringList FNames;
};
