// The real program on a real X server, driven through the accessibility bus the way a screen
// reader user works it.
#include "common/HandMadeZip.h"
#include "common/StartedMainWindow.h"
#include "common/TestEnvironment.h"
#include "common/VideoSite.h"
#include "common/WaitFor.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// Fresh per-user folders under Root, with the settings the tests' windows start with.
QProcessEnvironment UserEnvironment(const QString& Root)
{
    TStartedMainWindow::WriteSettings(Root, Root + QStringLiteral("/Videos"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), Root + QStringLiteral("/home"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), Root + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), Root + QStringLiteral("/config"));
    env.insert(QStringLiteral("TMPDIR"), Root + QStringLiteral("/tmp"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    QDir().mkpath(Root + QStringLiteral("/tmp"));
    return env;
}

// Runs the program on its own X server and accessibility bus with Driver (a script beside this
// file) and its arguments; the transcript of both, and the driver's exit code.
int RunAccessible(const QProcessEnvironment& Env, const QString& Link, const QString& Driver,
                  const QStringList& DriverArgs, QString& Transcript)
{
    for (const char* tool : {"Xvfb", "dbus-run-session", "xclip"})
        EXPECT_FALSE(QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) << tool << " is missing";
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral("/usr/libexec/at-spi-bus-launcher")));
    QProcess run;
    run.setProcessEnvironment(Env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QStringLiteral(NORVAN_SOURCE_DIR "/tests/ui-e2e/run-accessible.sh"),
              QStringList{QStringLiteral(NORVAN_PROGRAM_PATH),
                          QStringLiteral(NORVAN_SOURCE_DIR "/tests/ui-e2e/") + Driver, Link} +
                  DriverArgs);
    EXPECT_TRUE(run.waitForStarted(WaitLimit(10000)));
    // The site answers from this process: events are served while the program works.
    EXPECT_TRUE(WaitFor([&] { return run.state() == QProcess::NotRunning; }, 240000));
    Transcript = QString::fromUtf8(run.readAll());
    return run.exitCode();
}

TEST(AccessibleDrive, PasteALinkAndDownloadItsRowThroughAtSpi)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty()) << "yt-dlp is missing";
    TVideoSite site;
    const QString root = TTestEnvironment::NewFolder(QStringLiteral("a11y"));
    const QString output = root + QStringLiteral("/Videos");
    QString transcript;
    const int result =
        RunAccessible(UserEnvironment(root), site.WatchUrl(QStringLiteral("vid001")),
                      QStringLiteral("drive-accessible.py"), {QStringLiteral("Loopback Video One")}, transcript);
    EXPECT_EQ(result, 0) << transcript.toStdString();
    EXPECT_TRUE(transcript.contains(QStringLiteral("done: [00:00:04] Loopback Video One"))) << transcript.toStdString();
    EXPECT_GT(QFileInfo(output + QStringLiteral("/Loopback Video One.mp4")).size(), 0) << transcript.toStdString();
}

// Export files made by hand, opened from the command line as a double-click in the file manager
// does: markup in an entry name that, taken for rich text, would make the program read /dev/zero
// without end; markup in a title.
TEST(AccessibleDrive, HostileExportFilesAreShownAsWrittenAndTheProgramStaysSmall)
{
    const QString root = TTestEnvironment::NewFolder(QStringLiteral("hostile"));
    const QString entry = QStringLiteral("<img src=/dev/zero>/../x");
    const QString title = QStringLiteral("<img src=\"/dev/zero\"><b>Clip</b>");
    std::vector<TZipEntry> entries = OneVideoExport(QStringLiteral("Harmless"));
    entries.push_back({entry, "x"});
    const QString entryFile = root + QStringLiteral("/entry.nvf");
    WriteZip(entryFile, entries);
    ASSERT_LT(QFileInfo(entryFile).size(), 2048);
    const QString titleFile = root + QStringLiteral("/title.nvf");
    WriteZip(titleFile, OneVideoExport(title));

    QProcessEnvironment env = UserEnvironment(root);
    env.insert(QStringLiteral("PROGRAM_ARG"), entryFile);
    env.insert(QStringLiteral("RSS_LIMIT_KB"), QString::number(300 * 1024));
    QString transcript;
    const int result =
        RunAccessible(env, QString(), QStringLiteral("drive-outside-text.py"), {entry, titleFile, title}, transcript);
    EXPECT_EQ(result, 0) << transcript.toStdString();
    EXPECT_TRUE(transcript.contains(QStringLiteral("refused: The file is not a valid export file: the entry \"") +
                                    entry + QLatin1Char('"')))
        << transcript.toStdString();
    EXPECT_TRUE(transcript.contains(QStringLiteral("row: [00:00:00] ") + title)) << transcript.toStdString();
}

} // namespace
