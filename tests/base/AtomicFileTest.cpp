#include "base/Utils.AtomicFile.h"
#include "base/Utils.IniFile.h"

#include "common/FileSizeLimit.h"
#include "common/ForbiddenRights.h"
#include "common/TestEnvironment.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QStringList FilesIn(const QString& Folder)
{
    return QDir(Folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A full disk, made with a file-size limit: the old file stays and the caller hears of it, both
// for a write that fails at once and for one that only fails when the last buffered bytes go out.
TEST(AtomicFile, AFullDiskKeepsTheOldFileAndReportsTheFailure)
{
    const QString folder = TTestEnvironment::NewFolder(QStringLiteral("atomic"));
    const QString path = folder + QStringLiteral("/settings.ini");
    for (const qsizetype size : {qsizetype(2000), qsizetype(200000)}) {
        WriteFile(path, "[General]\nOutputFolderPath=/home/me/Videos\n");
        QString error;
        {
            const TFileSizeLimit limit(1000);
            EXPECT_FALSE(WriteFileAtomically(path, QByteArray(size, 'x'), error)) << size;
        }
        EXPECT_FALSE(error.isEmpty()) << size;
        EXPECT_EQ(ReadFile(path), "[General]\nOutputFolderPath=/home/me/Videos\n") << size;
        EXPECT_EQ(FilesIn(folder), QStringList({QStringLiteral("settings.ini")})) << "no temporary file is left";
    }
}

TEST(AtomicFile, ASettingsFileIsNotReplacedByAnEmptyOneOnAFullDisk)
{
    const QString path = TTestEnvironment::NewFolder(QStringLiteral("ini")) + QStringLiteral("/settings.ini");
    WriteFile(path, "[User]\nUserName=me\n");
    TIniFile ini(path);
    ASSERT_TRUE(ini.Load());
    for (int i = 0; i < 200; ++i)
        ini.WriteString(QStringLiteral("General"), QStringLiteral("Key%1").arg(i), QString(20, QLatin1Char('v')));
    QString error;
    {
        const TFileSizeLimit limit(64);
        EXPECT_FALSE(ini.Save(&error));
    }
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadFile(path), "[User]\nUserName=me\n");
}

TEST(AtomicFile, WritesInPiecesAndCanRestrictTheFileToItsOwner)
{
    const QString path = TTestEnvironment::NewFolder(QStringLiteral("pieces")) + QStringLiteral("/body.bin");
    TAtomicFile file(path);
    QString error;
    ASSERT_TRUE(file.Open(error, true)) << error.toStdString();
    EXPECT_TRUE(file.Write("abc", 3));
    EXPECT_TRUE(file.Write(QByteArray("def")));
    EXPECT_FALSE(QFileInfo::exists(path)) << "nothing is in place before the commit";
    ASSERT_TRUE(file.Commit(error)) << error.toStdString();
    EXPECT_EQ(ReadFile(path), "abcdef");
    EXPECT_EQ(QFileInfo(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);

    TAtomicFile cancelled(path);
    ASSERT_TRUE(cancelled.Open(error));
    cancelled.Write(QByteArray("new"));
    cancelled.Cancel();
    EXPECT_EQ(ReadFile(path), "abcdef");
}

// The rights a file is to have are those it is created with: a file first made open to everybody
// and narrowed afterwards could be opened by another user in between. Where rights cannot be
// changed at all, each kind of file still comes out right.
TEST(AtomicFile, TheNewFileHasItsRightsFromItsCreationOn)
{
    struct TCase {
        const char* Name;
        bool OwnerOnly;
        int OldMode; // of the file replaced; -1 for none
        int Mode;    // with the umask 0
    };
    const TCase cases[] = {
        {"owner only, new", true, -1, 0600},
        {"owner only, replacing an open one", true, 0644, 0600},
        {"ordinary, new", false, -1, 0666},
        {"ordinary, replacing", false, 0640, 0640},
    };
    const QString folder = TTestEnvironment::NewFolder(QStringLiteral("rights"));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path = folder + QLatin1Char('/') + QLatin1String(c.Name) + QStringLiteral(".ini");
        if (c.OldMode >= 0) {
            WriteFile(path, "old");
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(c.OldMode)), 0);
        }
        bool written = false;
        QString error;
        if (!RunWithoutChangingRights(
                [&]() { written = WriteFileAtomically(path, QByteArray("new"), error, c.OwnerOnly); }))
            GTEST_SKIP() << "rights cannot be forbidden here";
        ASSERT_TRUE(written) << error.toStdString();
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, static_cast<mode_t>(c.Mode));
        EXPECT_EQ(ReadFile(path), "new");
    }
    EXPECT_EQ(FilesIn(folder).size(), 4) << "no temporary file is left";
}

TEST(AtomicFile, ACopyReplacesItsTargetWholeAndKeepsTheRightsOfItsSource)
{
    const QString folder = TTestEnvironment::NewFolder(QStringLiteral("copy"));
    const QString source = folder + QStringLiteral("/engine");
    const QString target = folder + QStringLiteral("/user-engine");
    WriteFile(source, QByteArray(3 << 20, 'e'));
    ASSERT_EQ(::chmod(QFile::encodeName(source).constData(), 0750), 0);
    WriteFile(target, "the old engine");
    QString error;
    ASSERT_TRUE(CopyFileAtomically(source, target, error)) << error.toStdString();
    EXPECT_EQ(ReadFile(target), ReadFile(source));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0750u) << "an engine stays a program";

    // A copy that cannot be made leaves the target as it was.
    WriteFile(target, "the old engine");
    EXPECT_FALSE(CopyFileAtomically(folder + QStringLiteral("/missing"), target, error));
    EXPECT_TRUE(error.contains(QStringLiteral("missing"))) << error.toStdString();
    {
        const TFileSizeLimit limit(1000);
        EXPECT_FALSE(CopyFileAtomically(source, target, error));
    }
    EXPECT_EQ(ReadFile(target), QByteArray("the old engine"));
    EXPECT_EQ(FilesIn(folder), QStringList({QStringLiteral("engine"), QStringLiteral("user-engine")}));
}

} // namespace
