// The limit the program's start-up is measured against: a bare Qt main window with a menu bar
// and a status bar, which ends as soon as its window is on the screen.
#include "shell/ui/UI.QuitWhenExposed.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    for (const char* title : {"Links", "Edit", "Help"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        for (int i = 0; i < 5; ++i)
            menu->addAction(QStringLiteral("Command %1").arg(i));
    }
    window.statusBar()->addWidget(new QLabel(QStringLiteral("Ready"), &window));
    window.resize(626, 520);
    window.show();
    TQuitWhenExposed quit;
    window.windowHandle()->installEventFilter(&quit);
    return app.exec();
}
