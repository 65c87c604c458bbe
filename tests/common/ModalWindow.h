#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

// Runs Open, which shows a modal window of type TWindow and waits for it; Act gets the window once
// it is the active modal one and must close it. The window is looked for until LimitMs have passed:
// a window that shows late (its show may serve events first) is still found, and one that never
// becomes the active modal window fails the test and is closed, so that Open returns. True when Act
// ran.
template <typename TWindow>
bool WhenModal(const std::function<void()>& Open, const std::function<void(TWindow&)>& Act, int LimitMs = 30000)
{
    bool reached = false;
    QElapsedTimer since;
    since.start();
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (reached)
            return;
        if (auto* window = qobject_cast<TWindow*>(QApplication::activeModalWidget())) {
            reached = true;
            poll.stop();
            Act(*window);
            if (window->isVisible()) {
                ADD_FAILURE() << "the window is still open";
                window->close();
            }
            return;
        }
        if (since.elapsed() < LimitMs)
            return;
        poll.stop();
        ADD_FAILURE() << "no modal " << TWindow::staticMetaObject.className() << " within " << LimitMs << " ms";
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<TWindow*>(widget); window && window->isVisible())
                window->close();
    });
    poll.start();
    Open();
    return reached;
}
