#pragma once

#include "base/Utils.WorkerThread.h"

#include <QString>

// Packs the program's log files and the engines' console transcripts into one zip archive in the
// system's temporary folder, on a worker thread. The owner starts it, polls IsRunning and reads
// TempZipFilePath once IsRunning is false. Destroying the thread waits for it to end.
class TLogPackageThread : public TWorkerThread {
public:
    TLogPackageThread(const QString& AppDataFolderPath, const QString& BackendOutputFolderPath);
    ~TLogPackageThread() override;

    // Read only after IsRunning became false. Empty when no temporary file could be made; when the
    // archive could not be written it names the file made, which may then be empty.
    const QString& TempZipFilePath() const { return FTempZipFilePath; }
    // Why the package is missing or incomplete; empty on success. Read after IsRunning is false.
    const QString& ErrorMsg() const { return FErrorMsg; }

protected:
    void Work() override;
    void WorkFailed(const QString& Message) override;

private:
    void WriteArchive(const QStringList& FilePaths);
    void Fail(const QString& Text);

    QString FAppDataFolderPath;
    QString FBackendOutputFolderPath;
    QString FTempZipFilePath;
    QString FErrorMsg;
};
