/*
 * Starts the main window in the folders TStartupFolders provides and checks what start-up leaves
 * behind and wires up. It covers old logs, backend outputs and top-level temp files pruned on
 * first show, and the window size kept across a restart. It also covers the commands' captions and
 * shortcuts, a second start handing its arguments to the running one, an escaping exception shown
 * as a message, and the real program's files after an offscreen run. At most one TStartedProgram
 * lives in FProgram, and each Start destroys the previous window, so a TMainForm reference from an
 * earlier Start must not be used after the next.
 */
#include "base/Utils.Logger.h"
#include "common/ScriptedInteraction.h"
#include "common/StartedMainWindow.h"
#include "common/StartupFolders.h"
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"
#include "maintenance/Manager.LogList.h"
#include "shell/Main.Session.h"
#include "shell/Main.SingleInstance.h"
#include "shell/Main.Startup.h"
#include "shell/ui/UI.Application.h"
#include "shell/ui/UI.Main.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>

#include <unistd.h>

namespace {

// The window as the program starts it, in fresh folders.
class StartupTest : public TStartupFolders {
protected:
    // Ordered so the window and its session are destroyed while the folders they were started in
    // still exist.
    void TearDown() override
    {
        FProgram.reset();
        TStartupFolders::TearDown();
    }

    TMainForm& Start(const QStringList& Args = {})
    {
        // The old program goes before the new one is built, so two programs never exist together.
        FProgram.reset();
        // Only the messages of this start reach the test; a second Start in one test would
        // otherwise inherit the first's.
        FInteraction.Messages.clear();
        FProgram = std::make_unique<TStartedProgram>(FInteraction, FInstall, Args);
        return FProgram->Form();
    }

    // Collects what the program shows the user, read back through Messages.
    TScriptedInteraction FInteraction;
    // Owns the window that Start returns; null before the first Start and after TearDown.
    std::unique_ptr<TStartedProgram> FProgram;
};

} // namespace

TEST_F(StartupTest, FirstShowClearsTempFilesAndOldLogsAndShowsTheVersion)
{
    Install();
    const QDateTime now = QDateTime::currentDateTime();
    const QString data = FRoot + QStringLiteral("/data/NorvanVideoDownloader/");
    // The temp folder's name carries the effective user id, so each user has a folder of their
    // own.
    const QString temp = FRoot + QStringLiteral("/tmp/NorvanVideoDownloader-%1/").arg(::geteuid());
    WriteFile(temp + QStringLiteral("preview.jpeg"), "x");
    WriteFile(temp + QStringLiteral("{GUID}.part"), "x");
    // A file in a subfolder, which the test expects to survive: only files directly in the temp
    // folder are removed.
    WriteFile(temp + QStringLiteral("sub/kept.txt"), "x");
    // The HoursAgo and Stays columns set the expected cut-off: 25 hours old goes and 23 stays, so
    // the limit lies near one day. The .ini and .log files stay even at 48 hours, so only *.nxlog
    // in the data folder and *.txt in BackendOutputs are pruned by age.
    const struct {
        QString Path;
        int HoursAgo;
        bool Stays;
    } files[] = {
        {data + QStringLiteral("old.nxlog"), 25, false},
        {data + QStringLiteral("recent.nxlog"), 23, true},
        {data + QStringLiteral("old.ini"), 48, true},
        {data + QStringLiteral("BackendOutputs/old.txt"), 25, false},
        {data + QStringLiteral("BackendOutputs/recent.txt"), 23, true},
        {data + QStringLiteral("BackendOutputs/old.log"), 48, true},
    };
    for (const auto& f : files) {
        WriteFile(f.Path, "x");
        // Backdates the modification time, e.g. 25 hours becomes 90000 seconds before now.
        SetFileTime(f.Path, now.addSecs(-3600 * f.HoursAgo));
    }

    TMainForm& form = Start();
    form.show();
    // Lets whatever the first show started run before the files are checked.
    QCoreApplication::processEvents();

    for (const auto& f : files)
        EXPECT_EQ(QFileInfo::exists(f.Path), f.Stays) << f.Path.toStdString();
    EXPECT_FALSE(QFileInfo::exists(temp + QStringLiteral("preview.jpeg")));
    EXPECT_FALSE(QFileInfo::exists(temp + QStringLiteral("{GUID}.part")));
    EXPECT_TRUE(QFileInfo::exists(temp + QStringLiteral("sub/kept.txt")));

    ASSERT_GE(form.Session().Logs().Count(), 2);
    EXPECT_EQ(form.Session().Logs().Items()[0].Msg, QStringLiteral("Clearing temp folder..."));
    // Two removed: preview.jpeg and the .part file; the subfolder's file is not counted.
    EXPECT_EQ(form.Session().Logs().Items()[1].Msg, QStringLiteral("Removed 2, failed 0."));
    EXPECT_EQ(form.Session().Logs().Items()[1].LogType, ltInfo);
    // Both pruning steps are expected as info lines in the log file, whose fields are split by
    // '|'.
    const QString log = LogText();
    EXPECT_TRUE(log.contains(QStringLiteral("|info|TMainForm.ClearOldLogs.|")));
    EXPECT_TRUE(log.contains(QStringLiteral("|info|TMainForm.ClearOldBackendOutputs|")));
    // This start's own log file is never old.
    EXPECT_EQ(QDir(data).entryList({QStringLiteral("*.nxlog")}).size(), 2);

    // The first status field starts with the product name and version followed by a dot; the next
    // check requires more text after that prefix.
    EXPECT_TRUE(form.StatusText(0).startsWith(QStringLiteral("Norvan Video Downloader 1.1.2.")));
    EXPECT_GT(form.StatusText(0).size(), QStringLiteral("Norvan Video Downloader 1.1.2.").size());
}

TEST_F(StartupTest, WindowPlacementIsSavedOnCloseAndRestoredAtTheNextStart)
{
    Install();
    TMainForm& form = Start();
    form.show();
    // The new size is applied before close, so close saves 900 by 640.
    form.resize(900, 640);
    QCoreApplication::processEvents();
    form.close();
    // pos1.ini in the per-user folder holds the saved placement.
    ASSERT_TRUE(QFileInfo::exists(AppData() + QStringLiteral("pos1.ini")));

    // This Start destroys the first window, so form must not be touched after it.
    TMainForm& next = Start();
    next.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(next.size(), QSize(900, 640));
}

TEST_F(StartupTest, MainWindowLayoutAndCommands)
{
    Install();
    TMainForm& form = Start();
    // Each action is looked up by object name. An empty Shortcut means none, which
    // QKeySequence::toString renders as an empty string.
    const struct {
        const char* Name;
        const char* Caption;
        const char* Shortcut;
    } commands[] = {
        {"PasteLink1", "Paste Link", "Ctrl+V"},
        {"P2", "Paste Playlist", "Ctrl+Alt+V"},
        {"A2", "Add Single Link", ""},
        {"N1", "Add Playlist / User", ""},
        {"A3", "Add Links in Batch", ""},
        {"I1", "Import from text", ""},
        {"E1", "Export to text", ""},
        {"I2", "Import", ""},
        {"E3", "Export", ""},
        {"E4", "Exit", ""},
        {"C1", "Clear List", "Shift+Del"},
        {"Settings1", "Settings", ""},
        {"L2", "Logs", ""},
        {"O1", "Output Folder", ""},
        {"Doante1", "Donate", ""},
        {"U1", "Update download engine", ""},
        {"C2", "Send feedback", ""},
        {"Changelog1", "Change log", ""},
        {"A4", "About", ""},
        {"PasteBtn", "Paste Link", ""},
        {"AddLinkBtn", "Add Link", ""},
        {"OpenOutputFolderBtn", "Download Folder", ""},
        {"DonateBtn", "Donate", ""},
        {"SettingsBtn", "Settings", ""},
        {"DownloadAllBtn", "Download All", ""},
        {"StopAllBtn", "Stop All", ""},
        {"AsSingleVideo1", "As Single Video", ""},
        {"AsPlaylist1", "As Playlist", ""},
    };
    for (const auto& c : commands) {
        const QAction* action = form.findChild<QAction*>(QLatin1String(c.Name));
        ASSERT_NE(action, nullptr) << c.Name;
        EXPECT_EQ(action->text(), QLatin1String(c.Caption)) << c.Name;
        EXPECT_EQ(action->shortcut().toString(), QLatin1String(c.Shortcut)) << c.Name;
    }
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Norvan Video Downloader"));
    EXPECT_EQ(form.StatusText(1), QStringLiteral("0 active downloads, Speed: N/A"));
    EXPECT_FALSE(form.findChild<QAction*>(QStringLiteral("StopAllBtn"))->isVisible());
    // The top toolbar is expected to be exactly 60 pixels high even before the window is shown.
    EXPECT_EQ(form.findChild<QToolBar*>(QStringLiteral("TopToolBar"))->height(), 60);

    // Exit closes the window.
    form.show();
    QCoreApplication::processEvents();
    // The window was shown first, so isVisible turning false proves Exit closed it.
    form.findChild<QAction*>(QStringLiteral("E4"))->trigger();
    EXPECT_FALSE(form.isVisible());
}

TEST_F(StartupTest, ASecondStartHandsItsArgumentsToTheRunningInstanceAndEnds)
{
    Install();
    const QString exportFile = FRoot + QStringLiteral("/handed.nvf");
    WriteFile(exportFile, "x");
    TMainForm& form = Start();
    // The test plays the running instance: it opens the single-instance channel on the same
    // per-user folder and connects its signal to the form by hand.
    TSingleInstance running(AppData());
    ASSERT_TRUE(running.Start({}));
    QObject::connect(&running, &TSingleInstance::CmdLineReceived, &form, &TMainForm::JvAppInstances1CmdLineReceived);
    // Counts hand-overs, so the test can prove that one second start delivers exactly one.
    QSignalSpy received(&running, &TSingleInstance::CmdLineReceived);

    // The real program, started a second time for the same user, in another folder with a relative
    // path, as typed in a terminal.
    QProcess second;
    // The second process runs in FRoot, where the relative handed.nvf resolves to exportFile.
    second.setWorkingDirectory(FRoot);
    second.start(QStringLiteral(NORVAN_PROGRAM_PATH), {QStringLiteral("handed.nvf"), QStringLiteral("ignored")});
    ASSERT_TRUE(second.waitForStarted(WaitLimit(10000)));
    // The running instance serves its events meanwhile, as the main window's loop does.
    if (received.isEmpty())
        received.wait(WaitLimit(10000));
    // The second process may have ended already, and waitForFinished on a process that is not
    // running returns false.
    if (second.state() != QProcess::NotRunning) {
        ASSERT_TRUE(second.waitForFinished(WaitLimit(10000)));
    }
    EXPECT_EQ(second.exitCode(), 0);
    ASSERT_EQ(received.size(), 1);
    // The relative path arrives made absolute against the second process's folder, and the second
    // argument arrives unchanged.
    EXPECT_EQ(received.first().first().toStringList(), (QStringList{exportFile, QStringLiteral("ignored")}));
    // The handed file was imported at once, and forgotten: it is no archive, so one error says so.
    EXPECT_TRUE(form.Session().ParamProjectFile().Path().isEmpty());
    ASSERT_EQ(FInteraction.Messages.size(), 1);
    EXPECT_EQ(FInteraction.Messages[0].Caption, QStringLiteral("Error"));
    EXPECT_TRUE(FInteraction.Messages[0].Text.contains(exportFile)) << FInteraction.Messages[0].Text.toStdString();
    // The second start ran none of its own start-up steps: one log file, the first's.
    EXPECT_EQ(QDir(AppData()).entryList({QStringLiteral("*.nxlog")}).size(), 1);

    // An empty hand-over and a path that is not an export file import nothing.
    form.JvAppInstances1CmdLineReceived({});
    // A folder is not an export file: no import and no new message.
    form.JvAppInstances1CmdLineReceived({FRoot + QStringLiteral("/data")});
    EXPECT_TRUE(form.Session().ParamProjectFile().Path().isEmpty());
    EXPECT_EQ(FInteraction.Messages.size(), 1);
}

TEST_F(StartupTest, AnExceptionThatEscapesAHandlerIsShownAndTheProgramGoesOn)
{
    // Throws while handling QEvent::User, so the exception leaves QObject::event and reaches the
    // application's event dispatch.
    class TThrowing : public QObject {
    public:
        bool event(QEvent* Event) override
        {
            if (Event->type() == QEvent::User)
                throw std::runtime_error("Cannot create file \"x.csv\".");
            return QObject::event(Event);
        }
    };
    auto* app = qobject_cast<TApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    // Routes the message for the escaping exception to FInteraction, where the test can read it.
    app->SetInteraction(&FInteraction);
    TThrowing target;
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    // Delivers the posted event, which throws.
    QCoreApplication::processEvents();
    // Detached again because FInteraction dies with the fixture while the application lives on.
    app->SetInteraction(nullptr);
    ASSERT_EQ(FInteraction.Messages.size(), 1);
    EXPECT_EQ(FInteraction.Messages.first().Text, QStringLiteral("Cannot create file \"x.csv\"."));
}

TEST_F(StartupTest, TheProgramStartsOffscreenWithEmptyFoldersAndLeavesThePerUserFolderInPlace)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Set so the process ends after its window shows; waitForFinished below relies on that.
    env.insert(QStringLiteral("NORVAN_QUIT_AFTER_SHOW"), QStringLiteral("1"));
    // PATH comes from FOldPath rather than from the environment this test now runs with.
    env.insert(QStringLiteral("PATH"), QString::fromLocal8Bit(FOldPath));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(NORVAN_PROGRAM_PATH), {});
    ASSERT_TRUE(program.waitForFinished(WaitLimit(20000)));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    const QString data = FRoot + QStringLiteral("/data/NorvanVideoDownloader/");
    QStringList entries;
    QDirIterator it(data, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << it.next().mid(data.size());
    entries.sort();
    // Exactly five entries are expected: BackendOutputs, pref.dat, data.db, pos1.ini and one log
    // ending in _all.nxlog. The join lists them on failure.
    ASSERT_EQ(entries.size(), 5) << entries.join(' ').toStdString();
    EXPECT_TRUE(entries.contains(QStringLiteral("BackendOutputs")));
    EXPECT_TRUE(entries.contains(QStringLiteral("pref.dat")));
    EXPECT_TRUE(entries.contains(QStringLiteral("data.db")));
    EXPECT_TRUE(entries.contains(QStringLiteral("pos1.ini")));
    EXPECT_EQ(entries.filter(QRegularExpression(QStringLiteral("_all\\.nxlog$"))).size(), 1);
    const QFileInfo temp(FRoot + QStringLiteral("/tmp/NorvanVideoDownloader-") + QString::number(::geteuid()));
    EXPECT_TRUE(temp.isDir());
    // 0x0077 masks the group and other bits of QFileDevice::Permissions, so any of them set fails
    // the test.
    EXPECT_EQ(temp.permissions() & 0x0077, 0) << "no other user may enter the temporary folder";
}
