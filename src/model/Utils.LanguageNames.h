#pragma once

#include "model/Types.SubtitleItem.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// Languages named in the language the interface speaks, from the Unicode CLDR data ICU carries
// ("en" is "Englisch" in German, "allemand" is "de" in French). What is stored (settings, the kept
// list, export files) keeps its codes and English names: only what is shown changes.
class TLanguageNames {
    Q_DECLARE_TR_FUNCTIONS(TLanguageNames)

public:
    // The language of the catalogue installed ("de", "pt_BR"), as its translators name it; "en"
    // without one.
    static QString InterfaceLanguage();
    // Code's name in Language: the data's name when it knows every part of the code, else
    // EnglishName (a name of langs.txt, or the code itself). English shows EnglishName as it is.
    static QString Name(const QString& Code, const QString& EnglishName, const QString& Language);
    static QString Name(const QString& Code, const QString& EnglishName)
    {
        return Name(Code, EnglishName, InterfaceLanguage());
    }
    // A subtitle choice as shown: "No subtitles" or its language's name, in the interface language.
    static QString Shown(const TSubtitleItem& Subtitle);
    // The positions of Names in the order the interface language sorts them; the first Fixed stay
    // where they are ("No subtitles" first).
    static QList<int> SortedOrder(const QStringList& Names, int Fixed = 0);
};
