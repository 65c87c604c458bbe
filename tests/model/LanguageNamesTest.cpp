/*
 * Tests TLanguageNames, which names language codes in the interface language. Name turns a code
 * into a name in a given language and falls back to the English name, or to the code when no
 * English name is given. InterfaceLanguage and Shown follow whichever translation
 * TTranslationLoader loaded last, so these tests switch languages for the whole process and finish
 * back on English. SortedOrder returns the positions that sort names by the interface language
 * while a given number of leading names stay in place. InOrder applies such a position list to the
 * names.
 */
#include "base/Utils.TranslationLoader.h"
#include "model/Utils.LanguageNames.h"

#include <gtest/gtest.h>

namespace {

struct TNameCase {
    const char* Code;
    const char* EnglishName;
    const char* Language;
    QString Expected;
};

QStringList InOrder(const QStringList& Names, const QList<int>& Order)
{
    QStringList ordered;
    // Each position must be a valid index into Names, since it is used unchecked.
    for (const int position : Order)
        ordered.append(Names[position]);
    return ordered;
}

} // namespace

TEST(LanguageNames, ACodeIsNamedInTheInterfaceLanguageOrByItsEnglishName)
{
    // 'iw' is named as Hebrew, and 'pt' asked for in pt_BR gives the Portuguese name. Codes whose
    // region or script part is unknown ('en-XX'), or that the data lacks entirely, fall back to
    // the English name when one is given, otherwise to the code itself. An empty code with no
    // English name gives an empty string.
    const TNameCase cases[] = {
        {"en", "English", "de", QStringLiteral("Englisch")},
        {"de", "German", "fr", QStringLiteral("allemand")},
        {"en", "English", "ar", QStringLiteral("الإنجليزية")},
        {"pt", "Portuguese", "pt_BR", QStringLiteral("português")},
        {"es", "Spanish", "es", QStringLiteral("español")},
        {"zh-Hans", "Chinese (Simplified)", "de", QStringLiteral("Chinesisch (Vereinfacht)")},
        {"iw", "Hebrew", "fr", QStringLiteral("hébreu")},
        // English shows the names of langs.txt as they are.
        {"zh-Hans", "Chinese (Simplified)", "en", QStringLiteral("Chinese (Simplified)")},
        // What the data does not know, whole or in a part, keeps its English name or its code.
        {"xx", "Made-up", "de", QStringLiteral("Made-up")},
        {"en-j3PyPqV-e1s", "English (auto)", "de", QStringLiteral("English (auto)")},
        {"en-XX", "", "de", QStringLiteral("en-XX")},
        {"en-XX", "", "pt_BR", QStringLiteral("en-XX")},
        {"qaa", "", "pt_BR", QStringLiteral("qaa")},
        {"live_chat", "", "fr", QStringLiteral("live_chat")},
        {"../de", "", "de", QStringLiteral("../de")},
        {"", "", "de", QString()},
    };
    for (const TNameCase& c : cases)
        EXPECT_EQ(TLanguageNames::Name(QString::fromUtf8(c.Code), QString::fromUtf8(c.EnglishName),
                                       QString::fromUtf8(c.Language)),
                  c.Expected)
            << c.Code << " in " << c.Language;
}

TEST(LanguageNames, TheInstalledCatalogueSaysWhichLanguageNamesAreShownIn)
{
    const TSubtitleItem english{QStringLiteral("en"), QStringLiteral("English"), QStringLiteral("vtt")};
    const TSubtitleItem none{QString(), QStringLiteral("No subtitles"), QString()};
    // Before any loader call the interface language is 'en', so names show as they are stored.
    EXPECT_EQ(TLanguageNames::InterfaceLanguage(), QStringLiteral("en"));
    EXPECT_EQ(TLanguageNames::Shown(english), QStringLiteral("English"));
    EXPECT_EQ(TLanguageNames::Shown(none), QStringLiteral("No subtitles"));

    TTranslationLoader loader;
    const struct {
        const char* Language;
        QString English;
        QString None;
    } languages[] = {
        {"de", QStringLiteral("Englisch"), QStringLiteral("Keine Untertitel")},
        {"fr", QStringLiteral("anglais"), QStringLiteral("Pas de sous-titres")},
        {"pt_BR", QStringLiteral("inglês"), QStringLiteral("Sem legendas")},
        {"ar", QStringLiteral("الإنجليزية"), QStringLiteral("بدون ترجمة")},
    };
    for (const auto& language : languages) {
        QString error;
        // Each Load switches the language that InterfaceLanguage reports and Shown uses. The
        // empty-code 'No subtitles' item is translated as well.
        ASSERT_TRUE(loader.Load(QString::fromUtf8(language.Language), error)) << error.toStdString();
        EXPECT_EQ(TLanguageNames::InterfaceLanguage(), QString::fromUtf8(language.Language));
        EXPECT_EQ(TLanguageNames::Shown(english), language.English) << language.Language;
        EXPECT_EQ(TLanguageNames::Shown(none), language.None) << language.Language;
    }
    QString error;
    // Loading 'en' again brings back the stored names.
    ASSERT_TRUE(loader.Load(QStringLiteral("en"), error));
    EXPECT_EQ(TLanguageNames::Shown(english), QStringLiteral("English"));
}

TEST(LanguageNames, NamesAreSortedAsTheInterfaceLanguageSortsThemAndTheFixedOnesStayFirst)
{
    TTranslationLoader loader;
    QString error;
    ASSERT_TRUE(loader.Load(QStringLiteral("de"), error)) << error.toStdString();
    // By code points "Ö" would come after "Z"; German puts it with "O".
    const QStringList names{QStringLiteral("Keine Untertitel"), QStringLiteral("Zulu"),  QStringLiteral("Ökisch"),
                            QStringLiteral("englisch"),         QStringLiteral("Oromo"), QStringLiteral("Afrikaans")};
    // A fixed count of 1 keeps 'Keine Untertitel' first and sorts the rest. German collation puts
    // the lower-case 'englisch' between 'Afrikaans' and 'Ökisch', and 'Ökisch' before 'Oromo'.
    EXPECT_EQ(InOrder(names, TLanguageNames::SortedOrder(names, 1)),
              (QStringList{QStringLiteral("Keine Untertitel"), QStringLiteral("Afrikaans"), QStringLiteral("englisch"),
                           QStringLiteral("Ökisch"), QStringLiteral("Oromo"), QStringLiteral("Zulu")}));
    // Without the count no name is held in place, so 'Afrikaans' sorts ahead of 'Keine
    // Untertitel'.
    EXPECT_EQ(InOrder(names, TLanguageNames::SortedOrder(names)).first(), QStringLiteral("Afrikaans"));
    // An empty list gives no positions even when a fixed count is asked for.
    EXPECT_EQ(TLanguageNames::SortedOrder({}, 1), QList<int>());
}
