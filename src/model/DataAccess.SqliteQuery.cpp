/*
 * Runs one prepared statement on a TSqliteConnection and reads its current row by column name.
 * Open prepares the statement and steps to the first row, and Next steps on until FEof. Bind and
 * Run reuse the statement with new parameter values, resetting it first. Field readers find the
 * column through names cached at Prepare, and they throw ESqliteError on a missing row, an unknown
 * name or a value of the wrong kind. Close finalizes the statement, and the destructor calls it.
 */
#include "model/DataAccess.SqliteQuery.h"

#include "base/Utils.Methods.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

TSqliteQuery::TSqliteQuery(TSqliteConnection& Connection)
    : FConnection(Connection)
{
}

TSqliteQuery::~TSqliteQuery()
{
    Close();
}

void TSqliteQuery::Open(const QString& Sql)
{
    Prepare(Sql);
    Step();
}

void TSqliteQuery::Prepare(const QString& Sql)
{
    // Any earlier statement is finalized and its column names dropped, so FColumns belongs to the
    // new statement.
    Close();
    const QByteArray text = Sql.toUtf8();
    if (sqlite3_prepare_v2(FConnection.Handle(), text.constData(), static_cast<int>(text.size()), &FStatement,
                           nullptr) != SQLITE_OK) {
        FStatement = nullptr;
        FConnection.Fail(QStringLiteral("Cannot run \"%1\"").arg(Sql));
    }
    // SQLite reports success with no statement for text that holds only whitespace or comments.
    if (!FStatement)
        throw ESqliteError(QStringLiteral("Empty statement \"%1\"").arg(Sql).toStdString());
    const int count = sqlite3_column_count(FStatement);
    for (int i = 0; i < count; ++i)
        FColumns.append(QString::fromUtf8(sqlite3_column_name(FStatement, i)));
}

sqlite3_stmt* TSqliteQuery::Ready() const
{
    if (!FStatement)
        throw ESqliteError("No statement is prepared.");
    // A statement that ran takes new values only once reset; the values bound before stay.
    sqlite3_reset(FStatement);
    return FStatement;
}

void TSqliteQuery::Bound(int Result) const
{
    if (Result != SQLITE_OK)
        FConnection.Fail(QStringLiteral("Cannot bind a value"));
}

void TSqliteQuery::Bind(int Index, qint64 Value)
{
    Bound(sqlite3_bind_int64(Ready(), Index, Value));
}

void TSqliteQuery::Bind(int Index, const QString& Value)
{
    const QByteArray text = Value.toUtf8();
    // SQLITE_TRANSIENT makes the library copy the bytes, since text is gone once this method
    // returns.
    Bound(sqlite3_bind_text64(Ready(), Index, text.constData(), static_cast<sqlite3_uint64>(text.size()),
                              SQLITE_TRANSIENT, SQLITE_UTF8));
}

void TSqliteQuery::Bind(int Index, const QByteArray& Value)
{
    // An empty array still names bytes: a blob of none, not NULL.
    Bound(sqlite3_bind_blob64(Ready(), Index, Value.isNull() ? "" : Value.constData(),
                              static_cast<sqlite3_uint64>(Value.size()), SQLITE_TRANSIENT));
}

void TSqliteQuery::Run()
{
    // Resets the statement so it runs again with its current bindings; Eof afterwards tells
    // whether it returned a row.
    Ready();
    Step();
}

void TSqliteQuery::Next()
{
    if (!FStatement || FEof)
        return;
    Step();
}

void TSqliteQuery::Step()
{
    const int rc = sqlite3_step(FStatement);
    if (rc == SQLITE_ROW) {
        FEof = false;
    } else if (rc == SQLITE_DONE) {
        FEof = true;
    } else {
        // Set before Fail throws, so a later Next does nothing and field reads report no current
        // row.
        FEof = true;
        FConnection.Fail(QStringLiteral("Cannot read result"));
    }
}

void TSqliteQuery::Close() noexcept
{
    if (FStatement) {
        sqlite3_finalize(FStatement);
        FStatement = nullptr;
    }
    FColumns.clear();
    FEof = true;
}

int TSqliteQuery::Column(const QString& Name) const
{
    if (!FStatement || FEof)
        throw ESqliteError(QStringLiteral("No current row to read field \"%1\" from.").arg(Name).toStdString());
    // Names match case-insensitively, and the first match wins.
    for (int i = 0; i < FColumns.size(); ++i)
        if (FColumns[i].compare(Name, Qt::CaseInsensitive) == 0)
            return i;
    throw ESqliteError(QStringLiteral("Field \"%1\" not found.").arg(Name).toStdString());
}

qint32 TSqliteQuery::FieldAsInteger(const QString& Name) const
{
    const int column = Column(Name);
    const auto unreadable = [&Name](const QString& Value) {
        return ESqliteError(
            QStringLiteral("Field \"%1\": \"%2\" is not a valid integer value.").arg(Name, Value).toStdString());
    };
    switch (sqlite3_column_type(FStatement, column)) {
    case SQLITE_INTEGER: {
        const sqlite3_int64 value = sqlite3_column_int64(FStatement, column);
        // Example: a stored 3000000000 exceeds qint32 and throws rather than wrapping.
        if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
            throw unreadable(QString::number(value));
        return static_cast<qint32>(value);
    }
    case SQLITE_FLOAT: {
        const double value = sqlite3_column_double(FStatement, column);
        // Example: 2.0 reads as 2, while 2.5 or a value beyond qint32 throws.
        if (std::trunc(value) != value || value < std::numeric_limits<qint32>::min() ||
            value > std::numeric_limits<qint32>::max())
            throw unreadable(QString::number(value));
        return static_cast<qint32>(value);
    }
    case SQLITE_TEXT: {
        const QString text = FieldAsString(Name);
        qint32 value = 0;
        if (!TryStrToInt(text, value))
            throw unreadable(text);
        return value;
    }
    // NULL throws rather than reading as 0.
    case SQLITE_NULL: throw unreadable(QStringLiteral("NULL"));
    default: throw unreadable(QStringLiteral("BLOB"));
    }
}

QString TSqliteQuery::FieldAsString(const QString& Name) const
{
    const int column = Column(Name);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(FStatement, column));
    // NULL yields a null QString. The length comes from sqlite3_column_bytes, read after the text
    // so that it counts the UTF-8 form.
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(FStatement, column)) : QString();
}

qint64 TSqliteQuery::FieldAsInt64(const QString& Name) const
{
    const int column = Column(Name);
    // Only a value stored as an integer is accepted; text or a real number throws, unlike in
    // FieldAsInteger.
    if (sqlite3_column_type(FStatement, column) != SQLITE_INTEGER)
        throw ESqliteError(QStringLiteral("Field \"%1\" is not an integer.").arg(Name).toStdString());
    return sqlite3_column_int64(FStatement, column);
}

QByteArray TSqliteQuery::FieldAsBytes(const QString& Name) const
{
    const int column = Column(Name);
    const void* bytes = sqlite3_column_blob(FStatement, column);
    // A NULL and a zero-length blob both come back as an empty QByteArray, since SQLite gives no
    // pointer for either.
    return bytes ? QByteArray(static_cast<const char*>(bytes), sqlite3_column_bytes(FStatement, column)) : QByteArray();
}
