/*
 * Routes every event through a handler that turns an exception escaping it into a log entry and,
 * once an interaction is set, an error message box, so the program goes on.
 */
#include "shell/ui/UI.Application.h"

#include "base/Utils.Logger.h"
#include "base/Utils.UserInteraction.h"

TApplication::TApplication(int& Argc, char** Argv)
    : QApplication(Argc, Argv)
{
}

bool TApplication::notify(QObject* Receiver, QEvent* Event)
{
    try {
        return QApplication::notify(Receiver, Event);
    } catch (const std::exception& e) {
        ShowException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ShowException(tr("Unknown error."));
    }
    // Reached only after an exception, so the event counts as not handled.
    return false;
}

void TApplication::ShowException(const QString& Message)
{
    LogException(QStringLiteral("TApplication.ShowException"), Message);
    if (FInteraction)
        FInteraction->MessageBox(Message, applicationDisplayName(), IUserInteraction::TIcon::Error,
                                 IUserInteraction::TButtons::Ok);
}
