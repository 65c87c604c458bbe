#pragma once

#include <QString>
#include <QStringList>

// Which of the program's languages a user gets, and what each is called in the language chooser.
// Languages are named as the catalogues are ("de", "pt_BR"); the user's list comes as
// QLocale::uiLanguages() gives it ("de-AT", "pt-BR", "en-US"), either separator accepted.

// The language of the sources: always there, needing no catalogue but its plural forms.
inline const QString kSourceLanguage = QStringLiteral("en");

// The language to show: the one chosen in the settings when the program has it, else the first of
// the user's languages that the program has. Per entry of the user's list: that language and
// region exactly ("pt-BR" gets "pt_BR" before "pt"), then the language alone ("de-AT" gets "de"),
// and an entry without a region takes the first regional form the program has ("pt" gets "pt_BR").
// English counts like any other, so a user whose list is "en-US, de" gets English; when nothing
// matches, English.
QString ChooseLanguage(const QString& Setting, const QStringList& UiLanguages, const QStringList& Available);

// The language's name in that language, as the chooser lists it ("Deutsch", "Português (Brasil)").
QString LanguageNativeName(const QString& Language);
