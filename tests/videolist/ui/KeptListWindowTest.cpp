// The kept list as the user meets it: rows added through the fake engine come back after the
// window ended, with their choices and states, once the window shows; the setting and Clear List
// decide what is kept.
#include "base/Utils.Logger.h"
#include "base/Utils.WaitLoop.h"
#include "commandline/Types.CommandLine.h"
#include "common/FakeEngine.h"
#include "common/FakeEngineFolders.h"
#include "common/KeptListContent.h"
#include "common/ScriptedInteraction.h"
#include "common/StartedMainWindow.h"
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"
#include "maintenance/Exim.Records.h"
#include "maintenance/Manager.LogList.h"
#include "maintenance/Types.EximData.h"
#include "model/Types.EncodingTemplates.h"
#include "model/Types.Settings.h"
#include "shell/Main.Session.h"
#include "shell/Main.Startup.h"
#include "shell/ui/UI.Main.h"
#include "videolist/DataAccess.KeptList.h"
#include "videolist/Manager.KeptList.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoUIItem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStatusBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test starts with a program already running over clip1 to clip3. Tests that write list.db,
// archive.txt or settings themselves first reset FWindow, because the running program holds those
// files.
class KeptListWindowTest : public ::testing::Test {
protected:
    // The dumps must exist before Start: the engine answers the A2Click adds from them, and their
    // three formats and two subtitle languages are what the tests' format and subtitle picks
    // choose from.
    void SetUp() override
    {
        // Each .arg(i) fills every %1 in the text, so clip2's dump has id "clip2", title "Clip 2"
        // and duration 2.
        for (int i = 1; i <= 3; ++i)
            FFolders.WriteDump(QStringLiteral("clip%1").arg(i),
                               QStringLiteral(R"({"id":"clip%1","fulltitle":"Clip %1","duration":%1,"formats":[)"
                                              R"({"format_id":"140"},{"format_id":"18"},{"format_id":"137"}],)"
                                              R"("subtitles":{"en":[{"ext":"vtt"}],"de":[{"ext":"vtt"}]}})")
                                   .arg(i)
                                   .toUtf8());
        // The control text is set before Start so that every download of the started program runs
        // under it.
        FEngine.SetControl(FFolders.DumpsRule() + QStringLiteral("progress=3\nsize=2048\n"));
        Start();
    }

    // Starts the program, with the Extra lines in its settings, and waits for the kept rows, which
    // come once the window shows.
    void Start(const QString& Extra = QString())
    {
        // Each new window is built over the same Root, so a list.db left by an earlier window in
        // the same test is found and restored.
        FWindow =
            std::make_unique<TStartedMainWindow>(FInteraction, FFolders.Install, FFolders.Root, FFolders.Output, Extra);
        // An ASSERT inside this void helper only ends the helper, not the test that called it. The
        // condition needs both nothing pending and restoring finished before the rows count as
        // back.
        ASSERT_TRUE(WaitFor(
            [&] {
                return Form().VideoList().KeptList()->PendingCount() == 0 &&
                       !Form().VideoList().KeptList()->Restoring();
            },
            30000));
    }
    TMainForm& Form() const { return FWindow->Form(); }
    TVideoListModel& List() const { return Form().VideoList(); }
    // Each A2Click takes the next of the three replies, in order. The assert prints the program's
    // log when a link did not become a row.
    void AddThreeVideos()
    {
        FInteraction.InputReplies = {QStringLiteral("https://www.example.com/watch?v=clip1"),
                                     QStringLiteral("https://www.example.com/watch?v=clip2"),
                                     QStringLiteral("https://www.example.com/watch?v=clip3")};
        for (int i = 0; i < 3; ++i)
            Form().A2Click();
        ASSERT_EQ(List().Count(), 3) << FWindow->LogLines().join('\n').toStdString();
    }
    // False while no kept list exists or it is still Busy. Tests wait on it before reading list.db
    // or ending the window, so that the last change is on disk.
    bool Kept() const { return Form().VideoList().KeptList() && !Form().VideoList().KeptList()->Busy(); }
    // Count rows "Kept 0", "Kept 1" … in list.db, as a run that ended kept them; the last one's
    // download interrupted when there is a LastStub.
    void WriteKeptRows(int Count, const QString& LastStub = QString()) const
    {
        // The batch is marked Cleared and carries Count inserts. With Count 3 and LastStub "S",
        // rows "Kept 0" and "Kept 1" get the default state, and "Kept 2" gets Interrupted with
        // stub "S", inserted as {3, 3, record, "S"}.
        TKeptListBatch batch;
        batch.Cleared = true;
        for (int i = 0; i < Count; ++i) {
            TVideoInfo video;
            video.SetUrl(QStringLiteral("https://www.example.com/watch?v=kept%1").arg(i));
            video.SetTitle(QStringLiteral("Kept %1").arg(i));
            TEximData record(QByteArray(), {}, video);
            // Only the last row can carry the stub; with an empty LastStub every row gets the
            // default state.
            const QString stub = i == Count - 1 ? LastStub : QString();
            record.SetRowState(
                stub.isEmpty()
                    ? TKeptRowState()
                    : TKeptRowState{TKeptRowState::TKind::Interrupted, TVideoUIItem::kInterrupted, {}, 0, stub});
            batch.Inserted.push_back({i + 1, i + 1, TEximRecords::Prepare(record), stub});
        }
        // This writes straight to the file, not through the program, so no window may be running
        // over FKept at this point.
        TKeptListDatabase database(FKept);
        database.Open();
        database.Write(batch);
    }
    // What a user sees of a row's choices.
    QStringList Shown(int I) const
    {
        // The selected format and subtitle indices are compared as numbers, so a restart that kept
        // the captions but moved an index still shows up.
        const TVideoUIItem& row = List().Item(I);
        return {row.TitleText(),
                row.FormatCaption(),
                row.SubtitleCaption(),
                row.EncodingCaption(),
                QString::number(List().Info(I).SelectedFormatIndex()),
                QString::number(List().Info(I).SelectedSubtitleIndex()),
                row.StateText(),
                QString::number(row.StateImg())};
    }

    // The folder name keeps this test's Root, Install and Output apart from the folders of other
    // tests.
    TFakeEngineFolders FFolders{QStringLiteral("kept-window")};
    // Declared after FFolders on purpose: members are built in declaration order, and this path
    // reads FFolders.Root.
    const QString FKept = FFolders.Root + QStringLiteral("/data/NorvanVideoDownloader/list.db");
    TFakeEngine FEngine;
    // Holds the scripted replies and records every message box. It outlives each window, so its
    // Messages count across restarts within one test.
    TScriptedInteraction FInteraction;
    // Resetting it ends the running program; Start builds the next one.
    std::unique_ptr<TStartedMainWindow> FWindow;
};

} // namespace

TEST_F(KeptListWindowTest, RowsComeBackWithTheirChoicesAndStatesAfterTheWindowEnded)
{
    AddThreeVideos();
    TVideoUIItem& second = List().Item(1);
    // Index 2 picks the third of the dump's three formats, and subtitle index 1 picks the second
    // language, so neither choice is a row's first entry.
    second.HandleFormatSelected(2);
    second.HandleSubtitleSelected(1);
    // Without at least two templates, index 1 would not name a real non-default encoding.
    ASSERT_GT(second.EncodingTemplates().size(), 1u);
    second.HandleEncodingSelected(1);
    // The third is downloaded: its row comes back done.
    List().Item(2).DownloadBtnClick();
    // Waiting for Kept as well as success makes sure the done state is written before the window
    // ends.
    ASSERT_TRUE(WaitFor([&] { return List().Item(2).StateImg() == siSuccess && Kept(); }, 30000))
        << FWindow->LogLines().join('\n').toStdString();
    ASSERT_TRUE(QFileInfo(FKept).isFile());
    QList<QStringList> before;
    for (int i = 0; i < 3; ++i)
        before.append(Shown(i));
    // The output path is taken before the restart so that the restored row's kept state can be
    // checked against it.
    const QString output = List().Item(2).CommandLine().FinalOutputFilePath();
    ASSERT_TRUE(QFileInfo(output).isFile());

    // Ending the program here and starting anew over the same folders is what "after the window
    // ended" means in this test.
    FWindow.reset();
    Start();
    ASSERT_EQ(List().Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Shown(i), before[i]) << i;
    EXPECT_EQ(List().Item(2).KeptState().OutputFile, output);
    EXPECT_TRUE(FInteraction.Messages.isEmpty());
}

// The window does not wait for a long kept list: it shows at once, says what it restores, and the
// rows come in pages, in their order, with an interrupted download's files kept meanwhile.
TEST_F(KeptListWindowTest, TheWindowShowsFirstAndTheKeptRowsComeInPages)
{
    // The window is reset before list.db is written directly, since the running program holds the
    // file.
    FWindow.reset();
    // 1800 rows are enough that restoring them spans several pages, which counts.size() > 2
    // checks.
    constexpr int kRows = 1800;
    const QString stub = QStringLiteral("{0A1B2C3D-4E5F-4061-8293-A4B5C6D7E8F9}");
    // Only the last row, "Kept 1799", carries the stub, so its part file must outlive the clean-up
    // that runs before that row arrives.
    WriteKeptRows(kRows, stub);
    const QString temp = FFolders.Root + QStringLiteral("/tmp/NorvanVideoDownloader/");
    // No TStartedMainWindow runs here to prepare the folders, so they are prepared by hand before
    // the temp folder and program.
    TStartedMainWindow::PrepareUserFolders(FFolders.Root, FFolders.Output);
    QDir().mkpath(temp);
    WriteFile(temp + stub + QStringLiteral(".m4a.part"), "half a download");
    {
        // TStartedProgram is used instead of Start so that the list can be looked at before the
        // window shows.
        const TStartedProgram program(FInteraction, FFolders.Install);
        TMainForm& form = program.Form();
        EXPECT_EQ(form.VideoList().Count(), 0);
        QStringList messages;
        QObject::connect(form.statusBar(), &QStatusBar::messageChanged,
                         [&](const QString& Message) { messages.append(Message); });
        form.show();
        EXPECT_EQ(form.VideoList().Count(), 0) << "the window waited for the kept rows";
        QList<int> counts;
        QTimer watch;
        // A zero-interval timer fires on every pass of the event loop, so counts records each
        // distinct row count seen. A single jump from 0 to 1800 would give only two entries.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (counts.isEmpty() || counts.last() != form.VideoList().Count())
                counts.append(form.VideoList().Count());
        });
        watch.start(0);
        ASSERT_TRUE(WaitFor(
            [&] {
                return form.VideoList().KeptList()->PendingCount() == 0 && !form.VideoList().KeptList()->Restoring();
            },
            30000));
        watch.stop();
        ASSERT_EQ(form.VideoList().Count(), kRows);
        EXPECT_GT(counts.size(), 2) << "the rows came at once";
        EXPECT_EQ(form.VideoList().Info(0).Title(), QStringLiteral("Kept 0"));
        EXPECT_EQ(form.VideoList().Info(kRows - 1).Title(), QStringLiteral("Kept 1799"));
        EXPECT_EQ(form.VideoList().Item(kRows - 1).ResumeStub(), stub);
        // The status bar shows the restoring text, then an empty message once the rows are all in.
        EXPECT_EQ(messages, QStringList({QStringLiteral("Restoring 1800 videos…"), QString()}));
        EXPECT_TRUE(FInteraction.Messages.isEmpty());
    }
    // The clean-up at the first show knew the kept download before its row came.
    EXPECT_EQ(ReadFile(temp + stub + QStringLiteral(".m4a.part")), "half a download");
    // The shared logger is configured back with empty paths and 0 before this test ends.
    TLogger::Instance().Configure(QString(), QString(), QString(), 0);
}

TEST_F(KeptListWindowTest, ABrokenKeptListIsSetAsideToldOnceAndTheListStartsEmpty)
{
    FWindow.reset();
    // Every file beginning with list.db is removed, not just the database itself.
    for (const QString& file : QDir(QFileInfo(FKept).path()).entryList({QStringLiteral("list.db*")}))
        QFile::remove(QFileInfo(FKept).path() + QLatin1Char('/') + file);
    WriteFile(FKept, "not a list, and long enough to be read as a file that is no database");
    Start();
    EXPECT_EQ(List().Count(), 0);
    // The one message must name the set-aside copy, whose name starts with "list.db.broken-".
    ASSERT_EQ(FInteraction.Messages.size(), 1);
    EXPECT_TRUE(FInteraction.Messages.first().Text.contains(QStringLiteral("list.db.broken-")));
    EXPECT_EQ(QDir(QFileInfo(FKept).path()).entryList({QStringLiteral("list.db.broken-*")}).size(), 1);
    // Told once: the next start finds nothing to tell.
    FWindow.reset();
    Start();
    // Messages still counts the first start's box; an unchanged size means the second start showed
    // none.
    EXPECT_EQ(FInteraction.Messages.size(), 1);
}

TEST_F(KeptListWindowTest, WithTheSettingOffNothingIsKeptAndTheFileIsDeleted)
{
    AddThreeVideos();
    // The program must have written list.db before the window ends, so that the setting-off start
    // has a file to delete.
    ASSERT_TRUE(WaitFor([&] { return Kept() && QFileInfo::exists(FKept); }, 20000));
    FWindow.reset();
    TStartedMainWindow::PrepareUserFolders(FFolders.Root, FFolders.Output);
    // Settings written here are read by the TStartedProgram below, which starts without Start's
    // Extra.
    TStartedMainWindow::WriteSettings(FFolders.Root, FFolders.Output, QStringLiteral("KeepList=0\n"));
    {
        const TStartedProgram program(FInteraction, FFolders.Install);
        TMainForm& form = program.Form();
        form.show();
        EXPECT_EQ(form.VideoList().Count(), 0);
        EXPECT_FALSE(QFileInfo::exists(FKept));
        EXPECT_FALSE(form.VideoList().KeptList()->Restoring());
        FInteraction.InputReplies = {QStringLiteral("https://www.example.com/watch?v=clip1")};
        form.A2Click();
        ASSERT_EQ(form.VideoList().Count(), 1);
        // This serves events for 100 ms, giving any write to list.db time to start, before Busy is
        // checked.
        TWaitLoop::ServeFor(100);
        EXPECT_FALSE(form.VideoList().KeptList()->Busy());
    }
    // Checked after the program ended as well: the added row must not have brought the file back.
    EXPECT_FALSE(QFileInfo::exists(FKept));
    TLogger::Instance().Configure(QString(), QString(), QString(), 0);
}

TEST_F(KeptListWindowTest, ClearListEmptiesTheKeptList)
{
    AddThreeVideos();
    ASSERT_TRUE(WaitFor([&] { return Kept() && QFileInfo::exists(FKept); }, 20000));
    // The Yes answers Clear List's confirmation; without it, C1Click would get no reply.
    FInteraction.Answers = {IUserInteraction::TAnswer::Yes};
    Form().C1Click();
    ASSERT_EQ(List().Count(), 0);
    // The clear must reach the file before the window ends, or Read below could still see the
    // three rows.
    ASSERT_TRUE(WaitFor([&] { return Kept(); }, 20000));
    FWindow.reset();
    // Read takes the folder path with a trailing slash.
    EXPECT_TRUE(TKeptListContent::Read(QFileInfo(FKept).path() + QLatin1Char('/')).Records.empty());
    Start();
    EXPECT_EQ(List().Count(), 0);
}

TEST_F(KeptListWindowTest, KeptRowsComeBeforeTheRowsOfAnExportFileNamedAtStart)
{
    AddThreeVideos();
    const QString file = FFolders.Root + QStringLiteral("/start.nvf");
    // E3Click's save dialog takes this name.
    FInteraction.FileNames = {file};
    Form().E3Click();
    ASSERT_TRUE(QFileInfo(file).isFile());
    FInteraction.Answers = {IUserInteraction::TAnswer::Yes};
    // After the clear, only clip4 is kept, so the export file and the kept list hold different
    // rows.
    Form().C1Click();
    WriteFile(FFolders.Dumps + QStringLiteral("/clip4.json"),
              R"({"id":"clip4","fulltitle":"Clip 4","duration":4,"formats":[{"format_id":"140"}]})");
    FInteraction.InputReplies = {QStringLiteral("https://www.example.com/watch?v=clip4")};
    Form().A2Click();
    ASSERT_EQ(List().Count(), 1);
    ASSERT_TRUE(WaitFor([&] { return Kept() && QFileInfo::exists(FKept); }, 20000));
    FWindow.reset();

    TStartedMainWindow::PrepareUserFolders(FFolders.Root, FFolders.Output);
    {
        // The export file is passed as a start argument, as a file named on the command line.
        const TStartedProgram program(FInteraction, FFolders.Install, {file});
        TMainForm& form = program.Form();
        // The window comes first, then the kept row, then the file's rows.
        EXPECT_EQ(form.VideoList().Count(), 0);
        form.show();
        ASSERT_TRUE(WaitFor([&] { return form.VideoList().Count() == 4; }, 20000));
        QStringList titles;
        for (int i = 0; i < 4; ++i)
            titles.append(form.VideoList().Info(i).Title());
        // Clip 4 comes from the kept list and comes first; the three exported rows follow in their
        // exported order.
        EXPECT_EQ(titles, QStringList({"Clip 4", "Clip 1", "Clip 2", "Clip 3"}));
    }
    TLogger::Instance().Configure(QString(), QString(), QString(), 0);
}

// A damaged archive.txt is first read while the first kept row is made. Its notice is shown once
// the kept rows have come, never from within a page of them (a box's event loop would run the
// next pages under the row being made): every row comes back and stays kept.
TEST_F(KeptListWindowTest, ADamagedArchiveAtStartLosesNoKeptRowAndIsToldOnce)
{
    FWindow.reset();
    // 120 rows, so the notice could fall inside a page of restored rows if it were shown from
    // there.
    constexpr int kRows = 120;
    const QString archive = QFileInfo(FKept).path() + QStringLiteral("/archive.txt");
    struct TCase {
        const char* Name;
        QByteArray Content; // empty: a folder stands in its place, which cannot be read as a file
        const char* Told;
    };
    // Each case pairs archive content with a phrase that the one notice must contain.
    const TCase cases[] = {
        {"a byte that is no UTF-8", QByteArray("youtube clip1\nyoutube \xff\n"), "It is not text."},
        {"a line over 1 KB", "youtube " + QByteArray(2000, 'a') + "\n", "A line is longer than 1024 bytes."},
        {"a tail of NUL bytes after a crash", "youtube clip1\n" + QByteArray(4096, '\0'), "It is not text."},
        {"a file that cannot be read", QByteArray(), "It was left as it is"},
    };
    // Each box serves events while it is shown, as a modal one does.
    FInteraction.MessageServesEventsMs = 300;
    QStringList titles;
    for (int i = 0; i < kRows; ++i)
        titles.append(QStringLiteral("Kept %1").arg(i));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QDir folder(QFileInfo(FKept).path());
        // Folders are listed too, since the last case leaves a directory named archive.txt.
        for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("list.db*"), QStringLiteral("archive.txt*")},
                                                          QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
            file.isDir() ? QDir(file.filePath()).removeRecursively() : QFile::remove(file.filePath());
        WriteKeptRows(kRows);
        if (c.Content.isEmpty())
            QDir().mkpath(archive);
        else
            WriteFile(archive, c.Content);
        // Messages is cleared per case, so the size check counts only this start's notices.
        FInteraction.Messages.clear();
        Start();
        QStringList shown;
        for (int i = 0; i < List().Count(); ++i)
            shown.append(List().Info(i).Title());
        EXPECT_EQ(shown, titles);
        ASSERT_EQ(FInteraction.Messages.size(), 1);
        EXPECT_TRUE(FInteraction.Messages[0].Text.startsWith(QStringLiteral("The list of videos downloaded before")))
            << FInteraction.Messages[0].Text.toStdString();
        EXPECT_TRUE(FInteraction.Messages[0].Text.contains(QLatin1String(c.Told)))
            << FInteraction.Messages[0].Text.toStdString();
        ASSERT_TRUE(WaitFor([&] { return Kept(); }, 20000));
        // The window is ended before reading, so the kept rows are read from what is on disk.
        FWindow.reset();
        QStringList kept;
        for (const TEximData& record : TKeptListContent::Read(folder.path() + QLatin1Char('/')).Records)
            kept.append(record.VideoInfo()->Title());
        EXPECT_EQ(kept, titles);
    }
    // This removes the directory that the last case leaves in the archive's place.
    QDir(archive).removeRecursively();
}

namespace {

// A settings file of an older version may hold options the program no longer passes on: the start
// tells which and why, once for that text of options; the next start says nothing.
TEST_F(KeptListWindowTest, ExtraOptionsNoLongerPassedOnAreToldOnceAtStart)
{
    FWindow.reset();
    FInteraction.Messages.clear();
    // Of the three options, the message may name only the two that are no longer passed on;
    // "--limit-rate 2M" passes and is left out.
    Start(QStringLiteral("ExtraEngineOptions=--limit-rate 2M --cache-dir /home/u/cache --rm-cache-dir\n"));
    ASSERT_EQ(FInteraction.Messages.size(), 1);
    const QString told = FInteraction.Messages.first().Text;
    EXPECT_TRUE(told.startsWith(QStringLiteral("These extra engine options (Settings → Downloads) are no longer passed "
                                               "on to the engine, and the downloads go on without them:\n\n")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("The engine option \"--cache-dir\" cannot be used here: it is not among "
                                             "the options passed on to the engine.")));
    EXPECT_TRUE(told.contains(QStringLiteral("\"--rm-cache-dir\"")));
    EXPECT_FALSE(told.contains(QStringLiteral("--limit-rate")));
    // The path given to "--cache-dir" is not repeated in the message.
    EXPECT_FALSE(told.contains(QStringLiteral("/home/u/cache")));

    // The next start reads the settings as the first one left them.
    FWindow.reset();
    const TStartedProgram program(FInteraction, FFolders.Install);
    program.Form().show();
    // The program is started without Start's Extra, so it reads only the settings file that the
    // first start left behind.
    ASSERT_TRUE(WaitFor([&] { return !program.Form().VideoList().KeptList()->Restoring(); }, 30000));
    // Serving events for 100 ms gives a late notice the chance to appear before the count is
    // checked.
    TWaitLoop::ServeFor(100);
    EXPECT_EQ(FInteraction.Messages.size(), 1) << "told once";
    // The option text keeps even the options that are no longer passed on.
    EXPECT_EQ(program.Session().Settings().ExtraEngineOptions,
              QStringLiteral("--limit-rate 2M --cache-dir /home/u/cache --rm-cache-dir"))
        << "the user's text is kept as written";
}

} // namespace
