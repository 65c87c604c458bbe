#pragma once

#include <QString>

#include <stdexcept>

struct sqlite3;

// A failure of the database library, with its message.
class ESqliteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One connection to an existing SQLite file, closed at the latest with the object.
class TSqliteConnection {
public:
    TSqliteConnection() = default;
    ~TSqliteConnection();
    TSqliteConnection(const TSqliteConnection&) = delete;
    TSqliteConnection& operator=(const TSqliteConnection&) = delete;

    // The file must exist: a missing database is a failure, never a new empty file. Throws ESqliteError.
    void Open(const QString& FilePath);
    void Close() noexcept;
    bool Connected() const { return FHandle != nullptr; }
    sqlite3* Handle() const;

    // Runs a text of several statements, each ended by ";", in one transaction. Throws ESqliteError.
    void ExecBatch(const QString& Sql);

    // Throws ESqliteError with the connection's last message, prefixed by What.
    [[noreturn]] void Fail(const QString& What) const;

private:
    sqlite3* FHandle = nullptr;
};
