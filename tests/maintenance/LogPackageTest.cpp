#include "base/Utils.Logger.h"
#include "maintenance/Threads.LogPackage.h"

#include "base/Utils.ZipReader.h"
#include "common/FileSizeLimit.h"
#include "common/ForbiddenRights.h"
#include "common/HandMadeZip.h"
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>

namespace {

using TEntry = TReadZipEntry;

QStringList Names(const std::vector<TEntry>& Entries)
{
    QStringList names;
    for (const TEntry& entry : Entries)
        names.append(entry.Name);
    return names;
}

class LogPackageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FAppData = TTestEnvironment::NewFolder(QStringLiteral("appdata"));
        FBackendOutputs = TTestEnvironment::NewFolder(QStringLiteral("backend-outputs"));
    }

    QString Run()
    {
        TLogPackageThread thread(FAppData, FBackendOutputs);
        EXPECT_TRUE(thread.IsRunning()) << "running from its creation on";
        thread.Execute();
        EXPECT_FALSE(thread.IsRunning());
        EXPECT_TRUE(thread.ErrorMsg().isEmpty()) << thread.ErrorMsg().toStdString();
        return thread.TempZipFilePath();
    }

    QString FAppData;
    QString FBackendOutputs;
};

// Logs first, then transcripts, each Deflate-compressed under its bare name; nothing from a
// subfolder and nothing of the other kind.
TEST_F(LogPackageTest, HoldsTheLogsThenTheTranscriptsUnderTheirBareNames)
{
    const QByteArray log1 = "NorvanVideoDownloader|2024-01-05 13:45:10|Info|TMainForm.FormCreate invoked.\r\n";
    const QByteArray log2 = QByteArray(5000, 'a') + "\r\n";
    WriteFile(FAppData + QStringLiteral("/2024_01_05_13_45_10_all.nxlog"), log1);
    WriteFile(FAppData + QStringLiteral("/2024_01_06_08_00_00_all.nxlog"), log2);
    WriteFile(FAppData + QStringLiteral("/settings.ini"), "[General]\n");
    WriteFile(FAppData + QStringLiteral("/notes.txt"), "not a transcript");
    WriteFile(FAppData + QStringLiteral("/old/2023_12_31_all.nxlog"), "in a subfolder");
    const QByteArray transcript = "[download]  42.0% of 10.00MiB at 1.00MiB/s ETA 00:06\r\n";
    WriteFile(FBackendOutputs + QStringLiteral("/{0C5E3B1A-1111-4A2B-9C3D-000000000001}.txt"), transcript);
    WriteFile(FBackendOutputs + QString::fromUtf8("/Grüße.txt"), "ünïcödé");
    WriteFile(FBackendOutputs + QStringLiteral("/empty.txt"), "");
    WriteFile(FBackendOutputs + QStringLiteral("/stray.nxlog"), "not in the per-user folder");

    const QString path = Run();
    ASSERT_FALSE(path.isEmpty());
    const QFileInfo info(path);
    EXPECT_EQ(info.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    EXPECT_TRUE(info.fileName().startsWith(QStringLiteral("tmp"))) << info.fileName().toStdString();
    EXPECT_TRUE(info.fileName().endsWith(QStringLiteral(".tmp"))) << info.fileName().toStdString();
    EXPECT_EQ(info.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions())
        << "the logs are the user's alone";

    QString error;
    const std::vector<TEntry> entries = ReadZip(path, error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(Names(entries), QStringList({QStringLiteral("2024_01_05_13_45_10_all.nxlog"),
                                           QStringLiteral("2024_01_06_08_00_00_all.nxlog"), QStringLiteral("empty.txt"),
                                           QString::fromUtf8("Grüße.txt"),
                                           QStringLiteral("{0C5E3B1A-1111-4A2B-9C3D-000000000001}.txt")}));
    const QList<QByteArray> contents = {log1, log2, QByteArray(), QByteArray("ünïcödé"), transcript};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].Method, TZipReader::kDeflate) << entries[i].Name.toStdString();
        EXPECT_EQ(entries[i].Content, contents.at(static_cast<qsizetype>(i))) << entries[i].Name.toStdString();
    }
}

TEST_F(LogPackageTest, WithoutTranscriptsHoldsOnlyTheLogs)
{
    WriteFile(FAppData + QStringLiteral("/2024_01_05_13_45_10_all.nxlog"), "entry\r\n");
    QDir().rmdir(FBackendOutputs);

    QString error;
    const std::vector<TEntry> entries = ReadZip(Run(), error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(Names(entries), QStringList({QStringLiteral("2024_01_05_13_45_10_all.nxlog")}));
}

TEST_F(LogPackageTest, WithNothingToPackIsAValidEmptyArchive)
{
    const QString path = Run();
    ASSERT_TRUE(QFileInfo::exists(path));
    QString error;
    const std::vector<TEntry> entries = ReadZip(path, error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_TRUE(entries.empty());
    EXPECT_EQ(QFileInfo(path).size(), 22) << "the end record of the central directory alone";
}

// The package holds the logs and transcripts, so it is the owner's alone from its first byte, also
// with the umask 0 and where rights cannot be changed afterwards; with entries and without.
TEST_F(LogPackageTest, TheArchiveIsReadableByItsOwnerOnlyFromItsCreationOn)
{
    for (const bool withEntries : {true, false}) {
        SCOPED_TRACE(withEntries ? "with entries" : "empty");
        QFile::remove(FAppData + QStringLiteral("/a_all.nxlog"));
        if (withEntries)
            WriteFile(FAppData + QStringLiteral("/a_all.nxlog"), "entry\r\n");
        QString path;
        QString error;
        if (!RunWithoutChangingRights([&]() {
                TLogPackageThread thread(FAppData, FBackendOutputs);
                thread.Execute();
                path = thread.TempZipFilePath();
                error = thread.ErrorMsg();
            }))
            GTEST_SKIP() << "rights cannot be forbidden here";
        ASSERT_FALSE(path.isEmpty()) << error.toStdString();
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        const std::vector<TEntry> entries = ReadZip(path, error);
        EXPECT_EQ(entries.size(), withEntries ? 1u : 0u);
    }
}

TEST_F(LogPackageTest, RunsOnItsOwnThreadAndEndsRunning)
{
    WriteFile(FBackendOutputs + QStringLiteral("/transcript.txt"), "line\r\n");
    TLogPackageThread thread(FAppData, FBackendOutputs);
    thread.start();
    ASSERT_TRUE(WaitFor([&]() { return !thread.IsRunning(); }));
    QString error;
    const std::vector<TEntry> entries = ReadZip(thread.TempZipFilePath(), error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(Names(entries), QStringList({QStringLiteral("transcript.txt")}));
}

// Without a temporary folder there is no name: the path stays empty, the thread still ends and
// the failure is in the log file.
TEST_F(LogPackageTest, WithoutATemporaryFileEndsWithAnEmptyPathAndLogsWhy)
{
    const QString logFolder = TTestEnvironment::NewFolder(QStringLiteral("log"));
    TLogger::Instance().Configure(QStringLiteral("NorvanVideoDownloader"), logFolder, QStringLiteral("package"), 1);
    WriteFile(FAppData + QStringLiteral("/a.nxlog"), "entry\r\n");
    const QByteArray savedTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(TTestEnvironment::Root() + QStringLiteral("/no-such-folder")));

    TLogPackageThread thread(FAppData, FBackendOutputs);
    thread.Execute();
    qputenv("TMPDIR", savedTmp);
    TLogger::Instance().Configure(QString(), QString(), QString(), 0);

    EXPECT_FALSE(thread.IsRunning());
    EXPECT_TRUE(thread.TempZipFilePath().isEmpty());
    EXPECT_FALSE(thread.ErrorMsg().isEmpty());
    const QStringList logs = QDir(logFolder).entryList({QStringLiteral("*.nxlog")}, QDir::Files);
    ASSERT_EQ(logs.size(), 1);
    EXPECT_TRUE(QString::fromUtf8(ReadFile(logFolder + QLatin1Char('/') + logs.first()))
                    .contains(QStringLiteral("TLogPackageThread.Execute")));
}

// A full disk: the archive cannot be written, the thread still ends, the path names the file the
// system made and the reason is kept.
TEST_F(LogPackageTest, AFullDiskEndsTheThreadWithTheReason)
{
    // Random bytes do not shrink below the limit however well they are compressed.
    QByteArray noise(200000, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char& byte : noise)
        byte = static_cast<char>(generator.bounded(256));
    WriteFile(FAppData + QStringLiteral("/big_all.nxlog"), noise);

    TLogPackageThread thread(FAppData, FBackendOutputs);
    {
        const TFileSizeLimit limit(1000);
        thread.Execute();
    }
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_FALSE(thread.ErrorMsg().isEmpty());
    ASSERT_FALSE(thread.TempZipFilePath().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(thread.TempZipFilePath()));
}

} // namespace
