#pragma once

#include "process/Process.DownloadHost.h"
#include "process/Process.FileMoves.h"

#include <QString>

// The session as a download process sees it, with every answer set by the test.
class TTestDownloadHost : public IDownloadHost {
public:
    QString EnginePath;
    QString FFmpegPath;
    QString OutputsFolder;
    TFileMoves Moves;

    QString BackendPath(TBackend Backend) const override { return Backend == bkyoutubedl ? EnginePath : FFmpegPath; }
    QString BackendOutputFolder() const override { return OutputsFolder; }
    TFileMoves& FileMoves() override { return Moves; }
};
