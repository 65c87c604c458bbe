/*
 * Wraps one SQLite handle. Open creates or checks the file and opens it read-write, while Exec and
 * ExecBatch run statements. Each failure raised here is an ESqliteError carrying the library's
 * message and, where available, its code. Handle is the guarded access point: using a closed
 * connection through it throws instead of passing null to the library. TTransaction ties BEGIN
 * IMMEDIATE to a scope and rolls back in its destructor unless Commit succeeded.
 */
#include "model/DataAccess.SqliteConnection.h"

#include <QFile>

#include <sqlite3.h>

bool ESqliteError::OutOfMemory() const
{
    // The primary code sits in the low byte of an extended one.
    return (FCode & 0xFF) == SQLITE_NOMEM;
}

TSqliteConnection::~TSqliteConnection()
{
    Close();
}

void TSqliteConnection::Open(const QString& FilePath, TOpenMode Mode)
{
    // Reopening releases the earlier handle first.
    Close();
    if (Mode == TOpenMode::CreatePrivate) {
        // Made here with its rights: a file SQLite makes takes the usual ones until it is changed.
        QFile file(FilePath);
        // The second exists() covers a file made elsewhere between the first check and the NewOnly
        // open: the open then fails, but the file is there to use.
        if (!file.exists() &&
            !file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
            !file.exists())
            throw ESqliteError(
                QStringLiteral("Cannot create database \"%1\": %2").arg(FilePath, file.errorString()).toStdString());
    }
    sqlite3* handle = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file fails here, which keeps Existing from making one.
    const int rc = sqlite3_open_v2(FilePath.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        const QString message =
            handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString::fromUtf8(sqlite3_errstr(rc));
        // On failure the library may still hand back a handle, which holds the message and has to
        // be closed; closing null does nothing.
        sqlite3_close_v2(handle);
        throw ESqliteError(QStringLiteral("Cannot open database \"%1\": %2").arg(FilePath, message).toStdString(), rc);
    }
    FHandle = handle;
    // A locked file (another program reading it) is waited for briefly instead of failing at once.
    sqlite3_busy_timeout(FHandle, 2000);
}

void TSqliteConnection::SetBusyTimeout(int Milliseconds)
{
    sqlite3_busy_timeout(Handle(), Milliseconds);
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
    throw ESqliteError((What + QStringLiteral(": ") + message).toStdString(), FHandle ? sqlite3_errcode(FHandle) : 0);
}

void TSqliteConnection::Exec(const QString& Sql)
{
    sqlite3* handle = Handle();
    char* error = nullptr;
    const int rc = sqlite3_exec(handle, Sql.toUtf8().constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(handle));
        sqlite3_free(error);
        throw ESqliteError(message.toStdString(), rc);
    }
}

void TSqliteConnection::ExecBatch(const QString& Sql)
{
    // All or nothing: a batch that fails half-way leaves the rows as they were.
    TTransaction transaction(*this);
    Exec(Sql);
    transaction.Commit();
}

TSqliteConnection::TTransaction::TTransaction(TSqliteConnection& Connection)
    : FConnection(Connection)
{
    // The write lock is taken at once, so a busy file fails here rather than at the first write.
    // When this throws, the destructor never runs, so there is nothing to roll back.
    if (sqlite3_exec(FConnection.Handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        FConnection.Fail(QStringLiteral("Cannot begin transaction"));
}

TSqliteConnection::TTransaction::~TTransaction()
{
    // Uses FHandle rather than Handle() so the destructor cannot throw.
    if (FOpen)
        sqlite3_exec(FConnection.FHandle, "ROLLBACK", nullptr, nullptr, nullptr);
}

void TSqliteConnection::TTransaction::Commit()
{
    const int rc = sqlite3_exec(FConnection.Handle(), "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(FConnection.FHandle));
        sqlite3_exec(FConnection.FHandle, "ROLLBACK", nullptr, nullptr, nullptr);
        // The transaction is already rolled back here, so the destructor must not roll it back
        // again.
        FOpen = false;
        throw ESqliteError(message.toStdString(), rc);
    }
    FOpen = false;
}
