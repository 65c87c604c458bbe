#pragma once

#include "maintenance/Exim.Records.h"
#include "model/DataAccess.SqliteConnection.h"
#include "model/DataAccess.SqliteQuery.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <exception>
#include <memory>
#include <utility>
#include <vector>

// What one save of the kept list changes, written in one transaction: rows that went, new rows
// with their pictures, rows whose choices or state changed, and rows that only moved.
struct TKeptListBatch {
    struct TRow {
        qint64 Id = 0;
        qint64 Position = 0;
        TEximRecords::TPreparedEntries Entries;
        // The name the temporary files of the row's interrupted download start with; empty when
        // there are none.
        QString Stub;
    };

    // Every row goes first.
    bool Cleared = false;
    std::vector<qint64> Deleted;
    std::vector<TRow> Inserted;
    // Written without their pictures, which do not change.
    std::vector<TRow> Updated;
    // Id and new position.
    std::vector<std::pair<qint64, qint64>> Moved;
    // The list of an earlier version moved in with this batch: the database says so from then on.
    bool MovedIn = false;

    bool Empty() const
    {
        return !Cleared && Deleted.empty() && Inserted.empty() && Updated.empty() && Moved.empty() && !MovedIn;
    }
};

// The kept list's file, list.db: an SQLite database in WAL mode, readable by its owner alone, with
// one row per video of the list (its place, the entries an export file has for it and its row's
// state) and its picture apart, written once; a table of its own notes that the list of an earlier
// version moved in. The record and the templates, JSON of some
// kilobytes, are kept packed (zlib, behind their length as 4 bytes big-endian): a third of the
// room, on disk and in every save. Each thread that uses it opens it on its own. Every failure
// throws ESqliteError.
//
// The file is the kept list's: it makes it and says whether a file is one. Other stores of the
// user keep tables of their own in it (the subscriptions, see TSubscriptionDatabase), which the
// kept list never reads but keeps: a file set aside hands them to its successor, and a list no
// longer kept takes only its own rows with it.
class TKeptListDatabase {
public:
    static constexpr int kVersion = 1;

    explicit TKeptListDatabase(const QString& FilePath);
    ~TKeptListDatabase();
    TKeptListDatabase(const TKeptListDatabase&) = delete;
    TKeptListDatabase& operator=(const TKeptListDatabase&) = delete;

    static QString FileName() { return QStringLiteral("list.db"); }
    const QString& FilePath() const { return FFilePath; }

    // Opens the file, making it and its tables when it is missing or empty. A database that is no
    // kept list, or one of a newer version, is refused.
    void Open();
    void Close() noexcept;
    bool Connected() const { return FConnection.Connected(); }

    // How many rows there are, and the stubs of their interrupted downloads: all that is read before
    // the window shows.
    qint64 CountRows();
    QStringList ReadStubs();
    // Whether the list of an earlier version moved in once: a copy of it left behind is no list to
    // read any more.
    bool MovedIn();
    // The rows in list order, without their entries.
    struct TIndexEntry {
        qint64 Id = 0;
        qint64 Position = 0;
        QString Stub;
    };
    std::vector<TIndexEntry> ReadIndex();

    // The entries of row Id; false when there is no such row. Entries that cannot be unpacked
    // leave Error saying so.
    struct TStoredRow {
        QByteArray Record;
        QByteArray Templates;
        QByteArray State;
        QByteArray Picture;
        QString Error;
    };
    bool ReadRow(qint64 Id, TStoredRow& Row);

    // Writes Batch in one transaction: all of it, or nothing. Pictures named by a file are read here.
    void Write(const TKeptListBatch& Batch);

    // The connection, for the stores that keep tables of their own in the file.
    TSqliteConnection& Connection() { return FConnection; }
    // Whether other stores keep tables in the file.
    bool HoldsOtherTables();
    // Copies the other stores' tables with their indexes from the database set aside at From into
    // this one, which holds none of them yet, in one transaction.
    void CarryOverOtherTables(const QString& From);
    // The list is no longer kept: the files go, unless other stores keep tables in the file, of
    // which the list's rows then go alone. False with the reason.
    static bool Discard(const QString& FilePath, QString& ErrorMsg);

    // The files that make up the database at FilePath: the file, then its write-ahead log and the
    // log's index.
    static QStringList Files(const QString& FilePath);
    // Whether E tells that there was no room in memory, which says nothing against the file.
    static bool OutOfMemory(const std::exception& E);

private:
    // A statement prepared once for the life of the connection.
    TSqliteQuery& Statement(std::unique_ptr<TSqliteQuery>& Query, const char* Sql);
    void CreateTables();

    QString FFilePath;
    TSqliteConnection FConnection;
    std::unique_ptr<TSqliteQuery> FReadRow;
    std::unique_ptr<TSqliteQuery> FInsertRow;
    std::unique_ptr<TSqliteQuery> FInsertPicture;
    std::unique_ptr<TSqliteQuery> FUpdateRow;
    std::unique_ptr<TSqliteQuery> FMoveRow;
    std::unique_ptr<TSqliteQuery> FDeleteRow;
    std::unique_ptr<TSqliteQuery> FDeletePicture;
    // The templates ReadRow unpacked last, and their packed bytes.
    QByteArray FLastPackedTemplates;
    QByteArray FLastTemplates;
};
