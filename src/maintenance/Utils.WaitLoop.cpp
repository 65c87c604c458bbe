/*
 * Polls a condition on the calling thread while serving its pending events, sleeping IntervalMs
 * between rounds; WaitWhile returns true once KeepWaiting turns false and false when Abort fires
 * first.
 */
#include "maintenance/Utils.WaitLoop.h"

#include <QCoreApplication>
#include <QThread>

void TWaitLoop::ServeAndSleep(int IntervalMs)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (IntervalMs > 0)
        QThread::msleep(static_cast<unsigned long>(IntervalMs));
}

bool TWaitLoop::WaitWhile(const std::function<bool()>& KeepWaiting, int IntervalMs, const std::function<bool()>& Abort)
{
    while (KeepWaiting()) {
        // An empty Abort is never called, so the wait then ends only through KeepWaiting.
        if (Abort && Abort())
            return false;
        ServeAndSleep(IntervalMs);
    }
    return true;
}
