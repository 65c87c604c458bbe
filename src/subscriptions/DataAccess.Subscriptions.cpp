/*
 * Keeps subscriptions, the ids of the videos each has seen, and the new videos found, in tables of
 * their own inside the kept list's SQLite file, which is reached through the TKeptListDatabase
 * member. Open must come before any other call. It opens the file, makes the tables and the
 * version row on first use, and refuses a file whose version is above kVersion. Each write runs
 * inside a TTransaction that is committed only as its last step. Updates end in RETURNING Id and
 * go through RunForId, which tells whether the row was still there. Times pass through Seconds and
 * Time, so an invalid QDateTime is stored as 0 and read back as invalid.
 */
#include "subscriptions/DataAccess.Subscriptions.h"

#include "model/DataAccess.SqliteConnection.h"
#include "model/DataAccess.SqliteQuery.h"

#include <QFileInfo>

namespace {

// Times are kept as seconds since 1970 in UTC; 0 for never.
qint64 Seconds(const QDateTime& Time)
{
    // Sub-second parts are dropped, so a time read back can be up to a second earlier than the one
    // written.
    return Time.isValid() ? Time.toSecsSinceEpoch() : 0;
}

QDateTime Time(qint64 Seconds)
{
    // A stored 0, or any negative number, reads back as an invalid time. Reading with Qt::UTC
    // keeps the value the same whatever the local time zone.
    return Seconds > 0 ? QDateTime::fromSecsSinceEpoch(Seconds, Qt::UTC) : QDateTime();
}

// Runs a statement that returns the id of the row it wrote to its end, so that the transaction may
// end; the id, or 0 when there was no such row.
qint64 RunForId(TSqliteQuery& Statement)
{
    Statement.Run();
    // With RETURNING, an UPDATE whose WHERE matched no row yields no row at all, so Eof gives 0.
    // This is how WriteChoices and WriteCheck learn that the subscription was removed.
    const qint64 id = Statement.Eof() ? 0 : Statement.FieldAsInt64(QStringLiteral("Id"));
    Statement.Next();
    Statement.Close();
    return id;
}

} // namespace

TSubscriptionDatabase::TSubscriptionDatabase(const QString& FilePath)
    : FDatabase(FilePath)
{
}

// Checks for the file first, so that asking never makes one.
bool TSubscriptionDatabase::Made(const QString& FilePath)
{
    if (!QFileInfo::exists(FilePath))
        return false;
    TSqliteConnection connection;
    connection.Open(FilePath, TSqliteConnection::TOpenMode::Existing);
    TSqliteQuery table(connection);
    // CreateTables makes the version table in the same transaction as the other three, so finding
    // it means all four were made.
    table.Open(QStringLiteral(
        "SELECT count(*) AS Tables FROM sqlite_master WHERE type = 'table' AND name = 'SubscriptionsVersion'"));
    // count(*) always yields exactly one row, so the field is read without an Eof check.
    return table.FieldAsInt64(QStringLiteral("Tables")) > 0;
}

void TSubscriptionDatabase::Open()
{
    FDatabase.Open();
    // Any failure after the file is open closes it again before rethrowing, so a failed Open
    // leaves the object unconnected.
    try {
        TSqliteQuery table(FDatabase.Connection());
        table.Open(QStringLiteral(
            "SELECT count(*) AS Tables FROM sqlite_master WHERE type = 'table' AND name = 'SubscriptionsVersion'"));
        const bool made = table.FieldAsInt64(QStringLiteral("Tables")) > 0;
        table.Close();
        // A file the kept list made but these tables never touched gets them here.
        if (!made) {
            CreateTables();
            return;
        }
        TSqliteQuery version(FDatabase.Connection());
        version.Open(QStringLiteral("SELECT max(Version) AS Version FROM SubscriptionsVersion"));
        // max(Version) reads the highest row. Only a version above kVersion is refused; an equal
        // or lower one is used as found.
        if (version.FieldAsInteger(QStringLiteral("Version")) > kVersion)
            throw ESqliteError("The subscriptions were kept by a newer version of the program.");
    } catch (...) {
        FDatabase.Close();
        throw;
    }
}

void TSubscriptionDatabase::CreateTables()
{
    TSqliteConnection& connection = FDatabase.Connection();
    // The tables and the version row are committed together. Open and Made test only the version
    // table, and this is what lets them rely on it.
    TSqliteConnection::TTransaction transaction(connection);
    // The kept list's tables are its own; these stand beside them, and an older build that knows
    // none of them leaves them alone.
    connection.Exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS Subscriptions (Id INTEGER PRIMARY KEY, Link TEXT NOT NULL, Title TEXT NOT NULL, "
        "PresetId TEXT NOT NULL, IntervalSeconds INTEGER NOT NULL, Added INTEGER NOT NULL, LastCheck INTEGER NOT NULL, "
        "NextCheck INTEGER NOT NULL, NewCount INTEGER NOT NULL, LastError TEXT NOT NULL, "
        "DownloadAtOnce INTEGER NOT NULL, TakeLivestreams INTEGER NOT NULL, TakeShorts INTEGER NOT NULL, "
        "LatestCount INTEGER NOT NULL, Baselined INTEGER NOT NULL, NewestLast INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS SeenVideos (Subscription INTEGER NOT NULL, Video TEXT NOT NULL, "
        "PRIMARY KEY (Subscription, Video)) WITHOUT ROWID;"
        "CREATE TABLE IF NOT EXISTS NewVideos (Serial INTEGER PRIMARY KEY, Subscription INTEGER NOT NULL, "
        "Video TEXT NOT NULL, Link TEXT NOT NULL, Title TEXT NOT NULL, Found INTEGER NOT NULL, "
        "UNIQUE (Subscription, Video));"
        "CREATE TABLE IF NOT EXISTS SubscriptionsVersion (Version INTEGER NOT NULL)"));
    // Two connections can both find the version table missing in Open. CREATE TABLE IF NOT EXISTS
    // lets both pass, and this count keeps the second from adding another version row.
    TSqliteQuery version(connection);
    version.Open(QStringLiteral("SELECT count(*) AS Count FROM SubscriptionsVersion"));
    // Made meanwhile by another connection.
    if (version.FieldAsInt64(QStringLiteral("Count")) == 0) {
        version.Close();
        connection.Exec(QStringLiteral("INSERT INTO SubscriptionsVersion (Version) VALUES (%1)").arg(kVersion));
    }
    version.Close();
    transaction.Commit();
}

void TSubscriptionDatabase::Close() noexcept
{
    FDatabase.Close();
}

void TSubscriptionDatabase::SetBusyTimeout(int Milliseconds)
{
    FDatabase.Connection().SetBusyTimeout(Milliseconds);
}

std::vector<TSubscription> TSubscriptionDatabase::ReadAll()
{
    std::vector<TSubscription> subscriptions;
    TSqliteQuery query(FDatabase.Connection());
    query.Open(QStringLiteral("SELECT * FROM Subscriptions ORDER BY Id"));
    // Both lambdas read columns by name from whatever row the query stands on, so they follow each
    // Next.
    const auto integer = [&query](const char* Name) { return query.FieldAsInt64(QLatin1String(Name)); };
    const auto text = [&query](const char* Name) { return query.FieldAsString(QLatin1String(Name)); };
    for (; !query.Eof(); query.Next()) {
        TSubscription item;
        item.Id = integer("Id");
        item.Link = text("Link");
        item.Title = text("Title");
        item.PresetId = text("PresetId");
        // Stored values are pulled back into range rather than taken as written. LatestCount below
        // is treated the same way.
        item.IntervalSeconds = TSubscription::BoundedInterval(integer("IntervalSeconds"));
        item.Added = Time(integer("Added"));
        item.LastCheck = Time(integer("LastCheck"));
        item.NextCheck = Time(integer("NextCheck"));
        // Stored as 64-bit and narrowed to int here.
        item.NewCount = static_cast<int>(integer("NewCount"));
        item.LastError = text("LastError");
        item.DownloadAtOnce = integer("DownloadAtOnce") != 0;
        item.TakeLivestreams = integer("TakeLivestreams") != 0;
        item.TakeShorts = integer("TakeShorts") != 0;
        item.LatestCount = TSubscription::BoundedLatestCount(static_cast<int>(integer("LatestCount")));
        item.Baselined = integer("Baselined") != 0;
        item.NewestLast = integer("NewestLast") != 0;
        subscriptions.push_back(std::move(item));
    }
    return subscriptions;
}

void TSubscriptionDatabase::Insert(TSubscription& Subscription)
{
    TSqliteConnection& connection = FDatabase.Connection();
    TSqliteConnection::TTransaction transaction(connection);
    TSqliteQuery insert(connection);
    insert.Prepare(QStringLiteral(
        "INSERT INTO Subscriptions (Link, Title, PresetId, IntervalSeconds, Added, LastCheck, NextCheck, NewCount, "
        "LastError, DownloadAtOnce, TakeLivestreams, TakeShorts, LatestCount, Baselined, NewestLast) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15) RETURNING Id"));
    // The numbers ?1 to ?15 follow the column list above. Booleans and counts are bound as 64-bit
    // integers, and times as seconds through Seconds.
    insert.Bind(1, Subscription.Link);
    insert.Bind(2, Subscription.Title);
    insert.Bind(3, Subscription.PresetId);
    insert.Bind(4, Subscription.IntervalSeconds);
    insert.Bind(5, Seconds(Subscription.Added));
    insert.Bind(6, Seconds(Subscription.LastCheck));
    insert.Bind(7, Seconds(Subscription.NextCheck));
    insert.Bind(8, static_cast<qint64>(Subscription.NewCount));
    insert.Bind(9, Subscription.LastError);
    insert.Bind(10, static_cast<qint64>(Subscription.DownloadAtOnce));
    insert.Bind(11, static_cast<qint64>(Subscription.TakeLivestreams));
    insert.Bind(12, static_cast<qint64>(Subscription.TakeShorts));
    insert.Bind(13, static_cast<qint64>(Subscription.LatestCount));
    insert.Bind(14, static_cast<qint64>(Subscription.Baselined));
    insert.Bind(15, static_cast<qint64>(Subscription.NewestLast));
    // The Id is put on the caller's object only after Commit, so a throw leaves Subscription.Id as
    // it was.
    const qint64 id = RunForId(insert);
    transaction.Commit();
    Subscription.Id = id;
}

bool TSubscriptionDatabase::WriteChoices(const TSubscription& Subscription)
{
    TSqliteConnection& connection = FDatabase.Connection();
    TSqliteConnection::TTransaction transaction(connection);
    TSqliteQuery update(connection);
    // Columns that a look writes, such as Title, LastCheck, NewCount, LastError and Baselined, are
    // not touched. A look written meanwhile keeps its results.
    update.Prepare(QStringLiteral(
        "UPDATE Subscriptions SET PresetId = ?2, IntervalSeconds = ?3, NextCheck = ?4, DownloadAtOnce = ?5, "
        "TakeLivestreams = ?6, TakeShorts = ?7, NewestLast = ?8 WHERE Id = ?1 RETURNING Id"));
    update.Bind(1, Subscription.Id);
    update.Bind(2, Subscription.PresetId);
    update.Bind(3, Subscription.IntervalSeconds);
    update.Bind(4, Seconds(Subscription.NextCheck));
    update.Bind(5, static_cast<qint64>(Subscription.DownloadAtOnce));
    update.Bind(6, static_cast<qint64>(Subscription.TakeLivestreams));
    update.Bind(7, static_cast<qint64>(Subscription.TakeShorts));
    update.Bind(8, static_cast<qint64>(Subscription.NewestLast));
    // RunForId returns 0 when no row has this Id, which means the subscription was removed.
    const bool found = RunForId(update) != 0;
    transaction.Commit();
    return found;
}

void TSubscriptionDatabase::Remove(qint64 Id)
{
    TSqliteConnection& connection = FDatabase.Connection();
    TSqliteConnection::TTransaction transaction(connection);
    // The three deletes share one transaction, so seen ids and new videos never outlive their
    // subscription's row. An Id with no rows makes each delete a no-op.
    for (const char* sql : {"DELETE FROM Subscriptions WHERE Id = ?1", "DELETE FROM SeenVideos WHERE Subscription = ?1",
                            "DELETE FROM NewVideos WHERE Subscription = ?1"}) {
        TSqliteQuery remove(connection);
        remove.Prepare(QString::fromLatin1(sql));
        remove.Bind(1, Id);
        remove.Run();
    }
    transaction.Commit();
}

QSet<QString> TSubscriptionDatabase::ReadSeen(qint64 Id)
{
    QSet<QString> seen;
    TSqliteQuery query(FDatabase.Connection());
    // This is a plain read with no transaction. An unknown Id gives an empty set.
    query.Prepare(QStringLiteral("SELECT Video FROM SeenVideos WHERE Subscription = ?1"));
    query.Bind(1, Id);
    for (query.Run(); !query.Eof(); query.Next())
        seen.insert(query.FieldAsString(QStringLiteral("Video")));
    return seen;
}

bool TSubscriptionDatabase::WriteCheck(const TSubscription& Subscription, const QStringList& Seen,
                                       const std::vector<TNewVideo>& New)
{
    TSqliteConnection& connection = FDatabase.Connection();
    TSqliteConnection::TTransaction transaction(connection);
    TSqliteQuery update(connection);
    update.Prepare(QStringLiteral(
        "UPDATE Subscriptions SET Title = ?2, LastCheck = ?3, NextCheck = ?4, NewCount = ?5, LastError = ?6, "
        "Baselined = ?7, NewestLast = ?8 WHERE Id = ?1 RETURNING Id"));
    // The update runs first, so its RETURNING tells whether the row still exists before anything
    // else is written.
    update.Bind(1, Subscription.Id);
    update.Bind(2, Subscription.Title);
    update.Bind(3, Seconds(Subscription.LastCheck));
    update.Bind(4, Seconds(Subscription.NextCheck));
    update.Bind(5, static_cast<qint64>(Subscription.NewCount));
    update.Bind(6, Subscription.LastError);
    update.Bind(7, static_cast<qint64>(Subscription.Baselined));
    update.Bind(8, static_cast<qint64>(Subscription.NewestLast));
    // Removed while it was being looked at: what the look found goes with it.
    if (RunForId(update) == 0)
        return false;
    TSqliteQuery seen(connection);
    // The primary key is (Subscription, Video), so an id already seen is skipped by OR IGNORE
    // instead of failing the whole transaction.
    seen.Prepare(QStringLiteral("INSERT OR IGNORE INTO SeenVideos (Subscription, Video) VALUES (?1, ?2)"));
    seen.Bind(1, Subscription.Id);
    for (const QString& id : Seen) {
        seen.Bind(2, id);
        seen.Run();
    }
    seen.Close();
    TSqliteQuery found(connection);
    found.Prepare(QStringLiteral(
        "INSERT OR IGNORE INTO NewVideos (Subscription, Video, Link, Title, Found) VALUES (?1, ?2, ?3, ?4, ?5)"));
    for (const TNewVideo& video : New) {
        // Each video's own Subscription field is bound per row; the row does not take
        // Subscription.Id.
        found.Bind(1, video.Subscription);
        found.Bind(2, video.Id);
        found.Bind(3, video.Link);
        found.Bind(4, video.Title);
        found.Bind(5, Seconds(video.Found));
        found.Run();
    }
    found.Close();
    transaction.Commit();
    return true;
}

std::vector<TSubscriptionDatabase::TNewVideo> TSubscriptionDatabase::ReadNewVideos()
{
    std::vector<TNewVideo> videos;
    TSqliteQuery query(FDatabase.Connection());
    // Serial is an INTEGER PRIMARY KEY that grows with each insert, so this order is the order of
    // finding across all subscriptions.
    query.Open(QStringLiteral("SELECT Subscription, Video, Link, Title, Found FROM NewVideos ORDER BY Serial"));
    for (; !query.Eof(); query.Next())
        videos.push_back({query.FieldAsInt64(QStringLiteral("Subscription")),
                          query.FieldAsString(QStringLiteral("Video")), query.FieldAsString(QStringLiteral("Link")),
                          query.FieldAsString(QStringLiteral("Title")),
                          Time(query.FieldAsInt64(QStringLiteral("Found")))});
    return videos;
}

void TSubscriptionDatabase::RemoveNewVideos(const std::vector<std::pair<qint64, QString>>& Taken)
{
    // An empty list opens no transaction and touches no file.
    if (Taken.empty())
        return;
    TSqliteConnection& connection = FDatabase.Connection();
    TSqliteConnection::TTransaction transaction(connection);
    TSqliteQuery remove(connection);
    // A pair with no matching row deletes nothing and raises no error, so taking the same video
    // twice does no harm.
    remove.Prepare(QStringLiteral("DELETE FROM NewVideos WHERE Subscription = ?1 AND Video = ?2"));
    for (const auto& [subscription, video] : Taken) {
        remove.Bind(1, subscription);
        remove.Bind(2, video);
        remove.Run();
    }
    remove.Close();
    transaction.Commit();
}
