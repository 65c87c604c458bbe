#pragma once

#include "base/Types.Enums.h"
#include "model/Types.ProgressData.h"
#include "process/Parse.FFmpegOutput.h"
#include "process/Parse.YoutubedlOutput.h"

#include <QString>

#include <optional>

// What the console lines of the running step say about its progress, told only when it changes:
// an engine step in per mille from its "[download]" lines, an ffmpeg step in seconds written of
// the seconds of media it writes.
//
// An engine step that downloads a part of a video hands it to ffmpeg, whose status lines come
// through the engine: they tell how much of the part is written. The engine's own percentages
// count against the whole video, so the bar of such a step runs from 0 to 100 % of the part by
// ffmpeg's position and the engine's closing 100 %.
class TStepProgress {
public:
    // A step of Backend begins; its first line is told whatever it says. MediaSeconds: the seconds
    // of media an ffmpeg step writes (the video's length, or its part's; 0 when unknown).
    // PartSeconds: the length of the part an engine step downloads; 0 for the whole video.
    void Start(TBackend Backend, qint64 MediaSeconds, qint64 PartSeconds);
    // The progress after Line (trimmed), when it differs from the one told last; it counts as told.
    std::optional<TProgressData> Read(const QString& Line);
    // The step has ended: the parsers begin anew.
    void Reset();
    // Bytes per second of the running engine step; 0 during other steps.
    qint64 Speed() const { return FSpeed; }

private:
    // Data when its progress differs from the one told last; Speed then becomes the step's speed.
    std::optional<TProgressData> Told(const TProgressData& Data, qint64 Speed);
    // A status line of the ffmpeg that downloads the engine's part.
    std::optional<TProgressData> ReadPartLine(const QString& Line);

    TYoutubedlOutputParser FYoutubedlOutputParser;
    TFFmpegOutputParser FFFmpegOutputParser;
    TBackend FBackend = bkyoutubedl;
    qint64 FMediaSeconds = 0;
    qint64 FPartSeconds = 0;
    // Per mille of the part written, by ffmpeg's position.
    qint32 FPartPerMille = 0;
    qint32 FPreviousProgress = -1;
    qint64 FSpeed = 0;
};
