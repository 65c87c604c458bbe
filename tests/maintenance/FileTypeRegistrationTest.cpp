#include "base/Utils.IniFile.h"
#include "common/TestEnvironment.h"
#include "maintenance/Utils.FileTypeRegistration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

const QString kMimeType = QStringLiteral("application/x-nydfile");

const QByteArray kMimePackage = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                                "  <mime-type type=\"application/x-nydfile\">\n"
                                "    <glob pattern=\"*.nvf\"/>\n"
                                "  </mime-type>\n"
                                "</mime-info>\n";

QByteArray DesktopEntry(const QByteArray& Exec, const QByteArray& Extra = QByteArray())
{
    return "[Desktop Entry]\nType=Application\nName=Norvan Video Downloader\nExec=" + Exec +
           "\nMimeType=text/plain;application/x-nydfile;\n" + Extra;
}

// A system data folder (XDG_DATA_DIRS), a folder on PATH with the command that an installed
// package puts there, and the program it points at; the environment is restored afterwards.
class FileTypeRegistrationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FOldDataDirs = qgetenv("XDG_DATA_DIRS");
        FOldPath = qgetenv("PATH");
        FHadDataDirs = qEnvironmentVariableIsSet("XDG_DATA_DIRS");
        FSystem = TTestEnvironment::NewFolder(QStringLiteral("system"));
        FUser = qEnvironmentVariable("XDG_DATA_HOME");
        const QString prefix = TTestEnvironment::NewFolder(QStringLiteral("prefix"));
        // A folder name that needs quoting in an Exec key.
        FProgram = prefix + QStringLiteral("/lib/My \"Apps\" $x/norvan-video-downloader");
        WriteFile(FProgram, "#!/bin/sh\n");
        QFile::setPermissions(FProgram, QFile::permissions(FProgram) | QFileDevice::ExeOwner);
        QDir().mkpath(prefix + QStringLiteral("/bin"));
        // The command on PATH is a relative link into the program's own folder.
        ASSERT_TRUE(QFile::link(QStringLiteral("../lib/My \"Apps\" $x/norvan-video-downloader"),
                                prefix + QStringLiteral("/bin/norvan-video-downloader")));
        qputenv("PATH", (prefix + QStringLiteral("/bin:")).toLocal8Bit() + FOldPath);
        qputenv("XDG_DATA_DIRS", FSystem.toLocal8Bit());
    }

    void TearDown() override
    {
        qputenv("PATH", FOldPath);
        if (FHadDataDirs)
            qputenv("XDG_DATA_DIRS", FOldDataDirs);
        else
            qunsetenv("XDG_DATA_DIRS");
        // The user's own registration files go, so every test starts without them.
        QFile::remove(FUser + QStringLiteral("/mime/packages/NYDFile.xml"));
        QFile::remove(FUser + QStringLiteral("/applications/norvan-nydfile.desktop"));
        QFile::remove(FUser + QStringLiteral("/applications/norvan-video-downloader.desktop"));
    }

    void InstallSystemRegistration(const QByteArray& Exec = "norvan-video-downloader %f")
    {
        WriteFile(FSystem + QStringLiteral("/mime/packages/norvan-video-downloader.xml"), kMimePackage);
        WriteFile(FSystem + QStringLiteral("/applications/norvan-video-downloader.desktop"), DesktopEntry(Exec));
    }

    // Runs the per-user registration for Program and tells whether it wrote the user's files.
    bool UserRegistrationWritten(const QString& Program)
    {
        RegisterFileType(QStringLiteral("nvf"), QStringLiteral("NYDFile"), Program,
                         QStringLiteral("NorvanYoutubeDownload Export File"));
        const bool mime = QFileInfo::exists(FUser + QStringLiteral("/mime/packages/NYDFile.xml"));
        const bool desktop = QFileInfo::exists(FUser + QStringLiteral("/applications/norvan-nydfile.desktop"));
        EXPECT_EQ(mime, desktop);
        return mime && desktop;
    }

    QByteArray FOldDataDirs;
    QByteArray FOldPath;
    bool FHadDataDirs = false;
    QString FSystem;
    QString FUser;
    QString FProgram;
};

} // namespace

TEST_F(FileTypeRegistrationTest, AnInstalledRegistrationOfThisProgramIsNotWrittenAgainForTheUser)
{
    InstallSystemRegistration();
    EXPECT_TRUE(IsFileTypeRegisteredBySystem(kMimeType, FProgram));
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/mimeapps.list");
    const QByteArray appsBefore = ReadFile(config);
    EXPECT_FALSE(UserRegistrationWritten(FProgram));
    // The user's default handlers stay as they were.
    EXPECT_EQ(ReadFile(config), appsBefore);
}

TEST_F(FileTypeRegistrationTest, AProgramOutsideTheInstalledOneStillRegistersForTheUser)
{
    // A build folder's program, while the installed package points at another one.
    InstallSystemRegistration();
    const QString build =
        TTestEnvironment::NewFolder(QStringLiteral("build")) + QStringLiteral("/norvan-video-downloader");
    WriteFile(build, "#!/bin/sh\n");
    EXPECT_FALSE(IsFileTypeRegisteredBySystem(kMimeType, build));
    EXPECT_TRUE(UserRegistrationWritten(build));
}

TEST_F(FileTypeRegistrationTest, AnExecKeyIsReadWithItsQuotingAndEscapes)
{
    // The program named by its absolute path, quoted as a desktop entry must quote it.
    QString quoted = FProgram;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\\\\\""));
    quoted.replace(QLatin1Char('$'), QStringLiteral("\\\\$"));
    InstallSystemRegistration("\"" + quoted.toUtf8() + "\" %f");
    EXPECT_TRUE(IsFileTypeRegisteredBySystem(kMimeType, FProgram));

    // The same path unquoted is cut at its first blank and names nothing.
    InstallSystemRegistration(FProgram.toUtf8() + " %f");
    EXPECT_FALSE(IsFileTypeRegisteredBySystem(kMimeType, FProgram));
}

TEST_F(FileTypeRegistrationTest, EachHalfOfTheInstalledRegistrationIsNeeded)
{
    InstallSystemRegistration();
    ASSERT_TRUE(IsFileTypeRegisteredBySystem(kMimeType, FProgram));

    // Without the mime package.
    const QString package = FSystem + QStringLiteral("/mime/packages/norvan-video-downloader.xml");
    QFile::remove(package);
    EXPECT_FALSE(IsFileTypeRegisteredBySystem(kMimeType, FProgram));
    EXPECT_TRUE(UserRegistrationWritten(FProgram));

    // A package that defines another type, and one that is not XML.
    WriteFile(package, QByteArray(kMimePackage).replace("x-nydfile", "x-other"));
    EXPECT_FALSE(IsFileTypeRegisteredBySystem(kMimeType, FProgram));
    WriteFile(package, "<mime-info><mime-type type=\"application/x-nyd");
    EXPECT_FALSE(IsFileTypeRegisteredBySystem(kMimeType, FProgram));
    WriteFile(package, kMimePackage);
    ASSERT_TRUE(IsFileTypeRegisteredBySystem(kMimeType, FProgram));

    // A desktop entry that does not name the type, or that is hidden.
    const QString entry = FSystem + QStringLiteral("/applications/norvan-video-downloader.desktop");
    WriteFile(entry, DesktopEntry("norvan-video-downloader %f").replace("application/x-nydfile;", ""));
    EXPECT_FALSE(IsFileTypeRegisteredBySystem(kMimeType, FProgram));
    WriteFile(entry, DesktopEntry("norvan-video-downloader %f", "Hidden=true\n"));
    EXPECT_FALSE(IsFileTypeRegisteredBySystem(kMimeType, FProgram));
    // A command that is not on PATH.
    WriteFile(entry, DesktopEntry("norvan-video-downloader-gone %f"));
    EXPECT_FALSE(IsFileTypeRegisteredBySystem(kMimeType, FProgram));
}

TEST_F(FileTypeRegistrationTest, OnlyTheSystemFoldersCount)
{
    // The same files in the user's own folder are the user's registration, not the system's.
    WriteFile(FUser + QStringLiteral("/applications/norvan-video-downloader.desktop"),
              DesktopEntry("norvan-video-downloader %f"));
    WriteFile(FUser + QStringLiteral("/mime/packages/norvan-video-downloader.xml"), kMimePackage);
    EXPECT_FALSE(IsFileTypeRegisteredBySystem(kMimeType, FProgram));
    QFile::remove(FUser + QStringLiteral("/mime/packages/norvan-video-downloader.xml"));

    // A user's entry of the same name shadows the installed one, as it does for the desktop.
    InstallSystemRegistration();
    WriteFile(FUser + QStringLiteral("/applications/norvan-video-downloader.desktop"),
              DesktopEntry("norvan-video-downloader %f", "Hidden=true\n"));
    EXPECT_FALSE(IsFileTypeRegisteredBySystem(kMimeType, FProgram));
    QFile::remove(FUser + QStringLiteral("/applications/norvan-video-downloader.desktop"));
    EXPECT_TRUE(IsFileTypeRegisteredBySystem(kMimeType, FProgram));

    // A program that does not exist is never registered.
    EXPECT_FALSE(IsFileTypeRegisteredBySystem(kMimeType, FProgram + QStringLiteral("-gone")));
}

TEST(FileTypeRegistration, RegisterFileTypeWritesAMimePackageAndADesktopEntry)
{
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The user's other associations stay.
    WriteFile(config + QStringLiteral("/mimeapps.list"),
              "[Added Associations]\ntext/plain=editor.desktop;\n[Default Applications]\nimage/png=viewer.desktop;\n");
    const QString exe = QStringLiteral("/opt/My \"Apps\"/norvan $HOME/run`x`");
    EXPECT_TRUE(RegisterFileType(QStringLiteral("nvf"), QStringLiteral("NYDFile"), exe,
                                 QStringLiteral("NorvanYoutubeDownload Export File")));

    const QString mime = QString::fromUtf8(ReadFile(data + QStringLiteral("/mime/packages/NYDFile.xml")));
    EXPECT_TRUE(mime.contains(QStringLiteral("<mime-type type=\"application/x-nydfile\">")));
    EXPECT_TRUE(mime.contains(QStringLiteral("<glob pattern=\"*.nvf\"/>")));
    EXPECT_TRUE(mime.contains(QStringLiteral("<comment>NorvanYoutubeDownload Export File</comment>")));

    const QString desktop = QString::fromUtf8(ReadFile(data + QStringLiteral("/applications/norvan-nydfile.desktop")));
    EXPECT_TRUE(desktop.contains(QStringLiteral("MimeType=application/x-nydfile;\n")));
    // Quoted, with the shell's special characters escaped (and the backslashes doubled again for the value).
    EXPECT_TRUE(
        desktop.contains(QStringLiteral("Exec=\"/opt/My \\\\\"Apps\\\\\"/norvan \\\\$HOME/run\\\\`x\\\\`\" %f\n")))
        << desktop.toStdString();

    TIniFile apps(config + QStringLiteral("/mimeapps.list"));
    ASSERT_TRUE(apps.Load());
    EXPECT_EQ(apps.ReadString(QStringLiteral("Default Applications"), QStringLiteral("application/x-nydfile"), {}),
              QStringLiteral("norvan-nydfile.desktop;"));
    EXPECT_EQ(apps.ReadString(QStringLiteral("Default Applications"), QStringLiteral("image/png"), {}),
              QStringLiteral("viewer.desktop;"));
    EXPECT_EQ(apps.ReadString(QStringLiteral("Added Associations"), QStringLiteral("text/plain"), {}),
              QStringLiteral("editor.desktop;"));

    // Registering again replaces the entry instead of adding a second one.
    RegisterFileType(QStringLiteral("nvf"), QStringLiteral("NYDFile"), QStringLiteral("/usr/bin/x"),
                     QStringLiteral("NorvanYoutubeDownload Export File"));
    EXPECT_EQ(QString::fromUtf8(ReadFile(config + QStringLiteral("/mimeapps.list"))).count(QStringLiteral("x-nydfile")),
              1);
}
