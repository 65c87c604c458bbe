#pragma once

#include "base/Types.Enums.h"

#include <QString>

class TFileMoves;

// What a download process needs from the main window. The main window implements it; tests use a
// small host of their own.
class IDownloadHost {
public:
    virtual ~IDownloadHost() = default;
    // The program that runs a step of the given kind: the engine chosen in the settings, or ffmpeg.
    virtual QString BackendPath(TBackend Backend) const = 0;
    // The folder that keeps the console transcript of every step.
    virtual QString BackendOutputFolder() const = 0;
    // Length in seconds of the video of row Index; 0 when there is no such row.
    virtual qint64 GetDuration(int Index) const = 0;
    virtual bool IsBatchDownloadMode() const = 0;
    // Starts the next queued row of the batch.
    virtual void BatchModeLaunchNewItemFromProcess() = 0;
    // Where finished files are moved; it outlives every process.
    virtual TFileMoves& FileMoves() = 0;
};
