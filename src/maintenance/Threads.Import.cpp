/*
 * Reads an export file on the worker thread through TEximWorker::ReadFromFile, which is driven by
 * three callbacks. Counted publishes the video count. Take judges each record (thumbnail, subtitle
 * filter) and appends it to FReady under FLock. Abort polls the stop flag. The owner drains FReady
 * with TakeRecords from its own thread, and the reading's message lands in FErrorMsg.
 */
#include "maintenance/Threads.Import.h"

#include "base/Utils.Logger.h"
#include "process/Utils.PreviewImage.h"

#include <QMutexLocker>

#include <utility>

TImportThread::TImportThread(const QString& FilePath, const QList<TLangCode>& KnownLangCodes, const TEximLimits& Limits)
    : TWorkerThread(QStringLiteral("TImportThread.Execute"))
    , FFilePath(FilePath)
    , FLimits(Limits)
{
    // A set, so each subtitle check in Judge is one lookup; duplicate codes collapse.
    for (const TLangCode& language : KnownLangCodes)
        FKnownCodes.insert(language.Code);
}

TImportThread::~TImportThread()
{
    // Stop comes before wait, so a reading in progress ends at its next Abort poll instead of
    // running to the file's end.
    Stop();
    wait();
}

std::vector<TEximData> TImportThread::TakeRecords()
{
    const QMutexLocker lock(&FLock);
    // Swaps the whole vector for an empty one, so each record is handed out once and the lock is
    // held only for the swap.
    return std::exchange(FReady, {});
}

void TImportThread::Judge(TEximData& Record, const QSet<QString>& KnownCodes)
{
    const TVideoInfo* info = Record.VideoInfo();
    if (!Record.ImageData().isEmpty()) {
        QString error;
        // Thumbnail returns empty bytes when it refuses the picture, with the reason in error.
        Record.SetImageData(TPreviewImage::Thumbnail(Record.ImageData(), error));
        // The row comes without picture, as when a picture cannot be loaded.
        if (Record.ImageData().isEmpty())
            LogException(QStringLiteral("LVideoUIItem.PreviewImage.Picture.LoadFromStream"),
                         QStringLiteral("The preview of %1 is refused. %2").arg(info->Url(), error));
    }
    // Only a record that owns its video is filtered; a record made for an export only refers to a
    // row's video.
    if (TVideoInfo* owned = Record.OwnedVideoInfo()) {
        const QStringList dropped = TEximWorker::KeepKnownSubtitles(*owned, KnownCodes);
        if (!dropped.isEmpty())
            Log(QStringLiteral("TImportThread: the subtitles %1 of %2 are no known language and are left out.")
                    .arg(dropped.join(QStringLiteral(", ")), info->Url()),
                kLogWarning);
    }
}

void TImportThread::Work()
{
    TEximWorker::TReading reading;
    reading.Counted = [this](int Count) { FCount.store(Count, std::memory_order_release); };
    reading.Take = [this](TEximData&& Record) {
        // Judge runs outside the lock, so thumbnail work never blocks TakeRecords; only the append
        // is locked.
        Judge(Record, FKnownCodes);
        const QMutexLocker lock(&FLock);
        FReady.push_back(std::move(Record));
    };
    reading.Abort = [this] { return StopRequested(); };
    TEximWorker::ReadFromFile(TEximWorker::kFormatVersion, FFilePath, reading, FErrorMsg, FLimits);
}

void TImportThread::WorkFailed(const QString& Message)
{
    // Replaces any message the reading already left.
    FErrorMsg = Message;
}
