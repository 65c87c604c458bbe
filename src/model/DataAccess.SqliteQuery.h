#pragma once

#include "model/DataAccess.SqliteConnection.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

struct sqlite3_stmt;

// One statement on a connection, read row by row. Fields are found by column name without
// regard to case. A statement prepared once with parameters runs again with new values; values
// are bound, never pasted into the text. Every failure throws ESqliteError; the statement is
// finalised at the latest with the object.
class TSqliteQuery {
public:
    explicit TSqliteQuery(TSqliteConnection& Connection);
    ~TSqliteQuery();
    TSqliteQuery(const TSqliteQuery&) = delete;
    TSqliteQuery& operator=(const TSqliteQuery&) = delete;

    // Runs a statement that returns rows and stands on the first one (or at the end).
    void Open(const QString& Sql);
    // Makes a statement with parameters ready to run, without running it.
    void Prepare(const QString& Sql);
    // The value of parameter Index (from 1) for the runs from now on. A byte array is a blob.
    void Bind(int Index, qint64 Value);
    void Bind(int Index, const QString& Value);
    void Bind(int Index, const QByteArray& Value);
    // Runs the prepared statement (again) with the values bound and stands on its first row (or at
    // the end).
    void Run();
    bool Active() const { return FStatement != nullptr; }
    bool Eof() const { return FEof; }
    void Next();
    void Close() noexcept;

    // An integer, or a text or whole real number that reads as one. NULL, other texts and
    // numbers beyond 32 bits cannot be read.
    qint32 FieldAsInteger(const QString& Name) const;
    // The value as text; NULL reads as empty.
    QString FieldAsString(const QString& Name) const;
    // An integer; NULL and other kinds cannot be read.
    qint64 FieldAsInt64(const QString& Name) const;
    // The bytes of a blob or a text; NULL reads as empty.
    QByteArray FieldAsBytes(const QString& Name) const;

private:
    int Column(const QString& Name) const;
    void Step();
    // The prepared statement, reset: ready for values or a run.
    sqlite3_stmt* Ready() const;
    // Throws ESqliteError unless Result says the value was bound.
    void Bound(int Result) const;

    TSqliteConnection& FConnection;
    sqlite3_stmt* FStatement = nullptr;
    QStringList FColumns;
    bool FEof = true;
};
