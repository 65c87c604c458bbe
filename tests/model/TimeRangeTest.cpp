/*
 * Table-driven tests of TTimeRange: parsing one time text, reading a start and end pair against a
 * video's duration, the text a row shows, the Checked clean-up, and the Length of a part. In every
 * table the expected result sits beside the inputs, and a default TTimeRange stands for the whole
 * video. When a read fails, its output arguments must stay as they were; the tests check this by
 * filling them with sentinel values beforehand.
 */
#include "model/Types.TimeRange.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

TEST(TimeRange, TimesAreReadInTheTwoFormsOnly)
{
    // m:ss and h:mm:ss are taken with two-digit seconds, and two-digit minutes in the long form,
    // below 60; blanks around the text are allowed, and in m:ss the minutes may pass 59 (90:00 is
    // 5400). Bare numbers, one-digit fields, a 60, signs, fractions, four fields, empty text,
    // letters, ranges and full-width digits are refused. Hours may run long: 99999*3600 + 59*60 +
    // 59 = 359999999. An eight-digit minutes field is refused.
    const struct {
        const char* Text;
        qint64 Seconds; // -1: not a time
    } cases[] = {
        {"0:00", 0},
        {"0:10", 10},
        {"1:05", 65},
        {"90:00", 5400},
        {" 1:02:03 ", 3723},
        {"0:00:59", 59},
        {"12:00:00", 43200},
        {"10", -1},
        {"1:5", -1},
        {"1:60", -1},
        {"1:05:60", -1},
        {"1:5:00", -1},
        {"-0:10", -1},
        {"0:10.5", -1},
        {"1:02:03:04", -1},
        {"", -1},
        {"a:bc", -1},
        {"0:10-0:20", -1},
        {"99999:59:59", 359999999},
        {"12345678:00", -1},
        {"１:００", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        // -7 is a sentinel: a refused text must leave seconds untouched.
        qint64 seconds = -7;
        EXPECT_EQ(TTimeRange::ParseTime(QString::fromUtf8(c.Text), seconds), c.Seconds >= 0);
        EXPECT_EQ(seconds, c.Seconds >= 0 ? c.Seconds : -7);
    }
}

TEST(TimeRange, APartIsCheckedAgainstTheVideosLength)
{
    // In Part, the third field carries the flag passed to Read. An end equal to the duration (0:30
    // of 30) becomes -1, the open end, and 0:00 to the end collapses into the whole video. A
    // duration of 0 turns off the length check. An error quotes the trimmed text (" 0:2 " shows as
    // "0:2") and writes the duration in the same form (3600 shows as 1:00:00).
    const struct {
        const char* From;
        const char* To;
        qint64 Duration;
        TTimeRange Part;
        const char* Error;
    } cases[] = {
        {"0:10", "0:20", 30, {10, 20, false}, ""},
        {"", "0:20", 30, {0, 20, false}, ""},
        {"0:10", "", 30, {10, -1, false}, ""},
        // The end of the video written out is the end; nothing at all is the whole video.
        {"0:10", "0:30", 30, {10, -1, false}, ""},
        {"", "", 30, {}, ""},
        {"0:00", "0:30", 30, {}, ""},
        // An unknown length is not checked.
        {"2:00:00", "", 0, {7200, -1, false}, ""},
        {"0:20", "0:10", 30, {}, "The end 0:10 must come after the start 0:20."},
        {"0:20", "0:20", 30, {}, "The end 0:20 must come after the start 0:20."},
        {"0:30", "", 30, {}, "The start 0:30 lies beyond the end of the video, which is 0:30 long."},
        {"0:10", "0:31", 30, {}, "The end 0:31 lies beyond the end of the video, which is 0:30 long."},
        {"1:02:03", "", 3600, {}, "The start 1:02:03 lies beyond the end of the video, which is 1:00:00 long."},
        {"ten", "0:20", 30, {}, "The start \"ten\" is not a time: write it as h:mm:ss or m:ss."},
        {"0:10", " 0:2 ", 30, {}, "The end \"0:2\" is not a time: write it as h:mm:ss or m:ss."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.From) + " - " + c.To);
        // The sentinel part {99, 100, true} must come back unchanged from every failed read.
        TTimeRange part{99, 100, true};
        QString error;
        EXPECT_EQ(TTimeRange::Read(QLatin1String(c.From), QLatin1String(c.To), false, c.Duration, part, error),
                  *c.Error == 0);
        EXPECT_EQ(error, QString::fromUtf8(c.Error));
        if (*c.Error == 0)
            EXPECT_EQ(part, c.Part);
        else
            EXPECT_EQ(part, (TTimeRange{99, 100, true})) << "kept as it was";
    }
    // Cutting exactly belongs to a part; the whole video has none.
    TTimeRange part;
    QString error;
    // With the flag true, a part keeps it; empty start and end still give the default whole video,
    // and the flag is dropped.
    ASSERT_TRUE(TTimeRange::Read(QStringLiteral("0:05"), QString(), true, 30, part, error));
    EXPECT_EQ(part, (TTimeRange{5, -1, true}));
    ASSERT_TRUE(TTimeRange::Read(QString(), QString(), true, 30, part, error));
    EXPECT_EQ(part, TTimeRange());
}

TEST(TimeRange, ThePartReadsAsTheRowShowsIt)
{
    // A time under an hour reads as m:ss and from an hour as h:mm:ss. An open end reads as end,
    // and the two times are joined by an en dash.
    EXPECT_EQ(TTimeRange().Text(), QStringLiteral("Whole video"));
    EXPECT_EQ((TTimeRange{10, 20, false}).Text(), QStringLiteral("0:10 – 0:20"));
    EXPECT_EQ((TTimeRange{65, -1, true}).Text(), QStringLiteral("1:05 – end"));
    EXPECT_EQ((TTimeRange{0, 3723, false}).Text(), QStringLiteral("0:00 – 1:02:03"));
    // What a kept list may hold is taken only when it is a part.
    EXPECT_EQ((TTimeRange{-5, 10, true}).Checked(), TTimeRange());
    EXPECT_EQ((TTimeRange{20, 10, false}).Checked(), TTimeRange());
    EXPECT_EQ((TTimeRange{20, -9, false}).Checked(), (TTimeRange{20, -1, false}));
    EXPECT_EQ((TTimeRange{0, -1, true}).Checked(), TTimeRange());
}

// The seconds a part lasts: to its end, or to the video's; unknown for a part to the end of a
// video of unknown length.
TEST(TimeRange, APartsLengthEndsWithItOrWithTheVideo)
{
    struct TCase {
        TTimeRange Part;
        qint64 Duration;
        qint64 Length;
    };
    // With a known end, the length is end minus start, even when the duration is 0 (10 to 20 gives
    // 10). With an open end it is the duration minus the start (30 - 10 = 20). An end past the
    // video is cut to it (10 to 40 of 30 gives 20). A start past the video, or an open end with an
    // unknown duration, gives 0.
    const QList<TCase> cases = {
        {{10, 20, false}, 30, 10}, {{10, 20, false}, 0, 10}, {{10, -1, false}, 30, 20}, {{10, -1, false}, 0, 0},
        {{10, 40, false}, 30, 20}, {{0, -1, false}, 30, 30}, {{40, -1, false}, 30, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE((c.Part.Text() + QStringLiteral(" of %1").arg(c.Duration)).toStdString());
        EXPECT_EQ(c.Part.Length(c.Duration), c.Length);
    }
}

} // namespace
