#include "commandline/Commandline.ExtraOptions.h"

#include "commandline/Commandline.EngineOptions.h"

namespace {

enum class TReason { SetsItself, Cookies, ReadsOutput, NoDownload, OtherFile, RunsCode, EndsOptions };

struct TRefused {
    const char* Name;
    TReason Reason;
};

// The program names the file, its folder, the format and its own config file, reads the progress
// lines and the JSON dump, and needs its file at the end, under its name, whole. Options that print
// instead of downloading, run other programs or load code, or replace what the program chose are
// refused too. Long names of both engines; a short one stands for itself.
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

// A short secret option: its value, given attached, is split off so that the logs know it.
const QString kSecretShort = QStringLiteral("up2");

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
            ErrorMsg = QString::fromUtf8(kRefusedMessage).arg(named, RefusalReason(refused));
            Words.clear();
            return false;
        }
        // "-pSECRET" is "-p SECRET" to the engine; as two words the logs know it for a password.
        const qsizetype value = TEngineOptions::AttachedValue(word);
        if (value > 0 && kSecretShort.contains(word[value - 1])) {
            Words.append(word.left(value));
            Words.append(word.mid(value));
            continue;
        }
        Words.append(word);
    }
    return true;
}
