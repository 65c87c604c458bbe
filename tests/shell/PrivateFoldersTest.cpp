#include "base/Utils.FolderLock.h"
#include "base/Utils.Platform.h"
#include "commandline/Commandline.Generator.h"
#include "commandline/Commandline.Prepare.h"
#include "common/ForbiddenRights.h"
#include "common/TestCatalogue.h"
#include "common/TestEnvironment.h"
#include "common/UserCookiesFile.h"
#include "common/WaitFor.h"
#include "model/Types.Settings.h"
#include "process/Process.EngineConfigFile.h"
#include "shell/Main.SingleInstance.h"
#include "shell/Main.Startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QFileDevice::Permissions OthersRights(const QString& Path)
{
    return QFileInfo(Path).permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
}

// Restores an environment variable when the test ends.
class TSavedVariable {
public:
    explicit TSavedVariable(const char* Name)
        : FName(Name)
        , FValue(qgetenv(Name))
    {
    }
    ~TSavedVariable() { qputenv(FName, FValue); }

private:
    const char* FName;
    QByteArray FValue;
};

// Other users share the system's temporary folder: the program's own folder there is the user's
// alone, and a name someone else took first, or a link planted under it, is not used.
TEST(PrivateFolders, TheTempFolderIsTheUsersAloneWhateverWasThereBefore)
{
    const QString base = TTestEnvironment::NewFolder(QStringLiteral("shared-tmp"));
    QString note;
    TFolderLock lock;

    QString fresh = base + QStringLiteral("/fresh");
    ASSERT_TRUE(TStartup::ForceTempFolder(fresh, note, lock));
    EXPECT_EQ(fresh, base + QStringLiteral("/fresh"));
    EXPECT_EQ(OthersRights(fresh), 0);
    EXPECT_TRUE(note.isEmpty());

    QString open = base + QStringLiteral("/open");
    ASSERT_TRUE(QDir().mkpath(open));
    QFile::setPermissions(open, QFileDevice::Permissions(0x7777));
    ASSERT_TRUE(TStartup::ForceTempFolder(open, note, lock));
    EXPECT_EQ(open, base + QStringLiteral("/open")) << "the user's own folder with too open rights is mended";
    EXPECT_EQ(OthersRights(open), 0);

    const QString elsewhere = TTestEnvironment::NewFolder(QStringLiteral("elsewhere"));
    QString link = base + QStringLiteral("/link");
    ASSERT_TRUE(QFile::link(elsewhere, link));
    ASSERT_TRUE(TStartup::ForceTempFolder(link, note, lock));
    EXPECT_NE(link, base + QStringLiteral("/link")) << "a planted link is not followed";
    EXPECT_TRUE(link.startsWith(base + QStringLiteral("/link-")));
    EXPECT_EQ(OthersRights(link), 0);
    EXPECT_FALSE(note.isEmpty());

    if (::geteuid() == 0) {
        // Only root can make a folder that belongs to someone else.
        QString taken = base + QStringLiteral("/taken");
        ASSERT_TRUE(QDir().mkpath(taken));
        ASSERT_EQ(::chown(QFile::encodeName(taken).constData(), 65534, 65534), 0);
        ASSERT_TRUE(TStartup::ForceTempFolder(taken, note, lock));
        EXPECT_TRUE(taken.startsWith(base + QStringLiteral("/taken-")));
        EXPECT_TRUE(note.contains(QStringLiteral("another user"))) << note.toStdString();
    }
}

// Two runs never share a temporary folder: each clears its folder at start, and would delete what
// the other is downloading. A run holds its folder until it ends.
TEST(PrivateFolders, AFolderAnotherRunningProgramHoldsIsNotShared)
{
    const QString name =
        TTestEnvironment::NewFolder(QStringLiteral("held")) + QStringLiteral("/NorvanVideoDownloader-1");
    QString first = name;
    QString second = name;
    QString note;
    TFolderLock firstLock;
    TFolderLock secondLock;
    ASSERT_TRUE(TStartup::ForceTempFolder(first, note, firstLock));
    EXPECT_EQ(first, name);
    ASSERT_TRUE(TStartup::ForceTempFolder(second, note, secondLock));
    EXPECT_TRUE(second.startsWith(name + QLatin1Char('-'))) << second.toStdString();
    EXPECT_EQ(second.size(), name.size() + 7);
    EXPECT_TRUE(note.contains(QStringLiteral("another running program"))) << note.toStdString();
    EXPECT_EQ(OthersRights(second), 0);

    // Both held: a clean-up takes neither.
    EXPECT_EQ(TStartup::ClearStaleTempFolders(name).Deleted, 0);
    EXPECT_TRUE(QFileInfo(second).isDir());
    firstLock.Release();
    QString third = name;
    TFolderLock thirdLock;
    ASSERT_TRUE(TStartup::ForceTempFolder(third, note, thirdLock));
    EXPECT_EQ(third, name) << "free again once the first run let go";
}

// A run that crashed left its own temporary folder beside the usual one (the usual name was
// taken): the next start removes it, with whatever it holds. A folder that a running program
// holds, one of another user, a link, and other names stay.
TEST(PrivateFolders, StartUpRemovesTheFoldersOfCrashedRunsAndNothingElse)
{
    const QString tmp = TTestEnvironment::NewFolder(QStringLiteral("tmp"));
    const QString name = tmp + QStringLiteral("/NorvanVideoDownloader-") + UserIdText();
    const QString data = TTestEnvironment::NewFolder(QStringLiteral("data"));
    const QString output = TTestEnvironment::NewFolder(QStringLiteral("output"));
    WriteFile(data + QStringLiteral("/NorvanVideoDownloader/settings.ini"),
              ("[General]\nOutputFolderPath=" + output + "\nCheckUpdateAtStart=0\nCheckBackendAtStart=0\n").toUtf8());

    // This test holds the usual folder, as another start of the program would: the real program
    // makes a folder of its own, and is killed as a crash would end it.
    QDir().mkpath(name);
    QFile::setPermissions(name, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    TFolderLock usual;
    ASSERT_TRUE(usual.Take(name));
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), tmp);
    env.insert(QStringLiteral("XDG_DATA_HOME"), data);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(NORVAN_PROGRAM_PATH), {});
    const auto started = [&]() {
        QString log;
        for (const QString& file : QDir(data + QStringLiteral("/NorvanVideoDownloader")).entryList({"*.nxlog"}))
            log += QString::fromUtf8(ReadFile(data + QStringLiteral("/NorvanVideoDownloader/") + file));
        return log.contains(QStringLiteral("Using \"") + name + QLatin1Char('-'));
    };
    ASSERT_TRUE(WaitFor(started, 30000)) << "the program took a folder of its own";
    const QStringList made = QDir(tmp).entryList({QStringLiteral("NorvanVideoDownloader-*-*")}, QDir::Dirs);
    ASSERT_EQ(made.size(), 1);
    const QString crashed = tmp + QLatin1Char('/') + made.first();
    WriteFile(crashed + QStringLiteral("/{GUID}.mp4.part"), "half a download");
    WriteFile(crashed + QStringLiteral("/Kept/inner/file"), "x");
    ::kill(static_cast<pid_t>(program.processId()), SIGKILL);
    ASSERT_TRUE(program.waitForFinished(WaitLimit(10000)));

    const QString running = name + QStringLiteral("-Runnin");
    QDir().mkpath(running);
    TFolderLock runningLock;
    ASSERT_TRUE(runningLock.Take(running));
    const QString elsewhere = TTestEnvironment::NewFolder(QStringLiteral("elsewhere"));
    WriteFile(elsewhere + QStringLiteral("/keep"), "x");
    ASSERT_TRUE(QFile::link(elsewhere, name + QStringLiteral("-Linked")));
    QDir().mkpath(name + QStringLiteral("-longer-name"));
    QDir().mkpath(tmp + QStringLiteral("/NorvanVideoDownloader-99999-Other1"));
    QString others;
    if (::geteuid() == 0) {
        others = name + QStringLiteral("-Others");
        QDir().mkpath(others);
        ASSERT_EQ(::chown(QFile::encodeName(others).constData(), 65534, 65534), 0);
    }

    // A finished file that could not be moved lies in the per-user folder, and old files lie
    // beside it: neither clean-up of the start enters that folder.
    const QString keptFiles = data + QStringLiteral("/NorvanVideoDownloader/Kept files/");
    WriteFile(keptFiles + QStringLiteral("clip.mp4"), "the only copy");
    WriteFile(keptFiles + QStringLiteral("{GUID}.mp4.part"), "x");
    WriteFile(keptFiles + QStringLiteral("old.nxlog"), "x");
    SetFileTime(keptFiles + QStringLiteral("old.nxlog"), QDateTime::currentDateTime().addDays(-3));

    // The next start.
    env.insert(QStringLiteral("NORVAN_QUIT_AFTER_SHOW"), QStringLiteral("1"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(NORVAN_PROGRAM_PATH), {});
    ASSERT_TRUE(program.waitForFinished(WaitLimit(30000)));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(crashed));
    for (const QString& stays : {name, running, name + QStringLiteral("-Linked"), name + QStringLiteral("-longer-name"),
                                 tmp + QStringLiteral("/NorvanVideoDownloader-99999-Other1"), elsewhere + "/keep",
                                 keptFiles + QStringLiteral("clip.mp4"), keptFiles + QStringLiteral("{GUID}.mp4.part"),
                                 keptFiles + QStringLiteral("old.nxlog")})
        EXPECT_TRUE(QFileInfo::exists(stays)) << stays.toStdString();
    if (!others.isEmpty()) {
        EXPECT_TRUE(QFileInfo::exists(others));
    }
}

// A crash leaves the engine's private files of the running step in the temporary folder: the config
// file with the account and the run's copy of the user's cookies file. The start after it clears
// them, also beside the files of a download that is kept to be continued.
TEST(PrivateFolders, TheEnginesPrivateFilesOfACrashedStepGoAtTheNextStart)
{
    const QString temp = TTestEnvironment::NewFolder(QStringLiteral("temp"));
    const QString aside = TTestEnvironment::NewFolder(QStringLiteral("aside"));
    const TUserCookiesFile cookies(TTestEnvironment::NewFolder(QStringLiteral("home")) + QStringLiteral("/c.txt"),
                                   QStringLiteral(".example.com"), QStringLiteral("session"), QStringLiteral("Zk93Qx"));
    TSettings settings;
    settings.OutputFolderPath = TTestEnvironment::NewFolder(QStringLiteral("output"));
    settings.UseUserName = true;
    settings.UserName = QStringLiteral("me");
    settings.Password = QStringLiteral("pw");
    settings.CookiesFile = cookies.Path();
    const TInterfaceFormatList catalogue = MakeCatalogue({{QStringLiteral("18"), ftVideoAudio, tofMp4}});
    // The download the crash interrupted, which the kept list continues under its stub.
    TCommandLineGenerator generator(settings, temp, nullptr, QString());
    const QString stub = generator.FileNameStub();
    TCommandLine commandLine;
    QString error;
    ASSERT_TRUE(generator.GenerateCommandLine({QStringLiteral("https://h/watch?v=a"),
                                               FindCatalogueFormat(catalogue, QStringLiteral("18")), QString(),
                                               QStringLiteral("a")},
                                              commandLine, error));
    const TCommandLineItem& step = commandLine.CommandLineItems().first();
    QStringList left;
    {
        TEngineConfigFile files;
        ASSERT_TRUE(files.Create(step.ConfigFilePath, step.ConfigOptions, error)) << error.toStdString();
        // What the crash leaves of them.
        for (const QString& path : {files.Path(), files.CookiesCopyPath()}) {
            left.append(QFileInfo(path).fileName());
            ASSERT_TRUE(QFile::copy(path, aside + QLatin1Char('/') + left.last()));
        }
    }
    for (const QString& name : left)
        ASSERT_TRUE(QFile::rename(aside + QLatin1Char('/') + name, temp + QLatin1Char('/') + name));
    WriteFile(temp + QLatin1Char('/') + stub + QStringLiteral(".mp4.part"), "half a download");

    const TStartup::TClearResult result = TStartup::ClearFolderFiles(temp, QStringLiteral("test"), {stub});
    EXPECT_EQ(result.Deleted, 2);
    EXPECT_EQ(QDir(temp).entryList(QDir::Files), QStringList({stub + QStringLiteral(".mp4.part")}));
    EXPECT_EQ(cookies.Changes(), QString());
}

// The per-user folder and BackendOutputs hold the settings, logs and transcripts: created for the
// owner alone from the start (also with the umask 0 and where rights cannot be changed afterwards),
// and an older folder of the user's that others could enter is closed. A link the user made to
// keep the data elsewhere is followed.
TEST(PrivateFolders, TheUsersDataFoldersAreTheOwnersAlone)
{
    const QString base = TTestEnvironment::NewFolder(QStringLiteral("data-home"));
    const QString fresh = base + QStringLiteral("/NorvanVideoDownloader/");
    bool made = false;
    if (!RunWithoutChangingRights([&]() {
            made = TStartup::ForceFolder(fresh) && TStartup::ForceFolder(fresh + QStringLiteral("BackendOutputs/"));
        }))
        GTEST_SKIP() << "rights cannot be forbidden here";
    ASSERT_TRUE(made);
    for (const QString& folder : {fresh, fresh + QStringLiteral("BackendOutputs/")}) {
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u) << folder.toStdString();
    }

    const QString open = base + QStringLiteral("/open");
    ASSERT_TRUE(QDir().mkpath(open));
    QFile::setPermissions(open, QFileDevice::Permissions(0x7755));
    ASSERT_TRUE(TStartup::ForceFolder(open));
    EXPECT_EQ(OthersRights(open), 0);

    const QString elsewhere = TTestEnvironment::NewFolder(QStringLiteral("elsewhere"));
    QFile::setPermissions(elsewhere, QFileDevice::Permissions(0x7755));
    const QString link = base + QStringLiteral("/link");
    ASSERT_TRUE(QFile::link(elsewhere, link));
    ASSERT_TRUE(TStartup::ForceFolder(link));
    EXPECT_EQ(OthersRights(elsewhere), 0);

    const QString file = base + QStringLiteral("/file");
    WriteFile(file, "x");
    EXPECT_FALSE(TStartup::ForceFolder(file));
}

TEST(PrivateFolders, TheLockAndTheSocketLieInAFolderOnlyTheUserCanEnter)
{
    TSavedVariable runtime("XDG_RUNTIME_DIR");
    TSavedVariable temp("TMPDIR");
    qputenv("TMPDIR", TTestEnvironment::NewFolder(QStringLiteral("t")).toLocal8Bit());

    // A runtime folder open to everybody is not taken; a private one of the user's own is. Both are
    // short, like /run/user/1000: a socket's path has 108 bytes at most.
    QTemporaryDir sharedFolder(QStringLiteral("/tmp/nvd-XXXXXX"));
    ASSERT_TRUE(sharedFolder.isValid());
    const QString shared = sharedFolder.path();
    QFile::setPermissions(shared, QFileDevice::Permissions(0x7777));
    qputenv("XDG_RUNTIME_DIR", shared.toLocal8Bit());
    QString error;
    const QString fallback = PrivateRuntimeFolder(error);
    ASSERT_FALSE(fallback.isEmpty()) << error.toStdString();
    EXPECT_FALSE(fallback.startsWith(shared));
    EXPECT_EQ(OthersRights(fallback), 0);

    QTemporaryDir ownFolder(QStringLiteral("/tmp/nvd-XXXXXX"));
    ASSERT_TRUE(ownFolder.isValid());
    const QString own = ownFolder.path();
    QFile::setPermissions(own, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", own.toLocal8Bit());
    TSingleInstance first(QStringLiteral("/data/of/one/user"));
    ASSERT_TRUE(first.Start({}));
    EXPECT_TRUE(first.ErrorMsg().isEmpty()) << first.ErrorMsg().toStdString();
    EXPECT_EQ(QFileInfo(first.ServerName()).absolutePath(), own);
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(first.ServerName()).constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));

    // A second start of the same user hands its arguments over and is told to end.
    QSignalSpy received(&first, &TSingleInstance::CmdLineReceived);
    TSingleInstance second(QStringLiteral("/data/of/one/user"));
    EXPECT_FALSE(second.Start({QStringLiteral("/a/list.nvf")}));
    if (received.isEmpty())
        received.wait(WaitLimit(10000));
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received.first().first().toStringList(), QStringList({QStringLiteral("/a/list.nvf")}));
}

TEST(PrivateFolders, ArgumentsThatNameFilesAreMadeAbsolute)
{
    const QString folder = TTestEnvironment::NewFolder(QStringLiteral("cwd"));
    WriteFile(folder + QStringLiteral("/list.nvf"), "x");
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder));
    const QStringList args = TStartup::AbsoluteFileArguments(
        {QStringLiteral("list.nvf"), QStringLiteral("/fileasc"), QStringLiteral("missing.nvf")});
    QDir::setCurrent(previous);
    EXPECT_EQ(args, (QStringList{folder + QStringLiteral("/list.nvf"), QStringLiteral("/fileasc"),
                                 QStringLiteral("missing.nvf")}));
}

} // namespace
