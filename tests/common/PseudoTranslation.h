#pragma once

#include "base/Utils.TranslationLoader.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The test build's pseudo-translation, installed while this lives: every text that went through
// tr() shows accented, a third longer and in brackets ("[Çĺöšé ~]"). A window made meanwhile shows
// whether any of its texts missed tr().
class TPseudoTranslation {
public:
    TPseudoTranslation();
    // Empty when the pseudo-translation is installed; else why not.
    const QString& ErrorMsg() const { return FErrorMsg; }

    // Whether Text came through the pseudo-translation (also with other text put into it).
    static bool IsPseudo(const QString& Text);
    // What Window and its children show a user or a screen reader that did not come through it:
    // titles, labels, buttons, tool tips, accessible names and descriptions, placeholders, read-only
    // texts and list headers, each with the widget's name. Kept: texts that are no words of ours
    // (a version, a time format).
    static QStringList UntranslatedTexts(const QWidget& Window, const QStringList& Kept = {});
    // The texts of the same kinds that still show the pseudo-translation, once it is gone.
    static QStringList PseudoTexts(const QWidget& Window);
    // What Window and its children show of the kinds above, each Reported text that Kept does not
    // hold, with the widget's name.
    static QStringList ShownTexts(const QWidget& Window, const std::function<bool(const QString&)>& Reported,
                                  const QStringList& Kept);
    // Lets every window handle the change of language just made.
    static void ServeLanguageChange();
    // Installs the pseudo-translation while Window is open and takes it away again: what the window
    // then shows that missed the change, each way, one a line; empty when it followed both.
    static QString ChangeOfLanguageFaults(const QWidget& Window, const QStringList& Kept = {});

private:
    // Each text of Window whose pseudo-ness is Pseudo and that Kept does not hold.
    static QStringList Texts(const QWidget& Window, bool Pseudo, const QStringList& Kept);

    TTranslationLoader FLoader;
    QString FErrorMsg;
};
