/*
 * Normalises and checks a subscription's link, and clamps its interval and latest-count into the
 * class's bounds. TakeChoices copies the user's settings from another subscription onto this one
 * and leaves its identity, link, title and check results alone.
 */
#include "model/Types.Subscription.h"

#include "base/Utils.Methods.h"

#include <QUrl>

#include <algorithm>

QString TSubscription::CleanLink(const QString& Link)
{
    // Leading and trailing blanks go first, so a pasted link with spaces around it is still
    // accepted.
    QString link = TrimBlanks(Link).toString();
    // A bare host beginning with "www" gets a scheme; without one, QUrl would find no host and the
    // link would be refused.
    if (link.startsWith(QLatin1String("www")))
        link.prepend(QStringLiteral("https://"));
    const QUrl url(link, QUrl::StrictMode);
    // Any single failed check gives the empty string, which callers take as "no link".
    if (link.size() > kMaxLinkChars || !IsOneWord(link) || !url.isValid() || url.host().isEmpty() ||
        (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return QString();
    return link;
}

qint64 TSubscription::BoundedInterval(qint64 Seconds)
{
    return std::clamp(Seconds, kMinIntervalSeconds, kMaxIntervalSeconds);
}

int TSubscription::BoundedLatestCount(int Count)
{
    return std::clamp(Count, 0, kMaxLatestCount);
}

void TSubscription::TakeChoices(const TSubscription& Other)
{
    PresetId = Other.PresetId;
    // Goes through the bounds, so a value below one hour or above thirty days from Other is
    // clamped rather than copied.
    IntervalSeconds = BoundedInterval(Other.IntervalSeconds);
    DownloadAtOnce = Other.DownloadAtOnce;
    TakeLivestreams = Other.TakeLivestreams;
    TakeShorts = Other.TakeShorts;
    NewestLast = Other.NewestLast;
}
