#pragma once

#include "model/DataAccess.SqliteConnection.h"

#include <QString>
#include <QStringList>

struct sqlite3_stmt;

// One statement on a connection, read row by row. Fields are found by column name without
// regard to case. Every failure throws ESqliteError; the statement is finalised at the latest
// with the object.
class TSqliteQuery {
public:
    explicit TSqliteQuery(TSqliteConnection& Connection);
    ~TSqliteQuery();
    TSqliteQuery(const TSqliteQuery&) = delete;
    TSqliteQuery& operator=(const TSqliteQuery&) = delete;

    // Runs a statement that returns rows and stands on the first one (or at the end).
    void Open(const QString& Sql);
    bool Active() const { return FStatement != nullptr; }
    bool Eof() const { return FEof; }
    void Next();
    void Close() noexcept;

    // An integer, or a text or whole real number that reads as one. NULL, other texts and
    // numbers beyond 32 bits cannot be read.
    qint32 FieldAsInteger(const QString& Name) const;
    // The value as text; NULL reads as empty.
    QString FieldAsString(const QString& Name) const;

private:
    int Column(const QString& Name) const;
    void Step();

    TSqliteConnection& FConnection;
    sqlite3_stmt* FStatement = nullptr;
    QStringList FColumns;
    bool FEof = true;
};
