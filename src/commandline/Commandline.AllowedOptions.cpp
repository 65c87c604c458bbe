/*
 * Lists the engine options a user may pass and checks each option's value by its kind. kAllowed
 * holds one entry per option, with all of its names separated by spaces. Find looks a name up;
 * NamesOf, LongNames and Completions list names; CheckValue matches a value against the rule for
 * its TValue. CheckValue returns null for a good value and otherwise a reason from kValueReasons.
 * Every pattern is matched case-insensitively, so "4.2M" and "US" pass as well as "4.2m" and "us".
 */
#include "commandline/Commandline.AllowedOptions.h"

#include "commandline/Commandline.SponsorBlock.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace {

using TValue = TAllowedEngineOptions::TValue;

// One line an option: its names in both engines, then what its value must be.
constexpr TAllowedEngineOptions::TEntry kAllowed[] = {
    // Speed.
    {"-r --limit-rate --rate-limit", TValue::Rate},
    {"--throttled-rate", TValue::Rate},
    {"--http-chunk-size", TValue::Rate},
    {"-N --concurrent-fragments", TValue::Fragments},
    {"-4 --force-ipv4", TValue::None},
    {"-6 --force-ipv6", TValue::None},
    // Retries, their sleeps and time-outs.
    {"-R --retries", TValue::Retries},
    {"--fragment-retries", TValue::Retries},
    {"--file-access-retries", TValue::Retries},
    {"--extractor-retries", TValue::Retries},
    {"--retry-sleep", TValue::RetrySleep},
    {"--skip-unavailable-fragments --no-abort-on-unavailable-fragment --no-abort-on-unavailable-fragments",
     TValue::None},
    {"--abort-on-unavailable-fragment --abort-on-unavailable-fragments --no-skip-unavailable-fragments", TValue::None},
    {"--socket-timeout", TValue::Seconds},
    {"-i --ignore-errors", TValue::None},
    {"--abort-on-error --no-ignore-errors", TValue::None},
    {"--no-abort-on-error", TValue::None},
    // Politeness towards the site.
    {"--sleep-requests", TValue::Seconds},
    {"--sleep-interval --min-sleep-interval", TValue::Seconds},
    {"--max-sleep-interval", TValue::Seconds},
    {"--sleep-subtitles", TValue::Seconds},
    // Which format, and how the site is asked.
    {"-S --format-sort", TValue::SortOrder},
    {"--format-sort-force --S-force", TValue::None},
    {"--no-format-sort-force", TValue::None},
    {"--max-filesize", TValue::Rate},
    {"--min-filesize", TValue::Rate},
    {"--check-formats", TValue::None},
    {"--no-check-formats", TValue::None},
    {"--geo-bypass", TValue::None},
    {"--no-geo-bypass", TValue::None},
    {"--geo-bypass-country", TValue::Country},
    {"--geo-bypass-ip-block", TValue::IpBlock},
    {"--xff", TValue::Xff},
    {"--user-agent", TValue::Text},
    {"--referer", TValue::Link},
    {"--add-headers --add-header", TValue::Header},
    {"--extractor-args", TValue::ExtractorArgs},
    {"--impersonate", TValue::Target},
    // What goes into the file.
    {"--embed-subs", TValue::None},
    {"--no-embed-subs", TValue::None},
    {"--embed-thumbnail", TValue::None},
    {"--no-embed-thumbnail", TValue::None},
    {"--embed-metadata --add-metadata", TValue::None},
    {"--no-embed-metadata --no-add-metadata", TValue::None},
    {"--embed-chapters --add-chapters", TValue::None},
    {"--no-embed-chapters --no-add-chapters", TValue::None},
    {"--embed-info-json", TValue::None},
    {"--no-embed-info-json", TValue::None},
    {"--mtime", TValue::None},
    {"--no-mtime", TValue::None},
    {"--sponsorblock-mark", TValue::Categories},
    {"--sponsorblock-remove", TValue::Categories},
    {"--no-sponsorblock", TValue::None},
    // Parts and live streams.
    {"--download-sections", TValue::Sections},
    {"--force-keyframes-at-cuts", TValue::None},
    {"--no-force-keyframes-at-cuts", TValue::None},
    {"--live-from-start", TValue::None},
    {"--no-live-from-start", TValue::None},
    {"--wait-for-video", TValue::WaitRange},
    {"--no-wait-for-video", TValue::None},
};

// The longest free text, in characters, that IsPlainLine accepts.
constexpr int kMaxTextLength = 1024;

bool Matches(const QString& Value, const char* Pattern)
{
    // A new expression is built at every call, and CaseInsensitiveOption makes every [a-z] below
    // accept capitals too.
    const QRegularExpression expression(QLatin1String(Pattern), QRegularExpression::CaseInsensitiveOption);
    return expression.match(Value).hasMatch();
}

bool HasControl(const QString& Text)
{
    return std::any_of(Text.begin(), Text.end(), [](QChar C) {
        // Unicode's line and paragraph separators are refused along with control characters, so a
        // value stays on one line.
        return C.category() == QChar::Other_Control || C == QChar::LineSeparator || C == QChar::ParagraphSeparator;
    });
}

bool IsPlainLine(const QString& Text)
{
    // Empty text is refused here, so every kind that relies on this check needs a value.
    return !Text.isEmpty() && Text.size() <= kMaxTextLength && !HasControl(Text);
}

bool IsIpBlock(const QString& Value)
{
    const QString address = Value.section(QLatin1Char('/'), 0, 0);
    const QString bits = Value.contains(QLatin1Char('/')) ? Value.section(QLatin1Char('/'), 1) : QString();
    if (!bits.isEmpty() && !Matches(bits, "^\\d{1,3}$"))
        return false;
    if (Matches(address, "^\\d{1,3}(\\.\\d{1,3}){3}$")) {
        const QStringList parts = address.split(QLatin1Char('.'));
        return std::all_of(parts.begin(), parts.end(), [](const QString& Part) { return Part.toInt() <= 255; }) &&
               (bits.isEmpty() || bits.toInt() <= 32);
    }
    // Any other address is taken as IPv6: at least two colons, only hex digits and colons, 2 to 39
    // characters, and at most 128 bits, as in "2001:db8::/32".
    return address.count(QLatin1Char(':')) >= 2 && Matches(address, "^[0-9a-f:]{2,39}$") &&
           (bits.isEmpty() || bits.toInt() <= 128);
}

bool IsCategoryList(const QString& Value)
{
    // Trace: "sponsor,-intro" gives two names, and the leading "-" is dropped from the second.
    // Each name must be "all", "default" or one for which TSponsorBlock::Categories returns
    // exactly one category.
    const QStringList given = Value.split(QLatin1Char(','));
    return !given.isEmpty() && std::all_of(given.begin(), given.end(), [](QString Name) {
        if (Name.startsWith(QLatin1Char('-')))
            Name.remove(0, 1);
        return Name == QLatin1String("all") || Name == QLatin1String("default") ||
               TSponsorBlock::Categories(Name).size() == 1;
    });
}

bool IsExtractorArgs(const QString& Value)
{
    const qsizetype colon = Value.indexOf(QLatin1Char(':'));
    // A colon at 0 (empty key) or -1 (none) is refused. For "Key:arg=1", "key" is looked up in
    // ExtractorKeys.
    if (colon <= 0 || !IsPlainLine(Value))
        return false;
    return TAllowedEngineOptions::ExtractorKeys().contains(Value.left(colon).toLower());
}

} // namespace

const TAllowedEngineOptions::TEntry* TAllowedEngineOptions::Find(QStringView Name)
{
    // An empty name never matches.
    if (Name.isEmpty())
        return nullptr;
    // A linear search through every name of every entry with exact comparison: "-r" and
    // "--limit-rate" find the same entry, and "--Limit-Rate" finds none.
    for (const TEntry& entry : kAllowed)
        for (const QString& name : NamesOf(entry))
            if (name == Name)
                return &entry;
    return nullptr;
}

QStringList TAllowedEngineOptions::NamesOf(const TEntry& Entry)
{
    // Names are split at spaces, and the empty parts that double spaces would leave are dropped.
    return QString::fromLatin1(Entry.Names).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QStringList TAllowedEngineOptions::LongNames()
{
    QStringList names;
    for (const TEntry& entry : kAllowed)
        for (const QString& name : NamesOf(entry))
            if (name.startsWith(QLatin1String("--")))
                names.append(name);
    return names;
}

QStringList TAllowedEngineOptions::Completions(QStringView Start)
{
    QStringList names;
    for (const QString& name : LongNames())
        if (name.startsWith(Start))
            names.append(name);
    return names;
}

const QStringList& TAllowedEngineOptions::ExtractorKeys()
{
    // The list is built once, at the first call.
    static const QStringList keys = {
        QStringLiteral("youtube"),     QStringLiteral("youtubetab"), QStringLiteral("vimeo"),
        QStringLiteral("twitter"),     QStringLiteral("tiktok"),     QStringLiteral("instagram"),
        QStringLiteral("niconico"),    QStringLiteral("funimation"), QStringLiteral("crunchyrollbeta"),
        QStringLiteral("vikichannel"),
    };
    return keys;
}

const char* TAllowedEngineOptions::CheckValue(TValue Kind, const QString& Value)
{
    // The order of these values is the index into kValueReasons; a kind that sets no reason falls
    // to Other.
    enum { NoValue, Number, Line, Extractor, Other };
    bool good = false;
    int reason = Other;
    switch (Kind) {
    case TValue::None:
        // A None option takes no value, so only an empty one passes.
        good = Value.isEmpty();
        reason = NoValue;
        break;
    case TValue::Rate:
        // "50K", "1.5M" and "500000" pass: up to twelve digits, at most six decimals and one
        // suffix letter from k to y.
        good = Matches(Value, "^\\d{1,12}(\\.\\d{1,6})?[kmgtpezy]?$");
        reason = Number;
        break;
    case TValue::Retries:
        // Up to six digits, or "inf" or "infinite".
        good = Matches(Value, "^(\\d{1,6}|inf|infinite)$");
        reason = Number;
        break;
    case TValue::RetrySleep:
        // Trace: "fragment:exp=1:20" has the optional prefix "fragment:", then "exp=" with a start
        // of 1 and one ":" part of 20, while a plain "5" takes the first branch. Every number
        // after "=" is optional, so "linear=::" matches as well.
        good = Matches(Value, "^((http|fragment|file_access|extractor):)?"
                              "(\\d{1,7}(\\.\\d{1,6})?|(linear|exp)=(\\d{1,7}(\\.\\d{1,6})?)?"
                              "(:(\\d{1,7}(\\.\\d{1,6})?)?){0,2})$");
        reason = Number;
        break;
    case TValue::Seconds:
        good = Matches(Value, "^\\d{1,7}(\\.\\d{1,6})?$");
        reason = Number;
        break;
    case TValue::WaitRange:
        // Either one number of seconds, "30", or a range, "30-600".
        good = Matches(Value, "^\\d{1,7}(-\\d{1,7})?$");
        reason = Number;
        break;
    case TValue::Fragments:
        // The pattern runs before toInt, so "abc" fails the pattern while "0" and "200" fail the
        // range of 1 to 128.
        good = Matches(Value, "^\\d{1,3}$") && Value.toInt() >= 1 && Value.toInt() <= 128;
        reason = Number;
        break;
    case TValue::SortOrder: good = Value.size() <= 300 && Matches(Value, "^[a-z0-9_+:~.,-]+$"); break;
    case TValue::Country: good = Matches(Value, "^[a-z]{2}$"); break;
    case TValue::IpBlock: good = IsIpBlock(Value); break;
    case TValue::Xff:
        // "default", "never", a two-letter country, or an address block as IpBlock takes it.
        good = Value == QLatin1String("default") || Value == QLatin1String("never") || Matches(Value, "^[a-z]{2}$") ||
               IsIpBlock(Value);
        break;
    case TValue::Text:
        good = IsPlainLine(Value);
        reason = Line;
        break;
    case TValue::Link: {
        // Only an http or https link with a host passes, and it must also be a plain line.
        const QUrl link(Value, QUrl::StrictMode);
        good = IsPlainLine(Value) && link.isValid() && !link.host().isEmpty() &&
               (link.scheme() == QLatin1String("http") || link.scheme() == QLatin1String("https"));
        break;
    }
    case TValue::Header:
        // The value must start with a name of token characters and a colon, and anything after the
        // colon passes as long as the whole value is a plain line. The reason is Line when the
        // value is not a plain line, and Other otherwise.
        good = IsPlainLine(Value) && Matches(Value, "^[!#$%&'*+.^_`|~0-9a-z-]+:");
        reason = IsPlainLine(Value) ? Other : Line;
        break;
    case TValue::ExtractorArgs:
        good = IsExtractorArgs(Value);
        // A plain line with an unknown or missing key gets the Extractor reason instead of Line.
        reason = IsPlainLine(Value) ? Extractor : Line;
        break;
    // At most 64 characters, in one part or two parts joined by a colon.
    case TValue::Target: good = Value.size() <= 64 && Matches(Value, "^[a-z0-9_.-]+(:[a-z0-9_.-]+)?$"); break;
    case TValue::Categories: good = IsCategoryList(Value); break;
    case TValue::Sections:
        // Sections are bounded to 512 characters and one plain line, but not parsed further.
        good = Value.size() <= 512 && IsPlainLine(Value);
        reason = Line;
        break;
    }
    // A good value gives null; otherwise the reason chosen above selects the text.
    return good ? nullptr : kValueReasons.at(static_cast<size_t>(reason));
}
