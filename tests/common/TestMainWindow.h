#pragma once

#include "common/WaitFor.h"

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

// The main window as the dialogs meet it: shown and active, with one button that counts the
// clicks it takes, so a test can tell whether the window reacts to the user.
class TTestMainWindow : public QMainWindow {
public:
    TTestMainWindow()
    {
        setObjectName(QStringLiteral("MainForm"));
        FButton = new QPushButton(QStringLiteral("Download All"), this);
        setCentralWidget(FButton);
        connect(FButton, &QPushButton::clicked, this, [this]() { ++FClicks; });
        resize(626, 463);
        show();
        activateWindow();
        WaitFor([this]() { return IsActive(); });
    }

    // A click as the user makes it; a disabled window ignores it.
    bool TakesClicks()
    {
        const int before = FClicks;
        QTest::mouseClick(FButton, Qt::LeftButton);
        return FClicks == before + 1;
    }
    bool IsActive() const { return QApplication::activeWindow() == this; }
    // Serves events until this window is the active one again.
    bool BecomesActive()
    {
        return WaitFor([this]() { return IsActive(); });
    }

private:
    QPushButton* FButton = nullptr;
    int FClicks = 0;
};
