#pragma once

#include "model/Types.ProgressData.h"

// What both progress parsers share: the figures they fill from the lines of one step.
class TOutputParser {
public:
    // Progress 0, Total 1000, texts emptied; the last speed stays.
    void Reset() { FProgressData.Reset(); }

    const TProgressData& ProgressData() const { return FProgressData; }
    // Writable: the download process sets Total of an ffmpeg step to the video's duration.
    TProgressData& ProgressData() { return FProgressData; }

protected:
    TOutputParser() = default;
    ~TOutputParser() = default;

    TProgressData FProgressData;
};
