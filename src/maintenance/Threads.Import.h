#pragma once

#include "base/Utils.WorkerThread.h"
#include "maintenance/Exim.Worker.h"
#include "maintenance/Types.EximData.h"
#include "model/Types.LangCode.h"

#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>

#include <atomic>
#include <vector>

// Reads an export file on a worker thread and makes each video safe to show before the main
// window sees it: its picture becomes a small one that passed the checks of TPreviewImage (a
// refused one is dropped and the reason logged), and its subtitles keep only known language
// codes. The owner takes the records while it serves events and adds their rows; Stop ends the
// reading after the entry at hand. Destroying the thread stops it and waits for it.
class TImportThread : public TWorkerThread {
public:
    TImportThread(const QString& FilePath, const QList<TLangCode>& KnownLangCodes,
                  const TEximLimits& Limits = TEximLimits());
    ~TImportThread() override;

    // The records made ready since the last call, in file order. Any thread.
    std::vector<TEximData> TakeRecords();
    // The number of videos of the file; -1 until its entries are known. Any thread.
    int Count() const { return FCount.load(std::memory_order_acquire); }
    // The reading's last message; empty on success. Read only after IsRunning became false.
    const QString& ErrorMsg() const { return FErrorMsg; }

    // What a record's picture and subtitles become before its row is made; what is dropped is
    // logged.
    static void Judge(TEximData& Record, const QSet<QString>& KnownCodes);

protected:
    void Work() override;
    void WorkFailed(const QString& Message) override;

private:
    QString FFilePath;
    QSet<QString> FKnownCodes;
    TEximLimits FLimits;
    QMutex FLock;
    std::vector<TEximData> FReady;
    std::atomic<int> FCount = -1;
    QString FErrorMsg;
};
