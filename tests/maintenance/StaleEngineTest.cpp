/*
 * Tests TStaleEngine, which judges how old the download engine is from a version of the form
 * year.month.day. AgeInDays trims the text, ignores a part after the day, and counts days up to a
 * given date. It gives 0 for a later date and -1 for anything that is not a valid date. ShouldAsk
 * asks past 120 days unless the stored key matches this engine and version. Question builds the
 * prompt from an age passed in. A fixed "today" keeps every count stable.
 */
#include "maintenance/Manager.StaleEngine.h"

#include <gtest/gtest.h>

TEST(StaleEngine, TheAgeIsCountedFromTheVersionsDate)
{
    const QDate today(2026, 1, 15);
    // The case with a fourth part counts like the day alone, so it gives 120. The day before it
    // gives 121.
    const struct {
        const char* Version;
        int Days;
    } cases[] = {
        {"2023.03.04", 1048}, {"2025.11.12", 64},   {"2025.09.17.1", 120},
        {"2025.09.16", 121},  {" 2026.01.15\n", 0}, {"2026.02.01", 0},
        {"2021.13.40", -1},   {"1.2.3", -1},        {"", -1},
        {"nightly", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TStaleEngine::AgeInDays(QString::fromLatin1(c.Version), today), c.Days) << c.Version;
}

TEST(StaleEngine, AnEngineOlderThan120DaysIsAskedAboutOncePerVersion)
{
    const QDate today(2026, 1, 15);
    const QString engine = QStringLiteral("yt-dlp");
    // Exactly 120 days does not ask, and 121 does.
    EXPECT_FALSE(TStaleEngine::ShouldAsk(engine, QStringLiteral("2025.09.17"), QString(), today)) << "120 days";
    EXPECT_TRUE(TStaleEngine::ShouldAsk(engine, QStringLiteral("2025.09.16"), QString(), today)) << "121 days";
    EXPECT_TRUE(TStaleEngine::ShouldAsk(engine, QStringLiteral("2023.03.04"), QString(), today));
    // A No is remembered for that engine and version only.
    const QString declined = TStaleEngine::Key(engine, QStringLiteral("2023.03.04"));
    EXPECT_EQ(declined, QStringLiteral("yt-dlp 2023.03.04"));
    EXPECT_FALSE(TStaleEngine::ShouldAsk(engine, QStringLiteral("2023.03.04"), declined, today));
    EXPECT_TRUE(TStaleEngine::ShouldAsk(engine, QStringLiteral("2024.08.06"), declined, today));
    EXPECT_TRUE(TStaleEngine::ShouldAsk(QStringLiteral("youtube-dl"), QStringLiteral("2023.03.04"), declined, today));
    // A version that is not a date is never asked about.
    EXPECT_FALSE(TStaleEngine::ShouldAsk(engine, QStringLiteral("not a date"), QString(), today));
}

TEST(StaleEngine, TheQuestionNamesEngineVersionAndAge)
{
    EXPECT_EQ(TStaleEngine::Question(QStringLiteral("yt-dlp"), QStringLiteral("2023.03.04"), 1048),
              QStringLiteral("The download engine (yt-dlp 2023.03.04) is 1048 days old; sites change often and an old "
                             "engine fails. Update it now?"));
}
