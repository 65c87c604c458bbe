// The update checks, the feedback, About and the small commands as the main window runs them:
// the real window offscreen, shell scripts as the engines, the maker's service and the engines'
// release sources served on 127.0.0.1.
#include "base/Utils.Logger.h"
#include "base/Utils.Progress.h"
#include "common/DenoRelease.h"
#include "common/EnvironmentValue.h"
#include "common/LoopbackHttpServer.h"
#include "common/ModalWindow.h"
#include "common/ProgressWatch.h"
#include "common/ScriptedInteraction.h"
#include "common/StartedMainWindow.h"
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"
#include "maintenance/Manager.LogList.h"
#include "maintenance/Types.EximData.h"
#include "maintenance/ui/UI.About.h"
#include "maintenance/ui/UI.Feedback.h"
#include "maintenance/ui/UI.Update.h"
#include "model/Types.VideoInfo.h"
#include "shell/Main.EngineInUse.h"
#include "shell/Main.Session.h"
#include "shell/Main.Startup.h"
#include "shell/ui/UI.Main.h"
#include "shell/ui/UI.Progress.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoListView.h"
#include "windows/UI.Settings.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPair>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A shell script that prints Version, so whatever runs the engine to read its version gets Version
// back; PublishYtDlp serves the same bytes as a new build.
QByteArray EngineScript(const QString& Version)
{
    return "#!/bin/sh\necho " + Version.toUtf8() + "\n";
}

// Each test gets a fresh folder tree, an install folder holding two script engines, and a loopback
// server. Environment values held in FEnvironment point every service base address at that server.
// Start writes settings.ini and calls Reopen, Reopen builds the window and clears its log, and
// Close destroys it. The helpers read back the session log (Messages), the log file since the last
// Start (LogFileCount) and the errors shown to the user (ImportErrors).
class UpdateCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A new folder per test, so no test sees another's settings, logs or engines.
        FRoot = TTestEnvironment::NewFolder(QStringLiteral("commands"));
        FOutput = FRoot + QStringLiteral("/output");
        FInstall = FRoot + QStringLiteral("/install");
        TStartedMainWindow::PrepareInstallFolder(FInstall);
        // The installed engines report fixed versions, which the default routes below publish as
        // latest, so no check finds an update unless a test publishes one.
        WriteExecutable(FInstall + QStringLiteral("/Tools/yt-dlp"), EngineScript(QStringLiteral("2023.03.04")));
        WriteExecutable(FInstall + QStringLiteral("/Tools/youtube-dl"), EngineScript(QStringLiteral("2021.12.17")));
        FExportFile = FRoot + QStringLiteral("/list.nvf");
        // Holds only the two bytes PK, a zip's first bytes but no archive, so each import of it
        // fails with one Error message naming it.
        WriteFile(FExportFile, "PK");

        // The server's base address with an empty path; each route's path is appended to it.
        const QByteArray base = FServer.Url(QString()).toUtf8();
        // Four service bases share the one server, so their routes are told apart by path alone.
        for (const char* name : {"NORVAN_MAKERSERVICEBASE", "NORVAN_YOUTUBEDLSITEBASE", "NORVAN_CODEHOSTINGAPIBASE",
                                 "NORVAN_CODEHOSTINGWEBBASE"})
            FEnvironment.push_back(std::make_unique<TEnvironmentValue>(name, base));
        // The nightly sources get prefixes of their own, so their routes never collide with the
        // stable release routes.
        FEnvironment.push_back(
            std::make_unique<TEnvironmentValue>("NORVAN_YTDLPNIGHTLYAPIBASE", base + "/nightly-api"));
        FEnvironment.push_back(std::make_unique<TEnvironmentValue>("NORVAN_YTDLPNIGHTLYWEBBASE", base + "/nightly"));
        // The maker's site is not served: the tests only check the links opened to it.
        FEnvironment.push_back(
            std::make_unique<TEnvironmentValue>("NORVAN_MAKERSITEBASE", "https://www.norvan.example.com"));
        // The feedback test checks that these credentials arrive as request headers.
        FEnvironment.push_back(std::make_unique<TEnvironmentValue>("NORVAN_FEEDBACKCLIENTID", "client-id"));
        FEnvironment.push_back(std::make_unique<TEnvironmentValue>("NORVAN_FEEDBACKCLIENTSECRET", "client-secret"));

        // Both engines are current unless a test publishes something else.
        FServer.Route("/version/latest/1", TLoopbackHttpServer::Answer(R"({"VersionStr":"1.1.2"})"));
        // The latest youtube-dl equals the installed one.
        FServer.Route("/update/LATEST_VERSION", TLoopbackHttpServer::Answer("2021.12.17"));
        // yt-dlp is published at its installed version, so both engines count as current.
        PublishYtDlp(QStringLiteral("2023.03.04"));
    }
    void TearDown() override
    {
        // Close comes first, so the window and session are gone before the logger they write to is
        // reconfigured.
        Close();
        TLogger::Instance().Configure(QString(), QString(), QString(), 0);
    }

    // Publishes Version of yt-dlp on Host, whose targets begin with Prefix (the whole link when
    // Host stands in for a proxy).
    void PublishYtDlp(const QString& Version, TLoopbackHttpServer* Host = nullptr, const QByteArray& Prefix = {})
    {
        // Without Host the main server publishes. With Host, Prefix carries the full service
        // address as a proxy receives it.
        TLoopbackHttpServer& host = Host ? *Host : FServer;
        const QByteArray build = EngineScript(Version);
        // Builds are served under /yt-dlp/yt-dlp/releases/download/<Version>/, after Prefix.
        const QByteArray folder = Prefix + "/yt-dlp/yt-dlp/releases/download/" + Version.toUtf8() + '/';
        // The latest-release answer carries only an html_url that ends in the tag.
        host.Route(Prefix + "/repos/yt-dlp/yt-dlp/releases/latest",
                   TLoopbackHttpServer::Answer(R"({"html_url":"https://example.org/releases/tag/)" + Version.toUtf8() +
                                               "\"}"));
        host.Route(folder + "yt-dlp_linux", TLoopbackHttpServer::Answer(build));
        // The checksum file uses the sha256sum layout (hex digest, two spaces, file name). It is
        // computed from the very bytes served for the build, so a downloaded build matches it.
        host.Route(folder + "SHA2-256SUMS",
                   TLoopbackHttpServer::Answer(QCryptographicHash::hash(build, QCryptographicHash::Sha256).toHex() +
                                               "  yt-dlp_linux\n"));
    }

    // Publishes Tag as the latest of yt-dlp's nightly builds, as their own repository does.
    void PublishNightly(const QString& Tag)
    {
        const QByteArray build = EngineScript(Tag);
        // Same layout as PublishYtDlp, but under the /nightly and /nightly-api prefixes set in
        // SetUp, and on the main server only.
        const QByteArray folder = "/nightly/releases/download/" + Tag.toUtf8() + '/';
        FServer.Route(
            "/nightly-api/releases/latest",
            TLoopbackHttpServer::Answer(R"({"html_url":"https://example.org/releases/tag/)" + Tag.toUtf8() + "\"}"));
        FServer.Route(folder + "yt-dlp_linux", TLoopbackHttpServer::Answer(build));
        FServer.Route(folder + "SHA2-256SUMS",
                      TLoopbackHttpServer::Answer(QCryptographicHash::hash(build, QCryptographicHash::Sha256).toHex() +
                                                  "  yt-dlp_linux\n"));
    }

    // Chooses the channel of engine updates in Settings and saves.
    void ChooseChannel(const QString& Channel)
    {
        // WhenModal triggers Settings, then runs the second function on the settings form while it
        // is open.
        EXPECT_TRUE(WhenModal<TSettingsForm>([this] { Command("SettingsBtn")->trigger(); },
                                             [Channel](TSettingsForm& Form) {
                                                 auto* list =
                                                     Form.findChild<QComboBox*>(QStringLiteral("EngineChannelList"));
                                                 ASSERT_NE(list, nullptr);
                                                 // Picks the entry by its visible text, so Channel
                                                 // must match a shown entry exactly, e.g. Nightly.
                                                 list->setCurrentText(Channel);
                                                 Form.findChild<QPushButton*>(QStringLiteral("SaveBtn"))->click();
                                             }));
    }

    // Starts the window as the program does, with the start-up checks the settings ask for and
    // the proxy, when given.
    TMainForm& Start(bool CheckUpdateAtStart, bool CheckBackendAtStart, const QStringList& Args = {},
                     const QString& Proxy = {}, const QString& DeclinedEngine = TStartedMainWindow::kDeclinedEngine)
    {
        // A window started within the same second writes on in the log file of the one before.
        Close();
        // Marks the log file and its size before the window starts. When the logger keeps the same
        // file, LogFileCount then reads only what this start appends.
        FLogMark = {TLogger::Instance().FilePath(), ReadFile(TLogger::Instance().FilePath()).size()};
        TStartedMainWindow::PrepareUserFolders(FRoot, FOutput);
        // settings.ini is rewritten for each Start. For example, Start(true, false) writes
        // CheckUpdateAtStart=1 and CheckBackendAtStart=0, and an empty DeclinedEngine writes an
        // empty DeclinedEngineUpdate.
        WriteFile(FRoot + QStringLiteral("/data/NorvanVideoDownloader/settings.ini"),
                  QStringLiteral("[General]\nOutputFolderPath=%1\nCheckUpdateAtStart=%2\nCheckBackendAtStart=%3\n"
                                 "Proxy=%4\nDeclinedEngineUpdate=%5\n")
                      .arg(FOutput)
                      .arg(CheckUpdateAtStart ? 1 : 0)
                      .arg(CheckBackendAtStart ? 1 : 0)
                      .arg(Proxy, DeclinedEngine)
                      .toUtf8());
        return Reopen(Args);
    }
    // Starts the window again on the settings as they are.
    TMainForm& Reopen(const QStringList& Args = {})
    {
        // The old window and session go before the new one reads the settings.
        Close();
        FProgram = std::make_unique<TStartedProgram>(FInteraction, FInstall, Args);
        FForm = &FProgram->Form();
        // A start that asked to end would leave nothing for the test to drive.
        EXPECT_FALSE(FForm->Session().TerminateRequested());
        // A fixed size keeps the list's scroll range the same from run to run.
        FForm->resize(1000, 600);
        FForm->show();
        // Waits for the engine probe before the log is cleared below, so none of its entries land
        // among those a test reads afterwards.
        FForm->Session().Engine().WaitForEngineProbe();
        // What the first show logged is not the checks' business.
        FForm->Session().Logs().Clear();
        return *FForm;
    }

    // Null when the window has no action of that name.
    QAction* Command(const char* Name) const { return FForm->findChild<QAction*>(QLatin1String(Name)); }
    QStringList Messages() const
    {
        // The session log's messages in order, counted from the Clear in Reopen.
        QStringList messages;
        for (const TLogItem& item : FForm->Session().Logs().Items())
            messages.append(item.Msg);
        return messages;
    }
    // In what the log file got since the last Start.
    int LogFileCount(const QString& Text) const
    {
        const QString path = TLogger::Instance().FilePath();
        const QByteArray log = ReadFile(path);
        // Counts Text only where it follows a '|', the log's field separator. When the logger
        // still writes the marked file, only the part after FLogMark is read.
        return static_cast<int>(
            QString::fromUtf8(path == FLogMark.first ? log.mid(FLogMark.second) : log).count(QLatin1Char('|') + Text));
    }
    // Serves events until both engines were checked and the progress dialog is gone.
    bool WaitForEngineCheck(int Checks = 1) const
    {
        // Each finished yt-dlp check adds either the remote version line for the installed version
        // or a line containing "yt-dlp is updated". So Checks of 2 waits for a second check; the
        // progress dialog must also be gone. Gives up after 30 seconds.
        return WaitFor(
            [&] {
                return Messages().count(QStringLiteral("Remote yt-dlp version: ") + QStringLiteral("2023.03.04")) +
                               Messages().filter(QStringLiteral("yt-dlp is updated")).size() >=
                           Checks &&
                       !FForm->Progress().IsProgressVisible();
            },
            30000);
    }

    QString FRoot;
    QString FOutput;
    QString FInstall;
    QString FExportFile;
    // Answers every service address; its request log shows what the program asked for.
    TLoopbackHttpServer FServer;
    // Environment values set in SetUp for the whole test.
    std::vector<std::unique_ptr<TEnvironmentValue>> FEnvironment;
    // The log file and its size when the window last started.
    QPair<QString, qsizetype> FLogMark;
    TScriptedInteraction FInteraction;
    // How often an import said that the remembered file cannot be read (it holds "PK" only).
    int ImportErrors() const
    {
        int count = 0;
        for (const auto& message : FInteraction.Messages)
            count += message.Caption == QStringLiteral("Error") && message.Text.contains(FExportFile);
        return count;
    }
    // Destroys the window and the session, as the end of the program does.
    void Close()
    {
        // Nulled first, so no helper reaches the window once it is destroyed.
        FForm = nullptr;
        FProgram.reset();
    }
    std::unique_ptr<TStartedProgram> FProgram;
    // Points into FProgram; valid only between Reopen and Close.
    TMainForm* FForm = nullptr;
};

TEST_F(UpdateCommandsTest, TheSmallCommandsOfAnEmptyListDoWhatTheySay)
{
    TMainForm& form = Start(false, false);
    // Every small command is enabled even with an empty list.
    for (const char* name :
         {"E4", "L2", "O1", "OpenOutputFolderBtn", "Doante1", "DonateBtn", "U1", "C2", "Changelog1", "A4"})
        EXPECT_TRUE(Command(name)->isEnabled()) << name;

    Command("Doante1")->trigger();
    Command("DonateBtn")->trigger();
    Command("O1")->trigger();
    Command("OpenOutputFolderBtn")->trigger();
    Command("Changelog1")->trigger();
    // The expected order: both donate commands open the maker's donate page, both folder commands
    // open FOutput, and the changelog opens changelog.txt in the install folder.
    EXPECT_EQ(FInteraction.OpenedUrls,
              (QStringList{QStringLiteral("https://www.norvan.example.com/donate"),
                           QStringLiteral("https://www.norvan.example.com/donate"), FOutput, FOutput,
                           form.Session().Folders().InstallFolder + QStringLiteral("changelog.txt")}));

    // Without the folder or the file, nothing happens.
    FInteraction.OpenedUrls.clear();
    // With the output folder and the changelog gone, the same commands open nothing and show no
    // message.
    ASSERT_TRUE(QDir(FOutput).removeRecursively());
    ASSERT_TRUE(QFile::remove(form.Session().Folders().InstallFolder + QStringLiteral("changelog.txt")));
    Command("O1")->trigger();
    Command("OpenOutputFolderBtn")->trigger();
    Command("Changelog1")->trigger();
    EXPECT_TRUE(FInteraction.OpenedUrls.isEmpty());
    EXPECT_TRUE(FInteraction.Messages.isEmpty());
}

TEST_F(UpdateCommandsTest, AboutDisablesTheWindowUntilItCloses)
{
    TMainForm& form = Start(false, false);
    // About keeps the main window disabled while it shows, and its version label repeats the
    // status bar's first field.
    Command("A4")->trigger();
    auto* about = form.findChild<TAboutForm*>();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(form.isEnabled());
    EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("VersionLabel"))->text(), form.StatusText(0));
    about->close();
    // Closing About enables the window again.
    EXPECT_TRUE(form.isEnabled());

    // The same window again, not a second one.
    Command("A4")->trigger();
    // A second trigger shows the same About form: there is still one child, and the pointer kept
    // from the first time is visible again.
    EXPECT_EQ(form.findChildren<TAboutForm*>().size(), 1);
    EXPECT_TRUE(about->isVisible());
}

TEST_F(UpdateCommandsTest, TheWheelMovesTheListByItsAmountUnlessTheProgressDialogShows)
{
    TMainForm& form = Start(false, false);
    // Forty rows give the list enough scroll range for the cases below.
    for (int i = 0; i < 40; ++i) {
        auto video = std::make_unique<TVideoInfo>();
        video->SetTitle(QStringLiteral("Video %1").arg(i));
        TEximData record(std::move(video), QByteArray());
        form.VideoList().AddImportedVideo(record);
    }
    QCoreApplication::processEvents();
    QScrollBar* bar = form.VideoListView().verticalScrollBar();
    // One notch: the desktop's lines per notch.
    const int notch = QApplication::wheelScrollLines() * bar->singleStep();
    // Room for four notches: the cases start at 2 * notch and move at most two notches, so no move
    // is clamped at either end.
    ASSERT_GT(bar->maximum(), 4 * notch);
    QWidget* viewport = form.VideoListView().viewport();
    // Sends a wheel event at the target's centre. Angle is in eighths of a degree (120 is one
    // standard notch) and Pixels is the pixel delta, with no buttons or modifiers.
    const auto wheel = [&](QWidget* Target, int Angle, int Pixels = 0) {
        const QPointF point = Target->rect().center();
        QWheelEvent event(point, Target->mapToGlobal(point), QPoint(0, Pixels), QPoint(0, Angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Target, &event);
    };

    struct TCase {
        const char* Name;
        QWidget* Target;
        QList<QPair<int, int>> Events; // angle, pixels
        int Moved;
    };
    // Negative deltas scroll down and raise the value. A non-zero pixel delta decides the move and
    // the angle is ignored: -37 pixels moves 37 despite the -24 angle, and 9 pixels up over the
    // window moves -9. Two half notches of -60 add up to one notch.
    const TCase cases[] = {
        {"a notch down over the list", viewport, {{-120, 0}}, notch},
        {"a notch down over the rest of the window", &form, {{-120, 0}}, notch},
        {"two notches at once", viewport, {{-240, 0}}, 2 * notch},
        {"a notch up", viewport, {{120, 0}}, -notch},
        {"a fine wheel's halves of a notch add up", viewport, {{-60, 0}, {-60, 0}}, notch},
        {"a touchpad moves by its pixels", viewport, {{-24, -37}}, 37},
        {"a touchpad over the rest of the window", &form, {{10, 9}}, -9},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every case starts from the same value, so up and down both have room.
        bar->setValue(2 * notch);
        for (const auto& [angle, pixels] : c.Events)
            wheel(c.Target, angle, pixels);
        EXPECT_EQ(bar->value() - 2 * notch, c.Moved);
    }

    bar->setValue(notch);
    // While the progress dialog shows, none of the three kinds of wheel event may move the list.
    form.Progress().ShowProgress(true, QStringLiteral("Busy"), true, IProgress::TBarStyle::Marquee);
    wheel(viewport, -120);
    wheel(&form, -120);
    wheel(viewport, -24, -37);
    EXPECT_EQ(bar->value(), notch);
    form.Progress().ShowProgress(false, QString(), false, IProgress::TBarStyle::Normal);
}

TEST_F(UpdateCommandsTest, ANewVersionAtStartOpensItsWindowAndNoEngineCheckFollows)
{
    // A newer program version, with a changelog and a download link.
    FServer.Route("/version/latest/1", TLoopbackHttpServer::Answer(
                                           R"({"VersionStr":"1.2.0","ChangeLog":"<b>New</b>","DownloadLink":"/d"})"));
    // Both start checks are asked for, and the export file is remembered.
    TMainForm& form = Start(true, true, {FExportFile});
    // The file is remembered before any check runs; it is imported only later.
    EXPECT_EQ(form.Session().ParamProjectFile().Path(), FExportFile);
    TProgressWatch watch(form);
    ASSERT_TRUE(
        WaitFor([&] { return form.findChild<TUpdateForm*>() && form.findChild<TUpdateForm*>()->isVisible(); }, 30000));
    auto* update = form.findChild<TUpdateForm*>();
    EXPECT_EQ(update->findChild<QLabel*>(QStringLiteral("VersionLabel"))->text(),
              QStringLiteral("There is a new version: 1.2.0"));
    EXPECT_TRUE(WaitFor([&] { return !form.Progress().IsProgressVisible(); }));
    EXPECT_TRUE(form.isEnabled());
    EXPECT_TRUE(update->isVisible());
    EXPECT_TRUE(update->isEnabled());
    // Only the program check used the progress dialog, and it offered Abort.
    EXPECT_EQ(watch.Texts, QStringList{QStringLiteral("Checking program update...")});
    EXPECT_TRUE(watch.AbortFor(QStringLiteral("Checking program update...")));
    // A new program version skips both engine checks: neither engine source was asked.
    EXPECT_EQ(FServer.RequestCount("/update/LATEST_VERSION"), 0);
    EXPECT_EQ(FServer.RequestCount("/repos/yt-dlp/yt-dlp/releases/latest"), 0);
    EXPECT_EQ(Messages().first(), QStringLiteral("TMainForm.CheckProgramUpdate."));
    // Nothing else ends the start-up checks, so the remembered export file is imported here (once
    // the check's progress has closed); it is no export file, which the import says.
    EXPECT_TRUE(WaitFor([&] { return form.Session().ParamProjectFile().Path().isEmpty() && ImportErrors() == 1; }));
    // The import was logged once, naming the file.
    EXPECT_EQ(LogFileCount(QStringLiteral("TMainForm.ImportRememberedExportFile ") + FExportFile), 1);
}

TEST_F(UpdateCommandsTest, TheStartUpChecksRunInTurnAndTheRememberedFileIsTakenOnce)
{
    TMainForm& form = Start(true, true, {FExportFile});
    QStringList rememberedFile;
    // Each new progress text also records the remembered path at that moment, so rememberedFile
    // lines up with watch.Texts by index.
    TProgressWatch watch(form,
                         [&](const QString&) { rememberedFile.append(form.Session().ParamProjectFile().Path()); });
    ASSERT_TRUE(WaitForEngineCheck());

    EXPECT_EQ(watch.Texts.first(), QStringLiteral("Checking program update..."));
    EXPECT_TRUE(watch.Texts.contains(QStringLiteral("Checking youtube-dl update")));
    EXPECT_TRUE(watch.Texts.contains(QStringLiteral("yt-dlp is up to date.")));
    // After the program check at start, the engine check offers Abort.
    EXPECT_TRUE(watch.AbortFor(QStringLiteral("Checking youtube-dl update")));
    EXPECT_TRUE(watch.AbortFor(QStringLiteral("Checking yt-dlp update")));
    // The export file waits for the end of the checks, then is imported.
    const qsizetype lastCheck = watch.Texts.indexOf(QStringLiteral("yt-dlp is up to date."));
    ASSERT_GE(lastCheck, 0);
    EXPECT_EQ(rememberedFile.value(lastCheck), FExportFile);
    EXPECT_TRUE(WaitFor([&] { return form.Session().ParamProjectFile().Path().isEmpty() && ImportErrors() == 1; }));
    // The log shows the program check, then youtube-dl, then yt-dlp, each engine with its local
    // and remote versions.
    EXPECT_EQ(
        Messages(),
        (QStringList{QStringLiteral("TMainForm.CheckProgramUpdate."),
                     QStringLiteral("Local youtube-dl version: 2021.12.17"),
                     QStringLiteral("Remote youtube-dl version: 2021.12.17"),
                     QStringLiteral("youtube-dl is up to date"), QStringLiteral("Local yt-dlp version: 2023.03.04"),
                     QStringLiteral("Remote yt-dlp version: 2023.03.04"), QStringLiteral("yt-dlp is up to date")}));
    EXPECT_TRUE(form.isEnabled());

    // From the menu: Abort too, and the export file is not imported a second time.
    TProgressWatch menuWatch(form);
    // The menu runs both engine checks again; neither the program check nor the import is
    // repeated.
    Command("U1")->trigger();
    ASSERT_TRUE(WaitForEngineCheck(2));
    EXPECT_TRUE(menuWatch.AbortFor(QStringLiteral("Checking youtube-dl update")));
    EXPECT_TRUE(menuWatch.AbortFor(QStringLiteral("Checking yt-dlp update")));
    // One program check request in all: the one made at start.
    EXPECT_EQ(FServer.RequestCount("/version/latest/1"), 1);
    EXPECT_EQ(LogFileCount(QStringLiteral("TMainForm.ImportRememberedExportFile ")), 1);
    EXPECT_EQ(ImportErrors(), 1);
}

TEST_F(UpdateCommandsTest, TheEngineCheckAtStartOffersAbortToo)
{
    TMainForm& form = Start(false, true);
    TProgressWatch watch(form);
    ASSERT_TRUE(WaitForEngineCheck());
    // Without the program check, the engine check comes first and offers Abort as well.
    EXPECT_EQ(watch.Texts.first(), QStringLiteral("Checking youtube-dl update"));
    EXPECT_TRUE(watch.AbortFor(QStringLiteral("Checking youtube-dl update")));
    EXPECT_TRUE(watch.AbortFor(QStringLiteral("Checking yt-dlp update")));
    // The program version was never asked for.
    EXPECT_EQ(FServer.RequestCount("/version/latest/1"), 0);
}

// Whatever the server does, the progress dialog has a way out, and what follows an abort follows.
TEST_F(UpdateCommandsTest, AStalledServerIsLeftWithAbort)
{
    // Two minutes, twice the 60 seconds the wait below allows, so only Abort can end the check in
    // time.
    TLoopbackHttpServer::TResponse stalled = TLoopbackHttpServer::Answer("2021.12.17");
    stalled.DelayMs = 120000;
    const QString newer = QStringLiteral("2024.01.01");
    // The path of the newer yt-dlp build, which the second case stalls.
    const QByteArray build = "/yt-dlp/yt-dlp/releases/download/" + newer.toUtf8() + "/yt-dlp_linux";
    struct TCase {
        const char* Name;
        QByteArray Stalled; // the target that never answers
        bool AtStart;       // else from the menu
    };
    // At start, the answer for youtube-dl's latest version stalls; from the menu, the download of
    // the newer yt-dlp build stalls.
    const TCase cases[] = {
        {"latest youtube-dl version at start", "/update/LATEST_VERSION", true},
        {"yt-dlp build from the menu", build, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Routes are reset every round, because the first case left this one stalled. Each case
        // publishes the newer yt-dlp before stalling its own target.
        FServer.Route("/update/LATEST_VERSION", TLoopbackHttpServer::Answer("2021.12.17"));
        PublishYtDlp(newer);
        FServer.Route(c.Stalled, stalled);
        FInteraction.Messages.clear();
        // Start closes the previous case's window before opening this one.
        TMainForm& form = Start(false, c.AtStart, {FExportFile});
        if (!c.AtStart) {
            // The remembered file is taken once the window shows; the engine check comes after.
            ASSERT_TRUE(WaitFor([&] { return ImportErrors() == 1 && !form.Progress().IsProgressVisible(); }));
            // Cleared, so the import's error does not count toward the menu check.
            FInteraction.Messages.clear();
            Command("U1")->trigger();
        }
        // The check waits in an event loop of its own: a timer sees the dialog while it does.
        bool pressed = false;
        // A 5 ms timer acts as the user while the check blocks in its own event loop.
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            const auto* dialog = form.findChild<TProgressForm*>();
            auto* abort = dialog ? dialog->findChild<QPushButton*>(QStringLiteral("AbortBtn")) : nullptr;
            // Presses only once, and only after the server received the stalled request and the
            // dialog shows an enabled Abort, so the abort lands mid-request.
            if (!pressed && abort && FServer.RequestCount(c.Stalled) > 0 && dialog->isVisible() && abort->isEnabled()) {
                pressed = true;
                QTest::mouseClick(abort, Qt::LeftButton);
            }
        });
        user.start(5);

        // The dialog goes long before the server would answer, and the check ends as an abort ends it.
        EXPECT_TRUE(WaitFor([&] { return pressed && !form.Progress().IsProgressVisible(); }, 60000));
        user.stop();
        EXPECT_TRUE(form.isEnabled());
        // Aborted before the checksum was fetched, so nothing was installed and the engine still
        // reports its installed version.
        EXPECT_EQ(FServer.RequestCount("/yt-dlp/yt-dlp/releases/download/" + newer.toUtf8() + "/SHA2-256SUMS"), 0);
        EXPECT_EQ(VersionOf(form.Session().ToolPaths().YTDlpPath), QStringLiteral("2023.03.04"));
        if (c.AtStart) {
            // youtube-dl's check was aborted: yt-dlp's does not follow, the remembered file is taken.
            EXPECT_EQ(FServer.RequestCount("/repos/yt-dlp/yt-dlp/releases/latest"), 0);
            EXPECT_TRUE(WaitFor([&] { return ImportErrors() == 1; }));
        }
        // In both cases the remembered file is imported exactly once.
        EXPECT_EQ(LogFileCount(QStringLiteral("TMainForm.ImportRememberedExportFile ") + FExportFile), 1);
        Close();
    }
}

TEST_F(UpdateCommandsTest, TheProgramsOwnRequestsGoThroughTheUsersProxy)
{
    // Every address of the services is answered by the proxy only: the services never see a request.
    TLoopbackHttpServer proxy;
    // The services' base address. The proxy sees absolute request targets that start with it, and
    // its routes are keyed the same way.
    const QByteArray site = FServer.Url(QString()).toUtf8();
    proxy.Route(site + "/version/latest/1", TLoopbackHttpServer::Answer(R"({"VersionStr":"1.1.2"})"));
    proxy.Route(site + "/update/LATEST_VERSION", TLoopbackHttpServer::Answer("2021.12.17"));
    proxy.Route(site + "/api/FeedBack/FeedBack", TLoopbackHttpServer::Answer("{}"));
    // yt-dlp is published on the proxy, with the full service address as prefix.
    PublishYtDlp(QStringLiteral("2024.01.01"), &proxy, site);

    // The proxy URL carries a user and password; %3A is a percent-encoded colon inside the
    // password.
    TMainForm& form = Start(true, true, {}, proxy.ProxyUrl(QStringLiteral("bob:Pr0xy%3APass")));
    // A newer yt-dlp arrives through the proxy, so the engine update goes through it too.
    ASSERT_TRUE(
        WaitFor([&] { return Messages().contains(QStringLiteral("yt-dlp is updated to latest version.")); }, 30000));
    EXPECT_EQ(VersionOf(form.Session().ToolPaths().YTDlpPath), QStringLiteral("2024.01.01"));
    ASSERT_TRUE(WaitFor([&] { return !form.Progress().IsProgressVisible(); }));
    Command("C2")->trigger();
    auto* feedback = form.findChild<TFeedbackForm*>();
    ASSERT_NE(feedback, nullptr);
    feedback->findChild<QLineEdit*>(QStringLiteral("EmailEdit"))->setText(QStringLiteral("user@example.com"));
    feedback->findChild<QPlainTextEdit*>(QStringLiteral("MessageEdit"))->setPlainText(QStringLiteral("Hello"));
    QTest::mouseClick(feedback->findChild<QPushButton*>(QStringLiteral("SendBtn")), Qt::LeftButton);
    ASSERT_FALSE(FInteraction.Messages.isEmpty());
    EXPECT_EQ(FInteraction.Messages.last().Text, QStringLiteral("Thank you for your feedback!"));

    // The main server saw nothing: every request went to the proxy.
    EXPECT_TRUE(FServer.Requests().isEmpty());
    QStringList paths;
    for (const TLoopbackHttpServer::TRequest& request : proxy.Requests()) {
        // Strips the service address, leaving the path for the list below.
        paths.append(QString::fromUtf8(request.Target.mid(site.size())));
        // Each request carries Basic credentials built from the decoded user:password, with the
        // colon restored.
        EXPECT_EQ(request.Headers.value("proxy-authorization"), "Basic " + QByteArray("bob:Pr0xy:Pass").toBase64())
            << request.Target.constData();
    }
    for (const char* path : {"/version/latest/1", "/update/LATEST_VERSION", "/repos/yt-dlp/yt-dlp/releases/latest",
                             "/yt-dlp/yt-dlp/releases/download/2024.01.01/yt-dlp_linux",
                             "/yt-dlp/yt-dlp/releases/download/2024.01.01/SHA2-256SUMS", "/api/FeedBack/FeedBack"})
        EXPECT_TRUE(paths.contains(QLatin1String(path))) << path;
    // The password stays out of the log.
    EXPECT_FALSE(QString::fromUtf8(ReadFile(TLogger::Instance().FilePath())).contains(QStringLiteral("Pr0xy")));
}

TEST_F(UpdateCommandsTest, WithoutStartUpChecksTheRememberedFileIsTakenOnceTheWindowShows)
{
    TMainForm& form = Start(false, false, {FExportFile});
    // No checks at start, so the import follows the first show directly and fails once.
    EXPECT_TRUE(WaitFor([&] { return form.Session().ParamProjectFile().Path().isEmpty() && ImportErrors() == 1; }));
    EXPECT_EQ(LogFileCount(QStringLiteral("TMainForm.ImportRememberedExportFile ") + FExportFile), 1);
    // No check asked any service.
    EXPECT_TRUE(FServer.Requests().isEmpty());
}

TEST_F(UpdateCommandsTest, AnUpdatedEngineRunsFromThePerUserFolderFromThenOn)
{
    TMainForm& form = Start(false, false);
    // The engine already runs from the per-user folder before the update.
    ASSERT_EQ(form.Session().ToolPaths().YTDlpPath, form.Session().Folders().AppDataFolder + QStringLiteral("yt-dlp"));
    // The engine the program found on PATH or installed is not the one replaced.
    const QString installed = FInstall + QStringLiteral("/Tools/yt-dlp");
    // Publishes a newer yt-dlp, so the menu check updates it.
    PublishYtDlp(QStringLiteral("2024.01.01"));
    Command("U1")->trigger();
    ASSERT_TRUE(WaitForEngineCheck());
    EXPECT_TRUE(Messages().contains(QStringLiteral("yt-dlp is updated to latest version.")));
    // After the update the path is unchanged; only the file at that path was replaced.
    EXPECT_EQ(form.Session().ToolPaths().YTDlpPath, form.Session().Folders().AppDataFolder + QStringLiteral("yt-dlp"));
    EXPECT_EQ(VersionOf(form.Session().ToolPaths().YTDlpPath), QStringLiteral("2024.01.01"));
    // The install folder's copy still reports its old version.
    EXPECT_EQ(VersionOf(installed), QStringLiteral("2023.03.04"));
}

// Choosing Nightly in Settings takes yt-dlp's nightly builds at once; going back to Stable offers the
// latest stable release, older than the nightly build, and installs it once the user agreed.
TEST_F(UpdateCommandsTest, AnotherEngineChannelChosenInSettingsIsTakenAtOnce)
{
    TMainForm& form = Start(false, false);
    const QString nightly = QStringLiteral("2023.03.05.233102");
    // Nightly is published on its own source only.
    PublishNightly(nightly);
    ChooseChannel(QStringLiteral("Nightly"));
    // Choosing Nightly installs the nightly build without asking.
    ASSERT_TRUE(WaitFor([&] {
        return VersionOf(form.Session().ToolPaths().YTDlpPath) == nightly && !form.Progress().IsProgressVisible();
    })) << Messages().join('\n').toStdString();
    EXPECT_TRUE(ReadFile(FRoot + QStringLiteral("/data/NorvanVideoDownloader/settings.ini"))
                    .contains("EngineChannel=nightly\n"));
    EXPECT_EQ(FServer.RequestCount("/repos/yt-dlp/yt-dlp/releases/latest"), 0) << "the stable source was not asked";
    // No question came for this change.
    EXPECT_TRUE(FInteraction.Messages.isEmpty());

    // The one question that follows is answered Yes.
    FInteraction.Answers = {IUserInteraction::TAnswer::Yes};
    // The stable release is older than the installed nightly build, so going back to Stable asks
    // first.
    ChooseChannel(QStringLiteral("Stable"));
    ASSERT_TRUE(WaitFor([&] {
        return VersionOf(form.Session().ToolPaths().YTDlpPath) == QStringLiteral("2023.03.04") &&
               !form.Progress().IsProgressVisible();
    })) << Messages().join('\n').toStdString();
    ASSERT_EQ(FInteraction.Messages.size(), 1);
    EXPECT_EQ(FInteraction.Messages[0].Text, QStringLiteral("Go back to the stable yt-dlp 2023.03.04? The installed "
                                                            "yt-dlp 2023.03.05.233102 is a nightly build, newer than "
                                                            "the latest stable release."));
    EXPECT_EQ(FInteraction.Messages[0].Caption, QStringLiteral("Question"));
}

// A Yes to deno at start waits for the update checks of the start, so the two never share the
// progress dialog: deno is downloaded once the engines were checked.
TEST_F(UpdateCommandsTest, DenoWantedAtStartIsInstalledAfterTheStartUpChecks)
{
    // An installed engine newer than the one from SetUp, published as latest, so the engine check
    // finds nothing to update.
    WriteExecutable(FInstall + QStringLiteral("/Tools/yt-dlp"), EngineScript(QStringLiteral("2026.12.01")));
    PublishYtDlp(QStringLiteral("2026.12.01"));
    // deno is published on the main server from a folder of its own.
    TDenoRelease::Publish(FServer, TTestEnvironment::NewFolder(QStringLiteral("served")), QStringLiteral("v2.3.1"));
    // No runtime anywhere.
    const TEnvironmentValue path("PATH", QFile::encodeName(TTestEnvironment::NewFolder(QStringLiteral("nopath"))));
    FInteraction.Answers = {IUserInteraction::TAnswer::Yes};
    // Both start checks run. The declined version is set to this engine's own, so the only
    // question asked is the one about deno.
    TMainForm& form = Start(true, true, {}, {}, QStringLiteral("yt-dlp 2026.12.01"));
    const QString deno = form.Session().Folders().AppDataFolder + QStringLiteral("deno");
    ASSERT_TRUE(WaitFor([&] {
        return form.Session().Engine().JsRuntime().Path == deno && !form.Progress().IsProgressVisible();
    })) << Messages().join('\n').toStdString();
    ASSERT_EQ(FInteraction.Messages.size(), 1);
    EXPECT_EQ(FInteraction.Messages[0].Text,
              QStringLiteral("yt-dlp 2026.12.01 needs a JavaScript runtime for some sites. Install deno now?"));
    const QString logFile = TLogger::Instance().FilePath();
    // The log since this start, or the whole file when the logger moved to a new one.
    const QString log = QString::fromUtf8(ReadFile(logFile).mid(logFile == FLogMark.first ? FLogMark.second : 0));
    const qsizetype checked = log.indexOf(QStringLiteral("|yt-dlp is up to date"));
    const qsizetype downloaded = log.indexOf(QStringLiteral("|Downloading deno v2.3.1"));
    ASSERT_GE(checked, 0) << log.toStdString();
    // The download of deno is logged after yt-dlp's check ended.
    EXPECT_GT(downloaded, checked) << log.toStdString();
}

TEST_F(UpdateCommandsTest, AnOldEngineIsNamedOnceAtStartAndANoIsRememberedForItsVersion)
{
    // The engine of this test says 2023.03.04.
    FInteraction.Answers = {IUserInteraction::TAnswer::No};
    // An empty declined version, so the start asks about the engine's age.
    Start(false, false, {}, {}, QString());
    ASSERT_EQ(FInteraction.Messages.size(), 1);
    const QString question = FInteraction.Messages[0].Text;
    // The expected age in days, from the version's date to today.
    const int days = static_cast<int>(QDate(2023, 3, 4).daysTo(QDate::currentDate()));
    EXPECT_EQ(question, QStringLiteral("The download engine (yt-dlp 2023.03.04) is %1 days old; sites change often "
                                       "and an old engine fails. Update it now?")
                            .arg(days));
    EXPECT_EQ(FInteraction.Messages[0].Buttons, IUserInteraction::TButtons::YesNo);
    // The No is saved under the engine and version it was given for.
    EXPECT_TRUE(ReadFile(FRoot + QStringLiteral("/data/NorvanVideoDownloader/settings.ini"))
                    .contains("DeclinedEngineUpdate=yt-dlp 2023.03.04\n"));
    // No update follows a No: the server got no request at all.
    EXPECT_EQ(FServer.Requests().size(), 0) << "No runs no update";

    // The next start names it no more.
    Reopen();
    // Reopen keeps settings.ini, so the declined version holds and no second question is asked.
    EXPECT_EQ(FInteraction.Messages.size(), 1);
}

TEST_F(UpdateCommandsTest, SendFeedbackPacksTheLogsAndSendsThemWithTheWindowsVersion)
{
    // The feedback service accepts any post and answers with an empty JSON object.
    FServer.Route("/api/FeedBack/FeedBack", TLoopbackHttpServer::Answer("{}"));
    TMainForm& form = Start(false, false);
    TProgressWatch watch(form);
    // Opening feedback first packs the logs under a Please wait progress, which offers no Abort.
    Command("C2")->trigger();
    auto* feedback = form.findChild<TFeedbackForm*>();
    ASSERT_NE(feedback, nullptr);
    EXPECT_EQ(watch.Texts, QStringList{QStringLiteral("Please wait...")});
    EXPECT_FALSE(watch.AbortFor(QStringLiteral("Please wait...")));
    EXPECT_TRUE(feedback->isVisible());
    // The main window stays disabled while the feedback form is open.
    EXPECT_FALSE(form.isEnabled());
    const QByteArray package = ReadFile(feedback->TempZipFilePath());
    // The package starts with PK, as a zip archive does.
    EXPECT_TRUE(package.startsWith("PK"));
    // The current log file's name appears in the package.
    EXPECT_TRUE(package.contains(QFileInfo(TLogger::Instance().FilePath()).fileName().toUtf8()));

    feedback->findChild<QLineEdit*>(QStringLiteral("EmailEdit"))->setText(QStringLiteral("user@example.com"));
    feedback->findChild<QPlainTextEdit*>(QStringLiteral("MessageEdit"))->setPlainText(QStringLiteral("Hello"));
    QTest::mouseClick(feedback->findChild<QPushButton*>(QStringLiteral("SendBtn")), Qt::LeftButton);

    ASSERT_EQ(FServer.RequestCount("/api/FeedBack/FeedBack"), 1);
    const TLoopbackHttpServer::TRequest request = FServer.Requests().last();
    // The client id and secret come from the environment values set in SetUp.
    EXPECT_EQ(request.Headers.value("clientid"), QByteArray("client-id"));
    EXPECT_EQ(request.Headers.value("clientsecret"), QByteArray("client-secret"));
    const QJsonObject body = QJsonDocument::fromJson(request.Body).object();
    // The version sent is the status bar's first field.
    EXPECT_EQ(body.value(QStringLiteral("appVersion")).toString(), form.StatusText(0));
    EXPECT_EQ(body.value(QStringLiteral("email")).toString(), QStringLiteral("user@example.com"));
    // The zip is sent base64-encoded in zipFileContent, byte for byte the packed file.
    EXPECT_EQ(QByteArray::fromBase64(body.value(QStringLiteral("zipFileContent")).toString().trimmed().toLatin1()),
              package);
    ASSERT_FALSE(FInteraction.Messages.isEmpty());
    EXPECT_EQ(FInteraction.Messages.last().Text, QStringLiteral("Thank you for your feedback!"));
    // After the thank-you message the feedback form closes and the window is enabled again.
    EXPECT_FALSE(feedback->isVisible());
    EXPECT_TRUE(form.isEnabled());
}

} // namespace
