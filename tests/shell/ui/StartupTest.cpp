#include "base/Utils.Logger.h"
#include "common/ScriptedInteraction.h"
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"
#include "maintenance/Manager.LogList.h"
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

// A fresh per-user folder, temp folder and install folder for every test.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FRoot = TTestEnvironment::NewFolder(QStringLiteral("startup"));
        SetUserFolders(FRoot + QStringLiteral("/data"), FRoot + QStringLiteral("/tmp"));
        FInstall = FRoot + QStringLiteral("/install");
        FPath = FRoot + QStringLiteral("/path");
        QDir().mkpath(FPath);
        // Only our stand-ins can be found on PATH, so no test depends on what the machine has.
        FOldPath = qgetenv("PATH");
        qputenv("PATH", FPath.toLocal8Bit());
    }
    void TearDown() override
    {
        FForm.reset();
        qputenv("PATH", FOldPath);
        TLogger::Instance().Configure(QString(), QString(), QString(), 0);
    }

    void SetUserFolders(const QString& Data, const QString& Temp)
    {
        QDir().mkpath(Data);
        QDir().mkpath(Temp);
        qputenv("XDG_DATA_HOME", Data.toLocal8Bit());
        qputenv("TMPDIR", Temp.toLocal8Bit());
    }

    void Install(bool Tools = true, bool Database = true, const QByteArray& Langs = "en,English\nde,German\n")
    {
        QDir().mkpath(FInstall + QStringLiteral("/Tools"));
        QDir().mkpath(FInstall + QStringLiteral("/Data"));
        if (Tools) {
            WriteExecutable(FInstall + QStringLiteral("/Tools/yt-dlp"), "#!/bin/sh\necho installed-yt-dlp\n");
            WriteFile(FInstall + QStringLiteral("/Tools/ffmpeg"), "ffmpeg-v1");
        }
        if (Database) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(NORVAN_OUTPUT_DIR "/Data/data.db"), InstalledDb()));
        }
        if (!Langs.isNull())
            WriteFile(FInstall + QStringLiteral("/langs.txt"), Langs);
    }

    static void WriteExecutable(const QString& Path, const QByteArray& Content)
    {
        WriteFile(Path, Content);
        QFile(Path).setPermissions(QFile::permissions(Path) | QFileDevice::ExeOwner);
    }

    TMainForm& Start(const QStringList& Args = {})
    {
        FForm.reset();
        FInteraction.Messages.clear();
        FFolders = TAppFolders::Resolve(FInstall);
        FForm = std::make_unique<TMainForm>(FInteraction, FFolders);
        FForm->FormCreate(Args);
        return *FForm;
    }

    QString AppData() const { return FFolders.AppDataFolder; }
    QString InstalledDb() const { return FInstall + QStringLiteral("/Data/data.db"); }
    QString LogText() const
    {
        QString text;
        for (const QString& name : QDir(AppData()).entryList({QStringLiteral("*.nxlog")}, QDir::Files))
            text += QString::fromUtf8(ReadFile(AppData() + name));
        return text;
    }

    QString FRoot;
    QString FInstall;
    QString FPath;
    QByteArray FOldPath;
    TAppFolders FFolders;
    TScriptedInteraction FInteraction;
    std::unique_ptr<TMainForm> FForm;
};

} // namespace

TEST_F(StartupTest, FirstStartCreatesTheFoldersTheCopiesAndTheLogOfThisStart)
{
    Install();
    TMainForm& form = Start();
    EXPECT_FALSE(form.TerminateRequested());
    EXPECT_TRUE(FInteraction.Messages.isEmpty());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Norvan Video Downloader"));

    EXPECT_TRUE(QFileInfo(form.TempFolder()).isDir());
    EXPECT_FALSE(form.TempFolder().endsWith(QLatin1Char('/')));
    EXPECT_TRUE(QFileInfo(form.BackendOutputFolder()).isDir());
    EXPECT_EQ(form.BackendOutputFolder(), AppData() + QStringLiteral("BackendOutputs/"));
    // Settings, logs and transcripts are the user's alone.
    EXPECT_EQ(QFileInfo(AppData()).permissions() & 0x0077, 0);
    EXPECT_EQ(QFileInfo(form.BackendOutputFolder()).permissions() & 0x0077, 0);

    // The engine and the database run from the per-user copies; ffmpeg from the install folder.
    EXPECT_EQ(form.YTDlpPath(), AppData() + QStringLiteral("yt-dlp"));
    EXPECT_TRUE(QFileInfo(form.YTDlpPath()).isExecutable());
    EXPECT_EQ(ReadFile(form.YTDlpPath()), QByteArray("#!/bin/sh\necho installed-yt-dlp\n"));
    EXPECT_EQ(form.DbFilePath(), AppData() + QStringLiteral("data.db"));
    EXPECT_EQ(ReadFile(form.DbFilePath()), ReadFile(InstalledDb()));
    EXPECT_EQ(form.FFMpegPath(), FInstall + QStringLiteral("/Tools/ffmpeg"));
    EXPECT_EQ(ReadFile(AppData() + QStringLiteral("ffmpeg")), QByteArray("ffmpeg-v1"));

    // youtube-dl is neither installed nor on PATH: reported, start-up goes on. It is not the engine
    // in use, so a warning.
    EXPECT_EQ(form.YoutubeDlPath(), FInstall + QStringLiteral("/Tools/youtube-dl"));
    const QString log = LogText();
    EXPECT_TRUE(log.contains(QStringLiteral("|warn|TMainForm.CopyBackendsToAppData youtube-dl not found under tools|")))
        << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("yt-dlp not found")));
    const QStringList logs = QDir(AppData()).entryList({QStringLiteral("*.nxlog")}, QDir::Files);
    ASSERT_EQ(logs.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d_all\\.nxlog$"))
                    .match(logs[0])
                    .hasMatch());

    EXPECT_EQ(form.KnownLangCodes(), (QList<TLangCode>{{QStringLiteral("en"), QStringLiteral("English")},
                                                       {QStringLiteral("de"), QStringLiteral("German")}}));
    EXPECT_TRUE(form.TempFormats().isEmpty());
    EXPECT_EQ(form.StatusText(1), QStringLiteral("0 active downloads, Speed: N/A"));
}

TEST_F(StartupTest, LaterStartsReplaceAChangedDatabaseAndCopyFfmpegOnlyWhenItsSizeDiffers)
{
    Install();
    Start();
    const QString userDb = AppData() + QStringLiteral("data.db");
    const QString userFfmpeg = AppData() + QStringLiteral("ffmpeg");

    // Same size, other content: not copied again. The changed database is replaced.
    WriteFile(userFfmpeg, "ffmpeg-XX");
    QByteArray changed = ReadFile(userDb);
    changed[changed.size() - 1] = char(changed[changed.size() - 1] ^ 0x55);
    WriteFile(userDb, changed);
    TMainForm& second = Start();
    EXPECT_EQ(ReadFile(userFfmpeg), QByteArray("ffmpeg-XX"));
    EXPECT_EQ(ReadFile(userDb), ReadFile(InstalledDb()));
    EXPECT_EQ(second.DbFilePath(), userDb);

    // Another size: copied over.
    WriteFile(FInstall + QStringLiteral("/Tools/ffmpeg"), "ffmpeg-version-2");
    Start();
    EXPECT_EQ(ReadFile(userFfmpeg), QByteArray("ffmpeg-version-2"));

    // A per-user engine (an updated one) is kept, not overwritten by the installed one.
    WriteExecutable(AppData() + QStringLiteral("yt-dlp"), "#!/bin/sh\necho updated\n");
    TMainForm& fourth = Start();
    EXPECT_EQ(ReadFile(fourth.YTDlpPath()), QByteArray("#!/bin/sh\necho updated\n"));
}

TEST_F(StartupTest, MissingInstalledFilesAreLoggedAndNothingThatShouldStayIsDeleted)
{
    Install(/*Tools=*/false, /*Database=*/false, /*Langs=*/QByteArray());
    WriteExecutable(FPath + QStringLiteral("/yt-dlp"), "#!/bin/sh\n");
    WriteExecutable(FPath + QStringLiteral("/ffmpeg"), "#!/bin/sh\n");
    TMainForm& form = Start();
    EXPECT_FALSE(form.TerminateRequested());
    EXPECT_TRUE(form.KnownLangCodes().isEmpty());
    // Engines and ffmpeg come from PATH when the install folder has none.
    EXPECT_EQ(form.YTDlpPath(), FPath + QStringLiteral("/yt-dlp"));
    EXPECT_EQ(form.FFMpegPath(), FPath + QStringLiteral("/ffmpeg"));
    EXPECT_EQ(form.DbFilePath(), FInstall + QStringLiteral("/Data/data.db"));
    const QString log = LogText();
    // Taken from PATH, as on a normal Linux install: one line naming it, no error.
    for (const QString& line :
         {QStringLiteral("|info|TMainForm.CopyBackendsToAppData yt-dlp from PATH: %1/yt-dlp|").arg(FPath),
          QStringLiteral("|info|TMainForm.CopyBackendsToAppData ffmpeg from PATH: %1/ffmpeg|").arg(FPath),
          QStringLiteral("|error|TMainForm.CopyBackendsToAppData FInterfaceFormatsFilePath not found|"),
          QStringLiteral("|error|TMainForm.LoadKnownLangCodes Cannot read ")})
        EXPECT_TRUE(log.contains(line)) << line.toStdString() << "\n" << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("yt-dlp not found"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("ffmpeg not found"))) << log.toStdString();
    EXPECT_TRUE(
        log.contains(QStringLiteral("|warn|TMainForm.CopyBackendsToAppData youtube-dl not found under tools|")));

    // The engine in use found nowhere is an error.
    QFile::remove(FPath + QStringLiteral("/yt-dlp"));
    for (const QString& name : QDir(AppData()).entryList({QStringLiteral("*.nxlog")}))
        QFile::remove(AppData() + name);
    Start();
    EXPECT_TRUE(
        LogText().contains(QStringLiteral("|error|TMainForm.CopyBackendsToAppData yt-dlp not found under tools|")));
    WriteFile(AppData() + QStringLiteral("settings.ini"), "[General]\nUseYoutubeDl2=1\n");
    for (const QString& name : QDir(AppData()).entryList({QStringLiteral("*.nxlog")}))
        QFile::remove(AppData() + name);
    Start();
    EXPECT_TRUE(
        LogText().contains(QStringLiteral("|error|TMainForm.CopyBackendsToAppData youtube-dl not found under tools|")));
    EXPECT_TRUE(
        LogText().contains(QStringLiteral("|warn|TMainForm.CopyBackendsToAppData yt-dlp not found under tools|")));
    QFile::remove(AppData() + QStringLiteral("settings.ini"));

    // A per-user database with no installed one to compare with stays in use.
    WriteFile(AppData() + QStringLiteral("data.db"), "user catalogue");
    TMainForm& again = Start();
    EXPECT_EQ(again.DbFilePath(), AppData() + QStringLiteral("data.db"));
    EXPECT_EQ(ReadFile(AppData() + QStringLiteral("data.db")), QByteArray("user catalogue"));
}

TEST_F(StartupTest, KnownLanguagesFromLangsTxt)
{
    const struct {
        const char* Line;
        const char* Code; // null: ignored
        const char* Name;
    } cases[] = {
        {"en,English", "en", "English"},
        {"  pt-BR,Portuguese (Brazil)\t\r", "pt-BR", "Portuguese (Brazil)"},
        {"\x01zh-Hans,Chinese (Simplified)\x02", "zh-Hans", "Chinese (Simplified)"},
        {"en English", nullptr, nullptr},
        {"a,b,c", nullptr, nullptr},
        {"", nullptr, nullptr},
        {",", "", ""},
        {"x, spaced name ", "x", " spaced name"},
    };
    for (const auto& c : cases) {
        TLangCode code;
        const bool parsed = TStartup::ParseLangLine(QString::fromUtf8(c.Line), code);
        EXPECT_EQ(parsed, c.Code != nullptr) << c.Line;
        if (parsed && c.Code) {
            EXPECT_EQ(code, (TLangCode{QString::fromUtf8(c.Code), QString::fromUtf8(c.Name)})) << c.Line;
        }
    }

    // A whole file with a byte-order mark and CR LF line ends keeps its order.
    Install(true, true,
            "\xEF\xBB\xBF"
            "fr,French\r\nbad line\r\nja,Japanese\r\n");
    EXPECT_EQ(Start().KnownLangCodes(), (QList<TLangCode>{{QStringLiteral("fr"), QStringLiteral("French")},
                                                          {QStringLiteral("ja"), QStringLiteral("Japanese")}}));
    // The shipped list is real and contains the regional codes.
    QString error;
    const QList<TLangCode> shipped =
        TStartup::LoadKnownLangCodes(QStringLiteral(NORVAN_OUTPUT_DIR "/langs.txt"), error);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_GE(shipped.size(), 60);
    QStringList codes;
    for (const TLangCode& code : shipped)
        codes << code.Code;
    for (const char* code : {"en", "pt-BR", "zh-Hans", "zh-Hant", "es-419", "fr", "de", "ja", "ar"})
        EXPECT_TRUE(codes.contains(QLatin1String(code))) << code;
}

TEST_F(StartupTest, CommandLineRegistersTheFileTypeOrRemembersAnExportFile)
{
    Install();
    const QString upper = FRoot + QStringLiteral("/List.NVF");
    const QString text = FRoot + QStringLiteral("/list.txt");
    WriteFile(upper, "x");
    WriteFile(text, "x");
    const QString mimePackage = FRoot + QStringLiteral("/data/mime/packages/NYDFile.xml");
    const struct {
        QStringList Args;
        bool Terminate;
        QString Remembered;
        bool Registered;
    } cases[] = {
        {{QStringLiteral("/FILEASC")}, false, QString(), false},
        {{upper, QStringLiteral("/fileasc")}, false, upper, false},
        {{FRoot + QStringLiteral("/missing.nvf")}, false, QString(), false},
        {{text}, false, QString(), false},
        {{}, false, QString(), false},
        {{QStringLiteral("/fileasc")}, true, QString(), true},
    };
    for (const auto& c : cases) {
        TMainForm& form = Start(c.Args);
        EXPECT_EQ(form.TerminateRequested(), c.Terminate) << c.Args.join(' ').toStdString();
        EXPECT_EQ(form.ParamProjectFilePath(), c.Remembered) << c.Args.join(' ').toStdString();
        EXPECT_EQ(QFileInfo::exists(mimePackage), c.Registered) << c.Args.join(' ').toStdString();
    }
    // "/fileasc" still ran the other start-up steps.
    EXPECT_TRUE(QFileInfo::exists(AppData() + QStringLiteral("data.db")));
}

TEST_F(StartupTest, FoldersThatCannotBeCreatedEndTheProgramWithAFatalError)
{
    Install();
    const QString blocker = FRoot + QStringLiteral("/a-file");
    WriteFile(blocker, "x");
    const struct {
        QString Data;
        QString Temp;
        const char* Text;
    } cases[] = {
        {FRoot + QStringLiteral("/data"), blocker, "Unable to access temp folder."},
        {blocker, FRoot + QStringLiteral("/tmp"), "Unable to access appdata folder."},
    };
    for (const auto& c : cases) {
        qputenv("XDG_DATA_HOME", c.Data.toLocal8Bit());
        qputenv("TMPDIR", c.Temp.toLocal8Bit());
        TMainForm& form = Start();
        EXPECT_TRUE(form.TerminateRequested()) << c.Text;
        ASSERT_FALSE(FInteraction.Messages.isEmpty()) << c.Text;
        EXPECT_EQ(FInteraction.Messages.first().Text, QLatin1String(c.Text));
        EXPECT_EQ(FInteraction.Messages.first().Caption, QStringLiteral("Fatal Error"));
        EXPECT_EQ(FInteraction.Messages.first().Icon, IUserInteraction::TIcon::Error);
    }
    EXPECT_EQ(ReadFile(blocker), QByteArray("x"));

    // The engine-output folder alone.
    SetUserFolders(FRoot + QStringLiteral("/data2"), FRoot + QStringLiteral("/tmp"));
    WriteFile(FRoot + QStringLiteral("/data2/NorvanVideoDownloader/BackendOutputs"), "x");
    TMainForm& form = Start();
    EXPECT_TRUE(form.TerminateRequested());
    ASSERT_EQ(FInteraction.Messages.size(), 1);
    EXPECT_EQ(FInteraction.Messages.first().Text, QStringLiteral("Unable to access appdata folder2."));
}

TEST_F(StartupTest, FirstShowClearsTempFilesAndOldLogsAndShowsTheVersion)
{
    Install();
    const QDateTime now = QDateTime::currentDateTime();
    const QString data = FRoot + QStringLiteral("/data/NorvanVideoDownloader/");
    const QString temp = FRoot + QStringLiteral("/tmp/NorvanVideoDownloader-%1/").arg(::geteuid());
    WriteFile(temp + QStringLiteral("preview.jpeg"), "x");
    WriteFile(temp + QStringLiteral("{GUID}.part"), "x");
    WriteFile(temp + QStringLiteral("sub/kept.txt"), "x");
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
        SetFileTime(f.Path, now.addSecs(-3600 * f.HoursAgo));
    }

    TMainForm& form = Start();
    form.show();
    QCoreApplication::processEvents();

    for (const auto& f : files)
        EXPECT_EQ(QFileInfo::exists(f.Path), f.Stays) << f.Path.toStdString();
    EXPECT_FALSE(QFileInfo::exists(temp + QStringLiteral("preview.jpeg")));
    EXPECT_FALSE(QFileInfo::exists(temp + QStringLiteral("{GUID}.part")));
    EXPECT_TRUE(QFileInfo::exists(temp + QStringLiteral("sub/kept.txt")));

    ASSERT_GE(form.Logs().Count(), 2);
    EXPECT_EQ(form.Logs().Items()[0].Msg, QStringLiteral("Clearing temp folder..."));
    EXPECT_EQ(form.Logs().Items()[1].Msg, QStringLiteral("Removed 2, failed 0."));
    EXPECT_EQ(form.Logs().Items()[1].LogType, ltInfo);
    const QString log = LogText();
    EXPECT_TRUE(log.contains(QStringLiteral("|info|TMainForm.ClearOldLogs.|")));
    EXPECT_TRUE(log.contains(QStringLiteral("|info|TMainForm.ClearOldBackendOutputs|")));
    // This start's own log file is never old.
    EXPECT_EQ(QDir(data).entryList({QStringLiteral("*.nxlog")}).size(), 2);

    EXPECT_TRUE(form.StatusText(0).startsWith(QStringLiteral("Norvan Video Downloader 1.1.2.")));
    EXPECT_GT(form.StatusText(0).size(), QStringLiteral("Norvan Video Downloader 1.1.2.").size());
}

TEST_F(StartupTest, WindowPlacementIsSavedOnCloseAndRestoredAtTheNextStart)
{
    Install();
    TMainForm& form = Start();
    form.show();
    form.resize(900, 640);
    QCoreApplication::processEvents();
    form.close();
    ASSERT_TRUE(QFileInfo::exists(AppData() + QStringLiteral("pos1.ini")));

    TMainForm& next = Start();
    next.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(next.size(), QSize(900, 640));
}

TEST_F(StartupTest, MainWindowLayoutAndCommands)
{
    Install();
    TMainForm& form = Start();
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
    EXPECT_FALSE(form.findChild<QAction*>(QStringLiteral("StopAllBtn"))->isVisible());
    EXPECT_EQ(form.findChild<QToolBar*>(QStringLiteral("TopToolBar"))->height(), 60);

    // Exit closes the window.
    form.show();
    QCoreApplication::processEvents();
    form.findChild<QAction*>(QStringLiteral("E4"))->trigger();
    EXPECT_FALSE(form.isVisible());
}

TEST_F(StartupTest, ASecondStartHandsItsArgumentsToTheRunningInstanceAndEnds)
{
    Install();
    const QString exportFile = FRoot + QStringLiteral("/handed.nvf");
    WriteFile(exportFile, "x");
    TMainForm& form = Start();
    TSingleInstance running(AppData());
    ASSERT_TRUE(running.Start({}));
    QObject::connect(&running, &TSingleInstance::CmdLineReceived, &form, &TMainForm::JvAppInstances1CmdLineReceived);
    QSignalSpy received(&running, &TSingleInstance::CmdLineReceived);

    // The real program, started a second time for the same user, in another folder with a relative
    // path, as typed in a terminal.
    QProcess second;
    second.setWorkingDirectory(FRoot);
    second.start(QStringLiteral(NORVAN_PROGRAM_PATH), {QStringLiteral("handed.nvf"), QStringLiteral("ignored")});
    ASSERT_TRUE(second.waitForStarted(WaitLimit(10000)));
    // The running instance serves its events meanwhile, as the main window's loop does.
    if (received.isEmpty())
        received.wait(WaitLimit(10000));
    if (second.state() != QProcess::NotRunning) {
        ASSERT_TRUE(second.waitForFinished(WaitLimit(10000)));
    }
    EXPECT_EQ(second.exitCode(), 0);
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received.first().first().toStringList(), (QStringList{exportFile, QStringLiteral("ignored")}));
    // The handed file was imported at once, and forgotten: it is no archive, so one error says so.
    EXPECT_TRUE(form.ParamProjectFilePath().isEmpty());
    ASSERT_EQ(FInteraction.Messages.size(), 1);
    EXPECT_EQ(FInteraction.Messages[0].Caption, QStringLiteral("Error"));
    EXPECT_TRUE(FInteraction.Messages[0].Text.contains(exportFile)) << FInteraction.Messages[0].Text.toStdString();
    // The second start ran none of its own start-up steps: one log file, the first's.
    EXPECT_EQ(QDir(AppData()).entryList({QStringLiteral("*.nxlog")}).size(), 1);

    // An empty hand-over and a path that is not an export file import nothing.
    form.JvAppInstances1CmdLineReceived({});
    form.JvAppInstances1CmdLineReceived({FRoot + QStringLiteral("/data")});
    EXPECT_TRUE(form.ParamProjectFilePath().isEmpty());
    EXPECT_EQ(FInteraction.Messages.size(), 1);
}

TEST_F(StartupTest, AnExceptionThatEscapesAHandlerIsShownAndTheProgramGoesOn)
{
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
    app->SetInteraction(&FInteraction);
    TThrowing target;
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    app->SetInteraction(nullptr);
    ASSERT_EQ(FInteraction.Messages.size(), 1);
    EXPECT_EQ(FInteraction.Messages.first().Text, QStringLiteral("Cannot create file \"x.csv\"."));
}

TEST_F(StartupTest, TheProgramStartsOffscreenWithEmptyFoldersAndLeavesThePerUserFolderInPlace)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("NORVAN_QUIT_AFTER_SHOW"), QStringLiteral("1"));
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
    ASSERT_EQ(entries.size(), 5) << entries.join(' ').toStdString();
    EXPECT_TRUE(entries.contains(QStringLiteral("BackendOutputs")));
    EXPECT_TRUE(entries.contains(QStringLiteral("pref.dat")));
    EXPECT_TRUE(entries.contains(QStringLiteral("data.db")));
    EXPECT_TRUE(entries.contains(QStringLiteral("pos1.ini")));
    EXPECT_EQ(entries.filter(QRegularExpression(QStringLiteral("_all\\.nxlog$"))).size(), 1);
    const QFileInfo temp(FRoot + QStringLiteral("/tmp/NorvanVideoDownloader-") + QString::number(::geteuid()));
    EXPECT_TRUE(temp.isDir());
    EXPECT_EQ(temp.permissions() & 0x0077, 0) << "no other user may enter the temporary folder";
}
