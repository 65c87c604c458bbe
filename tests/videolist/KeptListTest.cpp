/*
 * Checks the database-backed kept list from saving to reading back. Rows put in FRows are saved by
 * a store from NewStore, which the test waits on. They are read back by a fresh store or by
 * Content(), and must return with their states, choices and pictures. Where damage is wanted, a
 * test rewrites list.db directly through TSqliteConnection. The cases are unreadable, foreign,
 * newer or cut-short databases, which must be set aside as list.*.broken-* while what could be
 * read is kept anew. Other tests cover coalesced saves, order, a full disk, a kill mid-save and
 * the start-up clean-up of download files that keeps only kept stubs.
 */
#include "base/Utils.ZipWriter.h"
#include "maintenance/Exim.Records.h"
#include "maintenance/Types.EximData.h"
#include "model/DataAccess.SqliteConnection.h"
#include "model/DataAccess.SqliteQuery.h"
#include "shell/Main.Startup.h"
#include "videolist/DataAccess.KeptList.h"
#include "videolist/Manager.KeptList.h"

#include "videolist/KeptListFixture.h"

#include "common/FileSizeLimit.h"
#include "common/ForbiddenRights.h"
#include "common/KeptListContent.h"
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <vector>

#include <signal.h>

namespace {

TEST_F(KeptList, RowsComeBackWithTheirStatesChoicesAndPictures)
{
    // The non-ASCII letters in the path and titles check that text goes through the database and
    // back unchanged.
    TKeptRowState done = Done(QStringLiteral("/out/ä video.mp4"));
    done.Part = {10, 20, true};
    TKeptRowState failed{TKeptRowState::TKind::Failed, QStringLiteral("HTTP Error 403: Forbidden"), {}, 0, {}};
    TKeptRowState interrupted = Interrupted(kStub);
    // Each row gets something other than its defaults, so a field that is dropped on the way shows
    // up as a mismatch.
    interrupted.SelectedEncodingIndex = 1;
    interrupted.Part = {3725, -1, false};
    // The preset a row follows, and the choices it changed on its own since.
    done.Preset = {QStringLiteral("audio-only"), TRowChoice::Format | TRowChoice::Part};
    interrupted.Preset = {QStringLiteral("video-best"), {}};
    FRows.Add(QStringLiteral("idle"));
    FRows.Add(QStringLiteral("done ü"), done, QByteArray("\xFF\xD8\xFF picture", 12));
    FRows.Add(QStringLiteral("failed"), failed);
    FRows.Add(QStringLiteral("interrupted"), interrupted);
    FRows.Videos[0]->SetSelectedFormatIndex(3);
    FRows.Videos[0]->SetSelectedSubtitleIndex(1);
    // The second entry is a real subtitle track, so the count of two read back below shows both
    // entries were kept.
    FRows.Videos[0]->Subtitles() = {{QString(), QStringLiteral("No subtitles"), QString()},
                                    {QStringLiteral("de"), QStringLiteral("German"), QStringLiteral("vtt")}};
    {
        auto store = NewStore();
        SaveAndWait(*store);
        // The owner's alone, the database and the logs SQLite keeps beside it.
        for (const QString& file : TKeptListDatabase::Files(FPath)) {
            ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
            EXPECT_EQ(QFileInfo(file).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0)
                << file.toStdString();
        }
    }
    auto store = NewStore();
    QString notice;
    ASSERT_TRUE(store->Open(notice));
    EXPECT_EQ(notice, QString());
    // Known before a single row is read: the clean-up at start leaves these files.
    EXPECT_EQ(store->PendingCount(), 4);
    EXPECT_EQ(store->PendingStubs(), QStringList({kStub}));
    // Dropping the store before reading makes sure Content sees a database no store is writing to.
    store.reset();

    const TKeptListContent content = Content();
    EXPECT_TRUE(content.Whole);
    ASSERT_EQ(content.Records.size(), 4u);
    for (size_t i = 0; i < content.Records.size(); ++i) {
        // FRows still holds the rows as written, since this store was only opened and never
        // restored into it, so indexes match one to one.
        EXPECT_EQ(content.Records[i].VideoInfo()->Title(), FRows.Videos[i]->Title());
        ASSERT_TRUE(content.Records[i].RowState().has_value());
        EXPECT_EQ(*content.Records[i].RowState(), FRows.States[i]) << i;
        EXPECT_EQ(content.Records[i].ImageData(), FRows.Pictures[i]);
    }
    EXPECT_EQ(content.Records[0].VideoInfo()->SelectedFormatIndex(), 3);
    EXPECT_EQ(content.Records[0].VideoInfo()->SelectedSubtitleIndex(), 1);
    EXPECT_EQ(content.Records[0].VideoInfo()->Subtitles().size(), 2);
}

// Made with their rights: a file made open and narrowed afterwards would fail here.
TEST_F(KeptList, TheFilesAreTheOwnersAloneFromTheirCreationOn)
{
    FRows.Add(QStringLiteral("video"));
    QStringList rights;
    // RunWithoutChangingRights tells whether rights could be forbidden here. If SQLite fails, its
    // error text goes into rights, so the expectation below fails and shows that text.
    const bool forbidden = RunWithoutChangingRights([&] {
        TKeptListDatabase database(FPath);
        TKeptListBatch batch;
        batch.Inserted.push_back({1, 1, TEximRecords::Prepare(TEximData({}, {}, *FRows.Videos[0])), QString()});
        try {
            database.Open();
            database.Write(batch);
        } catch (const ESqliteError& E) {
            rights.append(QString::fromUtf8(E.what()));
            return;
        }
        // Masking with 0x0fff drops Qt's Owner bits and keeps the User, Group and Other ones.
        // ReadUser|WriteUser is 0x600, printed in hex as "600".
        for (const QString& file : TKeptListDatabase::Files(FPath))
            rights.append(QStringLiteral("%1 %2")
                              .arg(QFileInfo(file).fileName())
                              .arg(static_cast<int>(QFileInfo(file).permissions() & 0x0fff), 0, 16));
    });
    if (!forbidden)
        GTEST_SKIP() << "rights cannot be forbidden here";
    // All three files must exist with these rights right after the first write, not only list.db.
    EXPECT_EQ(rights, QStringList({"list.db 600", "list.db-wal 600", "list.db-shm 600"}));
}

TEST_F(KeptList, AStubThatIsNoGuidIsNotTakenFromTheDatabase)
{
    FRows.Add(QStringLiteral("video"), Interrupted(kStub));
    {
        auto store = NewStore();
        SaveAndWait(*store);
    }
    // Three stubs that are no GUID: one climbs folders, one carries option-like text, and one
    // begins with a valid stub but goes on with a path. The last would pass a check on the prefix
    // alone, so the whole value must be a stub.
    for (const QString& stub :
         {QStringLiteral("../../home/x"), QStringLiteral("{GUID} -o /etc/x"), kStub + QStringLiteral("/../a")}) {
        // The database is the user's file: what it says is read, never trusted.
        const QString state = QString::fromUtf8(TEximRecords::RowStateJson(Interrupted(stub)));
        TSqliteConnection connection;
        connection.Open(FPath);
        TSqliteQuery update(connection);
        // No WHERE clause is needed because the database holds the one row saved above; both the
        // Stub column and the stub inside the State text are replaced.
        update.Prepare(QStringLiteral("UPDATE Rows SET Stub = ?1, State = ?2"));
        update.Bind(1, stub);
        update.Bind(2, state.toUtf8());
        update.Run();
        connection.Close();

        auto store = NewStore();
        QString notice;
        ASSERT_TRUE(store->Open(notice)) << notice.toStdString();
        EXPECT_EQ(store->PendingStubs(), QStringList()) << stub.toStdString();
        store.reset();
        const TKeptListContent content = Content();
        ASSERT_EQ(content.Records.size(), 1u);
        // The rejected stub is cleared in the row itself as well, not only left out of
        // PendingStubs.
        EXPECT_EQ(content.Records[0].RowState()->PartialStub, QString()) << stub.toStdString();
    }
}

// A list of an older version has no preset: its rows follow none. What the list says of a preset is
// read, never trusted: an id that is none, choices that are none.
TEST_F(KeptList, ARowStateWithoutAPresetOrWithOneThatIsNoneFollowsNoPreset)
{
    FRows.Add(QStringLiteral("video"), Interrupted(kStub));
    {
        auto store = NewStore();
        SaveAndWait(*store);
    }
    const struct {
        const char* State;
        TRowPreset Preset;
    } cases[] = {
        {R"({"state":"idle","selectedEncodingIndex":0})", {}},
        {R"({"state":"idle","presetId":"../x y","presetChanged":1})", {QString(), TRowChoice::Format}},
        {R"({"state":"idle","presetId":"music-1","presetChanged":4096})", {QStringLiteral("music-1"), {}}},
        {R"({"state":"idle","presetId":"music-1","presetChanged":10})",
         {QStringLiteral("music-1"), TRowChoice::Subtitle | TRowChoice::Part}},
    };
    // Content() reads without a store, so each case sees exactly the State just written.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.State);
        TSqliteConnection connection;
        connection.Open(FPath);
        TSqliteQuery update(connection);
        update.Prepare(QStringLiteral("UPDATE Rows SET State = ?1"));
        update.Bind(1, QByteArray(c.State));
        update.Run();
        connection.Close();
        const TKeptListContent content = Content();
        ASSERT_EQ(content.Records.size(), 1u);
        ASSERT_TRUE(content.Records[0].RowState().has_value());
        EXPECT_EQ(content.Records[0].RowState()->Preset, c.Preset);
    }
}

// A part is taken from the database only when it is one; anything else is the whole video.
TEST_F(KeptList, APartThatIsNoneComesBackAsTheWholeVideo)
{
    // Three ranges that are no part: one ends before it starts, one starts below zero, and one is
    // empty. Each must come back as the default TTimeRange.
    for (const TTimeRange& part : {TTimeRange{30, 10, true}, TTimeRange{-5, 10, false}, TTimeRange{7, 7, false}}) {
        SCOPED_TRACE(part.From);
        // Each case starts from an empty folder and list, so a database from the case before
        // cannot answer for this one.
        EmptyFolder();
        FRows.Clear();
        FRows.Add(QStringLiteral("video"), {TKeptRowState::TKind::Idle, QString(), {}, 0, {}, part});
        auto store = NewStore();
        SaveAndWait(*store);
        store.reset();
        const TKeptListContent content = Content();
        ASSERT_EQ(content.Records.size(), 1u);
        ASSERT_TRUE(content.Records[0].RowState().has_value());
        EXPECT_EQ(content.Records[0].RowState()->Part, TTimeRange());
    }
}

TEST_F(KeptList, ADatabaseThatCannotBeOpenedIsSetAsideAndTheListStartsEmpty)
{
    const QString other = FFolder + QStringLiteral("other.db");
    {
        TSqliteConnection connection;
        // A valid SQLite file with a table this store does not know, so the store must tell a
        // foreign database from its own and not only from a broken file.
        connection.Open(other, TSqliteConnection::TOpenMode::CreatePrivate);
        connection.Exec(QStringLiteral("CREATE TABLE Settings (Name TEXT); INSERT INTO Settings VALUES ('x');"));
    }
    const QByteArray otherDatabase = ReadFile(other);
    FRows.Add(QStringLiteral("video"));
    {
        auto store = NewStore();
        SaveAndWait(*store);
    }
    // Written straight into the saved list, this user_version makes the file look like the newer
    // version's list the third case names.
    ExecSql(FPath, QStringLiteral("PRAGMA user_version = 99"));
    const QByteArray newer = ReadFile(FPath);
    struct TCase {
        const char* Name;
        QByteArray Content;
    };
    const TCase cases[] = {
        {"not a database", QByteArray("this is no database at all, but a text of some length to be sure")},
        {"another program's database", otherDatabase},
        {"a newer version's list", newer},
    };
    for (const TCase& c : cases) {
        // Emptying the folder also removes the set-aside file of the case before, so exactly one
        // aside file is expected per case.
        EmptyFolder();
        WriteFile(FPath, c.Content);
        const TKeptListContent content = Content();
        EXPECT_FALSE(content.Whole) << c.Name;
        EXPECT_TRUE(content.Records.empty()) << c.Name;
        const QStringList aside = AsideFiles();
        ASSERT_EQ(aside.size(), 1) << c.Name;
        EXPECT_EQ(ReadFile(FFolder + aside.first()), c.Content) << c.Name;
        EXPECT_TRUE(content.Notice.contains(aside.first())) << c.Name << ": " << content.Notice.toStdString();
        // The next start finds nothing to complain of.
        const TKeptListContent next = Content();
        EXPECT_TRUE(next.Whole) << c.Name << ": " << next.Notice.toStdString();
        EXPECT_TRUE(next.Records.empty()) << c.Name;
    }
    // An empty file is a list that holds nothing yet.
    EmptyFolder();
    // A zero-length list.db is taken as a new list: whole, with nothing set aside.
    WriteFile(FPath, QByteArray());
    const TKeptListContent empty = Content();
    EXPECT_TRUE(empty.Whole) << empty.Notice.toStdString();
    EXPECT_TRUE(AsideFiles().isEmpty());
}

// Cut short, the database is read as far as it goes; what was read is kept anew, the rest lies aside.
TEST_F(KeptList, ADatabaseCutShortKeepsWhatCouldBeReadAndIsSetAside)
{
    for (int i = 0; i < 300; ++i)
        FRows.Add(QStringLiteral("video %1").arg(i), {}, QByteArray(2000, static_cast<char>('a' + i % 26)));
    {
        auto store = NewStore();
        SaveAndWait(*store);
    }
    const QByteArray whole = ReadFile(FPath);
    // Three hundred pictures of 2000 bytes each make the file larger than 600000 bytes. Cutting it
    // in half therefore falls among the rows and not only in the header.
    ASSERT_GT(whole.size(), 300 * 2000);
    WriteFile(FPath, whole.left(whole.size() / 2));
    const TKeptListContent content = Content();
    EXPECT_FALSE(content.Whole);
    EXPECT_LT(content.Records.size(), 300u);
    const QStringList aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(content.Notice.contains(aside.first())) << content.Notice.toStdString();
    const TKeptListContent next = Content();
    EXPECT_TRUE(next.Whole) << next.Notice.toStdString();
    // The second read must find exactly the rows the first one recovered, so those were written
    // back as a new database.
    EXPECT_EQ(TitlesOf(next.Records), TitlesOf(content.Records));
}

TEST_F(KeptList, ARowThatCannotBeReadIsLeftOutAndTheDatabaseSetAside)
{
    struct TCase {
        const char* Name;
        QByteArray Record;
    };
    // "not packed" is raw text where compressed data is expected, and "packed, no record"
    // decompresses to cut-off JSON. The last two keep qCompress data but replace its four-byte
    // length prefix. That prefix is how qCompress states the uncompressed size, so each one claims
    // a size the data does not have.
    const TCase cases[] = {
        {"not packed", QByteArray("{\"videoInfo\":")},
        {"packed, no record", qCompress(QByteArray("{\"videoInfo\":"))},
        {"packed to a size it does not have",
         QByteArray("\x00\x00\x10\x00", 4) + qCompress(QByteArray(100, 'x')).mid(4)},
        {"stating more than an entry may hold",
         QByteArray("\x7f\xff\xff\xff", 4) + qCompress(QByteArray(100, 'x')).mid(4)},
    };
    for (const TCase& c : cases) {
        EmptyFolder();
        FRows.Clear();
        FRows.Add(QStringLiteral("first"));
        FRows.Add(QStringLiteral("second"));
        FRows.Add(QStringLiteral("third"));
        {
            auto store = NewStore();
            SaveAndWait(*store);
        }
        {
            TSqliteConnection connection;
            connection.Open(FPath);
            TSqliteQuery update(connection);
            // Position 2 holds the row titled "second", as the titles expected after reading show.
            update.Prepare(QStringLiteral("UPDATE Rows SET Record = ?1 WHERE Position = 2"));
            update.Bind(1, c.Record);
            update.Run();
        }
        // The whole damaged file is kept for comparison with the aside file, which must match it
        // byte for byte.
        const QByteArray broken = ReadFile(FPath);

        auto store = NewStore();
        const QString notice = Restore(*store);
        EXPECT_EQ(FRows.Titles(), QStringList({"first", "third"})) << c.Name;
        const QStringList aside = AsideFiles();
        ASSERT_EQ(aside.size(), 1) << c.Name;
        EXPECT_TRUE(notice.contains(aside.first())) << c.Name << ": " << notice.toStdString();
        // The notice counts the rows read, here the two rows left around the broken one.
        EXPECT_TRUE(notice.contains(QStringLiteral("The 2 videos that could be read are in the list.")))
            << c.Name << ": " << notice.toStdString();
        // The rows shown are kept in a database of their own, at once.
        ASSERT_TRUE(WaitFor([&] { return !store->Busy(); }, 20000)) << c.Name;
        store.reset();
        const TKeptListContent next = Content();
        EXPECT_TRUE(next.Whole) << c.Name << ": " << next.Notice.toStdString();
        EXPECT_EQ(TitlesOf(next.Records), QStringList({"first", "third"})) << c.Name;
        // Nothing of the broken one is lost: it lies aside as it was.
        EXPECT_EQ(ReadFile(FFolder + aside.first()), broken) << c.Name;
    }
}

// A full disk fails the save and is told once; nothing is lost of what was kept, and the changes
// meanwhile are written with the first change once there is room.
TEST_F(KeptList, AFullDiskIsToldOnceAndTheChangesComeWithTheNextSaveThatHasRoom)
{
    Keep(3);
    auto store = NewStore();
    ASSERT_EQ(Restore(*store), QString());
    QStringList told;
    QObject::connect(store.get(), &TKeptList::SaveFailed, [&](const QString& Error) { told.append(Error); });
    {
        // The limit lets the file grow by only 64 KiB beyond its current size. The twenty rows of
        // 100000 bytes each need about 2 MB, so the save fails.
        const TFileSizeLimit full(QFileInfo(FPath).size() + 64 * 1024);
        for (int i = 0; i < 20; ++i)
            FRows.Add(QStringLiteral("big %1").arg(i), {}, QByteArray(100000, static_cast<char>(i)));
        store->ListChanged();
        // Two failing saves run, one after ListChanged and one after RowChanged, yet SaveFailed
        // must fire only once.
        ASSERT_TRUE(WaitFor([&] { return !store->Busy(); }, 20000));
        FRows.Videos[0]->SetTitle(QStringLiteral("video 0, renamed"));
        store->RowChanged(0);
        ASSERT_TRUE(WaitFor([&] { return !store->Busy(); }, 20000));
        EXPECT_FALSE(store->LastError().isEmpty());
        EXPECT_EQ(told.size(), 1) << told.join('\n').toStdString();
    }
    // What the database held before is whole.
    EXPECT_EQ(TitlesOf(Content().Records), QStringList({"video 0", "video 1", "video 2"}));
    FRows.Videos[1]->SetTitle(QStringLiteral("video 1, renamed"));
    // The first save once there is room also carries the new rows and the rename that failed. That
    // makes 3 kept rows plus 20 added, 23 in all.
    SaveAndWait(*store, 1);
    store.reset();
    QStringList expected = FRows.Titles();
    EXPECT_EQ(TitlesOf(Content().Records), expected);
    EXPECT_EQ(expected.size(), 23);
    EXPECT_EQ(expected.first(), QStringLiteral("video 0, renamed"));
}

TEST_F(KeptList, OffWritesNothingAndDeletesTheFiles)
{
    FRows.Add(QStringLiteral("video"));
    auto store = NewStore();
    SaveAndWait(*store);
    // An unmoved old list counts among the store's files, so switching the store off must remove
    // it too.
    WriteFile(FFolder + QStringLiteral("list.nvf"), "an old list not moved yet");
    ASSERT_TRUE(QFileInfo::exists(FPath));
    store->SetEnabled(false);
    EXPECT_EQ(QDir(FFolder).entryList(QDir::Files), QStringList());
    const int saves = store->SaveCount();
    FRows.Add(QStringLiteral("another"));
    store->ListChanged();
    store->RowChanged(0);
    // Flush while off must not write either; SaveCount stays where it was.
    store->Flush();
    EXPECT_FALSE(store->Busy());
    EXPECT_EQ(store->SaveCount(), saves);
    EXPECT_EQ(QDir(FFolder).entryList(QDir::Files), QStringList());
    // On again: the whole list is written at once.
    store->SetEnabled(true);
    // Switched on, the store writes the whole current list, so both rows are kept without a change
    // being reported.
    ASSERT_TRUE(WaitFor([&] { return !store->Busy() && QFileInfo::exists(FPath); }, 20000));
    store.reset();
    EXPECT_EQ(TitlesOf(Content().Records), QStringList({"video", "another"}));
}

TEST_F(KeptList, AnEmptiedListEmptiesTheDatabase)
{
    // A hundred pictures of 20000 bytes each make about 2 MB, so a file still holding their room
    // would stay far above a tenth of that size.
    for (int i = 0; i < 100; ++i)
        FRows.Add(QStringLiteral("video %1").arg(i), {}, QByteArray(20000, 'p'));
    auto store = NewStore();
    SaveAndWait(*store);
    store.reset();
    const qint64 full = QFileInfo(FPath).size();
    store = NewStore();
    ASSERT_EQ(Restore(*store), QString());
    FRows.Clear();
    store->Cleared();
    ASSERT_TRUE(WaitFor([&] { return !store->Busy(); }, 20000));
    store.reset();
    const TKeptListContent content = Content();
    EXPECT_TRUE(content.Records.empty());
    EXPECT_EQ(content.Notice, QString());
    // The pictures' room goes back to the disk.
    EXPECT_LT(QFileInfo(FPath).size(), full / 10);
}

TEST_F(KeptList, ManyChangesInAShortTimeAreFewSaves)
{
    auto store = NewStore();
    FRows.Add(QStringLiteral("first"));
    SaveAndWait(*store);
    const int saves = store->SaveCount();
    // Fifty changes as fast as they come: the store writes once more, not fifty times.
    for (int i = 0; i < 50; ++i) {
        FRows.Add(QStringLiteral("video %1").arg(i));
        // Even steps report a list change and odd ones a row change, so both kinds of notice are
        // coalesced into one write. Fifty added rows plus "first" give 51 records.
        if (i % 2 == 0)
            store->ListChanged();
        else
            store->RowChanged(0);
    }
    ASSERT_TRUE(WaitFor([&] { return !store->Busy(); }, 20000));
    EXPECT_EQ(store->SaveCount(), saves + 1);
    store.reset();
    EXPECT_EQ(Content().Records.size(), 51u);
}

// Each save writes what changed since the last; read back at any point, the database holds the
// list as it was then, in its order.
TEST_F(KeptList, EachSaveKeepsTheListAsItIsInItsOrder)
{
    struct TStep {
        const char* Name;
        std::function<void(TKeptList& Store)> Change;
    };
    const auto add = [this](TKeptList& Store, const QString& Title) {
        FRows.Add(Title);
        Store.ListChanged();
    };
    const TStep steps[] = {
        {"five rows",
         [&](TKeptList& Store) {
             for (const char* title : {"a", "b", "c", "d", "e"})
                 add(Store, QString::fromLatin1(title));
         }},
        {"a row's choice and another's state",
         [&](TKeptList& Store) {
             FRows.Videos[1]->SetSelectedFormatIndex(4);
             Store.RowChanged(1);
             FRows.States[3] = Done(QStringLiteral("/out/d.mp4"));
             Store.RowChanged(3);
         }},
        {"the first and a middle row deleted",
         [&](TKeptList& Store) {
             // The higher index goes first, so index 0 still means row "a". From a b c d e this
             // leaves b d e.
             FRows.Remove(2);
             FRows.Remove(0);
             Store.ListChanged();
         }},
        {"rows added after a delete, one changed",
         [&](TKeptList& Store) {
             // Removing index 1 takes "d" and leaves b e. Adding f and g then gives b e f g, and
             // the rename makes "b, renamed" the first title.
             FRows.Remove(1);
             add(Store, QStringLiteral("f"));
             add(Store, QStringLiteral("g"));
             FRows.Videos[0]->SetTitle(QStringLiteral("b, renamed"));
             Store.RowChanged(0);
         }},
        {"all deleted, then one added",
         [&](TKeptList& Store) {
             // Clearing and adding in one step must leave only "h", not old rows that come back
             // with the new one.
             FRows.Clear();
             Store.Cleared();
             add(Store, QStringLiteral("h"));
         }},
    };
    auto store = NewStore();
    for (const TStep& step : steps) {
        step.Change(*store);
        const int before = store->SaveCount();
        // The count before is taken only after the change was reported, since the save starts no
        // sooner than that.
        ASSERT_TRUE(WaitFor([&] { return !store->Busy() && store->SaveCount() > before; }, 20000)) << step.Name;
        const TKeptListContent content = Content();
        EXPECT_TRUE(content.Whole) << step.Name;
        EXPECT_EQ(TitlesOf(content.Records), FRows.Titles()) << step.Name;
        // Both bounds guard the loop, so a length mismatch already reported above cannot index
        // past either list.
        for (size_t i = 0; i < content.Records.size() && i < FRows.Videos.size(); ++i) {
            EXPECT_EQ(content.Records[i].VideoInfo()->SelectedFormatIndex(), FRows.Videos[i]->SelectedFormatIndex())
                << step.Name << " " << i;
            EXPECT_EQ(content.Records[i].RowState().value_or(TKeptRowState()), FRows.States[i])
                << step.Name << " " << i;
        }
    }
}

TEST_F(KeptList, TenThousandRowsAreKeptAndReadBackInPages)
{
    for (int i = 0; i < 10000; ++i)
        FRows.Add(QStringLiteral("video %1").arg(i),
                  i % 3 == 0 ? Done(QStringLiteral("/out/%1.mp4").arg(i)) : TKeptRowState());
    {
        auto store = NewStore();
        SaveAndWait(*store);
    }
    auto store = NewStore();
    // The rows come in pages, between which the owner's events are served.
    int pages = 0;
    QTimer watch;
    int seen = 0;
    // A timer with interval 0 runs only when the event loop is served. It counts each distinct row
    // count it sees, so more than one page means events ran between pages.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (FRows.Count() != seen) {
            seen = FRows.Count();
            ++pages;
        }
    });
    watch.start(0);
    ASSERT_EQ(Restore(*store), QString());
    watch.stop();
    ASSERT_EQ(FRows.Count(), 10000);
    EXPECT_GT(pages, 1);
    EXPECT_EQ(FRows.Videos[10]->Title(), QStringLiteral("video 10"));
    EXPECT_EQ(FRows.Videos[9999]->Title(), QStringLiteral("video 9999"));
    EXPECT_EQ(FRows.States[9999].OutputFile, QStringLiteral("/out/9999.mp4"));
    // Shown as kept, the rows give nothing to write.
    EXPECT_FALSE(store->Busy());
}

// A real program writes the list again and again and is killed in the middle of a save, as a
// crash would end it: the database then holds one whole round, the last or the one before.
TEST_F(KeptList, AKillDuringTheSaveLeavesTheOldListOrTheNew)
{
    constexpr int kRows = 1500;
    int killedMidSave = 0;
    for (int attempt = 0; attempt < 5; ++attempt) {
        QProcess saver;
        // The helper program saves kRows rows again and again. Before each round it prints "saving
        // N" and after it "saved N", with titles naming the round.
        saver.start(QStringLiteral(NORVAN_KEPT_LIST_SAVER_PATH), {FPath, QString::number(kRows)});
        ASSERT_TRUE(saver.waitForStarted(WaitLimit(10000)));
        // Waits for a round after a complete one to begin, then kills at once.
        QByteArray out;
        int saving = -1;
        // The last "saving" line of round 1 or more is taken, alternating with 2 from one attempt
        // to the next. The threshold is at least 1, so saving - 1 always names a round.
        ASSERT_TRUE(WaitFor(
            [&] {
                out += saver.readAllStandardOutput();
                for (const QByteArray& line : out.split('\n'))
                    if (line.startsWith("saving ") && line.mid(7).toInt() >= 1 + attempt % 2)
                        saving = line.mid(7).toInt();
                return saving >= 0;
            },
            60000))
            << out.toStdString();
        ::kill(static_cast<pid_t>(saver.processId()), SIGKILL);
        ASSERT_TRUE(saver.waitForFinished(WaitLimit(10000)));
        out += saver.readAllStandardOutput();
        // Begun and not ended: the kill came in the middle of the save.
        const bool finished = out.contains("saved " + QByteArray::number(saving));
        if (!finished)
            ++killedMidSave;

        const TKeptListContent content = Content();
        ASSERT_TRUE(content.Whole) << content.Notice.toStdString();
        ASSERT_EQ(content.Records.size(), static_cast<size_t>(kRows));
        // For example, "saving 3" with no "saved 3" means every title checked must read "round 2
        // video …".
        const int round = finished ? saving : saving - 1;
        for (const int i : {0, kRows / 2, kRows - 1})
            EXPECT_EQ(content.Records[static_cast<size_t>(i)].VideoInfo()->Title(),
                      QStringLiteral("round %1 video %2").arg(round).arg(i));
        // Removing the database and its logs lets the next attempt start from an empty list.
        for (const QString& file : TKeptListDatabase::Files(FPath))
            QFile::remove(file);
    }
    // At least one of the five attempts must really have cut a save short, or the test would have
    // proven nothing about a kill.
    EXPECT_GT(killedMidSave, 0) << "no kill came in the middle of a save";
}

TEST(KeptListTempFiles, TheCleanUpLeavesTheFilesOfKeptDownloadsAndOnlyThose)
{
    const QString folder = TTestEnvironment::NewFolder(QStringLiteral("clean"));
    const QString other = QStringLiteral("{11111111-2222-4333-8444-555555555555}");
    for (const QString& name : {kStub + QStringLiteral(".mp4.part"), kStub + QStringLiteral(".m4a"),
                                other + QStringLiteral(".mp4.part"), QStringLiteral("preview.jpeg")})
        WriteFile(folder + QLatin1Char('/') + name, "x");
    // {kStub} is the kept stub, so the other stub's partial file and preview.jpeg are the two
    // files deleted.
    const TStartup::TClearResult result = TStartup::ClearFolderFiles(folder, QStringLiteral("test"), {kStub});
    EXPECT_EQ(result.Deleted, 2);
    // entryList sorts by name, which puts ".m4a" before ".mp4.part".
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              QStringList({kStub + QStringLiteral(".m4a"), kStub + QStringLiteral(".mp4.part")}));
}

TEST(KeptListTempFiles, ACrashedRunsFolderHandsItsKeptFilesOver)
{
    const QString root = TTestEnvironment::NewFolder(QStringLiteral("temp-root"));
    const QString usual = root + QStringLiteral("/NorvanVideoDownloader");
    // The crashed run's folder is the usual name with a suffix, so the clean-up finds it beside
    // the usual one.
    const QString crashed = usual + QStringLiteral("-Ab12Cd");
    QDir().mkpath(usual);
    QDir().mkpath(crashed);
    WriteFile(crashed + QLatin1Char('/') + kStub + QStringLiteral(".mp4.part"), "half a download");
    WriteFile(crashed + QStringLiteral("/{99999999-2222-4333-8444-555555555555}.mp4.part"), "forgotten");
    // The crashed folder goes, and only the file of a kept stub is carried into the usual folder
    // with its content unchanged. The other stub's file is not carried over.
    TStartup::ClearStaleTempFolders(usual, {kStub}, usual);
    EXPECT_FALSE(QFileInfo::exists(crashed));
    EXPECT_EQ(QDir(usual).entryList(QDir::Files), QStringList({kStub + QStringLiteral(".mp4.part")}));
    EXPECT_EQ(ReadFile(usual + QLatin1Char('/') + kStub + QStringLiteral(".mp4.part")), "half a download");
}

} // namespace
