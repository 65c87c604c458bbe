// The release information of yt-dlp, from which the engine update takes the release tag.
#include "FuzzCommon.h"

#include "maintenance/Threads.UpdateJsonDownloaderThread.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const QString tag = TUpdateJsonDownloadThread::ReleaseTag(QString::fromUtf8(Fuzz::Bytes(Data, Size)));
    Fuzz::Require(!tag.contains(QLatin1Char('/')), "a release tag is one piece of a link");
    return 0;
}
