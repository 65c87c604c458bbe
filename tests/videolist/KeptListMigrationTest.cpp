// The list of an earlier version, list.nvf, moves into the database once: read whole, broken, or
// held for the next start, and never read again over the database once it moved in.
#include "maintenance/Exim.Records.h"
#include "maintenance/Types.EximData.h"
#include "videolist/DataAccess.KeptList.h"
#include "videolist/Manager.KeptList.h"
#include "videolist/Manager.KeptListMigration.h"

#include "videolist/KeptListFixture.h"

#include "common/FileSizeLimit.h"
#include "common/ImmutableFile.h"
#include "common/KeptListContent.h"
#include "common/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The list an earlier version kept of the videos Titles, at FilePath.
void WriteOldList(const QString& FilePath, const QStringList& Titles)
{
    std::vector<TEximRecords::TPreparedEntries> entries;
    for (const QString& title : Titles) {
        TVideoInfo video;
        video.SetTitle(title);
        entries.push_back(TEximRecords::Prepare(TEximData({}, {}, video)));
    }
    WriteOldKeptList(FilePath, entries);
}

TEST_F(KeptList, TheListOfTheEarlierVersionMovesIntoTheDatabaseOnce)
{
    const QString oldList = FFolder + QStringLiteral("list.nvf");
    FRows.Add(QStringLiteral("done"), Done(QStringLiteral("/out/done.mp4")), QByteArray("\xFF\xD8\xFF old", 8));
    FRows.Add(QStringLiteral("interrupted"), Interrupted(kStub));
    FRows.Add(QStringLiteral("idle"));
    std::vector<TEximRecords::TPreparedEntries> videos;
    for (int i = 0; i < FRows.Count(); ++i) {
        TEximData record(FRows.Pictures[static_cast<size_t>(i)], {}, *FRows.Videos[static_cast<size_t>(i)]);
        record.SetRowState(FRows.States[static_cast<size_t>(i)]);
        videos.push_back(TEximRecords::Prepare(record));
    }
    WriteOldKeptList(oldList, videos);
    const TRows written = std::move(FRows);
    FRows = TRows();

    auto store = NewStore();
    QString notice;
    ASSERT_TRUE(store->Open(notice)) << notice.toStdString();
    EXPECT_FALSE(QFileInfo::exists(oldList));
    EXPECT_EQ(store->PendingCount(), 3);
    EXPECT_EQ(store->PendingStubs(), QStringList({kStub}));
    store.reset();
    for (int start = 0; start < 2; ++start) {
        const TKeptListContent content = Content();
        EXPECT_TRUE(content.Whole) << content.Notice.toStdString();
        ASSERT_EQ(content.Records.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(content.Records[i].VideoInfo()->Title(), written.Videos[i]->Title());
            EXPECT_EQ(content.Records[i].RowState().value_or(TKeptRowState()), written.States[i]);
            EXPECT_EQ(content.Records[i].ImageData(), written.Pictures[i]);
        }
    }
}

// The old list goes only once the database holds its rows: a full disk keeps it for the next start.
TEST_F(KeptList, TheEarlierListStaysWhileTheDatabaseCannotTakeIt)
{
    const QString oldList = FFolder + QStringLiteral("list.nvf");
    std::vector<std::unique_ptr<TVideoInfo>> videos;
    std::vector<TEximRecords::TPreparedEntries> entries;
    for (int i = 0; i < 40; ++i) {
        videos.push_back(std::make_unique<TVideoInfo>());
        videos.back()->SetTitle(QStringLiteral("video %1").arg(i));
        entries.push_back(TEximRecords::Prepare(TEximData(QByteArray(8000, static_cast<char>(i)), {}, *videos.back())));
    }
    WriteOldKeptList(oldList, entries);
    const QByteArray old = ReadFile(oldList);
    auto store = NewStore();
    QString notice;
    {
        const TFileSizeLimit full(64 * 1024);
        store->Open(notice);
    }
    EXPECT_EQ(store->PendingCount(), 0);
    EXPECT_TRUE(store->Held());
    EXPECT_TRUE(notice.startsWith(
        QStringLiteral("The list kept from the last run (\"%1\") could not be moved into the new list file: ")
            .arg(oldList)))
        << notice.toStdString();
    // Nothing of this run is written, also once there is room: the move at the next start would
    // replace it.
    FRows.Add(QStringLiteral("added while held"));
    store->ListChanged();
    EXPECT_FALSE(store->Busy());
    store.reset();
    EXPECT_EQ(ReadFile(oldList), old);
    const TKeptListContent content = Content();
    EXPECT_TRUE(content.Whole) << content.Notice.toStdString();
    ASSERT_EQ(content.Records.size(), 40u);
    EXPECT_EQ(content.Records[39].VideoInfo()->Title(), QStringLiteral("video 39"));
    EXPECT_FALSE(QFileInfo::exists(oldList));
}

TEST_F(KeptList, ABrokenListOfTheEarlierVersionIsSetAsideAndWhatCouldBeReadMovesIn)
{
    const QString oldList = FFolder + QStringLiteral("list.nvf");
    std::vector<std::unique_ptr<TVideoInfo>> videos;
    std::vector<TEximRecords::TPreparedEntries> entries;
    for (const char* title : {"first", "second", "third"}) {
        videos.push_back(std::make_unique<TVideoInfo>());
        videos.back()->SetTitle(QString::fromLatin1(title));
        entries.push_back(TEximRecords::Prepare(TEximData({}, {}, *videos.back())));
    }
    // The second video's text is unreadable inside an otherwise sound archive.
    entries[1].Record = "{\"videoInfo\":";
    WriteOldKeptList(oldList, entries);
    const QByteArray oneBroken = ReadFile(oldList);
    struct TCase {
        const char* Name;
        QByteArray Content;
        QStringList Kept;
    };
    const TCase cases[] = {
        {"not an archive", QByteArray("this is no zip file at all"), {}},
        {"empty file", QByteArray(), {}},
        {"cut short", QByteArray("PK\x03\x04\x14\x00\x00\x00", 8), {}},
        {"one video broken", oneBroken, {"first", "third"}},
    };
    for (const TCase& c : cases) {
        EmptyFolder();
        WriteFile(oldList, c.Content);
        const TKeptListContent content = Content();
        EXPECT_FALSE(content.Whole) << c.Name;
        EXPECT_EQ(TitlesOf(content.Records), c.Kept) << c.Name;
        EXPECT_FALSE(QFileInfo::exists(oldList)) << c.Name;
        const QStringList aside = AsideFiles();
        ASSERT_EQ(aside.size(), 1) << c.Name;
        EXPECT_TRUE(aside.first().startsWith(QStringLiteral("list.nvf.broken-"))) << c.Name;
        EXPECT_EQ(ReadFile(FFolder + aside.first()), c.Content) << c.Name;
        EXPECT_TRUE(content.Notice.contains(aside.first())) << c.Name << ": " << content.Notice.toStdString();
        const TKeptListContent next = Content();
        EXPECT_TRUE(next.Whole) << c.Name;
        EXPECT_EQ(TitlesOf(next.Records), c.Kept) << c.Name;
    }
}

// A list.nvf beside a database it moved into (it could not be removed then) is a copy left behind:
// the database is the list, whatever the run did with it since, and the copy is set aside unread.
TEST_F(KeptList, AListLeftBehindIsNeverReadOverTheDatabase)
{
    const QString oldList = FFolder + TKeptListMigration::FileName();
    const QStringList old = {QStringLiteral("old 1"), QStringLiteral("old 2"), QStringLiteral("old 3")};
    struct TCase {
        const char* Name;
        // What the run after the move did: the rows it left in the list.
        QStringList Kept;
        // The database was kept by this version before the move was noted: rows, no note.
        bool WithoutNote;
    };
    const TCase cases[] = {
        {"rows changed since", {"old 1", "old 3", "added"}, false},
        {"the list emptied since", {}, false},
        {"kept without the note", {"kept 1", "kept 2"}, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EmptyFolder();
        FRows.Clear();
        if (c.WithoutNote) {
            for (const QString& title : c.Kept)
                FRows.Add(title);
            auto store = NewStore();
            SaveAndWait(*store);
        } else {
            WriteOldList(oldList, old);
            auto store = NewStore();
            ASSERT_EQ(Restore(*store), QString());
            ASSERT_EQ(FRows.Titles(), old);
            ASSERT_FALSE(QFileInfo::exists(oldList));
            while (FRows.Count() > 0)
                FRows.Remove(0);
            for (const QString& title : c.Kept)
                FRows.Add(title);
            SaveAndWait(*store);
        }
        // The copy the move could not remove.
        WriteOldList(oldList, old);
        const QByteArray copy = ReadFile(oldList);
        for (int start = 0; start < 2; ++start) {
            const TKeptListContent content = Content();
            EXPECT_EQ(content.Notice, QString()) << start;
            EXPECT_EQ(TitlesOf(content.Records), c.Kept) << start;
        }
        EXPECT_FALSE(QFileInfo::exists(oldList));
        const QStringList aside = QDir(FFolder).entryList({QStringLiteral("list.nvf.moved-*")}, QDir::Files);
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(ReadFile(FFolder + aside.first()), copy);
    }
}

// A list.nvf that can be neither removed nor renamed: its rows move in once, the user is told at
// each start that it lies there, and the changes of each run stay.
TEST_F(KeptList, AListThatCannotBeRemovedIsToldOfAndNotReadAgain)
{
    const QString oldList = FFolder + TKeptListMigration::FileName();
    WriteOldList(oldList, {QStringLiteral("old 1"), QStringLiteral("old 2")});
    const TImmutableFile fixed(oldList);
    if (!fixed.Set())
        GTEST_SKIP() << "a file cannot be made immutable here";
    const QString told = QStringLiteral("The list of an earlier version, \"%1\", was moved into \"%2\" and is not read "
                                        "any more, but it could be neither deleted nor set aside")
                             .arg(oldList, FPath);
    {
        auto store = NewStore();
        const QString notice = Restore(*store);
        EXPECT_TRUE(notice.startsWith(told)) << notice.toStdString();
        EXPECT_EQ(FRows.Titles(), QStringList({"old 1", "old 2"}));
        FRows.Remove(0);
        FRows.Add(QStringLiteral("added in the first run"));
        SaveAndWait(*store);
    }
    for (int start = 0; start < 2; ++start) {
        const TKeptListContent content = Content();
        EXPECT_TRUE(content.Notice.startsWith(told)) << content.Notice.toStdString();
        EXPECT_EQ(TitlesOf(content.Records), QStringList({"old 2", "added in the first run"})) << start;
    }
    EXPECT_TRUE(QFileInfo::exists(oldList));
}

} // namespace
