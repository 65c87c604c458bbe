/*
 * Turns texts kept in English back into the current language by recognising them as filled-in
 * templates. The constructor builds two regular expressions for each English form of each source:
 * one for a whole line and one for a sentence at a position. It orders them by their amount of
 * literal text, largest first. English fills a source in English for storage. Shown splits a text
 * into lines and ShownLine matches each line against the patterns; Filled then translates the
 * matched source and puts in the captured values, each shown again down to a fixed depth.
 */
#include "base/Utils.KeptText.h"

#include <QCoreApplication>
#include <QTranslator>

#include <algorithm>

namespace {

// A placeholder at Pos of Text: its number (0 for %n) and its length; -1 for none.
std::pair<int, int> PlaceholderAt(const QString& Text, qsizetype Pos)
{
    // A '%' at the last position is plain text. For "%L2" the 'L' is skipped, giving {2, 3}; "%n"
    // gives {0, 2}; "%x", or a "%L" at the end, gives none.
    if (Text[Pos] != QLatin1Char('%') || Pos + 1 >= Text.size())
        return {-1, 0};
    qsizetype at = Pos + 1;
    if (Text[at] == QLatin1Char('L') && at + 1 < Text.size())
        ++at;
    if (Text[at] == QLatin1Char('n'))
        return {0, static_cast<int>(at - Pos + 1)};
    if (Text[at] >= QLatin1Char('1') && Text[at] <= QLatin1Char('9'))
        return {Text[at].digitValue(), static_cast<int>(at - Pos + 1)};
    return {-1, 0};
}

// Text with each %1…%9 put in from Args in one pass, so that a value holding "%2" stays as it is.
QString Fill(const QString& Text, const QStringList& Args)
{
    QString filled;
    for (qsizetype i = 0; i < Text.size();) {
        const auto [number, length] = PlaceholderAt(Text, i);
        // %n and placeholders beyond Args are copied as they are. With Args {"%2", "x"}, "%1 of
        // %2" becomes "%2 of x".
        if (number > 0 && number <= Args.size()) {
            filled += Args[number - 1];
            i += length;
        } else {
            filled += Text[i++];
        }
    }
    return filled;
}

// How deep the values of placeholders are themselves read as sentences; at this depth a value is
// only looked up as a whole.
constexpr int kMaxDepth = 3;

} // namespace

TKeptText::TKeptText(const char* Context, const std::vector<TSource>& Sources, const QString& EnglishForms)
    : FContext(Context)
{
    auto forms = std::make_unique<QTranslator>();
    if (!EnglishForms.isEmpty() && forms->load(EnglishForms))
        FForms = std::move(forms);
    for (const TSource& source : Sources) {
        if (!source.Counted) {
            AddPattern(source.Text, false, QString::fromUtf8(source.Text));
            continue;
        }
        // Counts 1 and 2 give the singular and plural forms. Both become patterns, so a kept text
        // in either form is recognised.
        const QString one = EnglishForm(source.Text, 1);
        const QString other = EnglishForm(source.Text, 2);
        AddPattern(source.Text, true, one);
        if (other != one)
            AddPattern(source.Text, true, other);
    }
    // The longest words first: "Download failed. The file could not be moved…" before "Download failed.".
    const auto words = [](const TPattern& Pattern) {
        // The pattern's length less 8 for each capture, a rough measure of its literal words. The
        // stable sort keeps the sources' order among equal sizes.
        return Pattern.Sentence.pattern().size() - static_cast<qsizetype>(Pattern.Captures.size()) * 8;
    };
    std::stable_sort(FPatterns.begin(), FPatterns.end(),
                     [&words](const TPattern& A, const TPattern& B) { return words(A) > words(B); });
}

TKeptText::~TKeptText() = default;

QString TKeptText::EnglishForm(const char* Source, int Count) const
{
    if (FForms) {
        const QString form = FForms->translate(FContext, Source, nullptr, Count);
        if (!form.isEmpty())
            return form;
    }
    // Without a catalogue form, "%n file(s)" gives "%n file" for Count 1 and "%n files" for 2.
    return QString::fromUtf8(Source).replace(QStringLiteral("(s)"), Count == 1 ? QString() : QStringLiteral("s"));
}

void TKeptText::AddPattern(const char* Source, bool Counted, const QString& Form)
{
    QString body;
    std::vector<int> captures;
    qsizetype literal = 0;
    for (qsizetype i = 0; i < Form.size();) {
        const auto [number, length] = PlaceholderAt(Form, i);
        if (number < 0) {
            body += QRegularExpression::escape(QString(Form[i++]));
            ++literal;
            continue;
        }
        // A placeholder used twice must match the same text again, so each later use refers back
        // to its first capture group by number.
        const auto seen = std::find(captures.begin(), captures.end(), number);
        if (seen != captures.end())
            body += QStringLiteral("\\g{%1}").arg(seen - captures.begin() + 1);
        else {
            body += number == 0 ? QStringLiteral("(\\d+)") : QStringLiteral("(.+?)");
            captures.push_back(number);
        }
        i += length;
    }
    // A text of placeholders alone would read anything as ours.
    if (literal < 3)
        return;
    const auto options = QRegularExpression::DotMatchesEverythingOption;
    const QChar first = PlaceholderAt(Form, 0).first < 0 ? Form[0] : QChar();
    // Whole must cover the entire line. Sentence is matched at a position and must end before
    // whitespace or the end of the line, so a match never stops inside a word.
    TPattern pattern{Source,
                     Counted,
                     QRegularExpression(QLatin1Char('^') + body + QLatin1Char('$'), options),
                     QRegularExpression(body + QStringLiteral("(?=\\s|$)"), options),
                     std::move(captures),
                     first};
    pattern.Whole.optimize();
    pattern.Sentence.optimize();
    FPatterns.push_back(std::move(pattern));
}

QString TKeptText::English(const char* Source, const QStringList& Args, int Count) const
{
    // The count picks the plural form and fills %n before Fill runs, so a value in Args that holds
    // "%n" stays as it is.
    QString text = Count >= 0 ? EnglishForm(Source, Count) : QString::fromUtf8(Source);
    if (Count >= 0)
        text.replace(QStringLiteral("%n"), QString::number(Count));
    return Fill(text, Args);
}

QString TKeptText::Shown(const QString& Text) const
{
    if (Text.isEmpty())
        return Text;
    QStringList lines = Text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = ShownLine(line, 0);
    return lines.join(QLatin1Char('\n'));
}

QString TKeptText::ShownLine(const QString& Line, int Depth) const
{
    if (Line.isEmpty())
        return Line;
    const QByteArray utf8 = Line.toUtf8();
    const QString translated = QCoreApplication::translate(FContext, utf8.constData());
    // A line that is itself a source comes back translated at once; at the depth limit only this
    // lookup is made.
    if (translated != Line || Depth >= kMaxDepth)
        return translated;
    // Only templates with placeholders are tried against the whole line, and the first match in
    // sorted order wins.
    for (const TPattern& pattern : FPatterns)
        if (!pattern.Captures.empty() && (pattern.First.isNull() || pattern.First == Line[0]))
            if (const QRegularExpressionMatch match = pattern.Whole.match(Line); match.hasMatch())
                return Filled(pattern, match, Depth);
    // A sequence of sentences of ours, perhaps followed by the engine's words; or the line as it is.
    QString shown;
    for (qsizetype pos = 0; pos < Line.size();) {
        QRegularExpressionMatch found;
        const TPattern* by = nullptr;
        for (const TPattern& pattern : FPatterns) {
            if (!pattern.First.isNull() && pattern.First != Line[pos])
                continue;
            // AnchorAtOffsetMatchOption makes the match start exactly at pos rather than anywhere
            // after it.
            found = pattern.Sentence.match(Line, pos, QRegularExpression::NormalMatch,
                                           QRegularExpression::AnchorAtOffsetMatchOption);
            if (found.hasMatch()) {
                by = &pattern;
                break;
            }
        }
        // What follows our words is the engine's (a step's caption, then its progress).
        if (!by)
            return pos == 0 ? Line : shown + Line.mid(pos);
        shown += Filled(*by, found, Depth);
        // The whitespace between sentences is copied unchanged, and the next sentence is sought
        // after it.
        for (pos = found.capturedEnd(); pos < Line.size() && Line[pos].isSpace(); ++pos)
            shown += Line[pos];
    }
    return shown;
}

QString TKeptText::Filled(const TPattern& Pattern, const QRegularExpressionMatch& Match, int Depth) const
{
    // Stays -1 when the pattern has no %n capture, so translate is asked for no plural form.
    int count = -1;
    QStringList args;
    for (size_t i = 0; i < Pattern.Captures.size(); ++i) {
        const QString value = Match.captured(static_cast<int>(i) + 1);
        const int number = Pattern.Captures[i];
        if (number == 0) {
            count = value.toInt();
            continue;
        }
        // Args grows to the highest placeholder number; numbers without a capture stay empty.
        if (args.size() < number)
            args.resize(number);
        // A value may itself be a kept sentence, so it is shown one level deeper.
        args[number - 1] = ShownLine(value, Depth + 1);
    }
    QString translated = QCoreApplication::translate(FContext, Pattern.Source, nullptr, count);
    // Untranslated, a count's "(s)" is no English: its English form then.
    if (Pattern.Counted && translated.contains(QStringLiteral("(s)")))
        translated = English(Pattern.Source, {}, count);
    return Fill(translated, args);
}
