/*
 * Runs one TDownloader transfer on the worker thread: the progress callback turns into the
 * percentage the owner polls, the stop request into the transfer's abort flag, and the outcome
 * into FErrorMsg.
 */
#include "base/Threads.FileDownload.h"

#include "base/Utils.Downloader.h"

TFileDownloadThread::TFileDownloadThread(const QString& Url, const QString& LocalFilePath,
                                         const TNetworkOptions& Network, qint64 MaxBytes)
    : TWorkerThread(QStringLiteral("TFileDownloadThread.Execute"))
    , FUrl(Url)
    , FLocalFilePath(LocalFilePath)
    , FNetwork(Network)
    , FMaxBytes(MaxBytes)
{
}

TFileDownloadThread::~TFileDownloadThread()
{
    // Waits for Work to end, so the thread never outlives the members it reads and writes.
    wait();
}

void TFileDownloadThread::Work()
{
    // The abort flag is not cleared here: a Stop that came before the thread got going counts.
    TDownloader downloader(FNetwork);
    downloader.MaxBytes = FMaxBytes;
    downloader.OnProgress = [this](qint64 Total, qint64 Progress, bool& Abort) {
        // An unknown total (0) shows 0; 150 of 200 bytes gives 75; progress beyond the total stays
        // at 100.
        FPercentage = Total > 0 ? static_cast<int>(qBound(qint64(0), Progress * 100 / Total, qint64(100))) : 0;
        Abort = StopRequested();
    };
    // Any failure lands in FErrorMsg, which stays empty on success.
    downloader.DownloadToFile(FUrl, FLocalFilePath, FErrorMsg);
}
