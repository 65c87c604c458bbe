#include "commandline/Commandline.Arguments.h"
#include "common/FakeEngine.h"
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"
#include "process/Process.SyncConsoleRunner.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

namespace {

QString ShellCommandLine(const QString& Script)
{
    return QStringLiteral("\"/bin/sh\" -c ") + QuoteArgument(Script);
}

TEST(SyncConsoleRunner, HandsBothStreamsToTheirHandlersAndReturnsTheExitCode)
{
    QString out;
    QString err;
    const int code = TSyncConsoleRunner::Execute(
        ShellCommandLine(QStringLiteral("echo one; echo problem >&2; sleep 0.1; printf 'two\\rX'; exit 7")),
        [&](const QString& Text) { out += Text; }, [&](const QString& Text) { err += Text; }, nullptr);
    EXPECT_EQ(code, 7);
    // Raw pieces: no line rules applied.
    EXPECT_EQ(out, QStringLiteral("one\ntwo\rX"));
    EXPECT_EQ(err, QStringLiteral("problem\n"));
}

TEST(SyncConsoleRunner, ALargeJsonDumpArrivesWhole)
{
    TFakeEngine engine;
    QString out;
    const int code = TSyncConsoleRunner::Execute(
        QuoteArgument(TFakeEngine::Path()) +
            QStringLiteral(" --all-subs -j --no-playlist --playlist-start 1 --playlist-end 1  "
                           "\"https://www.youtube.com/watch?v=fakevideo1\""),
        [&](const QString& Text) { out += Text; }, {}, nullptr);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(out.startsWith(QStringLiteral("{")));
    EXPECT_TRUE(out.contains(QStringLiteral("\"fulltitle\": \"A Short Test Clip\"")));
    ASSERT_EQ(engine.Calls().size(), 1);
    EXPECT_EQ(engine.Calls()[0].last(), QStringLiteral("https://www.youtube.com/watch?v=fakevideo1"));
}

TEST(SyncConsoleRunner, TheAbortFlagKillsTheTreeAndGives1223)
{
    TFakeEngine engine;
    const QString grandchildFile = engine.Folder() + QStringLiteral("/grandchild.pid");
    engine.SetControl(QStringLiteral("hang=1\ngrandchild_pidfile=%1\n").arg(grandchildFile));
    std::atomic<bool> abort = true; // reset at the start, so this does not end the run early
    std::atomic<bool> printed = false;
    // Once the engine has printed its version and started its grandchild.
    std::thread stopper([&]() {
        QDeadlineTimer deadline(WaitLimit(10000));
        while ((ReadFile(grandchildFile).isEmpty() || !printed) && !deadline.hasExpired())
            QThread::msleep(5);
        abort = true;
    });
    QString out;
    const int code = TSyncConsoleRunner::Execute(
        QuoteArgument(TFakeEngine::Path()) + QStringLiteral(" --version"),
        [&](const QString& Text) {
            out += Text;
            printed = out.contains(QLatin1Char('\n'));
        },
        {}, &abort);
    stopper.join();
    EXPECT_EQ(code, TSyncConsoleRunner::kAbortedExitCode);
    EXPECT_EQ(out, QStringLiteral("2023.03.04\n"));
    const qint64 grandchild = QString::fromLatin1(ReadFile(grandchildFile)).trimmed().toLongLong();
    ASSERT_GT(grandchild, 0);
    QDeadlineTimer deadline(WaitLimit(5000));
    auto gone = [&]() {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(grandchild));
        return !stat.open(QIODevice::ReadOnly) || stat.readAll().contains(") Z ");
    };
    while (!gone() && !deadline.hasExpired())
        QThread::msleep(10);
    EXPECT_TRUE(gone());
}

TEST(SyncConsoleRunner, AProgramThatCannotStartGivesAnErrorText)
{
    QString err;
    const int code = TSyncConsoleRunner::Execute(
        QStringLiteral("\"%1/missing engine\" --version").arg(TTestEnvironment::Root()), {},
        [&](const QString& Text) { err += Text; }, nullptr);
    EXPECT_EQ(code, TSyncConsoleRunner::kStartFailedExitCode);
    EXPECT_TRUE(err.contains(QStringLiteral("missing engine"))) << err.toStdString();
}

} // namespace
