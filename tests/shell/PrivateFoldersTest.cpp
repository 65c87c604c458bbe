#include "common/ForbiddenRights.h"
#include "common/TestEnvironment.h"
#include "maintenance/Utils.Platform.h"
#include "shell/Main.SingleInstance.h"
#include "shell/Main.Startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

    QString fresh = base + QStringLiteral("/fresh");
    ASSERT_TRUE(TStartup::ForceTempFolder(fresh, note));
    EXPECT_EQ(fresh, base + QStringLiteral("/fresh"));
    EXPECT_EQ(OthersRights(fresh), 0);
    EXPECT_TRUE(note.isEmpty());

    QString open = base + QStringLiteral("/open");
    ASSERT_TRUE(QDir().mkpath(open));
    QFile::setPermissions(open, QFileDevice::Permissions(0x7777));
    ASSERT_TRUE(TStartup::ForceTempFolder(open, note));
    EXPECT_EQ(open, base + QStringLiteral("/open")) << "the user's own folder with too open rights is mended";
    EXPECT_EQ(OthersRights(open), 0);

    const QString elsewhere = TTestEnvironment::NewFolder(QStringLiteral("elsewhere"));
    QString link = base + QStringLiteral("/link");
    ASSERT_TRUE(QFile::link(elsewhere, link));
    ASSERT_TRUE(TStartup::ForceTempFolder(link, note));
    EXPECT_NE(link, base + QStringLiteral("/link")) << "a planted link is not followed";
    EXPECT_TRUE(link.startsWith(base + QStringLiteral("/link-")));
    EXPECT_EQ(OthersRights(link), 0);
    EXPECT_FALSE(note.isEmpty());

    if (::geteuid() == 0) {
        // Only root can make a folder that belongs to someone else.
        QString taken = base + QStringLiteral("/taken");
        ASSERT_TRUE(QDir().mkpath(taken));
        ASSERT_EQ(::chown(QFile::encodeName(taken).constData(), 65534, 65534), 0);
        ASSERT_TRUE(TStartup::ForceTempFolder(taken, note));
        EXPECT_TRUE(taken.startsWith(base + QStringLiteral("/taken-")));
        EXPECT_TRUE(note.contains(QStringLiteral("another user"))) << note.toStdString();
    }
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
        received.wait(5000);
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
