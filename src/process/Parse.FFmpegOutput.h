#pragma once

#include "process/Parse.OutputParser.h"

#include <QString>

// Reads the position of an ffmpeg step from its status lines ("frame=... time=00:01:05.52
// bitrate=... speed=2.01x"). Progress counts whole seconds written; the owner sets Total to the
// video's duration.
class TFFmpegOutputParser : public TOutputParser {
public:
    // Progress is -1 after any line that is not a status line.
    void Parse(const QString& FFmpegOutput);
};
