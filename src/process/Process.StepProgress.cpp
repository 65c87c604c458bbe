/*
 * Turns each console line of the running step into progress and reports it only when the progress
 * value changes. Start sets the per-step state, and Reset clears only the two parsers. Read
 * chooses by backend: an engine step's ffmpeg status lines go through ReadPartLine, and every
 * report passes through Told, which also records the speed.
 */
#include "process/Process.StepProgress.h"

#include <algorithm>
#include <limits>

void TStepProgress::Start(TBackend Backend, qint64 MediaSeconds, qint64 PartSeconds)
{
    FBackend = Backend;
    FMediaSeconds = MediaSeconds;
    // Only an engine step has a part; a negative length becomes 0, which means the whole video.
    FPartSeconds = Backend == bkyoutubedl ? std::max<qint64>(PartSeconds, 0) : 0;
    FPartPerMille = 0;
    FPreviousProgress = -1;
}

void TStepProgress::Reset()
{
    FYoutubedlOutputParser.Reset();
    FFFmpegOutputParser.Reset();
}

std::optional<TProgressData> TStepProgress::Told(const TProgressData& Data, qint64 Speed)
{
    // The speed changes only together with the progress; repeated lines keep the old speed.
    if (Data.Progress == FPreviousProgress)
        return std::nullopt;
    FPreviousProgress = Data.Progress;
    FSpeed = Speed;
    return Data;
}

std::optional<TProgressData> TStepProgress::Read(const QString& Line)
{
    switch (FBackend) {
    case bkyoutubedl: {
        if (FPartSeconds > 0 && !Line.startsWith(QLatin1String("[download]")) && Line.contains(QLatin1String("time=")))
            return ReadPartLine(Line);
        FYoutubedlOutputParser.Parse(Line);
        TProgressData data = FYoutubedlOutputParser.ProgressData();
        // Below the engine's total, its whole-video figure is replaced by the part's per mille, so
        // only the engine's closing value gets through unchanged.
        if (FPartSeconds > 0 && data.Progress < data.Total)
            data.Progress = FPartPerMille;
        return Told(data, data.SpeedInBytes);
    }
    case bkffmpeg: {
        FFFmpegOutputParser.Parse(Line);
        TProgressData& data = FFFmpegOutputParser.ProgressData();
        // Negative seconds become 0; more than qint32 holds are cut to its maximum.
        data.Total = static_cast<qint32>(std::clamp<qint64>(FMediaSeconds, 0, std::numeric_limits<qint32>::max()));
        return Told(data, 0);
    }
    case bkmp4box: FSpeed = 0; return std::nullopt;
    }
    return std::nullopt;
}

std::optional<TProgressData> TStepProgress::ReadPartLine(const QString& Line)
{
    FFFmpegOutputParser.Parse(Line);
    const TProgressData& position = FFFmpegOutputParser.ProgressData();
    if (position.Progress < 0)
        return std::nullopt;
    // Short of the end until the engine says it is through: ffmpeg's position drops the decimals.
    const qint64 perMille = std::clamp<qint64>(qint64(position.Progress) * 1000 / FPartSeconds, 0, 999);
    // Max keeps the bar from moving back when a later position reads lower.
    FPartPerMille = std::max(FPartPerMille, static_cast<qint32>(perMille));
    TProgressData data = FYoutubedlOutputParser.ProgressData();
    data.Progress = FPartPerMille;
    data.ConsoleOutput = position.ConsoleOutput;
    return Told(data, data.SpeedInBytes);
}
