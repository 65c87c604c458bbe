#pragma once

#include "base/Utils.WorkerThread.h"
#include "process/Process.JsRuntime.h"

#include <QString>
#include <QStringList>

// Reads off the main thread what the engine's runs depend on beside the settings: the version of
// the yt-dlp executable and the JavaScript runtime it can be given. Both mean starting programs,
// which may take a second or hang.
class TEngineFactsThread : public TWorkerThread {
public:
    // RuntimeFolders and PathVariable as TJsRuntimeSearch::Find takes them.
    TEngineFactsThread(const QString& YtDlpPath, const QStringList& RuntimeFolders, const QString& PathVariable);
    ~TEngineFactsThread() override;

    // Read once IsRunning is false.
    const QString& EngineVersion() const { return FEngineVersion; }
    const TJsRuntime& Runtime() const { return FRuntime; }

protected:
    void Work() override;

private:
    QString FYtDlpPath;
    QStringList FRuntimeFolders;
    QString FPathVariable;
    QString FEngineVersion;
    TJsRuntime FRuntime;
};
