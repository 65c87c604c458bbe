/*
 * Watches a running download for a stall by polling the files it writes: those in Folder whose
 * names start with Stub, and OwnFile. A coarse timer compares their count, total size and latest
 * change time with the last snapshot. Any difference, or a call to Alive, restarts the idle clock.
 * Once the clock passes the limit with nothing changed, the watch stops itself and calls Stalled
 * once.
 */
#include "process/Process.StallWatch.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

TStallWatch::TStallWatch()
{
    FTimer.setTimerType(Qt::CoarseTimer);
    QObject::connect(&FTimer, &QTimer::timeout, [this] { Check(); });
}

// For example, 30 s gives 3000 ms, 1 s gives 100 ms (raised to 200), and 600 s gives 60000 ms
// (capped at 15000).
int TStallWatch::CheckIntervalMs(qint64 Seconds)
{
    // A tenth of the limit, so that a stall ends soon after it; never so often that a long limit
    // keeps the disk busy.
    return static_cast<int>(std::clamp<qint64>(Seconds * 100, 200, 15000));
}

void TStallWatch::Start(qint64 Seconds, const QString& Folder, const QString& Stub, const QString& OwnFile)
{
    Stop();
    if (Seconds <= 0)
        return;
    FLimitMs = Seconds * 1000;
    FFolder = Folder;
    FStub = Stub;
    // OwnFile is dropped when its name already matches the stub pattern, so the same file is not
    // counted twice.
    FOwnFile =
        OwnFile.isEmpty() || (!Stub.isEmpty() && QFileInfo(OwnFile).fileName().startsWith(Stub)) ? QString() : OwnFile;
    // This snapshot is the baseline, so the first check compares against the files as they were at
    // start.
    FFiles = Files();
    FSinceAlive.start();
    FTimer.start(CheckIntervalMs(Seconds));
}

void TStallWatch::Stop()
{
    FTimer.stop();
    FLimitMs = 0;
}

void TStallWatch::Alive()
{
    if (FLimitMs > 0)
        FSinceAlive.start();
}

TStallWatch::TFiles TStallWatch::Files() const
{
    TFiles files;
    const bool byStub = !FFolder.isEmpty() && !FStub.isEmpty();
    // With nothing to watch, every snapshot is equal, so only Alive calls keep the limit from
    // running out.
    if (!byStub && FOwnFile.isEmpty())
        return files;
    QFileInfoList found;
    if (byStub)
        found = QDir(FFolder).entryInfoList({FStub + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    const QFileInfo own(FOwnFile);
    if (!FOwnFile.isEmpty() && own.isFile())
        found.append(own);
    files.Count = found.size();
    for (const QFileInfo& file : found) {
        files.Bytes += file.size();
        files.LatestChangeMs = std::max(files.LatestChangeMs, file.lastModified().toMSecsSinceEpoch());
    }
    return files;
}

void TStallWatch::Check()
{
    if (FLimitMs <= 0)
        return;
    const TFiles now = Files();
    if (!(now == FFiles)) {
        FFiles = now;
        FSinceAlive.start();
        return;
    }
    if (FSinceAlive.elapsed() < FLimitMs)
        return;
    // Stopping first lets a Stalled handler start the watch again without this call undoing it.
    Stop();
    if (Stalled)
        Stalled();
}
