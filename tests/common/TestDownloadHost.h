#pragma once

#include "process/Process.DownloadHost.h"
#include "process/Process.FileMoves.h"

#include <QMap>
#include <QString>

// The main window as a download process sees it, with every answer set by the test.
class TTestDownloadHost : public IDownloadHost {
public:
    QString EnginePath;
    QString FFmpegPath;
    QString OutputsFolder;
    QMap<int, qint64> Durations;
    bool BatchMode = false;
    int Launches = 0;
    TFileMoves Moves;

    QString BackendPath(TBackend Backend) const override { return Backend == bkyoutubedl ? EnginePath : FFmpegPath; }
    QString BackendOutputFolder() const override { return OutputsFolder; }
    qint64 GetDuration(int Index) const override { return Durations.value(Index, 0); }
    bool IsBatchDownloadMode() const override { return BatchMode; }
    void BatchModeLaunchNewItemFromProcess() override { ++Launches; }
    TFileMoves& FileMoves() override { return Moves; }
};
