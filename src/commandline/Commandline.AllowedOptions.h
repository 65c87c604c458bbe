#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>

// The engine options a user or a preset may add to a download: what users set for speed,
// politeness and choice. Nothing on it takes a path or a folder, a program, another program's
// arguments, an output template, an expression that rewrites fields, a proxy or certificate
// switch, a cache or archive location, or makes the engine print or dump instead of downloading.
// Each option's value is checked for what it may hold. Every option not on the list is refused,
// also every one a newer engine adds.
class TAllowedEngineOptions {
public:
    // What an option's value must be.
    enum class TValue {
        None,          // a switch
        Rate,          // bytes (a second): "5M", "50K", "1.5m"
        Retries,       // a count or "infinite"
        RetrySleep,    // "[TYPE:]SECONDS", "[TYPE:]linear=START[:END[:STEP]]", "[TYPE:]exp=…"
        Seconds,       // a number of seconds
        WaitRange,     // "MIN[-MAX]" seconds
        Fragments,     // 1 to 128 at once
        SortOrder,     // the engine's format sort fields
        Country,       // a two-letter country code
        IpBlock,       // an IPv4 or IPv6 block (CIDR)
        Xff,           // "default", "never", a country code or an IP block
        Text,          // one line of printable text, such as a user agent
        Link,          // an http or https link
        Header,        // one "Name: value" header
        ExtractorArgs, // "KEY:ARGS" for an extractor on the list
        Target,        // an impersonation target ("chrome", "chrome-116:windows-10")
        Categories,    // SponsorBlock categories
        Sections,      // a part of the video ("*10:15-inf") or a chapter's title
    };

    struct TEntry {
        // Every name the engines read it by, long and short, separated by blanks.
        const char* Names;
        TValue Value;
    };

    // The entry whose names hold Name exactly ("--limit-rate", "-r"); null when none does.
    static const TEntry* Find(QStringView Name);
    // Every name of Entry.
    static QStringList NamesOf(const TEntry& Entry);
    // Every long name on the list.
    static QStringList LongNames();
    // The long names on the list that begin with Start ("--limit" of "--limit-rate").
    static QStringList Completions(QStringView Start);

    // Why Value is not one the option's kind takes, as the end of a sentence kept in English (one
    // of kValueReasons); null when it is one.
    static const char* CheckValue(TValue Kind, const QString& Value);

    // The reasons a value is refused, kept in English with a row and shown translated.
    static constexpr std::array<const char*, 5> kValueReasons = {
        QT_TRANSLATE_NOOP("TVideoRow", "it takes no value"),
        QT_TRANSLATE_NOOP("TVideoRow", "its value must be a number, such as 5M, 3 or 1.5"),
        QT_TRANSLATE_NOOP("TVideoRow", "its value must be one line of text"),
        QT_TRANSLATE_NOOP("TVideoRow", "its value must name an extractor whose arguments the program passes on"),
        QT_TRANSLATE_NOOP("TVideoRow", "its value is not one the engine takes for it"),
    };

    // The extractors whose arguments may be given (--extractor-args KEY:ARGS): none of their
    // arguments names a file or a program.
    static const QStringList& ExtractorKeys();
};
