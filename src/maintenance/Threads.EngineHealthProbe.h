#pragma once

#include "base/Utils.WorkerThread.h"
#include "maintenance/Manager.EngineHealth.h"

#include <QString>
#include <QStringList>

// The engine health page's one look, off the window's thread: a verbose run of the engine in use
// with the runtime the downloads are given, a search for every JavaScript runtime, and a
// connection to the proxy of the settings.
class TEngineHealthProbe : public TWorkerThread {
public:
    struct TAsk {
        QString EnginePath;
        // The --js-runtimes value the downloads are given; empty for none.
        QString JsRuntime;
        // Where runtimes are looked for before PATH, and the names looked for.
        QStringList RuntimeFolders;
        QStringList RuntimeNames;
        QString PathVariable;
        QString Proxy;
    };

    explicit TEngineHealthProbe(TAsk Ask);
    ~TEngineHealthProbe() override;

    // Once IsRunning is false.
    const TEngineHealth::TProbed& Probed() const { return FProbed; }

protected:
    void Work() override;

private:
    TAsk FAsk;
    TEngineHealth::TProbed FProbed;
};
