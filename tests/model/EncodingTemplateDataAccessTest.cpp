/*
 * Tests how TEncodingTemplateDataAccess reads conversion templates from an SQLite file built for
 * each test. Each test writes a database at a fresh path, constructs the reader, and calls
 * LoadData before reading Templates, ErrorMsg or OfferedTemplates. A good load puts a built-in "Do
 * not convert" entry first, followed by the active rows in their stored order. Rows whose fields
 * cannot be read are skipped without an error. A database that cannot be read, or that lacks
 * columns, gives an empty list and a message.
 */
#include "SqliteTestDb.h"
#include "common/TestEnvironment.h"
#include "model/DataAccess.EncodingTemplates.h"

#include <gtest/gtest.h>

namespace {

// Overloaded for the borrowed pointers OfferedTemplates returns and for the owning list Templates
// returns.
QStringList Titles(const std::vector<const TEncodingTemplate*>& Templates)
{
    QStringList titles;
    for (const TEncodingTemplate* entry : Templates)
        titles.append(entry->Title());
    return titles;
}

QStringList Titles(const TEncodingTemplateList& Templates)
{
    QStringList titles;
    for (const auto& entry : Templates)
        titles.append(entry->Title());
    return titles;
}

class ConversionTemplates : public ::testing::Test {
protected:
    // Each test gets a new folder, so no database from an earlier test is reused; the file does
    // not exist until CreateDatabase writes it.
    void SetUp() override { FDbPath = TTestEnvironment::NewFolder(QStringLiteral("templates")) + "/data.db"; }

    QString FDbPath;
};

TEST_F(ConversionTemplates, ListStartsWithDoNotConvertThenActiveRowsInStoredOrder)
{
    // MKV has order number 1 and MP3 has 2, so MKV comes first; Old is inactive and is dropped
    // even though its order number is also 1.
    CreateDatabase(FDbPath, QString::fromLatin1(kCatalogueSchema) + R"(
        INSERT INTO EncodingTemplates VALUES
            (1, 'MP3', ' -i %INPUT% %OUTPUT%', 0, '.mp3', 1, 2),
            (2, 'Old', ' -i %INPUT% %OUTPUT%', 0, '.old', 0, 1),
            (3, 'MKV', ' -i %INPUT% -c copy %OUTPUT%', 1, '.mkv', 1, 1);
    )");
    TEncodingTemplateDataAccess templates(FDbPath);
    EXPECT_TRUE(templates.Templates().empty()) << "the constructor reads nothing";
    templates.LoadData();
    EXPECT_EQ(templates.ErrorMsg(), QString());
    EXPECT_EQ(Titles(templates.Templates()), QStringList({"Do not convert", "MKV", "MP3"}));

    // The built-in entry has id -1, no command line, no extension and type 255, and it is not a
    // conversion.
    const TEncodingTemplate& builtIn = *templates.Templates()[0];
    EXPECT_EQ(builtIn.Id(), -1);
    EXPECT_EQ(builtIn.CommandLine(), QString());
    EXPECT_EQ(builtIn.OutputExtension(), QString());
    EXPECT_EQ(static_cast<std::uint8_t>(builtIn.InterfaceFormatType()), 255);
    EXPECT_FALSE(builtIn.IsConversion());

    const TEncodingTemplate& mkv = *templates.Templates()[1];
    EXPECT_EQ(mkv.Id(), 3);
    EXPECT_EQ(mkv.CommandLine(), QStringLiteral(" -i %INPUT% -c copy %OUTPUT%"));
    EXPECT_EQ(mkv.OutputExtension(), QStringLiteral(".mkv"));
    EXPECT_EQ(mkv.InterfaceFormatType(), iftVideo);
    EXPECT_TRUE(mkv.IsConversion());
}

TEST_F(ConversionTemplates, NoActiveTemplateLeavesOnlyDoNotConvert)
{
    CreateDatabase(FDbPath,
                   QString::fromLatin1(kCatalogueSchema) +
                       "INSERT INTO EncodingTemplates VALUES (1, 'MP3', ' -i %INPUT% %OUTPUT%', 0, '.mp3', 0, 1);");
    TEncodingTemplateDataAccess templates(FDbPath);
    templates.LoadData();
    EXPECT_EQ(Titles(templates.Templates()), QStringList({"Do not convert"}));
    EXPECT_EQ(templates.ErrorMsg(), QString());
}

TEST_F(ConversionTemplates, RowsThatCannotBeReadAreSkipped)
{
    // The table declares no column types, so SQLite keeps each value as given. The text id, the
    // type 256 that does not fit in a byte, and the null type are skipped; the null extension is
    // still read.
    CreateDatabase(FDbPath, R"(
        CREATE TABLE EncodingTemplates (Id, Title, Commandline, TypeId, OutputExtension, IsActive, OrderNo);
        INSERT INTO EncodingTemplates VALUES
            ('x', 'text id', ' a', 0, '.a', 1, 1), (2, 'type too large', ' a', 256, '.a', 1, 2),
            (3, 'null type', ' a', NULL, '.a', 1, 3), (4, 'good', ' a', 1, '.a', 1, 4),
            (5, 'null extension', ' a', 0, NULL, 1, 5);
    )");
    TEncodingTemplateDataAccess templates(FDbPath);
    templates.LoadData();
    EXPECT_EQ(Titles(templates.Templates()), QStringList({"Do not convert", "good", "null extension"}));
    // Skipped rows set no error.
    EXPECT_EQ(templates.ErrorMsg(), QString());
}

TEST_F(ConversionTemplates, ADatabaseThatCannotBeReadGivesAnEmptyListAndTheReason)
{
    // Nothing has been written at FDbPath yet, so this load finds no database.
    TEncodingTemplateDataAccess missing(FDbPath);
    missing.LoadData();
    EXPECT_TRUE(missing.Templates().empty()) << "no built-in entry without a database";
    EXPECT_FALSE(missing.ErrorMsg().isEmpty());

    // The table lacks IsActive and OrderNo, and the message names the missing column.
    CreateDatabase(FDbPath, "CREATE TABLE EncodingTemplates (Id, Title, Commandline, TypeId, OutputExtension);");
    TEncodingTemplateDataAccess noColumns(FDbPath);
    noColumns.LoadData();
    EXPECT_TRUE(noColumns.Templates().empty());
    EXPECT_TRUE(noColumns.ErrorMsg().contains(QLatin1String("IsActive"))) << noColumns.ErrorMsg().toStdString();
}

TEST_F(ConversionTemplates, RowsOfferTemplatesByTheTypeOfTheirFormat)
{
    CreateDatabase(FDbPath, QString::fromLatin1(kCatalogueSchema) + R"(
        INSERT INTO EncodingTemplates VALUES
            (1, 'MP4', ' v', 1, '.mp4', 1, 1), (2, 'MP3', ' a', 0, '.mp3', 1, 2),
            (3, 'GIF', ' v', 1, '.gif', 1, 3), (4, 'FLAC', ' a', 0, '.flac', 1, 4);
    )");
    TEncodingTemplateDataAccess templates(FDbPath);
    templates.LoadData();
    struct TCase {
        std::uint8_t FormatType;
        QStringList Offered;
    };
    // Audio formats are offered only audio templates, while video formats get every template in
    // stored order; iftAny and the value 2 get an empty list, without even "Do not convert".
    const TCase cases[] = {
        {iftAudio, {"Do not convert", "MP3", "FLAC"}},
        {iftVideo, {"Do not convert", "MP4", "MP3", "GIF", "FLAC"}},
        {iftAny, {}},
        {2, {}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Titles(templates.OfferedTemplates(static_cast<TInterfaceFormatType>(c.FormatType))), c.Offered)
            << "format type " << int(c.FormatType);
}

TEST_F(ConversionTemplates, TemplatesOfAnEarlierLoadStayAlive)
{
    CreateDatabase(FDbPath, QString::fromLatin1(kCatalogueSchema) +
                                "INSERT INTO EncodingTemplates VALUES (1, 'MP3', ' a', 0, '.mp3', 1, 1);");
    TEncodingTemplateDataAccess templates(FDbPath);
    templates.LoadData();
    // Index 1 is MP3, after the built-in entry.
    const TEncodingTemplate* chosen = templates.Templates()[1].get();
    templates.LoadData();
    // The second load builds new objects, yet the pointer from the first load can still be read.
    EXPECT_NE(templates.Templates()[1].get(), chosen);
    EXPECT_EQ(chosen->OutputExtension(), QStringLiteral(".mp3"));
}

} // namespace
