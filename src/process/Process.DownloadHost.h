#pragma once

#include "base/Types.Enums.h"

#include <QString>

class TFileMoves;

// What a download process asks beyond its own row: which program runs a step, where the
// transcripts go and who moves the finished files. The session answers; tests use a small host of
// their own.
class IDownloadHost {
public:
    virtual ~IDownloadHost() = default;
    // The program that runs a step of the given kind: the engine chosen in the settings, or ffmpeg.
    virtual QString BackendPath(TBackend Backend) const = 0;
    // The folder that keeps the console transcript of every step.
    virtual QString BackendOutputFolder() const = 0;
    // Where finished files are moved; it outlives every process.
    virtual TFileMoves& FileMoves() = 0;
};
