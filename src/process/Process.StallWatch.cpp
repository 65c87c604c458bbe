#include "process/Process.StallWatch.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

TStallWatch::TStallWatch()
{
    FTimer.setTimerType(Qt::CoarseTimer);
    QObject::connect(&FTimer, &QTimer::timeout, [this] { Check(); });
}

int TStallWatch::CheckIntervalMs(qint64 Seconds)
{
    // A tenth of the limit, so that a stall ends soon after it; never so often that a long limit
    // keeps the disk busy.
    return static_cast<int>(std::clamp<qint64>(Seconds * 100, 200, 15000));
}

void TStallWatch::Start(qint64 Seconds, const QString& Folder, const QString& Stub)
{
    Stop();
    if (Seconds <= 0)
        return;
    FLimitMs = Seconds * 1000;
    FFolder = Folder;
    FStub = Stub;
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
    if (FFolder.isEmpty() || FStub.isEmpty())
        return files;
    const QFileInfoList found =
        QDir(FFolder).entryInfoList({FStub + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    files.Count = found.size();
    for (const QFileInfo& file : found)
        files.Bytes += file.size();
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
    Stop();
    if (Stalled)
        Stalled();
}
