#include "videolist/DataAccess.KeptList.h"

#include "base/Utils.Logger.h"
#include "base/Utils.ZipReader.h"

#include <QFile>
#include <QRegularExpression>
#include <QtEndian>

#include <zlib.h>

#include <new>

TKeptListDatabase::TKeptListDatabase(const QString& FilePath)
    : FFilePath(FilePath)
{
}

TKeptListDatabase::~TKeptListDatabase()
{
    Close();
}

QStringList TKeptListDatabase::Files(const QString& FilePath)
{
    return {FilePath, FilePath + QStringLiteral("-wal"), FilePath + QStringLiteral("-shm")};
}

bool TKeptListDatabase::OutOfMemory(const std::exception& E)
{
    if (dynamic_cast<const std::bad_alloc*>(&E))
        return true;
    const auto* sqlite = dynamic_cast<const ESqliteError*>(&E);
    return sqlite && sqlite->OutOfMemory();
}

void TKeptListDatabase::Open()
{
    Close();
    FConnection.Open(FFilePath, TSqliteConnection::TOpenMode::CreatePrivate);
    try {
        TSqliteQuery version(FConnection);
        version.Open(QStringLiteral("PRAGMA user_version"));
        const qint64 current = version.FieldAsInt64(QStringLiteral("user_version"));
        version.Close();
        if (current > kVersion)
            throw ESqliteError("The list was kept by a newer version of the program.");
        if (current == 0)
            CreateTables();
        // A commit survives a crash of the program and of the system; a save comes at most once a
        // second.
        TSqliteQuery mode(FConnection);
        mode.Open(QStringLiteral("PRAGMA journal_mode = WAL"));
        if (mode.FieldAsString(QStringLiteral("journal_mode")).compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
            throw ESqliteError("The list cannot be kept with a write-ahead log here.");
        mode.Close();
        // After a large save (an import of thousands of rows) the log shrinks back at the next
        // checkpoint instead of keeping its size until the program ends.
        FConnection.Exec(QStringLiteral("PRAGMA synchronous = FULL; PRAGMA journal_size_limit = 4194304"));
    } catch (...) {
        Close();
        throw;
    }
}

void TKeptListDatabase::CreateTables()
{
    // Another program's database is left as it is.
    TSqliteQuery check(FConnection);
    check.Open(QStringLiteral("SELECT count(*) AS Objects FROM sqlite_master"));
    const qint64 objects = check.FieldAsInt64(QStringLiteral("Objects"));
    check.Close();
    if (objects != 0)
        throw ESqliteError("The file is no list kept by the program.");
    // Before the first table: pages freed by Clear List go back to the file system.
    FConnection.Exec(QStringLiteral("PRAGMA auto_vacuum = INCREMENTAL"));
    TSqliteConnection::TTransaction transaction(FConnection);
    TSqliteQuery version(FConnection);
    version.Open(QStringLiteral("PRAGMA user_version"));
    // Made meanwhile by another connection.
    if (version.FieldAsInt64(QStringLiteral("user_version")) != 0)
        return;
    version.Close();
    FConnection.Exec(
        QStringLiteral("CREATE TABLE Rows (Id INTEGER PRIMARY KEY, Position INTEGER NOT NULL, Stub TEXT NOT NULL, "
                       "State BLOB NOT NULL, Record BLOB NOT NULL, Templates BLOB NOT NULL);"
                       // The order and the stubs are read at start without the records.
                       "CREATE INDEX RowsInOrder ON Rows (Position, Stub);"
                       "CREATE TABLE Pictures (Id INTEGER PRIMARY KEY, Picture BLOB NOT NULL);"
                       "PRAGMA user_version = %1;")
            .arg(kVersion));
    transaction.Commit();
}

void TKeptListDatabase::Close() noexcept
{
    FReadRow.reset();
    FInsertRow.reset();
    FInsertPicture.reset();
    FUpdateRow.reset();
    FMoveRow.reset();
    FDeleteRow.reset();
    FDeletePicture.reset();
    FConnection.Close();
}

TSqliteQuery& TKeptListDatabase::Statement(std::unique_ptr<TSqliteQuery>& Query, const char* Sql)
{
    if (!Query) {
        auto query = std::make_unique<TSqliteQuery>(FConnection);
        query->Prepare(QString::fromLatin1(Sql));
        Query = std::move(query);
    }
    return *Query;
}

qint64 TKeptListDatabase::CountRows()
{
    TSqliteQuery query(FConnection);
    query.Open(QStringLiteral("SELECT count(*) AS Count FROM Rows"));
    return query.FieldAsInt64(QStringLiteral("Count"));
}

QStringList TKeptListDatabase::ReadStubs()
{
    QStringList stubs;
    TSqliteQuery query(FConnection);
    query.Open(QStringLiteral("SELECT Stub FROM Rows WHERE Stub <> '' ORDER BY Position"));
    for (; !query.Eof(); query.Next())
        stubs.append(query.FieldAsString(QStringLiteral("Stub")));
    return stubs;
}

bool TKeptListDatabase::MovedIn()
{
    // Made with the move; a database made by this version before knew no such table.
    TSqliteQuery table(FConnection);
    table.Open(
        QStringLiteral("SELECT count(*) AS Tables FROM sqlite_master WHERE type = 'table' AND name = 'MovedIn'"));
    if (table.FieldAsInt64(QStringLiteral("Tables")) == 0)
        return false;
    table.Close();
    TSqliteQuery query(FConnection);
    query.Open(QStringLiteral("SELECT count(*) AS Count FROM MovedIn"));
    return query.FieldAsInt64(QStringLiteral("Count")) > 0;
}

std::vector<TKeptListDatabase::TIndexEntry> TKeptListDatabase::ReadIndex()
{
    std::vector<TIndexEntry> index;
    TSqliteQuery query(FConnection);
    query.Open(QStringLiteral("SELECT Id, Position, Stub FROM Rows ORDER BY Position"));
    for (; !query.Eof(); query.Next())
        index.push_back({query.FieldAsInt64(QStringLiteral("Id")), query.FieldAsInt64(QStringLiteral("Position")),
                         query.FieldAsString(QStringLiteral("Stub"))});
    return index;
}

namespace {

QByteArray Packed(const QByteArray& Text)
{
    // The fastest level: most of what is to be gained, at a fraction of the time.
    return qCompress(Text, 1);
}

// The text of Packed, when it is a packed text of at most the size an export file allows for one
// entry; the size it states is all that is made room for.
bool Unpacked(const QByteArray& Packed, QByteArray& Text)
{
    Text.clear();
    if (Packed.size() < 4)
        return false;
    const quint32 size = qFromBigEndian<quint32>(Packed.constData());
    if (size > static_cast<quint64>(TZipLimits().MaxEntryBytes))
        return false;
    if (size == 0)
        return true;
    Text.resize(static_cast<qsizetype>(size));
    uLongf length = size;
    if (uncompress(reinterpret_cast<Bytef*>(Text.data()), &length,
                   reinterpret_cast<const Bytef*>(Packed.constData()) + 4,
                   static_cast<uLong>(Packed.size() - 4)) != Z_OK ||
        length != size) {
        Text.clear();
        return false;
    }
    return true;
}

} // namespace

bool TKeptListDatabase::ReadRow(qint64 Id, TStoredRow& Row)
{
    TSqliteQuery& query = Statement(
        FReadRow, "SELECT State, Record, Templates, (SELECT Picture FROM Pictures WHERE Pictures.Id = Rows.Id) "
                  "AS Picture FROM Rows WHERE Id = ?1");
    query.Bind(1, Id);
    query.Run();
    if (query.Eof())
        return false;
    Row.State = query.FieldAsBytes(QStringLiteral("State"));
    Row.Picture = query.FieldAsBytes(QStringLiteral("Picture"));
    Row.Error.clear();
    // The rows of a list mostly carry the same templates: the same packed bytes are unpacked once.
    const QByteArray templates = query.FieldAsBytes(QStringLiteral("Templates"));
    bool unpacked = Unpacked(query.FieldAsBytes(QStringLiteral("Record")), Row.Record);
    if (unpacked && templates != FLastPackedTemplates) {
        FLastPackedTemplates.clear();
        unpacked = Unpacked(templates, FLastTemplates);
        if (unpacked)
            FLastPackedTemplates = templates;
    }
    Row.Templates = unpacked ? FLastTemplates : QByteArray();
    if (!unpacked)
        Row.Error = QStringLiteral("Its entries cannot be unpacked.");
    // Run to its end, the statement holds no read of the file open.
    query.Next();
    return true;
}

namespace {

// The picture of a new row: its bytes, or the file that holds them (read here, off the main
// thread). A file that cannot be read gives no picture and a log line.
QByteArray Picture(const TEximRecords::TPreparedEntries& Entries)
{
    if (!Entries.Image.isEmpty() || Entries.ImageFile.isEmpty())
        return Entries.Image;
    QFile file(Entries.ImageFile);
    if (file.open(QIODevice::ReadOnly))
        return file.readAll();
    LogException(QStringLiteral("TKeptListDatabase.Write"),
                 QStringLiteral("Cannot read the preview \"%1\". %2").arg(Entries.ImageFile, file.errorString()));
    return QByteArray();
}

// Runs Statement with the values of Row: ?1 its id, then its place, stub, state, record and
// templates.
void WriteRow(TSqliteQuery& Statement, const TKeptListBatch::TRow& Row)
{
    Statement.Bind(1, Row.Id);
    Statement.Bind(2, Row.Position);
    Statement.Bind(3, Row.Stub);
    Statement.Bind(4, Row.Entries.State);
    Statement.Bind(5, Packed(Row.Entries.Record));
    Statement.Bind(6, Packed(Row.Entries.Templates));
    Statement.Run();
}

} // namespace

void TKeptListDatabase::Write(const TKeptListBatch& Batch)
{
    if (Batch.Empty())
        return;
    {
        TSqliteConnection::TTransaction transaction(FConnection);
        if (Batch.Cleared)
            FConnection.Exec(QStringLiteral("DELETE FROM Rows; DELETE FROM Pictures;"));
        for (const qint64 id : Batch.Deleted) {
            TSqliteQuery& row = Statement(FDeleteRow, "DELETE FROM Rows WHERE Id = ?1");
            row.Bind(1, id);
            row.Run();
            TSqliteQuery& picture = Statement(FDeletePicture, "DELETE FROM Pictures WHERE Id = ?1");
            picture.Bind(1, id);
            picture.Run();
        }
        for (const TKeptListBatch::TRow& item : Batch.Inserted) {
            WriteRow(Statement(FInsertRow, "INSERT OR REPLACE INTO Rows (Id, Position, Stub, State, Record, "
                                           "Templates) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"),
                     item);
            TSqliteQuery& picture =
                Statement(FInsertPicture, "INSERT OR REPLACE INTO Pictures (Id, Picture) VALUES (?1, ?2)");
            picture.Bind(1, item.Id);
            picture.Bind(2, Picture(item.Entries));
            picture.Run();
        }
        for (const TKeptListBatch::TRow& item : Batch.Updated)
            WriteRow(Statement(FUpdateRow, "UPDATE Rows SET Position = ?2, Stub = ?3, State = ?4, Record = ?5, "
                                           "Templates = ?6 WHERE Id = ?1"),
                     item);
        for (const auto& [id, position] : Batch.Moved) {
            TSqliteQuery& row = Statement(FMoveRow, "UPDATE Rows SET Position = ?2 WHERE Id = ?1");
            row.Bind(1, id);
            row.Bind(2, position);
            row.Run();
        }
        // With the rows it brought, or not at all.
        if (Batch.MovedIn)
            FConnection.Exec(QStringLiteral("CREATE TABLE IF NOT EXISTS MovedIn (Time TEXT NOT NULL);"
                                            "INSERT INTO MovedIn (Time) VALUES (datetime('now'))"));
        transaction.Commit();
    }
    // Many pages freed at once (Clear List): the file gives them back.
    if (Batch.Cleared || Batch.Deleted.size() > 64)
        FConnection.Exec(QStringLiteral("PRAGMA incremental_vacuum"));
}

namespace {

// The kept list's own tables; every other table of the file is another store's.
bool IsKeptListTable(const QString& Name)
{
    return Name == QLatin1String("Rows") || Name == QLatin1String("Pictures") || Name == QLatin1String("MovedIn");
}

bool IsInternal(const QString& Name)
{
    return Name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
}

QString Quoted(QString Name)
{
    return QLatin1Char('"') + Name.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

} // namespace

bool TKeptListDatabase::HoldsOtherTables()
{
    TSqliteQuery query(FConnection);
    query.Open(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    for (; !query.Eof(); query.Next()) {
        const QString name = query.FieldAsString(QStringLiteral("name"));
        if (!IsKeptListTable(name) && !IsInternal(name))
            return true;
    }
    return false;
}

void TKeptListDatabase::CarryOverOtherTables(const QString& From)
{
    {
        TSqliteQuery attach(FConnection);
        attach.Prepare(QStringLiteral("ATTACH DATABASE ?1 AS aside"));
        attach.Bind(1, From);
        attach.Run();
    }
    try {
        struct TObject {
            bool Table;
            QString Name;
            QString Sql;
        };
        std::vector<TObject> objects;
        {
            // The tables before their indexes.
            TSqliteQuery query(FConnection);
            query.Open(QStringLiteral("SELECT type, name, tbl_name, sql FROM aside.sqlite_master WHERE sql IS NOT NULL "
                                      "AND type IN ('table', 'index') ORDER BY type = 'index'"));
            for (; !query.Eof(); query.Next()) {
                const QString table = query.FieldAsString(QStringLiteral("tbl_name"));
                const QString name = query.FieldAsString(QStringLiteral("name"));
                if (IsKeptListTable(table) || IsInternal(table) || IsInternal(name))
                    continue;
                objects.push_back({query.FieldAsString(QStringLiteral("type")) == QLatin1String("table"), name,
                                   query.FieldAsString(QStringLiteral("sql"))});
            }
        }
        TSqliteConnection::TTransaction transaction(FConnection);
        for (const TObject& object : objects) {
            // Only what makes a table or an index is run of the file's own text, one statement.
            static const QRegularExpression creates(QStringLiteral("^CREATE (TABLE|(UNIQUE )?INDEX) "),
                                                    QRegularExpression::CaseInsensitiveOption);
            if (!creates.match(object.Sql).hasMatch())
                continue;
            TSqliteQuery create(FConnection);
            create.Prepare(object.Sql);
            create.Run();
            if (object.Table)
                FConnection.Exec(QStringLiteral("INSERT INTO main.%1 SELECT * FROM aside.%1").arg(Quoted(object.Name)));
        }
        transaction.Commit();
    } catch (...) {
        try {
            FConnection.Exec(QStringLiteral("DETACH DATABASE aside"));
        } catch (const std::exception&) {
        }
        throw;
    }
    FConnection.Exec(QStringLiteral("DETACH DATABASE aside"));
}

bool TKeptListDatabase::Discard(const QString& FilePath, QString& ErrorMsg)
{
    ErrorMsg.clear();
    if (QFile::exists(FilePath)) {
        TKeptListDatabase database(FilePath);
        try {
            database.Open();
            if (database.HoldsOtherTables()) {
                TSqliteConnection::TTransaction transaction(database.FConnection);
                database.FConnection.Exec(QStringLiteral("DELETE FROM Rows; DELETE FROM Pictures;"));
                if (database.MovedIn())
                    database.FConnection.Exec(QStringLiteral("DELETE FROM MovedIn"));
                transaction.Commit();
                database.FConnection.Exec(QStringLiteral("PRAGMA incremental_vacuum"));
                return true;
            }
            database.Close();
        } catch (const std::exception& E) {
            // A file that cannot be read as a kept list goes as it did before other stores shared it.
            LogException(QStringLiteral("TKeptListDatabase.Discard"), E);
        }
    }
    for (const QString& path : Files(FilePath)) {
        QFile file(path);
        if (file.exists() && !file.remove()) {
            if (!ErrorMsg.isEmpty())
                ErrorMsg += QLatin1Char(' ');
            ErrorMsg += QStringLiteral("Cannot delete \"%1\". %2").arg(path, file.errorString());
        }
    }
    return ErrorMsg.isEmpty();
}
