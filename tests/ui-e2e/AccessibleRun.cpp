/*
 * These helpers run the program outside this test process with its own per-user folders and hand
 * back what happened. UserEnvironment writes the settings under Root and points HOME,
 * XDG_DATA_HOME, XDG_CONFIG_HOME and TMPDIR into Root. RunAccessible passes that environment to
 * run-accessible.sh with the program, the driver and its arguments, then returns the merged output
 * and the exit code.
 */
#include "AccessibleRun.h"

#include "common/StartedMainWindow.h"
#include "common/WaitFor.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

QProcessEnvironment UserEnvironment(const QString& Root, const QString& Extra)
{
    // The settings are written under Root before the environment is built.
    TStartedMainWindow::WriteSettings(Root, Root + QStringLiteral("/Videos"), Extra);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), Root + QStringLiteral("/home"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), Root + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), Root + QStringLiteral("/config"));
    env.insert(QStringLiteral("TMPDIR"), Root + QStringLiteral("/tmp"));
    // The child does not inherit this process's platform setting or session bus address.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    // Only the tmp folder is created here, since TMPDIR points at it.
    QDir().mkpath(Root + QStringLiteral("/tmp"));
    return env;
}

int RunAccessible(const QProcessEnvironment& Env, const QString& Link, const QString& Driver,
                  const QStringList& DriverArgs, QString& Transcript)
{
    // A missing tool is reported with EXPECT, so the run is still tried.
    for (const char* tool : {"Xvfb", "dbus-run-session", "xclip"})
        EXPECT_FALSE(QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) << tool << " is missing";
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral("/usr/libexec/at-spi-bus-launcher")));
    QProcess run;
    run.setProcessEnvironment(Env);
    // Merged channels put stdout and stderr together in one transcript.
    run.setProcessChannelMode(QProcess::MergedChannels);
    // The arguments run in order: program path, full driver path, the link (possibly empty), then
    // DriverArgs.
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
