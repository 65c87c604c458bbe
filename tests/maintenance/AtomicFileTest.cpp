#include "maintenance/Utils.AtomicFile.h"
#include "maintenance/Utils.IniFile.h"

#include "common/FileSizeLimit.h"
#include "common/TestEnvironment.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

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

} // namespace
