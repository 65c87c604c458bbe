/*
 * Checks the two halves of reading a list without fetching each video. ArgumentText builds the
 * argument text that makes the engine print each entry of a list as one JSON line. ParseEntry
 * turns one such line into a TListedEntry and returns false for any line that is no entry. It
 * falls back on the link when an entry has no usable id, reads live state, Shorts, nested lists
 * and publish time from the engine's fields, and holds lines and texts to kMaxLineBytes,
 * kMaxIdChars and kMaxTitleChars.
 */
#include "process/Process.FlatListing.h"

#include "common/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

TEST(FlatListing, TheListingIsBoundedReadAsItComesAndKeepsTheUsersConfigAway)
{
    // End becomes the value of "--playlist-end"; YoutubeDl selects the older engine's spellings.
    struct TCase {
        QString Link;
        bool YoutubeDl;
        QString Config;
        int End;
        QString Expected;
    };
    const TCase cases[] = {
        {QStringLiteral("https://site/c/videos"), false, QString(), 10000,
         QStringLiteral(
             " --flat-playlist -j --playlist-end 10000 --lazy-playlist  --ignore-config \"https://site/c/videos\"")},
        {QStringLiteral("https://site/c/videos"), false, QStringLiteral("{A}.conf"), 50,
         QStringLiteral(" --flat-playlist -j --playlist-end 50 --lazy-playlist  --ignore-config --config-locations "
                        "\"{A}.conf\" \"https://site/c/videos\"")},
        // youtube-dl reads a list whole and knows no lazy reading.
        {QStringLiteral("https://site/c"), true, QStringLiteral("{A}.conf"), 10000,
         QStringLiteral(" --flat-playlist -j --playlist-end 10000  --ignore-config --config-location \"{A}.conf\" "
                        "\"https://site/c\"")},
        // A link is never read as an option.
        {QStringLiteral("-o/tmp/x"), false, QString(), 5,
         QStringLiteral(" --flat-playlist -j --playlist-end 5 --lazy-playlist  --ignore-config -- \"-o/tmp/x\"")},
    };
    // Every text starts with a space and has "--ignore-config". "--lazy-playlist" is left out for
    // youtube-dl. A config file is named with "--config-locations", or "--config-location" for
    // youtube-dl. A link starting with "-" goes after "--", so the engine cannot take it as an
    // option.
    for (const TCase& c : cases)
        EXPECT_EQ(TFlatListing::ArgumentText(c.Link, c.YoutubeDl, c.Config, c.End), c.Expected) << c.Link.toStdString();
}

TEST(FlatListing, EntriesAreReadAsTheEnginesListThem)
{
    // The defaults describe a plain entry: not live, no Short, no nested list, and -1 for no known
    // publish time.
    struct TCase {
        const char* Name;
        QByteArray Line;
        QString Id;
        QString Link;
        TListedEntry::TLive Live = TListedEntry::TLive::None;
        bool Short = false;
        bool Nested = false;
        qint64 Published = -1;
    };
    using TLive = TListedEntry::TLive;
    // Where the engine's "url" is no link, such as youtube-dl's bare id or a "javascript:" link,
    // Link stays empty unless "webpage_url" gives one, and the id is kept. A link loses the
    // fragment that carries the engine's smuggled data: here, everything from its first "#".
    // "is_live", "is_upcoming" and "post_live" all become Waiting, while "was_live" in either form
    // becomes Recording.
    const TCase cases[] = {
        {"a video of a channel",
         R"json({"_type": "url", "ie_key": "Youtube", "id": "abc_DEF-12", "url": "https://www.youtube.com/watch?v=abc_DEF-12", "title": "A video", "playlist_title": "Uploads"})json",
         QStringLiteral("abc_DEF-12"), QStringLiteral("https://www.youtube.com/watch?v=abc_DEF-12")},
        // yt-dlp's generic extractor lists a feed's items under their guid, smuggled into the link.
        {"a feed item",
         R"json({"_type": "url_transparent", "url": "http://127.0.0.1:8080/watch?v=vid001#__youtubedl_smuggle=%7B%22force_videoid%22%3A+%22vid001%22%7D", "title": "vid001"})json",
         QStringLiteral("vid001"), QStringLiteral("http://127.0.0.1:8080/watch?v=vid001")},
        // The engine reads smuggled data from the last fragment of any link that holds its key.
        {"the engine's key in a later fragment",
         R"json({"_type": "url_transparent", "url": "http://127.0.0.1:8080/watch?v=vid010#__youtubedlx#__youtubedl_smuggle?%7B%22http_headers%22%3A%7B%7D%7D"})json",
         QStringLiteral("http://127.0.0.1:8080/watch?v=vid010"),
         QStringLiteral("http://127.0.0.1:8080/watch?v=vid010")},
        {"a feed item without guid",
         R"json({"_type": "url_transparent", "url": "http://127.0.0.1:8080/watch?v=vid9"})json",
         QStringLiteral("http://127.0.0.1:8080/watch?v=vid9"), QStringLiteral("http://127.0.0.1:8080/watch?v=vid9")},
        // youtube-dl's flat entries name the id alone where the link belongs.
        {"youtube-dl's entry", R"json({"_type": "url", "ie_key": "Youtube", "id": "x1", "url": "x1"})json",
         QStringLiteral("x1"), QString()},
        {"the link of the page", R"json({"id": "x2", "url": "x2", "webpage_url": "https://site/v/x2"})json",
         QStringLiteral("x2"), QStringLiteral("https://site/v/x2")},
        {"a link that runs something", R"json({"id": "x3", "url": "javascript:alert(1)"})json", QStringLiteral("x3"),
         QString()},
        {"a live stream", R"json({"id": "l1", "url": "https://s/l1", "live_status": "is_live"})json",
         QStringLiteral("l1"), QStringLiteral("https://s/l1"), TLive::Waiting},
        {"a stream to come", R"json({"id": "l2", "url": "https://s/l2", "live_status": "is_upcoming"})json",
         QStringLiteral("l2"), QStringLiteral("https://s/l2"), TLive::Waiting},
        {"a stream being processed", R"json({"id": "l3", "url": "https://s/l3", "live_status": "post_live"})json",
         QStringLiteral("l3"), QStringLiteral("https://s/l3"), TLive::Waiting},
        {"a recording", R"json({"id": "l4", "url": "https://s/l4", "live_status": "was_live"})json",
         QStringLiteral("l4"), QStringLiteral("https://s/l4"), TLive::Recording},
        {"the older flag", R"json({"id": "l5", "url": "https://s/l5", "was_live": true})json", QStringLiteral("l5"),
         QStringLiteral("https://s/l5"), TLive::Recording},
        {"a Short by its link", R"json({"id": "s1", "url": "https://www.youtube.com/shorts/s1"})json",
         QStringLiteral("s1"), QStringLiteral("https://www.youtube.com/shorts/s1"), TLive::None, true},
        {"a Short by its kind", R"json({"id": "s2", "url": "https://s/s2", "media_type": "short"})json",
         QStringLiteral("s2"), QStringLiteral("https://s/s2"), TLive::None, true},
        {"a channel's tab",
         R"json({"_type": "url", "ie_key": "YoutubeTab", "id": "UC1", "url": "https://www.youtube.com/@c/videos"})json",
         QStringLiteral("UC1"), QStringLiteral("https://www.youtube.com/@c/videos"), TLive::None, false, true},
        {"a list of its own", R"json({"_type": "playlist", "id": "PL1", "url": "https://s/pl1"})json",
         QStringLiteral("PL1"), QStringLiteral("https://s/pl1"), TLive::None, false, true},
        {"a time", R"json({"id": "d1", "url": "https://s/d1", "timestamp": 1704067200})json", QStringLiteral("d1"),
         QStringLiteral("https://s/d1"), TLive::None, false, false, 1704067200},
        {"a day", R"json({"id": "d2", "url": "https://s/d2", "upload_date": "20240102"})json", QStringLiteral("d2"),
         QStringLiteral("https://s/d2"), TLive::None, false, false, 1704153600},
        {"a time beyond any date", R"json({"id": "d3", "url": "https://s/d3", "timestamp": 1e300})json",
         QStringLiteral("d3"), QStringLiteral("https://s/d3")},
        // An id that would split a line of the seen list is none; the link stands in.
        {"an id with a line break", R"json({"id": "a\nb", "url": "https://s/ab"})json", QStringLiteral("https://s/ab"),
         QStringLiteral("https://s/ab")},
    };
    for (const TCase& c : cases) {
        TListedEntry entry;
        ASSERT_TRUE(TFlatListing::ParseEntry(c.Line, entry)) << c.Name;
        // An id that holds a line break is no id, and the link stands in, as it does when the
        // engine gives no id.
        EXPECT_EQ(entry.Id, c.Id) << c.Name;
        EXPECT_EQ(entry.Link, c.Link) << c.Name;
        EXPECT_EQ(entry.Live, c.Live) << c.Name;
        // A "/shorts/" path or a "media_type" of "short" marks a Short.
        EXPECT_EQ(entry.Short, c.Short) << c.Name;
        // An entry with "ie_key" "YoutubeTab" or "_type" "playlist" is a list of its own.
        EXPECT_EQ(entry.Nested, c.Nested) << c.Name;
        // "timestamp" is taken as seconds, and "upload_date" as the start of that day in UTC, so
        // the "a day" case expects 86400 more than the "a time" case. A timestamp of 1e300 fits no
        // date and leaves -1.
        EXPECT_EQ(entry.Published, c.Published) << c.Name;
    }
    // Title and ListTitle come from "title" and "playlist_title"; they are checked once, on the
    // first case.
    TListedEntry entry;
    ASSERT_TRUE(TFlatListing::ParseEntry(cases[0].Line, entry));
    EXPECT_EQ(entry.Title, QStringLiteral("A video"));
    EXPECT_EQ(entry.ListTitle, QStringLiteral("Uploads"));
}

TEST(FlatListing, LinesThatAreNoEntriesAreRefused)
{
    // These are refused: empty or non-JSON text, JSON that is no object, and an object with
    // neither id nor link. So are an id with a space whose url is no link, fields that are not
    // strings, and cut-off JSON. A line longer than kMaxLineBytes is refused whole rather than
    // cut.
    const QByteArray lines[] = {
        "",
        "WARNING: [generic] Falling back on generic information extractor",
        "[1, 2, 3]",
        "\"a text\"",
        R"json({"title": "neither id nor link"})json",
        R"json({"id": "two words", "url": "not a link"})json",
        R"json({"id": 12, "url": 13})json",
        R"json({"id": "cut off)json",
        "{\"id\": \"big\", \"title\": \"" + QByteArray(TFlatListing::kMaxLineBytes, 'x') + "\"}",
    };
    for (const QByteArray& line : lines) {
        TListedEntry entry;
        // Only the first 80 bytes go into a failure message, since the longest line runs past
        // kMaxLineBytes.
        EXPECT_FALSE(TFlatListing::ParseEntry(line, entry)) << line.left(80).toStdString();
    }
    // Over-long texts are cut, not taken whole.
    TListedEntry entry;
    // An id of kMaxIdChars + 1 characters is not cut but replaced by the link, while a title
    // kMaxTitleChars + 10 long is cut to exactly kMaxTitleChars.
    ASSERT_TRUE(TFlatListing::ParseEntry("{\"id\": \"" + QByteArray(TFlatListing::kMaxIdChars + 1, 'i') +
                                             "\", \"url\": \"https://s/long\", \"title\": \"" +
                                             QByteArray(TFlatListing::kMaxTitleChars + 10, 't') + "\"}",
                                         entry));
    EXPECT_EQ(entry.Id, QStringLiteral("https://s/long"));
    EXPECT_EQ(entry.Title.size(), TFlatListing::kMaxTitleChars);
}

} // namespace
