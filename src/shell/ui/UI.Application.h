#pragma once

#include <QApplication>

class IUserInteraction;

// The application object; an exception that escapes an event handler is shown in a message
// box and the program goes on.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& Argc, char** Argv);

    void SetInteraction(IUserInteraction* Interaction) { FInteraction = Interaction; }
    bool notify(QObject* Receiver, QEvent* Event) override;

    void ShowException(const QString& Message);

private:
    IUserInteraction* FInteraction = nullptr;
};
