#include "maintenance/Threads.EngineHealthProbe.h"

TEngineHealthProbe::TEngineHealthProbe(const QString& EnginePath)
    : TWorkerThread(QStringLiteral("TEngineHealthProbe.Execute"))
    , FEnginePath(EnginePath)
{
}

TEngineHealthProbe::~TEngineHealthProbe()
{
    wait();
}

void TEngineHealthProbe::Work()
{
    FHeader = TEngineHeader::Probe(FEnginePath, FErrorMsg);
}
