#include "Commandline.Arguments.h"

#include "Types.Settings.h"
#include "Utils.Methods.h"

namespace {

bool IsSeparator(QChar C)
{
    return C == QLatin1Char(' ') || C == QLatin1Char('\t') || C == QLatin1Char('\n') || C == QLatin1Char('\r');
}

} // namespace

QString QuoteArgument(const QString& Value)
{
    QString quoted;
    quoted.reserve(Value.size() + 2);
    quoted += QLatin1Char('"');
    qsizetype backslashes = 0;
    for (const QChar c : Value) {
        if (c == QLatin1Char('\\')) {
            ++backslashes;
            continue;
        }
        if (c == QLatin1Char('"')) {
            // Every backslash before a quote is doubled, and the quote itself is escaped.
            quoted += QString(backslashes * 2 + 1, QLatin1Char('\\'));
            quoted += c;
        } else {
            quoted += QString(backslashes, QLatin1Char('\\'));
            quoted += c;
        }
        backslashes = 0;
    }
    // Backslashes before the closing quote are doubled so they do not escape it.
    quoted += QString(backslashes * 2, QLatin1Char('\\'));
    quoted += QLatin1Char('"');
    return quoted;
}

namespace {

// Reads the argument that starts at or after Pos; false when only separators are left.
bool ReadArgument(const QString& Text, qsizetype& Pos, QString& Value)
{
    const qsizetype size = Text.size();
    while (Pos < size && IsSeparator(Text[Pos]))
        ++Pos;
    if (Pos >= size)
        return false;
    Value.clear();
    bool inQuotes = false;
    while (Pos < size) {
        const QChar c = Text[Pos];
        if (c == QLatin1Char('\\')) {
            qsizetype backslashes = 0;
            while (Pos < size && Text[Pos] == QLatin1Char('\\')) {
                ++backslashes;
                ++Pos;
            }
            if (Pos < size && Text[Pos] == QLatin1Char('"')) {
                Value += QString(backslashes / 2, QLatin1Char('\\'));
                if (backslashes % 2 == 1)
                    Value += QLatin1Char('"');
                else
                    inQuotes = !inQuotes;
                ++Pos;
            } else {
                Value += QString(backslashes, QLatin1Char('\\'));
            }
            continue;
        }
        if (!inQuotes && IsSeparator(c))
            break;
        if (c == QLatin1Char('"'))
            inQuotes = !inQuotes;
        else
            Value += c;
        ++Pos;
    }
    return true;
}

} // namespace

QStringList SplitArguments(const QString& Text)
{
    QStringList arguments;
    qsizetype pos = 0;
    QString value;
    while (ReadArgument(Text, pos, value))
        arguments.append(value);
    return arguments;
}

void SplitCommandLine(const QString& CommandLine, QString& Program, QString& ArgumentText)
{
    qsizetype pos = 0;
    Program.clear();
    ReadArgument(CommandLine, pos, Program);
    ArgumentText = CommandLine.mid(pos);
}

QString PlainOrQuotedArgument(const QString& Value)
{
    const QStringList arguments = SplitArguments(Value);
    if (arguments.size() == 1 && arguments.first() == Value.trimmed())
        return Value;
    return QuoteArgument(Value);
}

QString AccountArguments(const TSettings& Settings)
{
    const QString userName = TrimBlanks(Settings.UserName).toString();
    const QString password = TrimBlanks(Settings.Password).toString();
    if (!Settings.UseUserName || userName.isEmpty() || password.isEmpty())
        return QString();
    return QStringLiteral(" -u ") + PlainOrQuotedArgument(userName) + QStringLiteral(" -p ") + QuoteArgument(password) +
           QLatin1Char(' ');
}

QString ProxyArguments(const TSettings& Settings)
{
    if (Settings.Proxy.isEmpty())
        return QString();
    return QStringLiteral(" --proxy ") + PlainOrQuotedArgument(Settings.Proxy) + QLatin1Char(' ');
}
