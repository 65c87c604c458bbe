#include "commandline/Commandline.ExtraOptions.h"

namespace {

// The program names the file, its folder, the format and its own config file, reads the progress
// lines and the JSON dump, and needs a file at the end. Options that print instead of download,
// rename the file the program waits for, install or run other programs are refused too.
const QStringList kRefusedLong = {
    // Where and what: the program's own.
    QStringLiteral("--output"),
    QStringLiteral("--paths"),
    QStringLiteral("--format"),
    QStringLiteral("--batch-file"),
    QStringLiteral("--load-info-json"),
    // Config files: the program's private one must be read, and nothing may redefine options.
    QStringLiteral("--config-locations"),
    QStringLiteral("--config-location"),
    QStringLiteral("--ignore-config"),
    QStringLiteral("--no-config"),
    QStringLiteral("--no-config-locations"),
    QStringLiteral("--alias"),
    // What the program reads of the engine's output.
    QStringLiteral("--newline"),
    QStringLiteral("--progress-template"),
    QStringLiteral("--quiet"),
    QStringLiteral("--dump-json"),
    QStringLiteral("--dump-single-json"),
    QStringLiteral("--print"),
    QStringLiteral("--print-to-file"),
    // Printing instead of downloading.
    QStringLiteral("--simulate"),
    QStringLiteral("--skip-download"),
    QStringLiteral("--no-download"),
    QStringLiteral("--list-formats"),
    QStringLiteral("--list-subs"),
    QStringLiteral("--list-thumbnails"),
    QStringLiteral("--list-extractors"),
    QStringLiteral("--extractor-descriptions"),
    QStringLiteral("--get-url"),
    QStringLiteral("--get-title"),
    QStringLiteral("--get-id"),
    QStringLiteral("--get-thumbnail"),
    QStringLiteral("--get-description"),
    QStringLiteral("--get-duration"),
    QStringLiteral("--get-filename"),
    QStringLiteral("--get-format"),
    QStringLiteral("--dump-user-agent"),
    QStringLiteral("--help"),
    QStringLiteral("--version"),
    // A file of another name than the one the program waits for.
    QStringLiteral("--extract-audio"),
    QStringLiteral("--remux-video"),
    QStringLiteral("--recode-video"),
    // Other programs and code.
    QStringLiteral("--exec"),
    QStringLiteral("--exec-before-download"),
    QStringLiteral("--downloader"),
    QStringLiteral("--external-downloader"),
    QStringLiteral("--update"),
    QStringLiteral("--update-to"),
};

// -o -P -f -a -q -j -J -O -s -F -g -e -h -U -x.
const QString kRefusedShort = QStringLiteral("oPfaqjJOsFgehUx");
// Short options that take a value, which may follow attached ("-fbest"): the rest of the word is it.
const QString kValueShort = QStringLiteral("INrRaPoOfSup2");
// Short options whose value is a secret or an account name.
const QString kSecretShort = QStringLiteral("up2");

// Where the value attached to a cluster of short options starts ("-ifbest": 3); 0 when none is.
qsizetype AttachedValue(const QString& Word)
{
    if (Word.size() < 3 || Word[0] != QLatin1Char('-') || Word[1] == QLatin1Char('-'))
        return 0;
    for (qsizetype i = 1; i < Word.size(); ++i)
        if (kValueShort.contains(Word[i]))
            return i + 1 < Word.size() ? i + 1 : 0;
    return 0;
}

bool IsBlank(QChar C)
{
    return C == QLatin1Char(' ') || C == QLatin1Char('\t') || C == QLatin1Char('\n') || C == QLatin1Char('\r');
}

} // namespace

const QStringList& TExtraEngineOptions::RefusedLongOptions()
{
    return kRefusedLong;
}

const QString& TExtraEngineOptions::RefusedShortOptions()
{
    return kRefusedShort;
}

bool TExtraEngineOptions::Split(const QString& Text, QStringList& Words, QString& ErrorMsg)
{
    Words.clear();
    ErrorMsg.clear();
    QString word;
    bool inWord = false;
    qsizetype i = 0;
    const qsizetype size = Text.size();
    while (i < size) {
        const QChar c = Text[i];
        if (IsBlank(c)) {
            if (inWord)
                Words.append(word);
            word.clear();
            inWord = false;
            ++i;
            continue;
        }
        if (c == QLatin1Char('#') && !inWord)
            break;
        inWord = true;
        if (c == QLatin1Char('\'')) {
            const qsizetype close = Text.indexOf(QLatin1Char('\''), i + 1);
            if (close < 0) {
                ErrorMsg = QStringLiteral("A single quote is not closed.");
                return false;
            }
            word += QStringView(Text).mid(i + 1, close - i - 1);
            i = close + 1;
        } else if (c == QLatin1Char('"')) {
            ++i;
            for (;;) {
                if (i >= size) {
                    ErrorMsg = QStringLiteral("A double quote is not closed.");
                    return false;
                }
                const QChar d = Text[i];
                if (d == QLatin1Char('"')) {
                    ++i;
                    break;
                }
                if (d == QLatin1Char('\\') && i + 1 < size && QStringLiteral("\"\\$`").contains(Text[i + 1])) {
                    word += Text[i + 1];
                    i += 2;
                    continue;
                }
                word += d;
                ++i;
            }
        } else if (c == QLatin1Char('\\')) {
            if (i + 1 >= size) {
                ErrorMsg = QStringLiteral("The line ends in a backslash.");
                return false;
            }
            word += Text[i + 1];
            i += 2;
        } else {
            word += c;
            ++i;
        }
    }
    if (inWord)
        Words.append(word);
    return true;
}

QString TExtraEngineOptions::RefusedOption(const QString& Word)
{
    // Everything after "--" would be read as links.
    if (Word == QLatin1String("--"))
        return Word;
    if (Word.startsWith(QLatin1String("--"))) {
        const QString name = Word.section(QLatin1Char('='), 0, 0);
        // "--" and one letter at least: the engine reads any unambiguous start of a long option.
        if (name.size() < 3)
            return QString();
        for (const QString& refused : kRefusedLong)
            if (refused.startsWith(name))
                return refused;
        return QString();
    }
    if (Word.size() < 2 || Word[0] != QLatin1Char('-'))
        return QString();
    // A cluster of short options; one that takes a value takes the rest of the word.
    for (qsizetype i = 1; i < Word.size(); ++i) {
        if (kRefusedShort.contains(Word[i]))
            return QStringLiteral("-") + Word[i];
        if (kValueShort.contains(Word[i]))
            break;
    }
    return QString();
}

bool TExtraEngineOptions::Read(const QString& Text, QStringList& Words, QString& ErrorMsg)
{
    QStringList words;
    if (!Split(Text, words, ErrorMsg))
        return false;
    Words.clear();
    for (const QString& word : words) {
        const QString refused = RefusedOption(word);
        if (!refused.isEmpty()) {
            const QString named = refused == word.section(QLatin1Char('='), 0, 0)
                                      ? QStringLiteral("\"%1\"").arg(refused)
                                      : QStringLiteral("\"%1\" (%2)").arg(word, refused);
            ErrorMsg = QStringLiteral("The engine option %1 cannot be used here: the program sets it itself, or "
                                      "cannot download with it.")
                           .arg(named);
            Words.clear();
            return false;
        }
        // "-pSECRET" is "-p SECRET" to the engine; as two words the logs know it for a password.
        const qsizetype value = AttachedValue(word);
        if (value > 0 && kSecretShort.contains(word[value - 1])) {
            Words.append(word.left(value));
            Words.append(word.mid(value));
            continue;
        }
        Words.append(word);
    }
    return true;
}
