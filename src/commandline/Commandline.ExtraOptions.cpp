#include "commandline/Commandline.ExtraOptions.h"

#include "base/Utils.SecretMask.h"
#include "commandline/Commandline.AllowedOptions.h"
#include "commandline/Commandline.EngineOptions.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

enum class TReason {
    SetsItself,
    Cookies,
    ReadsOutput,
    NoDownload,
    OtherFile,
    RunsCode,
    EndsOptions,
    NotListed,
    Abbreviated,
    Link,
    UnknownToEngine,
    NeedsValue
};

struct TRefused {
    const char* Name;
    TReason Reason;
};

// Options that are refused with a reason of their own, more telling than that they are not on the
// list: the program names the file, its folder, the format and its own config file, reads the
// progress lines and the JSON dump, and needs its file at the end, under its name, whole. Long
// names of both engines; a short one stands for itself.
constexpr TRefused kRefused[] = {
    // Where and what: the program's own.
    {"--output", TReason::SetsItself},
    {"--paths", TReason::SetsItself},
    {"--format", TReason::SetsItself},
    {"--batch-file", TReason::SetsItself},
    {"--load-info-json", TReason::SetsItself},
    {"--load-info", TReason::SetsItself},
    // Config files: the program's private one must be read, and nothing may redefine options.
    {"--config-locations", TReason::SetsItself},
    {"--config-location", TReason::SetsItself},
    {"--ignore-config", TReason::SetsItself},
    {"--no-config", TReason::SetsItself},
    {"--no-config-locations", TReason::SetsItself},
    {"--alias", TReason::SetsItself},
    // The programs and the runtime the program chose for the engine.
    {"--ffmpeg-location", TReason::SetsItself},
    {"--avconv-location", TReason::SetsItself},
    {"--js-runtimes", TReason::SetsItself},
    {"--no-js-runtimes", TReason::SetsItself},
    // The engine writes its cookies back into the file it reads: the program hands it a copy.
    {"--cookies", TReason::Cookies},
    // What the program reads of the engine's output.
    {"--newline", TReason::ReadsOutput},
    {"--progress-template", TReason::ReadsOutput},
    {"--quiet", TReason::ReadsOutput},
    {"--dump-json", TReason::ReadsOutput},
    {"--dump-single-json", TReason::ReadsOutput},
    {"--print-json", TReason::ReadsOutput},
    {"--print", TReason::ReadsOutput},
    {"--print-to-file", TReason::ReadsOutput},
    // Printing instead of downloading.
    {"--simulate", TReason::NoDownload},
    {"--skip-download", TReason::NoDownload},
    {"--no-download", TReason::NoDownload},
    {"--list-formats", TReason::NoDownload},
    {"--list-subs", TReason::NoDownload},
    {"--list-thumbnails", TReason::NoDownload},
    {"--list-extractors", TReason::NoDownload},
    {"--list-impersonate-targets", TReason::NoDownload},
    {"--extractor-descriptions", TReason::NoDownload},
    {"--ap-list-mso", TReason::NoDownload},
    {"--get-url", TReason::NoDownload},
    {"--get-title", TReason::NoDownload},
    {"--get-id", TReason::NoDownload},
    {"--get-thumbnail", TReason::NoDownload},
    {"--get-description", TReason::NoDownload},
    {"--get-duration", TReason::NoDownload},
    {"--get-filename", TReason::NoDownload},
    {"--get-format", TReason::NoDownload},
    {"--dump-user-agent", TReason::NoDownload},
    {"--help", TReason::NoDownload},
    {"--version", TReason::NoDownload},
    // Another file than the one the program waits for: converted, renamed, cut short, or one that
    // an interrupted download leaves truncated under its final name.
    {"--extract-audio", TReason::OtherFile},
    {"--remux-video", TReason::OtherFile},
    {"--recode-video", TReason::OtherFile},
    {"--preset-alias", TReason::OtherFile},
    {"--no-part", TReason::OtherFile},
    {"--trim-filenames", TReason::OtherFile},
    {"--trim-file-names", TReason::OtherFile},
    {"--convert-subs", TReason::OtherFile},
    {"--convert-sub", TReason::OtherFile},
    {"--convert-subtitles", TReason::OtherFile},
    {"--sub-format", TReason::OtherFile},
    {"--id", TReason::OtherFile},
    {"--title", TReason::OtherFile},
    {"--literal", TReason::OtherFile},
    {"--auto-number", TReason::OtherFile},
    // Other programs and code.
    {"--exec", TReason::RunsCode},
    {"--exec-before-download", TReason::RunsCode},
    {"--use-postprocessor", TReason::RunsCode},
    {"--downloader", TReason::RunsCode},
    {"--external-downloader", TReason::RunsCode},
    {"--netrc-cmd", TReason::RunsCode},
    {"--plugin-dirs", TReason::RunsCode},
    {"--remote-components", TReason::RunsCode},
    {"--sponskrub-location", TReason::RunsCode},
    {"--update", TReason::RunsCode},
    {"--update-to", TReason::RunsCode},
    // Everything after it would be read as links.
    {"--", TReason::EndsOptions},
    // -o -P -f -a -q -j -J -O -s -F -g -e -h -U -x; -t is yt-dlp's preset (-t mp3 converts the
    // file) and youtube-dl's --title, -l and -A youtube-dl's other names of the file.
    {"-o", TReason::SetsItself},
    {"-P", TReason::SetsItself},
    {"-f", TReason::SetsItself},
    {"-a", TReason::SetsItself},
    {"-q", TReason::ReadsOutput},
    {"-j", TReason::ReadsOutput},
    {"-J", TReason::ReadsOutput},
    {"-O", TReason::ReadsOutput},
    {"-s", TReason::NoDownload},
    {"-F", TReason::NoDownload},
    {"-g", TReason::NoDownload},
    {"-e", TReason::NoDownload},
    {"-h", TReason::NoDownload},
    {"-U", TReason::RunsCode},
    {"-x", TReason::OtherFile},
    {"-t", TReason::OtherFile},
    {"-l", TReason::OtherFile},
    {"-A", TReason::OtherFile},
};

const QStringList& RefusedNames()
{
    static const QStringList names = TEngineOptions::NamesOf(kRefused);
    return names;
}

QString Reason(TReason Reason)
{
    return QString::fromUtf8(TExtraEngineOptions::kRefusalReasons.at(static_cast<size_t>(Reason)));
}

// The message of a refusal: the option as written, with the option it stands for where that is
// another, never with a value.
QString Refusal(const QString& Written, const QString& Option, const QString& Why)
{
    const QString named = Option.isEmpty() || Option == Written ? QStringLiteral("\"%1\"").arg(Written)
                                                                : QStringLiteral("\"%1\" (%2)").arg(Written, Option);
    return QString::fromUtf8(TExtraEngineOptions::kRefusedMessage).arg(named, Why);
}

// Whether the engine in use knows an option of Entry; true when what it knows is not known.
bool EngineKnows(const TAllowedEngineOptions::TEntry& Entry, const QStringList& KnownOptions)
{
    if (KnownOptions.isEmpty())
        return true;
    const QStringList names = TAllowedEngineOptions::NamesOf(Entry);
    return std::any_of(names.begin(), names.end(), [&](const QString& Name) { return KnownOptions.contains(Name); });
}

// A word that is no option of the list: the reason of its own where it has one.
QString NotAllowed(const QString& Word, const QString& Name)
{
    const QString refused = TExtraEngineOptions::RefusedOption(Word);
    if (!refused.isEmpty())
        return Refusal(Name, refused, TExtraEngineOptions::RefusalReason(refused));
    if (Name.startsWith(QLatin1String("--")) && Name.size() > 2) {
        const QStringList completions = TAllowedEngineOptions::Completions(Name);
        if (completions.size() == 1)
            return Refusal(Name, completions.first(), Reason(TReason::Abbreviated));
    }
    return Refusal(Name, QString(), Reason(TReason::NotListed));
}

bool IsBlank(QChar C)
{
    return C == QLatin1Char(' ') || C == QLatin1Char('\t') || C == QLatin1Char('\n') || C == QLatin1Char('\r');
}

} // namespace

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
                ErrorMsg = QString::fromUtf8(kSingleQuoteOpen);
                return false;
            }
            word += QStringView(Text).mid(i + 1, close - i - 1);
            i = close + 1;
        } else if (c == QLatin1Char('"')) {
            ++i;
            for (;;) {
                if (i >= size) {
                    ErrorMsg = QString::fromUtf8(kDoubleQuoteOpen);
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
                ErrorMsg = QString::fromUtf8(kTrailingBackslash);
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

QString TExtraEngineOptions::Join(const QStringList& Words)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_@%+=:,./-]+$"));
    QStringList quoted;
    for (const QString& word : Words)
        quoted.append(plain.match(word).hasMatch()
                          ? word
                          : QLatin1Char('\'') + QString(word).replace(QLatin1String("'"), QLatin1String("'\\''")) +
                                QLatin1Char('\''));
    return quoted.join(QLatin1Char(' '));
}

QString TExtraEngineOptions::RefusedOption(const QString& Word)
{
    if (Word == QLatin1String("--"))
        return Word;
    return TEngineOptions::Given(Word, RefusedNames());
}

QString TExtraEngineOptions::RefusalReason(const QString& Option)
{
    TReason reason = TReason::SetsItself;
    for (const TRefused& refused : kRefused)
        if (Option == QLatin1String(refused.Name))
            reason = refused.Reason;
    return QString::fromUtf8(kRefusalReasons.at(static_cast<size_t>(reason)));
}

bool TExtraEngineOptions::Give(const QStringList& Words, const QStringList& Options)
{
    for (const QString& word : Words)
        if (!TEngineOptions::Given(word, Options).isEmpty())
            return true;
    return false;
}

void TExtraEngineOptions::Sift(const QString& Text, QStringList& Words, QStringList& Refusals,
                               const QStringList& KnownOptions)
{
    Words.clear();
    Refusals.clear();
    QStringList words;
    QString error;
    if (!Split(Text, words, error)) {
        Refusals.append(error);
        return;
    }
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        if (word.size() < 2 || word[0] != QLatin1Char('-')) {
            Refusals.append(Refusal(MaskLinkPasswords(word.left(60)), QString(), Reason(TReason::Link)));
            continue;
        }
        // The option as written, and its value where one is attached; a cluster of short options
        // is taken letter by letter.
        QStringList options;
        QStringList attached;
        QString name = word;
        bool hasAttached = false;
        if (word.startsWith(QLatin1String("--"))) {
            const qsizetype equals = word.indexOf(QLatin1Char('='));
            name = equals < 0 ? word : word.left(equals);
            hasAttached = equals >= 0;
            options.append(name);
            attached.append(hasAttached ? word.mid(equals + 1) : QString());
        } else {
            for (qsizetype at = 1; at < word.size(); ++at) {
                const QString letter = QStringLiteral("-") + word[at];
                const TAllowedEngineOptions::TEntry* entry = TAllowedEngineOptions::Find(letter);
                options.append(letter);
                const bool takesValue = entry ? entry->Value != TAllowedEngineOptions::TValue::None
                                              : TEngineOptions::ValueShortOptions().contains(word[at]);
                if (takesValue && at + 1 < word.size()) {
                    attached.append(word.mid(at + 1));
                    hasAttached = true;
                    name = word.left(at + 1);
                    break;
                }
                attached.append(QString());
                if (takesValue)
                    break;
            }
        }
        QString refusal;
        bool valueTaken = false;
        for (qsizetype k = 0; k < options.size() && refusal.isEmpty(); ++k) {
            const TAllowedEngineOptions::TEntry* entry = TAllowedEngineOptions::Find(options[k]);
            const QString written = options.size() > 1 ? name : options[k];
            if (!entry) {
                refusal = NotAllowed(options.size() > 1 ? options[k] : word, written);
                // Its value, when it has one apart, goes with it.
                valueTaken = !hasAttached && i + 1 < words.size() && !words[i + 1].startsWith(QLatin1Char('-'));
                break;
            }
            const bool takesValue = entry->Value != TAllowedEngineOptions::TValue::None;
            if (!EngineKnows(*entry, KnownOptions)) {
                refusal =
                    Refusal(written, options[k] == written ? QString() : options[k], Reason(TReason::UnknownToEngine));
                valueTaken = takesValue && !hasAttached && i + 1 < words.size();
                break;
            }
            if (!takesValue) {
                if (hasAttached && k + 1 == options.size())
                    refusal = Refusal(written, QString(), QString::fromUtf8(TAllowedEngineOptions::kValueReasons[0]));
                continue;
            }
            QString value = attached[k];
            if (!hasAttached) {
                if (i + 1 >= words.size()) {
                    refusal = Refusal(written, QString(), Reason(TReason::NeedsValue));
                    break;
                }
                value = words[i + 1];
                valueTaken = true;
            }
            if (const char* why = TAllowedEngineOptions::CheckValue(entry->Value, value)) {
                refusal = Refusal(written, QString(), QString::fromUtf8(why));
                break;
            }
        }
        if (!refusal.isEmpty()) {
            Refusals.append(refusal);
            if (valueTaken)
                ++i;
            continue;
        }
        // As written, and the value apart when it is a word of its own.
        Words.append(word);
        if (valueTaken)
            Words.append(words[++i]);
    }
}

bool TExtraEngineOptions::Read(const QString& Text, QStringList& Words, QString& ErrorMsg)
{
    QStringList refusals;
    Sift(Text, Words, refusals);
    ErrorMsg = refusals.isEmpty() ? QString() : refusals.first();
    if (!refusals.isEmpty())
        Words.clear();
    return refusals.isEmpty();
}
