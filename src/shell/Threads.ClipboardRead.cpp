#include "shell/Threads.ClipboardRead.h"

TClipboardReadThread::TClipboardReadThread(qsizetype MaxBytes, int TimeoutMs)
    : TWorkerThread(QStringLiteral("TClipboardReadThread.Execute"))
    , FMaxBytes(MaxBytes)
    , FTimeoutMs(TimeoutMs)
{
}

TClipboardReadThread::~TClipboardReadThread()
{
    // The read gives up within a tenth of a second once asked to.
    Stop();
    wait();
}

void TClipboardReadThread::Work()
{
    FResult = TX11Clipboard::ReadText(
        FMaxBytes, FTimeoutMs, [this] { return StopRequested(); }, FText, FErrorMsg);
}
