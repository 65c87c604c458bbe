/*
 * Tests TJsonParser, which reads the engine's JSON dump of one video into a TVideoInfo. It reads
 * the title, duration, extractor key and id, and the format choices matched against a catalogue.
 * It also reads subtitle choices in known languages and a preview picture, which is fetched,
 * checked, and scaled to 84 pixels wide into the preview folder. ParseJson reads and fetches,
 * while ReadVideo hands the preview links to a callback instead. The fixture sends preview
 * requests to a loopback HTTP server and captures the log. Tests check requests made, files left
 * behind and lines logged, besides the fields read.
 */
#include "common/BaitPicture.h"
#include "common/LoopbackHttpServer.h"
#include "common/TestEnvironment.h"
#include "common/VideoInfoFixtures.h"
#include "process/Parse.Json.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// A small catalogue whose order differs from the order of its keys; one code is listed twice and
// two entries share a title.
TInterfaceFormatList SmallCatalogue()
{
    // Each entry gives a key, a title and the engine's format codes that belong to it.
    // FCatalogue[i] indexes by list position, so FCatalogue[1] is key 7, with codes 137 and 299.
    return MakeCatalogue({
        {29, QStringLiteral("Audio M4A"), {QStringLiteral("140")}},
        {7, QStringLiteral("1080p MP4"), {QStringLiteral("137"), QStringLiteral("299")}},
        {13, QStringLiteral("720p MP4 (single file)"), {QStringLiteral("22")}},
        {8, QStringLiteral("1080p WebM"), {QStringLiteral("248")}},
        {30, QStringLiteral("Audio Opus"), {QStringLiteral("251"), QStringLiteral("140")}},
        {40, QStringLiteral("1080p MP4"), {QStringLiteral("399")}},
    });
}

// Subtitle choices follow this list's order, not the order of the dump's members.
const QList<TLangCode> kLanguages = {
    {QStringLiteral("en"), QStringLiteral("English")},
    {QStringLiteral("x"), QStringLiteral("One letter")},
    {QStringLiteral("de"), QStringLiteral("German")},
    {QStringLiteral("pt-BR"), QStringLiteral("Portuguese (Brazil)")},
};

class JsonParserTest : public ::testing::Test {
protected:
    // Every test gets a fresh preview folder and a fresh log, so the checks on files and on
    // LoggedEntries see only this test's results.
    void SetUp() override
    {
        FTempDir = TTestEnvironment::NewFolder(QStringLiteral("previews"));
        LogInto(TTestEnvironment::NewFolder(QStringLiteral("log")));
    }

    // A video as the extraction hands it over: the link and the "No subtitles" entry.
    static TVideoInfo NewVideo()
    {
        TVideoInfo video;
        // This entry stays first in the list. That is why every expected subtitle list below
        // begins with /No subtitles/.
        video.Subtitles().append(TSubtitleItem{QString(), QStringLiteral("No subtitles"), QString()});
        return video;
    }

    TVideoInfo Read(const QString& Json)
    {
        TVideoInfo video = NewVideo();
        // A new parser for each read, over the fixture's catalogue and languages.
        TJsonParser parser(FTempDir, FCatalogue, kLanguages);
        parser.ParseJson(Json, video);
        return video;
    }

    // A dump with a title and one more member.
    TVideoInfo ReadWith(const char* Member, const char* ValueJson)
    {
        // The value is inserted as raw JSON text. For example, ReadWith("duration", "null") reads
        // {"fulltitle":"T","duration":null}.
        return Read(
            QStringLiteral("{\"fulltitle\":\"T\",\"%1\":%2}").arg(QLatin1String(Member), QString::fromUtf8(ValueJson)));
    }

    // A dump with a title and the given preview link.
    TVideoInfo ReadWithThumbnail(const QString& Link)
    {
        // The link is inserted as it is, without JSON escaping. Format 22 gives one choice, so
        // tests can see that the rest of the dump was still read.
        return Read(QStringLiteral("{\"fulltitle\":\"Clip\",\"thumbnail\":\"%1\",\"formats\":[{\"format_id\":\"22\"}]}")
                        .arg(Link));
    }

    QString FTempDir;
    TInterfaceFormatList FCatalogue = SmallCatalogue();
    // Serves the preview links each test routes, and records the requests it gets so they can be
    // counted.
    TLoopbackHttpServer FServer;
};

TEST_F(JsonParserTest, ReadsTheShippedCatalogueAndLanguagesFromARealDump)
{
    // Only the path is routed. The link put into the dump carries a query, which the parser drops
    // when it fetches a JPEG.
    FServer.Route("/vi/fakevideo1/maxresdefault.jpg",
                  TLoopbackHttpServer::Answer(EncodedPicture(QSize(1280, 720), "jpeg")));
    QJsonObject dump =
        QJsonDocument::fromJson(ReadFile(QStringLiteral(NORVAN_FIXTURES_DIR "/json/fakevideo1.json"))).object();
    dump[QStringLiteral("thumbnail")] = FServer.Url(QStringLiteral("/vi/fakevideo1/maxresdefault.jpg?sqp=abc"));
    // The program's own catalogue and languages, used instead of the small ones above.
    const TShippedCatalogue shipped;
    TVideoInfo video = NewVideo();
    TJsonParser parser(FTempDir, shipped.InterfaceFormats(), shipped.KnownLangCodes());
    parser.ParseJson(QString::fromUtf8(QJsonDocument(dump).toJson(QJsonDocument::Compact)), video);

    EXPECT_EQ(video.Title(), QStringLiteral("Test Channel - A Short Test Clip"));
    EXPECT_EQ(video.Duration(), 65);
    // Ascending by catalogue key, whatever order the engine listed them in.
    EXPECT_EQ(FormatChoices(video), (QStringList{
                                        QStringLiteral("7 1080p MP4=137"),
                                        QStringLiteral("8 1080p WebM=248"),
                                        QStringLiteral("13 720p MP4 (single file)=22"),
                                        QStringLiteral("20 360p MP4 (single file)=18"),
                                        QStringLiteral("25 144p MP4=160"),
                                        QStringLiteral("29 Audio M4A 128 kbps=140"),
                                        QStringLiteral("30 Audio WebM Opus 160 kbps=251"),
                                        QStringLiteral("32 Audio WebM Opus 50 kbps=249"),
                                    }));
    // Known languages in the list's order; the unknown one and the non-WebVTT element are left out.
    EXPECT_EQ(SubtitleChoices(video), (QStringList{QStringLiteral("/No subtitles/"), QStringLiteral("en/English/vtt"),
                                                   QStringLiteral("de/German/vtt")}));
    EXPECT_EQ(QFileInfo(video.ImagePath()).absolutePath(), FTempDir);
    // The 1280 x 720 preview, scaled to 84 wide, is 84 x 47.
    EXPECT_EQ(PictureSize(video.ImagePath()), QSize(84, 47));
}

// The big site lists the streams of each height as AV1, then VP9, then H.264; with the shipped
// catalogue an "MP4" choice must still be the H.264 stream and AV1 a choice of its own.
TEST_F(JsonParserTest, MP4IsTheH264StreamWhateverTheSiteListsFirst)
{
    QString formats;
    // Each triplet holds one height's AV1, VP9 and H.264 codes, in the order the existing comment
    // describes, from 144p up to 2160p.
    const char* const perHeight[][3] = {{"394", "278", "160"}, {"395", "242", "133"}, {"396", "243", "134"},
                                        {"397", "244", "135"}, {"398", "247", "136"}, {"399", "248", "137"},
                                        {"400", "271", "264"}, {"401", "313", "266"}};
    for (const auto& codes : perHeight)
        for (const char* code : codes)
            formats += QStringLiteral("{\"format_id\":\"%1\"},").arg(QLatin1String(code));
    formats += QStringLiteral("{\"format_id\":\"140\"},{\"format_id\":\"251\"}");
    const TShippedCatalogue shipped;
    TVideoInfo video = NewVideo();
    TJsonParser(FTempDir, shipped.InterfaceFormats(), shipped.KnownLangCodes())
        .ParseJson(QStringLiteral("{\"fulltitle\":\"t\",\"formats\":[%1]}").arg(formats), video);
    // Each height's MP4 choice holds the triplet's third code and its WebM choice the second. The
    // AV1 codes get keys 33 to 40 of their own, and all choices are sorted by key.
    EXPECT_EQ(FormatChoices(video), (QStringList{"1 2160p MP4=266",           "2 2160p WebM=313",
                                                 "4 1440p MP4=264",           "5 1440p WebM=271",
                                                 "7 1080p MP4=137",           "8 1080p WebM=248",
                                                 "10 720p MP4=136",           "11 720p WebM=247",
                                                 "14 480p MP4=135",           "15 480p WebM=244",
                                                 "17 360p MP4=134",           "18 360p WebM=243",
                                                 "21 240p MP4=133",           "22 240p WebM=242",
                                                 "25 144p MP4=160",           "26 144p WebM=278",
                                                 "29 Audio M4A 128 kbps=140", "30 Audio WebM Opus 160 kbps=251",
                                                 "33 2160p AV1=401",          "34 1440p AV1=400",
                                                 "35 1080p AV1=399",          "36 720p AV1=398",
                                                 "37 480p AV1=397",           "38 360p AV1=396",
                                                 "39 240p AV1=395",           "40 144p AV1=394"}));
}

TEST_F(JsonParserTest, EachUserFacingFormatOnceWithTheFirstEngineFormatThatBelongsToIt)
{
    struct TCase {
        const char* FormatsJson;
        QStringList Expected;
    };
    const TCase cases[] = {
        // 299 and 137 belong to one entry: listed once, with the engine's first (299) selected.
        {R"([{"format_id":"299"},{"format_id":"248"},{"format_id":"137"}])",
         {QStringLiteral("7 1080p MP4=299"), QStringLiteral("8 1080p WebM=248")}},
        // A code in no entry is ignored.
        {R"([{"format_id":"999"},{"format_id":"22"}])", {QStringLiteral("13 720p MP4 (single file)=22")}},
        // Two entries with the same title: the first one matched stays.
        {R"([{"format_id":"399"},{"format_id":"137"}])", {QStringLiteral("40 1080p MP4=399")}},
        // 140 is listed under two entries and goes to the first in catalogue order.
        {R"([{"format_id":"251"},{"format_id":"140"}])",
         {QStringLiteral("29 Audio M4A=140"), QStringLiteral("30 Audio Opus=251")}},
        // A number where the text belongs reads as its digits; a missing or null id matches nothing.
        {R"([{"format_id":140},{"format_id":null},{"ext":"mp4"}])", {QStringLiteral("29 Audio M4A=140")}},
        {R"([])", {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.FormatsJson);
        EXPECT_EQ(FormatChoices(ReadWith("formats", c.FormatsJson)), c.Expected);
    }
}

TEST_F(JsonParserTest, PerVideoEntriesShareTheCatalogueListsAndSurviveTheVideo)
{
    {
        // Code 299 belongs to catalogue key 7, which is second in list order.
        const TVideoInfo video = Read(QStringLiteral(R"({"fulltitle":"T","formats":[{"format_id":"299"}]})"));
        ASSERT_EQ(video.InterfaceFormats().size(), 1u);
        // The two addresses are equal, so the video's entry refers to the catalogue's list of
        // formats rather than to a copy.
        EXPECT_EQ(&video.InterfaceFormats()[0]->AvailableFormats(), &FCatalogue[1]->AvailableFormats());
    }
    // This runs after the video has gone out of scope. The catalogue's list still holds its two
    // codes, 137 and 299, with 299 second.
    ASSERT_EQ(FCatalogue[1]->AvailableFormats().size(), 2u);
    EXPECT_EQ(FCatalogue[1]->AvailableFormats()[1]->FormatCode(), QStringLiteral("299"));
}

TEST_F(JsonParserTest, ThousandsOfFormatsGiveAtMostOneEntryPerCatalogueFormat)
{
    const QStringList codes = {QStringLiteral("999"), QStringLiteral("22"),  QStringLiteral("248"),
                               QStringLiteral("137"), QStringLiteral("140"), QStringLiteral("399")};
    QString formats;
    // 5000 formats cycle through the six codes, with no comma before the first. Each has a url of
    // its own.
    for (int i = 0; i < 5000; ++i)
        formats += QStringLiteral("%1{\"format_id\":\"%2\",\"url\":\"https://example.invalid/%3\"}")
                       .arg(i ? QStringLiteral(",") : QString(), codes[i % codes.size()])
                       .arg(i);
    const TVideoInfo video = Read(QStringLiteral("{\"fulltitle\":\"T\",\"formats\":[%1]}").arg(formats));
    // 999 is in no entry. 399 has the same title as key 7, which is matched earlier through 137.
    // So four choices remain, however often the codes recur.
    EXPECT_EQ(FormatChoices(video),
              (QStringList{QStringLiteral("7 1080p MP4=137"), QStringLiteral("8 1080p WebM=248"),
                           QStringLiteral("13 720p MP4 (single file)=22"), QStringLiteral("29 Audio M4A=140")}));
}

TEST_F(JsonParserTest, SubtitlesOfKnownLanguagesInTheirOrderAndOnlyWebVtt)
{
    struct TCase {
        const char* SubtitlesJson;
        QStringList Expected;
    };
    // The entry NewVideo puts first, shown as code/name/extension with only the name set.
    const QString none = QStringLiteral("/No subtitles/");
    // In the first case, de comes first in the dump but en comes first in the result. fr is no
    // known language, x is left out as well, and pt-BR offers only ttml. en's two vtt elements
    // give two choices.
    const TCase cases[] = {
        {R"({"de":[{"ext":"vtt"}],"en":[{"ext":"vtt"},{"ext":"srv1"},{"ext":"vtt"}],"fr":[{"ext":"vtt"}],
            "x":[{"ext":"vtt"}],"pt-BR":[{"ext":"ttml"}]})",
         {none, QStringLiteral("en/English/vtt"), QStringLiteral("en/English/vtt"), QStringLiteral("de/German/vtt")}},
        // Elements that are not objects, empty ones and members that are not lists are passed over.
        {R"({"en":"vtt","de":[5,{},null,{"ext":"vtt"}],"pt-BR":[{"ext":"vtt","url":"u"}]})",
         {none, QStringLiteral("de/German/vtt"), QStringLiteral("pt-BR/Portuguese (Brazil)/vtt")}},
        // The extension is compared exactly.
        {R"({"en":[{"ext":"VTT"},{"ext":" vtt"},{"url":"no ext"}]})", {none}},
        // youtube-dl reports none for manifests; some dumps carry an empty list instead of an object.
        {R"({})", {none}},
        {R"([])", {none}},
        {R"(null)", {none}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.SubtitlesJson);
        EXPECT_EQ(SubtitleChoices(ReadWith("subtitles", c.SubtitlesJson)), c.Expected);
    }
}

TEST_F(JsonParserTest, DurationInWholeSeconds)
{
    struct TCase {
        const char* Value;
        qint64 Expected;
    };
    // Lengths are rounded half up: 2.5 gives 3, 2.49 gives 2, and the text 7.6 gives 8. Negative
    // values, 1e300, and values that are neither a number nor numeric text give 0.
    const TCase cases[] = {
        {"65", 65},
        {"3.0", 3},
        {"2.5", 3},
        {"2.49", 2},
        {"null", 0},
        {"-5", 0},
        {"-2.5", 0},
        {"\"65\"", 65},
        {"\"7.6\"", 8},
        {"0", 0},
        {"86400000", 86400000},
        // No length at all: none, and the rest of the video is still read.
        {"\"three\"", 0},
        {"\"\"", 0},
        {"true", 0},
        {"false", 0},
        {"[65]", 0},
        {"{\"s\":65}", 0},
        {"1e300", 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Value);
        const TVideoInfo video = ReadWith("duration", c.Value);
        EXPECT_EQ(video.Duration(), c.Expected);
        // The title is read in every case, so a bad duration never stops the rest of the dump from
        // being read.
        EXPECT_EQ(video.Title(), QStringLiteral("T"));
    }
    // A dump with no duration at all reads as 0.
    EXPECT_EQ(Read(QStringLiteral("{\"fulltitle\":\"T\"}")).Duration(), 0);
    // A duration that is a boolean is logged as a warning that shows the value.
    EXPECT_TRUE(LoggedEntries().contains(QStringLiteral("warn|ParseJson duration is not a length: true")));
}

TEST_F(JsonParserTest, TitleFromUploaderAndFullTitle)
{
    struct TCase {
        const char* Json;
        QString Expected;
    };
    // The title is the uploader, a spaced dash, then fulltitle. The title member is not used, a
    // null uploader is dropped, and numbers are taken as their text.
    const TCase cases[] = {
        {R"({"uploader":"Channel","fulltitle":"Clip","title":"ignored"})", QStringLiteral("Channel - Clip")},
        {R"({"fulltitle":"Clip"})", QStringLiteral("Clip")},
        {R"({"uploader":null,"fulltitle":"Clip"})", QStringLiteral("Clip")},
        {R"({"title":"only title"})", QString()},
        {R"({"uploader":2023,"fulltitle":1.5})", QStringLiteral("2023 - 1.5")},
        // Unicode, escapes and control characters other than NUL come through unchanged.
        {R"({"fulltitle":"Gr\u00fc\u00dfe \u65e5\u672c \ud83c\udfac \u202e|tab\there\nnew\u0001one\u001f"})",
         QString::fromUtf8("Grüße 日本 🎬 \u202e|tab\there\nnew") + QChar(1) + QStringLiteral("one") + QChar(0x1f)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Json);
        EXPECT_EQ(Read(QString::fromUtf8(c.Json)).Title(), c.Expected);
    }
}

// The download archive names a video as the engine does, by these two members.
TEST_F(JsonParserTest, TheExtractorKeyAndTheIdAreKeptAsTheDumpHasThem)
{
    struct TCase {
        const char* Json;
        QString ExtractorKey;
        QString Id;
    };
    // A numeric id is kept as its digits. A null key, or an id that is a list, leaves the field
    // empty.
    const TCase cases[] = {
        {R"({"fulltitle":"T","extractor_key":"Youtube","id":"dQw4w9WgXcQ","extractor":"youtube"})",
         QStringLiteral("Youtube"), QStringLiteral("dQw4w9WgXcQ")},
        {R"({"fulltitle":"T","extractor_key":"Generic","id":12345})", QStringLiteral("Generic"),
         QStringLiteral("12345")},
        {R"({"fulltitle":"T","id":"only-id"})", QString(), QStringLiteral("only-id")},
        {R"({"fulltitle":"T","extractor_key":null,"id":["no","text"]})", QString(), QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Json);
        const TVideoInfo video = Read(QString::fromUtf8(c.Json));
        EXPECT_EQ(video.ExtractorKey(), c.ExtractorKey);
        EXPECT_EQ(video.VideoId(), c.Id);
    }
}

TEST_F(JsonParserTest, TextThatIsNotAReadableVideoFails)
{
    // Each text is one of these: no JSON, no object at the top, cut short, or written with single
    // quotes. Or it is an object whose formats, format_id, fulltitle or thumbnail has a shape the
    // parser refuses. An uploader without a fulltitle is refused as well.
    const char* cases[] = {
        "",
        "   ",
        "[]",
        "\"text\"",
        "42",
        "{\"fulltitle\": \"trunc",
        "{\"fulltitle\": \"T\", \"formats\": [{\"format_id\": \"22\"}",
        "{\"fulltitle\":\"T\",\"formats\":[{\"format_id\":\"22\"},1]}",
        "{\"fulltitle\":\"T\",\"formats\":[\"22\"]}",
        "{\"fulltitle\":\"T\",\"formats\":{\"format_id\":\"22\"}}",
        "{\"fulltitle\":\"T\",\"formats\":[{\"format_id\":[22]}]}",
        "{\"uploader\":\"Channel\"}",
        "{\"fulltitle\":{\"text\":\"T\"}}",
        "{\"fulltitle\":true}",
        "{\"fulltitle\":\"T\",\"thumbnail\":[\"x\"]}",
        "{'fulltitle':'T'}",
        "{\"fulltitle\":\"\\ud800 broken\\x\"}",
    };
    for (const char* json : cases) {
        SCOPED_TRACE(json);
        EXPECT_THROW(Read(QString::fromUtf8(json)), EJsonReadError);
    }
}

TEST_F(JsonParserTest, AValueHoldingNulIsRefusedNamingTheMember)
{
    struct TCase {
        QString Json;
        const char* Member;
    };
    // Cut at the NUL, this link would fetch /a.jpg.
    const QString link = FServer.Url(QStringLiteral("/a.jpg\\u0000.webp"));
    // The link written as a JSON escape makes the parsed thumbnail hold a real NUL.
    const TCase cases[] = {
        {QStringLiteral(R"({"fulltitle":"a\u0000b"})"), "fulltitle"},
        {QStringLiteral(R"({"fulltitle":"\u0000"})"), "fulltitle"},
        {QStringLiteral(R"({"uploader":"Chan\u0000nel","fulltitle":"T"})"), "uploader"},
        {QStringLiteral(R"({"fulltitle":"T","thumbnail":"%1"})").arg(link), "thumbnail"},
        {QStringLiteral(R"({"fulltitle":"T","formats":[{"format_id":"22\u0000"}]})"), "format_id"},
    };
    // Routing /a.jpg lets the count below show that no link cut at the NUL was fetched.
    FServer.Route("/a.jpg", TLoopbackHttpServer::Answer(EncodedPicture(QSize(16, 16), "jpeg")));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Json.toStdString());
        try {
            Read(c.Json);
            ADD_FAILURE() << "read without error";
        } catch (const EJsonReadError& E) {
            // The message names the member holding the NUL: fulltitle, uploader, thumbnail or
            // format_id.
            EXPECT_EQ(QString::fromUtf8(E.what()), QStringLiteral("\"%1\" holds a NUL character.").arg(c.Member));
        }
    }
    // The refusal comes before any fetch, and before any file is written to the preview folder.
    EXPECT_EQ(FServer.RequestCount("/a.jpg"), 0);
    EXPECT_EQ(QDir(FTempDir).entryList(QDir::Files), QStringList());
}

TEST_F(JsonParserTest, OnlyTheFirstJsonValueIsRead)
{
    // Text after the first complete value is ignored, whether it is another object or garbage.
    EXPECT_EQ(Read(QStringLiteral("  {\"fulltitle\":\"A\"} {\"fulltitle\":\"B\"}")).Title(), QStringLiteral("A"));
    EXPECT_EQ(Read(QStringLiteral("{\"fulltitle\":\"A\"}\ngarbage ] } {")).Title(), QStringLiteral("A"));
    // Deep nesting in a member nobody reads neither crashes nor hangs.
    const QString deep = QString(100000, QLatin1Char('[')) + QString(100000, QLatin1Char(']'));
    // The x member holds 100000 levels of nested arrays.
    EXPECT_EQ(Read(QStringLiteral("{\"fulltitle\":\"A\",\"x\":%1}").arg(deep)).Title(), QStringLiteral("A"));
}

TEST_F(JsonParserTest, AFiftyMegabyteDumpIsRead)
{
    QString json = QStringLiteral("{\"fulltitle\":\"Big\",\"description\":\"");
    // A 50 MiB description: the whole dump is read, and its title and format come through.
    json += QString(50 * 1024 * 1024, QLatin1Char('a'));
    json += QStringLiteral("\",\"formats\":[{\"format_id\":\"22\"}]}");
    const TVideoInfo video = Read(json);
    EXPECT_EQ(video.Title(), QStringLiteral("Big"));
    EXPECT_EQ(FormatChoices(video), QStringList{QStringLiteral("13 720p MP4 (single file)=22")});
}

TEST_F(JsonParserTest, WritesItsLogLines)
{
    // Two formats and one English vtt subtitle, and no thumbnail.
    Read(QStringLiteral(
        R"({"fulltitle":"T","formats":[{"format_id":"22"},{"format_id":"1"}],"subtitles":{"en":[{"ext":"vtt"}]}})"));
    // The length logged is the dump's character count, 101 here. GetFormat is logged once per
    // format element, and GetSubtitle once for the one subtitle.
    EXPECT_EQ(LoggedEntries(), (QStringList{
                                   QStringLiteral("info|ParseJson invoked."),
                                   QStringLiteral("info|ParseJson JsonStr length: 101"),
                                   QStringLiteral("error|ParseJson thumb object is null."),
                                   QStringLiteral("info|ParseJson listing formats."),
                                   QStringLiteral("info|GetFormat invoked."),
                                   QStringLiteral("info|GetFormat invoked."),
                                   QStringLiteral("info|GetSubtitle invoked."),
                               }));
    // A new log folder, so the second list starts empty.
    LogInto(TTestEnvironment::NewFolder(QStringLiteral("log")));
    Read(QStringLiteral("{\"duration\":1}"));
    // {"duration":1} is 14 characters long. The missing thumbnail, fulltitle and formats each get
    // a line of their own, and nothing is logged for the missing subtitles.
    EXPECT_EQ(LoggedEntries(), (QStringList{
                                   QStringLiteral("info|ParseJson invoked."),
                                   QStringLiteral("info|ParseJson JsonStr length: 14"),
                                   QStringLiteral("error|ParseJson thumb object is null."),
                                   QStringLiteral("warn|Somehow video title is empty"),
                                   QStringLiteral("info|ParseJson listing formats."),
                                   QStringLiteral("error|ParseJson formats array is null."),
                               }));
}

TEST_F(JsonParserTest, ReadingWithoutTheNetworkHandsOverThePreviewLinksAndFetchesNothing)
{
    FServer.Route("/vi/abc/maxresdefault.jpg", TLoopbackHttpServer::Answer(EncodedPicture(QSize(320, 180), "jpeg")));
    const QString link = FServer.Url(QStringLiteral("/vi/abc/maxresdefault.jpg?sqp=1"));
    TVideoInfo video = NewVideo();
    QList<QStringList> handed;
    const TJsonParser parser(FTempDir, FCatalogue, kLanguages);
    // ReadVideo reads the same fields as ParseJson, but passes the preview links to the callback
    // instead of fetching them.
    parser.ReadVideo(
        QStringLiteral("{\"fulltitle\":\"Clip\",\"thumbnail\":\"%1\",\"formats\":[{\"format_id\":\"22\"}]}").arg(link),
        video, [&handed](const QStringList& Links) { handed.append(Links); });
    // One call, with two links: the dump's link with its query, then the same host's mqdefault.jpg
    // without a query.
    EXPECT_EQ(handed, QList<QStringList>{QStringList({link, FServer.Url(QStringLiteral("/vi/abc/mqdefault.jpg"))})});
    EXPECT_EQ(video.Title(), QStringLiteral("Clip"));
    EXPECT_EQ(FormatChoices(video), QStringList{QStringLiteral("13 720p MP4 (single file)=22")});
    // Nothing was fetched, so the video has no picture, and the folder stays empty, hidden files
    // included.
    EXPECT_TRUE(video.ImagePath().isEmpty());
    EXPECT_TRUE(FServer.Requests().isEmpty());
    EXPECT_EQ(QDir(FTempDir).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(JsonParserTest, PreviewIsFetchedWithoutQueryAndScaledTo84PixelsWide)
{
    struct TCase {
        QSize Size;
        QSize Expected;
    };
    // 1280 x 720 gives 84 x 47. Both 480 x 360 and 40 x 30 give 84 x 63, the last scaled up.
    const TCase cases[] = {{{1280, 720}, {84, 47}}, {{480, 360}, {84, 63}}, {{40, 30}, {84, 63}}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Size.width());
        const QByteArray target = "/vi/" + QByteArray::number(c.Size.width()) + "/hqdefault.jpg";
        FServer.Route(target, TLoopbackHttpServer::Answer(EncodedPicture(c.Size, "jpeg")));
        // The link carries ?x=1 while only the bare path is routed. The count below shows exactly
        // one request to that bare path.
        const TVideoInfo video = ReadWithThumbnail(FServer.Url(QString::fromLatin1(target) + QStringLiteral("?x=1")));
        EXPECT_EQ(PictureSize(video.ImagePath()), c.Expected);
        EXPECT_TRUE(video.ImagePath().endsWith(QStringLiteral(".jpeg")));
        EXPECT_EQ(ReadFile(video.ImagePath()).left(3), QByteArray("\xFF\xD8\xFF"));
        EXPECT_EQ(FServer.RequestCount(target), 1);
    }
}

TEST_F(JsonParserTest, TheSecondCandidateHasNoQueryAndTheSmallerPicture)
{
    FServer.Route("/vi/abc/mqdefault.jpg", TLoopbackHttpServer::Answer(EncodedPicture(QSize(320, 180), "jpeg")));
    // Only mqdefault.jpg is routed, so the first link fails.
    const TVideoInfo video = ReadWithThumbnail(FServer.Url(QStringLiteral("/vi/abc/maxresdefault.jpg?sqp=-oaymwE")));
    EXPECT_EQ(PictureSize(video.ImagePath()), QSize(84, 47));
    // The request targets, in the order the server received them.
    QList<QByteArray> targets;
    for (const TLoopbackHttpServer::TRequest& request : FServer.Requests())
        targets << request.Target;
    // Three attempts at the first candidate (not found), then the second one.
    EXPECT_EQ(targets, (QList<QByteArray>{"/vi/abc/maxresdefault.jpg", "/vi/abc/maxresdefault.jpg",
                                          "/vi/abc/maxresdefault.jpg", "/vi/abc/mqdefault.jpg"}));
}

TEST_F(JsonParserTest, AWebpPreviewIsFetchedWithItsQueryAndKeptAsJpegBesideIt)
{
    // Here the route includes the query, so a WebP link keeps its query when fetched.
    FServer.Route("/vi_webp/abc/maxresdefault.webp?v=5",
                  TLoopbackHttpServer::Answer(EncodedPicture(QSize(1280, 720), "webp")));
    const TVideoInfo video = ReadWithThumbnail(FServer.Url(QStringLiteral("/vi_webp/abc/maxresdefault.webp?v=5")));
    const QFileInfo jpeg(video.ImagePath());
    EXPECT_EQ(jpeg.suffix(), QStringLiteral("jpeg"));
    EXPECT_EQ(jpeg.absolutePath(), FTempDir);
    // The fetched WebP stays beside its JPEG, under the same base name.
    EXPECT_TRUE(QFileInfo::exists(FTempDir + QLatin1Char('/') + jpeg.completeBaseName() + QStringLiteral(".webp")));
    EXPECT_EQ(PictureSize(video.ImagePath()), QSize(84, 47));
    EXPECT_EQ(ReadFile(video.ImagePath()).left(3), QByteArray("\xFF\xD8\xFF"));
    EXPECT_TRUE(LoggedEntries().contains(QStringLiteral("info|DoDownloadThumbnail thumb is webp.")));
}

TEST_F(JsonParserTest, APreviewThatCannotBeHadLeavesTheVideoWithoutPicture)
{
    // A JPEG whose header claims 60000 x 60000 pixels.
    QByteArray bomb = EncodedPicture(QSize(16, 16), "jpeg");
    // The four bytes patched below follow this marker and give the header the size stated above.
    const qsizetype frame = bomb.indexOf("\xFF\xC0");
    ASSERT_GT(frame, 0);
    bomb[frame + 5] = char(0xEA);
    bomb[frame + 6] = char(0x60);
    bomb[frame + 7] = char(0xEA);
    bomb[frame + 8] = char(0x60);
    FServer.Route("/bomb.jpg", TLoopbackHttpServer::Answer(bomb));
    FServer.Route("/page.jpg", TLoopbackHttpServer::Answer("<html><body>Not here</body></html>"));
    FServer.Route("/empty.jpg", TLoopbackHttpServer::Answer(QByteArray()));
    FServer.Route("/tall.jpg", TLoopbackHttpServer::Answer(EncodedPicture(QSize(10, 1000), "jpeg")));
    // One MiB over the parser's byte limit for previews.
    FServer.Route("/huge.jpg",
                  TLoopbackHttpServer::Answer(QByteArray(TJsonParser::kMaxThumbnailBytes + 1024 * 1024, 'x')));
    FServer.Route("/broken.webp", TLoopbackHttpServer::Answer("RIFF....WEBPVP8 nonsense"));
    FServer.Route("/page.webp", TLoopbackHttpServer::Answer("<html><body>Not here</body></html>"));
    // Converted to JPEG, and only then found too tall.
    FServer.Route("/tall.webp", TLoopbackHttpServer::Answer(EncodedPicture(QSize(10, 1000), "webp")));
    // A redirect to itself, which never leads to a picture.
    FServer.Redirect("/loop.jpg", FServer.Url(QStringLiteral("/loop.jpg")));
    // missing.jpg has no route at all.
    const char* links[] = {"/missing.jpg", "/loop.jpg", "/page.jpg",    "/empty.jpg", "/bomb.jpg",
                           "/tall.jpg",    "/huge.jpg", "/broken.webp", "/page.webp", "/tall.webp"};
    for (const char* link : links) {
        SCOPED_TRACE(link);
        const TVideoInfo video = ReadWithThumbnail(FServer.Url(QString::fromLatin1(link)));
        EXPECT_TRUE(video.ImagePath().isEmpty());
        EXPECT_EQ(video.Title(), QStringLiteral("Clip"));
        // A failed preview never costs the video its title or its format choice.
        EXPECT_EQ(video.InterfaceFormats().size(), 1u);
        // Neither the fetched body nor a picture made from it stays behind.
        EXPECT_EQ(QDir(FTempDir).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
    const QStringList entries = LoggedEntries();
    // For page.jpg only the start of the log line is fixed; the decoder's reason follows it.
    const QString notAnImage = QStringLiteral("error|Cannot download ") + FServer.Url(QStringLiteral("/page.jpg")) +
                               QStringLiteral(" Cannot read image");
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                            [&notAnImage](const QString& Entry) { return Entry.startsWith(notAnImage); }));
    EXPECT_TRUE(entries.contains(QStringLiteral("error|Cannot download ") + FServer.Url(QStringLiteral("/huge.jpg")) +
                                 QStringLiteral(" The preview image is larger than 20971520 bytes.")));
}

TEST_F(JsonParserTest, SitePreviewsGetTheChecksOfEveryOutsidePicture)
{
    // The bait counts how often its file is opened. An SVG naming that file must not make the
    // parser read it.
    TBaitPicture bait(TTestEnvironment::NewFolder(QStringLiteral("bait")));
    const QString secret = bait.Path();
    // The content decides, not the name. An SVG, a GIF or a BMP served under a .jpg name is
    // refused with this reason.
    const QString notOurs = QStringLiteral("The picture is neither JPEG, PNG nor WebP.");
    // A PNG header claiming 20000 x 20000 pixels is refused for its size, whether it is named .jpg
    // or .webp.
    const QString huge = QStringLiteral("The picture of 20000 x 20000 pixels is larger than 4096 x 4096 pixels.");
    FServer.Route("/huge.jpg", TLoopbackHttpServer::Answer(PngHeaderClaiming(QSize(20000, 20000))));
    FServer.Route("/huge.webp", TLoopbackHttpServer::Answer(PngHeaderClaiming(QSize(20000, 20000))));
    FServer.Route("/named.jpg", TLoopbackHttpServer::Answer(SvgNaming(secret)));
    FServer.Route("/named.webp", TLoopbackHttpServer::Answer(SvgNaming(secret)));
    FServer.Route("/small.jpg", TLoopbackHttpServer::Answer(SmallGif()));
    FServer.Route("/plain.jpg", TLoopbackHttpServer::Answer(EncodedPicture(QSize(84, 47), "bmp")));
    const struct {
        const char* Link;
        QString Why;
    } cases[] = {{"/huge.jpg", huge},      {"/huge.webp", huge},    {"/named.jpg", notOurs},
                 {"/named.webp", notOurs}, {"/small.jpg", notOurs}, {"/plain.jpg", notOurs}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Link);
        const TVideoInfo video = ReadWithThumbnail(FServer.Url(QString::fromLatin1(c.Link)));
        EXPECT_TRUE(video.ImagePath().isEmpty());
        EXPECT_EQ(QDir(FTempDir).entryList(QDir::Files | QDir::Hidden), QStringList());
        const QStringList entries = LoggedEntries();
        const QString start = QStringLiteral("error|Cannot download ") + FServer.Url(QString::fromLatin1(c.Link)) +
                              QStringLiteral(" Cannot read image");
        // Each reason is checked at the end of a log line that starts with the link and Cannot
        // read image.
        EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [&](const QString& Entry) {
            return Entry.startsWith(start) && Entry.endsWith(c.Why);
        })) << entries.filter(QStringLiteral("Cannot")).join('\n').toStdString();
    }
    EXPECT_EQ(bait.Opens(), 0) << "the file the SVG names was never opened";
}

TEST_F(JsonParserTest, AFailedFirstLinkLeavesOnlyThePreviewOfTheSecond)
{
    // The first link answers with a page, the second with a picture.
    FServer.Route("/vi/abc/maxresdefault.webp", TLoopbackHttpServer::Answer("<html>consent</html>"));
    FServer.Route("/vi/abc/mqdefault.webp", TLoopbackHttpServer::Answer(EncodedPicture(QSize(320, 180), "webp")));
    // The first link's body must not stay behind once the second link succeeds.
    const TVideoInfo video = ReadWithThumbnail(FServer.Url(QStringLiteral("/vi/abc/maxresdefault.webp")));
    ASSERT_FALSE(video.ImagePath().isEmpty());
    const QString stub = QFileInfo(video.ImagePath()).completeBaseName();
    // Sorted by name, the folder holds exactly the second link's WebP and the JPEG made from it.
    EXPECT_EQ(QDir(FTempDir).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({stub + QStringLiteral(".jpeg"), stub + QStringLiteral(".webp")}));
}

TEST_F(JsonParserTest, AStalledPreviewHostIsGivenUpOnceForBothLinks)
{
    // Both links would answer only after a minute; one limit covers the two of them.
    TLoopbackHttpServer::TResponse stalled = TLoopbackHttpServer::Answer(EncodedPicture(QSize(320, 180), "jpeg"));
    // Each answer waits 60 seconds, far beyond the 10-second limit the log names.
    stalled.DelayMs = 60000;
    FServer.Route("/vi/abc/maxresdefault.jpg", stalled);
    FServer.Route("/vi/abc/mqdefault.jpg", stalled);
    const TVideoInfo video = ReadWithThumbnail(FServer.Url(QStringLiteral("/vi/abc/maxresdefault.jpg")));
    EXPECT_TRUE(video.ImagePath().isEmpty());
    EXPECT_EQ(video.Title(), QStringLiteral("Clip"));
    // The first link's request uses up the whole limit, so the second link is never requested.
    EXPECT_EQ(FServer.RequestCount("/vi/abc/maxresdefault.jpg"), 1);
    EXPECT_EQ(FServer.RequestCount("/vi/abc/mqdefault.jpg"), 0) << "the limit was spent on the first link";
    const QString limit = QStringLiteral(" The preview image took longer than 10 seconds.");
    const QStringList entries = LoggedEntries();
    // Both links are still logged as having run out of time.
    for (const char* link : {"/vi/abc/maxresdefault.jpg", "/vi/abc/mqdefault.jpg"})
        EXPECT_TRUE(
            entries.contains(QStringLiteral("error|Cannot download ") + FServer.Url(QString::fromLatin1(link)) + limit))
            << link;
    // Nothing of the stalled fetch remains in the preview folder.
    EXPECT_EQ(QDir(FTempDir).entryList(QDir::Files | QDir::Hidden), QStringList());
}

} // namespace
