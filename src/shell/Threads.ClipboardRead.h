#pragma once

#include "base/Utils.WorkerThread.h"
#include "base/Utils.X11Clipboard.h"

#include <QByteArray>
#include <QString>

// Reads the X clipboard's text off the main thread, up to a limit: the program that holds the
// clipboard may take its time to answer, and the window must not wait for it.
class TClipboardReadThread : public TWorkerThread {
public:
    TClipboardReadThread(qsizetype MaxBytes, int TimeoutMs);
    ~TClipboardReadThread() override;

    // Read only after IsRunning became false.
    TX11Clipboard::TResult Result() const { return FResult; }
    const QByteArray& Text() const { return FText; }
    const QString& ErrorMsg() const { return FErrorMsg; }

protected:
    void Work() override;

private:
    qsizetype FMaxBytes;
    int FTimeoutMs;
    TX11Clipboard::TResult FResult = TX11Clipboard::TResult::Failed;
    QByteArray FText;
    QString FErrorMsg;
};
