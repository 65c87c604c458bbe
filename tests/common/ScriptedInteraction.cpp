/*
 * Stands in for the program's dialogs in tests: each call records what it was shown and answers
 * from a queue the test fills, taking the first entry. When a queue is empty, the method falls
 * back to a fixed default: Yes or Ok, cancel, or the index that was offered. URL and file openings
 * are only recorded. Notifications keep their click action so that a test can fire it later.
 */
#include "common/ScriptedInteraction.h"

#include "base/Utils.WaitLoop.h"

#include <utility>

IUserInteraction::TAnswer TScriptedInteraction::MessageBox(const QString& Text, const QString& Caption, TIcon Icon,
                                                           TButtons Buttons)
{
    Messages.append(TShownMessage{Text, Caption, Icon, Buttons});
    // Serving events before answering lets timers and queued work run as they would under a real
    // modal box, so that reentry shows up in tests.
    if (MessageServesEventsMs > 0)
        TWaitLoop::ServeFor(MessageServesEventsMs);
    if (!Answers.isEmpty())
        return Answers.takeFirst();
    // With the script empty, a YesNo box gets Yes and any other button set gets Ok.
    return Buttons == TButtons::YesNo ? TAnswer::Yes : TAnswer::Ok;
}

// Caption and prompt are not recorded; only the reply is used, and an empty queue means cancel
// with Value untouched.
bool TScriptedInteraction::InputBox(const QString&, const QString&, QString& Value)
{
    if (InputReplies.isEmpty())
        return false;
    Value = InputReplies.takeFirst();
    return true;
}

bool TScriptedInteraction::ChooseOne(const QString&, const QString& Prompt, const QStringList& Entries, int& Index)
{
    // E.g. prompt "Pick", entries "a" and "b", index 1 are recorded as "Pick|a;b|1".
    ChoiceQuestions.append(QStringLiteral("%1|%2|%3").arg(Prompt, Entries.join(QLatin1Char(';'))).arg(Index));
    if (ChoiceReplies.isEmpty())
        return Index >= 0 && Index < Entries.size();
    // A reply that is not among the entries, an empty one included, cancels and leaves Index as
    // offered.
    const int chosen = static_cast<int>(Entries.indexOf(ChoiceReplies.takeFirst()));
    if (chosen < 0)
        return false;
    Index = chosen;
    return true;
}

QString TScriptedInteraction::OpenFileName(const QString& Caption, const QString& Filter)
{
    // An open dialog has no default suffix, so its last field stays empty and every entry keeps
    // four fields.
    FileDialogs.append(QStringLiteral("open|%1|%2|").arg(Caption, Filter));
    return FileNames.isEmpty() ? QString() : FileNames.takeFirst();
}

QString TScriptedInteraction::SaveFileName(const QString& Caption, const QString& Filter, const QString& DefaultSuffix)
{
    FileDialogs.append(QStringLiteral("save|%1|%2|%3").arg(Caption, Filter, DefaultSuffix));
    return FileNames.isEmpty() ? QString() : FileNames.takeFirst();
}

bool TScriptedInteraction::OpenUrl(const QString& UrlOrPath)
{
    // Nothing is opened; the call is only recorded and always reports success.
    OpenedUrls.append(UrlOrPath);
    return true;
}

bool TScriptedInteraction::ShowFile(const QString& File)
{
    ShownFiles.append(File);
    return true;
}

QString TScriptedInteraction::SelectFolder(const QString& Caption, const QString& StartFolder)
{
    FileDialogs.append(QStringLiteral("folder|%1|%2|").arg(Caption, StartFolder));
    return Folders.isEmpty() ? QString() : Folders.takeFirst();
}

void TScriptedInteraction::Notify(const QString& Summary, const QString& Body, std::function<void()> Clicked)
{
    // Clicked is stored untouched, so a test can call it later to act as the user's click.
    Notifications.append({Summary, Body, std::move(Clicked)});
}
