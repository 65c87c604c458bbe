// Download All, Stop All, Clear List, the status bar and playlists in the real main window
// offscreen, with the fake engine as yt-dlp and ffmpeg and dialogs answered through the seam.
#include "base/Utils.Progress.h"
#include "commandline/Types.CommandLine.h"
#include "common/DropOn.h"
#include "common/FakeEngine.h"
#include "common/FakeEngineWindowTest.h"
#include "common/HeldMoves.h"
#include "common/KeptListContent.h"
#include "common/ModalWindow.h"
#include "common/ProgressWatch.h"
#include "common/StartedWindowTest.h"
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"
#include "maintenance/Manager.LogList.h"
#include "maintenance/ui/UI.Log.h"
#include "model/Manager.Settings.h"
#include "model/Types.VideoInfo.h"
#include "process/Process.Downloader.h"
#include "process/Process.EngineErrors.h"
#include "process/Process.FileMoves.h"
#include "shell/Main.Session.h"
#include "shell/ui/UI.Main.h"
#include "videolist/Manager.BatchModeLaunch.h"
#include "videolist/Manager.KeptList.h"
#include "videolist/ui/UI.VideoListBatch.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoListView.h"
#include "videolist/ui/UI.VideoUIItem.h"
#include "windows/UI.Settings.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

using TPart = TVideoRowLayout::TPart;
using TAnswer = IUserInteraction::TAnswer;

// DownloadQueueTest starts the window with the fake engine under the name "queue" and adds helpers
// that write dumps, add rows, find actions by object name, snapshot every action's state and count
// downloading rows. Tests drive actions and row buttons, then read rows, log lines and the fake
// engine's recorded calls and config reads.
class DownloadQueueTest : public TFakeEngineWindowTest {
protected:
    void SetUp() override
    {
        // The engine's own progress and sizes unless a test says otherwise.
        FEngineBase.clear();
        // Called after the clear, so whatever StartWithFakeEngine does with the engine base sees
        // it empty.
        StartWithFakeEngine(QStringLiteral("queue"));
    }

    // Passes settings lines such as "ProcessCount=2\n" to the window. Tests call it before
    // triggering the command the setting changes, since the command is what reads them.
    void SetSettings(const QString& Extra) { FWindow->ChangeSettings(Extra); }
    // A video of one audio format, so a download is one engine step into "<Title>.m4a".
    void AddDump(const QString& Id)
    {
        // The dump has duration 5 and one format, 140. That is why titles later read "[00:00:05]
        // Title <id>" and every output file is "Title <id>.m4a".
        WriteDump(Id,
                  QStringLiteral(R"({"id":"%1","fulltitle":"Title %1","duration":5,"formats":[{"format_id":"140"}]})")
                      .arg(Id));
    }
    // The id is the text after the last '='. The wait test recovers ids from engine calls by that
    // same split.
    static QString Link(const QString& Id) { return QStringLiteral("https://www.example.com/watch?v=") + Id; }
    // Rows for the ids, in order.
    void AddRows(const QStringList& Ids)
    {
        // Every dump is written before the single batch add, so no link is read before its dump
        // exists.
        QStringList links;
        for (const QString& id : Ids) {
            AddDump(id);
            links.append(Link(id));
        }
        FForm->AddVideoLinksInBatch(links);
        // A fatal assertion here only returns from this helper, not from the test. The log lines
        // are printed to show why rows are missing.
        ASSERT_EQ(List().Count(), Ids.size()) << LogLines().join('\n').toStdString();
    }

    // findChild returns nullptr when no action has that name, and callers use the result without a
    // check.
    QAction* Action(const char* Name) const { return FForm->findChild<QAction*>(QLatin1String(Name)); }
    // Scans every row and counts those in tdsDownloading; for example, two running rows of five
    // give 2. It is used in waits and for the peak in the dataChanged handler.
    int Downloading() const
    {
        int count = 0;
        for (int i = 0; i < List().Count(); ++i)
            count += Row(i).State() == tdsDownloading ? 1 : 0;
        return count;
    }
    // The four lines a finished batch logs, with the same numeric prefix LogLines puts before each
    // text. For example, Totals(2, 1, 1) yields "Successful downloads 2.", "Failed downloads 1."
    // and "Skipped downloads 1.".
    QStringList Totals(int Success, int Failed, int Skipped) const
    {
        return {QStringLiteral("0:Batch mode downloads are finished."),
                QStringLiteral("0:  Successful downloads %1.").arg(Success),
                QStringLiteral("0:  Failed downloads %1.").arg(Failed),
                QStringLiteral("0:  Skipped downloads %1.").arg(Skipped)};
    }
    // Which commands the user can reach: every action's enabled and visible state.
    QStringList CommandStates() const
    {
        // Each entry reads "name:" plus 'e' or '-' for enabled and 'v' or '-' for visible. A
        // hidden but enabled StopAllBtn gives "StopAllBtn:e-".
        QStringList states;
        for (const QAction* action : FForm->findChildren<QAction*>()) {
            // Menus show by their titles.
            const QString name = action->objectName().isEmpty() ? action->text() : action->objectName();
            // Actions with neither an object name nor a text are left out.
            if (!name.isEmpty())
                states.append(QStringLiteral("%1:%2%3")
                                  .arg(name)
                                  .arg(action->isEnabled() ? 'e' : '-')
                                  .arg(action->isVisible() ? 'v' : '-'));
        }
        // Sorting makes two snapshots equal whatever order findChildren returned the actions in.
        states.sort();
        return states;
    }
    // Polls until batch mode is off, by default for up to 60 s. It returns false on a timeout, so
    // callers assert on it.
    bool WaitForBatchEnd(int TimeoutMs = 60000) const
    {
        return WaitFor([&] { return !FForm->VideoList().IsBatchDownloadMode(); }, TimeoutMs);
    }
    // A process counts as ended once its /proc entry is missing, which holds on Linux. The pid
    // comes from a pidfile the fake engine writes.
    static bool Gone(qint64 Pid) { return !QFileInfo::exists(QStringLiteral("/proc/%1/cmdline").arg(Pid)); }
};

TEST_F(DownloadQueueTest, InTheWindowOfAnEmptyListEveryCommandIsOnAndOnlyStopAllIsHidden)
{
    ASSERT_EQ(List().Count(), 0);
    // One line per problem. The expected text is a single line, so any further disabled or hidden
    // action fails the test with its name.
    QStringList off;
    for (const QAction* action : FForm->findChildren<QAction*>()) {
        // Separators have no command, so they are skipped.
        if (action->isSeparator())
            continue;
        const QString name = action->objectName().isEmpty() ? action->text() : action->objectName();
        // A hidden action reads as disabled.
        if (action->isVisible() && !action->isEnabled())
            off.append(name + QStringLiteral(" is disabled"));
    }
    // Visibility is checked only on the tool bar's actions.
    for (const QAction* action : FForm->findChild<QToolBar*>()->actions())
        if (!action->isSeparator() && !action->isVisible())
            off.append(action->objectName() + QStringLiteral(" is hidden"));
    EXPECT_EQ(off.join(QLatin1Char('\n')).toStdString(), "StopAllBtn is hidden");
}

TEST_F(DownloadQueueTest, DownloadAllRunsTheRowsInListOrderTwoAtATimeAndLogsTheTotals)
{
    // Five rows with two runs allowed leave three to queue, which the checks after the trigger
    // rely on.
    AddRows({"clip1", "clip2", "clip3", "clip4", "clip5"});
    SetSettings(QStringLiteral("ProcessCount=2\n"));
    // Several progress steps with a delay keep each download running long enough for two runs to
    // overlap.
    SetEngine(QStringLiteral("progress=4\nprogress_delay=40\n"));
    // The log is cleared so that after the batch LogLines holds only the launch line and the
    // totals.
    FForm->Session().Logs().Clear();
    const QStringList before = CommandStates();
    QList<int> started;
    int most = 0;
    // Each change to a row records the first time that row turns downloading and the highest
    // number running at once. Rows started out of order, or three runs together, would show in
    // started or most.
    QObject::connect(&List(), &QAbstractItemModel::dataChanged, [&](const QModelIndex& Index) {
        if (Row(Index.row()).State() == tdsDownloading && !started.contains(Index.row()))
            started.append(Index.row());
        most = std::max(most, Downloading());
    });

    // The trigger starts the first two rows before it returns, so Downloading() is already 2 on
    // the next line.
    Action("DownloadAllBtn")->trigger();
    // The first two run, the others wait in the queued look; the list cannot change meanwhile.
    EXPECT_TRUE(FForm->VideoList().IsBatchDownloadMode());
    EXPECT_EQ(Downloading(), 2);
    EXPECT_FALSE(Row(0).StopBtnVisible()) << "a batch row is stopped with the batch";
    for (int i = 2; i < 5; ++i)
        EXPECT_EQ(Row(i).Look(), usQueued) << i;
    EXPECT_TRUE(Action("StopAllBtn")->isVisible());
    EXPECT_FALSE(Action("DownloadAllBtn")->isVisible());
    for (const char* name : {"PasteBtn", "AddLinkBtn"})
        EXPECT_FALSE(Action(name)->isEnabled()) << name;
    for (const QAction* menu : FForm->menuBar()->actions())
        EXPECT_FALSE(menu->isEnabled()) << menu->text().toStdString();
    // Clicking Download on a queued row during a batch leaves it queued.
    Row(3).DownloadBtnClick();
    EXPECT_EQ(Row(3).Look(), usQueued) << "a row's own Download does nothing in a batch";

    ASSERT_TRUE(WaitForBatchEnd());
    // The rows must start in list order, 0 to 4, and never more than two at a time.
    EXPECT_EQ(started, QList<int>({0, 1, 2, 3, 4}));
    EXPECT_EQ(most, 2);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Row(i).StateText(), QStringLiteral("Done")) << i;
        EXPECT_EQ(Row(i).Look(), usNormal) << i;
        // Rows are 0-based and ids 1-based, so row i holds clipN with N = i + 1, and its file is
        // named after the dump's fulltitle.
        EXPECT_TRUE(QFileInfo(FOutput + QStringLiteral("/Title clip%1.m4a").arg(i + 1)).isFile()) << i;
    }
    // Only the launch line and the four totals: a batch logs nothing per successful row.
    EXPECT_EQ(LogLines(), QStringList{"0:Launcing batch mode with 2 download threads."} + Totals(5, 0, 0));
    EXPECT_EQ(FForm->VideoList().Batch().DownloadThreadCount(), 2);
    EXPECT_EQ(CommandStates(), before) << "the tool bar and the menu are back as they were";
}

TEST_F(DownloadQueueTest, AFailedAndASkippedRowAreCountedAndTheNextRowsStillRun)
{
    AddRows({"clip1", "clip2", "clip3", "clip4"});
    // With Overwrite=2 and a file already in place for clip3, that row ends as Skipped and its
    // file is kept, as the checks below show.
    SetSettings(QStringLiteral("ProcessCount=2\nOverwrite=2\n"));
    // The [v=clip2] section limits exit=1 to clip2's runs, so only that row fails.
    SetEngine(QStringLiteral("[v=clip2]\nexit=1\n"));
    // The content "kept" is what proves after the batch that the skipped row left the file alone.
    WriteFile(FOutput + QStringLiteral("/Title clip3.m4a"), "kept");
    FForm->Session().Logs().Clear();
    Action("DownloadAllBtn")->trigger();
    ASSERT_TRUE(WaitForBatchEnd());
    EXPECT_EQ(Row(0).StateText(), QStringLiteral("Done"));
    EXPECT_EQ(Row(1).StateText(), QStringLiteral("Download failed."));
    EXPECT_EQ(Row(1).StateImg(), siFailed);
    EXPECT_EQ(Row(2).StateText(), QStringLiteral("Skipped"));
    // A skipped row shows the success image, yet the totals count it apart: 2 successful, 1
    // failed, 1 skipped.
    EXPECT_EQ(Row(2).StateImg(), siSuccess);
    EXPECT_EQ(Row(3).StateText(), QStringLiteral("Done"));
    EXPECT_EQ(ReadFile(FOutput + QStringLiteral("/Title clip3.m4a")), QByteArray("kept"));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Row(i).Look(), usNormal) << i;
    // The last four log lines are the totals, whatever came before them.
    EXPECT_EQ(LogLines().mid(LogLines().size() - 4), Totals(2, 1, 1));
}

// A site that pushes back refuses one download after the other: after the second the queue waits
// instead of burning through the list, with one banner that says why and what helps; the rows it
// did not start stay queued. "Wait and try again" starts the refused rows first, then the rest.
TEST_F(DownloadQueueTest, TheQueueWaitsOnceTheSitePushedBackTwiceAndGoesOnAfterTheWait)
{
    // Five rows run one at a time, and every engine run ends with a 403 error text.
    AddRows({"r1", "r2", "r3", "r4", "r5"});
    SetSettings(QStringLiteral("ProcessCount=1\n"));
    SetEngine(QStringLiteral("exit=1\nerror=ERROR: unable to download video data: HTTP Error 403: Forbidden\n"));
    FForm->Session().Logs().Clear();
    // Counting starts here, so only the batch's runs are counted.
    const qsizetype callsBefore = FEngine.Calls().size();
    auto* banner = FForm->findChild<QWidget*>(QStringLiteral("QueueHeldBanner"));
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->isVisible());
    Action("DownloadAllBtn")->trigger();
    ASSERT_TRUE(WaitFor([&] { return banner->isVisible() && Downloading() == 0; }));
    // Events are served a while longer, so any further start would show up in the call count
    // below.
    TWaitLoop::ServeFor(300);
    // Each refused step is tried once more reading the link: its kept answer may have gone stale.
    EXPECT_EQ(FEngine.Calls().size() - callsBefore, 4) << "two downloads, no more";
    for (int i = 0; i < 2; ++i) {
        // The 403 text maps to kEngineOutdated on both refused rows.
        EXPECT_EQ(Row(i).StateText(), TEngineErrors::kEngineOutdated) << i;
        EXPECT_EQ(Row(i).StateImg(), siFailed) << i;
    }
    // All five rows stay in the queued look, the two refused ones included, since they are started
    // again after the wait.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Row(i).Look(), usQueued) << i;
    EXPECT_TRUE(List().Batch().IsHeld());
    EXPECT_TRUE(Action("StopAllBtn")->isVisible()) << "the batch still runs";
    const auto* reason = banner->findChild<QLabel*>(QStringLiteral("QueueHeldReason"));
    EXPECT_TRUE(reason->text().contains(TEngineErrors::kEngineOutdated)) << reason->text().toStdString();
    EXPECT_TRUE(banner->findChild<QPushButton*>(QStringLiteral("QueueHeldUpdateBtn"))->isVisibleTo(banner));
    EXPECT_TRUE(banner->findChild<QPushButton*>(QStringLiteral("QueueHeldNightlyBtn"))->isVisibleTo(banner));
    EXPECT_TRUE(banner->findChild<QPushButton*>(QStringLiteral("QueueHeldHealthBtn"))->isVisibleTo(banner));
    // The held line is kQueueHeld filled with the reason and the refusal count 2, behind prefix
    // "2:". It must be logged exactly once, not once per refusal.
    const QString held =
        QStringLiteral("2:") + TVideoListBatch::kQueueHeld.arg(QStringLiteral("HTTP 403 on the media")).arg(2);
    EXPECT_EQ(LogLines().count(held), 1) << LogLines().join('\n').toStdString();

    // The site lets the user in again by the end of the wait, which the test shortens.
    SetEngine(QString());
    auto* wait = banner->findChild<QPushButton*>(QStringLiteral("QueueHeldWaitBtn"));
    // Before the click the button offers a time. After it, it reads "Waiting until " and is
    // disabled so the wait cannot be started twice.
    ASSERT_TRUE(wait->text().startsWith(QStringLiteral("Wait and try again at "))) << wait->text().toStdString();
    wait->click();
    EXPECT_FALSE(wait->isEnabled());
    EXPECT_TRUE(wait->text().startsWith(QStringLiteral("Waiting until "))) << wait->text().toStdString();
    auto* timer = banner->findChild<QTimer*>(QStringLiteral("QueueHeldWaitTimer"));
    ASSERT_TRUE(timer && timer->isActive());
    // 10 * 60 * 1000 = 600000 ms, at least ten minutes. Setting the interval to 1 ms below makes
    // the running timer fire almost at once.
    EXPECT_GE(timer->interval(), 10 * 60 * 1000) << "the sign's wait";
    const qsizetype callsBeforeWait = FEngine.Calls().size();
    timer->setInterval(1);
    ASSERT_TRUE(WaitForBatchEnd());
    EXPECT_FALSE(banner->isVisible());
    QStringList order;
    // Each call after the wait is mapped to an id. It is either the last argument, or the
    // original_url inside the JSON file that follows --load-info-json in the session's temp
    // folder. For example, "...watch?v=r3" gives "r3".
    for (const QStringList& call : FEngine.Calls().mid(callsBeforeWait)) {
        // A step names its video's link, or loads the answer that names it.
        const qsizetype load = call.indexOf(QStringLiteral("--load-info-json"));
        const QString link =
            load < 0
                ? call.last()
                : QJsonDocument::fromJson(ReadFile(FForm->Session().TempFolder() + QLatin1Char('/') + call[load + 1]))
                      .object()
                      .value(QStringLiteral("original_url"))
                      .toString();
        order.append(link.section(QLatin1Char('='), -1));
    }
    // Exactly five calls after the wait: r1 and r2, the refused ones, then r3 to r5.
    EXPECT_EQ(order, QStringList({"r1", "r2", "r3", "r4", "r5"})) << "the refused rows first, each once";
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Row(i).StateText(), QStringLiteral("Done")) << i;
    EXPECT_EQ(LogLines().mid(LogLines().size() - 4), Totals(5, 0, 0));
}

// Stop All ends a held queue: the banner goes, the rows are back in their normal look.
TEST_F(DownloadQueueTest, StopAllEndsAHeldQueue)
{
    AddRows({"s1", "s2", "s3"});
    SetSettings(QStringLiteral("ProcessCount=1\n"));
    // The 429 text maps to kRateLimited, and the banner then hides the update button.
    SetEngine(QStringLiteral("exit=1\nerror=ERROR: [youtube] s: HTTP Error 429: Too Many Requests\n"));
    auto* banner = FForm->findChild<QWidget*>(QStringLiteral("QueueHeldBanner"));
    Action("DownloadAllBtn")->trigger();
    ASSERT_TRUE(WaitFor([&] { return banner->isVisible() && Downloading() == 0; }));
    EXPECT_EQ(Row(0).StateText(), TEngineErrors::kRateLimited);
    EXPECT_FALSE(banner->findChild<QPushButton*>(QStringLiteral("QueueHeldUpdateBtn"))->isVisibleTo(banner))
        << "a newer engine does not lift a limit";
    Action("StopAllBtn")->trigger();
    // Stop All clears the held state as well as hiding the banner.
    EXPECT_FALSE(banner->isVisible());
    EXPECT_FALSE(List().Batch().IsHeld());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Row(i).Look(), usNormal) << i;
    EXPECT_TRUE(Action("DownloadAllBtn")->isVisible());

    // The refused row's menu offers what helps: Settings, on its cookies page.
    const QPoint inRow = View().PartRect(0, TPart::Title).center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, inRow, View().viewport()->mapToGlobal(inRow));
    QCoreApplication::sendEvent(View().viewport(), &click);
    auto* menu = View().findChild<QMenu*>(QStringLiteral("RowMenu"));
    ASSERT_TRUE(menu && menu->isVisible());
    auto* fix = menu->findChild<QAction*>(QStringLiteral("RowPushbackFix"));
    ASSERT_NE(fix, nullptr);
    EXPECT_EQ(fix->text(), QStringLiteral("Use cookies from a browser…"));
    bool onCookies = false;
    // WhenModal triggers the action and inspects the settings form once it is modal. The check is
    // whether the current page of its stacked widget holds CookiesBrowserList. reject closes the
    // form without saving.
    EXPECT_TRUE(WhenModal<TSettingsForm>([&] { fix->trigger(); },
                                         [&](TSettingsForm& Form) {
                                             const auto* pages = Form.findChild<QStackedWidget*>();
                                             onCookies = pages && pages->currentWidget()->findChild<QComboBox*>(
                                                                      QStringLiteral("CookiesBrowserList"));
                                             Form.reject();
                                         }));
    EXPECT_TRUE(onCookies);
}

// With the pause for sites that limit the user on, every engine run pauses between its requests:
// the runs that read videos, the playlist listing and the download.
TEST_F(DownloadQueueTest, ThePauseBetweenRequestsReachesEveryEngineRun)
{
    // Two runs at once: the playlist's four videos are read by two runs of two.
    SetSettings(QStringLiteral("PauseBetweenRequests=1\nProcessCount=2\n"));
    // Calls and config reads are counted from here, so the later slices hold only this test's
    // runs.
    const qsizetype callsBefore = FEngine.Calls().size();
    const qsizetype readsBefore = FEngine.ConfigReads().size();
    AddRows({"p1"});
    const QString ids = FRoot + QStringLiteral("/pause-ids.txt");
    // The listing run reads these four ids from the file; each one gets a dump below.
    WriteFile(ids, "p2\np3\np4\np5\n");
    for (const char* id : {"p2", "p3", "p4", "p5"})
        AddDump(QLatin1String(id));
    // The [--get-id] section gives ids_file only to listing runs.
    SetEngine(QStringLiteral("[--get-id]\nids_file=%1\n").arg(ids));
    FInteraction.InputReplies = {QStringLiteral("https://www.example.com/playlist?list=PAUSE")};
    FForm->N1Click();
    // With the reply queued, five rows afterwards mean p1 plus the four ids from the file.
    ASSERT_EQ(List().Count(), 5) << LogLines().join('\n').toStdString();
    Action("DownloadAllBtn")->trigger();
    ASSERT_TRUE(WaitForBatchEnd());

    const QList<QStringList> calls = FEngine.Calls().mid(callsBefore);
    const QList<TFakeEngine::TConfigRead> reads = FEngine.ConfigReads().mid(readsBefore);
    QStringList kinds;
    // Calls are sorted by their arguments: --get-id is a listing, -a a chunk, -j an information
    // run, and anything else a download. All four kinds must occur.
    for (const QStringList& call : calls)
        kinds.append(call.contains(QStringLiteral("--get-id")) ? QStringLiteral("listing")
                     : call.contains(QStringLiteral("-a"))     ? QStringLiteral("chunk")
                     : call.contains(QStringLiteral("-j"))     ? QStringLiteral("information")
                                                               : QStringLiteral("download"));
    for (const char* kind : {"listing", "chunk", "information", "download"})
        EXPECT_TRUE(kinds.contains(QLatin1String(kind))) << kind << ": " << kinds.join(' ').toStdString();
    // One config read per engine call. This is what lets every read below stand for a run.
    ASSERT_EQ(reads.size(), calls.size()) << "each run reads its config file";
    // From --sleep-requests, the next eight options must be exactly these values. That is what
    // PauseBetweenRequests=1 gives every run.
    for (const TFakeEngine::TConfigRead& read : reads)
        EXPECT_EQ(read.Options.mid(read.Options.indexOf(QStringLiteral("--sleep-requests")), 8),
                  (QStringList{"--sleep-requests", "1", "--sleep-interval", "5", "--max-sleep-interval", "10",
                               "--sleep-subtitles", "5"}))
            << read.Options.join(' ').toStdString();
}

TEST_F(DownloadQueueTest, StopAllEndsTheRunningDownloadsStartsNoMoreAndLogsTheTotalsSoFar)
{
    AddRows({"clip1", "clip2", "clip3", "clip4"});
    SetSettings(QStringLiteral("ProcessCount=2\n"));
    SetEngine(QStringLiteral("progress=200\nprogress_delay=100\n"));
    FForm->Session().Logs().Clear();
    // Download runs are told apart from other engine calls by their "-o" argument.
    const auto downloads = [&] {
        int count = 0;
        for (const QStringList& call : FEngine.Calls())
            count += call.contains(QStringLiteral("-o")) ? 1 : 0;
        return count;
    };
    Action("DownloadAllBtn")->trigger();
    ASSERT_EQ(Downloading(), 2);
    // Waits until both download runs have really reached the engine, so the stop meets running
    // processes.
    ASSERT_TRUE(WaitFor([&] { return downloads() == 2; }));

    // Answers are taken in order: the first Stop All is answered No, the second Yes.
    FInteraction.Answers = {TAnswer::No, TAnswer::Yes};
    Action("StopAllBtn")->trigger();
    EXPECT_EQ(FInteraction.Messages.last().Text, QStringLiteral("Stop batch downloads?"));
    EXPECT_EQ(FInteraction.Messages.last().Caption, QStringLiteral("Stop"));
    EXPECT_TRUE(FForm->VideoList().IsBatchDownloadMode()) << "No goes on";
    EXPECT_EQ(Downloading(), 2);

    Action("StopAllBtn")->trigger();
    EXPECT_FALSE(FForm->VideoList().IsBatchDownloadMode());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Row(i).Look(), usNormal) << i;
    EXPECT_TRUE(Action("DownloadAllBtn")->isVisible());
    EXPECT_FALSE(Action("StopAllBtn")->isVisible());
    // mid(1) skips the launch line. The totals are all zero because no row had finished when the
    // stop came.
    EXPECT_EQ(LogLines().mid(1), QStringList{"2:Batch download is stopped by user."} + Totals(0, 0, 0));
    // Not finished yet: the two stopped rows have not reported their ends.
    EXPECT_FALSE(FForm->VideoList().BatchModeLaunchManager().IsFinished());

    // The stopped rows report the stop; it counts nowhere, and no queued row starts after it.
    ASSERT_TRUE(WaitFor([&] { return Downloading() == 0; }));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Row(i).StateText(), QStringLiteral("Stopped by user")) << i;
    for (int i = 2; i < 4; ++i)
        EXPECT_EQ(Row(i).State(), tdsIdle) << i;
    EXPECT_EQ(FForm->VideoList().BatchModeLaunchManager().ErrorCount(), 0);
    // More events are served to show no queued row starts late: the download count stays at 2.
    TWaitLoop::ServeFor(200);
    EXPECT_EQ(Downloading(), 0);
    EXPECT_EQ(downloads(), 2);
}

TEST_F(DownloadQueueTest, ClearListEndsEveryDownloadAndNoEndReachesARowThatIsGone)
{
    // An empty list: no question.
    FForm->C1Click();
    // With no rows there is nothing to confirm, so no question is asked.
    EXPECT_TRUE(FInteraction.Messages.isEmpty());

    AddRows({"clip1", "clip2", "clip3"});
    const QString pidFile = FRoot + QStringLiteral("/engine.pid");
    // The engine writes its pid to this file, which lets the test check that the process really
    // ended.
    SetEngine(QStringLiteral("progress=200\nprogress_delay=100\npidfile=") + pidFile + QLatin1Char('\n'));
    // Presses row 0's own Download button, outside any batch.
    FForm->VideoListView().PressPart(0, TPart::DownloadBtn);
    ASSERT_TRUE(WaitFor([&] { return Row(0).State() == tdsDownloading && QFileInfo::exists(pidFile); }));
    const qint64 pid = ReadFile(pidFile).trimmed().toLongLong();

    // The first trigger is answered No and all three rows stay; the second is answered Yes.
    FInteraction.Answers = {TAnswer::No, TAnswer::Yes};
    Action("C1")->trigger();
    EXPECT_EQ(FInteraction.Messages.last().Text, QStringLiteral("Clear the list and remove all videos?"));
    EXPECT_EQ(FInteraction.Messages.last().Caption, QStringLiteral("Question"));
    EXPECT_EQ(List().Count(), 3);
    Action("C1")->trigger();
    EXPECT_EQ(List().Count(), 0);
    // Clearing the list ends the engine process of the row that was downloading.
    EXPECT_TRUE(WaitFor([&] { return Gone(pid); }));
    // Status panel 1 counts the active downloads; it must go back to 0.
    ASSERT_TRUE(WaitFor([&] { return FForm->StatusText(1).startsWith(QStringLiteral("0 active download(s)")); }));

    // Stop All, then Clear List before the stopped downloads have reported their ends.
    AddRows({"clip1", "clip2", "clip3"});
    SetSettings(QStringLiteral("ProcessCount=2\n"));
    Action("DownloadAllBtn")->trigger();
    ASSERT_EQ(Downloading(), 2);
    // One Yes answers the Stop All question and the other the clear question.
    FInteraction.Answers = {TAnswer::Yes, TAnswer::Yes};
    Action("StopAllBtn")->trigger();
    Action("C1")->trigger();
    EXPECT_EQ(List().Count(), 0);
    // The stopped downloads report their ends during this wait. The list staying empty shows that
    // no end brought a removed row back or touched it.
    TWaitLoop::ServeFor(300);
    EXPECT_EQ(List().Count(), 0);
    EXPECT_FALSE(FForm->VideoList().IsBatchDownloadMode());
}

// A finished file on its way to another volume takes as long as its copy; the list goes at once
// and the move ends on its own.
TEST_F(DownloadQueueTest, ClearListAndDeleteGoAtOnceWhileAFileIsMovedAndTheMoveStillEnds)
{
    // Every download produces a 300000-byte file, the size checked once the move ends.
    SetEngine(QStringLiteral("size=300000\n"));
    // Both removals run in turn with the same checks, each named by SCOPED_TRACE.
    const std::vector<std::pair<const char*, std::function<void()>>> removals = {
        {"Clear List",
         [&] {
             FInteraction.Answers = {TAnswer::Yes};
             Action("C1")->trigger();
         }},
        {"Delete", [&] { FForm->VideoList().Remove(0); }},
    };
    for (const auto& [name, remove] : removals) {
        SCOPED_TRACE(name);
        // Removes the file from the previous round so that this round's existence check starts
        // clean.
        QFile::remove(FOutput + QStringLiteral("/Title clip1.m4a"));
        AddRows({"clip1"});
        // Holds the session's file moves until Release, so the finished file stays pending in the
        // move.
        THeldMoves held(FForm->Session().FileMoves());
        FForm->VideoListView().PressPart(0, TPart::DownloadBtn);
        // Up to 30 s for the download to finish and its file to enter the move. The row then shows
        // kCopyingTempFile.
        ASSERT_TRUE(WaitFor([&] { return FForm->Session().FileMoves().Count() == 1; }, 30000));
        ASSERT_EQ(Row(0).StateText(), TDownloadProcess::kCopyingTempFile);

        // The removal returns while the move is still held, and the row is already gone.
        remove();
        EXPECT_FALSE(held.Fired()) << "the window waited for the move";
        EXPECT_EQ(List().Count(), 0);
        bool served = false;
        // A zero-delay timer that fires proves the event loop is being served, not blocked waiting
        // on the move.
        QTimer::singleShot(0, [&] { served = true; });
        EXPECT_TRUE(WaitFor([&] { return served; }));
        EXPECT_EQ(FForm->Session().FileMoves().Count(), 1);
        EXPECT_FALSE(QFileInfo::exists(FOutput + QStringLiteral("/Title clip1.m4a")));

        // Once released, the move completes: the full file arrives although its row is gone.
        held.Release();
        ASSERT_TRUE(WaitFor([&] { return FForm->Session().FileMoves().Count() == 0; }));
        EXPECT_EQ(QFileInfo(FOutput + QStringLiteral("/Title clip1.m4a")).size(), 300000);
        EXPECT_EQ(List().Count(), 0);
    }
}

// Closing the window while a file is moved: the window goes at once, and the end of the program
// waits for the file, telling so once the wait is not short; the row is kept as done.
TEST_F(DownloadQueueTest, TheEndOfTheProgramWaitsForAMoveBehindFinishingDownloads)
{
    SetEngine(QStringLiteral("size=300000\n"));
    AddRows({"clip1"});
    // Enabling the kept list makes the row's state be stored at the end, where it is read back
    // below.
    FForm->VideoList().KeptList()->SetEnabled(true);
    const QString file = FOutput + QStringLiteral("/Title clip1.m4a");
    THeldMoves held(FForm->Session().FileMoves());
    FForm->VideoListView().PressPart(0, TPart::DownloadBtn);
    ASSERT_TRUE(WaitFor([&] { return FForm->Session().FileMoves().Count() == 1; }, 30000));

    // Closing hides the window at once while the move is still held and its file absent.
    FForm->close();
    EXPECT_FALSE(FForm->isVisible());
    EXPECT_FALSE(held.Fired());
    EXPECT_FALSE(QFileInfo::exists(file));

    QElapsedTimer ending;
    qint64 shownAfter = -1;
    bool thereWhenShown = true;
    {
        // On the first FinishingText the callback records how long the end has waited and whether
        // the file already exists, then releases the move so the end can finish.
        TProgressWatch watch(*FForm, [&](const QString& Text) {
            if (Text != TFileMoves::FinishingText() || shownAfter >= 0)
                return;
            shownAfter = ending.elapsed();
            thereWhenShown = QFileInfo::exists(file);
            held.Release();
        });
        ending.start();
        // FForm is cleared before Close, so the fixture holds no pointer to the window being
        // closed.
        FForm = nullptr;
        FWindow->Close();
    }
    EXPECT_FALSE(held.Fired()) << "the progress never showed";
    // The finishing text appears only after at least kQuietMs of waiting.
    EXPECT_GE(shownAfter, TFileMoves::kQuietMs);
    EXPECT_FALSE(thereWhenShown) << "the move was held until then";
    EXPECT_EQ(QFileInfo(file).size(), 300000);

    // The kept list is read back from the data folder. It must be whole and hold one Done record
    // pointing at the moved file.
    const TKeptListContent kept = TKeptListContent::Read(FRoot + QStringLiteral("/data/NorvanVideoDownloader/"));
    ASSERT_TRUE(kept.Whole) << kept.Notice.toStdString();
    const std::vector<TEximData>& records = kept.Records;
    ASSERT_EQ(records.size(), 1u);
    ASSERT_TRUE(records[0].RowState());
    EXPECT_EQ(records[0].RowState()->Kind, TKeptRowState::TKind::Done);
    EXPECT_EQ(records[0].RowState()->OutputFile, file);
}

TEST_F(DownloadQueueTest, DownloadAllWithNothingToStartSaysSoAndLeavesTheRowsAlone)
{
    // With no rows the command refuses with an error message and starts nothing.
    Action("DownloadAllBtn")->trigger();
    ASSERT_EQ(FInteraction.Messages.size(), 1);
    EXPECT_EQ(FInteraction.Messages[0].Text, QStringLiteral("Please add link some links first."));
    EXPECT_EQ(FInteraction.Messages[0].Caption, QStringLiteral("Error"));
    EXPECT_EQ(FInteraction.Messages[0].Icon, IUserInteraction::TIcon::Error);

    // Every row already downloads on its own.
    AddRows({"clip1", "clip2"});
    SetEngine(QStringLiteral("progress=200\nprogress_delay=100\n"));
    FForm->VideoListView().PressPart(0, TPart::DownloadBtn);
    FForm->VideoListView().PressPart(1, TPart::DownloadBtn);
    // Both rows run through their own buttons, so a batch has no row left to start.
    ASSERT_TRUE(WaitFor([&] { return Downloading() == 2; }));
    const QStringList before = CommandStates();
    Action("DownloadAllBtn")->trigger();
    ASSERT_EQ(FInteraction.Messages.size(), 2);
    EXPECT_EQ(FInteraction.Messages[1].Text,
              QStringLiteral("Unable to start batch download. Perhaps all items are already active."));
    EXPECT_EQ(FInteraction.Messages[1].Caption, QStringLiteral("Error"));
    EXPECT_FALSE(FForm->VideoList().IsBatchDownloadMode());
    // A refused batch leaves every action as it was.
    EXPECT_EQ(CommandStates(), before);
    // Their own Stop buttons still work.
    ASSERT_TRUE(Row(1).StopBtnVisible());
    FInteraction.Answers = {TAnswer::Yes};
    // Stopping a row on its own is answered Yes, and the row finishes as "Stopped by user".
    ASSERT_TRUE(FForm->VideoListView().PressPart(1, TPart::StopBtn));
    ASSERT_TRUE(WaitFor([&] { return Row(1).State() == tdsFinished; }));
    EXPECT_EQ(Row(1).StateText(), QStringLiteral("Stopped by user"));
}

TEST_F(DownloadQueueTest, ABatchInWhichNoRowCanStartEndsAtOnceWithItsTotalsAndTheCommandsBack)
{
    AddRows({"clip1", "clip2", "clip3"});
    SetEngine(QStringLiteral("progress=3\nprogress_delay=50\n"));
    const QStringList before = CommandStates();
    // Each case has a name, the settings text, and whether every row gets an invalid format index.
    struct TCase {
        const char* Name;
        const char* Settings;
        bool BadFormats;
    };
    const TCase cases[] = {
        {"every row fails its preparation", "ProcessCount=2\n", true},
        {"a parallel count of 0", "ProcessCount=0\n", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetSettings(QString::fromUtf8(c.Settings));
        // Index -1 makes each row's preparation fail with a logged format error, three lines for
        // three rows; index 0 selects the first format.
        for (int i = 0; i < 3; ++i)
            List().Info(i).SetSelectedFormatIndex(c.BadFormats ? -1 : 0);
        FForm->Session().Logs().Clear();
        Action("DownloadAllBtn")->trigger();
        EXPECT_FALSE(FForm->VideoList().IsBatchDownloadMode());
        EXPECT_TRUE(FForm->VideoList().BatchModeLaunchManager().IsFinished());
        EXPECT_EQ(Downloading(), 0);
        // Only the bad-format case logs per-row lines. Both cases end at once with zero totals.
        EXPECT_EQ(LogLines().filter(QStringLiteral("1:(2) Unkown format selected")).size(), c.BadFormats ? 3 : 0);
        EXPECT_EQ(LogLines().mid(LogLines().size() - 4), Totals(0, 0, 0));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Row(i).Look(), usNormal) << i;
        EXPECT_EQ(CommandStates(), before) << "the tool bar and the menu are back";
        // A batch that starts nothing shows no message box, unlike a list with no rows.
        EXPECT_TRUE(FInteraction.Messages.isEmpty());
    }
    // Three calls, the information runs from AddRows, so neither case started any download.
    EXPECT_EQ(FEngine.Calls().size(), 3) << "only the three information runs";

    // A parallel count larger than the list starts every row.
    SetSettings(QStringLiteral("ProcessCount=8\n"));
    Action("DownloadAllBtn")->trigger();
    EXPECT_EQ(Downloading(), 3);
    // The run count is cut to the row count: min(8, 3) = 3.
    EXPECT_EQ(FForm->VideoList().BatchModeLaunchManager().ProcessCount(), 3);
    ASSERT_TRUE(WaitForBatchEnd());
    EXPECT_EQ(LogLines().mid(LogLines().size() - 4), Totals(3, 0, 0));
}

TEST_F(DownloadQueueTest, ARowDownloadingOnItsOwnKeepsItsStopAndItsStepsWhenABatchEnds)
{
    AddRows({"clip1", "clip2"});
    // Only clip1 is slowed, so clip2's batch finishes while clip1's own download still runs.
    SetEngine(QStringLiteral("[v=clip1]\nprogress=200\nprogress_delay=100\n"));
    const auto downloads = [&] {
        int count = 0;
        for (const QStringList& call : FEngine.Calls())
            count += call.contains(QStringLiteral("-o")) ? 1 : 0;
        return count;
    };
    ASSERT_TRUE(FForm->VideoListView().PressPart(0, TPart::DownloadBtn));
    ASSERT_TRUE(WaitFor([&] { return Row(0).State() == tdsDownloading && downloads() == 1; }));
    // The address of row 0's command line is kept. An unchanged address after Download clicks
    // shows that no new run replaced it.
    const TCommandLine* steps = &Row(0).CommandLine();

    Action("DownloadAllBtn")->trigger();
    ASSERT_TRUE(WaitForBatchEnd());
    EXPECT_EQ(Row(1).StateText(), QStringLiteral("Done"));
    EXPECT_EQ(Row(1).Look(), usNormal);
    EXPECT_EQ(Row(0).State(), tdsDownloading);
    EXPECT_EQ(Row(0).Look(), usDownloading);
    EXPECT_TRUE(Row(0).StopBtnVisible());

    // Download on the running row, also once Stop has shown the normal look before the end is in
    // (the buttons' handlers themselves: no event may be served in between).
    Row(0).DownloadBtnClick();
    EXPECT_EQ(&Row(0).CommandLine(), steps);
    FInteraction.Answers = {TAnswer::Yes};
    // After the Yes, Stop shows the normal look at once, while the state stays downloading until
    // the engine's end arrives.
    Row(0).StopBtnClick();
    EXPECT_EQ(Row(0).Look(), usNormal);
    ASSERT_EQ(Row(0).State(), tdsDownloading);
    // Even in that normal look, Download does not start a second run.
    Row(0).DownloadBtnClick();
    EXPECT_EQ(&Row(0).CommandLine(), steps);
    EXPECT_EQ(Row(0).Look(), usNormal);
    ASSERT_TRUE(WaitFor([&] { return Row(0).State() == tdsFinished; }));
    EXPECT_EQ(Row(0).StateText(), QStringLiteral("Stopped by user"));
    // Two download runs in all: clip1's own and clip2's batch run, nothing restarted.
    EXPECT_EQ(downloads(), 2);
}

TEST_F(DownloadQueueTest, ShortcutsDoNothingWhileTheirMenusAreOff)
{
    AddRows({"clip1", "clip2"});
    AddDump(QStringLiteral("clip3"));
    // The clipboard holds clip3's link, whose dump exists, so a paste that got through would add a
    // third row.
    QGuiApplication::clipboard()->setText(Link(QStringLiteral("clip3")));
    FForm->activateWindow();
    // The window must be active for the key sequences to reach its shortcuts.
    ASSERT_TRUE(QTest::qWaitForWindowActive(FForm));
    // Runs of the engine that add videos: information and listings, not downloads.
    const auto additions = [&] {
        int count = 0;
        for (const QStringList& call : FEngine.Calls())
            count += call.contains(QStringLiteral("-o")) ? 0 : 1;
        return count;
    };
    const int before = additions();
    // Ctrl+V, Ctrl+Alt+V and Shift+Delete, each tried during the batch and again after it.
    const QKeySequence shortcuts[] = {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V),
                                      QKeySequence(Qt::SHIFT | Qt::Key_Delete)};

    SetSettings(QStringLiteral("ProcessCount=2\n"));
    SetEngine(QStringLiteral("progress=200\nprogress_delay=100\n"));
    Action("DownloadAllBtn")->trigger();
    ASSERT_TRUE(FForm->VideoList().IsBatchDownloadMode());
    for (const QKeySequence& keys : shortcuts)
        QTest::keySequence(FForm, keys);
    // Their items as any other caller reaches them (the accessibility bus presses an item
    // whatever its menu), so not only the toolkit's handling of a disabled menu stands between.
    for (const char* name : {"PasteLink1", "P2", "C1"}) {
        ASSERT_TRUE(Action(name)->isEnabled()) << name;
        Action(name)->trigger();
    }
    // Events are served so any addition or question they started would show.
    TWaitLoop::ServeFor(200);
    EXPECT_EQ(List().Count(), 2);
    EXPECT_EQ(additions(), before);
    EXPECT_TRUE(FInteraction.Messages.isEmpty()) << FInteraction.Messages.first().Text.toStdString();
    EXPECT_TRUE(FForm->VideoList().IsBatchDownloadMode());

    // With the batch stopped the same keys reach their commands.
    FInteraction.Answers = {TAnswer::Yes};
    Action("StopAllBtn")->trigger();
    ASSERT_TRUE(WaitFor([&] { return Downloading() == 0; }));
    SetEngine(QString());
    FInteraction.Messages.clear();
    FInteraction.Answers = {TAnswer::No};
    // After the stop, Shift+Delete asks the clear question, answered No, and Ctrl+V adds clip3
    // from the clipboard.
    QTest::keySequence(FForm, shortcuts[2]);
    ASSERT_EQ(FInteraction.Messages.size(), 1);
    EXPECT_EQ(FInteraction.Messages[0].Text, QStringLiteral("Clear the list and remove all videos?"));
    QTest::keySequence(FForm, shortcuts[0]);
    ASSERT_TRUE(WaitFor([&] { return List().Count() == 3; }));
    EXPECT_EQ(Titles().last(), QStringLiteral("[00:00:05] Title clip3"));
}

TEST_F(DownloadQueueTest, TheStatusBarShowsTheActiveDownloadsAndTheirTotalSpeed)
{
    AddRows({"clip1", "clip2"});
    // The two speeds sum to 1572864 + 524288 = 2097152 bytes/s, which the line shows as "2.00
    // MB/s".
    SetEngine(QStringLiteral("progress=200\nprogress_delay=100\n[v=clip1]\nspeed=1572864\n[v=clip2]\nspeed=524288\n"));
    FForm->VideoListView().PressPart(0, TPart::DownloadBtn);
    FForm->VideoListView().PressPart(1, TPart::DownloadBtn);
    // The line follows by itself, every half second.
    EXPECT_TRUE(WaitFor([&] {
        return FForm->StatusText(1) == QStringLiteral("2 active download(s), Speed: 2.00 MB/s        ");
    })) << FForm->StatusText(1).toStdString();
    // Shown whole: the count at the start of the right-aligned text is not cut off.
    for (const QLabel* panel : FForm->statusBar()->findChildren<QLabel*>())
        EXPECT_GE(panel->contentsRect().width(), panel->fontMetrics().horizontalAdvance(panel->text()))
            << panel->text().toStdString();
    // Two Yes answers, one for each row's stop question.
    FInteraction.Answers = {TAnswer::Yes, TAnswer::Yes};
    FForm->VideoListView().PressPart(0, TPart::StopBtn);
    FForm->VideoListView().PressPart(1, TPart::StopBtn);
    EXPECT_TRUE(WaitFor([&] {
        return FForm->StatusText(1) == QStringLiteral("0 active download(s), Speed: 0 Byte/s        ");
    })) << FForm->StatusText(1).toStdString();
}

TEST_F(DownloadQueueTest, APlaylistIsListedThenItsVideosAddedInOrderWithTheProgressTexts)
{
    const QString ids = FRoot + QStringLiteral("/ids.txt");
    WriteFile(ids, "pl1\npl2\npl3\n");
    for (const char* id : {"pl1", "pl2", "pl3"})
        AddDump(QLatin1String(id));
    // Each text stays long enough to be seen: the listing is slow, and each video is ready only
    // after the one before it.
    SetEngine(QStringLiteral("[--get-id]\nids_file=%1\nline_delay=150\n[v=pl1]\ndelay=150\n[v=pl2]\ndelay=300\n"
                             "[v=pl3]\ndelay=450\n")
                  .arg(ids));
    SetSettings(QStringLiteral("ProcessCount=1\n"));
    // The watch records every progress text in order in Texts.
    TProgressWatch watch(*FForm);
    // "not a link" is taken by the first trigger, which starts no engine run; the playlist link is
    // taken by the second.
    FInteraction.InputReplies = {QStringLiteral("not a link"),
                                 QStringLiteral("https://www.example.com/playlist?list=PL")};
    Action("N1")->trigger();
    EXPECT_EQ(List().Count(), 0) << "a reply that is no link is ignored";
    EXPECT_TRUE(FEngine.Calls().isEmpty());
    Action("AddPlaylistUser1")->trigger();
    EXPECT_EQ(Titles(), QStringList({"[00:00:05] Title pl1", "[00:00:05] Title pl2", "[00:00:05] Title pl3"}));

    QStringList found;
    QStringList adding;
    // Texts for which FoundCount is not negative are count texts; texts starting with "Adding "
    // are the per-video steps.
    for (const QString& text : watch.Texts) {
        if (FoundCount(text) >= 0)
            found.append(text);
        else if (text.startsWith(QStringLiteral("Adding ")))
            adding.append(text);
    }
    EXPECT_EQ(watch.Texts.value(0), QStringLiteral("Extracting playlist info"));
    // Before its first line the engine may have found nothing yet.
    found.removeAll(QStringLiteral("Found 0 videos"));
    EXPECT_EQ(found, QStringList({"Found 1 videos", "Found 2 videos", "Found 3 videos"}))
        << watch.Texts.join('|').toStdString();
    EXPECT_EQ(adding, QStringList({"Adding 1 of 3", "Adding 2 of 3", "Adding 3 of 3"}));
    // When done, the progress is hidden, the window is usable again, and the log window stays
    // closed.
    EXPECT_FALSE(FForm->Progress().IsProgressVisible());
    EXPECT_TRUE(FForm->isEnabled());
    EXPECT_FALSE(LogWindowShown());
}

TEST_F(DownloadQueueTest, VideosThatFailAreLoggedAloneAndTheOthersStillComeInOrder)
{
    // pl3 has no dump, so its run fails. pl1 is ready last, after 400 ms, yet must still come
    // first.
    for (const char* id : {"pl1", "pl2", "pl4", "pl5"})
        AddDump(QLatin1String(id));
    const QString ids = FRoot + QStringLiteral("/ids.txt");
    WriteFile(ids, "pl1\npl2\npl3\npl4\npl5\n");
    // The first video is ready last; the third is private.
    SetEngine(QStringLiteral("[--get-id]\nids_file=%1\n[v=pl1]\ndelay=400\n").arg(ids));
    FForm->Session().Logs().Clear();
    FInteraction.InputReplies = {QStringLiteral("https://www.example.com/playlist?list=PL")};
    FForm->N1Click();
    EXPECT_EQ(Titles(), QStringList({"[00:00:05] Title pl1", "[00:00:05] Title pl2", "[00:00:05] Title pl4",
                                     "[00:00:05] Title pl5"}));
    const QStringList logs = LogLines();
    // One line only, the failing video's error, at prefix 1. The other videos log nothing.
    ASSERT_EQ(logs.size(), 1) << logs.join('\n').toStdString();
    EXPECT_TRUE(logs[0].startsWith(QStringLiteral("1:ERROR: [generic] Unable to download webpage")))
        << logs[0].toStdString();
    EXPECT_FALSE(logs[0].contains(QStringLiteral("pl3"))) << "the error text alone, without the link";
    // An error while adding opens the log window.
    EXPECT_TRUE(LogWindowShown());
}

TEST_F(DownloadQueueTest, AnEngineThatPrintsOnlyWarningsAndErrorsAddsNothingAndShowsTheLog)
{
    // The listing prints a warning on stdout, then an error on stderr, exits with 1 and lists no
    // ids.
    SetEngine(QStringLiteral("[--get-id]\nids=0\nstdout_before=WARNING: [generic] Falling back\\n\n"
                             "stderr_after=ERROR: Unsupported URL\\n\nexit=1\n"));
    FForm->Session().Logs().Clear();
    FInteraction.InputReplies = {QStringLiteral("https://www.example.com/nothing")};
    const qsizetype calls = FEngine.Calls().size();
    FForm->N1Click();
    EXPECT_EQ(List().Count(), 0);
    // The warning is no video to add, and neither is the error: it is told with the link, and no
    // engine run tries to read it as a video.
    ASSERT_EQ(LogLines().size(), 1) << LogLines().join('\n').toStdString();
    // A single line at prefix 1 carries the error together with the link; the warning is dropped.
    EXPECT_TRUE(LogLines()[0].startsWith(QStringLiteral("1:"))) << LogLines()[0].toStdString();
    EXPECT_TRUE(LogLines()[0].contains(QStringLiteral("ERROR: Unsupported URL")) &&
                LogLines()[0].contains(QStringLiteral("https://www.example.com/nothing")))
        << LogLines()[0].toStdString();
    EXPECT_FALSE(LogLines().join('\n').contains(QLatin1String("Falling back")));
    // Just one call, so the error line was never read as a video id.
    EXPECT_EQ(FEngine.Calls().size(), calls + 1) << "the listing alone";
    EXPECT_TRUE(LogWindowShown());
    EXPECT_TRUE(FForm->isEnabled());

    // An engine that prints nothing at all: nothing is added and nothing is shown.
    FForm->findChild<TLogForm*>()->close();
    // An engine that lists nothing and prints nothing, but still exits with 1.
    SetEngine(QStringLiteral("[--get-id]\nids=0\nexit=1\n"));
    FForm->Session().Logs().Clear();
    FInteraction.InputReplies = {QStringLiteral("https://www.example.com/nothing")};
    FForm->N1Click();
    EXPECT_EQ(List().Count(), 0);
    EXPECT_TRUE(LogLines().isEmpty());
    EXPECT_FALSE(LogWindowShown());
}

TEST_F(DownloadQueueTest, AbortWhileListingAsksWhetherToAddWhatWasFound)
{
    AddDump(QStringLiteral("one"));
    const QString pidFile = FRoot + QStringLiteral("/listing.pid");
    // All information runs use one.json. The listing prints 200 ids 20 ms apart, long enough to
    // abort part way.
    SetEngine(
        QStringLiteral("json=%1/one.json\n[--get-id]\nids=200\nline_delay=20\npidfile=%2\n").arg(FDumps, pidFile));
    // The same abort is run twice, once answered Yes to adding what was found and once No.
    for (const TAnswer answer : {TAnswer::Yes, TAnswer::No}) {
        SCOPED_TRACE(answer == TAnswer::Yes ? "Yes" : "No");
        FForm->Session().Logs().Clear();
        QFile::remove(pidFile);
        const int rowsBefore = List().Count();
        int foundAtAbort = -1;
        // The abort is set once the found count reaches 40, and that count is recorded.
        TProgressWatch watch(*FForm, [&](const QString& Text) {
            if (foundAtAbort < 0 && FoundCount(Text) >= 40) {
                foundAtAbort = FoundCount(Text);
                FForm->Progress().SetAbortCurrentProgress(true);
            }
        });
        FInteraction.Messages.clear();
        FInteraction.Answers = {answer};
        FInteraction.InputReplies = {QStringLiteral("https://www.example.com/playlist?list=LONG")};
        FForm->N1Click();
        ASSERT_GE(foundAtAbort, 40);
        ASSERT_EQ(FInteraction.Messages.size(), 1);
        EXPECT_EQ(FInteraction.Messages[0].Text,
                  QStringLiteral("Program found some links. Would you like to add them?"));
        EXPECT_EQ(FInteraction.Messages[0].Caption, QStringLiteral("Add Links"));
        const int added = List().Count() - rowsBefore;
        // Yes adds at least what was found at the abort but fewer than all 200; No adds nothing.
        if (answer == TAnswer::Yes) {
            EXPECT_GE(added, foundAtAbort);
            EXPECT_LT(added, 200) << "the listing stopped at the abort";
        } else {
            EXPECT_EQ(added, 0);
        }
        // In both cases the listing process has ended.
        EXPECT_TRUE(Gone(ReadFile(pidFile).trimmed().toLongLong()));
        EXPECT_TRUE(LogLines().isEmpty());
        EXPECT_TRUE(FForm->isEnabled());
    }
}

TEST_F(DownloadQueueTest, AbortBeforeAnyIdWasFoundAsksNothing)
{
    // The listing would take 20 s, and the first progress text aborts it before any id arrives.
    SetEngine(QStringLiteral("[--get-id]\ndelay=20000\n"));
    TProgressWatch watch(*FForm, [&](const QString&) { FForm->Progress().SetAbortCurrentProgress(true); });
    FInteraction.InputReplies = {QStringLiteral("https://www.example.com/playlist?list=SLOW")};
    FForm->N1Click();
    // With nothing found there is no question to ask.
    EXPECT_TRUE(FInteraction.Messages.isEmpty());
    EXPECT_EQ(List().Count(), 0);
    EXPECT_FALSE(FForm->Progress().IsProgressVisible());
}

TEST_F(DownloadQueueTest, AnAbortWhileAddingEndsAHangingEngineAndAddsNoMore)
{
    for (const char* id : {"fakeid00001", "fakeid00003", "fakeid00004"})
        AddDump(QLatin1String(id));
    const QString pidFile = FRoot + QStringLiteral("/hung.pid");
    // fakeid00002's dump has no id and no duration, and with hang=1 its run never ends.
    WriteFile(FDumps + QStringLiteral("/fakeid00002.json"), R"({"fulltitle":"Hangs","formats":[{"format_id":"140"}]})");
    SetEngine(QStringLiteral("[--get-id]\nids=4\n[v=fakeid00002]\nhang=1\npidfile=%1\n").arg(pidFile));
    // The abort comes 300 ms after "Adding 2 of 4", while the hanging run is going.
    TProgressWatch watch(*FForm, [&](const QString& Text) {
        if (Text == QStringLiteral("Adding 2 of 4"))
            QTimer::singleShot(300, [&] { FForm->Progress().SetAbortCurrentProgress(true); });
    });
    FInteraction.InputReplies = {QStringLiteral("https://www.example.com/playlist?list=HANG")};
    FForm->N1Click();
    // Only the first video is in. The third and fourth have dumps but come after the abort.
    EXPECT_EQ(Titles(), QStringList({"[00:00:05] Title fakeid00001"}));
    EXPECT_TRUE(FInteraction.Messages.isEmpty()) << "nothing further is asked";
    const qint64 pid = ReadFile(pidFile).trimmed().toLongLong();
    ASSERT_GT(pid, 0);
    // The hanging engine process is ended by the abort.
    EXPECT_TRUE(WaitFor([&] { return Gone(pid); }));
    EXPECT_TRUE(FForm->isEnabled());
}

TEST_F(DownloadQueueTest, FiveThousandIdsAreCountedWhileTheyArriveAndAddingCanBeAborted)
{
    AddDump(QStringLiteral("one"));
    // 5000 ids 1 ms apart, all read from the same dump.
    SetEngine(QStringLiteral("json=%1/one.json\n[--get-id]\nids=5000\nline_delay=1\n").arg(FDumps));
    // The user aborts once a few videos are in; the watch may see any of the texts go by.
    int abortedAt = 0;
    TProgressWatch watch(*FForm, [&](const QString& Text) {
        const QStringList words = Text.split(QLatin1Char(' '));
        // The abort is set on the first "Adding N ..." text with N ≥ 3, and N is recorded.
        if (abortedAt == 0 && words.value(0) == QStringLiteral("Adding") && words.value(1).toInt() >= 3) {
            abortedAt = words.value(1).toInt();
            FForm->Progress().SetAbortCurrentProgress(true);
        }
    });
    FInteraction.InputReplies = {QStringLiteral("https://www.example.com/playlist?list=HUGE")};
    FForm->N1Click();
    ASSERT_GE(abortedAt, 3);
    QList<int> counts;
    for (const QString& text : watch.Texts)
        if (FoundCount(text) >= 0)
            counts.append(FoundCount(text));
    // At least ten count texts, never decreasing, show the count followed the ids as they arrived.
    EXPECT_GE(counts.size(), 10) << "the count followed the listing";
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
    EXPECT_TRUE(std::any_of(watch.Texts.begin(), watch.Texts.end(), [](const QString& Text) {
        return Text.endsWith(QStringLiteral(" of 5000"));
    })) << "every id was listed";
    // The video shown when the user aborted is not added, nor any after it.
    EXPECT_LE(List().Count(), abortedAt);
    EXPECT_TRUE(FInteraction.Messages.isEmpty());
}

TEST_F(DownloadQueueTest, PastePlaylistAndTheDropMenuAddPlaylists)
{
    AddDump(QStringLiteral("one"));
    SetEngine(QStringLiteral("json=%1/one.json\n[--get-id]\nids=2\n").arg(FDumps));
    // A clipboard with no link in it starts no engine run.
    QGuiApplication::clipboard()->setText(QStringLiteral("no link at all"));
    Action("P2")->trigger();
    EXPECT_TRUE(FEngine.Calls().isEmpty());

    // Spaces and the newline around the link are trimmed: the listing's last argument is the bare
    // link, and ids=2 gives two rows.
    QGuiApplication::clipboard()->setText(QStringLiteral("  https://www.example.com/playlist?list=PASTE \n"));
    Action("PastePlaylist1")->trigger();
    EXPECT_EQ(List().Count(), 2);
    EXPECT_EQ(FEngine.Calls().value(0).last(), QStringLiteral("https://www.example.com/playlist?list=PASTE"));
    EXPECT_FALSE(FForm->Progress().IsProgressVisible());

    QMimeData data;
    data.setUrls({QUrl(QStringLiteral("https://www.example.com/playlist?list=DROP"))});
    // Dropping the link on the list opens a choice; the action triggered next lists the link,
    // adding two more rows for four in all.
    ASSERT_TRUE(DropOn(*FForm->VideoListView().viewport(), data));
    Action("AsPlaylist1")->trigger();
    ASSERT_TRUE(WaitFor([&] { return List().Count() == 4 && !FForm->Progress().IsProgressVisible(); }));
    bool listed = false;
    // Some engine call must end with the dropped playlist link.
    for (const QStringList& call : FEngine.Calls())
        listed = listed || call.last() == QStringLiteral("https://www.example.com/playlist?list=DROP");
    EXPECT_TRUE(listed);
}

TEST_F(DownloadQueueTest, AListingEngineThatCannotStartStillGivesTheWindowBack)
{
    // youtube-dl is chosen but nowhere to be found.
    SetSettings(QStringLiteral("UseYoutubeDl2=1\n"));
    QGuiApplication::clipboard()->setText(QStringLiteral("https://www.example.com/playlist?list=PL"));
    // The application's exception handler shows the reason; the window must be usable behind it.
    EXPECT_THROW(FForm->P2Click(), std::exception);
    EXPECT_TRUE(FForm->isEnabled());
    EXPECT_FALSE(FForm->Progress().IsProgressVisible());
    EXPECT_EQ(List().Count(), 0);
}

} // namespace
