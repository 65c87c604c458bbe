#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// The ways a site pushes back on the user rather than on one video: each is the same for every
// video of the site until something changes (the engine, the cookies, the time), so a queue waits
// instead of failing its rows one after the other.
enum class TPushback : std::uint8_t {
    None,
    // HTTP 429, or the engine's words for a session the site limits.
    TooManyRequests,
    // "Sign in to confirm you're not a bot".
    BotCheck,
    // The cookies handed to the engine were rotated or have run out.
    CookiesInvalid,
    // The site offered only storyboard images: the engine no longer gets its formats.
    OnlyImages,
    // HTTP 403 on the media files themselves: usually an engine behind the site.
    Forbidden,
};

// Recognises the site pushing back from the engine's own words, in one table with a line per sign
// (see the .cpp), and names it for the user.
class TSitePushback {
public:
    // The row's reason for each sign, in the user's words (translated in the rows' context).
    static const QString kBotCheck;
    static const QString kCookiesInvalid;
    static const QString kOnlyImages;

    // The sign in a failed engine run: ErrorText is the engine's error, Lines its whole output
    // (warnings included: a rotated cookie is only warned about). None when there is no sign.
    static TPushback Recognise(const QString& ErrorText, const QStringList& Lines = {});
    // What the row says for a sign; empty for None.
    static const QString& Reason(TPushback Sign);
    // Whether a newer engine is the likely fix (the site changed what the engine reads), rather
    // than cookies or time.
    static bool EngineBehind(TPushback Sign);
    // A short name of the sign for the log ("HTTP 429").
    static QString Name(TPushback Sign);
    // How long a queue waits on the sign before it tries again, in seconds: the sign's own wait
    // lengthened by up to a quarter by Jitter (0 to 1), so that many programs do not come back at
    // the same moment.
    static int WaitSeconds(TPushback Sign, double Jitter);
};
