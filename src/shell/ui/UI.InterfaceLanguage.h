#pragma once

#include "base/Utils.TranslationLoader.h"

#include <QString>

class TSettingsChange;

// The language the whole program speaks: the one the settings choose (empty: the system's), with
// Qt's own texts alongside, and the layout's direction that goes with it (Arabic mirrored). Each
// change installs the catalogues at once, so every open window hears a LanguageChange.
class TInterfaceLanguage {
public:
    // Starts in the system's language.
    explicit TInterfaceLanguage(QString CatalogueFolder = TTranslationLoader::kEmbeddedCatalogues);

    // Takes the language of the settings when it changed (the first settings read count as changed).
    void FollowSettings(const TSettingsChange& Change);
    // Shows Setting's language, or the system's when empty; a language the program lacks falls back
    // as ChooseLanguage says. A catalogue that cannot be read is logged and English stays.
    void Apply(const QString& Setting);
    const QString& Language() const { return FLoader.Language(); }

private:
    TTranslationLoader FLoader;
};
