#include "base/Utils.LanguageChoice.h"

#include <gtest/gtest.h>

namespace {

const QStringList kShipped{"en", "de", "fr", "es", "pt_BR", "ar"};

QStringList List(const char* Languages)
{
    return QString::fromUtf8(Languages).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

} // namespace

TEST(LanguageChoice, TheFirstOfTheUsersLanguagesThatTheProgramHas)
{
    const struct {
        const char* Setting;
        const char* UiLanguages;
        const char* Available;
        const char* Chosen;
    } cases[] = {
        // The system's list, as QLocale::uiLanguages() gives it.
        {"", "de-DE,de,en-US", "", "de"},
        {"", "de-AT", "", "de"},
        {"", "de_AT", "", "de"},
        {"", "fr-CA,fr", "", "fr"},
        {"", "ar-EG", "", "ar"},
        {"", "ar", "", "ar"},
        // English is a language of its own, not the end of the list.
        {"", "en-US,de", "", "en"},
        {"", "en-GB,en,fr", "", "en"},
        {"", "nl-NL,de-CH,en", "", "de"},
        {"", "nl-NL,ja", "", "en"},
        {"", "", "", "en"},
        // A region the program has is taken before the language alone, and only for its own region.
        {"", "pt-BR", "en,pt,pt_BR", "pt_BR"},
        {"", "pt-PT", "en,pt,pt_BR", "pt"},
        {"", "pt-PT,fr", "", "fr"},
        {"", "pt", "", "pt_BR"},
        {"", "pt-Latn-BR", "", "pt_BR"},
        {"", "PT-br", "", "pt_BR"},
        {"", "zh-Hant-TW,de", "", "de"},
        // The setting wins when the program has that language, and is the system's otherwise.
        {"fr", "de-DE,en", "", "fr"},
        {"pt_BR", "de-DE", "", "pt_BR"},
        {"en", "de-DE", "", "en"},
        {"nl", "de-DE", "", "de"},
        {"de", "fr", "en,fr", "fr"},
        // A language the program has only with a region is never given for another region.
        {"", "de-CH,en", "en,de_AT", "en"},
        {"", "de,fr", "en,de_AT", "de_AT"},
    };
    for (const auto& c : cases) {
        const QStringList available = *c.Available ? List(c.Available) : kShipped;
        EXPECT_EQ(ChooseLanguage(QString::fromUtf8(c.Setting), List(c.UiLanguages), available),
                  QString::fromUtf8(c.Chosen))
            << "setting \"" << c.Setting << "\", user's languages \"" << c.UiLanguages << "\"";
    }
}

TEST(LanguageChoice, EachLanguageIsNamedInItself)
{
    const struct {
        const char* Language;
        const char* Name;
    } cases[] = {
        {"en", "English"},
        {"de", "Deutsch"},
        {"fr", "Français"},
        {"es", "Español"},
        {"pt_BR", "Português (Brasil)"},
        {"ar", "العربية"},
        // One added later, before its name is written out here: the locale's, as a list entry.
        {"nl", "Nederlands"},
        {"it", "Italiano"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageNativeName(QString::fromUtf8(c.Language)), QString::fromUtf8(c.Name)) << c.Language;
}
