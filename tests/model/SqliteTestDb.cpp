/*
 * Builds, changes and reads SQLite files straight through the sqlite3 C API, so tests can check a
 * file without going through the wrapper they test. Each helper opens its own connection, does one
 * job and closes it again, so no handle lives on between calls and a file can be looked at between
 * steps of the code under test. Failures are reported as non-fatal gtest expectations that carry
 * the path or the SQL, and the helper carries on after them.
 */
#include "SqliteTestDb.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

// Handed to CreateDatabase as one script; sqlite3_exec runs its statements one after another.
const char* const kCatalogueSchema = R"(
CREATE TABLE InterfaceFormats (Id INTEGER PRIMARY KEY, Title TEXT NOT NULL, TypeId INTEGER NOT NULL,
  IsActive INTEGER NOT NULL DEFAULT 1, OrderNo INTEGER NOT NULL);
CREATE TABLE Formats (Id INTEGER PRIMARY KEY, InterfaceFormatId INTEGER NOT NULL, FormatCode TEXT NOT NULL,
  Format TEXT, Info TEXT, TypeStr TEXT, FileType TEXT NOT NULL, TempFormat TEXT NOT NULL);
CREATE TABLE EncodingTemplates (Id INTEGER PRIMARY KEY, Title TEXT NOT NULL, Commandline TEXT NOT NULL,
  TypeId INTEGER NOT NULL, OutputExtension TEXT NOT NULL, IsActive INTEGER NOT NULL DEFAULT 1,
  OrderNo INTEGER NOT NULL);
)";

namespace {

sqlite3* OpenDb(const QString& Path, int Flags)
{
    sqlite3* db = nullptr;
    // sqlite3_open_v2 takes a UTF-8 file name. The temporary QByteArray lives until the end of the
    // full expression, so it outlasts the call.
    const int rc = sqlite3_open_v2(Path.toUtf8().constData(), &db, Flags, nullptr);
    EXPECT_EQ(rc, SQLITE_OK) << Path.toStdString();
    return db;
}

void Exec(sqlite3* Db, const QString& Sql)
{
    char* error = nullptr;
    const int rc = sqlite3_exec(Db, Sql.toUtf8().constData(), nullptr, nullptr, &error);
    // SQLite allocates error only on failure. sqlite3_free does nothing on a null pointer, so the
    // free below can run on every path.
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "") << "\n" << Sql.toStdString();
    sqlite3_free(error);
}

} // namespace

void CreateDatabase(const QString& Path, const QString& Sql)
{
    // Removing first means the script always starts from an empty file, even when an earlier run
    // left one. A missing file is not an error here.
    QFile::remove(Path);
    sqlite3* db = OpenDb(Path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    Exec(db, Sql);
    sqlite3_close(db);
}

void ExecSql(const QString& Path, const QString& Sql)
{
    // There is no CREATE flag, so a missing file makes the open fail and the expectation in OpenDb
    // reports it.
    sqlite3* db = OpenDb(Path, SQLITE_OPEN_READWRITE);
    Exec(db, Sql);
    sqlite3_close(db);
}

QStringList QueryRows(const QString& Path, const QString& Sql)
{
    QStringList rows;
    sqlite3* db = OpenDb(Path, SQLITE_OPEN_READONLY);
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, Sql.toUtf8().constData(), -1, &statement, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    // statement stays null when preparing fails or the SQL holds no statement. The loop is then
    // skipped and an empty list comes back.
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        QStringList values;
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
            // sqlite3_column_text turns numbers and blobs into text; only SQL NULL gives a null
            // pointer. A row (5, NULL) reads as "5|NULL", which looks the same as a stored text
            // "NULL".
            values.append(text ? QString::fromUtf8(text) : QStringLiteral("NULL"));
        }
        rows.append(values.join(QLatin1Char('|')));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}
