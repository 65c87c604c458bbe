/*
 * Checks how the engine's printed output becomes the message a user reads. EngineErrorText picks,
 * from the engine's lines, the one that stands for its failure: the last line starting "ERROR:",
 * else the last line that is neither blank nor a warning. A download that gave up after retries
 * counts as an error. Explain maps such a text to one of the short message constants, or to an
 * empty string when it does not know the text, so the caller keeps the engine's words. Its second
 * argument tells whether a JavaScript runtime was found.
 */
#include "process/Process.EngineErrors.h"
#include "process/Process.SitePushback.h"

#include <gtest/gtest.h>

namespace {

// EngineText is raw UTF-8 bytes, decoded in each case; an empty Message means Explain offers no
// short message.
struct TCase {
    const char* EngineText;
    QString Message;
};

} // namespace

// The engine's own texts, as yt-dlp prints them, and the message each becomes.
TEST(EngineErrors, RealEngineTextsBecomeShortMessages)
{
    // The words after the common prefix decide the message. "HTTP Error 403" gives kSignIn when
    // the webpage could not be read, but kEngineOutdated when video data could not be. "Video
    // unavailable" followed by a country or "try again later" text gives kCountry or kRateLimited,
    // not kUnavailable. The bot check maps to TSitePushback's constant, not to one of
    // TEngineErrors.
    const TCase cases[] = {
        {"ERROR: [youtube] dQw4w9WgXcQ: Sign in to confirm you're not a bot. Use --cookies-from-browser or "
         "--cookies for the authentication.",
         TSitePushback::kBotCheck},
        {"ERROR: [youtube] abcdefghijk: Sign in to confirm your age. This video may be inappropriate for some users.",
         TEngineErrors::kSignIn},
        {"ERROR: [youtube] abcdefghijk: Join this channel to get access to members-only content like this video, and "
         "other exclusive perks.",
         TEngineErrors::kSignIn},
        {"ERROR: [generic] Unable to download webpage: HTTP Error 403: Forbidden (caused by <HTTPError 403: "
         "'Forbidden'>); please report this issue on  https://github.com/yt-dlp/yt-dlp/issues",
         TEngineErrors::kSignIn},
        {"ERROR: [youtube] abcdefghijk: Requested format is not available. Use --list-formats for a list of available "
         "formats",
         TEngineErrors::kFormatNotOffered},
        {"ERROR: [youtube] abcdefghijk: Private video. Sign in if you've been granted access to this video",
         TEngineErrors::kPrivate},
        {"ERROR: [youtube] abcdefghijk: Video unavailable. This video has been removed by the uploader",
         TEngineErrors::kUnavailable},
        {"ERROR: [youtube] abcdefghijk: Video unavailable", TEngineErrors::kUnavailable},
        {"ERROR: [youtube] abcdefghijk: Video unavailable. The uploader has not made this video available in your "
         "country",
         TEngineErrors::kCountry},
        {"ERROR: [vimeo] 12345: This video is not available in your country.", TEngineErrors::kCountry},
        {"ERROR: Unsupported URL: https://example.com/nothing", TEngineErrors::kUnsupportedUrl},
        {"ERROR: [youtube] abcdefghijk: HTTP Error 429: Too Many Requests", TEngineErrors::kRateLimited},
        {"ERROR: unable to download video data: HTTP Error 429: Too Many Requests", TEngineErrors::kRateLimited},
        {"ERROR: [youtube] abcdefghijk: This content isn't available, try again later.", TEngineErrors::kRateLimited},
        {"ERROR: [youtube] abcdefghijk: Video unavailable. This content isn't available, try again later. The current "
         "session has been rate-limited by YouTube for up to an hour.",
         TEngineErrors::kRateLimited},
        {"ERROR: [instagram] 123: Requested content is not available, rate-limit reached or login required",
         TEngineErrors::kRateLimited},
        {"ERROR: [youtube] abcdefghijk: Unable to extract uploader id; please report this issue",
         TEngineErrors::kEngineOutdated},
        {"ERROR: [youtube] abcdefghijk: nsig extraction failed: You may experience throttling for some formats",
         TEngineErrors::kEngineOutdated},
        {"ERROR: unable to download video data: HTTP Error 403: Forbidden", TEngineErrors::kEngineOutdated},
        // Unknown texts keep the engine's words.
        {"ERROR: [generic] Unable to download webpage: HTTP Error 404: Not Found", QString()},
        {"ERROR: unsigned value out of range", QString()},
        {"", QString()},
    };
    // Every case passes true, meaning a runtime was found, so no note on a missing runtime is
    // added.
    for (const TCase& c : cases)
        EXPECT_EQ(TEngineErrors::Explain(QString::fromUtf8(c.EngineText), true), c.Message) << c.EngineText;
}

// With false, only the missing-format message gains the runtime note, joined by one space; a
// private video keeps kPrivate alone.
TEST(EngineErrors, AMissingFormatNamesTheRuntimeOnlyWhenNoneWasFound)
{
    const QString text = QStringLiteral("ERROR: [youtube] x: Requested format is not available.");
    EXPECT_EQ(TEngineErrors::Explain(text, true), TEngineErrors::kFormatNotOffered);
    EXPECT_EQ(TEngineErrors::Explain(text, false),
              TEngineErrors::kFormatNotOffered + QLatin1Char(' ') + TEngineErrors::kRuntimeMissing);
    EXPECT_EQ(TEngineErrors::Explain(QStringLiteral("ERROR: Private video"), false), TEngineErrors::kPrivate);
}

TEST(EngineErrors, TheEnginesTextIsItsLastErrorLineElseItsLastLine)
{
    // After trimming, the last line starting "ERROR:" wins, so "  ERROR: second  " comes back as
    // "ERROR: second", and the warning and the empty line after it are passed over.
    EXPECT_EQ(TEngineErrors::EngineErrorText({QStringLiteral("[youtube] x: Downloading webpage"),
                                              QStringLiteral("ERROR: first"), QStringLiteral("  ERROR: second  "),
                                              QStringLiteral("WARNING: after"), QStringLiteral("")}),
              QStringLiteral("ERROR: second"));
    // With no "ERROR:" line, the last non-blank line stands; the whitespace-only line is skipped,
    // and an empty list gives an empty text.
    EXPECT_EQ(TEngineErrors::EngineErrorText(
                  {QStringLiteral("Traceback"), QStringLiteral("KeyError: 'x'"), QStringLiteral("   ")}),
              QStringLiteral("KeyError: 'x'"));
    EXPECT_TRUE(TEngineErrors::EngineErrorText({}).isEmpty());
}

// The engine's warnings go on; they are never its error, wherever they stand.
TEST(EngineErrors, AWarningIsNeverTheEnginesText)
{
    // Lines after the error that are warnings, "Deprecated Feature:" notices or blank leave the
    // earlier line as the text.
    EXPECT_EQ(TEngineErrors::EngineErrorText({QStringLiteral("KeyError: 'x'"), QStringLiteral("WARNING: late"),
                                              QStringLiteral("Deprecated Feature: --foo is deprecated"),
                                              QStringLiteral("  ")}),
              QStringLiteral("KeyError: 'x'"));
    // A warning glued to a progress update is cut off, and the leading carriage return goes too;
    // the update's own words stay.
    EXPECT_EQ(TEngineErrors::EngineErrorText({QStringLiteral("\r[download]  45.0% of 1.00KiB ETA 00:06WARNING: slow")}),
              QStringLiteral("[download]  45.0% of 1.00KiB ETA 00:06"));
    // Lines that are only warnings and notices leave nothing to report.
    EXPECT_TRUE(
        TEngineErrors::EngineErrorText({QStringLiteral("WARNING: only"), QStringLiteral("Deprecated Feature: x")})
            .isEmpty());
}

// A download that gives up writes "ERROR: \r[download] Got error: ...", which reads on the console
// without its prefix; with -v a traceback follows it.
TEST(EngineErrors, ADownloadThatGaveUpIsTheErrorAndNotTheTracebackAfterIt)
{
    // Lines ending "Retrying (n/m)..." are retries still under way and never the error.
    const QStringList retried = {
        QStringLiteral("[download] Got error: Downloaded 32375 bytes, expected 64750 bytes. Retrying (1/10)..."),
        QStringLiteral("[download] Got error: Remote end closed connection without response. Retrying (2/2)..."),
    };
    const QString gaveUp = QStringLiteral(
        "[download] Got error: Remote end closed connection without response. Giving up after 2 retries");
    const QStringList traceback = {QStringLiteral("  File \"/usr/bin/yt-dlp\", line 8, in <module>"),
                                   QStringLiteral("    tb_data = traceback.format_list(traceback.extract_stack())"),
                                   QString()};
    // The gave-up line comes back with "ERROR: " put in front. The traceback lines after it are
    // neither blank nor warnings, yet they do not take its place.
    EXPECT_EQ(TEngineErrors::EngineErrorText(retried + QStringList{gaveUp} + traceback),
              QStringLiteral("ERROR: ") + gaveUp);
    // Without retries the error stands alone.
    EXPECT_EQ(TEngineErrors::EngineErrorText({QStringLiteral("[download] Got error: timed out")}),
              QStringLiteral("ERROR: [download] Got error: timed out"));
    // Retries that ended well are no error; a later "ERROR:" line is.
    EXPECT_EQ(TEngineErrors::EngineErrorText(retried + QStringList{QStringLiteral("[download] 100% of 63.23KiB")}),
              QStringLiteral("[download] 100% of 63.23KiB"));
    // An "ERROR:" line printed after the gave-up line is the later error and wins.
    EXPECT_EQ(TEngineErrors::EngineErrorText(QStringList{gaveUp, QStringLiteral("ERROR: Postprocessing: failed")}),
              QStringLiteral("ERROR: Postprocessing: failed"));
}
