#include "model/DataAccess.SqliteConnection.h"

#include <sqlite3.h>

TSqliteConnection::~TSqliteConnection()
{
    Close();
}

void TSqliteConnection::Open(const QString& FilePath)
{
    Close();
    sqlite3* handle = nullptr;
    const int rc = sqlite3_open_v2(FilePath.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        const QString message =
            handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(handle);
        throw ESqliteError(QStringLiteral("Cannot open database \"%1\": %2").arg(FilePath, message).toStdString());
    }
    FHandle = handle;
    // A locked file (another program reading it) is waited for briefly instead of failing at once.
    sqlite3_busy_timeout(FHandle, 2000);
}

void TSqliteConnection::Close() noexcept
{
    if (FHandle) {
        sqlite3_close_v2(FHandle);
        FHandle = nullptr;
    }
}

sqlite3* TSqliteConnection::Handle() const
{
    if (!FHandle)
        throw ESqliteError("Database connection is not open.");
    return FHandle;
}

void TSqliteConnection::Fail(const QString& What) const
{
    const QString message = FHandle ? QString::fromUtf8(sqlite3_errmsg(FHandle)) : QStringLiteral("not connected");
    throw ESqliteError((What + QStringLiteral(": ") + message).toStdString());
}

void TSqliteConnection::ExecBatch(const QString& Sql)
{
    sqlite3* handle = Handle();
    // All or nothing: a batch that fails half-way leaves the rows as they were.
    if (sqlite3_exec(handle, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail(QStringLiteral("Cannot begin transaction"));
    char* error = nullptr;
    if (sqlite3_exec(handle, Sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(handle));
        sqlite3_free(error);
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        throw ESqliteError(message.toStdString());
    }
    if (sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(handle));
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        throw ESqliteError(message.toStdString());
    }
}
