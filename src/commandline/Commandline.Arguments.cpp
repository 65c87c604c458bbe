#include "commandline/Commandline.Arguments.h"

#include "base/Utils.Methods.h"
#include "commandline/Commandline.EngineOptions.h"
#include "model/Types.Settings.h"
#include <QList>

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
// Start receives the position of its first character.
bool ReadArgument(const QString& Text, qsizetype& Pos, QString& Value, qsizetype* Start = nullptr)
{
    const qsizetype size = Text.size();
    while (Pos < size && IsSeparator(Text[Pos]))
        ++Pos;
    if (Pos >= size)
        return false;
    if (Start)
        *Start = Pos;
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

QString Argument(const QString& Value)
{
    const QStringList arguments = SplitArguments(Value);
    if (arguments.size() == 1 && arguments.first() == Value.trimmed())
        return Value;
    return QuoteArgument(Value);
}

QString LinkArgument(const QString& Given)
{
    // Whatever brought the link (a listing, an export file, the clipboard), it carries no data for
    // the engine itself.
    const QString link = WithoutSmuggledData(Given);
    if (link.startsWith(QLatin1Char('-')))
        return QStringLiteral("-- ") + QuoteArgument(link);
    return QuoteArgument(link);
}

QString AccountArguments(const TSettings& Settings)
{
    const QString userName = TrimBlanks(Settings.UserName).toString();
    const QString password = TrimBlanks(Settings.Password).toString();
    if (!Settings.UseUserName || userName.isEmpty() || password.isEmpty())
        return QString();
    return QStringLiteral(" -u ") + Argument(userName) + QStringLiteral(" -p ") + QuoteArgument(password) +
           QLatin1Char(' ');
}

QString ProxyArguments(const TSettings& Settings)
{
    if (Settings.Proxy.isEmpty())
        return QString();
    return QStringLiteral(" --proxy ") + Argument(Settings.Proxy) + QLatin1Char(' ');
}

QString EngineProxy(const TSettings& Settings)
{
    return SplitArguments(ProxyArguments(Settings)).value(1);
}

QString CookieArguments(const TSettings& Settings)
{
    const QString browser = TrimBlanks(Settings.CookiesFromBrowser).toString();
    if (!browser.isEmpty() && !Settings.UseYoutubeDl) {
        const QString profile = TrimBlanks(Settings.CookiesBrowserProfile).toString();
        return QStringLiteral(" --cookies-from-browser ") +
               QuoteArgument(profile.isEmpty() ? browser : browser + QLatin1Char(':') + profile) + QLatin1Char(' ');
    }
    if (!Settings.CookiesFile.isEmpty())
        return QStringLiteral(" --cookies ") + QuoteArgument(Settings.CookiesFile) + QLatin1Char(' ');
    return QString();
}

QString JsRuntimeArguments(const QString& JsRuntime)
{
    if (JsRuntime.isEmpty())
        return QString();
    return QStringLiteral(" --js-runtimes ") + QuoteArgument(JsRuntime) + QLatin1Char(' ');
}

QString PauseArguments(const TSettings& Settings)
{
    if (!Settings.PauseBetweenRequests)
        return QString();
    // youtube-dl refuses the options it does not know, and knows only the pause before a download.
    if (Settings.UseYoutubeDl)
        return QStringLiteral(" --sleep-interval 5 --max-sleep-interval 10 ");
    return QStringLiteral(" --sleep-requests 1 --sleep-interval 5 --max-sleep-interval 10 --sleep-subtitles 5 ");
}

QStringList EngineConfigOptions(const TSettings& Settings, const QString& JsRuntime)
{
    return SplitArguments(AccountArguments(Settings) + ProxyArguments(Settings) + CookieArguments(Settings) +
                          PauseArguments(Settings) + JsRuntimeArguments(JsRuntime));
}

QStringList EngineListingConfigOptions(const TSettings& Settings, const QString& JsRuntime)
{
    return SplitArguments(AccountArguments(Settings) + CookieArguments(Settings) + PauseArguments(Settings) +
                          JsRuntimeArguments(JsRuntime));
}

namespace {

// A single-quoted word of a POSIX shell: nothing inside is special but the closing quote, which
// is written as quote, escaped quote, quote.
QString ShellQuote(const QString& Value)
{
    QString quoted = Value;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace

QString EngineConfigText(const QStringList& Options)
{
    // yt-dlp decodes the file by this line; youtube-dl reads it as a comment.
    QString text = QStringLiteral("# coding: utf-8\n");
    // An option and its value on a line; the quotes alone decide where an argument ends.
    for (qsizetype i = 0; i < Options.size(); i += 2) {
        text += ShellQuote(Options[i]);
        if (i + 1 < Options.size())
            text += QLatin1Char(' ') + ShellQuote(Options[i + 1]);
        text += QLatin1Char('\n');
    }
    return text;
}

QString EngineConfigArguments(bool UseYoutubeDl, const QString& FileName)
{
    // Neither the user's nor the system's config files: a personal "-o" or "--quiet" would take
    // the file elsewhere or silence the progress. youtube-dl finds the option only as a word of
    // its own on the command line.
    const QString ignore = QStringLiteral(" --ignore-config ");
    if (FileName.isEmpty())
        return ignore;
    return ignore + (UseYoutubeDl ? QStringLiteral("--config-location ") : QStringLiteral("--config-locations ")) +
           QuoteArgument(FileName) + QLatin1Char(' ');
}

QString EngineVersionArguments()
{
    return QStringLiteral(" --ignore-config --version");
}

namespace {

struct TSecretArgument {
    qsizetype Start; // of the argument as written
    qsizetype End;
    QString Secret;
    bool IsName;    // the account's user name rather than a password
    QString Masked; // the argument as it may be shown
};

enum class TSecretKind { None, Password, Name, Header, LinkPassword };

// The options whose value is hidden: the account, the other passwords the engines take, the
// headers a user may add (tokens and cookies travel there) and the proxies, whose links may hold a
// password. yt-dlp's "--add-headers" is youtube-dl's "--add-header".
struct TSecretOption {
    const char* Name;
    TSecretKind Kind;
};
constexpr TSecretOption kSecretOptions[] = {
    {"-p", TSecretKind::Password},
    {"--password", TSecretKind::Password},
    {"--video-password", TSecretKind::Password},
    {"--ap-password", TSecretKind::Password},
    {"--client-certificate-password", TSecretKind::Password},
    {"-2", TSecretKind::Password},
    {"--twofactor", TSecretKind::Password},
    {"--add-headers", TSecretKind::Header},
    {"--add-header", TSecretKind::Header},
    {"-u", TSecretKind::Name},
    {"--username", TSecretKind::Name},
    {"--ap-username", TSecretKind::Name},
    {"--proxy", TSecretKind::LinkPassword},
    {"--geo-verification-proxy", TSecretKind::LinkPassword},
    {"--cn-verification-proxy", TSecretKind::LinkPassword},
};

const QStringList& SecretOptionNames()
{
    static const QStringList names = TEngineOptions::NamesOf(kSecretOptions);
    return names;
}

// What the value of an option word is, in any spelling the engine takes (TEngineOptions).
TSecretKind SecretKindOf(const QString& Option)
{
    const QString given = TEngineOptions::Given(Option, SecretOptionNames());
    for (const TSecretOption& secret : kSecretOptions)
        if (given == QLatin1String(secret.Name))
            return secret.Kind;
    return TSecretKind::None;
}

QList<TSecretArgument> FindSecretArguments(const QString& ArgumentText)
{
    QList<TSecretArgument> found;
    qsizetype pos = 0;
    qsizetype start = 0;
    QString value;
    QString option;
    const auto add = [&found](qsizetype Start, qsizetype End, TSecretKind Kind, const QString& Prefix,
                              const QString& Secret) {
        qsizetype from = 0;
        qsizetype to = 0;
        switch (Kind) {
        case TSecretKind::Password:
        case TSecretKind::Name:
        case TSecretKind::Header:
            found.append({Start, End, Secret, Kind == TSecretKind::Name,
                          Prefix.isEmpty() ? QuoteArgument(kSecretMask) : Argument(Prefix + kSecretMask)});
            // The engine may show a header's value apart from its name.
            if (Kind == TSecretKind::Header && Secret.contains(QLatin1Char(':')))
                found.append({End, End, TrimBlanks(Secret.section(QLatin1Char(':'), 1)).toString(), true, QString()});
            break;
        case TSecretKind::LinkPassword:
            if (FindLinkPassword(Secret, from, to))
                found.append({Start, End, Secret.mid(from, to - from), false,
                              Argument(Prefix + Secret.left(from) + kSecretMask + Secret.mid(to))});
            break;
        case TSecretKind::None: break;
        }
    };
    while (ReadArgument(ArgumentText, pos, value, &start)) {
        const qsizetype equals = value.startsWith(QLatin1String("--")) ? value.indexOf(QLatin1Char('=')) : -1;
        // "--password=VALUE": the option and its value in one argument; "-pVALUE" likewise.
        const qsizetype attached = TEngineOptions::AttachedValue(value);
        if (equals > 0 && SecretKindOf(value.left(equals)) != TSecretKind::None)
            add(start, pos, SecretKindOf(value.left(equals)), value.left(equals + 1), value.mid(equals + 1));
        else if (attached > 0 && SecretKindOf(value.left(attached)) != TSecretKind::None)
            add(start, pos, SecretKindOf(value.left(attached)), value.left(attached), value.mid(attached));
        else
            add(start, pos, SecretKindOf(TEngineOptions::TakingNextWord(option)), QString(), value);
        option = value;
    }
    return found;
}

} // namespace

QString MaskSecrets(const QString& ArgumentText)
{
    QString masked;
    qsizetype copied = 0;
    for (const TSecretArgument& argument : FindSecretArguments(ArgumentText)) {
        if (argument.Start == argument.End)
            continue;
        masked += QStringView(ArgumentText).mid(copied, argument.Start - copied);
        masked += argument.Masked;
        copied = argument.End;
    }
    masked += QStringView(ArgumentText).mid(copied);
    return masked;
}

TSecretMask SecretMaskOf(const QStringList& Arguments)
{
    QString text;
    for (const QString& argument : Arguments)
        text += QLatin1Char(' ') + QuoteArgument(argument);
    return SecretMaskOf(text);
}

TSecretMask SecretMaskOf(const QString& ArgumentText)
{
    TSecretMask mask;
    for (const TSecretArgument& argument : FindSecretArguments(ArgumentText)) {
        if (argument.IsName)
            mask.AddName(argument.Secret);
        else
            mask.AddPassword(argument.Secret);
    }
    // A proxy's or a video link's account also travels as a Basic authorization.
    qsizetype pos = 0;
    QString value;
    while (ReadArgument(ArgumentText, pos, value)) {
        const qsizetype scheme = value.indexOf(QLatin1String("://"));
        if (scheme < 0)
            continue;
        qsizetype begin = scheme;
        while (begin > 0 && value[begin - 1].isLetterOrNumber())
            --begin;
        mask.AddLinkAccount(QStringView(value).mid(begin));
    }
    return mask;
}
