#pragma once

#include "common/LoopbackHttpServer.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <list>
#include <memory>

// A small video site on 127.0.0.1 that the real yt-dlp reads with its generic extractor: watch
// pages with a player setup (title, preview, duration, a DASH manifest and WebVTT caption tracks)
// or a JSON-LD VideoObject, a manifest whose single-file representations carry the engine format
// ids, the media generated with ffmpeg at build time, and RSS feeds that list watch pages.
class TVideoSite {
public:
    struct TVideo {
        QString Id;
        QString Title;
        int DurationSeconds = 4;
        // Engine format ids offered, out of 140, 251, 137, 248, 18, 22 and 43 (WebM with sound).
        QStringList Formats = {QStringLiteral("140"), QStringLiteral("251"), QStringLiteral("137"),
                               QStringLiteral("248"), QStringLiteral("18"),  QStringLiteral("22")};
        QStringList SubtitleLangs = {QStringLiteral("en"), QStringLiteral("de")};
        // Languages of SubtitleLangs whose captions have no "Kind" and "Language" lines in their
        // header, as most sites serve them.
        QStringList BareSubtitleLangs;
        bool WebpThumbnail = false;
        // A JSON-LD VideoObject with an author instead of a player setup (no captions there).
        bool JsonLd = false;
        QString Uploader;
        // How long the watch page makes the engine wait before it answers.
        int PageDelayMs = 0;
        // Once this says so, the watch page no longer holds the video (taken down after its
        // playlist was listed) and the engine reports the link as unsupported; asked at every
        // request.
        std::function<bool()> Removed;
        // A members-only page: without this cookie ("name=value") among the request's cookies,
        // the watch page answers 403.
        QByteArray MembersCookie;
        // The 30-second media of long/ (140, 137 and 18 only), which a part or a chapter is cut from.
        bool LongMedia = false;
        // Chapters, listed by the JSON-LD page as clips (hasPart), which the engine reads.
        struct TChapter {
            QString Title;
            int Start = 0;
            int End = 0;
        };
        QList<TChapter> Chapters;
    };

    // A 30-second video of a JSON-LD page by "Site Uploader" with three chapters of 10 seconds:
    // "Opening", "Middle Part" and "Ending".
    static TVideo Chaptered(const QString& Id, const QString& Title);

    // Preview links end in ".jpg" or ".webp" like the real site's.
    // Serves three videos: "vid001" (player, English and German captions, JPEG preview),
    // "vid002" (player, no captions, WebP preview, audio and WebM only) and "vid003" (JSON-LD by
    // "Site Uploader"), and the feed "channel" listing all three.
    TVideoSite();

    // A video of the audio format 140 alone and without captions: its download is one engine step.
    static TVideo AudioOnly(const QString& Id, const QString& Title);
    void AddVideo(const TVideo& Video);
    void AddFeed(const QString& Name, const QStringList& Ids);
    // A feed of Count new videos with the ids Prefix + "001" and so on and the titles
    // TitlePrefix + " 1" and so on, each with the formats and captions of a video by default.
    // Returns the ids in feed order.
    QStringList AddGeneratedFeed(const QString& Name, const QString& Prefix, int Count, const QString& TitlePrefix);

    // A channel whose feed changes between listings, as a real one does: new videos come at its
    // top (or, for a list in the order its videos were added, at its end), videos are taken out and
    // put back, and the site may answer it with "429 Too Many Requests". Its feed lies at
    // FeedUrl(Name); its items carry publication dates when Dated, and Shorts link to "/shorts/ID".
    // Safe to change while the site serves.
    class TChannel {
    public:
        // Adds Count new videos; Short: as Shorts. Their ids, in the order they were added.
        QStringList Add(int Count, bool Short = false);
        void Remove(const QString& Id);
        void Restore(const QString& Id);
        void SetLimited(bool Value);
        // The ids the feed lists now, in its order.
        QStringList Ids() const;
        // How often the feed was asked for.
        int Listings() const;

    private:
        friend class TVideoSite;
        struct TState;
        TVideoSite* FSite = nullptr;
        std::shared_ptr<TState> FState;
    };
    // A channel of Count videos with the ids Prefix + "0001" and so on and the titles TitlePrefix +
    // " 1" and so on, each of the audio format 140 alone; the newest first unless OldestFirst.
    TChannel& AddChannel(const QString& Name, const QString& Prefix, int Count, const QString& TitlePrefix,
                         bool OldestFirst = false, bool Dated = false);

    QString WatchUrl(const QString& Id) const;
    QString FeedUrl(const QString& Name) const;
    QString ThumbnailUrl(const QString& Id) const;
    TLoopbackHttpServer& Server() { return FServer; }

    // The generated media: 140.m4a, 251.webm, 137.mp4, 248.webm, 18.mp4, 22.mp4, 43.webm, thumb.jpg,
    // thumb.webp; long/140.m4a, long/137.mp4, long/18.mp4.
    static QString MediaFolder();
    static QByteArray Media(const QString& FileName);
    // The WebVTT captions served for a language; Bare: a header of "WEBVTT" and a timestamp map
    // only, without "Kind" and "Language" lines.
    static QByteArray Captions(const QString& Lang, bool Bare = false);

private:
    QString ThumbnailPath(const QString& Id) const;
    QString Manifest(const TVideo& Video) const;
    QString PlayerPage(const TVideo& Video) const;
    QString JsonLdPage(const TVideo& Video) const;

    TLoopbackHttpServer FServer;
    QSet<QString> FWebpThumbnails;
    std::list<TChannel> FChannels;
};
