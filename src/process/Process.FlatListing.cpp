/*
 * Turns a channel or playlist link into the engine's flat-listing arguments, and reads each JSON
 * line the engine prints back into a TListedEntry. ParseEntry reads field by field through small
 * readers (Text, True, Seconds), which treat a missing or wrongly typed member as absent, so one
 * odd field never fails a line. A link that carries the engine's smuggled data is split: the
 * smuggled id becomes a fallback id, and the link is kept only without that data.
 */
#include "process/Process.FlatListing.h"

#include "base/Utils.Methods.h"
#include "commandline/Commandline.Arguments.h"

#include <QDate>
#include <QDateTime>
#include <QUrl>

#include <nlohmann/json.hpp>

using nlohmann::json;

// The pieces carry their own spaces. With PlaylistEnd 50 and yt-dlp, the text begins "
// --flat-playlist -j --playlist-end 50 --lazy-playlist ", and the config and link arguments follow
// directly.
QString TFlatListing::ArgumentText(const QString& Link, bool UseYoutubeDl, const QString& ConfigFileName,
                                   int PlaylistEnd)
{
    // youtube-dl reads a list whole before it prints, and knows no lazy reading.
    return QStringLiteral(" --flat-playlist -j --playlist-end %1 ").arg(PlaylistEnd) +
           (UseYoutubeDl ? QString() : QStringLiteral("--lazy-playlist ")) +
           EngineConfigArguments(UseYoutubeDl, ConfigFileName) + LinkArgument(Link);
}

namespace {

// What follows this marker in a link is percent-encoded JSON.
const QString kSmuggled = QStringLiteral("#__youtubedl_smuggle=");

// The text of member Key, or empty when it is absent or no text.
QString Text(const json& Object, const char* Key)
{
    const auto found = Object.find(Key);
    if (found == Object.end() || !found->is_string())
        return QString();
    return QString::fromStdString(found->get_ref<const std::string&>());
}

// True only for a JSON boolean true; a string "true" or the number 1 counts as false.
bool True(const json& Object, const char* Key)
{
    const auto found = Object.find(Key);
    return found != Object.end() && found->is_boolean() && found->get<bool>();
}

// A whole number of seconds the member holds; -1 when it holds none.
qint64 Seconds(const json& Object, const char* Key)
{
    const auto found = Object.find(Key);
    if (found == Object.end() || !found->is_number())
        return -1;
    // Integers and fractions both read as double; the cast below drops the fraction, so
    // 1700000000.9 gives 1700000000.
    const double value = found->get<double>();
    // Beyond what a date of a video can be.
    if (!(value >= 0 && value < 1e11))
        return -1;
    return static_cast<qint64>(value);
}

// The id the engine smuggled into a feed's link (it lists a feed item under its guid), and the link
// without it.
QString SmuggledId(QString& Link)
{
    const qsizetype at = Link.indexOf(kSmuggled);
    if (at < 0)
        return QString();
    QByteArray data = Link.mid(at + kSmuggled.size()).toLatin1();
    // The link loses the marker and all after it even when the data fails to parse below.
    Link.truncate(at);
    // In this form encoding '+' stands for a space, and percent decoding leaves '+' alone, so it
    // is replaced first.
    data.replace('+', ' ');
    try {
        const json smuggled = json::parse(QByteArray::fromPercentEncoding(data).toStdString());
        if (smuggled.is_object())
            return Text(smuggled, "force_videoid");
    } catch (const json::exception&) {
    }
    return QString();
}

bool IsId(const QString& Text)
{
    return Text.size() <= TFlatListing::kMaxIdChars && IsOneWord(Text);
}

bool IsWebLink(const QString& Text)
{
    if (Text.size() > TFlatListing::kMaxLinkChars)
        return false;
    const QUrl link(Text, QUrl::StrictMode);
    return link.isValid() && (link.scheme() == QLatin1String("https") || link.scheme() == QLatin1String("http")) &&
           !link.host().isEmpty() && IsOneWord(Text);
}

} // namespace

bool TFlatListing::ParseEntry(const QByteArray& Line, TListedEntry& Entry)
{
    Entry = TListedEntry();
    // The reset above means a rejected line leaves Entry at its defaults, and a line that is too
    // long costs no parse.
    if (Line.size() > kMaxLineBytes)
        return false;
    json object;
    try {
        object = json::parse(Line.constData(), Line.constData() + Line.size());
    } catch (const json::exception&) {
        return false;
    }
    if (!object.is_object())
        return false;

    const QString type = Text(object, "_type");
    const QString extractor = Text(object, "ie_key");
    // A channel's page lists its tabs (videos, Shorts, live) as lists of their own.
    Entry.Nested = type == QLatin1String("playlist") || extractor.endsWith(QLatin1String("Tab")) ||
                   extractor.endsWith(QLatin1String("Playlist"));

    QString link = Text(object, "url");
    // The url is judged only by its part before the marker; when that part is no web link,
    // webpage_url is taken instead, and it is checked again below.
    if (!IsWebLink(link.section(kSmuggled, 0, 0)))
        link = Text(object, "webpage_url");
    const QString smuggledId = SmuggledId(link);
    link = WithoutSmuggledData(link);
    Entry.Link = IsWebLink(link) ? link : QString();

    const QString id = Text(object, "id");
    // The id falls back in order: the listing's id, then the smuggled one, then the link; with
    // none of them the line is rejected.
    if (IsId(id))
        Entry.Id = id;
    else if (IsId(smuggledId))
        Entry.Id = smuggledId;
    else
        Entry.Id = Entry.Link;
    if (Entry.Id.isEmpty())
        return false;

    // Titles longer than kMaxTitleChars are cut, not rejected.
    Entry.Title = Text(object, "title").left(kMaxTitleChars);
    Entry.ListTitle = Text(object, "playlist_title").left(kMaxTitleChars);
    if (Entry.ListTitle.isEmpty())
        Entry.ListTitle = Text(object, "playlist").left(kMaxTitleChars);

    const QString live = Text(object, "live_status");
    // A live or coming stream wins over was_live; without any of these markers Live stays None
    // from the reset.
    if (live == QLatin1String("is_live") || live == QLatin1String("is_upcoming") ||
        live == QLatin1String("post_live") || True(object, "is_live"))
        Entry.Live = TListedEntry::TLive::Waiting;
    else if (live == QLatin1String("was_live") || True(object, "was_live"))
        Entry.Live = TListedEntry::TLive::Recording;

    Entry.Short = Text(object, "media_type") == QLatin1String("short") ||
                  QUrl(Entry.Link).path().contains(QLatin1String("/shorts/"));

    // A value that Seconds refuses counts as absent, so the next source is tried; upload_date
    // counts as midnight UTC of its day.
    Entry.Published = Seconds(object, "timestamp");
    if (Entry.Published < 0)
        Entry.Published = Seconds(object, "release_timestamp");
    if (Entry.Published < 0) {
        const QDate day = QDate::fromString(Text(object, "upload_date"), QStringLiteral("yyyyMMdd"));
        if (day.isValid())
            Entry.Published = QDateTime(day, QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    }
    return true;
}
