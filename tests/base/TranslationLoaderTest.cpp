#include "base/Utils.LanguageChoice.h"
#include "base/Utils.TranslationLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Catalogues made by the build from tests/fixtures/translations: "Hello" and "%n video(s)" in
// German and French.
const QString kFixtureCatalogues = QStringLiteral(NORVAN_TEST_CATALOGUES);

QString Hello()
{
    return QCoreApplication::translate("TTranslationLoaderTest", "Hello");
}

QString Videos(int Count)
{
    return QCoreApplication::translate("TTranslationLoaderTest", "%n video(s)", nullptr, Count);
}

// A text of Qt's own catalogue, as its dialogs' buttons show it.
QString QtCancel()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

// Counts the LanguageChange events the application gets, as every window does.
class TLanguageChanges : public QObject {
public:
    TLanguageChanges() { QCoreApplication::instance()->installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched == QCoreApplication::instance() && Event->type() == QEvent::LanguageChange)
            ++Count;
        return false;
    }
};

} // namespace

TEST(TranslationLoader, InstallsTheProgramsAndQtsCataloguesAndSwapsThemWhileRunning)
{
    ASSERT_EQ(Hello(), QStringLiteral("Hello")) << "no catalogue before";
    TLanguageChanges changes;
    {
        TTranslationLoader loader(kFixtureCatalogues);
        EXPECT_EQ(loader.Language(), QString());
        QString error;
        ASSERT_TRUE(loader.Load(QStringLiteral("de"), error)) << error.toStdString();
        EXPECT_EQ(loader.Language(), QStringLiteral("de"));
        EXPECT_EQ(Hello(), QStringLiteral("Hallo"));
        EXPECT_EQ(Videos(1), QStringLiteral("1 Video"));
        EXPECT_EQ(Videos(5), QStringLiteral("5 Videos"));
        EXPECT_TRUE(loader.QtCatalogueLoaded()) << "qt6-translations-l10n installs qtbase_de.qm";
        EXPECT_EQ(QtCancel(), QStringLiteral("Abbrechen"));
        EXPECT_GT(changes.Count, 0) << "the windows are told";

        const int before = changes.Count;
        ASSERT_TRUE(loader.Load(QStringLiteral("fr"), error)) << error.toStdString();
        EXPECT_EQ(Hello(), QStringLiteral("Bonjour")) << "nothing German is left";
        EXPECT_EQ(Videos(0), QStringLiteral("0 vidéo")) << "French counts nought as one";
        EXPECT_EQ(Videos(2), QStringLiteral("2 vidéos"));
        EXPECT_EQ(QtCancel(), QStringLiteral("Annuler"));
        EXPECT_GT(changes.Count, before);

        // A language without a catalogue of ours changes nothing.
        EXPECT_FALSE(loader.Load(QStringLiteral("nl"), error));
        EXPECT_TRUE(error.contains(QStringLiteral("\"nl\""))) << error.toStdString();
        EXPECT_EQ(loader.Language(), QStringLiteral("fr"));
        EXPECT_EQ(Hello(), QStringLiteral("Bonjour"));
        EXPECT_EQ(QtCancel(), QStringLiteral("Annuler"));

        // English needs no catalogue of its own in this folder, and takes Qt's away with the rest.
        ASSERT_TRUE(loader.Load(kSourceLanguage, error)) << error.toStdString();
        EXPECT_EQ(Hello(), QStringLiteral("Hello"));
        EXPECT_EQ(QtCancel(), QStringLiteral("Cancel"));

        ASSERT_TRUE(loader.Load(QStringLiteral("de"), error)) << error.toStdString();
    }
    EXPECT_EQ(Hello(), QStringLiteral("Hello")) << "the loader takes back what it installed";
    EXPECT_EQ(QtCancel(), QStringLiteral("Cancel"));
}

TEST(TranslationLoader, AMissingCatalogueOfQtsIsNoFailure)
{
    TTranslationLoader loader(kFixtureCatalogues, {QStringLiteral("/nonexistent")});
    QString error;
    ASSERT_TRUE(loader.Load(QStringLiteral("de"), error)) << error.toStdString();
    EXPECT_FALSE(loader.QtCatalogueLoaded());
    EXPECT_EQ(Hello(), QStringLiteral("Hallo"));
    EXPECT_EQ(QtCancel(), QStringLiteral("Cancel"));
}

TEST(TranslationLoader, ACatalogueThatCannotBeReadChangesNothing)
{
    const QString folder = QDir::tempPath() + QStringLiteral("/broken-catalogues");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile broken(folder + QStringLiteral("/norvan_de.qm"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a catalogue");
    broken.close();
    TTranslationLoader loader(folder, {});
    QString error;
    EXPECT_FALSE(loader.Load(QStringLiteral("de"), error));
    EXPECT_TRUE(error.contains(QStringLiteral("norvan_de.qm"))) << error.toStdString();
    EXPECT_EQ(loader.Language(), QString());
}

// A language names a catalogue in the folder and no other file: here one beside the folder, which
// the path "norvan_x/../../norvan_de.qm" would reach.
TEST(TranslationLoader, ALanguageThatIsAPathIsRefused)
{
    const QString root = QDir::tempPath() + QStringLiteral("/catalogue-paths");
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/catalogues/norvan_x")));
    QFile::remove(root + QStringLiteral("/norvan_de.qm"));
    ASSERT_TRUE(
        QFile::copy(kFixtureCatalogues + QStringLiteral("/norvan_de.qm"), root + QStringLiteral("/norvan_de.qm")));
    TTranslationLoader loader(root + QStringLiteral("/catalogues"), {});
    for (const char* language : {"x/../../norvan_de", "../de", "", "de fr", "/tmp/x"}) {
        QString error;
        EXPECT_FALSE(loader.Load(QString::fromUtf8(language), error)) << language;
        EXPECT_FALSE(error.isEmpty()) << language;
    }
    EXPECT_EQ(loader.Language(), QString());
    EXPECT_EQ(Hello(), QStringLiteral("Hello"));
}

TEST(TranslationLoader, TheLanguagesAreTheCataloguesFoundEnglishFirst)
{
    EXPECT_EQ(TTranslationLoader(kFixtureCatalogues).AvailableLanguages(),
              QStringList({QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr")}));
    EXPECT_EQ(TTranslationLoader(QStringLiteral("/nonexistent")).AvailableLanguages(), QStringList{kSourceLanguage});
}

// What the program itself embeds: English with its plural forms, and a catalogue for every
// language it offers.
TEST(TranslationLoader, TheEmbeddedCataloguesGiveEnglishItsPluralForms)
{
    TTranslationLoader loader;
    const QStringList languages = loader.AvailableLanguages();
    ASSERT_FALSE(languages.isEmpty());
    EXPECT_EQ(languages.first(), kSourceLanguage);
    ASSERT_TRUE(QFileInfo::exists(TTranslationLoader::kEmbeddedCatalogues + QStringLiteral("/norvan_en.qm")));
    for (const QString& language : languages) {
        QString error;
        EXPECT_TRUE(loader.Load(language, error)) << language.toStdString() << ": " << error.toStdString();
    }
    QString error;
    ASSERT_TRUE(loader.Load(kSourceLanguage, error)) << error.toStdString();
    const char* text = "There can be at most %n presets.";
    EXPECT_EQ(QCoreApplication::translate("TPresetList", text, nullptr, 1),
              QStringLiteral("There can be at most 1 preset."));
    EXPECT_EQ(QCoreApplication::translate("TPresetList", text, nullptr, 200),
              QStringLiteral("There can be at most 200 presets."));
}

// The test build's pseudo-translation covers the program's texts, keeping their placeholders.
TEST(TranslationLoader, ThePseudoTranslationMarksEveryTextOfTheProgram)
{
    TTranslationLoader loader(QFileInfo(QStringLiteral(NORVAN_PSEUDO_QM)).path(), {});
    QString error;
    ASSERT_TRUE(loader.Load(QStringLiteral("pseudo"), error)) << error.toStdString();
    const QString name = QCoreApplication::translate("TPresetList", "Audio only");
    EXPECT_TRUE(name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']'))) << name.toStdString();
    EXPECT_TRUE(name.contains(QStringLiteral("Àûďíö"))) << name.toStdString();
    EXPECT_GE(name.size(), QStringLiteral("Audio only").size() * 13 / 10);
    const QString counted = QCoreApplication::translate("TPresetList", "There can be at most %n presets.", nullptr, 7);
    EXPECT_TRUE(counted.contains(QStringLiteral(" 7 "))) << counted.toStdString();
}
