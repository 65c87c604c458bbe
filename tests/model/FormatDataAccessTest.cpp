/*
 * Tests for TFormatDataAccess, each run against an SQLite file the test builds in a fresh folder.
 * LoadData reads the active InterfaceFormats rows in OrderNo order, together with their Formats
 * rows, and skips rows it cannot read. When a whole stage fails, its message goes to ErrorMsg and
 * the load carries on. MoveUp and MoveDown swap stored OrderNo values with the neighbouring
 * number, and ResetOrder sets each active OrderNo back to its Id. Describe flattens the loaded
 * list into strings, while the fixture's Orders reads the stored numbers straight from the file.
 * Together they show that moves change the database but not the loaded list until the next
 * LoadData.
 */
#include "SqliteTestDb.h"
#include "common/TestEnvironment.h"
#include "model/DataAccess.Formats.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// "Id:Title:Type=code,code" per catalogue entry, in catalogue order.
QStringList Describe(const TFormatDataAccess& Catalogue)
{
    QStringList entries;
    // Entries come out in the order the catalogue holds them, so a list comparison checks content
    // and order together.
    for (const auto& entry : Catalogue.InterfaceFormats()) {
        QStringList codes;
        for (const auto& format : entry->AvailableFormats())
            codes.append(format->FormatCode());
        // Example: entry Id 4 titled '720p MP4' with type 1 and one format '136' gives "4:720p
        // MP4:1=136". An entry with no formats ends in '=' with nothing after it. The type is cast
        // to int so it prints as its number.
        entries.append(QStringLiteral("%1:%2:%3=%4")
                           .arg(entry->Index())
                           .arg(entry->Text())
                           .arg(static_cast<int>(entry->InterfaceFormatType()))
                           .arg(codes.join(QLatin1Char(','))));
    }
    return entries;
}

class FormatCatalogue : public ::testing::Test {
protected:
    // SetUp only builds the path and creates no file, which the open-failure test relies on to
    // find the database absent.
    void SetUp() override { FDbPath = TTestEnvironment::NewFolder(QStringLiteral("catalogue")) + "/data.db"; }

    // Four active video entries, Id = OrderNo = 1..4, one format each.
    void CreateFourEntries(const QString& Extra = QString())
    {
        // Extra runs after the standard inserts, so a test can deactivate or renumber some of the
        // four rows. The columns are InterfaceFormats (Id, Title, TypeId, IsActive, OrderNo), and
        // each format has code 100 + Id.
        CreateDatabase(FDbPath, QString::fromLatin1(kCatalogueSchema) + R"(
            INSERT INTO InterfaceFormats VALUES (1, 'A', 1, 1, 1), (2, 'B', 1, 1, 2), (3, 'C', 1, 1, 3),
                                                (4, 'D', 1, 1, 4);
            INSERT INTO Formats VALUES (1, 1, '101', 'mp4', '', '', '1', '0'), (2, 2, '102', 'mp4', '', '', '1', '0'),
                                       (3, 3, '103', 'mp4', '', '', '1', '0'), (4, 4, '104', 'mp4', '', '', '1', '0');
        )" + Extra);
    }

    QStringList Orders() const
    {
        // Reads the stored numbers from the file itself, independent of what any catalogue object
        // has loaded.
        return QueryRows(FDbPath, QStringLiteral("select Id, OrderNo from InterfaceFormats order by Id"));
    }

    QString FDbPath;
};

TEST_F(FormatCatalogue, LoadsActiveEntriesInStoredOrderWithTheirFormatsInTableOrder)
{
    // Entry 2 (TypeId 0) has OrderNo 1, entry 4 has 2 and entry 1 has 3, while entry 3 is
    // inactive. Format 4 belongs to inactive entry 3 and format 5 to entry 9, which does not
    // exist. Format 6 stores its type columns as integers, not texts.
    CreateDatabase(FDbPath, QString::fromLatin1(kCatalogueSchema) + R"(
        INSERT INTO InterfaceFormats VALUES (1, '1080p MP4', 1, 1, 3), (2, 'Audio M4A', 0, 1, 1),
                                            (3, 'Gone', 1, 0, 2), (4, '720p MP4', 1, 1, 2);
        INSERT INTO Formats VALUES
            (1, 1, '399', 'mp4', 'av1', 'video only', '1', '0'),
            (2, 1, '137', 'mp4', 'avc', 'video only', '1', '0'),
            (3, 2, '140', 'm4a', 'aac', 'audio only', '0', '2'),
            (4, 3, '22', 'mp4', '', '', '2', '0'),
            (5, 9, '18', 'mp4', '', '', '2', '0'),
            (6, 4, '136', 'mp4', '', '', 1, 0);
    )");
    TFormatDataAccess catalogue(FDbPath);
    EXPECT_TRUE(catalogue.InterfaceFormats().empty()) << "the constructor reads nothing";
    catalogue.LoadData();

    EXPECT_EQ(catalogue.ErrorMsg(), QString());
    // The inactive entry and the formats of inactive or missing entries are dropped; integer
    // columns whose values print as the digits serve as texts.
    EXPECT_EQ(Describe(catalogue), QStringList({"2:Audio M4A:0=140", "4:720p MP4:1=136", "1:1080p MP4:1=399,137"}));
    // Position 2 is entry 1 because its OrderNo of 3 is the highest. Its first format is row 1
    // (code 399), ahead of row 2 (code 137), following the table order.
    const TFormat& first = *catalogue.InterfaceFormats()[2]->AvailableFormats()[0];
    EXPECT_EQ(first.Id(), 1);
    EXPECT_EQ(first.InterfaceFormatId(), 1);
    EXPECT_EQ(first.Format(), QStringLiteral("mp4"));
    EXPECT_EQ(first.Info(), QStringLiteral("av1"));
    EXPECT_EQ(first.TypeStr(), QStringLiteral("video only"));
    EXPECT_EQ(first.FileType(), ftVideo);
    EXPECT_EQ(first.TempOutputFormat(), tofMp4);
}

TEST_F(FormatCatalogue, DropsFormatRowsWithInvalidTypeTexts)
{
    struct TCase {
        const char* FileType;
        const char* TempFormat;
        bool Loaded;
    };
    // In these cases a row loads only when each text is a plain digit in range exactly as listed.
    // Whitespace, a leading zero, a sign, an empty text or a digit past the range drops the row.
    const TCase cases[] = {
        {"0", "1", true},   {"1", "0", true},   {"2", "4", true},  {" 1", "0", false}, {"01", "0", false},
        {"1 ", "0", false}, {"3", "0", false},  {"x", "0", false}, {"", "0", false},   {"1", "5", false},
        {"1", "-1", false}, {"1", "00", false}, {"1", "", false},
    };
    for (const TCase& c : cases) {
        // Each case rebuilds the database at the same path with one entry and one format row, so
        // the cases do not affect each other.
        CreateDatabase(FDbPath, QString::fromLatin1(kCatalogueSchema) +
                                    QStringLiteral("INSERT INTO InterfaceFormats VALUES (1, 'A', 1, 1, 1);"
                                                   "INSERT INTO Formats VALUES (1, 1, '137', '', '', '', '%1', '%2');")
                                        .arg(QString::fromLatin1(c.FileType), QString::fromLatin1(c.TempFormat)));
        TFormatDataAccess catalogue(FDbPath);
        catalogue.LoadData();
        // ASSERT rather than EXPECT, so that indexing [0] below never runs on an empty list.
        ASSERT_EQ(catalogue.InterfaceFormats().size(), 1u);
        EXPECT_EQ(catalogue.InterfaceFormats()[0]->AvailableFormats().size(), c.Loaded ? 1u : 0u)
            << "FileType '" << c.FileType << "', TempFormat '" << c.TempFormat << "'";
        EXPECT_EQ(catalogue.ErrorMsg(), QString()) << "a dropped row is no failure";
    }
}

TEST_F(FormatCatalogue, SkipsRowsThatCannotBeReadAndGoesOn)
{
    // Columns without declared types keep whatever was stored in them.
    CreateDatabase(FDbPath, R"(
        CREATE TABLE InterfaceFormats (Id, Title, TypeId, IsActive, OrderNo);
        CREATE TABLE Formats (Id, InterfaceFormatId, FormatCode, Format, Info, TypeStr, FileType, TempFormat);
        INSERT INTO InterfaceFormats VALUES
            ('abc', 'text id', 1, 1, 1), (NULL, 'null id', 1, 1, 2), (2.5, 'fractional id', 1, 1, 3),
            (3.0, 'whole real id', 1, 1, 4), ('7', 'text digits id', 0, 1, 5), (8, 'type too large', 300, 1, 6),
            (9, 'negative type', -1, 1, 7), (10, 'text type', 'video', 1, 8), (11, NULL, 1, 1, 9),
            (12, 'other type', 2, 1, 10), (99999999999, 'id beyond 32 bits', 1, 1, 11);
        INSERT INTO Formats VALUES
            (1, 3, '137', NULL, NULL, NULL, '1', '0'), ('x', 3, '138', '', '', '', '1', '0'),
            (2, 'seven', '139', '', '', '', '0', '2'), (3, 7, '140', '', '', '', '0', '2'),
            (4, X'07', '141', '', '', '', '0', '2');
    )");
    // Ids 'abc', NULL, 2.5 and 99999999999 cannot be read, while 3.0 reads as 3 and '7' as 7.
    // TypeIds 300, -1 and 'video' are refused, but 2 is accepted, and a NULL title reads as empty
    // text. Format rows with Id 'x', InterfaceFormatId 'seven' or a blob are skipped, while NULL
    // Format, Info and TypeStr still let row 1 load.
    TFormatDataAccess catalogue(FDbPath);
    catalogue.LoadData();
    EXPECT_EQ(catalogue.ErrorMsg(), QString());
    // The survivors appear in the order of their OrderNo values 4, 5, 9 and 10.
    EXPECT_EQ(Describe(catalogue),
              QStringList({"3:whole real id:1=137", "7:text digits id:0=140", "11::1=", "12:other type:2="}));
}

TEST_F(FormatCatalogue, MissingColumnsMakeTheirRowsUnreadable)
{
    // Formats lacks the Info column, so its only row is skipped, while the entry still loads with
    // an empty format list and no error.
    CreateDatabase(FDbPath, R"(
        CREATE TABLE InterfaceFormats (Id INTEGER, Title TEXT, TypeId INTEGER, IsActive INTEGER, OrderNo INTEGER);
        CREATE TABLE Formats (Id INTEGER, InterfaceFormatId INTEGER, FormatCode TEXT, Format TEXT, TypeStr TEXT,
                              FileType TEXT, TempFormat TEXT);
        INSERT INTO InterfaceFormats VALUES (1, 'A', 1, 1, 1);
        INSERT INTO Formats VALUES (1, 1, '137', '', '', '1', '0');
    )");
    TFormatDataAccess catalogue(FDbPath);
    catalogue.LoadData();
    EXPECT_EQ(Describe(catalogue), QStringList({"1:A:1="}));
    EXPECT_EQ(catalogue.ErrorMsg(), QString());

    // Now InterfaceFormats lacks TypeId, so no entry can be read.
    CreateDatabase(FDbPath, R"(
        CREATE TABLE InterfaceFormats (Id INTEGER, Title TEXT, IsActive INTEGER, OrderNo INTEGER);
        CREATE TABLE Formats (Id INTEGER, InterfaceFormatId INTEGER, FormatCode TEXT, Format TEXT, Info TEXT,
                              TypeStr TEXT, FileType TEXT, TempFormat TEXT);
        INSERT INTO InterfaceFormats VALUES (1, 'A', 1, 1);
        INSERT INTO Formats VALUES (1, 1, '137', '', '', '', '1', '0');
    )");
    // The same object reloads, and the entry from the first load is gone, so a load replaces the
    // list instead of adding to it.
    catalogue.LoadData();
    EXPECT_TRUE(catalogue.InterfaceFormats().empty());
}

TEST_F(FormatCatalogue, AFailedStageLeavesItsMessageAndTheLoadGoesOn)
{
    struct TCase {
        const char* Name;
        const char* Sql;
        QStringList Expected;
        const char* MessagePart;
    };
    // A missing Formats table fails only the formats stage, so entries still load without formats.
    // A missing InterfaceFormats table or IsActive column leaves the list empty. Each message
    // names what was missing.
    const TCase cases[] = {
        {"no Formats table",
         "CREATE TABLE InterfaceFormats (Id, Title, TypeId, IsActive, OrderNo);"
         "INSERT INTO InterfaceFormats VALUES (1, 'A', 1, 1, 1);",
         {"1:A:1="},
         "Formats"},
        {"no InterfaceFormats table",
         "CREATE TABLE Formats (Id, InterfaceFormatId, FormatCode, Format, Info, TypeStr, FileType, TempFormat);"
         "INSERT INTO Formats VALUES (1, 1, '137', '', '', '', '1', '0');",
         {},
         "InterfaceFormats"},
        {"no IsActive column",
         "CREATE TABLE InterfaceFormats (Id, Title, TypeId, OrderNo);"
         "CREATE TABLE Formats (Id, InterfaceFormatId, FormatCode, Format, Info, TypeStr, FileType, TempFormat);"
         "INSERT INTO InterfaceFormats VALUES (1, 'A', 1, 1);",
         {},
         "IsActive"},
        {"no tables at all", "", {}, "no such table"},
    };
    for (const TCase& c : cases) {
        CreateDatabase(FDbPath, QString::fromLatin1(c.Sql));
        TFormatDataAccess catalogue(FDbPath);
        catalogue.LoadData();
        EXPECT_EQ(Describe(catalogue), c.Expected) << c.Name;
        EXPECT_TRUE(catalogue.ErrorMsg().contains(QLatin1String(c.MessagePart)))
            << c.Name << ": " << catalogue.ErrorMsg().toStdString();
    }
}

TEST_F(FormatCatalogue, ADatabaseThatCannotBeOpenedGivesAnEmptyCatalogueAndIsNotCreated)
{
    // Nothing exists at FDbPath yet, so opening must fail without creating the file.
    TFormatDataAccess missing(FDbPath);
    missing.LoadData();
    EXPECT_TRUE(missing.InterfaceFormats().empty());
    EXPECT_FALSE(missing.ErrorMsg().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(FDbPath)) << "a missing database must not be created empty";

    // 4096 bytes of 'x' give a file that exists but lacks an SQLite header.
    WriteFile(FDbPath, QByteArray(4096, 'x'));
    TFormatDataAccess garbage(FDbPath);
    garbage.LoadData();
    EXPECT_TRUE(garbage.InterfaceFormats().empty());
    EXPECT_TRUE(garbage.ErrorMsg().contains(QLatin1String("not a database"))) << garbage.ErrorMsg().toStdString();

    // A clean load afterwards clears the message.
    CreateFourEntries();
    // The object that failed reloads after the file is replaced with a valid four-entry database.
    garbage.LoadData();
    EXPECT_EQ(garbage.ErrorMsg(), QString());
    EXPECT_EQ(garbage.InterfaceFormats().size(), 4u);
}

TEST_F(FormatCatalogue, NoActiveEntryGivesAnEmptyCatalogue)
{
    // Extra deactivates all four rows after they are inserted.
    CreateFourEntries("UPDATE InterfaceFormats SET IsActive = 0;");
    TFormatDataAccess catalogue(FDbPath);
    catalogue.LoadData();
    EXPECT_TRUE(catalogue.InterfaceFormats().empty());
    EXPECT_EQ(catalogue.ErrorMsg(), QString());
}

TEST_F(FormatCatalogue, ObjectsOfAnEarlierLoadStayAliveForTheVideosThatReferToThem)
{
    CreateFourEntries();
    TFormatDataAccess catalogue(FDbPath);
    catalogue.LoadData();
    // Position 1 is entry B (Id 2, OrderNo 2), with the single format '102'.
    const TInterfaceFormat* earlierEntry = catalogue.InterfaceFormats()[1].get();
    const TFormat* earlierFormat = earlierEntry->AvailableFormats()[0].get();
    // The reference uses the entry's format list itself, as the ModelTest checks show, so it
    // depends on the catalogue's objects staying alive.
    auto video = std::make_unique<TInterfaceFormat>(TInterfaceFormat::CreateReference(*earlierEntry));

    // After two reloads, the objects from the first load are two generations old and are still
    // read below.
    catalogue.LoadData();
    catalogue.LoadData();
    ASSERT_NE(catalogue.InterfaceFormats()[1].get(), earlierEntry) << "a reload makes new objects";
    // Read through the old pointers: a freed object fails here under the address sanitizer.
    EXPECT_EQ(earlierEntry->Text(), QStringLiteral("B"));
    EXPECT_EQ(earlierFormat->FormatCode(), QStringLiteral("102"));
    ASSERT_NE(video->Format(), nullptr);
    EXPECT_EQ(video->Format()->FormatCode(), QStringLiteral("102"));
    video.reset();
    EXPECT_EQ(earlierEntry->AvailableFormats().size(), 1u) << "releasing a video releases no catalogue object";
}

TEST_F(FormatCatalogue, MovesSwapStoredOrderNumbersWithTheNeighbour)
{
    struct TCase {
        const char* Name;
        bool Up;
        int ListIndex;
        int MaxIndex;
        QStringList Orders; // "Id|OrderNo" by Id
    };
    // MaxIndex goes only to MoveDown. Cases (3, 4) and (2, 3) leave the order unchanged, so no
    // move happens once ListIndex + 1 reaches MaxIndex. Trace of "up on the second": position 1
    // holds OrderNo 2, the row with 1 is Id 1, and the two swap to give 1|2 and 2|1.
    const TCase cases[] = {
        {"up on the second", true, 1, 0, {"1|2", "2|1", "3|3", "4|4"}},
        {"up on the last", true, 3, 0, {"1|1", "2|2", "3|4", "4|3"}},
        {"down on the first", false, 0, 4, {"1|2", "2|1", "3|3", "4|4"}},
        {"down on the third", false, 2, 4, {"1|1", "2|2", "3|4", "4|3"}},
        // Order number 1 looks for order 0, finds no row (neighbour 0) and takes order 0 itself.
        {"up on the first", true, 0, 0, {"1|0", "2|2", "3|3", "4|4"}},
        {"down on the last", false, 3, 4, {"1|1", "2|2", "3|3", "4|4"}},
        {"down with a smaller caller count", false, 2, 3, {"1|1", "2|2", "3|3", "4|4"}},
    };
    for (const TCase& c : cases) {
        CreateFourEntries();
        TFormatDataAccess catalogue(FDbPath);
        catalogue.LoadData();
        const QStringList before = Describe(catalogue);
        if (c.Up)
            catalogue.MoveUp(c.ListIndex);
        else
            catalogue.MoveDown(c.ListIndex, c.MaxIndex);
        EXPECT_EQ(catalogue.ErrorMsg(), QString()) << c.Name;
        EXPECT_EQ(Orders(), c.Orders) << c.Name;
        EXPECT_EQ(Describe(catalogue), before) << c.Name << ": the loaded order changes only with LoadData";
    }
}

TEST_F(FormatCatalogue, MovesAfterTheReloadShowTheNewOrder)
{
    CreateFourEntries();
    TFormatDataAccess catalogue(FDbPath);
    catalogue.LoadData();
    // C (OrderNo 3) swaps with B (2), so the stored order becomes A1 C2 B3 D4.
    catalogue.MoveUp(2);
    catalogue.LoadData();
    // After the reload C sits at position 1 with OrderNo 2 and swaps with A, giving C1 A2 B3 D4.
    // MoveDown(0, 4) below swaps them back.
    catalogue.MoveUp(1);
    catalogue.LoadData();
    EXPECT_EQ(Describe(catalogue), QStringList({"3:C:1=103", "1:A:1=101", "2:B:1=102", "4:D:1=104"}));
    catalogue.MoveDown(0, 4);
    catalogue.LoadData();
    EXPECT_EQ(Describe(catalogue), QStringList({"1:A:1=101", "3:C:1=103", "2:B:1=102", "4:D:1=104"}));
}

TEST_F(FormatCatalogue, MovesWithGapsSwapWithWhateverRowHoldsTheNeighbouringNumber)
{
    // Entry 3 is inactive: the swap is with it, so the visible order stays the same.
    CreateFourEntries("UPDATE InterfaceFormats SET IsActive = 0 WHERE Id = 3;");
    TFormatDataAccess catalogue(FDbPath);
    catalogue.LoadData();
    // Position 1 is entry 2 with OrderNo 2, and the row holding 3 is inactive entry 3, which takes
    // 2. MaxIndex 3 is the number of loaded entries.
    catalogue.MoveDown(1, 3);
    EXPECT_EQ(Orders(), QStringList({"1|1", "2|3", "3|2", "4|4"}));

    // No row with the neighbouring number: the entry takes it alone.
    CreateFourEntries("UPDATE InterfaceFormats SET OrderNo = 6 WHERE Id = 4;");
    // The loaded list is A1 B2 C3 D6. Moving C down looks for OrderNo 4, finds no row, and C takes
    // 4 alone.
    catalogue.LoadData();
    catalogue.MoveDown(2, 4);
    EXPECT_EQ(Orders(), QStringList({"1|1", "2|2", "3|4", "4|6"}));
    EXPECT_EQ(catalogue.ErrorMsg(), QString());
}

TEST_F(FormatCatalogue, AMoveThatCannotBeDoneChangesNothingAndSaysWhy)
{
    struct TCase {
        const char* Name;
        const char* Prepare; // run after the load
        int ListIndex;
        const char* MessagePart;
    };
    // Every case calls MoveUp on a list of three. Position 2 is C (OrderNo 3), and its neighbour
    // by number is B (Id 2). The trigger refuses only C's update, so B's update runs first and
    // must be rolled back.
    const TCase cases[] = {
        {"position outside the list", "", 7, "out of bounds"},
        {"entry deleted since the load", "DELETE FROM InterfaceFormats WHERE Id = 3;", 2, "not found"},
        {"unreadable order number", "UPDATE InterfaceFormats SET OrderNo = 'x' WHERE Id = 3;", 2, "OrderNo"},
        {"unreadable neighbour id", "UPDATE InterfaceFormats SET Id = 'x' WHERE Id = 2;", 2, "Id"},
        // The first update succeeds, the second fails: both are undone.
        {"second update fails",
         "CREATE TRIGGER refuse BEFORE UPDATE ON InterfaceFormats WHEN NEW.Id = 3 "
         "BEGIN SELECT RAISE(ABORT, 'refused by trigger'); END;",
         2, "refused by trigger"},
    };
    for (const TCase& c : cases) {
        CreateDatabase(FDbPath, R"(
            CREATE TABLE InterfaceFormats (Id, Title, TypeId, IsActive, OrderNo);
            CREATE TABLE Formats (Id, InterfaceFormatId, FormatCode, Format, Info, TypeStr, FileType, TempFormat);
            INSERT INTO InterfaceFormats VALUES (1, 'A', 1, 1, 1), (2, 'B', 1, 1, 2), (3, 'C', 1, 1, 3);
        )");
        TFormatDataAccess catalogue(FDbPath);
        catalogue.LoadData();
        // Prepare runs after LoadData, so the loaded list no longer matches the database.
        ExecSql(FDbPath, QString::fromLatin1(c.Prepare));
        // The snapshot is ordered by rowid so it stays stable even after an Id is changed to text.
        // An equal snapshot afterwards shows that any partial update was undone.
        const QStringList before = QueryRows(FDbPath, "select Id, OrderNo from InterfaceFormats order by rowid");
        catalogue.MoveUp(c.ListIndex);
        EXPECT_EQ(QueryRows(FDbPath, "select Id, OrderNo from InterfaceFormats order by rowid"), before) << c.Name;
        EXPECT_TRUE(catalogue.ErrorMsg().contains(QLatin1String(c.MessagePart)))
            << c.Name << ": " << catalogue.ErrorMsg().toStdString();
    }
}

TEST_F(FormatCatalogue, ResetOrderSetsEveryActiveOrderNumberToItsId)
{
    // OrderNo = 5 - Id reverses the four, so D loads first. Entry 5 is inactive with OrderNo 9.
    CreateFourEntries("UPDATE InterfaceFormats SET OrderNo = 5 - Id;"
                      "INSERT INTO InterfaceFormats VALUES (5, 'E', 1, 0, 9);");
    TFormatDataAccess catalogue(FDbPath);
    catalogue.LoadData();
    EXPECT_EQ(Describe(catalogue).first(), QStringLiteral("4:D:1=104"));
    catalogue.ResetOrder();
    EXPECT_EQ(Orders(), QStringList({"1|1", "2|2", "3|3", "4|4", "5|9"})) << "inactive rows keep their number";
    // A second reset on numbers that already equal their Ids changes nothing and reports nothing.
    catalogue.ResetOrder();
    EXPECT_EQ(Orders(), QStringList({"1|1", "2|2", "3|3", "4|4", "5|9"}));
    EXPECT_EQ(catalogue.ErrorMsg(), QString());
    catalogue.LoadData();
    EXPECT_EQ(Describe(catalogue), QStringList({"1:A:1=101", "2:B:1=102", "3:C:1=103", "4:D:1=104"}));
}

TEST_F(FormatCatalogue, ResetOrderSkipsUnreadableIdsAndIsAllOrNothing)
{
    // There is no Formats table, because ResetOrder is called without any LoadData.
    CreateDatabase(FDbPath, R"(
        CREATE TABLE InterfaceFormats (Id, Title, TypeId, IsActive, OrderNo);
        INSERT INTO InterfaceFormats VALUES (1, 'A', 1, 1, 3), ('x', 'B', 1, 1, 1), (3, 'C', 1, 1, 2);
    )");
    TFormatDataAccess catalogue(FDbPath);
    // Row 'x' is skipped and keeps OrderNo 1, so two rows end up holding 1.
    catalogue.ResetOrder();
    EXPECT_EQ(QueryRows(FDbPath, "select Id, OrderNo from InterfaceFormats order by rowid"),
              QStringList({"1|1", "x|1", "3|3"}));

    // Entry 1 is first moved to 7. The reset then sets it to 1, the trigger refuses entry 3, and
    // the whole reset is undone, so entry 1 keeps 7.
    ExecSql(FDbPath, "UPDATE InterfaceFormats SET OrderNo = 7 WHERE Id = 1;"
                     "CREATE TRIGGER refuse BEFORE UPDATE ON InterfaceFormats WHEN NEW.Id = 3 "
                     "BEGIN SELECT RAISE(ABORT, 'refused by trigger'); END;");
    catalogue.ResetOrder();
    EXPECT_TRUE(catalogue.ErrorMsg().contains(QLatin1String("refused by trigger")));
    EXPECT_EQ(QueryRows(FDbPath, "select Id, OrderNo from InterfaceFormats order by rowid"),
              QStringList({"1|7", "x|1", "3|3"}));
}

} // namespace
