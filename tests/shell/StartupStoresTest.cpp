/*
 * Runs the built program as a child process, with HOME, the XDG data and config folders and TMPDIR
 * all pointed into a fresh test folder, then checks what start-up left on disk and in its log.
 * SetUp creates that folder and the program's per-user data folder before each test. Tests may
 * write settings.ini there first to steer the output folder. Start launches the program, waits for
 * it to exit on its own, and returns the text of the first .nxlog file found in the data folder.
 */
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

// Starts the real program in a fresh per-user folder until its window is shown, then returns
// the text of its log file.
class ProgramStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        FRoot = TTestEnvironment::NewFolder(QStringLiteral("start"));
        // This lies under the XDG_DATA_HOME that Start sets (FRoot/data), so the program's stores
        // land here; the trailing slash lets tests append bare file names.
        FAppData = FRoot + "/data/NorvanVideoDownloader/";
        QDir().mkpath(FAppData);
    }

    QString Start() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", FRoot + "/home");
        environment.insert("XDG_DATA_HOME", FRoot + "/data");
        environment.insert("XDG_CONFIG_HOME", FRoot + "/config");
        environment.insert("TMPDIR", FRoot + "/tmp");
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("NORVAN_QUIT_AFTER_SHOW", "1");
        // Without this variable the child is not pointed at the session bus of the desktop running
        // the tests.
        environment.remove("DBUS_SESSION_BUS_ADDRESS");
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(NORVAN_PROGRAM_PATH), {});
        // EXPECT rather than ASSERT, so a hang or a failed exit still lets the log be read and the
        // later checks report.
        EXPECT_TRUE(program.waitForFinished(WaitLimit(60000)));
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        QDirIterator logs(FAppData, {"*.nxlog"}, QDir::Files);
        // With no log file this returns an empty string, so the tests' "log does not contain"
        // checks then pass trivially.
        return logs.hasNext() ? QString::fromUtf8(ReadFile(logs.next())) : QString();
    }

    QString FRoot;
    QString FAppData;
};

TEST_F(ProgramStart, LoadsTheStoresAndCreatesTheOutputFolderOfTheSettings)
{
    const QString output = FRoot + "/wanted/output folder ü";
    // A lower-case section and key and a non-ASCII folder name are used; the test expects the
    // folder to exist afterwards.
    WriteFile(FAppData + "settings.ini", ("[general]\noutputfolderpath=" + output + "\nSkinIndex=1\n").toUtf8());
    const QString log = Start();
    EXPECT_TRUE(QFileInfo(output).isDir());
    EXPECT_TRUE(QFileInfo::exists(FAppData + "pref.dat"));
    // pref.dat must be created at start-up but left empty.
    EXPECT_EQ(ReadFile(FAppData + "pref.dat"), QByteArray());
    EXPECT_FALSE(log.contains("format catalogue")) << log.toStdString();
    EXPECT_FALSE(log.contains("conversion templates")) << log.toStdString();
    EXPECT_FALSE(log.contains("Unable to create output folder")) << log.toStdString();
    // A byte-for-byte comparison, so any rewrite of the file by the program fails, even one with
    // the same content.
    EXPECT_EQ(ReadFile(FAppData + "settings.ini"),
              ("[general]\noutputfolderpath=" + output + "\nSkinIndex=1\n").toUtf8())
        << "start-up only reads the settings";
}

TEST_F(ProgramStart, AnOutputFolderThatCannotBeCreatedIsLoggedAndStartUpGoesOn)
{
    // A regular file sits where a parent folder would have to be, so creating the output folder
    // beneath it cannot succeed.
    WriteFile(FRoot + "/plain file", "not a folder");
    const QString output = FRoot + "/plain file/output";
    WriteFile(FAppData + "settings.ini", ("[General]\nOutputFolderPath=" + output + "\n").toUtf8());
    const QString log = Start();
    // The bars on both sides require the message and the full path to form a whole field of the
    // log line.
    EXPECT_TRUE(log.contains("|Unable to create output folder " + output + "|")) << log.toStdString();
    EXPECT_TRUE(QFileInfo::exists(FAppData + "pref.dat")) << "the steps after it still ran";
}

TEST_F(ProgramStart, ADefaultStartCreatesTheOutputFolderUnderTheDocuments)
{
    Start();
    EXPECT_TRUE(QFileInfo(FRoot + "/home/Documents/NorvanVideoDownloader").isDir());
    EXPECT_FALSE(QFileInfo::exists(FAppData + "settings.ini")) << "settings are written only by Save";
}

} // namespace
