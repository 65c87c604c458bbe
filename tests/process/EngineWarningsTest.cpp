/*
 * Checks how TEngineWarnings finds a warning in a line of engine output. WarningIn gives the
 * warning, trimmed, from its marker to the line's end; WithoutWarning gives what comes before it.
 * Both return views that the test turns into strings. A line with no warning leaves WarningIn
 * empty and WithoutWarning the whole line.
 */
#include "process/Process.EngineWarnings.h"

#include <gtest/gtest.h>

// Where a warning is: a line of its own, or after a progress update the engine had not ended; the
// same words inside other text are no warning.
TEST(EngineWarnings, AWarningIsALineOfItsOwnOrFollowsAProgressUpdate)
{
    const struct {
        const char* Line;
        const char* Warning;
        const char* Without;
    } cases[] = {
        {"WARNING: [youtube] x: nsig extraction failed", "WARNING: [youtube] x: nsig extraction failed", ""},
        {"  Deprecated Feature: Passing --foo is deprecated  ", "Deprecated Feature: Passing --foo is deprecated", ""},
        {"[download]  45.0% of 1.00KiB ETA 00:06WARNING: slow", "WARNING: slow",
         "[download]  45.0% of 1.00KiB ETA 00:06"},
        {"[download]  45.0% of 1.00KiB Deprecated Feature: a WARNING: b", "Deprecated Feature: a WARNING: b",
         "[download]  45.0% of 1.00KiB"},
        {"ERROR: [youtube] x: WARNING: in the middle", "", "ERROR: [youtube] x: WARNING: in the middle"},
        {"[youtube] x: Downloading WARNING: page", "", "[youtube] x: Downloading WARNING: page"},
        {"{\"title\": \"WARNING: a title\"}", "", "{\"title\": \"WARNING: a title\"}"},
        {"warning: lower case", "", "warning: lower case"},
        {"", "", ""},
    };
    // A marker counts only at the line's start or right after a progress update. The first marker
    // wins, so "Deprecated Feature: a WARNING: b" stays one warning, and "warning:" in lower case
    // is none.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        EXPECT_EQ(TEngineWarnings::WarningIn(QString::fromUtf8(c.Line)).toString(), QString::fromUtf8(c.Warning));
        EXPECT_EQ(TEngineWarnings::WithoutWarning(QString::fromUtf8(c.Line)).toString(), QString::fromUtf8(c.Without));
    }
    EXPECT_TRUE(TEngineWarnings::IsJsRuntimeMissing(
        QStringLiteral("WARNING: [youtube] No supported JavaScript runtime could be found. Only deno is enabled")));
    EXPECT_FALSE(TEngineWarnings::IsJsRuntimeMissing(QStringLiteral("WARNING: [youtube] nsig extraction failed")));
    // LastLineThatIsNoWarning skips trailing warnings and notices, and gives an empty text when
    // every line is one.
    EXPECT_EQ(TEngineWarnings::LastLineThatIsNoWarning(
                  {QStringLiteral("ERROR: x"), QStringLiteral("WARNING: y"), QStringLiteral("Deprecated Feature: z")}),
              QStringLiteral("ERROR: x"));
    EXPECT_TRUE(TEngineWarnings::LastLineThatIsNoWarning({QStringLiteral("WARNING: y")}).isEmpty());
}
