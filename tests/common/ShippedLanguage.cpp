/*
 * Installs one shipped language and reads its .ts catalogue into three tables: the English sources
 * it translates differently, regular-expression templates for sources that carry placeholders, and
 * the plural forms of counted messages. IsEnglish compares a shown text, with accelerators
 * removed, against the exact sources first and then against the templates. EnglishTexts and
 * English apply that test to a window's texts or to a list. The constructor stops at the first
 * failure and stores it in ErrorMsg.
 */
#include "common/ShippedLanguage.h"

#include "common/PseudoTranslation.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

// Text without its keyboard accelerator, as a comparison needs it.
QString WithoutAccelerator(QString Text)
{
    // Matches a single "&" that is not followed by another, the one that marks an accelerator.
    static const QRegularExpression accelerator(QStringLiteral("&(?!&)"));
    // A "&&" is first parked as \x01 so it survives the removal, then comes back as one "&": "Save
    // && &Quit" becomes "Save & Quit".
    return Text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(accelerator)
        .replace(QChar(1), QLatin1Char('&'));
}

// A source with placeholders as a pattern of the texts filled from it; none when too little of it
// is words to tell it from other texts.
QRegularExpression Template(const QString& Source)
{
    // Matches %1 to %9, %n and their %L forms.
    static const QRegularExpression placeholder(QStringLiteral("%L?(?:\\d|n)"));
    // With fewer than 12 letters outside placeholders, an empty pattern is returned and the
    // constructor skips it; "%1 of %2" has 2 such letters, so it gets no template.
    if (QString(Source).remove(placeholder).count(QRegularExpression(QStringLiteral("\\p{L}"))) < 12)
        return {};
    QString pattern;
    qsizetype at = 0;
    for (auto it = placeholder.globalMatch(Source); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Literal parts are escaped, and each placeholder becomes a lazy ".+?" that needs at least
        // one character; "Downloaded %1 files" becomes "^Downloaded .+? files$".
        pattern += QRegularExpression::escape(Source.mid(at, match.capturedStart() - at)) + QStringLiteral(".+?");
        at = match.capturedEnd();
    }
    pattern += QRegularExpression::escape(Source.mid(at));
    // The anchors make the whole text match, and dot-matches-everything lets a filled-in value
    // span lines.
    return QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$'),
                              QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

TShippedLanguage::TShippedLanguage(const QString& Language)
{
    // A failed load leaves every table empty, so IsEnglish then finds nothing.
    if (!FLoader.Load(Language, FErrorMsg))
        return;
    // Served first so that windows already open switch to the language.
    TPseudoTranslation::ServeLanguageChange();
    QFile file(QStringLiteral(NORVAN_TRANSLATIONS_SOURCE_DIR "/norvan_") + Language + QStringLiteral(".ts"));
    if (!file.open(QIODevice::ReadOnly)) {
        FErrorMsg = file.fileName() + QStringLiteral(": ") + file.errorString();
        return;
    }
    // Each message's source and its first form; a source the language writes alike is no sign.
    QXmlStreamReader reader(&file);
    QString context;
    QString source;
    QString translation;
    QStringList forms;
    bool counted = false;
    while (!reader.atEnd()) {
        reader.readNext();
        // A <name> element sets the context, and each <message> start clears what the previous
        // message left.
        if (reader.isStartElement() && reader.name() == QLatin1String("name")) {
            context = reader.readElementText();
        } else if (reader.isStartElement() && reader.name() == QLatin1String("message")) {
            counted = reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            source.clear();
            translation.clear();
            forms.clear();
        } else if (reader.isStartElement() && reader.name() == QLatin1String("source")) {
            source = reader.readElementText();
        } else if (reader.isStartElement() && reader.name() == QLatin1String("numerusform")) {
            forms.append(reader.readElementText());
        } else if (reader.isStartElement() && reader.name() == QLatin1String("translation") && !counted) {
            translation = reader.readElementText();
        } else if (reader.isEndElement() && reader.name() == QLatin1String("message") && !source.isEmpty()) {
            if (counted) {
                // The key joins context and source with a newline, the same key Forms looks up.
                FForms.insert(context + QLatin1Char('\n') + source, forms);
                // The first plural form stands in as the translation for the comparison below.
                translation = forms.value(0);
            }
            // A source the language writes alike is no sign of English.
            const QString english = WithoutAccelerator(source);
            // An empty, unfinished translation never equals a non-empty source, so such a source
            // is still recorded.
            if (WithoutAccelerator(translation) == english)
                continue;
            FSources.insert(english);
            // An empty pattern string is how Template says there is no template.
            if (const QRegularExpression pattern = Template(english); !pattern.pattern().isEmpty())
                FTemplates.push_back(pattern);
        }
    }
    // A parse error replaces FErrorMsg, but the entries read before it stay in the tables.
    if (reader.hasError())
        FErrorMsg = file.fileName() + QStringLiteral(": ") + reader.errorString();
}

QStringList TShippedLanguage::Languages()
{
    QStringList languages = TTranslationLoader::AvailableLanguagesIn();
    // English is taken out of the loader's list, which leaves only the translated languages.
    languages.removeAll(QStringLiteral("en"));
    return languages;
}

bool TShippedLanguage::IsEnglish(const QString& Text) const
{
    const QString text = WithoutAccelerator(Text);
    // The exact lookup comes first; the templates are tried in file order only after it, and the
    // first match wins.
    if (FSources.contains(text))
        return true;
    for (const QRegularExpression& pattern : FTemplates)
        if (pattern.match(text).hasMatch())
            return true;
    return false;
}

QStringList TShippedLanguage::EnglishTexts(const QWidget& Window, const QStringList& Kept) const
{
    return TPseudoTranslation::ShownTexts(
        Window, [this](const QString& Text) { return IsEnglish(Text); }, Kept);
}

QStringList TShippedLanguage::English(const QStringList& Texts) const
{
    QStringList english;
    for (const QString& text : Texts)
        if (IsEnglish(text))
            english.append(text);
    return english;
}
