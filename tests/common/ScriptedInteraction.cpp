#include "common/ScriptedInteraction.h"

IUserInteraction::TAnswer TScriptedInteraction::MessageBox(const QString& Text, const QString& Caption, TIcon Icon,
                                                           TButtons Buttons)
{
    Messages.append(TShownMessage{Text, Caption, Icon, Buttons});
    if (!Answers.isEmpty())
        return Answers.takeFirst();
    return Buttons == TButtons::YesNo ? TAnswer::Yes : TAnswer::Ok;
}

bool TScriptedInteraction::InputBox(const QString&, const QString&, QString& Value)
{
    if (InputReplies.isEmpty())
        return false;
    Value = InputReplies.takeFirst();
    return true;
}

QString TScriptedInteraction::OpenFileName(const QString&, const QString&)
{
    return FileNames.isEmpty() ? QString() : FileNames.takeFirst();
}

QString TScriptedInteraction::SaveFileName(const QString&, const QString&, const QString&)
{
    return FileNames.isEmpty() ? QString() : FileNames.takeFirst();
}

bool TScriptedInteraction::OpenUrl(const QString& UrlOrPath)
{
    OpenedUrls.append(UrlOrPath);
    return true;
}
