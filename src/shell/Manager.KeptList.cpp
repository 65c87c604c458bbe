#include "shell/Manager.KeptList.h"

#include "base/Utils.Logger.h"
#include "base/Utils.Methods.h"
#include "shell/Threads.KeptListSave.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

TKeptList::TKeptList(const QString& FilePath, TCount Count, TRowAt RowAt, QObject* Parent)
    : QObject(Parent)
    , FFilePath(FilePath)
    , FCount(std::move(Count))
    , FRowAt(std::move(RowAt))
{
    FDelay.setSingleShot(true);
    FSlice.setSingleShot(true);
    connect(&FDelay, &QTimer::timeout, this, [this] {
        if (!FDirty || !FEnabled)
            return;
        FDirty = false;
        FPreparing = true;
        FNext = 0;
        FPrepared.clear();
        FSinceStart.start();
        FStarted = true;
        PrepareSlice();
    });
    connect(&FSlice, &QTimer::timeout, this, &TKeptList::PrepareSlice);
}

TKeptList::~TKeptList()
{
    Flush();
    if (FWriter)
        FWriter->wait();
}

bool TKeptList::Load(std::vector<TEximData>& Records, QString& Notice)
{
    Records.clear();
    Notice.clear();
    if (!QFileInfo::exists(FFilePath))
        return true;
    QString error;
    const TEximWorker::TReadEnd end = TEximWorker::ReadFromFile(TEximWorker::kFormatVersion, FFilePath, Records, error);
    if (end == TEximWorker::TReadEnd::Read)
        return true;
    if (end == TEximWorker::TReadEnd::OutOfMemory) {
        // Nothing says the file is damaged: it stays as it is, this run writes nothing over it, and
        // the next start reads it again.
        FHeld = true;
        Records.clear();
        Notice = QStringLiteral("The list kept from the last run could not be read: %1 It was left as it is and is "
                                "read again at the next start; until then the list is not kept.")
                     .arg(error);
        Log(QStringLiteral("TKeptList.Load ") + Notice, kLogError);
        return false;
    }
    // Set aside, never overwritten by the next save: the user may still want what it holds.
    const QString aside = FFilePath + QStringLiteral(".broken-") + GetTimeStamp();
    const bool renamed = QFile::rename(FFilePath, aside);
    Notice = QStringLiteral("The list kept from the last run could not be read: %1 ").arg(error);
    Notice += renamed ? QStringLiteral("It was set aside as \"%1\". ").arg(aside)
                      : QStringLiteral("It could not be set aside as \"%1\". ").arg(aside);
    Notice += Records.empty()
                  ? QStringLiteral("The list starts empty.")
                  : QStringLiteral("The %1 videos read before the fault are in the list.").arg(Records.size());
    Log(QStringLiteral("TKeptList.Load ") + Notice, kLogError);
    return false;
}

void TKeptList::SetEnabled(bool Value)
{
    if (Value == FEnabled || FHeld)
        return;
    FEnabled = Value;
    if (FEnabled) {
        Changed(true);
        return;
    }
    FDirty = false;
    FPreparing = false;
    FPrepared.clear();
    FDelay.stop();
    FSlice.stop();
    FinishWriting();
    QFile file(FFilePath);
    if (file.exists() && !file.remove())
        ReportError(QStringLiteral("Cannot delete \"%1\". %2").arg(FFilePath, file.errorString()));
}

void TKeptList::Changed(bool Structural)
{
    if (!FEnabled || FHeld)
        return;
    FDirty = true;
    if (FPreparing && Structural) {
        // The rows prepared so far may have moved: the preparation starts again at once.
        FDirty = false;
        FNext = 0;
        FPrepared.clear();
        return;
    }
    Schedule();
}

void TKeptList::Schedule()
{
    if (FPreparing || FWriter || FDelay.isActive())
        return;
    const qint64 wait = FStarted ? std::max<qint64>(0, kMinInterval - FSinceStart.elapsed()) : 0;
    FDelay.start(static_cast<int>(wait));
}

TEximWorker::TPreparedEntries TKeptList::PrepareRow(int Index) const
{
    const TRow row = FRowAt(Index);
    TEximWorker::TPreparedEntries entries = TEximWorker::Prepare(row.Data);
    if (entries.Image.isEmpty())
        entries.ImageFile = row.ImageFile;
    return entries;
}

void TKeptList::PrepareSlice()
{
    if (!FPreparing)
        return;
    QElapsedTimer slice;
    slice.start();
    const int count = FCount();
    FPrepared.reserve(static_cast<size_t>(count));
    while (FNext < count && slice.elapsed() < kSliceMs)
        FPrepared.push_back(PrepareRow(FNext++));
    FLongestSliceNs = std::max(FLongestSliceNs, slice.nsecsElapsed());
    if (FNext < count) {
        FSlice.start(0);
        return;
    }
    StartWriting();
}

void TKeptList::StartWriting()
{
    FPreparing = false;
    FWriter = std::make_unique<TKeptListSaveThread>(FFilePath, std::exchange(FPrepared, {}));
    connect(FWriter.get(), &QThread::finished, this, &TKeptList::Written, Qt::QueuedConnection);
    FWriter->start(QThread::LowPriority);
}

void TKeptList::Written()
{
    // A late signal of a writer that was already finished on this thread.
    if (!FWriter || FWriter->IsRunning())
        return;
    FinishWriting();
    if (FDirty)
        Schedule();
}

void TKeptList::FinishWriting()
{
    if (!FWriter)
        return;
    FWriter->wait();
    const QString error = FWriter->ErrorMsg();
    FWriter.reset();
    ++FSaveCount;
    if (!error.isEmpty())
        ReportError(error);
    emit Saved(error);
}

void TKeptList::Flush()
{
    FinishWriting();
    if (!FEnabled || (!FDirty && !FPreparing))
        return;
    FDelay.stop();
    FSlice.stop();
    FDirty = false;
    FPreparing = false;
    FPrepared.clear();
    std::vector<TEximWorker::TPreparedEntries> videos;
    const int count = FCount();
    videos.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        videos.push_back(PrepareRow(i));
    QString error;
    TKeptListSaveThread::Save(FFilePath, videos, error);
    ++FSaveCount;
    if (!error.isEmpty())
        ReportError(error);
    emit Saved(error);
}

bool TKeptList::Busy() const
{
    return FDirty || FPreparing || FWriter || FDelay.isActive();
}

void TKeptList::ReportError(const QString& Error)
{
    FLastError = Error;
    if (Error == FReportedError)
        return;
    FReportedError = Error;
    Log(QStringLiteral("TKeptList.Save ") + Error, kLogError);
    emit SaveFailed(Error);
}
