/*
 * Decides how the engines read one command-line word: which long option it names or abbreviates,
 * which short options a cluster holds, and where an option's value lies. Gives and Given match a
 * word against options. Long names match exactly, or by a start of at least one letter unless that
 * start is listed in kWholeNames. Short options are found by scanning the cluster up to its first
 * value-taking letter. TakingNextWord and AttachedValue use the same scan to tell whether the
 * value is the rest of the word or the next word. The functions keep no state beyond the two
 * constant lists.
 */
#include "commandline/Commandline.EngineOptions.h"

namespace {

// Each character is the letter of a short option that takes a value. Scans stop at the first of
// them, because the rest of the word is that option's value.
const QString kValueShort = QStringLiteral("INrRaPoOfSup2t");

// Options of the engines whose whole name is the start of a longer one that the program looks for
// ("--netrc" of "--netrc-cmd"): the engine takes a whole name as itself, never as a start.
const QStringList kWholeNames = {
    QStringLiteral("--add-header"),
    QStringLiteral("--client-certificate"),
    QStringLiteral("--config-location"),
    QStringLiteral("--convert-sub"),
    QStringLiteral("--exec"),
    QStringLiteral("--load-info"),
    QStringLiteral("--netrc"),
    QStringLiteral("--no-config"),
    QStringLiteral("--print"),
    QStringLiteral("--progress"),
    QStringLiteral("--sponskrub"),
    QStringLiteral("--update"),
};

bool IsLong(const QString& Word)
{
    return Word.startsWith(QLatin1String("--"));
}

bool IsShortCluster(const QString& Word)
{
    // A lone "-" (size 1) and any "--" word are not clusters.
    return Word.size() >= 2 && Word[0] == QLatin1Char('-') && Word[1] != QLatin1Char('-');
}

QStringView LongName(const QString& Word)
{
    const qsizetype equals = Word.indexOf(QLatin1Char('='));
    // "--limit-rate=2M" gives "--limit-rate". The view points into Word, so Word must outlive it.
    return equals < 0 ? QStringView(Word) : QStringView(Word).left(equals);
}

} // namespace

const QString& TEngineOptions::ValueShortOptions()
{
    return kValueShort;
}

bool TEngineOptions::Gives(const QString& Word, const QString& Option)
{
    if (IsLong(Option)) {
        if (!IsLong(Word))
            return false;
        const QStringView name = LongName(Word);
        if (name == Option)
            return true;
        // "--" and one letter at least.
        return name.size() >= 3 && Option.startsWith(name) && !kWholeNames.contains(name.toString());
    }
    if (Option.size() != 2 || !IsShortCluster(Word))
        return false;
    // "-ir" gives "-r": 'i' takes no value, so the scan goes on to 'r'. "-fr" does not give "-r":
    // 'f' takes a value, so "r" is its value and the loop breaks.
    for (qsizetype i = 1; i < Word.size(); ++i) {
        if (Word[i] == Option[1])
            return true;
        if (kValueShort.contains(Word[i]))
            break;
    }
    return false;
}

QString TEngineOptions::Given(const QString& Word, const QStringList& Options)
{
    if (IsLong(Word)) {
        const QStringView name = LongName(Word);
        for (const QString& option : Options)
            if (name == option)
                return option;
        // Exact names are tried first, so "--print" yields "--print" even when a longer option it
        // starts comes earlier in Options. Otherwise the first listed option the word abbreviates
        // wins.
        for (const QString& option : Options)
            if (Gives(Word, option))
                return option;
        return QString();
    }
    if (!IsShortCluster(Word))
        return QString();
    // The cluster's options in the order written.
    for (qsizetype i = 1; i < Word.size(); ++i) {
        const QString option = QStringLiteral("-") + Word[i];
        if (Options.contains(option))
            return option;
        if (kValueShort.contains(Word[i]))
            break;
    }
    return QString();
}

QString TEngineOptions::TakingNextWord(const QString& Word)
{
    if (IsLong(Word))
        return Word.contains(QLatin1Char('=')) || Word.size() < 3 ? QString() : Word;
    if (!IsShortCluster(Word))
        return QString();
    for (qsizetype i = 1; i < Word.size(); ++i)
        if (kValueShort.contains(Word[i]))
            return i + 1 == Word.size() ? QStringLiteral("-") + Word[i] : QString();
    return QString();
}

qsizetype TEngineOptions::AttachedValue(const QString& Word)
{
    if (!IsShortCluster(Word))
        return 0;
    for (qsizetype i = 1; i < Word.size(); ++i)
        if (kValueShort.contains(Word[i]))
            return i + 1 < Word.size() ? i + 1 : 0;
    return 0;
}
