#include "base/Utils.LanguageChoice.h"

#include <QLocale>

namespace {

// A language tag cut into what matching needs: the language and, when given, the region. A script
// ("zh-Hant-TW") and variants are left out.
struct TLanguageTag {
    QString Language;
    QString Region;
};

TLanguageTag ParseTag(const QString& Tag)
{
    TLanguageTag result;
    const QStringList parts = QString(Tag).replace(QLatin1Char('_'), QLatin1Char('-')).split(QLatin1Char('-'));
    result.Language = parts.value(0).trimmed().toLower();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        // A region is two letters or three digits (UN M.49); a script has four letters.
        const bool letters = part.size() == 2 && part.at(0).isLetter() && part.at(1).isLetter();
        const bool digits = part.size() == 3 && part.at(0).isDigit() && part.at(1).isDigit() && part.at(2).isDigit();
        if (letters || digits) {
            result.Region = part.toUpper();
            break;
        }
    }
    return result;
}

// The first of the program's languages the user's entry asks for, or an empty text.
QString Match(const TLanguageTag& Wanted, const QStringList& Available)
{
    if (Wanted.Language.isEmpty())
        return QString();
    QString sameLanguage;
    QString regional;
    for (const QString& language : Available) {
        const TLanguageTag have = ParseTag(language);
        if (have.Language != Wanted.Language)
            continue;
        if (have.Region == Wanted.Region)
            return language;
        if (have.Region.isEmpty()) {
            if (sameLanguage.isEmpty())
                sameLanguage = language;
        } else if (Wanted.Region.isEmpty() && regional.isEmpty()) {
            regional = language;
        }
    }
    return sameLanguage.isEmpty() ? regional : sameLanguage;
}

} // namespace

QString ChooseLanguage(const QString& Setting, const QStringList& UiLanguages, const QStringList& Available)
{
    // The setting names a catalogue exactly; a language the program no longer has is the system's.
    const TLanguageTag chosen = ParseTag(Setting);
    for (const QString& language : Available) {
        const TLanguageTag have = ParseTag(language);
        if (!chosen.Language.isEmpty() && have.Language == chosen.Language && have.Region == chosen.Region)
            return language;
    }
    for (const QString& entry : UiLanguages) {
        const QString language = Match(ParseTag(entry), Available);
        if (!language.isEmpty())
            return language;
    }
    return kSourceLanguage;
}

QString LanguageNativeName(const QString& Language)
{
    struct TName {
        const char* Language;
        const char* Name;
    };
    // Written out rather than taken from QLocale, which gives most names in lower case
    // ("français") and Brazilian Portuguese without its country.
    static const TName kNames[] = {
        {"en", "English"},
        {"de", "Deutsch"},
        {"fr", "Fran\u00e7ais"},
        {"es", "Espa\u00f1ol"},
        {"pt_BR", "Portugu\u00eas (Brasil)"},
        {"ar", "\u0627\u0644\u0639\u0631\u0628\u064a\u0629"},
    };
    for (const TName& name : kNames)
        if (Language == QLatin1String(name.Language))
            return QString::fromUtf8(name.Name);
    // A language added since: the locale's own name, with a capital as a list entry starts.
    QString name = QLocale(Language).nativeLanguageName();
    if (name.isEmpty())
        return Language;
    name[0] = name.at(0).toUpper();
    return name;
}
