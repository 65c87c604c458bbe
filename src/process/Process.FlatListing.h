#pragma once

#include <QByteArray>
#include <QString>

// One entry of a channel or playlist as the engine lists it without reading the video
// ("--flat-playlist -j": one JSON object a line).
struct TListedEntry {
    // How the site marks a livestream: none, one that is live or still to come (no whole video
    // yet), or the recording of one that ended.
    enum class TLive { None, Waiting, Recording };

    // The video's id; where the listing names none, the id its link was listed under, else the link.
    QString Id;
    // The link the video is read from; empty when the entry names none that is a web link.
    QString Link;
    QString Title;
    TLive Live = TLive::None;
    // A short vertical clip the site lists apart (its link lies under "/shorts/").
    bool Short = false;
    // An entry that is a list of its own (a channel's tab), no video.
    bool Nested = false;
    // When the video came out, in seconds since 1970 (UTC); -1 when the listing does not say.
    qint64 Published = -1;
    // The title of the list the entry belongs to; empty when the listing does not say.
    QString ListTitle;
};

// The bounded listing of a channel or playlist: its command line and the reading of its lines.
class TFlatListing {
public:
    // A line longer than this is no entry of a listing.
    static constexpr qsizetype kMaxLineBytes = 1024 * 1024;
    // Ids and titles beyond these lengths are no ids and titles of a video.
    static constexpr qsizetype kMaxIdChars = 256;
    static constexpr qsizetype kMaxTitleChars = 1024;
    static constexpr qsizetype kMaxLinkChars = 4096;

    // The argument text of a listing of Link that reads no more than its first PlaylistEnd entries,
    // one JSON object a line as they come (yt-dlp reads the list page by page then, so a run the
    // program stops early has not asked the site for the rest); it keeps the user's config files
    // away and, with a ConfigFileName, names that file (the account, cookies and pauses).
    static QString ArgumentText(const QString& Link, bool UseYoutubeDl, const QString& ConfigFileName, int PlaylistEnd);

    // Reads one line of the listing into Entry; false when it is no entry (not a JSON object, too
    // long, or naming neither an id nor a link).
    static bool ParseEntry(const QByteArray& Line, TListedEntry& Entry);
};
