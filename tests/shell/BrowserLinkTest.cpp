// The program's own links, as a browser hands them over: which are taken, as given, and why the
// others are not.
#include "shell/Main.BrowserLink.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace {

QString Add(const QStringList& Links, const QString& Preset = QString())
{
    QString link = QStringLiteral("norvan://add?");
    for (const QString& value : Links)
        link += QStringLiteral("url=") + QString::fromLatin1(QUrl::toPercentEncoding(value)) + QLatin1Char('&');
    if (!Preset.isEmpty())
        link += QStringLiteral("preset=") + Preset;
    return link;
}

} // namespace

TEST(BrowserLink, WebLinksAreTakenAsGivenAndTheOthersRefusedWithWhy)
{
    using TRefusal = TBrowserLink::TRefusal;
    // The query with '&' and the fragment must survive unchanged in the accepted link.
    const QString watch = QStringLiteral("https://www.site.example/watch?v=a1&list=PL1#t=3");
    const QString plain = QStringLiteral("http://127.0.0.1:8080/watch?v=b2");
    // The 5000 characters after the host push the link past the length limit, so it is refused as
    // TooLong.
    const QString tooLong = QStringLiteral("https://site.example/") + QString(5000, QLatin1Char('x'));
    // For each argument this lists what Read should return, the links accepted in order, the
    // refusal reasons in order, and the resulting preset id.
    const struct {
        const char* Name;
        QString Argument;
        bool Read;
        QStringList Links;
        QList<TRefusal> Refused;
        QString Preset;
    } cases[] = {
        {"a link, kept as given (an http link stays http)", Add({watch, plain}), true, {watch, plain}, {}, {}},
        {"a preset that exists", Add({plain}, QStringLiteral("audio-m4a")), true, {plain}, {}, "audio-m4a"},
        {"a preset that does not exist is none", Add({plain}, QStringLiteral("gone")), true, {plain}, {}, {}},
        {"file: and javascript: are refused",
         Add({QStringLiteral("file:///etc/passwd"), QStringLiteral("javascript:alert(1)"), plain}),
         true,
         {plain},
         {TRefusal::NotWeb, TRefusal::NotWeb},
         {}},
        {"no host", Add({QStringLiteral("https:///watch")}), true, {}, {TRefusal::NoHost}, {}},
        {"too long", Add({tooLong}), true, {}, {TRefusal::TooLong}, {}},
        {"the scheme in capitals",
         QStringLiteral("NORVAN://add?url=") + QString::fromLatin1(QUrl::toPercentEncoding(plain)),
         true,
         {plain},
         {},
         {}},
        {"no add", QStringLiteral("norvan://remove?url=x"), false, {}, {}, {}},
        {"another scheme", QStringLiteral("https://add?url=x"), false, {}, {}, {}},
        {"no link at all", QStringLiteral("norvan://add"), true, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TBrowserLink::TRequest request;
        // Only "audio-m4a" is passed as a known preset, so the case with "gone" ends with an empty
        // PresetId.
        EXPECT_EQ(TBrowserLink::Read(c.Argument, {QStringLiteral("audio-m4a")}, request), c.Read);
        EXPECT_EQ(request.Links, c.Links);
        QList<TRefusal> refused;
        // Only the reason of each refusal is compared, in the order Read recorded them.
        for (const TBrowserLink::TRefused& r : request.Refused)
            refused.append(r.Why);
        EXPECT_EQ(refused, c.Refused);
        EXPECT_EQ(request.PresetId, c.Preset);
    }
    // A link counts as the program's own only when it starts with the "norvan:" scheme. A file
    // path that merely contains "norvan:" does not.
    EXPECT_TRUE(TBrowserLink::IsSchemeLink(QStringLiteral("norvan:anything")));
    EXPECT_FALSE(TBrowserLink::IsSchemeLink(QStringLiteral("/home/me/norvan:list.nvf")));
}
