#pragma once

#include <QCoreApplication>
#include <QTimer>
#include <QWindow>

#include <cstdio>

// Ends the program once the window it watches is mapped and exposed, and says "mapped" on standard
// output at that moment. The tests and the start-up benchmark start the program this way; the
// benchmark's bare window uses the same watcher, so both are measured to the same point.
class TQuitWhenExposed : public QObject {
public:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Expose && static_cast<QWindow*>(Watched)->isExposed() && !FDone) {
            FDone = true;
            std::fputs("mapped\n", stdout);
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    bool FDone = false;
};
