#include "base/Utils.TranslationLoader.h"

#include "base/Constants.General.h"
#include "base/Utils.LanguageChoice.h"
#include "base/Utils.Logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

namespace {

const QString kCataloguePrefix = QStringLiteral("norvan_");
const QString kQtCataloguePrefix = QStringLiteral("qtbase_");
const QString kCatalogueSuffix = QStringLiteral(".qm");

// Reads the catalogue at Path; null when there is no such file. QTranslator::load is given the
// whole name, so it never falls back to another file ("norvan_pt.qm" for "norvan_pt_BR.qm").
std::unique_ptr<QTranslator> ReadCatalogue(const QString& Path, QString& ErrorMsg)
{
    if (!QFileInfo(Path).isFile())
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(Path)) {
        ErrorMsg = QStringLiteral("The translation \"%1\" cannot be read.").arg(QDir::toNativeSeparators(Path));
        return nullptr;
    }
    return translator;
}

} // namespace

TTranslationLoader::TTranslationLoader(QString CatalogueFolder, QStringList QtFolders)
    : FCatalogueFolder(std::move(CatalogueFolder))
    , FQtFolders(std::move(QtFolders))
{
}

TTranslationLoader::~TTranslationLoader()
{
    Install(FCatalogue, nullptr);
    Install(FQtCatalogue, nullptr);
}

QStringList TTranslationLoader::DefaultQtFolders()
{
    QStringList folders{QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    if (QCoreApplication::instance())
        folders.append(QCoreApplication::applicationDirPath() + QStringLiteral("/translations"));
    return folders;
}

QStringList TTranslationLoader::AvailableLanguagesIn(const QString& CatalogueFolder)
{
    QStringList languages;
    const QStringList files =
        QDir(CatalogueFolder).entryList({kCataloguePrefix + QLatin1Char('*') + kCatalogueSuffix}, QDir::Files);
    for (const QString& file : files) {
        const QString language =
            file.mid(kCataloguePrefix.size(), file.size() - kCataloguePrefix.size() - kCatalogueSuffix.size());
        if (!language.isEmpty() && language != kSourceLanguage)
            languages.append(language);
    }
    languages.sort();
    languages.prepend(kSourceLanguage);
    return languages;
}

bool TTranslationLoader::Load(const QString& Language, QString& ErrorMsg)
{
    // A language names a file in the folder, and never another path ("../x").
    static const QRegularExpression kLanguageName(QStringLiteral("^[A-Za-z]+(_[A-Za-z0-9]+)*$"));
    if (!kLanguageName.match(Language).hasMatch()) {
        ErrorMsg = QStringLiteral("\"%1\" names no language.").arg(Language);
        return false;
    }
    QString error;
    std::unique_ptr<QTranslator> catalogue =
        ReadCatalogue(FCatalogueFolder + QLatin1Char('/') + kCataloguePrefix + Language + kCatalogueSuffix, error);
    if (!catalogue && (Language != kSourceLanguage || !error.isEmpty())) {
        ErrorMsg = !error.isEmpty() ? error
                                    : QStringLiteral("There is no translation into \"%1\" in \"%2\".")
                                          .arg(Language, QDir::toNativeSeparators(FCatalogueFolder));
        return false;
    }
    std::unique_ptr<QTranslator> qtCatalogue;
    for (const QString& folder : FQtFolders) {
        QString qtError;
        qtCatalogue =
            ReadCatalogue(folder + QLatin1Char('/') + kQtCataloguePrefix + Language + kCatalogueSuffix, qtError);
        if (qtCatalogue)
            break;
        // Qt's texts then stay English, and the next folder may have a sound copy.
        if (!qtError.isEmpty())
            Log(QStringLiteral("TTranslationLoader.Load ") + qtError, kLogWarning);
    }
    // Qt's first: of two installed translators the later one is asked first, so where ours
    // translates a text of Qt's too, ours wins.
    Install(FQtCatalogue, std::move(qtCatalogue));
    Install(FCatalogue, std::move(catalogue));
    FLanguage = Language;
    return true;
}

void TTranslationLoader::Install(std::unique_ptr<QTranslator>& Installed, std::unique_ptr<QTranslator> Replacement)
{
    if (Replacement)
        QCoreApplication::installTranslator(Replacement.get());
    if (Installed)
        QCoreApplication::removeTranslator(Installed.get());
    Installed = std::move(Replacement);
}
