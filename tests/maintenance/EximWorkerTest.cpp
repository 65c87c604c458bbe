// Export files written and read through real zip archives on disk.
#include "base/Utils.JsonSerializer.h"
#include "base/Utils.ZipReader.h"
#include "common/FileSizeLimit.h"
#include "common/HandMadeZip.h"
#include "common/TestEnvironment.h"
#include "common/VideoInfoFixtures.h"
#include "maintenance/Exim.Worker.h"
#include "maintenance/Types.EximData.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// Archives made and read by hand with libzip

struct TReadEntry {
    // Content is the entry's unpacked bytes; Method is the compression method the archive records
    // for it, which the export test compares with TZipReader::kDeflate.
    QByteArray Content;
    int Method = 0;
};

// Every entry of the archive by name, and the names in archive order.
std::map<QString, TReadEntry> ReadZip(const QString& Path, QStringList* Order = nullptr)
{
    // Keyed by name, so a name that appears twice keeps only its later entry in the map, while
    // Order still lists it twice.
    std::map<QString, TReadEntry> entries;
    QString error;
    // Calls the two-argument ReadZip overload, which fills error instead of returning it.
    for (const TReadZipEntry& entry : ReadZip(Path, error)) {
        if (Order)
            Order->append(entry.Name);
        entries[entry.Name] = TReadEntry{entry.Content, entry.Method};
    }
    // Checked after the loop, so a read error fails the test but the entries read before it are
    // still returned.
    EXPECT_EQ(error, QString());
    return entries;
}

// Every file and folder below Folder, relative to it.
QStringList TreeOf(const QString& Folder)
{
    QStringList paths;
    // Hidden and System entries are included so that any leftover from an import or export shows
    // up, however it is flagged; NoDotAndDotDot keeps "." and ".." out.
    QDirIterator it(Folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(QDir(Folder).relativeFilePath(it.next()));
    // Sorted so the comparison does not depend on the order in which the file system lists
    // entries.
    paths.sort();
    return paths;
}

// ---------------------------------------------------------------------------------------------
// Videos and records

std::unique_ptr<TEncodingTemplate> Template(qint32 Id, const QString& Title, const QString& CommandLine,
                                            const QString& Extension)
{
    // Every template made here is marked iftVideo; only id, title, command line and extension
    // reach the exported text.
    auto item = std::make_unique<TEncodingTemplate>();
    item->SetId(Id);
    item->SetTitle(Title);
    item->SetCommandLine(CommandLine);
    item->SetOutputExtension(Extension);
    item->SetInterfaceFormatType(iftVideo);
    return item;
}

// A video as a row holds it: per-video entries that refer to the catalogue's format lists.
std::unique_ptr<TVideoInfo> Video(const QString& Url, const QString& Title, const TInterfaceFormatList& Catalogue)
{
    auto info = std::make_unique<TVideoInfo>();
    info->SetUrl(Url);
    info->SetTitle(Title);
    // Each per-video entry is made with CreateReference from a catalogue entry; the round trip
    // test later checks that the read-back video owns format lists separate from the catalogue's.
    for (const auto& entry : Catalogue)
        info->InterfaceFormats().push_back(
            std::make_unique<TInterfaceFormat>(TInterfaceFormat::CreateReference(*entry)));
    // Selects the last catalogue entry: with the two-entry catalogue of SetUp that is 1, the value
    // the round trip expects back.
    info->SetSelectedFormatIndex(static_cast<qint32>(Catalogue.size()) - 1);
    // The braces are written literally; the expected record text carries the same path unchanged.
    info->SetImagePath(QStringLiteral("/tmp/NorvanVideoDownloader/{PREVIEW}.jpg"));
    // Index 0 is the empty-code "No subtitles" item, index 1 is English, and the selection of 1
    // points at English.
    info->Subtitles() = {{QString(), QStringLiteral("No subtitles"), QString()},
                         {QStringLiteral("en"), QStringLiteral("English"), QStringLiteral("vtt")}};
    info->SetSelectedSubtitleIndex(1);
    // 3725 seconds, written as "duration":3725.
    info->SetDuration(3725);
    return info;
}

class EximWorkerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A new folder per test, so TreeOf sees only what that test and the worker wrote.
        FRoot = TTestEnvironment::NewFolder(QStringLiteral("exim"));
        FFile = FRoot + QStringLiteral("/list.nvf");
        // Index 7 has one format code and index 9 has two; the expected record text shows these
        // formats numbered 1, 2 and 3 in this order, each with its entry's index as
        // interfaceFormatId.
        FCatalogue = MakeCatalogue({{7, QStringLiteral("1080p MP4"), {QStringLiteral("137")}},
                                    {9, QStringLiteral("M4A"), {QStringLiteral("140"), QStringLiteral("139")}}});
        // The audio type, ftAudio and tofM4a are not part of the written text; the catalogue test
        // uses them to see RestoreFromCatalogue bring them back.
        FCatalogue[1]->SetInterfaceFormatType(iftAudio);
        for (const auto& format : FCatalogue[1]->AvailableFormats()) {
            format->SetFileType(ftAudio);
            format->SetTempOutputFormat(tofM4a);
        }
        // The do-not-convert template comes first and is written with id -1; the MP3 template has
        // id 3.
        FTemplates.push_back(TEncodingTemplate::CreateDoNotConvert());
        FTemplates.push_back(Template(3, QStringLiteral("MP3 320k"), QStringLiteral(" -i %INPUT% -b:a 320k %OUTPUT%"),
                                      QStringLiteral(".mp3")));
    }

    // The pointers refer into FTemplates, which the fixture owns, so records built from them must
    // not outlive the fixture.
    std::vector<const TEncodingTemplate*> RowTemplates() const
    {
        std::vector<const TEncodingTemplate*> templates;
        for (const auto& item : FTemplates)
            templates.push_back(item.get());
        return templates;
    }

    // Videos with the given titles, each with a picture of its own but the second.
    void AddVideos(const QStringList& Titles)
    {
        for (const QString& title : Titles) {
            // The number counts videos across all calls, so the first video's URL ends in "v=0"
            // and its folder is "0".
            const int number = static_cast<int>(FVideos.size());
            FVideos.push_back(
                Video(QStringLiteral("https://www.example.com/watch?v=%1").arg(number), title, FCatalogue));
            // Video 1 gets an empty picture; the others get a JPEG 84 + number pixels wide, so
            // videos 0 and 2 have pictures of 84x47 and 86x47.
            FPictures.append(number == 1 ? QByteArray() : EncodedPicture(QSize(84 + number, 47), "jpeg"));
        }
    }

    std::vector<TEximData> Records() const
    {
        std::vector<TEximData> records;
        for (size_t i = 0; i < FVideos.size(); ++i)
            records.emplace_back(FPictures[static_cast<qsizetype>(i)], RowTemplates(), *FVideos[i]);
        return records;
    }

    QString Export()
    {
        QString error;
        // Writes with the current format version; the error stays empty on success.
        TEximWorker::WriteToDisk(TEximWorker::kFormatVersion, Records(), FFile, error);
        return error;
    }

    QString Import(std::vector<TEximData>& Read, const TEximLimits& Limits = TEximLimits())
    {
        QString error;
        // Unless a test passes its own limits, the default ones apply, whose MaxVideos is 100000
        // as a later test checks.
        TEximWorker::ReadFromFile(TEximWorker::kFormatVersion, FFile, Read, error, Limits);
        return error;
    }

    QStringList ReadTitles(const std::vector<TEximData>& Read) const
    {
        QStringList titles;
        for (const TEximData& record : Read)
            titles.append(record.VideoInfo()->Title());
        return titles;
    }

    QString FRoot;
    QString FFile;
    TInterfaceFormatList FCatalogue;
    TEncodingTemplateList FTemplates;
    std::vector<std::unique_ptr<TVideoInfo>> FVideos;
    QList<QByteArray> FPictures;
};

// The "vi" line of the first video of the fixture, written by hand.
QByteArray ExpectedRecordLine(qsizetype PictureSize)
{
    // The whole "vi" text is one line ending in CRLF: non-ASCII characters are escaped with
    // uppercase hex, the emoji as a surrogate pair, and the small picture shows a capacity of
    // 8192, where 8193 bytes show 16384 and an empty picture 0.
    return QByteArrayLiteral("{\"imageData\":{\"size\":") + QByteArray::number(PictureSize) +
           QByteArrayLiteral(
               ",\"position\":0,\"capacity\":8192},"
               "\"templates\":{\"listHelper\":["
               "{\"id\":-1,\"title\":\"Do not convert\",\"commandLine\":\"\",\"outputExtension\":\"\"},"
               "{\"id\":3,\"title\":\"MP3 320k\",\"commandLine\":\" -i %INPUT% -b:a 320k %OUTPUT%\","
               "\"outputExtension\":\".mp3\"}]},"
               "\"videoInfo\":{\"url\":\"https://www.example.com/watch?v=0\","
               "\"title\":\"Caf\\u00E9 \\\"\\u00DC\\\" \\uD83D\\uDE00\","
               "\"interfaceFormats\":{\"listHelper\":["
               "{\"index\":7,\"text\":\"1080p MP4\",\"availableFormats\":{\"listHelper\":["
               "{\"id\":1,\"formatCode\":\"137\",\"info\":\"\",\"typeStr\":\"\",\"interfaceFormatId\":7,"
               "\"format\":\"\"}]},\"selectedFormatIndex\":0},"
               "{\"index\":9,\"text\":\"M4A\",\"availableFormats\":{\"listHelper\":["
               "{\"id\":2,\"formatCode\":\"140\",\"info\":\"\",\"typeStr\":\"\",\"interfaceFormatId\":9,"
               "\"format\":\"\"},"
               "{\"id\":3,\"formatCode\":\"139\",\"info\":\"\",\"typeStr\":\"\",\"interfaceFormatId\":9,"
               "\"format\":\"\"}]},\"selectedFormatIndex\":0}]},"
               "\"selectedFormatIndex\":1,"
               "\"imagePath\":\"/tmp/NorvanVideoDownloader/{PREVIEW}.jpg\","
               "\"subtitles\":{\"listHelper\":[[\"\",\"No subtitles\",\"\"],[\"en\",\"English\",\"vtt\"]]},"
               "\"selectedSubtitleIndex\":1,\"duration\":3725}}\r\n");
}

} // namespace

TEST(JsonSerializer, WritesCompactAsciiWithFourDigitEscapes)
{
    const struct {
        QString Text;
        QByteArray Json;
    } cases[] = {
        {QStringLiteral("plain text / 100%"), "\"plain text / 100%\""},
        {QStringLiteral("quote \" and backslash \\"), "\"quote \\\" and backslash \\\\\""},
        {QStringLiteral("line\nbreak\ttab\r\x01"), "\"line\\u000Abreak\\u0009tab\\u000D\\u0001\""},
        {QString(QChar(0x7F)) + QChar(0x80), "\"\x7F\\u0080\""},
        {QStringLiteral("Grüße – 日本"), "\"Gr\\u00FC\\u00DFe \\u2013 \\u65E5\\u672C\""},
        {QString::fromUtf8("\xF0\x9F\x98\x80"), "\"\\uD83D\\uDE00\""},
        {QString(), "\"\""},
    };
    for (const auto& c : cases) {
        QByteArray out;
        TJsonSerializeUtil::AppendString(out, c.Text);
        EXPECT_EQ(out, c.Json) << c.Text.toStdString();
    }
    // 9007199254740993 is 2^53 + 1, which a double cannot hold; the exact digits show that
    // integers are not written through a double.
    EXPECT_EQ(TJsonSerializeUtil::SerializeToJson({{QLatin1String("Id"), qint64(-1)},
                                                   {QLatin1String("Title"), QStringLiteral("Ä")},
                                                   {QLatin1String("Big"), qint64(9007199254740993)}}),
              QByteArray("{\"Id\":-1,\"Title\":\"\\u00C4\",\"Big\":9007199254740993}"));

    // Lists are objects around an array; nested containers get their commas right.
    TJsonWriter writer;
    // The writer tracks per nesting level whether a comma is due: the empty list "a" needs none
    // inside, "b" needs one between its two arrays, and "c" needs one before it.
    writer.BeginObject();
    writer.Name(QLatin1String("a"));
    // BeginList writes {"listHelper":[ and EndList closes it with ]}, the form the export uses for
    // every list.
    writer.BeginList();
    writer.EndList();
    writer.Name(QLatin1String("b"));
    writer.BeginList();
    writer.BeginArray();
    writer.String(u"x");
    writer.Number(1);
    writer.EndArray();
    writer.BeginArray();
    writer.EndArray();
    writer.EndList();
    writer.Name(QLatin1String("c"));
    writer.Null();
    writer.EndObject();
    EXPECT_EQ(writer.Text(), QByteArray(R"({"a":{"listHelper":[]},"b":{"listHelper":[["x",1],[]]},"c":null})"));
}

TEST_F(EximWorkerTest, ThreeVideosGiveTheVersionAndNumberedFoldersWithTheHandMadeTexts)
{
    AddVideos({QStringLiteral("Café \"Ü\" ") + QString::fromUtf8("\xF0\x9F\x98\x80"), QStringLiteral("No preview"),
               QStringLiteral("Third")});
    // ASSERT so the archive checks below do not run when the export failed.
    ASSERT_EQ(Export(), QString());

    QStringList order;
    const std::map<QString, TReadEntry> entries = ReadZip(FFile, &order);
    // The version comes first, then each folder in number order with its entries et, ss.jpg, vi;
    // video 1 has a picture entry although its picture is empty.
    EXPECT_EQ(order, QStringList({"version", "0/et", "0/ss.jpg", "0/vi", "1/et", "1/ss.jpg", "1/vi", "2/et", "2/ss.jpg",
                                  "2/vi"}));
    for (const auto& [name, entry] : entries)
        EXPECT_EQ(entry.Method, TZipReader::kDeflate) << name.toStdString();
    // The format version is written as decimal text; the versions test below shows that 3 is
    // refused and that 0 and 1 are read.
    EXPECT_EQ(entries.at("version").Content, QByteArray("2"));
    EXPECT_EQ(entries.at("0/ss.jpg").Content, FPictures[0]);
    // An empty picture is still written as an entry; without an ss.jpg the reader reports "No
    // preview image".
    EXPECT_EQ(entries.at("1/ss.jpg").Content, QByteArray()) << "a video without picture has an empty one";
    EXPECT_EQ(entries.at("2/ss.jpg").Content, FPictures[2]);
    // The "et" text has one JSON object per template, each line ending in CRLF, with member names
    // capitalised, unlike the lowercase ones in the "templates" list of "vi".
    const QByteArray templates =
        "{\"Id\":-1,\"Title\":\"Do not convert\",\"CommandLine\":\"\",\"OutputExtension\":\"\"}\r\n"
        "{\"Id\":3,\"Title\":\"MP3 320k\",\"CommandLine\":\" -i %INPUT% -b:a 320k %OUTPUT%\","
        "\"OutputExtension\":\".mp3\"}\r\n";
    for (const char* name : {"0/et", "1/et", "2/et"})
        EXPECT_EQ(entries.at(name).Content, templates) << name;
    // Compares the first record with the full hand-written line, using the real size of its
    // picture.
    EXPECT_EQ(entries.at("0/vi").Content, ExpectedRecordLine(FPictures[0].size()));
    // The empty picture: its size and capacity are 0.
    EXPECT_TRUE(entries.at("1/vi").Content.startsWith(R"({"imageData":{"size":0,"position":0,"capacity":0},)"))
        << entries.at("1/vi").Content.left(80).toStdString();

    // The rows' own objects are untouched.
    EXPECT_EQ(FVideos[0]->InterfaceFormats().size(), 2u);
    EXPECT_EQ(FCatalogue[1]->AvailableFormats().size(), 2u);
    EXPECT_EQ(FTemplates.size(), 2u);
}

TEST_F(EximWorkerTest, EmptyTemplateListsAndVideosWithoutFormatsWriteEmptyForms)
{
    auto info = std::make_unique<TVideoInfo>();
    info->SetUrl(QStringLiteral("https://a"));
    std::vector<TEximData> records;
    // 8193 bytes, one over 8192, so the expected text shows a capacity of 16384.
    records.emplace_back(QByteArray(8193, 'p'), std::vector<const TEncodingTemplate*>(), *info);
    QString error;
    // The version is passed as the literal 2 rather than through kFormatVersion.
    TEximWorker::WriteToDisk(2, records, FFile, error);
    ASSERT_EQ(error, QString());
    const auto entries = ReadZip(FFile);
    // No templates give an empty "et", without even a line break.
    EXPECT_EQ(entries.at("0/et").Content, QByteArray());
    // A video without formats still writes selectedFormatIndex 0, and its empty lists appear as
    // {"listHelper":[]}.
    EXPECT_EQ(entries.at("0/vi").Content,
              QByteArray(R"({"imageData":{"size":8193,"position":0,"capacity":16384},"templates":{"listHelper":[]},)"
                         R"("videoInfo":{"url":"https://a","title":"","interfaceFormats":{"listHelper":[]},)"
                         R"("selectedFormatIndex":0,"imagePath":"","subtitles":{"listHelper":[]},)"
                         R"("selectedSubtitleIndex":0,"duration":0}})"
                         "\r\n"));
}

// What the download archive knows a video by travels with it; a video the engine did not name
// writes no member for it, so the file stays as older versions read it.
TEST_F(EximWorkerTest, TheEnginesNameOfAVideoTravelsOnlyWhereItIsKnown)
{
    AddVideos({QStringLiteral("Named"), QStringLiteral("Unnamed")});
    // Only the first video gets an extractor key and a video id.
    FVideos[0]->SetExtractorKey(QStringLiteral("Youtube"));
    FVideos[0]->SetVideoId(QStringLiteral("dQw4w9WgXcQ"));
    ASSERT_EQ(Export(), QString());
    const auto entries = ReadZip(FFile);
    // The two members follow "duration", at the end of the video object.
    EXPECT_TRUE(
        entries.at("0/vi").Content.contains(R"("duration":3725,"extractorKey":"Youtube","videoId":"dQw4w9WgXcQ"}})"))
        << entries.at("0/vi").Content.toStdString();
    // The second video's text holds neither member name.
    EXPECT_FALSE(entries.at("1/vi").Content.contains("extractorKey"));
    EXPECT_FALSE(entries.at("1/vi").Content.contains("videoId"));

    std::vector<TEximData> read;
    ASSERT_EQ(Import(read), QString());
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].VideoInfo()->ExtractorKey(), QStringLiteral("Youtube"));
    EXPECT_EQ(read[0].VideoInfo()->VideoId(), QStringLiteral("dQw4w9WgXcQ"));
    // A video written without them reads them back as empty strings.
    EXPECT_EQ(read[1].VideoInfo()->ExtractorKey(), QString());
    EXPECT_EQ(read[1].VideoInfo()->VideoId(), QString());
}

TEST_F(EximWorkerTest, ARoundTripGivesBackEveryVideoWithItsPictureAndTemplates)
{
    AddVideos({QStringLiteral("Café \"Ü\" ") + QString::fromUtf8("\xF0\x9F\x98\x80"), QStringLiteral("No preview"),
               QStringLiteral("Ελληνικά / 日本語")});
    ASSERT_EQ(Export(), QString());
    std::vector<TEximData> read;
    ASSERT_EQ(Import(read), QString());
    ASSERT_EQ(read.size(), 3u);
    for (size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        const TVideoInfo& original = *FVideos[i];
        const TVideoInfo& info = *read[i].VideoInfo();
        EXPECT_EQ(info.Url(), original.Url());
        EXPECT_EQ(info.Title(), original.Title());
        // FormatChoices and SubtitleChoices come from the fixtures header and compare the read
        // video's lists with those of the video that was written.
        EXPECT_EQ(FormatChoices(info), FormatChoices(original));
        // 1 comes from Video, which selects the last of the two catalogue entries.
        EXPECT_EQ(info.SelectedFormatIndex(), 1);
        EXPECT_EQ(info.ImagePath(), original.ImagePath());
        EXPECT_EQ(SubtitleChoices(info), SubtitleChoices(original));
        EXPECT_EQ(info.SelectedSubtitleIndex(), 1);
        EXPECT_EQ(info.Duration(), 3725);
        // This includes the empty picture of video 1, which comes back empty.
        EXPECT_EQ(read[i].ImageData(), FPictures[static_cast<qsizetype>(i)]);
        ASSERT_EQ(read[i].Templates().size(), 2u);
        EXPECT_EQ(read[i].Templates()[1]->Id(), 3);
        EXPECT_EQ(read[i].Templates()[1]->Title(), QStringLiteral("MP3 320k"));
        EXPECT_EQ(read[i].Templates()[1]->CommandLine(), QStringLiteral(" -i %INPUT% -b:a 320k %OUTPUT%"));
        EXPECT_EQ(read[i].Templates()[1]->OutputExtension(), QStringLiteral(".mp3"));
        // The do-not-convert template keeps its id of -1 through the file.
        EXPECT_EQ(read[i].Templates()[0]->Id(), -1);
        // The video's own formats, not the catalogue's objects.
        EXPECT_NE(&info.InterfaceFormats()[0]->AvailableFormats(), &FCatalogue[0]->AvailableFormats());
        // The second format of the M4A entry, code 139: it comes back with id 3 and interface
        // format 9, as the written text has them.
        const TFormat& format = *info.InterfaceFormats()[1]->AvailableFormats()[1];
        EXPECT_EQ(format.Id(), 3);
        EXPECT_EQ(format.InterfaceFormatId(), 9);
    }
}

TEST_F(EximWorkerTest, WhatTheFileDoesNotKeepComesBackFromTheCatalogueById)
{
    AddVideos({QStringLiteral("One")});
    ASSERT_EQ(Export(), QString());
    std::vector<TEximData> read;
    ASSERT_EQ(Import(read), QString());
    // A second Import appends another copy of the one video rather than replacing the first, which
    // gives the two records checked next.
    ASSERT_EQ(Import(read), QString());
    ASSERT_EQ(read.size(), 2u);

    // As read: the first values.
    TVideoInfo& info = *read[0].OwnedVideoInfo();
    // The file does not keep types or output formats, so as read they hold the reader's values:
    // here even the 1080p MP4 entry reads as iftAudio, ftAudio and tofMp4.
    EXPECT_EQ(info.InterfaceFormats()[0]->InterfaceFormatType(), iftAudio);
    EXPECT_EQ(info.InterfaceFormats()[0]->AvailableFormats()[0]->FileType(), ftAudio);
    EXPECT_EQ(info.InterfaceFormats()[0]->AvailableFormats()[0]->TempOutputFormat(), tofMp4);

    // Matched to the catalogue by id, the first entry takes the catalogue's iftVideo and ftVideo,
    // and the M4A formats take tofM4a.
    TEximWorker::RestoreFromCatalogue(info, FCatalogue);
    EXPECT_EQ(info.InterfaceFormats()[0]->InterfaceFormatType(), iftVideo);
    EXPECT_EQ(info.InterfaceFormats()[0]->AvailableFormats()[0]->FileType(), ftVideo);
    EXPECT_EQ(info.InterfaceFormats()[1]->InterfaceFormatType(), iftAudio);
    for (const auto& format : info.InterfaceFormats()[1]->AvailableFormats())
        EXPECT_EQ(format->TempOutputFormat(), tofM4a);
    // Selecting the 1080p MP4 entry only reports subtitle support once its video type has been
    // restored.
    info.SetSelectedFormatIndex(0);
    EXPECT_TRUE(info.DoesSelectedFormatSupportSubtitles());

    // A catalogue without the video formats: those keep the first values.
    TVideoInfo& other = *read[1].OwnedVideoInfo();
    // Removes the index-7 entry, so the catalogue holds only the M4A entry.
    FCatalogue.erase(FCatalogue.begin());
    TEximWorker::RestoreFromCatalogue(other, FCatalogue);
    // An entry not found in the catalogue keeps what was read, while the M4A entry is still
    // restored.
    EXPECT_EQ(other.InterfaceFormats()[0]->InterfaceFormatType(), iftAudio);
    EXPECT_EQ(other.InterfaceFormats()[0]->AvailableFormats()[0]->FileType(), ftAudio);
    EXPECT_EQ(other.InterfaceFormats()[1]->AvailableFormats()[0]->TempOutputFormat(), tofM4a);
}

TEST_F(EximWorkerTest, ElevenVideosComeBackInTheirOrder)
{
    QStringList titles;
    // Eleven videos, so that folders 0 to 10 exist and folder order can be checked.
    for (int i = 0; i < 11; ++i)
        titles.append(QStringLiteral("Video %1").arg(i));
    AddVideos(titles);
    ASSERT_EQ(Export(), QString());
    std::vector<TEximData> read;
    ASSERT_EQ(Import(read), QString());
    // The reader orders folders by number: by text, "10" would come between "1" and "2".
    EXPECT_EQ(ReadTitles(read), titles) << "folder 10 after folder 9, not after folder 1";
}

TEST_F(EximWorkerTest, AFailedExportLeavesTheFileThatWasThere)
{
    // The archive that was there before, which a failed export must leave in place.
    WriteFile(FFile, "the list of yesterday");
    // Ten pictures that do not compress: each staging file fits under the limit, the archive not.
    for (int i = 0; i < 10; ++i) {
        FVideos.push_back(Video(QStringLiteral("https://a/%1").arg(i), QStringLiteral("V"), FCatalogue));
        // Each picture is 6000 bytes; ten of them add up to about 60000, well over the limit of
        // 20000.
        QByteArray noise(6000, '\0');
        // Seeding with i makes the pictures differ and repeat from run to run; 6000 / 4 = 1500
        // words fill all 6000 bytes.
        QRandomGenerator(i).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
        FPictures.append(noise);
    }
    QString error;
    {
        // The limit's scope ends with this block, so the export after it runs without the limit.
        const TFileSizeLimit limit(20000);
        error = Export();
    }
    EXPECT_FALSE(error.isEmpty());
    // The earlier contents are still there byte for byte.
    EXPECT_EQ(ReadFile(FFile), QByteArray("the list of yesterday"));
    // No staging folder or partial archive is left beside the file.
    EXPECT_EQ(TreeOf(FRoot), QStringList({"list.nvf"})) << "no half archive";

    // Without the limit the same export replaces it.
    ASSERT_EQ(Export(), QString());
    // 31 entries: the version plus three entries for each of the ten videos.
    EXPECT_EQ(ReadZip(FFile).size(), 31u);
}

TEST_F(EximWorkerTest, FileVersionsAndMissingPartsGiveTheirMessages)
{
    AddVideos({QStringLiteral("Zero")});
    ASSERT_EQ(Export(), QString());
    const auto exported = ReadZip(FFile);
    // Copies the named entry's unpacked bytes from the exported archive into an entry for
    // WriteZip.
    auto entry = [&](const char* Name) { return TZipEntry{QLatin1String(Name), exported.at(Name).Content}; };
    // Picture, templates and video text of folder 0, in that order.
    const TZipEntry video[] = {entry("0/ss.jpg"), entry("0/et"), entry("0/vi")};

    const struct {
        const char* Case;
        std::vector<TZipEntry> Entries;
        // An empty Error means success when Titles are given and any "Corrupted file. " message
        // otherwise.
        QString Error;
        // Titles expected even when an error is reported: a broken folder leaves the readable ones
        // in, as in "no templates", where the error is reported and "Zero" still comes back.
        QStringList Titles;
    } cases[] = {
        {"version 3", {{"version", "3"}, video[0], video[1], video[2]}, "Unsupported or old file version.", {}},
        {"version 1", {{"version", "1"}, video[0], video[1], video[2]}, "", {"Zero"}},
        {"version 0", {{"version", "0"}, video[0], video[1], video[2]}, "", {"Zero"}},
        {"no version", {video[0], video[1], video[2]}, "Unable to detect file version.", {}},
        {"version not a number",
         {{"version", "two"}, video[0], video[1], video[2]},
         "Unable to detect file version.",
         {}},
        {"only the version", {{"version", "2"}}, "File does not contain video data", {}},
        {"no templates", {{"version", "2"}, video[0], video[2]}, "Corrupted file. No encoding params.", {"Zero"}},
        {"no picture",
         {{"version", "2"}, video[1], video[2], {"1/ss.jpg", ""}, {"1/et", ""}, {"1/vi", video[2].Content}},
         "Corrupted file. No preview image.",
         {"Zero"}},
        {"no video", {{"version", "2"}, video[0], video[1]}, "Corrupted file. No formats.", {}},
        {"video data not an object",
         {{"version", "2"},
          {"0/ss.jpg", ""},
          {"0/vi", "[1,2]\r\n"},
          {"1/ss.jpg", ""},
          {"1/et", ""},
          {"1/vi", video[2].Content}},
         "Corrupted file. The text is not a JSON object.",
         {"Zero"}},
        {"video data not JSON",
         {{"version", "2"}, {"0/ss.jpg", ""}, {"0/et", ""}, {"0/vi", "{\"videoInfo\":"}},
         "",
         {}},
        {"a title that is a number",
         {{"version", "2"}, {"0/ss.jpg", ""}, {"0/vi", "{\"videoInfo\":{\"title\":5}}"}},
         "Corrupted file. \"title\" is not a string.",
         {}},
        {"a template line that is not JSON",
         {{"version", "2"}, video[0], {"0/et", "{\"Id\":1}\r\nnot json\r\n"}, video[2]},
         "",
         {}},
        // Two broken folders: the last message is the one that stays.
        {"two broken folders",
         {{"version", "2"}, {"0/vi", ""}, {"1/ss.jpg", ""}, {"2/ss.jpg", ""}, {"2/et", ""}, {"2/vi", video[2].Content}},
         "Corrupted file. No formats.",
         {"Zero"}},
    };
    // Each case overwrites the same file and reads it with fresh output.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        WriteZip(FFile, c.Entries);
        std::vector<TEximData> read;
        const QString error = Import(read);
        // Three checks: a clean read, some corruption message, or the exact message given.
        if (c.Error.isEmpty() && !c.Titles.isEmpty())
            EXPECT_EQ(error, QString());
        else if (c.Error.isEmpty())
            EXPECT_TRUE(error.startsWith(QStringLiteral("Corrupted file. "))) << error.toStdString();
        else
            EXPECT_EQ(error, c.Error);
        // The titles are checked in every case, so a folder that fails must not appear among them.
        EXPECT_EQ(ReadTitles(read), c.Titles);
    }
}

TEST_F(EximWorkerTest, ControlCharactersOfATitleAreReadAsBlanks)
{
    // The title holds a line break, a NUL and DEL as JSON escapes.
    WriteZip(FFile, {{"version", "2"},
                     {"0/ss.jpg", ""},
                     {"0/et", ""},
                     {"0/vi", "{\"videoInfo\":{\"url\":\"https://a\",\"title\":\"one\\ntwo\\u0000three\\u007F\"}}"}});
    std::vector<TEximData> read;
    EXPECT_EQ(Import(read), QString());
    ASSERT_EQ(read.size(), 1u);
    // Each of the three control characters becomes one space: "one two three ".
    EXPECT_EQ(read[0].VideoInfo()->Title(), QStringLiteral("one two three "));
}

TEST_F(EximWorkerTest, HostileArchivesAreRefusedWhole)
{
    // The smallest video text the reader accepts alongside an empty picture and empty templates.
    const QString vi = QStringLiteral("{\"videoInfo\":{\"url\":\"https://a\",\"title\":\"t\"}}");
    const std::vector<TZipEntry> video = {{"version", "2"}, {"0/ss.jpg", ""}, {"0/et", ""}, {"0/vi", vi.toUtf8()}};
    // The path the escaping entries aim at; it must never come into being.
    const QString outside = FRoot + QStringLiteral("/evil");
    const struct {
        const char* Case;
        // The entry is added to an otherwise complete archive, so its refusal alone decides the
        // result.
        TZipEntry Entry;
        QString Error;
    } cases[] = {
        {"parent folder", {"../evil", "x"}, "the entry \"../evil\" points outside its folder"},
        {"deeper parent", {"0/../../evil", "x"}, "the entry \"0/../../evil\" points outside its folder"},
        {"backslashes", {"..\\evil", "x"}, "the entry \"..\\evil\" points outside its folder"},
        {"absolute name", {QFile::encodeName(outside), "x"}, "points outside its folder"},
        {"drive", {"C:/evil", "x"}, "the entry \"C:/evil\" points outside its folder"},
        {"link", {"1/ss.jpg", QFile::encodeName(outside), true}, "the entry \"1/ss.jpg\" is a link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        std::vector<TZipEntry> entries = video;
        // The bad entry follows a readable video, yet nothing is read: the archive is refused as a
        // whole.
        entries.push_back(c.Entry);
        WriteZip(FFile, entries);
        std::vector<TEximData> read;
        const QString error = Import(read);
        EXPECT_TRUE(error.contains(c.Error)) << error.toStdString();
        EXPECT_TRUE(read.empty());
        // Nothing was written outside the folder.
        EXPECT_FALSE(QFileInfo::exists(outside));
        // Nor was anything unpacked into the folder itself.
        EXPECT_EQ(TreeOf(FRoot), QStringList({"list.nvf"})) << "nothing else was written";
    }

    // Harmless dots and slashes stay inside and read as usual.
    WriteZip(FFile, {{"./version", "2"}, {"0//ss.jpg", ""}, {"0/./et", ""}, {"0/vi", vi.toUtf8()}});
    std::vector<TEximData> read;
    EXPECT_EQ(Import(read), QString());
    EXPECT_EQ(read.size(), 1u);
}

TEST_F(EximWorkerTest, ArchivesBeyondTheLimitsAreRefusedAsBombs)
{
    const QByteArray vi = "{\"videoInfo\":{\"url\":\"https://a\",\"title\":\"t\"}}";
    // Six entries, 1000 bytes per entry and 2500 in all.
    TEximLimits small;
    small.MaxEntries = 6;
    small.MaxEntryBytes = 1000;
    small.MaxTotalBytes = 2500;
    const struct {
        const char* Case;
        std::vector<TZipEntry> Entries;
        TEximLimits Limits;
    } cases[] = {
        {"too many entries",
         {{"version", "2"}, {"0/ss.jpg", ""}, {"0/et", ""}, {"0/vi", vi}, {"1/ss.jpg", ""}, {"1/et", ""}, {"1/vi", vi}},
         small},
        {"one entry too large",
         {{"version", "2"}, {"0/ss.jpg", QByteArray(1001, 'z')}, {"0/et", ""}, {"0/vi", vi}},
         small},
        {"too large together",
         {{"version", "2"},
          {"0/ss.jpg", QByteArray(900, 'z')},
          {"0/et", ""},
          {"0/vi", vi},
          {"1/ss.jpg", QByteArray(900, 'z')},
          {"2/ss.jpg", QByteArray(900, 'z')}},
         small},
        // 17 MiB of zeros pack into some 17 KiB: refused by the default limits before anything is read.
        {"a real bomb", {{"version", "2"}, {"0/ss.jpg", QByteArray(17 << 20, '\0')}, {"0/et", ""}, {"0/vi", vi}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        WriteZip(FFile, c.Entries);
        // The archive on disk stays under 1 MiB, so any refusal comes from the unpacked sizes and
        // the entry count, not from the file's size.
        ASSERT_LT(QFileInfo(FFile).size(), 1 << 20);
        std::vector<TEximData> read;
        const QString error = Import(read, c.Limits);
        // Either message is accepted, one for the count and one for the sizes: 7 entries against
        // 6, 1001 bytes against 1000, and 3 × 900 = 2700 plus the video text against 2500.
        EXPECT_TRUE(error.contains(QStringLiteral("more entries")) || error.contains(QStringLiteral("too large")))
            << error.toStdString();
        EXPECT_TRUE(read.empty());
        // Refused archives leave nothing unpacked on disk.
        EXPECT_EQ(TreeOf(FRoot), QStringList({"list.nvf"})) << "nothing else was written";
    }
}

TEST_F(EximWorkerTest, SizesTheArchiveStatesAreNotTrusted)
{
    // An entry of 5000 bytes whose headers claim 10.
    WriteZip(FFile, {{"version", QByteArray(5000, ' ') + '2'}, {"0/ss.jpg", ""}, {"0/vi", "{}"}});
    QByteArray bytes = ReadFile(FFile);
    // A ZIP local file header starts with PK 3 4 and a central directory header with PK 1 2.
    const qsizetype local = bytes.indexOf(QByteArray("PK\x03\x04", 4));
    const qsizetype central = bytes.indexOf(QByteArray("PK\x01\x02", 4));
    ASSERT_EQ(local, 0);
    ASSERT_GT(central, 0);
    // In the ZIP format the uncompressed size sits at offset 22 of the local header and at offset
    // 24 of the central header.
    for (const qsizetype at : {local + 22, central + 24}) {
        // Confirms that the field holds 5001 before it is overwritten with 10.
        ASSERT_EQ(qFromLittleEndian<quint32>(bytes.constData() + at), 5001u);
        qToLittleEndian<quint32>(10, bytes.data() + at);
    }
    WriteFile(FFile, bytes);
    TEximLimits limits;
    limits.MaxEntryBytes = 1000;
    std::vector<TEximData> read;
    const QString error = Import(read, limits);
    // The headers claim 10 bytes, under the limit of 1000, yet the entry is refused by name: the
    // limit is applied to the bytes actually unpacked.
    EXPECT_EQ(error, QStringLiteral("The file is too large for an export file (entry \"version\")."));
    EXPECT_TRUE(read.empty());
}

TEST_F(EximWorkerTest, WhatIsNoArchiveGivesTheArchiveMessage)
{
    WriteFile(FFile, "not a zip archive at all");
    std::vector<TEximData> read;
    const QString error = Import(read);
    // The message starts with the path in quotes, followed by the reason.
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot open \"") + FFile + QStringLiteral("\". ")))
        << error.toStdString();
    EXPECT_TRUE(read.empty());
}

namespace {

// Count copies of Element, separated by commas.
QByteArray Elements(qsizetype Count, const QByteArray& Element)
{
    QByteArray text;
    // Reserves one comma per element, one byte more than the text needs.
    text.reserve(Count * (Element.size() + 1));
    for (qsizetype i = 0; i < Count; ++i)
        text += (i > 0 ? "," : "") + Element;
    return text;
}

// A list as the file keeps it: an object around the array "listHelper".
QByteArray List(qsizetype Count, const QByteArray& Element)
{
    // The same form TJsonWriter gives lists.
    return R"({"listHelper":[)" + Elements(Count, Element) + "]}";
}

// The "vi" text of a video with the given members besides its link and title.
QByteArray VideoWith(const QByteArray& Members)
{
    // Members go after the title, so the caller starts them without a comma.
    return R"({"videoInfo":{"url":"https://a","title":"t",)" + Members + "}}";
}

} // namespace

TEST_F(EximWorkerTest, LongListsLeaveTheirVideoOutAndNameTheLimit)
{
    // Folder 1 holds this video, which should still come in when folder 0 is refused.
    const QByteArray good = R"({"videoInfo":{"url":"https://b","title":"Good"}})";
    const QByteArray format = R"({"index":1,"text":"f"})";
    const QByteArray subtitle = R"(["en","English","vtt"])";
    const struct {
        const char* Case;
        QByteArray Vi;
        QByteArray Et;
        QString Error;
        // A broken "et" ends the reading, as any of its errors does.
        bool Ends = false;
    } cases[] = {
        {"200,000 formats", VideoWith(R"("interfaceFormats":)" + List(200000, format)), "",
         "Video 0 of the file has more than 10000 formats."},
        {"the engine formats of a format count too",
         VideoWith(R"("interfaceFormats":{"listHelper":[{"index":1,"availableFormats":)" +
                   List(10000, R"({"id":1,"formatCode":"18"})") + "}]}"),
         "", "Video 0 of the file has more than 10000 formats."},
        {"subtitles", VideoWith(R"("subtitles":)" + List(10001, subtitle)), "",
         "Video 0 of the file has more than 10000 subtitles."},
        {"templates of the record", R"({"templates":)" + List(10001, "{}") + R"(,"videoInfo":{"title":"t"}})", "",
         "Video 0 of the file has more than 10000 conversion templates."},
        {"template lines", good, QByteArray("{}\r\n").repeated(10001),
         "Video 0 of the file has more than 10000 conversion templates.", true},
        {"values anywhere", VideoWith(R"("junk":[)" + Elements(250000, "0") + "]"), "",
         "Video 0 of the file holds more than 250000 JSON values."},
        {"values of a template line", good, R"({"x":[)" + Elements(250000, "0") + "]}\r\n",
         "Video 0 of the file holds more than 250000 JSON values.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // The case's video goes into folder 0, the good one into folder 1.
        WriteZip(FFile, {{"version", "2"},
                         {"0/ss.jpg", ""},
                         {"0/et", c.Et},
                         {"0/vi", c.Vi},
                         {"1/ss.jpg", ""},
                         {"1/et", ""},
                         {"1/vi", good}});
        std::vector<TEximData> read;
        // The message names the video's number and the limit it passed; in the nested case one
        // entry with 10000 engine formats makes 10001 together.
        EXPECT_EQ(Import(read), c.Error);
        // Unless the reading ended, the good video comes in while folder 0 is left out.
        EXPECT_EQ(ReadTitles(read), c.Ends ? QStringList() : QStringList({"Good"})) << "the other video comes in";
    }

    // At the limits the lists are read whole.
    WriteZip(FFile, {{"version", "2"},
                     {"0/ss.jpg", ""},
                     {"0/et", QByteArray(R"({"Id":1,"Title":"x"})"
                                         "\r\n")
                                  .repeated(10000)},
                     {"0/vi", VideoWith(R"("interfaceFormats":)" + List(10000, format) + R"(,"subtitles":)" +
                                        List(10000, subtitle))}});
    // 10000 template lines, 10000 formats and 10000 subtitles, exactly at each limit, are all
    // read.
    std::vector<TEximData> read;
    EXPECT_EQ(Import(read), QString());
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].Templates().size(), 10000u);
    EXPECT_EQ(read[0].VideoInfo()->InterfaceFormats().size(), 10000u);
    EXPECT_EQ(read[0].VideoInfo()->Subtitles().size(), 10000);
}

TEST_F(EximWorkerTest, AFileWithMoreVideosThanTheLimitIsRefusedWhole)
{
    const QByteArray vi = R"({"videoInfo":{"url":"https://a","title":"t"}})";
    std::vector<TZipEntry> entries = {{"version", "2"}};
    // Four folders without "et": the limit must be passed before the missing templates matter.
    for (int i = 0; i < 4; ++i) {
        entries.push_back({QStringLiteral("%1/ss.jpg").arg(i), ""});
        entries.push_back({QStringLiteral("%1/vi").arg(i), vi});
    }
    WriteZip(FFile, entries);
    TEximLimits limits;
    limits.MaxVideos = 3;
    std::vector<TEximData> read;
    // Refused before any video is taken: the list stays empty.
    EXPECT_EQ(Import(read, limits), QStringLiteral("The file holds more than 3 videos."));
    EXPECT_TRUE(read.empty());
    limits.MaxVideos = 4;
    // With a limit of 4 all four videos come in, and the missing templates are still reported.
    EXPECT_EQ(Import(read, limits), QStringLiteral("Corrupted file. No encoding params."));
    EXPECT_EQ(read.size(), 4u);
    EXPECT_EQ(TEximLimits().MaxVideos, 100000) << "the limit of the program";
}

TEST_F(EximWorkerTest, AnAbortEndsTheReadingAtOnceAndKeepsWhatWasHandedOver)
{
    QStringList titles;
    for (int i = 0; i < 5; ++i)
        titles.append(QStringLiteral("Video %1").arg(i));
    AddVideos(titles);
    ASSERT_EQ(Export(), QString());
    QStringList read;
    int counted = -1;
    // Counted receives the number of videos, Take each record as it is handed over, and Abort is
    // asked whether to stop.
    TEximWorker::TReading reading;
    reading.Counted = [&](int Count) { counted = Count; };
    reading.Take = [&](TEximData&& Record) { read.append(Record.VideoInfo()->Title()); };
    // Asks to stop once two videos have been handed over.
    reading.Abort = [&] { return read.size() >= 2; };
    QString error;
    TEximWorker::ReadFromFile(TEximWorker::kFormatVersion, FFile, reading, error);
    // The count of 5 arrives before any video is taken.
    EXPECT_EQ(counted, 5);
    // Abort is asked after each video, so the two handed over stay and nothing follows them.
    EXPECT_EQ(read, QStringList({"Video 0", "Video 1"}));
    EXPECT_EQ(error, QString()) << "an abort is no failure";

    // An abort at once reads nothing, not even the list of entries.
    read.clear();
    counted = -1;
    // Asks to stop from the very start.
    reading.Abort = [] { return true; };
    TEximWorker::ReadFromFile(TEximWorker::kFormatVersion, FFile, reading, error);
    EXPECT_TRUE(read.isEmpty());
    // Counted never runs, so the list of entries was never read.
    EXPECT_EQ(counted, -1);
    EXPECT_EQ(error, QString());
}

TEST(EximSubtitles, OnlyKnownLanguageCodesStayAndTheSelectionFollowsItsEntry)
{
    const QSet<QString> known = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("pt-BR")};
    const struct {
        const char* Case;
        QStringList Codes;
        qint32 Selected;
        QStringList Kept;
        qint32 KeptSelected;
        QStringList Dropped;
    } cases[] = {
        {"all known", {"", "en", "pt-BR"}, 2, {"", "en", "pt-BR"}, 2, {}},
        {"a path", {"", "../../../../home/user/.bashrc", "de"}, 2, {"", "de"}, 1, {"../../../../home/user/.bashrc"}},
        {"an absolute path selected", {"", "/etc/passwd", "en"}, 1, {"", "en"}, 0, {"/etc/passwd"}},
        {"what the engine reads as options and lists",
         {"", "all", "en,de", "--exec", "en.*", "EN", "de"},
         6,
         {"", "de"},
         1,
         {"all", "en,de", "--exec", "en.*", "EN"}},
        {"a selection out of range stays", {"", "en"}, 7, {"", "en"}, 7, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        TVideoInfo info;
        for (const QString& code : c.Codes)
            info.Subtitles().append(TSubtitleItem{code, QStringLiteral("Name of ") + code, QStringLiteral("vtt")});
        info.SetSelectedSubtitleIndex(c.Selected);
        // Returns the removed codes in their order; matching is by exact text, so "EN" is removed
        // while "en" is known, and the empty code stays.
        EXPECT_EQ(TEximWorker::KeepKnownSubtitles(info, known), c.Dropped);
        QStringList kept;
        for (const TSubtitleItem& item : info.Subtitles()) {
            kept.append(item.Code);
            EXPECT_EQ(item.DisplayName, QStringLiteral("Name of ") + item.Code);
        }
        EXPECT_EQ(kept, c.Kept);
        // The selection follows its entry: "de" at 2 moves to 1, a removed selection falls back to
        // 0, and an index out of range such as 7 stays unchanged.
        EXPECT_EQ(info.SelectedSubtitleIndex(), c.KeptSelected);
    }
}

// Videos whose templates differ, and one whose templates repeat those of a video before it: each
// gets its own list, in objects of its own.
TEST_F(EximWorkerTest, EachVideoGetsItsOwnTemplatesWhetherTheyRepeatOrNot)
{
    AddVideos({QStringLiteral("Both"), QStringLiteral("One"), QStringLiteral("Both again")});
    std::vector<TEximData> records;
    const std::vector<const TEncodingTemplate*> both = RowTemplates();
    // The first and last videos share the same two template pointers; the middle one has only id
    // 3.
    records.emplace_back(FPictures[0], both, *FVideos[0]);
    records.emplace_back(FPictures[1], std::vector<const TEncodingTemplate*>{both[1]}, *FVideos[1]);
    records.emplace_back(FPictures[2], both, *FVideos[2]);
    QString error;
    TEximWorker::WriteToDisk(TEximWorker::kFormatVersion, records, FFile, error);
    ASSERT_EQ(error, QString());
    std::vector<TEximData> read;
    ASSERT_EQ(Import(read), QString());
    ASSERT_EQ(read.size(), 3u);
    const auto ids = [](const TEximData& Record) {
        QList<qint32> list;
        for (const TEncodingTemplate* item : Record.Templates())
            list.append(item->Id());
        return list;
    };
    EXPECT_EQ(ids(read[0]), QList<qint32>({-1, 3}));
    EXPECT_EQ(ids(read[1]), QList<qint32>({3}));
    EXPECT_EQ(ids(read[2]), QList<qint32>({-1, 3}));
    // Repeated templates come back as separate objects, one list per video.
    EXPECT_NE(read[0].Templates()[1], read[2].Templates()[1]);
    // The second copy is complete, not just an id.
    EXPECT_EQ(read[2].Templates()[1]->CommandLine(), QStringLiteral(" -i %INPUT% -b:a 320k %OUTPUT%"));
}
