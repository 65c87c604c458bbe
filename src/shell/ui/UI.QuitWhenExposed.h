#pragma once

#include "shell/ui/UI.WhenExposed.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

// Ends the program once the window it watches is mapped and exposed, and says "mapped" on standard
// output at that moment. The tests and the start-up benchmark start the program this way; the
// benchmark's bare window uses the same watcher, so both are measured to the same point.
class TQuitWhenExposed : public TWhenExposed {
public:
    TQuitWhenExposed()
        : TWhenExposed([] {
            std::fputs("mapped\n", stdout);
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        })
    {
    }
};
