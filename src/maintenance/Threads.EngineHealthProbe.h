#pragma once

#include "base/Utils.WorkerThread.h"
#include "process/Process.EngineHeader.h"

// One verbose run of the engine for its health page, off the window's thread.
class TEngineHealthProbe : public TWorkerThread {
public:
    explicit TEngineHealthProbe(const QString& EnginePath);
    ~TEngineHealthProbe() override;

    // Once IsRunning is false.
    const TEngineHeader& Header() const { return FHeader; }
    const QString& ErrorMsg() const { return FErrorMsg; }

protected:
    void Work() override;

private:
    QString FEnginePath;
    TEngineHeader FHeader;
    QString FErrorMsg;
};
