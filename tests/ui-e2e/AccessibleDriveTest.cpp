// The real program on a real X server, driven through the accessibility bus the way a screen
// reader user works it: paste a link of the loopback site, press the row's Download, and find the
// file in the output folder.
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

TEST(AccessibleDrive, PasteALinkAndDownloadItsRowThroughAtSpi)
{
    for (const char* tool : {"Xvfb", "dbus-run-session", "xclip", "yt-dlp"})
        ASSERT_FALSE(QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) << tool << " is missing";
    ASSERT_TRUE(QFileInfo::exists(QStringLiteral("/usr/libexec/at-spi-bus-launcher")));

    TVideoSite site;
    const QString root = TTestEnvironment::NewFolder(QStringLiteral("a11y"));
    const QString output = root + QStringLiteral("/Videos");
    TStartedMainWindow::WriteSettings(root, output);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    env.insert(QStringLiteral("TMPDIR"), root + QStringLiteral("/tmp"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    QDir().mkpath(root + QStringLiteral("/tmp"));

    QProcess run;
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QStringLiteral(NORVAN_SOURCE_DIR "/tests/ui-e2e/run-accessible.sh"),
              {QStringLiteral(NORVAN_PROGRAM_PATH),
               QStringLiteral(NORVAN_SOURCE_DIR "/tests/ui-e2e/drive-accessible.py"),
               site.WatchUrl(QStringLiteral("vid001")), QStringLiteral("Loopback Video One")});
    ASSERT_TRUE(run.waitForStarted(10000));
    // The site answers from this process: events are served while the program works.
    ASSERT_TRUE(WaitFor([&] { return run.state() == QProcess::NotRunning; }, 240000));
    const QString transcript = QString::fromUtf8(run.readAll());
    EXPECT_EQ(run.exitCode(), 0) << transcript.toStdString();
    EXPECT_TRUE(transcript.contains(QStringLiteral("done: [00:00:04] Loopback Video One"))) << transcript.toStdString();
    EXPECT_GT(QFileInfo(output + QStringLiteral("/Loopback Video One.mp4")).size(), 0) << transcript.toStdString();
}

} // namespace
