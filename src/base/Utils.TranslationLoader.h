#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

// Installs the program's catalogue and Qt's own (qtbase_<language>.qm: the texts of Qt's dialogs and
// buttons) for one language, and swaps both for another language while the program runs: every
// widget then gets a LanguageChange event.
class TTranslationLoader {
public:
    // Where the build embeds the program's catalogues, norvan_<language>.qm.
    static inline const QString kEmbeddedCatalogues = QStringLiteral(":/i18n");

    // CatalogueFolder holds norvan_<language>.qm; QtFolders are searched in order for Qt's
    // catalogue of the language.
    explicit TTranslationLoader(QString CatalogueFolder = kEmbeddedCatalogues,
                                QStringList QtFolders = DefaultQtFolders());
    // Takes back what it installed.
    ~TTranslationLoader();
    TTranslationLoader(const TTranslationLoader&) = delete;
    TTranslationLoader& operator=(const TTranslationLoader&) = delete;

    // Qt's own catalogues: where Qt was installed with them, then translations/ beside the program
    // (a deployed copy brings them there).
    static QStringList DefaultQtFolders();

    // The languages the catalogue folder has, English first (it needs no catalogue of its own),
    // the others by name.
    QStringList AvailableLanguages() const { return AvailableLanguagesIn(FCatalogueFolder); }
    // The same for any catalogue folder, the embedded one by default.
    static QStringList AvailableLanguagesIn(const QString& CatalogueFolder = kEmbeddedCatalogues);

    // Installs the catalogues of Language in place of those installed before. English, the
    // language of the sources, takes its catalogue of plural forms when there is one. A language
    // without a catalogue of the program's, one that cannot be read, or a name that is no
    // language's (a path) changes nothing and says why in ErrorMsg. A missing catalogue of Qt's is
    // no failure: Qt's texts then stay English (one that cannot be read is logged).
    bool Load(const QString& Language, QString& ErrorMsg);
    // The language installed last; empty before the first Load.
    const QString& Language() const { return FLanguage; }
    // Whether Qt's catalogue of that language was found and installed.
    bool QtCatalogueLoaded() const { return FQtCatalogue != nullptr; }

private:
    void Install(std::unique_ptr<QTranslator>& Installed, std::unique_ptr<QTranslator> Replacement);

    QString FCatalogueFolder;
    QStringList FQtFolders;
    QString FLanguage;
    std::unique_ptr<QTranslator> FCatalogue;
    std::unique_ptr<QTranslator> FQtCatalogue;
};
