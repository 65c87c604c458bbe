#include "base/Utils.SecretMask.h"

#include "base/Utils.Methods.h"

#include <QUrl>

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

// Text as it stands inside a Python string literal between the quotes Quote: the engine shows the
// arguments of its command line and its config files as a Python list when it runs verbosely.
QString PythonEscaped(const QString& Text, char16_t Quote)
{
    QString escaped;
    for (const QChar c : Text) {
        const char16_t u = c.unicode();
        // Python leaves printable letters of every script as they are, blanks of width aside.
        const bool hidden = u < 0x20 || u == 0x7f ||
                            (u >= 0x80 && !c.isSurrogate() &&
                             (!c.isPrint() || c.category() == QChar::Separator_Space ||
                              c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph));
        if (u == u'\\' || u == Quote) {
            escaped += QLatin1Char('\\');
            escaped += c;
        } else if (u == u'\t') {
            escaped += QLatin1String("\\t");
        } else if (u == u'\n') {
            escaped += QLatin1String("\\n");
        } else if (u == u'\r') {
            escaped += QLatin1String("\\r");
        } else if (hidden) {
            escaped += u < 0x100 ? QStringLiteral("\\x%1").arg(uint(u), 2, 16, QLatin1Char('0'))
                                 : QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'));
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// The secret as written, percent-encoded as a link or a request carries it, and as the engine's
// Python lists show it (in single quotes, or in double quotes when it holds a single quote and no
// double one: either may hold it).
QStringList Spellings(const QString& Secret)
{
    QStringList spellings = {Secret, PythonEscaped(Secret, u'\''), PythonEscaped(Secret, u'"')};
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(Secret));
    if (encoded != Secret) {
        spellings.append(encoded);
        // Some encode a blank as "+".
        spellings.append(QString(encoded).replace(QLatin1String("%20"), QLatin1String("+")));
    }
    return spellings;
}

QString Base64(const QString& Text)
{
    return QString::fromLatin1(Text.toUtf8().toBase64());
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
    for (const QString& spelling : Spellings(Password))
        InsertLongestFirst(FPasswords, spelling);
}

void TSecretMask::AddName(const QString& Name)
{
    for (const QString& spelling : Spellings(Name))
        InsertLongestFirst(FNames, spelling);
}

void TSecretMask::AddAccount(const QString& Name, const QString& Password)
{
    if (Password.isEmpty())
        return;
    AddPassword(Password);
    // A link carries them percent-encoded; the engine sends them decoded.
    const QString name = QUrl::fromPercentEncoding(Name.toUtf8());
    const QString password = QUrl::fromPercentEncoding(Password.toUtf8());
    AddPassword(password);
    for (const QString& account : {Name + QLatin1Char(':') + Password, name + QLatin1Char(':') + password}) {
        InsertLongestFirst(FPasswords, Base64(account));
        // The unpadded base64 stays the same whatever the padding written after it.
        InsertLongestFirst(FPasswords, Base64(account).remove(QLatin1Char('=')));
    }
}

void TSecretMask::AddLinkAccount(QStringView Link)
{
    TProxyAccountSpan account;
    qsizetype start = 0;
    qsizetype end = 0;
    if (!FindLinkPassword(Link, start, end) || !FindProxyAccount(Link, account))
        return;
    AddAccount(Link.mid(account.From, account.Colon - account.From).toString(),
               Link.mid(start, end - start).toString());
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
