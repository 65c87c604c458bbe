#include "process/Process.EngineErrors.h"
#include "process/Process.SitePushback.h"

#include <QStringList>

#include <gtest/gtest.h>

// The engines' own words, as they print them, and the sign of the site pushing back each is.
TEST(SitePushback, EachSignIsRecognisedFromTheEnginesOwnWords)
{
    struct TCase {
        const char* Error;
        QStringList Lines;
        TPushback Sign;
    };
    const QString rotated = QStringLiteral(
        "WARNING: [youtube] The provided YouTube account cookies are no longer valid. They have likely been rotated in "
        "the browser as a security measure. For tips on how to effectively export YouTube cookies, see "
        "https://github.com/yt-dlp/yt-dlp/wiki/Extractors#exporting-youtube-cookies .");
    const QString onlyImages = QStringLiteral(
        "WARNING: [youtube] abcdefghijk: Only images are available for download. use --list-formats to see them");
    const TCase cases[] = {
        {"ERROR: [youtube] abcdefghijk: HTTP Error 429: Too Many Requests", {}, TPushback::TooManyRequests},
        {"ERROR: unable to download video data: HTTP Error 429: Too Many Requests", {}, TPushback::TooManyRequests},
        {"ERROR: [youtube] abcdefghijk: Video unavailable. This content isn't available, try again later. The "
         "current session has been rate-limited by YouTube for up to an hour.",
         {},
         TPushback::TooManyRequests},
        {"ERROR: [youtube] abcdefghijk: Sign in to confirm you\u2019re not a bot. This helps protect our community. "
         "Learn more",
         {},
         TPushback::BotCheck},
        {"ERROR: [youtube] abcdefghijk: Sign in to confirm you're not a bot. Use --cookies-from-browser or --cookies "
         "for the authentication.",
         {},
         TPushback::BotCheck},
        // The rotated cookies are only warned about; the error that follows may be any.
        {"ERROR: [youtube] abcdefghijk: Sign in to confirm you're not a bot.", {rotated}, TPushback::CookiesInvalid},
        {"ERROR: [youtube] abcdefghijk: Requested format is not available. Use --list-formats for a list of "
         "available formats",
         {onlyImages},
         TPushback::OnlyImages},
        {"ERROR: unable to download video data: HTTP Error 403: Forbidden", {}, TPushback::Forbidden},
        {"ERROR: fragment 1 not found, unable to continue; HTTP Error 403: Forbidden", {}, TPushback::Forbidden},
        {"ERROR: [download] Got error: HTTP Error 403: Forbidden", {}, TPushback::Forbidden},
        // The video's own refusals are no pushing back of the site.
        {"ERROR: [generic] Unable to download webpage: HTTP Error 403: Forbidden", {}, TPushback::None},
        {"ERROR: [youtube] abcdefghijk: Private video. Sign in if you've been granted access to this video",
         {},
         TPushback::None},
        {"ERROR: [youtube] abcdefghijk: Sign in to confirm your age.", {}, TPushback::None},
        {"ERROR: [youtube] abcdefghijk: Requested format is not available.", {}, TPushback::None},
        {"", {}, TPushback::None},
    };
    for (const TCase& c : cases) {
        const QString error = QString::fromUtf8(c.Error);
        EXPECT_EQ(TSitePushback::Recognise(error, c.Lines), c.Sign) << c.Error;
        // The row's reason names the sign; the others keep the reasons of the video's own errors.
        if (c.Sign != TPushback::None && c.Sign != TPushback::CookiesInvalid && c.Sign != TPushback::OnlyImages) {
            EXPECT_EQ(TEngineErrors::Explain(error, true), TSitePushback::Reason(c.Sign)) << c.Error;
        }
    }
}

TEST(SitePushback, AQueueWaitsTheSignsTimeLengthenedByAtMostAQuarter)
{
    for (const TPushback sign : {TPushback::TooManyRequests, TPushback::BotCheck, TPushback::CookiesInvalid,
                                 TPushback::OnlyImages, TPushback::Forbidden}) {
        const int base = TSitePushback::WaitSeconds(sign, 0);
        EXPECT_GE(base, 60);
        EXPECT_EQ(TSitePushback::WaitSeconds(sign, 1), base + base / 4);
        EXPECT_EQ(TSitePushback::WaitSeconds(sign, 7), base + base / 4) << "the jitter is kept within its bounds";
        EXPECT_FALSE(TSitePushback::Reason(sign).isEmpty());
    }
    EXPECT_EQ(TSitePushback::WaitSeconds(TPushback::None, 0.5), 0);
}
