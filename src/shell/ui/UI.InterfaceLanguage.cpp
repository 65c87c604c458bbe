/*
 * Chooses the interface language from the setting, the system's languages and the available
 * catalogues, loads it, and sets the layout direction to match.
 */
#include "shell/ui/UI.InterfaceLanguage.h"

#include "base/Utils.LanguageChoice.h"
#include "base/Utils.Logger.h"
#include "model/Types.SettingsChange.h"

#include <QGuiApplication>
#include <QLocale>

TInterfaceLanguage::TInterfaceLanguage(QString CatalogueFolder)
    : FLoader(std::move(CatalogueFolder))
{
    Apply(QString());
}

void TInterfaceLanguage::FollowSettings(const TSettingsChange& Change)
{
    if (Change.Changed(&TSettings::Language))
        Apply(Change.After().Language);
}

void TInterfaceLanguage::Apply(const QString& Setting)
{
    const QString language = ChooseLanguage(Setting, QLocale::system().uiLanguages(), FLoader.AvailableLanguages());
    // An unchanged choice loads nothing again.
    if (language == FLoader.Language())
        return;
    QString error;
    if (!FLoader.Load(language, error)) {
        Log(QStringLiteral("TInterfaceLanguage.Apply ") + error, kLogError);
        // A failed load keeps a language already loaded. Only when none is loaded yet is the
        // source language tried, and if that fails too the direction stays as it was.
        if (!FLoader.Language().isEmpty() || !FLoader.Load(kSourceLanguage, error))
            return;
    }
    // The windows hear of the new language through posted events, after this.
    QGuiApplication::setLayoutDirection(QLocale(FLoader.Language()).textDirection());
}
