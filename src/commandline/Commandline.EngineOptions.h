#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>

// How the engines read an option word. A long option counts in full, as any start of its name
// that the engine takes for it ("--limit" for "--limit-rate"), and with its value after "="
// ("--limit-rate=2M"). Short options stand alone or in a cluster ("-iq"), where the first one that
// takes a value takes the rest of the word ("-fbest") or, at the word's end, the next word.
//
// A start that fits several options is refused by the engine as ambiguous: the run fails whatever
// the program makes of the word, so such a start counts for each of them here.
class TEngineOptions {
public:
    // Whether Word, read as an option, is or holds Option (a long name such as "--limit-rate", or a
    // short one such as "-r").
    static bool Gives(const QString& Word, const QString& Option);
    // The option of Options that Word gives, one of its own name first; empty when it gives none.
    static QString Given(const QString& Word, const QStringList& Options);

    // The option whose value is the next word: a long option written without "=" (whether it
    // takes a value is for the caller to know), or the last option of a cluster when it takes one;
    // empty otherwise.
    static QString TakingNextWord(const QString& Word);
    // Where the value attached to a cluster of short options begins ("-ifbest": 3); 0 when the word
    // holds none.
    static qsizetype AttachedValue(const QString& Word);

    // The names of a table of options whose entries name their option in Name.
    template <typename TEntry, std::size_t Count> static QStringList NamesOf(const TEntry (&Table)[Count])
    {
        QStringList names;
        for (const TEntry& entry : Table)
            names.append(QLatin1String(entry.Name));
        return names;
    }

    // The short options that take a value: -I -N -r -R -a -P -o -O -f -S -u -p -2 and -t (a preset
    // of yt-dlp's; youtube-dl's -t takes none, and is refused alike).
    static const QString& ValueShortOptions();
};
