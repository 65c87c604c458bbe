#include "base/Utils.Platform.h"
#include "common/ScriptedInteraction.h"
#include "common/StartupFolders.h"
#include "common/TestEnvironment.h"
#include "model/Manager.Settings.h"
#include "model/Types.Settings.h"
#include "shell/Main.EngineInUse.h"
#include "shell/Main.Session.h"
#include "shell/Main.Startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

#include <unistd.h>

namespace {

// The start-up of the run without a window: what the session does before the program shows anything.
class SessionStartTest : public TStartupFolders {
protected:
    void TearDown() override
    {
        FSession.reset();
        TStartupFolders::TearDown();
    }

    TSession& Start(const QStringList& Args = {})
    {
        FSession.reset();
        FInteraction.Messages.clear();
        FSession = std::make_unique<TSession>(FInteraction, TAppFolders::Resolve(FInstall));
        FSession->Start(Args);
        return *FSession;
    }

    TScriptedInteraction FInteraction;
    std::unique_ptr<TSession> FSession;
};

} // namespace

TEST_F(SessionStartTest, FirstStartCreatesTheFoldersTheCopiesAndTheLogOfThisStart)
{
    Install();
    TSession& session = Start();
    EXPECT_FALSE(session.TerminateRequested());
    EXPECT_TRUE(FInteraction.Messages.isEmpty());

    EXPECT_TRUE(QFileInfo(session.TempFolder()).isDir());
    EXPECT_FALSE(session.TempFolder().endsWith(QLatin1Char('/')));
    EXPECT_TRUE(QFileInfo(session.BackendOutputFolder()).isDir());
    EXPECT_EQ(session.BackendOutputFolder(), AppData() + QStringLiteral("BackendOutputs/"));
    // Settings, logs and transcripts are the user's alone.
    EXPECT_EQ(QFileInfo(AppData()).permissions() & 0x0077, 0);
    EXPECT_EQ(QFileInfo(session.BackendOutputFolder()).permissions() & 0x0077, 0);

    // The engine and the database run from the per-user copies; ffmpeg from the install folder.
    EXPECT_EQ(session.ToolPaths().YTDlpPath, AppData() + QStringLiteral("yt-dlp"));
    EXPECT_TRUE(QFileInfo(session.ToolPaths().YTDlpPath).isExecutable());
    EXPECT_EQ(ReadFile(session.ToolPaths().YTDlpPath), QByteArray("#!/bin/sh\necho installed-yt-dlp\n"));
    EXPECT_EQ(session.ToolPaths().DbFilePath, AppData() + QStringLiteral("data.db"));
    EXPECT_EQ(ReadFile(session.ToolPaths().DbFilePath), ReadFile(InstalledDb()));
    EXPECT_EQ(session.ToolPaths().FFMpegPath, FInstall + QStringLiteral("/Tools/ffmpeg"));
    EXPECT_EQ(ReadFile(AppData() + QStringLiteral("ffmpeg")), QByteArray("ffmpeg-v1"));

    // youtube-dl is neither installed nor on PATH: reported, start-up goes on. It is not the engine
    // in use, so a warning.
    EXPECT_EQ(session.ToolPaths().YoutubeDlPath, FInstall + QStringLiteral("/Tools/youtube-dl"));
    const QString log = LogText();
    EXPECT_TRUE(log.contains(QStringLiteral("|warn|TMainForm.CopyBackendsToAppData youtube-dl not found under tools|")))
        << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("yt-dlp not found")));
    const QStringList logs = QDir(AppData()).entryList({QStringLiteral("*.nxlog")}, QDir::Files);
    ASSERT_EQ(logs.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d_all\\.nxlog$"))
                    .match(logs[0])
                    .hasMatch());

    EXPECT_EQ(session.KnownLangCodes(), (QList<TLangCode>{{QStringLiteral("en"), QStringLiteral("English")},
                                                          {QStringLiteral("de"), QStringLiteral("German")}}));
    EXPECT_TRUE(session.TempFormats().isEmpty());
}

TEST_F(SessionStartTest, LaterStartsReplaceAChangedDatabaseAndCopyFfmpegOnlyWhenItsSizeDiffers)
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
    TSession& second = Start();
    EXPECT_EQ(ReadFile(userFfmpeg), QByteArray("ffmpeg-XX"));
    EXPECT_EQ(ReadFile(userDb), ReadFile(InstalledDb()));
    EXPECT_EQ(second.ToolPaths().DbFilePath, userDb);

    // Another size: copied over.
    WriteFile(FInstall + QStringLiteral("/Tools/ffmpeg"), "ffmpeg-version-2");
    Start();
    EXPECT_EQ(ReadFile(userFfmpeg), QByteArray("ffmpeg-version-2"));

    // A per-user engine (an updated one) is kept, not overwritten by the installed one.
    WriteExecutable(AppData() + QStringLiteral("yt-dlp"), "#!/bin/sh\necho updated\n");
    TSession& fourth = Start();
    EXPECT_EQ(ReadFile(fourth.ToolPaths().YTDlpPath), QByteArray("#!/bin/sh\necho updated\n"));
}

TEST_F(SessionStartTest, MissingInstalledFilesAreLoggedAndNothingThatShouldStayIsDeleted)
{
    Install(/*Tools=*/false, /*Database=*/false, /*Langs=*/QByteArray());
    WriteExecutable(FPath + QStringLiteral("/yt-dlp"), "#!/bin/sh\n");
    WriteExecutable(FPath + QStringLiteral("/ffmpeg"), "#!/bin/sh\n");
    TSession& session = Start();
    EXPECT_FALSE(session.TerminateRequested());
    EXPECT_TRUE(session.KnownLangCodes().isEmpty());
    // Engines and ffmpeg come from PATH when the install folder has none.
    EXPECT_EQ(session.ToolPaths().YTDlpPath, FPath + QStringLiteral("/yt-dlp"));
    EXPECT_EQ(session.ToolPaths().FFMpegPath, FPath + QStringLiteral("/ffmpeg"));
    EXPECT_EQ(session.ToolPaths().DbFilePath, FInstall + QStringLiteral("/Data/data.db"));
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
    TSession& again = Start();
    EXPECT_EQ(again.ToolPaths().DbFilePath, AppData() + QStringLiteral("data.db"));
    EXPECT_EQ(ReadFile(AppData() + QStringLiteral("data.db")), QByteArray("user catalogue"));
}

// Older builds kept a finished file that could not be moved in "Kept/" of their temporary folder,
// which the system empties at a reboot: the start moves them into "Kept files/" of the per-user
// folder, from this run's temporary folder, a crashed run's and the one every user shared before,
// each under a name no file there has. A move that fails loses nothing: the file stays, and so
// does the crashed run's folder, until a start that can move them.
TEST_F(SessionStartTest, FilesAnOlderBuildKeptInTheTemporaryFolderMoveToKeptFiles)
{
    Install();
    const QString tmp = FRoot + QStringLiteral("/tmp/");
    const QString temp = tmp + QStringLiteral("NorvanVideoDownloader-") + UserIdText();
    const QString crashed = temp + QStringLiteral("-Ab12Cd");
    const QString shared = tmp + QStringLiteral("NorvanVideoDownloader");
    const QString keptFiles = AppData() + QStringLiteral("Kept files/");
    WriteFile(temp + QStringLiteral("/Kept/clip.mp4"), "kept by an older build");
    WriteFile(crashed + QStringLiteral("/Kept/clip.mp4"), "kept by a crashed run");
    WriteFile(shared + QStringLiteral("/Kept/song.m4a"), "kept before the folder was the user's");
    // No folder for them yet: a file has its name.
    WriteFile(AppData() + QStringLiteral("Kept files"), "in the way");

    Start();
    for (const QString& stays : {temp + QStringLiteral("/Kept/clip.mp4"), crashed + QStringLiteral("/Kept/clip.mp4"),
                                 shared + QStringLiteral("/Kept/song.m4a")})
        EXPECT_TRUE(QFileInfo::exists(stays)) << stays.toStdString();
    EXPECT_TRUE(LogText().contains(QStringLiteral("TMainForm.MoveOldKeptFiles"))) << "the failure is logged";

    QFile::remove(AppData() + QStringLiteral("Kept files"));
    WriteFile(keptFiles + QStringLiteral("clip.mp4"), "kept by this build");
    Start();
    EXPECT_EQ(ReadFile(keptFiles + QStringLiteral("clip.mp4")), "kept by this build");
    QStringList kept = QDir(keptFiles).entryList(QDir::Files);
    kept.sort();
    EXPECT_EQ(kept, QStringList({"clip.mp4", "clip_1.mp4", "clip_2.mp4", "song.m4a"}));
    QStringList contents;
    for (const QString& name : kept.mid(1, 2))
        contents.append(QString::fromUtf8(ReadFile(keptFiles + name)));
    contents.sort();
    EXPECT_EQ(contents, QStringList({"kept by a crashed run", "kept by an older build"}));
    EXPECT_EQ(ReadFile(keptFiles + QStringLiteral("song.m4a")), "kept before the folder was the user's");
    EXPECT_EQ(QFileInfo(keptFiles).permissions() & 0x0077, 0) << "the user's alone";
    EXPECT_FALSE(QFileInfo::exists(temp + QStringLiteral("/Kept")));
    EXPECT_FALSE(QFileInfo::exists(shared + QStringLiteral("/Kept")));
    EXPECT_FALSE(QFileInfo::exists(crashed));

    // Another user's folder of the name every user shared is not this user's to empty.
    if (::geteuid() == 0) {
        WriteFile(shared + QStringLiteral("/Kept/theirs.mp4"), "another user's");
        ASSERT_EQ(::chown(QFile::encodeName(shared + QStringLiteral("/Kept")).constData(), 65534, 65534), 0);
        Start();
        EXPECT_TRUE(QFileInfo::exists(shared + QStringLiteral("/Kept/theirs.mp4")));
        EXPECT_FALSE(QFileInfo::exists(keptFiles + QStringLiteral("theirs.mp4")));
    }
}

TEST_F(SessionStartTest, KnownLanguagesFromLangsTxt)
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

TEST_F(SessionStartTest, CommandLineRegistersTheFileTypeOrRemembersAnExportFile)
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
        TSession& session = Start(c.Args);
        EXPECT_EQ(session.TerminateRequested(), c.Terminate) << c.Args.join(' ').toStdString();
        EXPECT_EQ(session.ParamProjectFile().Path(), c.Remembered) << c.Args.join(' ').toStdString();
        EXPECT_EQ(QFileInfo::exists(mimePackage), c.Registered) << c.Args.join(' ').toStdString();
    }
    // "/fileasc" still ran the other start-up steps.
    EXPECT_TRUE(QFileInfo::exists(AppData() + QStringLiteral("data.db")));
}

TEST_F(SessionStartTest, FoldersThatCannotBeCreatedEndTheProgramWithAFatalError)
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
        TSession& session = Start();
        EXPECT_TRUE(session.TerminateRequested()) << c.Text;
        ASSERT_FALSE(FInteraction.Messages.isEmpty()) << c.Text;
        EXPECT_EQ(FInteraction.Messages.first().Text, QLatin1String(c.Text));
        EXPECT_EQ(FInteraction.Messages.first().Caption, QStringLiteral("Fatal Error"));
        EXPECT_EQ(FInteraction.Messages.first().Icon, IUserInteraction::TIcon::Error);
    }
    EXPECT_EQ(ReadFile(blocker), QByteArray("x"));

    // The engine-output folder alone.
    SetUserFolders(FRoot + QStringLiteral("/data2"), FRoot + QStringLiteral("/tmp"));
    WriteFile(FRoot + QStringLiteral("/data2/NorvanVideoDownloader/BackendOutputs"), "x");
    TSession& session = Start();
    EXPECT_TRUE(session.TerminateRequested());
    ASSERT_EQ(FInteraction.Messages.size(), 1);
    EXPECT_EQ(FInteraction.Messages.first().Text, QStringLiteral("Unable to access appdata folder2."));
}

// A saved setting, or a settings.ini changed on disk and read again, reaches whoever follows the
// settings through one signal; the engine is probed again only when the choice of engine changed.
TEST_F(SessionStartTest, ChangedSettingsAreRelayedAndOnlyAnotherEngineIsProbedAgain)
{
    Install();
    const QString calls = FRoot + QStringLiteral("/engine-calls");
    // A probe asks yt-dlp for its version and then for the options it knows: the version calls count.
    WriteExecutable(
        FInstall + QStringLiteral("/Tools/yt-dlp"),
        ("#!/bin/sh\ncase \"$*\" in *--version*) echo yt-dlp >> '" + calls + "';; esac\necho 2024.01.01\n").toUtf8());
    WriteExecutable(
        FInstall + QStringLiteral("/Tools/youtube-dl"),
        ("#!/bin/sh\ncase \"$*\" in *--version*) echo youtube-dl >> '" + calls + "';; esac\necho 2021.12.17\n")
            .toUtf8());
    const auto engineCalls = [&] { return QString::fromUtf8(ReadFile(calls)).split('\n', Qt::SkipEmptyParts); };
    TSession& session = Start();
    QSignalSpy changed(&session, &TSession::SettingsChanged);
    session.Engine().ProbeEngine(false);
    session.Engine().WaitForEngineProbe();
    EXPECT_EQ(session.Engine().EngineVersion(), QStringLiteral("2024.01.01"));
    ASSERT_EQ(engineCalls(), QStringList({"yt-dlp"}));

    TSettingsManager& store = session.SettingsManager();
    store.Settings().SpeedLimit = 500;
    store.Save();
    EXPECT_EQ(changed.size(), 1);
    session.Engine().WaitForEngineProbe();
    EXPECT_EQ(engineCalls(), QStringList({"yt-dlp"})) << "the same engine is not probed again";

    store.Settings().UseYoutubeDl = true;
    store.Save();
    EXPECT_EQ(changed.size(), 2);
    session.Engine().WaitForEngineProbe();
    EXPECT_EQ(session.Engine().EngineVersion(), QStringLiteral("2021.12.17"));
    EXPECT_EQ(engineCalls(), QStringList({"yt-dlp", "youtube-dl"}));

    // Another hand changes the file; the next read relays it, and a read of the same file does not.
    WriteFile(AppData() + QStringLiteral("settings.ini"), "[General]\nUseYoutubeDl2=0\n");
    store.Load();
    store.Load();
    EXPECT_EQ(changed.size(), 3);
    session.Engine().WaitForEngineProbe();
    EXPECT_EQ(session.Engine().EngineVersion(), QStringLiteral("2024.01.01"));
    EXPECT_EQ(engineCalls(), QStringList({"yt-dlp", "youtube-dl", "yt-dlp"}));
}
