#pragma once

#include "base/Utils.WorkerThread.h"
#include "maintenance/Exim.Worker.h"

#include <QString>

#include <vector>

// Packs the prepared videos of the kept list and replaces the kept file with them, off the main
// thread. The file is replaced whole or not at all: a crash at any moment leaves the old list or
// the new one.
class TKeptListSaveThread : public TWorkerThread {
public:
    TKeptListSaveThread(const QString& FilePath, std::vector<TEximWorker::TPreparedEntries> Videos);
    ~TKeptListSaveThread() override;

    // Why the save failed; empty on success. Read only after IsRunning became false.
    const QString& ErrorMsg() const { return FErrorMsg; }
    // Packs and writes the file on the calling thread.
    static bool Save(const QString& FilePath, const std::vector<TEximWorker::TPreparedEntries>& Videos,
                     QString& ErrorMsg);

protected:
    void Work() override;
    void WorkFailed(const QString& Message) override;

private:
    QString FFilePath;
    std::vector<TEximWorker::TPreparedEntries> FVideos;
    QString FErrorMsg;
};
