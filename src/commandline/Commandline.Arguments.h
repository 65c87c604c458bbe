#pragma once

#include "base/Utils.SecretMask.h"

#include <QString>
#include <QStringList>

class TSettings;

// The argument texts of the command steps are single strings ("-o "path" -f 22 "link"").
// These two functions are the one quoting convention used to write and to read them, so a value
// can never turn into an extra argument, whatever it contains.
//
// The convention is the one Windows programs use to read their command line: a double quote
// starts or ends a quoted part; inside or outside of it, backslashes are literal unless they
// stand before a double quote, where 2n backslashes give n and open or close the quoted part,
// and 2n+1 backslashes give n and a literal double quote. On Windows the text can therefore be
// handed to the child unchanged and the child reads the same arguments.

// The value in double quotes, escaped as needed; an ordinary value gives exactly "value".
QString QuoteArgument(const QString& Value);

// Splits an argument text at blanks, tabs and line breaks outside quoted parts.
// For every value V: SplitArguments(" " + QuoteArgument(V)) == {V}.
QStringList SplitArguments(const QString& Text);

// Splits a full command line (the program, then its arguments) into the program path and the
// argument text after it, which keeps its leading blank.
void SplitCommandLine(const QString& CommandLine, QString& Program, QString& ArgumentText);

// One argument for an argument text: the value as it is when it reads back as that one argument
// (blanks around it only separate, as they did when such texts were pasted together), else quoted
// by QuoteArgument (also an empty or all-blank value). Either way it is exactly one argument.
QString Argument(const QString& Value);

// The link as the last argument of an engine command: quoted, and after "--" when it begins with
// "-", so that the engine never reads it as an option. An ordinary link gives exactly "link".
QString LinkArgument(const QString& Link);

// The engine's account part: " -u ", the user name, " -p ", the quoted password and a blank, when
// the settings ask for the account and both trimmed texts are non-empty; else empty.
QString AccountArguments(const TSettings& Settings);
// The engine's proxy part: " --proxy ", the proxy as stored and a blank, when one is set; else empty.
QString ProxyArguments(const TSettings& Settings);
// The proxy the engine reads from its part, for the program's own transfers, so that both go the
// same way; empty when none is set.
QString EngineProxy(const TSettings& Settings);

// The engine's cookies part: " --cookies-from-browser BROWSER[:PROFILE] " when a browser is chosen
// and the engine is yt-dlp (youtube-dl cannot read browsers), else " --cookies FILE " when a file
// is set; else empty. Only one of the two: with both, the engine would write the browser's cookies
// into the user's file.
QString CookieArguments(const TSettings& Settings);
// The engine's JavaScript runtime part: " --js-runtimes VALUE " for a value such as "deno:/path";
// empty for an empty value.
QString JsRuntimeArguments(const QString& JsRuntime);
// The engine's pauses for sites that limit the requests they take, when the settings ask for them:
// " --sleep-requests 1 --sleep-interval 5 --max-sleep-interval 10 --sleep-subtitles 5 " for yt-dlp,
// the two pauses before each download youtube-dl knows for it; else empty.
QString PauseArguments(const TSettings& Settings);

// The engine reads the account, the proxy and the cookies from a config file readable by the user
// only, as they must not stand on a command line that every local user can read.
// The options of that file: the account, proxy, cookies, pause and JavaScript runtime parts as
// arguments ("-u", the user name, "-p", the password, "--proxy", the proxy, ...), with exactly the
// values those parts give; empty when there is none of them.
QStringList EngineConfigOptions(const TSettings& Settings, const QString& JsRuntime = QString());
// The same without the proxy, for a playlist listing, which goes without it.
QStringList EngineListingConfigOptions(const TSettings& Settings, const QString& JsRuntime = QString());
// The file's text in the engine's config syntax, which its shlex reader splits: a coding line,
// then each option with its value on a line of its own, every argument in single quotes.
QString EngineConfigText(const QStringList& Options);
// What every run of the engine is given about config files: " --ignore-config ", so that none of
// the user's or the system's is read, then the argument that names the program's own file,
// relative to the engine's working folder, when there is one: "--config-locations NAME " for
// yt-dlp, "--config-location NAME " for youtube-dl.
QString EngineConfigArguments(bool UseYoutubeDl, const QString& FileName);
// The argument text that asks the engine for its version: " --ignore-config --version".
QString EngineVersionArguments();

// The argument text as it may be logged or saved: the values after -u (or --username) and -p
// (or --password) become "********", and so do the engine's other passwords and names
// (--video-password, --ap-password, --client-certificate-password, --ap-username, -2/--twofactor),
// added headers (--add-headers, youtube-dl's --add-header) and the password inside a proxy link;
// in every spelling the engine reads (TEngineOptions): "--option=value", a start of the option's
// name, a short option in a cluster or with its value attached. Everything else stays as written.
QString MaskSecrets(const QString& ArgumentText);
// What MaskSecrets hides, for hiding it in what the child program prints; of an added header also
// its value alone, as a word.
TSecretMask SecretMaskOf(const QString& ArgumentText);
// The same for arguments one by one, such as the options of the engine's config file.
TSecretMask SecretMaskOf(const QStringList& Arguments);
