#pragma once

#include "base/Utils.WorkerThread.h"
#include "process/Process.JsRuntime.h"

#include <QString>
#include <QStringList>

// Reads off the main thread what the engine's runs depend on beside the settings: the version of
// the yt-dlp executable, the options it knows and the JavaScript runtime that version takes. Both mean starting
// programs, which may take a second or hang.
class TEngineFactsThread : public TWorkerThread {
public:
    // RuntimeFolders, PathVariable and Rules as TJsRuntimeSearch::Find takes them.
    TEngineFactsThread(const QString& YtDlpPath, const QStringList& RuntimeFolders, const QString& PathVariable,
                       const TJsRuntimeRules& Rules);
    ~TEngineFactsThread() override;

    // Read once IsRunning is false.
    const QString& EngineVersion() const { return FEngineVersion; }
    // The runtime for the engine of that version.
    const TJsRuntimeFinding& Runtime() const { return FRuntime; }
    // The long options the engine knows; empty when its help told none.
    const QStringList& EngineOptions() const { return FEngineOptions; }

protected:
    void Work() override;

private:
    QString FYtDlpPath;
    QStringList FRuntimeFolders;
    QString FPathVariable;
    TJsRuntimeRules FRules;
    QString FEngineVersion;
    TJsRuntimeFinding FRuntime;
    QStringList FEngineOptions;
};
