/*
 * Tests the yt-dlp/youtube-dl and FFmpeg output parsers, first against fixed tables of single
 * lines and then end to end through a console runner driving the fake engine. Each table case
 * starts a fresh parser and feeds it a known baseline line before the case's line, so a field the
 * case line leaves alone still shows the baseline's value. The end-to-end test sends each line the
 * runner reads to the matching parser, records each change in progress, and waits for the process
 * to end. It then checks that the recorded figures never fall and that they finish at the expected
 * total.
 */
#include "base/Utils.WaitLoop.h"
#include "commandline/Commandline.Arguments.h"
#include "common/FakeEngine.h"
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"
#include "process/Parse.FFmpegOutput.h"
#include "process/Parse.YoutubedlOutput.h"
#include "process/Process.ConsoleRunner.h"

#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Progress is in tenths of a percent out of a Total of 1000, and speed is in bytes per second:
// "45.3% at 1.25MiB/s" gives 453 and 1.25 × 1048576 = 1310720. A null ConsoleOutput skips the text
// check.
struct TEngineCase {
    const char* Line;
    qint32 Progress;
    qint64 SpeedInBytes;
    const char* ConsoleOutput;
};

// Each line is parsed after "[download]  10.0% of 1.00MiB at 1.00KiB/s", so a kept value shows.
TEST(YoutubedlOutputParser, ReadsTheEngineLines)
{
    // The Destination line and the lines that do not start with a single "[download]" tag keep the
    // baseline's 100 and 1024. The "[youtube]" and "[debug]" lines also keep the baseline's
    // console text, while a doubled "[download]" tag is still read. Binary units scale by powers
    // of 1024, so 2.50GiB/s gives 2.5 × 1073741824 = 2684354560.
    const TEngineCase cases[] = {
        {"[download]  45.3% of 10.00MiB at  1.25MiB/s ETA 00:06", 453, 1310720,
         "45.3% of 10.00MiB at  1.25MiB/s ETA 00:06"},
        {"[download]  45.3% of   10.00MiB at    1.25MiB/s ETA 00:06", 453, 1310720,
         "45.3% of   10.00MiB at    1.25MiB/s ETA 00:06"},
        {"  [download]   0.0% of ~  10.00MiB at  512.00KiB/s ETA 00:20 (frag 1/9)  ", 0, 524288,
         "0.0% of ~  10.00MiB at  512.00KiB/s ETA 00:20 (frag 1/9)"},
        // The closing line has no decimal: it is the whole download, not a tenth of it.
        {"[download] 100% of   10.00MiB in 00:00:08 at 1.25MiB/s", 1000, 1310720,
         "100% of   10.00MiB in 00:00:08 at 1.25MiB/s"},
        {"[download] 100% of 10.00MiB in 00:08", 1000, 1024, "100% of 10.00MiB in 00:08"},
        {"[download] Destination: x.mp4", 100, 1024, "Destination: x.mp4"},
        {"[download] Destination: /tmp/Atlas/s.mp4", 100, 1024, "Destination: /tmp/Atlas/s.mp4"},
        {"[youtube] x: Downloading webpage", 100, 1024, "10.0% of 1.00MiB at 1.00KiB/s"},
        {"[download]  12.5% of 3.00GiB at  2.50GiB/s ETA 00:01", 125, 2684354560, nullptr},
        {"[download]  12.5% of 3.00TiB at  1.50TiB/s ETA 00:01", 125, 1649267441664, nullptr},
        // Plain bytes are converted too; an unknown speed keeps the last one.
        {"[download]   0.1% of 1.00MiB at  512.00B/s ETA 00:59", 1, 512, nullptr},
        {"[download]   0.0% of 1.00MiB at  Unknown B/s ETA Unknown", 0, 1024, nullptr},
        {"[download] Unknown% of 1.00MiB at  1.00MiB/s ETA Unknown", 100, 1048576, nullptr},
        {"[download] [download]  50.0% of 1.00MiB at 2.00KiB/s", 500, 2048, "50.0% of 1.00MiB at 2.00KiB/s"},
        {"[debug] [download] 99.0% of 1.00MiB at 9.00KiB/s", 100, 1024, "10.0% of 1.00MiB at 1.00KiB/s"},
    };
    for (const TEngineCase& c : cases) {
        SCOPED_TRACE(c.Line);
        TYoutubedlOutputParser parser;
        // The baseline sets Progress to 100, speed to 1024 and the console text to "10.0% of
        // 1.00MiB at 1.00KiB/s".
        parser.Parse(QStringLiteral("[download]  10.0% of 1.00MiB at 1.00KiB/s"));
        parser.Parse(QString::fromUtf8(c.Line));
        EXPECT_EQ(parser.ProgressData().Progress, c.Progress);
        EXPECT_EQ(parser.ProgressData().SpeedInBytes, c.SpeedInBytes);
        if (c.ConsoleOutput) {
            EXPECT_EQ(parser.ProgressData().ConsoleOutput, QString::fromUtf8(c.ConsoleOutput));
        }
        // Total is expected to stay 1000 after every kind of line, including lines that are not
        // read as progress.
        EXPECT_EQ(parser.ProgressData().Total, 1000);
    }
}

// Total is overwritten through ProgressData() before Reset. The test then checks that Reset clears
// progress and text and restores Total, but keeps the speed.
TEST(YoutubedlOutputParser, ResetKeepsTheLastSpeed)
{
    TYoutubedlOutputParser parser;
    parser.Parse(QStringLiteral("[download]  45.3% of 10.00MiB at  1.25MiB/s ETA 00:06"));
    parser.ProgressData().Total = 65;
    parser.Reset();
    EXPECT_EQ(parser.ProgressData().Progress, 0);
    EXPECT_EQ(parser.ProgressData().Total, 1000);
    EXPECT_TRUE(parser.ProgressData().ConsoleOutput.isEmpty());
    EXPECT_EQ(parser.ProgressData().SpeedInBytes, 1310720);
}

TEST(FFmpegOutputParser, ReadsTheStatusLines)
{
    // Progress is the whole seconds of time=, with the fraction dropped: 00:01:05.52 gives 65 and
    // 23:59:59.99 gives 86399. A time past a day, N/A, a negative time, a missing bitrate= or
    // speed=, or a line that is not a status line gives -1 rather than keeping the old value.
    // Status fields are rewritten for the console, such as size= to "Size:" and time= to
    // "Position:", and other lines pass through unchanged.
    struct TCase {
        const char* Line;
        qint32 Progress;
        const char* ConsoleOutput;
    };
    const TCase cases[] = {
        {"frame=  240 fps= 60 q=28.0 size=    1024kB time=00:01:05.52 bitrate= 128.0kbits/s speed=2.01x", 65,
         "frame=  240 fps= 60 q=28.0 Size:     1024kB Position: 00:01:05.52 Bitrate:  128.0kbits/s Speed: 2.01x"},
        {"size=   10240kB time=23:59:59.99 bitrate= 128.0kbits/s speed=  50x", 86399, nullptr},
        {"size=   10240kB time=25:00:00.00 bitrate= 128.0kbits/s speed=  50x", -1, nullptr},
        {"size=       0kB time=N/A bitrate=N/A speed=N/A", -1, nullptr},
        {"size=       0kB time=-577014:32:22.77 bitrate=  -0.0kbits/s speed=N/A", -1, nullptr},
        {"frame=  240 size=    1024kB time=00:01:05.52 bitrate= 128.0kbits/s", -1,
         "frame=  240 Size:     1024kB Position: 00:01:05.52 Bitrate:  128.0kbits/s"},
        {"frame=  240 size=    1024kB time=00:01:05.52 speed=2.01x", -1, nullptr},
        {"Input #0, mov,mp4,m4a,3gp,3g2,mj2, from 'a.mp4':", -1, "Input #0, mov,mp4,m4a,3gp,3g2,mj2, from 'a.mp4':"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Line);
        TFFmpegOutputParser parser;
        parser.Parse(QStringLiteral("size= 1kB time=00:00:07.00 bitrate= 1kbits/s speed=1x"));
        // The test must start from a known 7 before the case line, so that a -1 shows a reset
        // rather than an untouched value.
        ASSERT_EQ(parser.ProgressData().Progress, 7);
        parser.Parse(QString::fromUtf8(c.Line));
        EXPECT_EQ(parser.ProgressData().Progress, c.Progress);
        if (c.ConsoleOutput) {
            EXPECT_EQ(parser.ProgressData().ConsoleOutput, QString::fromUtf8(c.ConsoleOutput));
        }
    }
}

// The parsers behind the runner, as the download process uses them, on the fake engine's output
// in both engines' line shapes.
TEST(OutputParsers, FollowARunningEngineAndFFmpeg)
{
    TFakeEngine engine;
    const QString folder = TTestEnvironment::NewFolder(QStringLiteral("steps"));
    WriteFile(folder + QStringLiteral("/in.mp4"), "video");
    struct TCase {
        QString Program;
        QString Rules;
        QString Arguments;
        bool FFmpeg;
        qint32 LastProgress;
    };
    // The yt-dlp and youtube-dl cases end at 1000, the whole download. The FFmpeg case ends at 65
    // seconds, matching the duration rule given to the fake engine.
    const TCase cases[] = {
        {TFakeEngine::Path(), QStringLiteral("progress=7\nprogress_delay=10\n"),
         QStringLiteral(" -o ") + QuoteArgument(folder + QStringLiteral("/a.mp4")) +
             QStringLiteral(" -f 22  -v -c -w   \"https://x/?v=a\""),
         false, 1000},
        {TFakeEngine::Path(), QStringLiteral("progress=7\nprogress_delay=10\nstyle=youtube-dl\n"),
         QStringLiteral(" -o ") + QuoteArgument(folder + QStringLiteral("/b.mp4")) +
             QStringLiteral(" -f 22  -v -c -w   \"https://x/?v=b\""),
         false, 1000},
        {engine.FFmpegPath(), QStringLiteral("progress=4\nduration=65\n"),
         QStringLiteral(" -y -i ") + QuoteArgument(folder + QStringLiteral("/in.mp4")) +
             QStringLiteral(" -c:v copy -c:a copy -f mp4 ") + QuoteArgument(folder + QStringLiteral("/out.mp4")),
         true, 65},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Arguments.toStdString());
        engine.SetControl(c.Rules);
        TYoutubedlOutputParser engineParser;
        TFFmpegOutputParser ffmpegParser;
        QList<qint32> progress;
        bool ended = false;
        TConsoleRunner runner;
        // Only values that differ from the last recorded one are appended, so repeated reads of
        // the same figure do not lengthen the list.
        runner.OnRead = [&](const QString& Line, bool) {
            const QString trimmed = Line.trimmed();
            if (c.FFmpeg)
                ffmpegParser.Parse(trimmed);
            else
                engineParser.Parse(trimmed);
            const qint32 value = c.FFmpeg ? ffmpegParser.ProgressData().Progress : engineParser.ProgressData().Progress;
            if (progress.isEmpty() || progress.last() != value)
                progress << value;
        };
        runner.OnTerminate = [&](int) { ended = true; };
        runner.SetApplicationName(c.Program);
        runner.SetCommandLine(c.Arguments);
        runner.Run();
        QDeadlineTimer deadline(WaitLimit(10000));
        // The loop polls with a step of 2 until the terminate callback sets ended or the deadline
        // expires. The following ASSERT separates a timeout from a finished run.
        TWaitLoop::WaitWhile([&]() { return !ended; }, 2, [&]() { return deadline.hasExpired(); });
        ASSERT_TRUE(ended);
        ASSERT_FALSE(progress.isEmpty());
        // Whatever the reads looked like, the figures only grow and end at the whole.
        QList<qint32> seen = progress;
        // FFmpeg lines without a usable time report -1, so these are dropped before the order and
        // final value are checked.
        seen.removeAll(-1);
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << progress.size();
        EXPECT_EQ(seen.last(), c.LastProgress);
        // The closing line of yt-dlp names the speed; youtube-dl's does not.
        if (!c.FFmpeg && !c.Rules.contains(QStringLiteral("youtube-dl"))) {
            // 1310720 bytes per second is the 1.25MiB/s named on yt-dlp's closing line.
            EXPECT_EQ(engineParser.ProgressData().SpeedInBytes, 1310720);
        }
    }
}

} // namespace
