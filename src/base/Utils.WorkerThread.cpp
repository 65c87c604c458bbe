#include "base/Utils.WorkerThread.h"

#include "base/Utils.Logger.h"

#include <exception>

TWorkerThread::TWorkerThread(const QString& Location)
    : FLocation(Location)
{
}

TWorkerThread::~TWorkerThread()
{
    wait();
}

void TWorkerThread::Execute()
{
    try {
        Work();
    } catch (const std::exception& E) {
        LogException(FLocation, E);
        WorkFailed(QString::fromLocal8Bit(E.what()));
    } catch (...) {
        const QString message = QStringLiteral("Unknown exception.");
        LogException(FLocation, message);
        WorkFailed(message);
    }
    FIsRunning.store(false, std::memory_order_release);
}

void TWorkerThread::WorkFailed(const QString& Message)
{
    Q_UNUSED(Message);
}
