#pragma once

#include "base/Utils.UserInteraction.h"

#include <QList>
#include <QStringList>

// Answers dialogs from a script and records what was shown.
class TScriptedInteraction : public IUserInteraction {
public:
    struct TShownMessage {
        QString Text;
        QString Caption;
        TIcon Icon;
        TButtons Buttons;
    };

    QList<TShownMessage> Messages;
    // How long a message box serves events before it is answered, as a modal box's own event loop
    // does while the user reads it; 0 answers at once.
    int MessageServesEventsMs = 0;
    QList<TAnswer> Answers;   // consumed in order; Yes/Ok when empty
    QStringList InputReplies; // consumed in order; cancelled when empty
    // The choices asked for, as "prompt|entries joined by ;|index offered", and the entries the
    // user picks, consumed in order; the one offered when empty, cancelled for an empty entry.
    QStringList ChoiceQuestions;
    QStringList ChoiceReplies;
    QStringList FileNames; // consumed in order by both file dialogs; cancelled when empty
    QStringList OpenedUrls;
    QStringList ShownFiles;
    QStringList Folders; // consumed in order by the folder picker; cancelled when empty
    // The file and folder dialogs shown, as "kind|caption|filter|default suffix" (kind: open, save
    // or folder; a folder picker gives its start folder as the filter).
    QStringList FileDialogs;
    // The desktop notifications shown, with what a click on each does.
    struct TNotification {
        QString Summary;
        QString Body;
        std::function<void()> Clicked;
    };
    QList<TNotification> Notifications;

    TAnswer MessageBox(const QString& Text, const QString& Caption, TIcon Icon, TButtons Buttons) override;
    bool InputBox(const QString& Caption, const QString& Prompt, QString& Value) override;
    bool ChooseOne(const QString& Caption, const QString& Prompt, const QStringList& Entries, int& Index) override;
    QString OpenFileName(const QString& Caption, const QString& Filter) override;
    QString SaveFileName(const QString& Caption, const QString& Filter, const QString& DefaultSuffix) override;
    bool OpenUrl(const QString& UrlOrPath) override;
    bool ShowFile(const QString& File) override;
    QString SelectFolder(const QString& Caption, const QString& StartFolder) override;
    void Notify(const QString& Summary, const QString& Body, std::function<void()> Clicked) override;
};
