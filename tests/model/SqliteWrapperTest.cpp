// The small wrapper over SQLite against real database files, read back with the library alone.
#include "SqliteTestDb.h"
#include "common/TestEnvironment.h"
#include "model/DataAccess.SqliteConnection.h"
#include "model/DataAccess.SqliteQuery.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Each test starts from a fresh folder holding test.db, made by the helpers and not by the
// wrapper, with an empty Items table of an integer, a text and a blob column.
class SqliteWrapper : public ::testing::Test {
protected:
    void SetUp() override
    {
        FPath = TTestEnvironment::NewFolder(QStringLiteral("sqlite")) + QStringLiteral("/test.db");
        CreateDatabase(FPath, QStringLiteral("CREATE TABLE Items (Id INTEGER, Name TEXT, Data BLOB);"));
    }

    QString FPath;
};

// Values are bound, never pasted into the statement: a text that looks like SQL stays a text, and
// bytes stay bytes, an empty blob included.
TEST_F(SqliteWrapper, BoundValuesReachTheFileAsTheyAreAndAStatementRunsAgainWithNewOnes)
{
    struct TCase {
        qint64 Id;
        QString Name;
        QByteArray Data;
    };
    // 5000000000 does not fit in 32 bits, so any narrowing on the way would show. The blobs hold a
    // zero byte and 0xFF, nothing at all, and more than 65535 bytes. The expected rows show that a
    // null QString is stored as an empty text, not as NULL, and that an empty blob stays a blob of
    // length 0.
    const TCase cases[] = {
        {5000000000LL, QStringLiteral("it's'); DROP TABLE Items; --"), QByteArray("\x00\x01\xFF", 3)},
        {-1, QStringLiteral("ünïcödé"), QByteArray("")},
        {0, QString(), QByteArray(70000, 'x')},
    };
    {
        // The connection lives in its own scope, so it is closed before a separate connection
        // reads the file back.
        TSqliteConnection connection;
        connection.Open(FPath);
        TSqliteQuery insert(connection);
        insert.Prepare(QStringLiteral("INSERT INTO Items (Id, Name, Data) VALUES (?1, ?2, ?3)"));
        // One prepared statement serves all three rows; each Run uses the values bound just before
        // it.
        for (const TCase& c : cases) {
            insert.Bind(1, c.Id);
            insert.Bind(2, c.Name);
            insert.Bind(3, c.Data);
            insert.Run();
        }
    }
    // typeof and length are read instead of the bytes themselves, because QueryRows can only
    // return text.
    EXPECT_EQ(QueryRows(FPath, QStringLiteral("SELECT Id, Name, typeof(Data), length(Data) FROM Items")),
              QStringList({"5000000000|it's'); DROP TABLE Items; --|blob|3", "-1|ünïcödé|blob|0", "0||blob|70000"}));

    TSqliteConnection connection;
    connection.Open(FPath);
    TSqliteQuery select(connection);
    select.Prepare(QStringLiteral("SELECT Id, Name, Data FROM Items WHERE Id = ?1"));
    // Binding a new Id and calling Run again starts the statement over. Exactly one row matches
    // each time, so one Next reaches Eof.
    for (const TCase& c : cases) {
        select.Bind(1, c.Id);
        select.Run();
        ASSERT_FALSE(select.Eof()) << c.Id;
        EXPECT_EQ(select.FieldAsInt64(QStringLiteral("Id")), c.Id);
        EXPECT_EQ(select.FieldAsString(QStringLiteral("Name")), c.Name);
        EXPECT_EQ(select.FieldAsBytes(QStringLiteral("Data")), c.Data);
        select.Next();
        EXPECT_TRUE(select.Eof());
    }
    // A text is not an integer.
    select.Open(QStringLiteral("SELECT Name FROM Items"));
    // Open runs the statement at once. FieldAsInt64 on a text column throws ESqliteError instead
    // of converting the value.
    EXPECT_THROW(select.FieldAsInt64(QStringLiteral("Name")), ESqliteError);
}

TEST_F(SqliteWrapper, ATransactionNotCommittedLeavesTheFileAsItWas)
{
    TSqliteConnection connection;
    connection.Open(FPath);
    {
        // The scope closes without Commit, so the insert is undone, and another connection still
        // counts 0 rows.
        TSqliteConnection::TTransaction transaction(connection);
        connection.Exec(QStringLiteral("INSERT INTO Items (Id) VALUES (1)"));
    }
    EXPECT_EQ(QueryRows(FPath, QStringLiteral("SELECT count(*) FROM Items")), QStringList({"0"}));
    {
        TSqliteConnection::TTransaction transaction(connection);
        connection.Exec(QStringLiteral("INSERT INTO Items (Id) VALUES (2)"));
        // Only after Commit does the row reach the file; the earlier rollback left nothing in the
        // way.
        transaction.Commit();
    }
    EXPECT_EQ(QueryRows(FPath, QStringLiteral("SELECT Id FROM Items")), QStringList({"2"}));
}

TEST_F(SqliteWrapper, AMissingFileIsMadeOnlyWhenAskedForAndThenForItsOwnerAlone)
{
    // missing.db lies beside test.db in the fresh folder, so it cannot exist yet.
    const QString missing = QFileInfo(FPath).path() + QStringLiteral("/missing.db");
    TSqliteConnection connection;
    // The default open mode does not create: it throws and leaves no file behind.
    EXPECT_THROW(connection.Open(missing), ESqliteError);
    EXPECT_FALSE(QFileInfo::exists(missing));
    connection.Open(missing, TSqliteConnection::TOpenMode::CreatePrivate);
    connection.Exec(QStringLiteral("CREATE TABLE T (X)"));
    connection.Close();
    // The rights of the user, the group and others: read and write for the user alone.
    EXPECT_EQ(QFileInfo(missing).permissions() & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser);
    // An existing file is opened as it is.
    connection.Open(FPath, TSqliteConnection::TOpenMode::CreatePrivate);
    // Opening an existing file with CreatePrivate keeps its table; the count of 0 is read from the
    // Items table that only the fixture made.
    connection.Close();
    EXPECT_EQ(QueryRows(FPath, QStringLiteral("SELECT count(*) FROM Items")), QStringList({"0"}));
}

} // namespace
