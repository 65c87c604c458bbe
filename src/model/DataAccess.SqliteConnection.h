#pragma once

#include <QString>

#include <stdexcept>

struct sqlite3;

// A failure of the database library, with its message and, where the library gave one, its
// result code.
class ESqliteError : public std::runtime_error {
public:
    explicit ESqliteError(const std::string& What, int Code = 0)
        : std::runtime_error(What)
        , FCode(Code)
    {
    }
    explicit ESqliteError(const char* What, int Code = 0)
        : std::runtime_error(What)
        , FCode(Code)
    {
    }
    int Code() const { return FCode; }
    // The library found no room in memory: the file itself may well be sound.
    bool OutOfMemory() const;

private:
    int FCode = 0;
};

// One connection to an SQLite file, closed at the latest with the object.
class TSqliteConnection {
public:
    enum class TOpenMode {
        // The file must exist: a missing database is a failure, never a new empty file.
        Existing,
        // A missing file is made, readable and writable by its owner alone from its creation on;
        // the journals SQLite makes beside it take the same rights.
        CreatePrivate,
    };

    TSqliteConnection() = default;
    ~TSqliteConnection();
    TSqliteConnection(const TSqliteConnection&) = delete;
    TSqliteConnection& operator=(const TSqliteConnection&) = delete;

    // Throws ESqliteError.
    void Open(const QString& FilePath, TOpenMode Mode = TOpenMode::Existing);
    void Close() noexcept;
    bool Connected() const { return FHandle != nullptr; }
    sqlite3* Handle() const;
    // How long a file that another connection writes is waited for before a statement fails (2 s
    // from Open on).
    void SetBusyTimeout(int Milliseconds);

    // Runs a text of several statements, each ended by ";", in one transaction. Throws ESqliteError.
    void ExecBatch(const QString& Sql);
    // Runs statements that return no rows as they are, in no transaction of their own. Throws
    // ESqliteError.
    void Exec(const QString& Sql);

    // Throws ESqliteError with the connection's last message, prefixed by What.
    [[noreturn]] void Fail(const QString& What) const;

    // A transaction that holds the write lock from its start: rolled back unless committed.
    class TTransaction {
    public:
        explicit TTransaction(TSqliteConnection& Connection);
        ~TTransaction();
        TTransaction(const TTransaction&) = delete;
        TTransaction& operator=(const TTransaction&) = delete;
        // Throws ESqliteError; the transaction is rolled back then.
        void Commit();

    private:
        TSqliteConnection& FConnection;
        bool FOpen = true;
    };

private:
    sqlite3* FHandle = nullptr;
};
