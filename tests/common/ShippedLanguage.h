#pragma once

#include "base/Utils.TranslationLoader.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

// One of the languages the program ships, installed while this lives, with the English texts its
// catalogue translates (read from its .ts file): a window made or told of the change meanwhile
// shows whether a text of ours stayed English.
class TShippedLanguage {
public:
    explicit TShippedLanguage(const QString& Language);
    // Empty when the language is installed; else why not.
    const QString& ErrorMsg() const { return FErrorMsg; }

    // The languages the program offers beside English.
    static QStringList Languages();

    // Whether Text is, or is filled from, an English source that the language translates otherwise
    // (accelerators aside).
    bool IsEnglish(const QString& Text) const;
    // What Window shows (as TPseudoTranslation walks it) that is English, but Kept.
    QStringList EnglishTexts(const QWidget& Window, const QStringList& Kept = {}) const;
    // Each of Texts that is English.
    QStringList English(const QStringList& Texts) const;
    // The plural forms of a counted text as the language's file writes them, in Qt's order.
    QStringList Forms(const QString& Context, const QString& Source) const
    {
        return FForms.value(Context + QLatin1Char('\n') + Source);
    }

private:
    TTranslationLoader FLoader;
    QString FErrorMsg;
    QSet<QString> FSources;
    std::vector<QRegularExpression> FTemplates;
    QHash<QString, QStringList> FForms;
};
