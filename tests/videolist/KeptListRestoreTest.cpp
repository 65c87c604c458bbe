// The kept rows coming into the list at start, and the end of the program: the rows the list
// shows and those still to come, with every change made meanwhile, are kept whatever the list does
// while the store works.
#include "base/Utils.WaitLoop.h"
#include "maintenance/Types.EximData.h"
#include "videolist/Manager.KeptList.h"

#include "videolist/KeptListFixture.h"

#include "common/KeptListContent.h"
#include "common/WaitFor.h"

#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST_F(KeptList, AChangeNotYetWrittenIsWrittenWhenTheStoreEnds)
{
    FRows.Add(QStringLiteral("one"));
    {
        auto store = NewStore();
        SaveAndWait(*store);
        FRows.Add(QStringLiteral("two"));
        store->ListChanged();
        FRows.Videos[0]->SetTitle(QStringLiteral("one, renamed"));
        store->RowChanged(0);
        // Within the second after the last save: nothing is written yet.
        EXPECT_TRUE(store->Busy());
    }
    EXPECT_EQ(TitlesOf(Content().Records), QStringList({"one, renamed", "two"}));
}

// The program may end while the kept rows still come: those not shown yet stay kept, behind the
// ones shown, with the changes made meanwhile.
TEST_F(KeptList, RowsNotShownYetStayKeptWhenTheProgramEndsEarly)
{
    Keep(3000);
    const QStringList titles = FRows.Titles();
    auto store = NewStore();
    QString notice;
    store->Open(notice);
    FRows.Clear();
    store->Restore([&](TEximData&& Record) { return FRows.Take(std::move(Record)); });
    ASSERT_TRUE(WaitFor([&] { return FRows.Count() > 0; }, 20000));
    ASSERT_LT(FRows.Count(), 3000);
    FRows.Videos[0]->SetTitle(QStringLiteral("video 0, renamed"));
    store->RowChanged(0);
    store.reset();
    QStringList expected = titles;
    expected[0] = QStringLiteral("video 0, renamed");
    EXPECT_EQ(TitlesOf(Content().Records), expected);
}

// A row added while the kept rows come stays where it was shown, and so does every kept row.
TEST_F(KeptList, ARowAddedWhileTheKeptRowsComeKeepsItsPlace)
{
    Keep(5000);
    auto store = NewStore();
    int addedAt = -1;
    Restore(*store, [&] {
        addedAt = FRows.Count();
        FRows.Add(QStringLiteral("added"));
        store->ListChanged();
    });
    ASSERT_EQ(FRows.Count(), 5001);
    ASSERT_GT(addedAt, 0);
    ASSERT_LT(addedAt, 5000) << "the rows came before the row could be added";
    EXPECT_EQ(FRows.Titles().at(addedAt), QStringLiteral("added"));
    ASSERT_TRUE(WaitFor([&] { return !store->Busy(); }, 20000));
    const QStringList shown = FRows.Titles();
    store.reset();
    EXPECT_EQ(TitlesOf(Content().Records), shown);
}

// Before the kept rows come (the window shows first), a row added and saved does not take the
// place of a kept one: they follow it, as they will in the list.
TEST_F(KeptList, ARowSavedBeforeTheKeptRowsComeKeepsThemAll)
{
    Keep(3);
    auto store = NewStore();
    QString notice;
    ASSERT_TRUE(store->Open(notice));
    FRows.Clear();
    FRows.Add(QStringLiteral("added first"));
    SaveAndWait(*store);
    EXPECT_EQ(store->PendingCount(), 3);
    store.reset();
    EXPECT_EQ(TitlesOf(Content().Records), QStringList({"added first", "video 0", "video 1", "video 2"}));
}

TEST_F(KeptList, ClearingWhileTheKeptRowsComeEmptiesTheListForGood)
{
    Keep(3000);
    auto store = NewStore();
    Restore(*store, [&] {
        FRows.Clear();
        store->Cleared();
    });
    EXPECT_EQ(FRows.Count(), 0) << "rows came after the list was cleared";
    ASSERT_TRUE(WaitFor([&] { return !store->Busy(); }, 20000));
    store.reset();
    const TKeptListContent content = Content();
    EXPECT_TRUE(content.Whole);
    EXPECT_TRUE(content.Records.empty());
}

// A row whose making serves events, as a message box does (a store read at its first use that
// tells of a damage): the pages that come meanwhile wait for it, and no kept row is lost or taken
// twice, in the list or in the database.
TEST_F(KeptList, ARowMadeWhileEventsAreServedLosesNoKeptRow)
{
    Keep(120);
    const QStringList titles = FRows.Titles();
    auto store = NewStore();
    QString notice;
    ASSERT_TRUE(store->Open(notice));
    FRows.Clear();
    bool ended = false;
    QObject::connect(store.get(), &TKeptList::RestoreEnded, [&](const QString& Notice) {
        ended = true;
        notice = Notice;
    });
    store->Restore([&](TEximData&& Record) {
        // In the first page and in the second, long enough for the pages after it to be read.
        if (FRows.Count() == 10 || FRows.Count() == 60)
            TWaitLoop::ServeFor(200);
        return FRows.Take(std::move(Record));
    });
    ASSERT_TRUE(WaitFor([&] { return ended; }, 60000));
    EXPECT_EQ(notice, QString());
    EXPECT_EQ(FRows.Titles(), titles);
    EXPECT_EQ(store->PendingCount(), 0);
    ASSERT_TRUE(WaitFor([&] { return !store->Busy(); }, 20000));
    store.reset();
    EXPECT_EQ(TitlesOf(Content().Records), titles);
}

// The program ends while a save is being prepared: the changes that came after it began (a row
// done, a row deleted, as the window closes) are written after it, not dropped with it.
TEST_F(KeptList, ChangesThatComeWhileASaveIsPreparedAreWrittenAtTheEnd)
{
    Keep(3);
    auto store = NewStore();
    ASSERT_EQ(Restore(*store), QString());
    for (int i = 0; i < 20; ++i)
        FRows.Add(QStringLiteral("new %1").arg(i));
    // Each row prepared takes a slice of its own, so that the preparation spans many turns.
    int prepared = 0;
    bool closed = false;
    FOnRowAt = [&] {
        QThread::msleep(TKeptList::kSliceMs + 1);
        if (++prepared > 1)
            return;
        QTimer::singleShot(0, [&] {
            EXPECT_LT(prepared, 20) << "the save was prepared already";
            FRows.States[0] = Done(QStringLiteral("/out/video 0.mp4"));
            store->RowChanged(0);
            FRows.Remove(1);
            store->ListChanged();
            store.reset();
            closed = true;
        });
    };
    store->ListChanged();
    ASSERT_TRUE(WaitFor([&] { return closed; }, 20000));
    FOnRowAt = {};
    const TKeptListContent content = Content();
    QStringList expected = {QStringLiteral("video 0"), QStringLiteral("video 2")};
    for (int i = 0; i < 20; ++i)
        expected.append(QStringLiteral("new %1").arg(i));
    EXPECT_EQ(TitlesOf(content.Records), expected);
    ASSERT_FALSE(content.Records.empty());
    EXPECT_EQ(content.Records[0].RowState().value_or(TKeptRowState()), Done(QStringLiteral("/out/video 0.mp4")));
}

} // namespace
