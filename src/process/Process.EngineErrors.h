#pragma once

#include <QString>
#include <QStringList>

// Turns the engine's common failures into a short message that tells the user what to do. The
// engine's own text stays what the log and the tooltips show.
class TEngineErrors {
public:
    static const QString kSignIn;
    static const QString kFormatNotOffered;
    static const QString kRuntimeMissing;
    static const QString kPrivate;
    static const QString kUnavailable;
    static const QString kCountry;
    static const QString kUnsupportedUrl;
    // The site limits how many requests it takes from the user.
    static const QString kRateLimited;
    static const QString kEngineOutdated;

    // The engine's own error text in its output: the last line that begins with "ERROR:" (or the
    // final error of a download, whose prefix a carriage return overwrote), else the last non-blank
    // line that is no warning; empty for an output without either. Warnings are never the error.
    static QString EngineErrorText(const QStringList& Lines);
    // The short message for the engine's error text; empty when the text is none of the known
    // ones. JsRuntimeFound: whether a JavaScript runtime was found for the engine, without which
    // formats go missing.
    static QString Explain(const QString& EngineText, bool JsRuntimeFound);

    // The engine's own last line that tells why it downloaded nothing though nothing failed: the
    // user's options made it skip the video ("has already been recorded in the archive", "does
    // not pass filter", "larger than max-filesize", a date out of range) or stop ("Maximum number
    // of downloads reached"); empty when it told none.
    static QString SkipReason(const QStringList& Lines);

    // The engine's words when it left SponsorBlock out for a video ("SponsorBlock is not supported
    // for Generic": the service knows only some sites); empty when it said none.
    static QString SponsorBlockLeftOut(const QStringList& Lines);
    // Whether the engine's error text says that the SponsorBlock service could not be reached.
    static bool SponsorBlockUnreachable(const QString& EngineText);
};
