#include "process/Process.StepProgress.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The progress told for each line, as (progress, total); lines that tell nothing new are left out.
QList<QPair<int, int>> Told(TStepProgress& Progress, const QStringList& Lines)
{
    QList<QPair<int, int>> told;
    for (const QString& line : Lines)
        if (const std::optional<TProgressData> data = Progress.Read(line))
            told.append({data->Progress, data->Total});
    return told;
}

const QString kStatus = QStringLiteral(
    "frame=  100 fps=0.0 q=-1.0 size=     160kB time=00:00:0%1.04 bitrate= 130.6kbits/s speed=9.75e+03x");

// The whole video: the engine's percentages, and ffmpeg's seconds of the video's length.
TEST(StepProgress, AStepOfTheWholeVideoCountsAsItsProgramTellsIt)
{
    TStepProgress progress;
    progress.Start(bkyoutubedl, 30, 0);
    EXPECT_EQ(Told(progress, {QStringLiteral("[generic] x: Downloading webpage"),
                              QStringLiteral("[download]  45.3% of 10.00MiB at  1.25MiB/s ETA 00:06"),
                              QStringLiteral("[download]  45.3% of 10.00MiB at  1.25MiB/s ETA 00:05"), kStatus.arg(4),
                              QStringLiteral("[download] 100% of 10.00MiB in 00:00:08 at 1.25MiB/s")}),
              (QList<QPair<int, int>>{{0, 1000}, {453, 1000}, {1000, 1000}}));
    EXPECT_EQ(progress.Speed(), 1310720);
    progress.Reset();

    progress.Start(bkffmpeg, 30, 0);
    EXPECT_EQ(Told(progress, {QStringLiteral("ffmpeg version 5.1"), kStatus.arg(4), kStatus.arg(4), kStatus.arg(9)}),
              (QList<QPair<int, int>>{{4, 30}, {9, 30}}));
    EXPECT_EQ(progress.Speed(), 0);
}

// A part: the engine first counts against the whole video, then its ffmpeg's positions tell how
// much of the part is there; ffmpeg's own steps count against the part's length.
TEST(StepProgress, APartRunsFromNothingToAllOfIt)
{
    TStepProgress progress;
    progress.Start(bkyoutubedl, 10, 10);
    EXPECT_EQ(Told(progress, {QStringLiteral("[info] x: Downloading 1 time ranges: 10.0-20.0"),
                              QStringLiteral("[download] Destination: {x}.mp4"),
                              QStringLiteral("[download]  33.3% of ~ 30.00MiB at  1.25MiB/s ETA 00:06"), kStatus.arg(2),
                              kStatus.arg(1), kStatus.arg(7), kStatus.arg(9),
                              // ffmpeg's last line before the engine's: the part is not through yet.
                              QStringLiteral("frame=  252 fps=0.0 q=-1.0 Lsize=     392kB time=00:00:10.00 bitrate= "
                                             "322.4kbits/s speed=6.82e+03x"),
                              QStringLiteral("[download] 100% of  391.95KiB in 00:00:00 at 5.56MiB/s")}),
              (QList<QPair<int, int>>{{0, 1000}, {200, 1000}, {700, 1000}, {900, 1000}, {999, 1000}, {1000, 1000}}));
    progress.Reset();

    progress.Start(bkffmpeg, 10, 10);
    EXPECT_EQ(Told(progress, {kStatus.arg(5)}), (QList<QPair<int, int>>{{5, 10}}));
}

} // namespace
