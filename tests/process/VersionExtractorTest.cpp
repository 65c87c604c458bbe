#include "base/Utils.WaitLoop.h"
#include "common/FakeEngine.h"
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"
#include "process/Process.YoutubedlVersionExtractor.h"

#include <QDeadlineTimer>

#include <gtest/gtest.h>

namespace {

// The calling order of the engine update: start, then poll every 20 ms.
void WaitUntilDone(TYoutubedlVersionExtractProcess& Query)
{
    QDeadlineTimer deadline(WaitLimit(10000));
    TWaitLoop::WaitWhile([&]() { return Query.IsRunning(); }, 20, [&]() { return deadline.hasExpired(); });
    ASSERT_FALSE(Query.IsRunning());
}

// The version is the last line of standard output that is a version as a whole; what comes on
// standard error (a distribution's Python warnings, which hold numbers of their own) never counts.
// The engine update and the runtime search read it alike.
TEST(YoutubedlVersionExtractProcess, ReadsTheVersionFromStandardOutputOrTheError)
{
    const QString warning = QStringLiteral(
        "/usr/lib/python3/dist-packages/requests/__init__.py:87: RequestsDependencyWarning: urllib3 (2.0.7) or "
        "chardet (5.2.0) doesn't match a supported version!\\n  warnings.warn(\\n");
    struct TCase {
        QString Rules;
        QString VersionStr;
        QString ErrorMsg;
    };
    const TCase cases[] = {
        {QString(), QStringLiteral("2023.03.04"), QString()},
        {QStringLiteral("style=youtube-dl\nstdout_before=\\n   \\n\nstderr_after=more\\nlines\\n"),
         QStringLiteral("2021.12.17"), QString()},
        {QStringLiteral("version=  2022.01.01  \n"), QStringLiteral("2022.01.01"), QString()},
        {QStringLiteral("stderr_before=") + warning, QStringLiteral("2023.03.04"), QString()},
        {QStringLiteral("stderr_before=") + warning + QStringLiteral("\nversion=2026.12.13.235959\n"),
         QStringLiteral("2026.12.13.235959"), QString()},
        {QStringLiteral("version=2026.12.01\n"), QStringLiteral("2026.12.01"), QString()},
        // On standard output, only a line that is a version as a whole.
        {QStringLiteral("stdout_before=Python 3.11.2 (urllib3 2.0.7)\\n\nversion=2025.11.12\n"),
         QStringLiteral("2025.11.12"), QString()},
        // A build that tells no version: its text, which is no version to compare.
        {QStringLiteral("version=custom build 7\n"), QStringLiteral("custom build 7"), QString()},
        {QStringLiteral("stdout_before=\\n   \\n\nversion= \n"), QString(), QString()},
        {QStringLiteral("exit=2\nstderr_after=ERROR: something broke\\n"), QString(),
         QStringLiteral("ERROR: something broke")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Rules.toStdString());
        TFakeEngine engine;
        engine.SetControl(c.Rules);
        TYoutubedlVersionExtractProcess query(QString(), TFakeEngine::Path());
        query.Start();
        EXPECT_TRUE(query.IsRunning());
        WaitUntilDone(query);
        EXPECT_EQ(query.VersionStr(), c.VersionStr);
        EXPECT_EQ(query.ErrorMsg(), c.ErrorMsg);
        EXPECT_TRUE(engine.Calls().isEmpty()) << "nothing but the version query, which reads no config file";
        EXPECT_EQ(engine.VersionQueries(), 1);
        // The same on the thread that looks for the engine's runtime.
        if (c.ErrorMsg.isEmpty()) {
            EXPECT_EQ(TYoutubedlVersionExtractProcess::ReadVersion(TFakeEngine::Path()), c.VersionStr);
        }
    }
}

TEST(YoutubedlVersionExtractProcess, AStopLeavesVersionAndErrorAsTheyWere)
{
    TFakeEngine engine;
    engine.SetControl(QStringLiteral("delay=10000\n"));
    TYoutubedlVersionExtractProcess query(QString(), TFakeEngine::Path());
    query.Start();
    TWaitLoop::ServeFor(50);
    query.Stop();
    EXPECT_TRUE(query.IsRunning()); // until the termination event arrives
    WaitUntilDone(query);
    EXPECT_TRUE(query.VersionStr().isEmpty());
    EXPECT_TRUE(query.ErrorMsg().isEmpty());
}

TEST(YoutubedlVersionExtractProcess, AMissingEngineRaisesAndIsNotRunning)
{
    TYoutubedlVersionExtractProcess query(QString(), TTestEnvironment::Root() + QStringLiteral("/yt-dlp"));
    EXPECT_THROW(query.Start(), EProcessStartError);
    EXPECT_FALSE(query.IsRunning());
    EXPECT_TRUE(query.VersionStr().isEmpty());
}

} // namespace
