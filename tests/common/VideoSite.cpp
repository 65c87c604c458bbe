/*
 * Builds a fake video site on a loopback HTTP server for the tests. AddVideo turns a TVideo
 * description into fixed routes, rendered once when the video is added: a watch page (player setup
 * or JSON-LD), a DASH manifest, one media route per offered format, caption files and a preview
 * picture. Media reads each media file once into a process-wide cache that every route shares.
 * AddFeed writes a static RSS listing of watch links. Channels work differently: their feed route
 * is a lambda that reads a shared TState under its mutex at every request, so Add, Remove, Restore
 * and SetLimited change what the next listing returns.
 */
#include "common/VideoSite.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <stdexcept>

namespace {

// One DASH representation. Id is the engine format id matched against TVideo::Formats, and File is
// both the media file name and the last part of its URL. Attributes is pasted raw into the
// Representation tag, so it must already be valid XML attribute text.
struct TRepresentation {
    const char* Id;
    const char* File;
    const char* MimeType;
    const char* Codecs;
    const char* Attributes;
};

// The representations a video can offer, with what the real site would declare for them.
constexpr TRepresentation kRepresentations[] = {
    {"140", "140.m4a", "audio/mp4", "mp4a.40.2", "bandwidth=\"130000\" audioSamplingRate=\"44100\""},
    {"251", "251.webm", "audio/webm", "opus", "bandwidth=\"100000\" audioSamplingRate=\"48000\""},
    {"137", "137.mp4", "video/mp4", "avc1.640028",
     "bandwidth=\"400000\" width=\"1920\" height=\"1080\" frameRate=\"25\""},
    {"248", "248.webm", "video/webm", "vp9", "bandwidth=\"300000\" width=\"1920\" height=\"1080\" frameRate=\"25\""},
    {"18", "18.mp4", "video/mp4", "avc1.42001E, mp4a.40.2", "bandwidth=\"400000\" width=\"640\" height=\"360\""},
    {"22", "22.mp4", "video/mp4", "avc1.64001F, mp4a.40.2", "bandwidth=\"630000\" width=\"1280\" height=\"720\""},
    {"43", "43.webm", "video/webm", "vp9, opus", "bandwidth=\"400000\" width=\"640\" height=\"360\""},
};

QByteArray Utf8(const QString& Text)
{
    return Text.toUtf8();
}

// A response carrying Body and a single Content-Type header; every other TResponse field keeps its
// default.
TLoopbackHttpServer::TResponse Ok(const QByteArray& Body, const QByteArray& ContentType)
{
    TLoopbackHttpServer::TResponse response;
    response.Body = Body;
    response.Headers.append(qMakePair(QByteArray("Content-Type"), ContentType));
    return response;
}

// Applied to titles, names and URLs placed in HTML or RSS text, so that "&" or "<" in them keeps
// the markup well-formed.
QString Escaped(const QString& Text)
{
    return Text.toHtmlEscaped();
}

// The watch page of a video that was taken down.
TLoopbackHttpServer::TResponse BrokenPage(const QString& Id)
{
    // The title holds only the id and the body has no player setup or JSON-LD, so the page names
    // no media for the engine to find.
    return Ok(Utf8(QStringLiteral("<html><head><title>%1</title></head><body>This video is no longer here.</body>"
                                  "</html>\n")
                       .arg(Escaped(Id))),
              "text/html; charset=utf-8");
}

} // namespace

// vid001 keeps every TVideo default: six formats, en and de captions, a JPEG preview. vid002
// narrows to 140, 251 and 248, has no captions and a WebP preview. vid003 switches to a JSON-LD
// page with an uploader.
TVideoSite::TVideoSite()
{
    TVideo one;
    one.Id = QStringLiteral("vid001");
    one.Title = QStringLiteral("Loopback Video One");
    AddVideo(one);

    TVideo two;
    two.Id = QStringLiteral("vid002");
    two.Title = QStringLiteral("Loopback Video Two");
    two.Formats = {QStringLiteral("140"), QStringLiteral("251"), QStringLiteral("248")};
    two.SubtitleLangs.clear();
    two.WebpThumbnail = true;
    AddVideo(two);

    TVideo three;
    three.Id = QStringLiteral("vid003");
    three.Title = QStringLiteral("Loopback Video Three");
    three.JsonLd = true;
    three.Uploader = QStringLiteral("Site Uploader");
    AddVideo(three);

    // A static feed in the order the videos were added; videos added later do not appear in it.
    AddFeed(QStringLiteral("channel"), {one.Id, two.Id, three.Id});
}

QString TVideoSite::MediaFolder()
{
    return QStringLiteral(NORVAN_SITE_MEDIA_DIR);
}

QByteArray TVideoSite::Media(const QString& FileName)
{
    // Read once: the routes of a channel of a thousand videos share the bytes.
    static QMutex lock;
    // Keyed by the path relative to MediaFolder, so "140.m4a" and "long/140.m4a" are separate
    // entries. The cache is shared by every TVideoSite in the process, hence the mutex.
    static QHash<QString, QByteArray> media;
    const QMutexLocker locker(&lock);
    const auto found = media.constFind(FileName);
    if (found != media.constEnd())
        return *found;
    QFile file(MediaFolder() + QLatin1Char('/') + FileName);
    // A missing file throws instead of serving an empty body, so absent built media makes AddVideo
    // itself fail.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing site media " + FileName.toStdString());
    // insert returns an iterator to the stored entry; its bytes are returned, and QByteArray
    // shares them implicitly with the cache.
    return media.insert(FileName, file.readAll()).value();
}

// Two cues of 1.5 seconds whose text starts with the language code, so a test can tell which file
// arrived. For example, Lang "de" gives "de caption one" and "de caption two". Bare replaces the
// Kind/Language lines with a timestamp-map line.
QByteArray TVideoSite::Captions(const QString& Lang, bool Bare)
{
    const QString header = Bare ? QStringLiteral("WEBVTT\nX-TIMESTAMP-MAP=MPEGTS:0,LOCAL:00:00:00.000\n\n")
                                : QStringLiteral("WEBVTT\nKind: captions\nLanguage: %1\n\n").arg(Lang);
    return Utf8(header + QStringLiteral("00:00:00.000 --> 00:00:01.500 align:start position:0%\n%1 caption one\n\n"
                                        "00:00:01.500 --> 00:00:03.000 align:start position:0%\n%1 caption two\n\n")
                             .arg(Lang));
}

// Builds the same path AddVideo routes for the page, so the two patterns must change together.
QString TVideoSite::WatchUrl(const QString& Id) const
{
    return FServer.Url(QStringLiteral("/watch?v=") + Id);
}

QString TVideoSite::FeedUrl(const QString& Name) const
{
    return FServer.Url(QStringLiteral("/feeds/") + Name + QStringLiteral(".xml"));
}

// The extension depends on FWebpThumbnails, so it is only right once AddVideo has registered the
// video's WebP flag.
QString TVideoSite::ThumbnailPath(const QString& Id) const
{
    return QStringLiteral("/thumbs/") + Id +
           (FWebpThumbnails.contains(Id) ? QStringLiteral(".webp") : QStringLiteral(".jpg"));
}

QString TVideoSite::ThumbnailUrl(const QString& Id) const
{
    return FServer.Url(ThumbnailPath(Id));
}

QString TVideoSite::Manifest(const TVideo& Video) const
{
    QString sets;
    for (const TRepresentation& r : kRepresentations) {
        if (!Video.Formats.contains(QLatin1String(r.Id)))
            continue;
        sets += QStringLiteral("  <AdaptationSet mimeType=\"%1\">\n"
                               "   <Representation id=\"%2\" codecs=\"%3\" %4><BaseURL>%5</BaseURL></Representation>\n"
                               "  </AdaptationSet>\n")
                    .arg(QLatin1String(r.MimeType), QLatin1String(r.Id), QLatin1String(r.Codecs),
                         QLatin1String(r.Attributes),
                         FServer.Url(QStringLiteral("/media/%1/%2").arg(Video.Id, QLatin1String(r.File))));
    }
    // The duration is written in seconds, e.g. DurationSeconds 4 gives
    // mediaPresentationDuration="PT4S".
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<MPD xmlns=\"urn:mpeg:dash:schema:mpd:2011\" type=\"static\" "
                          "mediaPresentationDuration=\"PT%1S\" minBufferTime=\"PT1S\" "
                          "profiles=\"urn:mpeg:dash:profile:isoff-on-demand:2011\">\n <Period>\n%2 </Period>\n</MPD>\n")
        .arg(Video.DurationSeconds)
        .arg(sets);
}

// Adds one caption track per SubtitleLangs entry, labelled with its language code and pointing at
// /subs/<id>.<lang>.vtt. The only source is the manifest, typed "dash". The setup object goes into
// the page's script as compact JSON.
QString TVideoSite::PlayerPage(const TVideo& Video) const
{
    QJsonArray tracks;
    for (const QString& lang : Video.SubtitleLangs)
        tracks.append(
            QJsonObject{{QStringLiteral("file"), FServer.Url(QStringLiteral("/subs/%1.%2.vtt").arg(Video.Id, lang))},
                        {QStringLiteral("kind"), QStringLiteral("captions")},
                        {QStringLiteral("label"), lang}});
    const QJsonObject setup{
        {QStringLiteral("title"), Video.Title},
        {QStringLiteral("image"), ThumbnailUrl(Video.Id)},
        {QStringLiteral("duration"), Video.DurationSeconds},
        {QStringLiteral("sources"),
         QJsonArray{QJsonObject{
             {QStringLiteral("file"), FServer.Url(QStringLiteral("/manifest/") + Video.Id + QStringLiteral(".mpd"))},
             {QStringLiteral("type"), QStringLiteral("dash")}}}},
        {QStringLiteral("tracks"), tracks},
    };
    return QStringLiteral("<html><head><title>%1</title></head><body>\n<div id=\"player\"></div>\n<script>\n"
                          "jwplayer(\"player\").setup(%2);\n</script>\n</body></html>\n")
        .arg(Escaped(Video.Title), QString::fromUtf8(QJsonDocument(setup).toJson(QJsonDocument::Compact)));
}

// Holds the ISO 8601 duration (30 seconds gives "PT30S"), the preview URL, the manifest as
// contentUrl and the uploader as author. No caption tracks are listed here.
QString TVideoSite::JsonLdPage(const TVideo& Video) const
{
    const QJsonObject object{
        {QStringLiteral("@context"), QStringLiteral("https://schema.org")},
        {QStringLiteral("@type"), QStringLiteral("VideoObject")},
        {QStringLiteral("name"), Video.Title},
        {QStringLiteral("description"), QStringLiteral("A video of the loopback site.")},
        {QStringLiteral("thumbnailUrl"), ThumbnailUrl(Video.Id)},
        {QStringLiteral("duration"), QStringLiteral("PT%1S").arg(Video.DurationSeconds)},
        {QStringLiteral("uploadDate"), QStringLiteral("2024-01-05")},
        {QStringLiteral("contentUrl"), FServer.Url(QStringLiteral("/manifest/") + Video.Id + QStringLiteral(".mpd"))},
        {QStringLiteral("author"),
         QJsonObject{{QStringLiteral("@type"), QStringLiteral("Person")}, {QStringLiteral("name"), Video.Uploader}}},
    };
    QJsonObject page = object;
    QJsonArray clips;
    for (const TVideo::TChapter& chapter : Video.Chapters)
        clips.append(QJsonObject{{QStringLiteral("@type"), QStringLiteral("Clip")},
                                 {QStringLiteral("name"), chapter.Title},
                                 {QStringLiteral("startOffset"), chapter.Start},
                                 {QStringLiteral("endOffset"), chapter.End}});
    // hasPart is added only when chapters exist, so pages without chapters carry no empty clip
    // list.
    if (!clips.isEmpty())
        page.insert(QStringLiteral("hasPart"), clips);
    return QStringLiteral("<html><head><title>%1</title>\n<script type=\"application/ld+json\">%2</script>\n"
                          "</head><body>video</body></html>\n")
        .arg(Escaped(Video.Title), QString::fromUtf8(QJsonDocument(page).toJson(QJsonDocument::Compact)));
}

// Three chapters cover 0 to 30 seconds without gaps, matching DurationSeconds. With LongMedia set,
// the formats are limited to the three files the long/ folder holds. Clip offsets are seconds,
// e.g. "Middle Part" runs from 10 to 20.
TVideoSite::TVideo TVideoSite::Chaptered(const QString& Id, const QString& Title)
{
    TVideo video;
    video.Id = Id;
    video.Title = Title;
    video.DurationSeconds = 30;
    video.Formats = {QStringLiteral("140"), QStringLiteral("137"), QStringLiteral("18")};
    video.SubtitleLangs.clear();
    video.JsonLd = true;
    video.Uploader = QStringLiteral("Site Uploader");
    video.LongMedia = true;
    video.Chapters = {{QStringLiteral("Opening"), 0, 10},
                      {QStringLiteral("Middle Part"), 10, 20},
                      {QStringLiteral("Ending"), 20, 30}};
    return video;
}

// All else stays at the TVideo defaults: a 4-second player page with a JPEG preview.
TVideoSite::TVideo TVideoSite::AudioOnly(const QString& Id, const QString& Title)
{
    TVideo video;
    video.Id = Id;
    video.Title = Title;
    video.Formats = {QStringLiteral("140")};
    video.SubtitleLangs.clear();
    return video;
}

// Each route's response is built now from Video, except the members and removed checks, which run
// per request. Changing the TVideo afterwards therefore changes nothing that is served.
void TVideoSite::AddVideo(const TVideo& Video)
{
    // This must precede rendering the page on the next line, because the page's preview URL comes
    // from ThumbnailPath, which reads FWebpThumbnails.
    if (Video.WebpThumbnail)
        FWebpThumbnails.insert(Video.Id);
    const QByteArray page = Utf8(Video.JsonLd ? JsonLdPage(Video) : PlayerPage(Video));
    TLoopbackHttpServer::TResponse pageResponse = Ok(page, "text/html; charset=utf-8");
    // The delay travels inside pageResponse, so it also applies when the cookie check or the
    // Removed check returns the page.
    pageResponse.DelayMs = Video.PageDelayMs;
    const QByteArray watch = Utf8(QStringLiteral("/watch?v=") + Video.Id);
    // MembersCookie takes precedence over Removed: a video with both only gets the cookie check.
    // The Cookie header is split on ';' and each part trimmed before an exact comparison, so "a=1;
    // s=x" matches MembersCookie "s=x"; no match answers 403.
    if (!Video.MembersCookie.isEmpty())
        FServer.Route(watch,
                      [pageResponse, Cookie = Video.MembersCookie](const TLoopbackHttpServer::TRequest& Request, int) {
                          for (const QByteArray& sent : Request.Headers.value("cookie").split(';'))
                              if (sent.trimmed() == Cookie)
                                  return pageResponse;
                          return TLoopbackHttpServer::Answer("<html><body>Members only</body></html>", 403);
                      });
    else if (Video.Removed)
        FServer.Route(
            watch, [pageResponse, Removed = Video.Removed, Id = Video.Id](const TLoopbackHttpServer::TRequest&, int) {
                // Removed is called at each request, so flipping it after a listing makes the next
                // page fetch get BrokenPage.
                return Removed() ? BrokenPage(Id) : pageResponse;
            });
    else
        FServer.Route(watch, pageResponse);
    FServer.Route(Utf8(QStringLiteral("/manifest/") + Video.Id + QStringLiteral(".mpd")),
                  Ok(Utf8(Manifest(Video)), "application/dash+xml"));
    for (const TRepresentation& r : kRepresentations) {
        if (!Video.Formats.contains(QLatin1String(r.Id)))
            continue;
        const QByteArray type = QByteArray(r.MimeType);
        // With LongMedia, the bytes come from long/ while the URL keeps the short file name, so it
        // still matches the manifest's BaseURL.
        const QString file = (Video.LongMedia ? QStringLiteral("long/") : QString()) + QLatin1String(r.File);
        FServer.Route(Utf8(QStringLiteral("/media/%1/%2").arg(Video.Id, QLatin1String(r.File))), Ok(Media(file), type));
    }
    // These routes exist even for JSON-LD videos, whose page does not link them.
    for (const QString& lang : Video.SubtitleLangs)
        FServer.Route(Utf8(QStringLiteral("/subs/%1.%2.vtt").arg(Video.Id, lang)),
                      Ok(Captions(lang, Video.BareSubtitleLangs.contains(lang)), "text/vtt"));
    // Uses the same path as ThumbnailPath, with bytes and Content-Type matching the extension.
    FServer.Route(Utf8(ThumbnailPath(Video.Id)), Video.WebpThumbnail
                                                     ? Ok(Media(QStringLiteral("thumb.webp")), "image/webp")
                                                     : Ok(Media(QStringLiteral("thumb.jpg")), "image/jpeg"));
}

// Title and guid are the id; each link is the escaped watch URL.
void TVideoSite::AddFeed(const QString& Name, const QStringList& Ids)
{
    QString items;
    for (const QString& id : Ids)
        items += QStringLiteral("<item><title>%1</title><link>%2</link><guid>%1</guid></item>\n")
                     .arg(id, Escaped(WatchUrl(id)));
    const QString feed = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel>"
                                        "<title>%1</title><link>%2</link><description>Loopback channel</description>\n"
                                        "%3</channel></rss>\n")
                             .arg(Escaped(Name), Escaped(FServer.Url(QStringLiteral("/"))), items);
    FServer.Route(Utf8(QStringLiteral("/feeds/") + Name + QStringLiteral(".xml")),
                  Ok(Utf8(feed), "application/rss+xml"));
}

QStringList TVideoSite::AddGeneratedFeed(const QString& Name, const QString& Prefix, int Count,
                                         const QString& TitlePrefix)
{
    QStringList ids;
    // Zero-padding width is at least 3: Count 50 gives "p001" to "p050", Count 1000 gives "p0001"
    // to "p1000". Titles are not padded ("Title 7").
    const int digits = std::max(3, static_cast<int>(QString::number(Count).size()));
    for (int i = 1; i <= Count; ++i) {
        TVideo video;
        video.Id = Prefix + QStringLiteral("%1").arg(i, digits, 10, QLatin1Char('0'));
        video.Title = TitlePrefix + QStringLiteral(" %1").arg(i);
        AddVideo(video);
        ids.append(video.Id);
    }
    AddFeed(Name, ids);
    return ids;
}

// Shared through shared_ptr by the TChannel and its feed lambda, which keeps it alive. Lock is
// mutable so the const Ids and Listings can take it. Added counts every video ever added, so ids
// never repeat. Removed items stay in Items, keeping their position and date.
struct TVideoSite::TChannel::TState {
    struct TItem {
        QString Id;
        QString Title;
        bool Short = false;
        bool Removed = false;
    };
    mutable QMutex Lock;
    QString Prefix;
    QString TitlePrefix;
    bool OldestFirst = false;
    bool Dated = false;
    // Oldest first.
    std::vector<TItem> Items;
    int Added = 0;
    bool Limited = false;
    int Listings = 0;
};

// FChannels is a std::list, whose elements never move, so the returned reference stays valid when
// more channels are added.
TVideoSite::TChannel& TVideoSite::AddChannel(const QString& Name, const QString& Prefix, int Count,
                                             const QString& TitlePrefix, bool OldestFirst, bool Dated)
{
    TChannel& channel = FChannels.emplace_back();
    channel.FSite = this;
    channel.FState = std::make_shared<TChannel::TState>();
    TChannel::TState& state = *channel.FState;
    state.Prefix = Prefix;
    state.TitlePrefix = TitlePrefix;
    state.OldestFirst = OldestFirst;
    state.Dated = Dated;
    channel.Add(Count);
    FServer.Route(
        Utf8(QStringLiteral("/feeds/") + Name + QStringLiteral(".xml")),
        [this, State = channel.FState, Name](const TLoopbackHttpServer::TRequest&, int) {
            const QMutexLocker locker(&State->Lock);
            // Counted before the Limited check, so requests answered 429 are counted too.
            ++State->Listings;
            if (State->Limited)
                return TLoopbackHttpServer::Answer("<html><body>Too Many Requests</body></html>", 429);
            QString items;
            const qsizetype count = static_cast<qsizetype>(State->Items.size());
            for (qsizetype n = 0; n < count; ++n) {
                // Newest first reverses the index: with 3 items, n = 0 gives i = 2, the last
                // added.
                const qsizetype i = State->OldestFirst ? n : count - 1 - n;
                const TChannel::TState::TItem& item = State->Items[static_cast<size_t>(i)];
                if (item.Removed)
                    continue;
                // An hour apart, the newest last added.
                const QDateTime date =
                    QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC).addSecs(3600 * static_cast<qint64>(i));
                // Shorts link to /shorts/<id>, which Add routes as a redirect to the watch page.
                const QString link = item.Short ? FServer.Url(QStringLiteral("/shorts/") + item.Id) : WatchUrl(item.Id);
                items += QStringLiteral("<item><title>%1</title><link>%2</link><guid>%3</guid>%4</item>\n")
                             .arg(Escaped(item.Title), Escaped(link), item.Id,
                                  State->Dated ? QStringLiteral("<pubDate>%1</pubDate>")
                                                     .arg(QLocale::c().toString(
                                                         date, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss +0000")))
                                               : QString());
            }
            return Ok(
                Utf8(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel>"
                                    "<title>%1</title><link>%2</link><description>Loopback channel</description>\n"
                                    "%3</channel></rss>\n")
                         .arg(Escaped(Name), Escaped(FServer.Url(QStringLiteral("/"))), items)),
                "application/rss+xml");
        });
    return channel;
}

// Numbering continues from Added with four-digit padding: after AddChannel with Count 3, Add(2)
// gives Prefix + "0004" and Prefix + "0005".
QStringList TVideoSite::TChannel::Add(int Count, bool Short)
{
    QStringList ids;
    for (int i = 0; i < Count; ++i) {
        TState::TItem item;
        {
            const QMutexLocker locker(&FState->Lock);
            const int number = ++FState->Added;
            item.Id = FState->Prefix + QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
            item.Title = FState->TitlePrefix + QStringLiteral(" %1").arg(number);
            item.Short = Short;
        }
        FSite->AddVideo(AudioOnly(item.Id, item.Title));
        if (Short)
            FSite->FServer.Redirect(Utf8(QStringLiteral("/shorts/") + item.Id), FSite->WatchUrl(item.Id));
        const QMutexLocker locker(&FState->Lock);
        FState->Items.push_back(item);
        ids.append(item.Id);
    }
    return ids;
}

// Only marks the item, so Restore brings it back at the same position with the same date. An
// unknown id changes nothing.
void TVideoSite::TChannel::Remove(const QString& Id)
{
    const QMutexLocker locker(&FState->Lock);
    for (TState::TItem& item : FState->Items)
        if (item.Id == Id)
            item.Removed = true;
}

void TVideoSite::TChannel::Restore(const QString& Id)
{
    const QMutexLocker locker(&FState->Lock);
    for (TState::TItem& item : FState->Items)
        if (item.Id == Id)
            item.Removed = false;
}

// While true, every listing answers 429 with an HTML body and lists nothing.
void TVideoSite::TChannel::SetLimited(bool Value)
{
    const QMutexLocker locker(&FState->Lock);
    FState->Limited = Value;
}

// Applies the same filter and order as the feed route, without counting as a listing.
QStringList TVideoSite::TChannel::Ids() const
{
    const QMutexLocker locker(&FState->Lock);
    QStringList ids;
    for (const TState::TItem& item : FState->Items)
        if (!item.Removed)
            ids.append(item.Id);
    if (!FState->OldestFirst)
        std::reverse(ids.begin(), ids.end());
    return ids;
}

int TVideoSite::TChannel::Listings() const
{
    const QMutexLocker locker(&FState->Lock);
    return FState->Listings;
}
