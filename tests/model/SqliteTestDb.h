#pragma once

#include <QString>
#include <QStringList>

// Real SQLite files for the tests, made and read with the library itself (not with the code
// under test).

// Creates a new database file at Path (replacing any) and runs Sql in it.
void CreateDatabase(const QString& Path, const QString& Sql);
// Runs Sql in an existing database file.
void ExecSql(const QString& Path, const QString& Sql);
// Every row of the result as its values joined by "|"; NULL reads as "NULL".
QStringList QueryRows(const QString& Path, const QString& Sql);

// The tables of data.db as the program ships them.
extern const char* const kCatalogueSchema;
