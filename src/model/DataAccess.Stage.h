#pragma once

#include "model/DataAccess.SqliteQuery.h"

#include <QString>

#include <cstdint>
#include <exception>
#include <vector>

// The rules the data-access objects share: a failure ends the stage it happens in and leaves
// its text in the error field; a row that cannot be read is skipped and reading goes on.

// Runs one stage; false when it failed.
template <typename F> bool RunStage(QString& ErrorMsg, F&& Stage)
{
    try {
        Stage();
        return true;
    } catch (const std::exception& e) {
        ErrorMsg = QString::fromUtf8(e.what());
        return false;
    }
}

// Reads one row; false when a field of it could not be read.
template <typename F> bool ReadRow(F&& Read)
{
    try {
        Read();
        return true;
    } catch (const ESqliteError&) {
        return false;
    }
}

// Reads every row of an opened query, then closes it.
template <typename F> void ReadRows(TSqliteQuery& Query, F&& Read)
{
    for (; !Query.Eof(); Query.Next())
        ReadRow(Read);
    Query.Close();
}

// A reload keeps the objects of the earlier one alive: rows of the video list refer to them.
template <typename List> void KeepEarlierLoad(List& Current, std::vector<List>& Earlier)
{
    if (!Current.empty())
        Earlier.push_back(std::move(Current));
    Current = List();
}

// Every operation opens the connection itself, unless an earlier stage of it already did, and
// runs its query on it.
inline void OpenQuery(TSqliteConnection& Connection, const QString& DbPath, TSqliteQuery& Query, const QString& Sql)
{
    if (!Connection.Connected())
        Connection.Open(DbPath);
    Query.Open(Sql);
}

// A type code kept in one byte; a value that does not fit makes the row unreadable.
inline std::uint8_t FieldAsByte(const TSqliteQuery& Query, const QString& Name)
{
    const qint32 value = Query.FieldAsInteger(Name);
    if (value < 0 || value > 255)
        throw ESqliteError(
            QStringLiteral("Field \"%1\": %2 does not fit in one byte.").arg(Name).arg(value).toStdString());
    return static_cast<std::uint8_t>(value);
}
