#include "process/Process.JsRuntime.h"

#include "common/FakeEngine.h"
#include "common/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// A runtime that prints Output for --version and ends with ExitCode.
QString FakeRuntime(const QString& Folder, const QString& Name, const QString& Output, int ExitCode = 0)
{
    QDir().mkpath(Folder);
    const QString path = Folder + QLatin1Char('/') + Name;
    WriteFile(path, QStringLiteral("#!/bin/sh\nprintf '%1\\n'\nexit %2\n").arg(Output).arg(ExitCode).toUtf8());
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

TEST(JsRuntime, VersionsAreReadFromWhatEachRuntimePrints)
{
    const struct {
        const char* Output;
        const char* Version;
    } cases[] = {
        {"deno 2.1.4 (stable, release, x86_64-unknown-linux-gnu)\nv8 13.0.245.12-rusty\ntypescript 5.6.2", "2.1.4"},
        {"v20.11.1", "20.11.1"},
        {"1.1.38", "1.1.38"},
        {"QuickJS version 2024-01-13", "2024-01-13"},
        {"usage: qjs [options] [file [args]]", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TJsRuntimeSearch::VersionInOutput(QString::fromLatin1(c.Output)), QLatin1String(c.Version))
            << c.Output;
}

TEST(JsRuntime, OnlyRuntimesTheEngineWorksWithAreUsable)
{
    EXPECT_TRUE(TJsRuntimeSearch::IsUsable(QStringLiteral("deno"), QStringLiteral("2.1.4")));
    EXPECT_TRUE(TJsRuntimeSearch::IsUsable(QStringLiteral("node"), QStringLiteral("20.0.0")));
    EXPECT_FALSE(TJsRuntimeSearch::IsUsable(QStringLiteral("node"), QStringLiteral("18.19.0")));
    EXPECT_TRUE(TJsRuntimeSearch::IsUsable(QStringLiteral("bun"), QStringLiteral("1.1.38")));
    EXPECT_TRUE(TJsRuntimeSearch::IsUsable(QStringLiteral("qjs"), QStringLiteral("2023-12-09")));
    EXPECT_FALSE(TJsRuntimeSearch::IsUsable(QStringLiteral("qjs"), QStringLiteral("2021-03-27")));
    EXPECT_FALSE(TJsRuntimeSearch::IsUsable(QStringLiteral("deno"), QString()));
}

TEST(JsRuntime, TheSearchGoesPerUserFolderThenBesideTheProgramThenPath)
{
    const QString root = TTestEnvironment::NewFolder(QStringLiteral("jsruntime"));
    const QString perUser = root + QStringLiteral("/user");
    const QString beside = root + QStringLiteral("/program");
    const QString path1 = root + QStringLiteral("/bin1");
    const QString path2 = root + QStringLiteral("/bin2");
    const QString pathVariable = path1 + QLatin1Char(':') + path2;
    QDir().mkpath(perUser);

    // Nothing anywhere.
    EXPECT_FALSE(TJsRuntimeSearch::Find({perUser, beside}, pathVariable).IsFound());
    EXPECT_EQ(TJsRuntime().Description(), QStringLiteral("none found"));

    // On PATH: an old node is passed over for a newer one further on, and bun after node.
    FakeRuntime(path1, QStringLiteral("node"), QStringLiteral("v18.19.0"));
    FakeRuntime(path2, QStringLiteral("bun"), QStringLiteral("1.1.38"));
    const QString node20 = FakeRuntime(path2, QStringLiteral("node"), QStringLiteral("v20.11.1"));
    TJsRuntime found = TJsRuntimeSearch::Find({perUser, beside}, pathVariable);
    EXPECT_EQ(found.Name, QStringLiteral("node"));
    EXPECT_EQ(found.Version, QStringLiteral("20.11.1"));
    EXPECT_EQ(found.Path, node20);

    // deno comes before node on PATH, wherever it stands there.
    const QString pathDeno = FakeRuntime(path2, QStringLiteral("deno"), QStringLiteral("deno 2.0.0 (stable)"));
    EXPECT_EQ(TJsRuntimeSearch::Find({perUser, beside}, pathVariable).Path, pathDeno);

    // Beside the program comes before PATH, the per-user folder before both.
    const QString besideQjs = FakeRuntime(beside, QStringLiteral("qjs"), QStringLiteral("QuickJS version 2024-01-13"));
    EXPECT_EQ(TJsRuntimeSearch::Find({perUser, beside}, pathVariable).Path, besideQjs);
    const QString userDeno =
        FakeRuntime(perUser, QStringLiteral("deno"), QStringLiteral("deno 2.1.4 (stable, release, x86_64)"));
    found = TJsRuntimeSearch::Find({perUser, beside}, pathVariable);
    EXPECT_EQ(found.Path, userDeno);
    EXPECT_EQ(found.Description(), QStringLiteral("deno 2.1.4 (%1)").arg(userDeno));
    EXPECT_EQ(found.EngineValue(), QStringLiteral("deno:") + userDeno);

    // A runtime that does not run is no runtime.
    FakeRuntime(perUser, QStringLiteral("deno"), QString(), 0);
    EXPECT_EQ(TJsRuntimeSearch::Find({perUser, beside}, pathVariable).Path, besideQjs);
    EXPECT_EQ(TJsRuntimeSearch::Find({perUser, beside}, pathVariable).EngineValue(),
              QStringLiteral("quickjs:") + besideQjs);
}

TEST(JsRuntime, OnlyAnEngineOf20251112OrNewerIsGivenTheRuntime)
{
    const TJsRuntime deno{QStringLiteral("deno"), QStringLiteral("2.1.4"), QStringLiteral("/u/deno")};
    TFakeEngine engine;
    const struct {
        const char* Version;
        bool Takes;
    } cases[] = {
        {"2023.03.04", false},  {"2025.11.11", false}, {"2025.11.12", true},
        {"2025.12.08.1", true}, {"2026.01.29", true},  {"garbage", false},
    };
    for (const auto& c : cases) {
        // The version as the engine tells it.
        engine.SetControl(QStringLiteral("version=%1\n").arg(QLatin1String(c.Version)));
        const QString version = TJsRuntimeSearch::ReadVersion(TFakeEngine::Path());
        EXPECT_EQ(TJsRuntimeSearch::EngineTakesJsRuntimes(version), c.Takes) << c.Version;
        EXPECT_EQ(TJsRuntimeSearch::EngineJsRuntime(false, version, deno),
                  c.Takes ? QStringLiteral("deno:/u/deno") : QString())
            << c.Version;
        EXPECT_TRUE(TJsRuntimeSearch::EngineJsRuntime(true, version, deno).isEmpty()) << "never to youtube-dl";
        EXPECT_TRUE(TJsRuntimeSearch::EngineJsRuntime(false, version, TJsRuntime()).isEmpty());
    }
    EXPECT_EQ(engine.VersionQueries(), 6);
}
