/*
 * Work downloads FUrl into FJsonStr, with a progress callback that ends the transfer once Stop was
 * called. ReleaseTag derives a tag from the member html_url of that text.
 */
#include "maintenance/Threads.UpdateJsonDownloaderThread.h"

#include "base/Utils.Downloader.h"
#include "maintenance/Parse.UpdateJson.h"

TUpdateJsonDownloadThread::TUpdateJsonDownloadThread(const QString& Url, const TNetworkOptions& Network)
    : TWorkerThread(QStringLiteral("TUpdateJsonDownloadThread.Execute"))
    , FUrl(Url)
    , FNetwork(Network)
{
}

TUpdateJsonDownloadThread::~TUpdateJsonDownloadThread()
{
    wait();
}

void TUpdateJsonDownloadThread::Work()
{
    // The abort flag is not cleared here: a Stop that came before the thread got going counts.
    TDownloader downloader(FNetwork);
    downloader.OnProgress = [this](qint64, qint64, bool& Abort) { Abort = StopRequested(); };
    FJsonStr = downloader.DownloadString(FUrl);
}

QString TUpdateJsonDownloadThread::YTDlpVersion() const
{
    return ReleaseTag(FJsonStr);
}

QString TUpdateJsonDownloadThread::ReleaseTag(const QString& ReleaseJson)
{
    const QString link = TUpdateJsonParser::ReadText(ReleaseJson, {QStringLiteral("html_url")});
    // For ".../releases/tag/v1.2" the last piece is "v1.2". A missing member gives an empty link,
    // which splits to one empty piece, so the result is empty.
    return link.split(QLatin1Char('/')).last();
}
