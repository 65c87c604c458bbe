/*
 * Turns the engine's console output into the short texts a row shows. EngineErrorText picks the
 * line that names the failure. Explain maps that text to a translatable message: it checks for the
 * site pushing back first, then tries an ordered list of regex rules. SkipReason and
 * SponsorBlockLeftOut find why a download was skipped or ran without SponsorBlock, and
 * SponsorBlockUnreachable tells when the service could not be reached.
 */
#include "process/Process.EngineErrors.h"

#include "base/Utils.Methods.h"
#include "process/Process.EngineWarnings.h"
#include "process/Process.SitePushback.h"

#include <QRegularExpression>

const QString TEngineErrors::kSignIn = QStringLiteral(QT_TRANSLATE_NOOP(
    "TVideoRow", "The site wants you signed in: choose your browser under Settings → Cookies (and sign in there)."));
const QString TEngineErrors::kFormatNotOffered =
    QStringLiteral(QT_TRANSLATE_NOOP("TVideoRow", "This format is not offered for this video: choose another one."));
const QString TEngineErrors::kRuntimeMissing =
    QStringLiteral(QT_TRANSLATE_NOOP("TVideoRow", "A JavaScript runtime may be missing: see Settings."));
const QString TEngineErrors::kPrivate = QStringLiteral(QT_TRANSLATE_NOOP("TVideoRow", "This video is private."));
const QString TEngineErrors::kUnavailable =
    QStringLiteral(QT_TRANSLATE_NOOP("TVideoRow", "This video is unavailable or has been removed."));
const QString TEngineErrors::kCountry = QStringLiteral(
    QT_TRANSLATE_NOOP("TVideoRow", "This video is not available in your country: a proxy in Settings may help."));
const QString TEngineErrors::kUnsupportedUrl =
    QStringLiteral(QT_TRANSLATE_NOOP("TVideoRow", "The download engine does not know this link."));
const QString TEngineErrors::kRateLimited = QStringLiteral(QT_TRANSLATE_NOOP(
    "TVideoRow", "The site is limiting you: wait a while, turn on the pause under Settings, or use cookies."));
const QString TEngineErrors::kEngineOutdated = QStringLiteral(
    QT_TRANSLATE_NOOP("TVideoRow", "The download engine may be out of date: Help → Update download engine."));

namespace {

// Message is a reference to one of the static texts above, not a copy. Explain compares its
// address with kFormatNotOffered, so every rule must name a static member directly.
struct TRule {
    QRegularExpression Pattern;
    const QString& Message;
};

// The first rule that matches wins. The site's pushing back (TSitePushback) comes before them: a
// refused media download is told apart from a refused page before either is taken for a sign-in.
const QList<TRule>& Rules()
{
    // Each pattern is matched case-insensitively, and the list is built once, on the first call.
    static const auto rule = [](const char* Pattern, const QString& Message) {
        return TRule{QRegularExpression(QString::fromLatin1(Pattern), QRegularExpression::CaseInsensitiveOption),
                     Message};
    };
    // Every rule is tried against the whole text, in this order. "HTTP Error 403" stands last so
    // that a more telling line wins: a text holding both "Private video" and "HTTP Error 403"
    // gives kPrivate.
    static const QList<TRule> rules = {
        rule("Sign in to confirm|confirm your age|members[- ]only|Join this channel", TEngineErrors::kSignIn),
        rule("Requested format is not available", TEngineErrors::kFormatNotOffered),
        rule("Private video", TEngineErrors::kPrivate),
        rule("not available in your country|not made this video available in your country", TEngineErrors::kCountry),
        rule("Video unavailable|has been removed", TEngineErrors::kUnavailable),
        rule("Unsupported URL", TEngineErrors::kUnsupportedUrl),
        rule("Unable to extract|\\bnsig\\b", TEngineErrors::kEngineOutdated),
        rule("HTTP Error 403", TEngineErrors::kSignIn),
    };
    return rules;
}

} // namespace

// Walks the lines from the newest back, after TEngineWarnings::WithoutWarning. It returns the
// first "ERROR:" line it meets, or a final "Got error" line prefixed with "ERROR: ". Failing both,
// it returns the newest non-empty line; the result is empty when every line is empty.
QString TEngineErrors::EngineErrorText(const QStringList& Lines)
{
    // A download that gives up is reported as "ERROR: \r[download] Got error: ...": the carriage
    // return writes the rest over the prefix, as a console shows it. The retries before it say
    // "Retrying (n/m)..." and are no failure.
    static const QRegularExpression retrying(QStringLiteral("Retrying \\(\\d+/\\d+\\)\\.\\.\\.$"));
    QString last;
    for (auto line = Lines.crbegin(); line != Lines.crend(); ++line) {
        const QStringView trimmed = TEngineWarnings::WithoutWarning(*line);
        if (trimmed.startsWith(QLatin1String("ERROR:")))
            return trimmed.toString();
        // "[download] Got error: timed out. Retrying (2/10)..." is passed over as a retry, while
        // "[download] Got error: timed out" comes back as "ERROR: [download] Got error: timed
        // out".
        if (trimmed.startsWith(QLatin1String("[download] Got error:")) && !retrying.match(trimmed).hasMatch())
            return QStringLiteral("ERROR: ") + trimmed.toString();
        // Set only once, so it keeps the newest non-empty line as the fallback.
        if (last.isEmpty() && !trimmed.isEmpty())
            last = trimmed.toString();
    }
    return last;
}

QString TEngineErrors::Explain(const QString& EngineText, bool JsRuntimeFound)
{
    // First: the site pushing back is told so whatever else the text names ("This content isn't
    // available, try again later").
    const TPushback sign = TSitePushback::Recognise(EngineText);
    if (sign != TPushback::None)
        return TSitePushback::Reason(sign);
    for (const TRule& rule : Rules()) {
        if (!rule.Pattern.match(EngineText).hasMatch())
            continue;
        // A format the site does not offer may only look missing when no JavaScript runtime was
        // found, so both sentences are returned, joined by a space.
        if (&rule.Message == &kFormatNotOffered && !JsRuntimeFound)
            return kFormatNotOffered + QLatin1Char(' ') + kRuntimeMissing;
        return rule.Message;
    }
    // Empty when neither the pushback check nor any rule matched.
    return QString();
}

// Returns the newest line, trimmed, that carries one of the engine's reasons for passing a video
// by (archive, filters, limits); empty when none does.
QString TEngineErrors::SkipReason(const QStringList& Lines)
{
    static const QRegularExpression skipped(
        QStringLiteral("recorded in the archive|already in the archive|does not pass filter|"
                       "(larger than max|smaller than min)-filesize|Maximum number of downloads reached|"
                       "upload date is not in range|title did not match pattern|title matched reject pattern|"
                       "(minimum|maximum) view count|because it is age restricted|stopping due to --"),
        QRegularExpression::CaseInsensitiveOption);
    for (auto line = Lines.crbegin(); line != Lines.crend(); ++line) {
        const QStringView trimmed = TrimBlanks(TEngineWarnings::WithoutWarning(*line));
        if (skipped.match(trimmed).hasMatch())
            return trimmed.toString();
    }
    return QString();
}

QString TEngineErrors::SponsorBlockLeftOut(const QStringList& Lines)
{
    // The match runs from the phrase to the end of the line, so the reason the engine gives after
    // it is kept.
    static const QRegularExpression leftOut(QStringLiteral("SponsorBlock is not supported for .*$"));
    // Scans from the oldest line and returns the first match, trimmed.
    for (const QString& line : Lines) {
        const QRegularExpressionMatch match = leftOut.match(line);
        if (match.hasMatch())
            return TrimBlanks(match.captured(0)).toString();
    }
    return QString();
}

bool TEngineErrors::SponsorBlockUnreachable(const QString& EngineText)
{
    // A plain substring test, which is case-sensitive, unlike the rules above.
    return EngineText.contains(QLatin1String("Unable to communicate with SponsorBlock API"));
}
