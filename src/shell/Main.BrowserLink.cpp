/*
 * Checks that an argument starts with the scheme, parses it strictly as a URL whose host is "add",
 * then sorts each url value into taken links or refusals. The preset is kept only when it is
 * known.
 */
#include "shell/Main.BrowserLink.h"

#include <QUrl>
#include <QUrlQuery>

bool TBrowserLink::IsSchemeLink(const QString& Argument)
{
    return Argument.startsWith(kScheme + QLatin1Char(':'), Qt::CaseInsensitive);
}

bool TBrowserLink::Read(const QString& Argument, const QStringList& KnownPresetIds, TRequest& Request)
{
    Request = TRequest();
    // Request is reset first, so a false return leaves it empty. The whole argument may be 64
    // times a link's limit, room for many url values.
    if (!IsSchemeLink(Argument) || Argument.size() > 64 * kMaxLinkLength)
        return false;
    const QUrl url(Argument, QUrl::StrictMode);
    if (!url.isValid() || url.host().compare(QLatin1String("add"), Qt::CaseInsensitive) != 0)
        return false;
    const QUrlQuery query(url);
    for (const QString& value : query.allQueryItemValues(QStringLiteral("url"), QUrl::FullyDecoded)) {
        const QString link = value.trimmed();
        const QUrl web(link, QUrl::StrictMode);
        const QString scheme = web.scheme().toLower();
        if (link.size() > kMaxLinkLength)
            Request.Refused.append({link.left(80), TRefusal::TooLong});
        else if (!web.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
            Request.Refused.append({link, TRefusal::NotWeb});
        else if (web.host().isEmpty())
            Request.Refused.append({link, TRefusal::NoHost});
        else
            Request.Links.append(link);
    }
    const QString preset = query.queryItemValue(QStringLiteral("preset"), QUrl::FullyDecoded);
    // A missing or unknown preset leaves PresetId empty, which means the default one.
    if (KnownPresetIds.contains(preset))
        Request.PresetId = preset;
    return true;
}
