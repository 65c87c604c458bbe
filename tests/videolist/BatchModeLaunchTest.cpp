// The batch manager alone: rows known by index through a small host that plays the list, its
// downloads ending when the test says (or at once, as a skipped row or an engine that cannot
// start does).
#include "videolist/Manager.BatchModeHost.h"
#include "videolist/Manager.BatchModeLaunch.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace {

// How a row behaves: '.' downloads until the test ends it, 'D' is already downloading on its own,
// 'X' fails its preparation, 'S' is skipped at once (its file exists), 'F' fails at once, 'L' fails
// at once because the site limits the user.
class TListHost : public IBatchModeHost {
public:
    explicit TListHost(const char* Rows)
        : FRows(Rows)
        , FStates(FRows.size(), tdsIdle)
    {
        for (size_t i = 0; i < FRows.size(); ++i)
            if (FRows[i] == 'D')
                FStates[i] = tdsDownloading;
    }

    TBatchModeLaunchManager* Manager = nullptr;
    // What happened, in order: "L2" row 2 launched, "E2" row 2 ended, "held2" the queue held after
    // two refusals, "done" the batch ended.
    QStringList Events;
    QList<int> Scrolled;
    QList<int> Stopped;
    QList<int> Normal;
    QList<int> Queued;
    QStringList Logs;
    bool UIDisabled = false;

    // The download of row I ends, as its process reports it: the outcome first, then the next row.
    void End(int I, char Outcome)
    {
        Events << QStringLiteral("E%1").arg(I);
        FStates[static_cast<size_t>(I)] = Outcome == 'k' ? tdsSkipped : tdsFinished;
        // 's' done, 'f' failed, 'l' failed limited by the site, 'x' stopped by the user, 'k' skipped.
        Manager->DownloadEnded(I, Outcome == 's'   ? deDone
                                  : Outcome == 'f' ? deFailed
                                  : Outcome == 'l' ? deLimited
                                  : Outcome == 'x' ? deStopped
                                                   : deSkipped);
    }

    int ItemCount() const override { return static_cast<int>(FRows.size()); }
    TDownloadState ItemState(int I) const override { return FStates[static_cast<size_t>(I)]; }
    bool PrepareItem(int I, QString& ErrorMsg) override
    {
        Queued << I;
        if (FRows[static_cast<size_t>(I)] == 'X') {
            ErrorMsg = QStringLiteral("(2) Unkown format selected ");
            return false;
        }
        Manager->ItemsToLaunch().append(I);
        return true;
    }
    void LaunchItem(int I) override
    {
        Events << QStringLiteral("L%1").arg(I);
        FStates[static_cast<size_t>(I)] = tdsDownloading;
        if (FRows[static_cast<size_t>(I)] == 'S')
            End(I, 'k');
        else if (FRows[static_cast<size_t>(I)] == 'F')
            End(I, 'f');
        else if (FRows[static_cast<size_t>(I)] == 'L')
            End(I, 'l');
    }
    void StopItem(int I) override
    {
        Stopped << I;
        FStates[static_cast<size_t>(I)] = tdsFinished;
    }
    void ShowItemNormal(int I) override { Normal << I; }
    void ScrollToItem(int I) override { Scrolled << I; }
    void BatchModeDisableUI() override { UIDisabled = true; }
    void BatchModeEnableUI() override
    {
        UIDisabled = false;
        if (Manager->IsFinished())
            Events << QStringLiteral("done");
    }
    void AddToLog(const QString& Msg, TLogType LogType) override
    {
        Logs << QStringLiteral("%1:%2").arg(static_cast<int>(LogType)).arg(Msg);
    }
    void QueueHeld(int Refused) override { Events << QStringLiteral("held%1").arg(Refused); }

private:
    std::string FRows;
    std::vector<TDownloadState> FStates;
};

struct TEnd {
    int Row;
    char Outcome; // 's' success, 'f' failure, 'l' failure limited by the site
};

TEST(BatchModeLaunchManager, StartsQueuedRowsInListOrderWithAtMostTheParallelCount)
{
    struct TCase {
        const char* Name;
        const char* Rows;
        int ProcessCount;
        std::vector<TEnd> Ends;
        QString Events;
        int Success, Failed, Skipped;
        bool Finished;
        // Rows still downloading on their own when the batch ends: their look stays.
        QList<int> LeftAlone = {};
        // The site refused kPushbackToHold downloads in a row: the queue is held, its batch goes on.
        bool HeldBySite = false;
    };
    const TCase cases[] = {
        {"five rows, two at once: each end starts the next",
         ".....",
         2,
         {{0, 's'}, {1, 's'}, {2, 's'}, {3, 's'}, {4, 's'}},
         "L0 L1 E0 L2 E1 L3 E2 L4 E3 E4 done",
         5,
         0,
         0,
         true},
        {"ends in another order than the starts",
         "....",
         2,
         {{1, 's'}, {0, 's'}, {3, 's'}, {2, 's'}},
         "L0 L1 E1 L2 E0 L3 E3 E2 done",
         4,
         0,
         0,
         true},
        {"more places than rows: all at once",
         "...",
         8,
         {{2, 's'}, {0, 's'}, {1, 's'}},
         "L0 L1 L2 E2 E0 E1 done",
         3,
         0,
         0,
         true},
        {"a failure hands its place on like a success",
         "....",
         2,
         {{0, 's'}, {1, 'f'}, {2, 's'}, {3, 's'}},
         "L0 L1 E0 L2 E1 L3 E2 E3 done",
         3,
         1,
         0,
         true},
        {"rows skipped at once while the first are started hand their places on",
         "SS...",
         2,
         {{2, 's'}, {3, 's'}, {4, 's'}},
         "L0 E0 L1 E1 L2 L3 E2 L4 E3 E4 done",
         3,
         0,
         2,
         true},
        {"a skip at once later in the queue",
         "..S.",
         2,
         {{0, 's'}, {1, 's'}, {3, 's'}},
         "L0 L1 E0 L2 E2 L3 E1 E3 done",
         3,
         0,
         1,
         true},
        {"every row skipped at once: the batch ends during its start",
         "SSS",
         2,
         {},
         "L0 E0 L1 E1 L2 E2 done",
         0,
         0,
         3,
         true},
        {"an engine that cannot start fails at once and the next row goes on",
         "F..",
         1,
         {{1, 's'}, {2, 's'}},
         "L0 E0 L1 E1 L2 E2 done",
         2,
         1,
         0,
         true},
        {"a row downloading on its own is left alone; its end starts one more queued row",
         "D...",
         2,
         {{0, 's'}, {1, 's'}, {2, 's'}, {3, 's'}},
         "L1 L2 E0 L3 E1 E2 E3 done",
         4,
         0,
         0,
         true},
        {"a row whose preparation failed is not started",
         "X..",
         2,
         {{1, 's'}, {2, 's'}},
         "L1 L2 E1 E2 done",
         2,
         0,
         0,
         true},
        {"every row failed its preparation: nothing can run, the batch ends at once",
         "XXX",
         2,
         {},
         "done",
         0,
         0,
         0,
         true},
        {"a parallel count of 0 starts nothing and ends the batch at once", "...", 0, {}, "done", 0, 0, 0, true},
        {"a parallel count of 0 beside a row that downloads on its own: its end comes after the batch",
         "D..",
         0,
         {{0, 's'}},
         "done E0",
         0,
         0,
         0,
         true,
         {0}},
        {"a row downloading on its own that outlasts the batch keeps its look",
         "D..",
         2,
         {{1, 's'}, {2, 'f'}},
         "L1 L2 E1 E2 done",
         1,
         1,
         0,
         true,
         {0}},
        // A site that pushes back refuses every row after the first few: two in a row, and the
        // queue is held; the rows that run end, no other starts and the batch waits. A download or
        // another failure in between starts the count anew; a skipped row asked the site nothing.
        {"refused at once, one at a time", "LLLLLL", 1, {}, "L0 E0 L1 E1 held2", 0, 2, 0, false, {}, true},
        {"the rows that run end; no other starts",
         "......",
         2,
         {{0, 'l'}, {1, 'l'}, {2, 's'}},
         "L0 L1 E0 L2 E1 held2 E2",
         1,
         2,
         0,
         false,
         {},
         true},
        {"a download in between starts the count anew",
         "......",
         1,
         {{0, 'l'}, {1, 's'}, {2, 'l'}, {3, 's'}, {4, 'l'}, {5, 's'}},
         "L0 E0 L1 E1 L2 E2 L3 E3 L4 E4 L5 E5 done",
         3,
         3,
         0,
         true},
        {"so does another failure",
         ".....",
         1,
         {{0, 'l'}, {1, 'f'}, {2, 'l'}, {3, 'f'}, {4, 'l'}},
         "L0 E0 L1 E1 L2 E2 L3 E3 L4 E4 done",
         0,
         5,
         0,
         true},
        {"a skipped row does not", "LSL...", 1, {}, "L0 E0 L1 E1 L2 E2 held2", 0, 2, 1, false, {}, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TListHost host(c.Rows);
        TBatchModeLaunchManager manager(host);
        host.Manager = &manager;
        ASSERT_TRUE(manager.QueueAndLaunch(c.ProcessCount));
        for (const TEnd& end : c.Ends)
            host.End(end.Row, end.Outcome);
        EXPECT_EQ(host.Events.join(' '), c.Events);
        EXPECT_EQ(manager.SuccessCount(), c.Success);
        EXPECT_EQ(manager.ErrorCount(), c.Failed);
        EXPECT_EQ(manager.SkippedCount(), c.Skipped);
        EXPECT_EQ(manager.IsFinished(), c.Finished);
        EXPECT_EQ(manager.IsBatchDownloadMode(), !c.Finished);
        EXPECT_EQ(host.UIDisabled, !c.Finished);
        // Each row starts at most once.
        for (const QString& event : host.Events) {
            if (event.startsWith(QLatin1Char('L'))) {
                EXPECT_EQ(host.Events.count(event), 1) << event.toStdString();
            }
        }
        EXPECT_EQ(manager.IsHeld(), c.HeldBySite);
        EXPECT_EQ(host.Events.filter(QStringLiteral("held")).size(), c.HeldBySite ? 1 : 0) << "told once";
        if (c.Finished) {
            QList<int> normal;
            for (int i = 0; i < host.ItemCount(); ++i)
                if (!c.LeftAlone.contains(i))
                    normal.append(i);
            EXPECT_EQ(host.Normal, normal) << "every other row back to the normal look";
            EXPECT_EQ(host.Logs.mid(host.Logs.size() - 4),
                      QStringList({"0:Batch mode downloads are finished.",
                                   QStringLiteral("0:  Successful downloads %1.").arg(c.Success),
                                   QStringLiteral("0:  Failed downloads %1.").arg(c.Failed),
                                   QStringLiteral("0:  Skipped downloads %1.").arg(c.Skipped)}));
        } else {
            EXPECT_TRUE(host.Normal.isEmpty());
        }
    }
}

TEST(BatchModeLaunchManager, QueuingPreparesEveryRowNotDownloadingLogsItsErrorsAndClampsTheParallelCount)
{
    TListHost host(".DX..");
    TBatchModeLaunchManager manager(host);
    host.Manager = &manager;
    ASSERT_TRUE(manager.QueueAndLaunch(8));
    EXPECT_EQ(host.Queued, QList<int>({0, 2, 3, 4}));
    EXPECT_EQ(manager.ItemsToLaunch(), QList<int>({0, 3, 4}));
    EXPECT_EQ(manager.ProcessCount(), 3);
    EXPECT_EQ(host.Logs,
              QStringList({"1:(2) Unkown format selected ", "0:Launcing batch mode with 8 download threads."}));
    EXPECT_TRUE(manager.IsBatchDownloadMode());
    EXPECT_TRUE(host.UIDisabled);
    EXPECT_TRUE(host.Scrolled.isEmpty()) << "the first rows start where the list stands";

    // Rows started after the first ones come into view.
    TListHost longer("......");
    TBatchModeLaunchManager second(longer);
    longer.Manager = &second;
    second.QueueAndLaunch(2);
    for (int i = 0; i < 4; ++i)
        longer.End(i, 's');
    EXPECT_EQ(longer.Scrolled, QList<int>({2, 3, 4, 5}));
}

TEST(BatchModeLaunchManager, NothingToQueueTurnsBatchModeOffAgain)
{
    TListHost host("DD");
    TBatchModeLaunchManager manager(host);
    host.Manager = &manager;
    EXPECT_FALSE(manager.QueueAndLaunch(2));
    EXPECT_FALSE(manager.IsBatchDownloadMode());
    EXPECT_FALSE(host.UIDisabled);
    EXPECT_TRUE(host.Events.isEmpty());
    EXPECT_TRUE(host.Logs.isEmpty());
    // The rows' own ends change nothing.
    host.End(0, 's');
    EXPECT_EQ(host.Events, QStringList({"E0"}));
}

TEST(BatchModeLaunchManager, AStopEndsEveryRowAndLaunchesNothingMore)
{
    TListHost host(".....");
    TBatchModeLaunchManager manager(host);
    host.Manager = &manager;
    manager.QueueAndLaunch(2);
    host.End(0, 's');
    // A row the user stopped on its own counts as failed and frees no place for the next.
    host.End(1, 'x');
    EXPECT_EQ(host.Events.join(' '), QStringLiteral("L0 L1 E0 L2 E1"));
    manager.Stop();
    EXPECT_EQ(host.Stopped, QList<int>({0, 1, 2, 3, 4}));
    EXPECT_FALSE(manager.IsBatchDownloadMode());
    // A download that reports its end after the stop is not counted and starts nothing.
    host.End(2, 'f');
    EXPECT_EQ(host.Events.join(' '), QStringLiteral("L0 L1 E0 L2 E1 E2"));
    EXPECT_FALSE(manager.IsFinished());
    manager.LogBatchModeNumbers();
    EXPECT_EQ(host.Logs.mid(host.Logs.size() - 3, 2),
              QStringList({"0:  Successful downloads 1.", "0:  Failed downloads 1."}));

    // The next batch starts afresh: all rows queued again, nothing left of the stopped one.
    host.Events.clear();
    ASSERT_TRUE(manager.QueueAndLaunch(1));
    EXPECT_EQ(manager.ItemsToLaunch(), QList<int>({0, 1, 2, 3, 4}));
    EXPECT_EQ(manager.SuccessCount() + manager.ErrorCount(), 0);
    host.End(0, 's');
    EXPECT_EQ(host.Events.join(' '), QStringLiteral("L0 E0 L1"));
    EXPECT_EQ(manager.SuccessCount(), 1);
}

} // namespace

// A held queue goes on when the user chooses: the rows the site refused first, counted once by
// their new end, then the rest; a stop instead ends the batch with the queue as it stands.
TEST(BatchModeLaunchManager, AHeldQueueResumesWithTheRefusedRowsFirstOrStops)
{
    {
        TListHost host(".....");
        TBatchModeLaunchManager manager(host);
        host.Manager = &manager;
        ASSERT_TRUE(manager.QueueAndLaunch(2));
        host.End(0, 'l');
        host.End(1, 'l');
        host.End(2, 'l');
        EXPECT_EQ(host.Events.join(' '), QStringLiteral("L0 L1 E0 L2 E1 held2 E2"));
        EXPECT_EQ(manager.Refused(), QList<int>({0, 1, 2}));
        EXPECT_TRUE(manager.IsHeld());
        EXPECT_TRUE(manager.IsBatchDownloadMode());
        EXPECT_EQ(manager.ErrorCount(), 3);

        host.Events.clear();
        manager.Resume();
        EXPECT_FALSE(manager.IsHeld());
        EXPECT_TRUE(manager.Refused().isEmpty());
        host.End(0, 's');
        host.End(1, 's');
        host.End(2, 'f');
        host.End(3, 's');
        host.End(4, 's');
        EXPECT_EQ(host.Events.join(' '), QStringLiteral("L0 L1 E0 L2 E1 L3 E2 L4 E3 E4 done"));
        EXPECT_EQ(manager.SuccessCount(), 4);
        EXPECT_EQ(manager.ErrorCount(), 1) << "a row tried again counts by its last end";
        manager.Resume();
        EXPECT_EQ(host.Events.join(' '), QStringLiteral("L0 L1 E0 L2 E1 L3 E2 L4 E3 E4 done")) << "nothing held";
    }
    {
        TListHost host("....");
        TBatchModeLaunchManager manager(host);
        host.Manager = &manager;
        ASSERT_TRUE(manager.QueueAndLaunch(1));
        host.End(0, 'l');
        host.End(1, 'l');
        ASSERT_TRUE(manager.IsHeld());
        manager.Stop();
        EXPECT_FALSE(manager.IsHeld());
        EXPECT_FALSE(manager.IsBatchDownloadMode());
        manager.Resume();
        EXPECT_EQ(host.Events.join(' '), QStringLiteral("L0 E0 L1 E1 held2")) << "a stopped queue starts nothing";
    }
}
