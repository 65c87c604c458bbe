/*
 * Gathers everything the engine health page shows into FProbed on the worker thread; the window
 * reads it once the thread has ended.
 */
#include "maintenance/Threads.EngineHealthProbe.h"

#include "base/Utils.TcpReach.h"

#include <chrono>

TEngineHealthProbe::TEngineHealthProbe(TAsk Ask)
    : TWorkerThread(QStringLiteral("TEngineHealthProbe.Execute"))
    , FAsk(std::move(Ask))
{
}

TEngineHealthProbe::~TEngineHealthProbe()
{
    // Waits so FAsk and FProbed outlive a running Work.
    wait();
}

void TEngineHealthProbe::Work()
{
    FProbed.Header = TEngineHeader::Probe(FAsk.EnginePath, FAsk.JsRuntime, FProbed.RunError);
    FProbed.Runtimes = TJsRuntimeSearch::FindAll(FAsk.RuntimeFolders, FAsk.PathVariable, FAsk.RuntimeNames);
    // With a blank proxy, no connection is tried and ProxyError stays as it was.
    if (FAsk.Proxy.trimmed().isEmpty())
        return;
    QString host;
    quint16 port = 0;
    if (!TTcpReach::ProxyAddress(FAsk.Proxy, host, port))
        FProbed.ProxyError = QStringLiteral("it names no host");
    else
        TTcpReach::Reach(host, port, std::chrono::seconds(5), FProbed.ProxyError);
}
