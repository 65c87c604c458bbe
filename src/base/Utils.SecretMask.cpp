#include "base/Utils.SecretMask.h"

#include "base/Utils.Methods.h"

#include <algorithm>

namespace {

// Where a link written in text ends.
bool EndsLink(QChar C)
{
    return C.isSpace() || C == QLatin1Char('"') || C == QLatin1Char('\'') || C == QLatin1Char('<') ||
           C == QLatin1Char('>') || C == QLatin1Char('`');
}

bool StartsScheme(QChar C)
{
    return C.isLetterOrNumber() || C == QLatin1Char('+') || C == QLatin1Char('-') || C == QLatin1Char('.');
}

bool IsWordCharacter(QChar C)
{
    return C.isLetterOrNumber() || C == QLatin1Char('_');
}

void InsertLongestFirst(QStringList& List, const QString& Text)
{
    if (Text.isEmpty() || List.contains(Text))
        return;
    const auto at =
        std::find_if(List.begin(), List.end(), [&](const QString& Other) { return Other.size() < Text.size(); });
    List.insert(at, Text);
}

} // namespace

bool FindLinkPassword(QStringView Link, qsizetype& Start, qsizetype& End)
{
    TProxyAccountSpan account;
    if (!FindProxyAccount(Link, account) || account.Colon < 0)
        return false;
    // A colon after the path began is no password's: "https://host/a:b@c".
    const QStringView user = Link.mid(account.From, account.Colon - account.From);
    if (user.contains(QLatin1Char('/')) || user.contains(QLatin1Char('?')) || user.contains(QLatin1Char('#')))
        return false;
    Start = account.Colon + 1;
    End = account.At;
    return End > Start;
}

QString MaskLinkPasswords(const QString& Text)
{
    QString masked;
    qsizetype copied = 0;
    qsizetype from = 0;
    qsizetype scheme = 0;
    while ((scheme = Text.indexOf(QLatin1String("://"), from)) >= 0) {
        qsizetype begin = scheme;
        while (begin > copied && StartsScheme(Text[begin - 1]))
            --begin;
        qsizetype end = scheme + 3;
        while (end < Text.size() && !EndsLink(Text[end]))
            ++end;
        qsizetype start = 0;
        qsizetype stop = 0;
        if (FindLinkPassword(QStringView(Text).mid(begin, end - begin), start, stop)) {
            masked += QStringView(Text).mid(copied, begin + start - copied);
            masked += kSecretMask;
            copied = begin + stop;
        }
        from = end;
    }
    if (copied == 0)
        return Text;
    masked += QStringView(Text).mid(copied);
    return masked;
}

void TSecretMask::AddPassword(const QString& Password)
{
    InsertLongestFirst(FPasswords, Password);
}

void TSecretMask::AddName(const QString& Name)
{
    InsertLongestFirst(FNames, Name);
}

void TSecretMask::Add(const TSecretMask& Other)
{
    for (const QString& password : Other.FPasswords)
        AddPassword(password);
    for (const QString& name : Other.FNames)
        AddName(name);
}

QString TSecretMask::Apply(const QString& Text) const
{
    QString masked = MaskLinkPasswords(Text);
    for (const QString& password : FPasswords)
        masked.replace(password, kSecretMask);
    for (const QString& name : FNames) {
        const bool wordStart = IsWordCharacter(name.front());
        const bool wordEnd = IsWordCharacter(name.back());
        qsizetype at = 0;
        while ((at = masked.indexOf(name, at)) >= 0) {
            const qsizetype after = at + name.size();
            const bool alone = (!wordStart || at == 0 || !IsWordCharacter(masked[at - 1])) &&
                               (!wordEnd || after == masked.size() || !IsWordCharacter(masked[after]));
            if (alone) {
                masked.replace(at, name.size(), kSecretMask);
                at += kSecretMask.size();
            } else {
                at = after;
            }
        }
    }
    return masked;
}
