#include "process/Process.SitePushback.h"

#include "process/Process.EngineErrors.h"

#include <QList>
#include <QRegularExpression>

#include <algorithm>

const QString TSitePushback::kBotCheck = QStringLiteral(
    QT_TRANSLATE_NOOP("TVideoRow", "The site wants you to confirm you are not a bot: use cookies from a browser in "
                                   "which you are signed in (Settings → Cookies), or wait and try again."));
const QString TSitePushback::kCookiesInvalid = QStringLiteral(
    QT_TRANSLATE_NOOP("TVideoRow", "The site no longer takes the cookies it was given: sign in again in your browser "
                                   "and choose it under Settings → Cookies."));
const QString TSitePushback::kOnlyImages = QStringLiteral(
    QT_TRANSLATE_NOOP("TVideoRow", "The site offered only images for this video: update the download engine, or use "
                                   "cookies from a browser (Settings → Cookies)."));

namespace {

struct TSign {
    TPushback Kind;
    // Where the engine's words are looked for: its error, or any line of its output.
    bool AnyLine;
    QRegularExpression Pattern;
    // How long a queue waits on it by default.
    int WaitSeconds;
};

// One line per sign, the first that matches wins. The words are the engines' own, from the
// versions named beside each.
const QList<TSign>& Signs()
{
    static const auto sign = [](TPushback Kind, bool AnyLine, const char* Pattern, int WaitMinutes) {
        return TSign{Kind, AnyLine,
                     QRegularExpression(QString::fromLatin1(Pattern), QRegularExpression::CaseInsensitiveOption),
                     WaitMinutes * 60};
    };
    static const QList<TSign> signs = {
        // First, as the true cause of whatever error follows it. yt-dlp 2024.04 on, a warning:
        // "The provided YouTube account cookies are no longer valid. They have likely been rotated
        // in the browser as a security measure."
        sign(TPushback::CookiesInvalid, true, "cookies are no longer valid", 10),
        // Both engines, every version: "HTTP Error 429: Too Many Requests"; yt-dlp 2023.11 on for
        // YouTube: "This content isn't available, try again later. The current session has been
        // rate-limited by YouTube for up to an hour."
        sign(TPushback::TooManyRequests, false, "HTTP Error 429|Too Many Requests|rate[- ]?limit|try again later", 15),
        // yt-dlp 2024.07 on: "Sign in to confirm you’re not a bot. This helps protect our
        // community." (typographic or plain apostrophe).
        sign(TPushback::BotCheck, false, "Sign in to confirm you.?re not a bot", 30),
        // yt-dlp 2025.01 on, a warning and then "Requested format is not available": "Only images
        // are available for download. use --list-formats to see them".
        sign(TPushback::OnlyImages, true, "Only images are available for download", 10),
        // Both engines: "unable to download video data: HTTP Error 403: Forbidden", yt-dlp's
        // fragments "fragment 1 not found ... HTTP Error 403" and a download's "Got error: HTTP
        // Error 403". A 403 on the page alone (members only, a private video) is the video's.
        sign(TPushback::Forbidden, false,
             "unable to download video data: HTTP Error 403|fragment.*HTTP Error 403|Got error: HTTP Error 403", 10),
    };
    return signs;
}

} // namespace

TPushback TSitePushback::Recognise(const QString& ErrorText, const QStringList& Lines)
{
    for (const TSign& sign : Signs()) {
        if (sign.Pattern.match(ErrorText).hasMatch())
            return sign.Kind;
        if (sign.AnyLine && std::any_of(Lines.begin(), Lines.end(),
                                        [&sign](const QString& Line) { return sign.Pattern.match(Line).hasMatch(); }))
            return sign.Kind;
    }
    return TPushback::None;
}

const QString& TSitePushback::Reason(TPushback Sign)
{
    static const QString none;
    switch (Sign) {
    case TPushback::None: return none;
    case TPushback::TooManyRequests: return TEngineErrors::kRateLimited;
    case TPushback::BotCheck: return kBotCheck;
    case TPushback::CookiesInvalid: return kCookiesInvalid;
    case TPushback::OnlyImages: return kOnlyImages;
    case TPushback::Forbidden: return TEngineErrors::kEngineOutdated;
    }
    return none;
}

bool TSitePushback::EngineBehind(TPushback Sign)
{
    return Sign == TPushback::BotCheck || Sign == TPushback::OnlyImages || Sign == TPushback::Forbidden;
}

QString TSitePushback::Name(TPushback Sign)
{
    switch (Sign) {
    case TPushback::None: break;
    case TPushback::TooManyRequests: return QStringLiteral("HTTP 429");
    case TPushback::BotCheck: return QStringLiteral("bot check");
    case TPushback::CookiesInvalid: return QStringLiteral("cookies no longer valid");
    case TPushback::OnlyImages: return QStringLiteral("only images");
    case TPushback::Forbidden: return QStringLiteral("HTTP 403 on the media");
    }
    return QString();
}

int TSitePushback::WaitSeconds(TPushback Sign, double Jitter)
{
    for (const TSign& sign : Signs())
        if (sign.Kind == Sign)
            return sign.WaitSeconds + static_cast<int>(sign.WaitSeconds * 0.25 * std::clamp(Jitter, 0.0, 1.0));
    return 0;
}
