/*
 * Downloads one URL to a local file on a worker thread. It publishes a percentage and an error
 * text for the polling owner, and reads an abort flag from the progress callback.
 */
#include "maintenance/Threads.FileDownload.h"

#include "maintenance/Utils.Downloader.h"
#include "maintenance/Utils.Logger.h"

#include <exception>

TFileDownloadThread::TFileDownloadThread(const QString& Url, const QString& LocalFilePath)
    : FUrl(Url)
    , FLocalFilePath(LocalFilePath)
{
}

TFileDownloadThread::~TFileDownloadThread()
{
    wait();
}

void TFileDownloadThread::Execute()
{
    // The abort flag is not cleared here: a Stop that came before the thread got going counts.
    try {
        TDownloader downloader;
        downloader.OnProgress = [this](qint64 Total, qint64 Progress, bool& Abort) {
            // Example: 512 of 2048 bytes gives 25. An unknown total of 0 or less shows 0, and
            // qBound keeps the value within 0 to 100.
            FPercentage = Total > 0 ? static_cast<int>(qBound(qint64(0), Progress * 100 / Total, qint64(100))) : 0;
            Abort = FAbort;
        };
        downloader.DownloadToFile(FUrl, FLocalFilePath, FErrorMsg);
    } catch (const std::exception& E) {
        FErrorMsg = QString::fromLocal8Bit(E.what());
        LogException(QStringLiteral("TFileDownloadThread.Execute"), E);
    }
    // A release store after FErrorMsg and the file are written, so an owner reading the flag with
    // an acquire load sees both.
    FIsRunning.store(false, std::memory_order_release);
}
