#include "base/Utils.WaitLoop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

void TWaitLoop::ServeFor(int IntervalMs)
{
    if (IntervalMs <= 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    const QDeadlineTimer deadline(IntervalMs, Qt::PreciseTimer);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(IntervalMs);
    loop.exec(QEventLoop::AllEvents);
    // A loop refuses to run once the application is quitting; the interval still has to pass, or
    // a caller's wait would spin.
    if (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(static_cast<unsigned long>(qMax<qint64>(0, deadline.remainingTime())));
    }
}

bool TWaitLoop::WaitWhile(const std::function<bool()>& KeepWaiting, int IntervalMs, const std::function<bool()>& Abort,
                          const std::function<void()>& Turn)
{
    while (KeepWaiting()) {
        if (Abort && Abort())
            return false;
        ServeFor(IntervalMs);
        if (Turn)
            Turn();
    }
    return true;
}
