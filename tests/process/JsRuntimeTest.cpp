/*
 * Tests how the program finds and judges a JavaScript runtime for the download engine.
 * TJsRuntimeSearch reads a runtime's version from what it prints on standard output, and searches
 * folders in a fixed order. TJsRuntimeRules is parsed from a table that gives, for each engine
 * release, the oldest version or range each runtime must have. For an engine version, it judges a
 * runtime as taken, too old, too new or not taken. Find combines both and reports the runtime it
 * took, or else the first it refused. EngineJsRuntime turns a runtime into the value handed to the
 * engine.
 */
#include "process/Process.JsRuntime.h"

#include "common/FakeEngine.h"
#include "common/ShippedJsRuntimeRules.h"
#include "common/TestEnvironment.h"
#include "process/Process.YoutubedlVersionExtractor.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// A runtime that prints Output for --version and ends with ExitCode.
QString FakeRuntime(const QString& Folder, const QString& Name, const QString& Output, int ExitCode = 0)
{
    // The folder is created first, since runtimes are placed into folders that do not exist yet.
    QDir().mkpath(Folder);
    const QString path = Folder + QLatin1Char('/') + Name;
    // Each fake runtime is a shell script that prints Output with printf and then exits with
    // ExitCode, whatever arguments it gets.
    WriteFile(path, QStringLiteral("#!/bin/sh\nprintf '%1\\n'\nexit %2\n").arg(Output).arg(ExitCode).toUtf8());
    // Read, write and execute for the owner only, which is enough for the search to run it.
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
    // The cases take deno's version from the first of its three lines, drop node's leading v, and
    // read bun's bare number and QuickJS's dated version. Usage text or no output gives an empty
    // version.
    for (const auto& c : cases)
        EXPECT_EQ(TJsRuntimeSearch::VersionInOutput(QString::fromLatin1(c.Output)), QLatin1String(c.Version))
            << c.Output;
}

// What a runtime warns about on standard error is no version, whatever numbers it holds.
TEST(JsRuntime, OnlyStandardOutputTellsTheVersion)
{
    const QString folder = TTestEnvironment::NewFolder(QStringLiteral("warning-runtime"));
    const QString node = folder + QStringLiteral("/node");
    // The warning holds a version-like 1.2.3 on standard error. Only the v20.11.1 on standard
    // output counts.
    WriteFile(node, "#!/bin/sh\nprintf '(node:4242) Warning: 1.2.3 is deprecated\\n' >&2\nprintf 'v20.11.1\\n'\n");
    QFile::setPermissions(node, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(TJsRuntimeSearch::ReadVersion(node), QStringLiteral("20.11.1"));
    const QString silent = folder + QStringLiteral("/deno");
    // This deno prints its version only on standard error, so ReadVersion finds none.
    WriteFile(silent, "#!/bin/sh\nprintf 'deno 2.1.4\\n' >&2\n");
    QFile::setPermissions(silent, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(TJsRuntimeSearch::ReadVersion(silent), QString());
}

// The shipped table at each of its edges: the row of an engine holds from its release on, an engine
// before the first row is judged by it, and bun has a ceiling from 2026.06.09 on.
TEST(JsRuntime, EachEngineTakesTheRuntimesOfItsRowOfTheTable)
{
    using TVerdict = TJsRuntimeRules::TVerdict;
    // The rules the program ships, as the shared test helper loads them.
    const TJsRuntimeRules rules = ShippedJsRuntimeRules();
    // Names gives the runtimes in the table's order, and the searches below prefer them in that
    // order.
    EXPECT_EQ(rules.Names(), (QStringList{QStringLiteral("deno"), QStringLiteral("node"), QStringLiteral("qjs"),
                                          QStringLiteral("bun")}))
        << "deno, then node, then QuickJS, then bun";
    // The cases cover two rows. From 2025.11.12, deno 2.0.0, node 20.0.0, bun 1.0.31 and qjs
    // 2023-12-09 are taken, and so is the numbered qjs 0.10.1. From 2026.06.09, deno needs 2.3.0
    // and node 22.0.0, bun is taken only from 1.2.11 to 1.3.14, and qjs 2024-01-13 is taken. An
    // engine of 2026.06.08, one older than any row, and an empty engine version all follow the
    // first row. An empty runtime version or an unknown name is NotTaken.
    const struct {
        const char* Engine;
        const char* Name;
        const char* Version;
        TVerdict Verdict;
    } cases[] = {
        {"2025.11.12", "deno", "2.0.0", TVerdict::Taken},
        {"2025.11.12", "deno", "1.46.3", TVerdict::TooOld},
        {"2025.11.12", "node", "20.0.0", TVerdict::Taken},
        {"2025.11.12", "node", "19.9.9", TVerdict::TooOld},
        {"2025.11.12", "bun", "1.0.31", TVerdict::Taken},
        {"2025.11.12", "bun", "1.0.30", TVerdict::TooOld},
        {"2025.11.12", "bun", "1.3.20", TVerdict::Taken},
        {"2025.11.12", "qjs", "2023-12-09", TVerdict::Taken},
        {"2025.11.12", "qjs", "2021-03-27", TVerdict::TooOld},
        // QuickJS-ng numbers its releases: a date says nothing about them.
        {"2025.11.12", "qjs", "0.10.1", TVerdict::Taken},
        {"2026.06.08", "node", "20.0.0", TVerdict::Taken},
        {"2026.06.08", "deno", "2.2.9", TVerdict::Taken},
        {"2026.06.09", "node", "21.9.9", TVerdict::TooOld},
        {"2026.06.09", "node", "22.0.0", TVerdict::Taken},
        {"2026.06.09", "deno", "2.2.9", TVerdict::TooOld},
        {"2026.06.09", "deno", "2.3.0", TVerdict::Taken},
        {"2026.06.09", "bun", "1.2.10", TVerdict::TooOld},
        {"2026.06.09", "bun", "1.2.11", TVerdict::Taken},
        {"2026.06.09", "bun", "1.3.14", TVerdict::Taken},
        {"2026.06.09", "bun", "1.3.15", TVerdict::TooNew},
        {"2026.06.09", "qjs", "2024-01-13", TVerdict::Taken},
        // A later engine and a nightly build of the day keep the row.
        {"2026.12.01", "node", "20.20.2", TVerdict::TooOld},
        {"2026.06.09.233102", "deno", "2.2.9", TVerdict::TooOld},
        // An engine that takes no runtime yet is judged as it will be once updated.
        {"2023.03.04", "node", "20.20.2", TVerdict::Taken},
        {"", "node", "18.19.0", TVerdict::TooOld},
        {"2026.06.09", "deno", "", TVerdict::NotTaken},
        {"2026.06.09", "rhino", "1.7.14", TVerdict::NotTaken},
    };
    // Judge takes the engine version, the runtime's name and its version, all as text.
    for (const auto& c : cases)
        EXPECT_EQ(rules.Judge(QLatin1String(c.Engine), QLatin1String(c.Name), QLatin1String(c.Version)), c.Verdict)
            << c.Engine << " " << c.Name << " " << c.Version;

    // Engines from 2025.11.12 on take runtimes, whatever follows the date and with surrounding
    // white space ignored. Text that is no release, the empty text included, takes none.
    for (const auto& [engine, takes] : {std::pair{"2023.03.04", false},
                                        {"2025.11.11", false},
                                        {"2025.11.12", true},
                                        {"2025.12.08.1", true},
                                        {" 2026.12.01\n", true},
                                        {"garbage", false},
                                        {"", false}})
        EXPECT_EQ(rules.EngineTakesRuntimes(QLatin1String(engine)), takes) << engine;

    // Needs names what the engine's row asks for, with trailing zero parts dropped: 2.3.0 shows as
    // 2.3, 22.0.0 as 22 and 2.0.0 as 2. In each case deno comes first, then the runtime asked
    // about. A range shows as its two ends.
    EXPECT_EQ(rules.Needs(QStringLiteral("2026.12.01"), QStringLiteral("node")),
              QStringLiteral("deno 2.3 or node 22 or newer"));
    EXPECT_EQ(rules.Needs(QStringLiteral("2026.06.09"), QStringLiteral("deno")), QStringLiteral("deno 2.3 or newer"));
    EXPECT_EQ(rules.Needs(QStringLiteral("2026.06.09"), QStringLiteral("bun")),
              QStringLiteral("deno 2.3 or newer, or bun 1.2.11 to 1.3.14"));
    EXPECT_EQ(rules.Needs(QStringLiteral("2025.11.12"), QStringLiteral("qjs")),
              QStringLiteral("deno 2 or qjs 2023-12-09 or newer"));
    // EngineName trims the version as EngineTakesRuntimes does. For 2023.03.04, older than the
    // table's first row, it leaves the version out.
    EXPECT_EQ(rules.EngineName(QStringLiteral(" 2026.12.01\n")), QStringLiteral("yt-dlp 2026.12.01"));
    EXPECT_EQ(rules.EngineName(QStringLiteral("2023.03.04")), QStringLiteral("yt-dlp"));
    // Oldest gives the full lowest version of the engine's row, and for an engine older than the
    // table, that of the first row.
    EXPECT_EQ(rules.Oldest(QStringLiteral("2026.12.01"), QStringLiteral("deno")), QStringLiteral("2.3.0"));
    EXPECT_EQ(rules.Oldest(QStringLiteral("2023.03.04"), QStringLiteral("deno")), QStringLiteral("2.0.0"));
}

// The next change of the engine's rules is one line of the table; a table that is none is refused
// whole, and then no engine takes a runtime.
TEST(JsRuntime, TheTableIsReadAsWrittenAndRefusedWhenItIsNone)
{
    // The table has a comment line, then a header of the engine followed by the runtime names,
    // then one row per engine release with one cell per runtime.
    const QString head =
        QStringLiteral("# comment\nyt-dlp deno node qjs bun\n2025.11.12 2.0.0 20.0.0 2023-12-09 1.0.31\n");
    TJsRuntimeRules rules;
    QString error;
    // The added row follows a blank line and has extra spaces. It uses - for a runtime the row
    // does not take, and a range a..b whose upper end is included, as the bun 1.4.0 case shows.
    ASSERT_TRUE(rules.Parse(head + QStringLiteral("\n2027.01.01  2.5.0  -  2023-12-09  1.0.31..1.4\n"), error))
        << error.toStdString();
    EXPECT_EQ(rules.Judge(QStringLiteral("2027.01.01"), QStringLiteral("deno"), QStringLiteral("2.4.9")),
              TJsRuntimeRules::TVerdict::TooOld);
    EXPECT_EQ(rules.Judge(QStringLiteral("2027.01.01"), QStringLiteral("node"), QStringLiteral("99.0.0")),
              TJsRuntimeRules::TVerdict::NotTaken);
    EXPECT_EQ(rules.Judge(QStringLiteral("2027.01.01"), QStringLiteral("bun"), QStringLiteral("1.4.0")),
              TJsRuntimeRules::TVerdict::Taken);
    // 2026.12.31 lies between the two rows, so it still follows the 2025.11.12 row.
    EXPECT_EQ(rules.Judge(QStringLiteral("2026.12.31"), QStringLiteral("node"), QStringLiteral("20.0.0")),
              TJsRuntimeRules::TVerdict::Taken);

    const struct {
        const char* Name;
        QString Text;
        const char* Error;
    } refused[] = {
        {"empty", QString(), "the table has no rows"},
        {"no names", QStringLiteral("2025.11.12 2.0.0\n"), "the names of the runtimes are missing"},
        {"no rows", QStringLiteral("yt-dlp deno\n"), "the table has no rows"},
        {"unknown runtime", QStringLiteral("yt-dlp deno rm\n2025.11.12 2.0.0 1.0\n"),
         "\"rm\" is no runtime the engine knows"},
        {"a cell missing", head + QStringLiteral("2026.06.09 2.3.0 22.0.0 2023-12-09\n"),
         "a row has 4 cells instead of 5"},
        {"no release", head + QStringLiteral("latest 2.3.0 22.0.0 2023-12-09 1.0\n"),
         "\"latest\" is no yt-dlp release"},
        {"out of order", head + QStringLiteral("2025.01.01 2.3.0 22.0.0 2023-12-09 1.0\n"),
         "the rows are not in the order of the releases"},
        {"no version", head + QStringLiteral("2026.06.09 new 22.0.0 2023-12-09 1.0\n"),
         "\"new\" is no version or range of versions"},
        {"a range upside down", head + QStringLiteral("2026.06.09 2.3.0 22.0.0 2023-12-09 1.3..1.2\n"),
         "\"1.3..1.2\" is no version or range of versions"},
    };
    // Each refusal also drops the rules parsed successfully above, so the table is empty
    // afterwards. The errors are matched at their end only, so they may carry more text before it.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.Name);
        EXPECT_FALSE(rules.Parse(c.Text, error));
        EXPECT_TRUE(error.endsWith(QLatin1String(c.Error))) << error.toStdString();
        EXPECT_TRUE(rules.IsEmpty());
        EXPECT_FALSE(rules.EngineTakesRuntimes(QStringLiteral("2026.12.01")));
    }
    // Load on a file that does not exist fails with an error that starts with Cannot read.
    EXPECT_FALSE(
        rules.Load(TTestEnvironment::NewFolder(QStringLiteral("norules")) + QStringLiteral("/none.txt"), error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot read"))) << error.toStdString();
}

TEST(JsRuntime, TheSearchGoesPerUserFolderThenBesideTheProgramThenPath)
{
    const TJsRuntimeRules rules = ShippedJsRuntimeRules();
    const QString engine = QStringLiteral("2025.11.12");
    const QString root = TTestEnvironment::NewFolder(QStringLiteral("jsruntime"));
    const QString perUser = root + QStringLiteral("/user");
    const QString beside = root + QStringLiteral("/program");
    const QString path1 = root + QStringLiteral("/bin1");
    const QString path2 = root + QStringLiteral("/bin2");
    const QString pathVariable = path1 + QLatin1Char(':') + path2;
    // Find gets the per-user and beside-the-program folders in that order, and PATH as
    // colon-separated text. It is called afresh after each change to the files.
    const auto find = [&] { return TJsRuntimeSearch::Find({perUser, beside}, pathVariable, rules, engine); };
    // Only the per-user folder exists at first; the others are created as fake runtimes are placed
    // in them.
    QDir().mkpath(perUser);

    // Nothing anywhere.
    EXPECT_FALSE(find().Runtime.IsFound());
    EXPECT_EQ(find().Description(), QStringLiteral("none found"));

    // On PATH: an old node is passed over for a newer one further on, and bun after node.
    FakeRuntime(path1, QStringLiteral("node"), QStringLiteral("v18.19.0"));
    // The node v18.19.0 placed in bin1 is too old for the 2025.11.12 row. So the node 20 in bin2
    // is taken, although bin1 comes first on PATH and bun stands in bin2 as well.
    const QString pathBun = FakeRuntime(path2, QStringLiteral("bun"), QStringLiteral("1.1.38"));
    const QString node20 = FakeRuntime(path2, QStringLiteral("node"), QStringLiteral("v20.11.1"));
    TJsRuntime found = find().Runtime;
    EXPECT_EQ(found.Name, QStringLiteral("node"));
    EXPECT_EQ(found.Version, QStringLiteral("20.11.1"));
    EXPECT_EQ(found.Path, node20);

    // QuickJS before bun.
    QFile::remove(node20);
    // With node 20 removed, the bun 1.1.38 in bin2 is taken, since the first row takes bun from
    // 1.0.31. The old node in bin1 is still refused.
    EXPECT_EQ(find().Runtime.Path, pathBun);
    const QString pathQjs = FakeRuntime(path2, QStringLiteral("qjs"), QStringLiteral("QuickJS version 2024-01-13"));
    EXPECT_EQ(find().Runtime.Path, pathQjs);

    // deno comes before the others on PATH, wherever it stands there.
    const QString pathDeno = FakeRuntime(path2, QStringLiteral("deno"), QStringLiteral("deno 2.0.0 (stable)"));
    // deno is taken ahead of the qjs, node and bun in the same PATH folders, so the names are
    // tried in the table's order across all of PATH.
    EXPECT_EQ(find().Runtime.Path, pathDeno);

    // Beside the program comes before PATH, the per-user folder before both.
    const QString besideQjs = FakeRuntime(beside, QStringLiteral("qjs"), QStringLiteral("QuickJS version 2024-01-13"));
    // The qjs beside the program beats the deno on PATH, though deno comes first among the names.
    EXPECT_EQ(find().Runtime.Path, besideQjs);
    const QString userDeno =
        FakeRuntime(perUser, QStringLiteral("deno"), QStringLiteral("deno 2.1.4 (stable, release, x86_64)"));
    found = find().Runtime;
    EXPECT_EQ(found.Path, userDeno);
    EXPECT_EQ(find().Description(), QStringLiteral("deno 2.1.4 (%1)").arg(userDeno));
    // EngineValue joins the runtime's name and its path with a colon.
    EXPECT_EQ(found.EngineValue(), QStringLiteral("deno:") + userDeno);

    // A runtime that does not run is no runtime.
    FakeRuntime(perUser, QStringLiteral("deno"), QString(), 0);
    // The per-user deno now prints nothing, though it exits with 0. Its version cannot be read, so
    // the qjs beside the program is found again.
    EXPECT_EQ(find().Runtime.Path, besideQjs);
    // For qjs, the value names the runtime quickjs, not by its file name.
    EXPECT_EQ(find().Runtime.EngineValue(), QStringLiteral("quickjs:") + besideQjs);

    // Every runtime that runs is listed, the ones the search passes over too, each program once
    // (PATH names a folder twice).
    QStringList all;
    // FindAll lists every runtime whose version it can read and judges none against an engine, so
    // the old node appears. Traced: the silent per-user deno is left out, and the qjs beside the
    // program comes first. Then PATH is searched by name: deno in bin2, node 18.19.0 in bin1, then
    // qjs and bun in bin2. Each appears once, although bin2 is named twice.
    for (const TJsRuntime& runtime :
         TJsRuntimeSearch::FindAll({perUser, beside}, pathVariable + QLatin1Char(':') + path2, rules.Names()))
        all.append(runtime.Name + QLatin1Char(' ') + runtime.Version);
    EXPECT_EQ(all, QStringList({"qjs 2024-01-13", "deno 2.0.0", "node 18.19.0", "qjs 2024-01-13", "bun 1.1.38"}));
}

// A runtime the engine in use refuses is never found for it, however well it runs; without another
// one, the finding names it and why.
TEST(JsRuntime, ARuntimeTheEngineRefusesIsNamedWithWhyAndNotGiven)
{
    const TJsRuntimeRules rules = ShippedJsRuntimeRules();
    const QString root = TTestEnvironment::NewFolder(QStringLiteral("jsrefused"));
    const QString bin = root + QStringLiteral("/bin");
    // This node 20.20.2 is taken under the 2026.06.08 row and too old under the 2026.06.09 one.
    const QString node = FakeRuntime(bin, QStringLiteral("node"), QStringLiteral("v20.20.2"));
    const auto find = [&](const char* Engine) {
        return TJsRuntimeSearch::Find({root + QStringLiteral("/user")}, bin, rules, QLatin1String(Engine));
    };

    // Nothing is taken, so Runtime stays not found while Refused holds the runtime that was turned
    // down.
    TJsRuntimeFinding finding = find("2026.12.01");
    EXPECT_FALSE(finding.Runtime.IsFound());
    EXPECT_EQ(finding.Refused.Path, node);
    EXPECT_EQ(finding.Description(), QStringLiteral("node 20.20.2 (%1) is too old for yt-dlp 2026.12.01, which needs "
                                                    "deno 2.3 or node 22 or newer")
                                         .arg(node));
    // EngineJsRuntime gives nothing for a runtime that was refused, as the message says.
    EXPECT_TRUE(
        TJsRuntimeSearch::EngineJsRuntime(false, QStringLiteral("2026.12.01"), finding.Refused, rules).isEmpty())
        << "a refused runtime is never given, whoever asks";
    // The same node for an engine of the older rules.
    EXPECT_EQ(find("2026.06.08").Runtime.Path, node);

    // A bun over its ceiling is named as too new; the first refused one met is the one named.
    const QString bun = FakeRuntime(bin, QStringLiteral("bun"), QStringLiteral("1.3.20"));
    // bun 1.3.20 is over the row's ceiling of 1.3.14. But node comes before bun in the table's
    // order, so node is the refused runtime named for as long as it exists.
    EXPECT_EQ(find("2026.06.09").Description(), QStringLiteral("node 20.20.2 (%1) is too old for yt-dlp 2026.06.09, "
                                                               "which needs deno 2.3 or node 22 or newer")
                                                    .arg(node));
    QFile::remove(node);
    EXPECT_EQ(find("2026.06.09").Description(), QStringLiteral("bun 1.3.20 (%1) is too new for yt-dlp 2026.06.09, "
                                                               "which needs deno 2.3 or newer, or bun 1.2.11 to 1.3.14")
                                                    .arg(bun));

    // node 22 is taken and passed.
    const QString node22 = FakeRuntime(bin, QStringLiteral("node"), QStringLiteral("v22.11.0"));
    // node 22 meets the row that holds for 2026.12.01, so it is taken with nothing refused before
    // it.
    finding = find("2026.12.01");
    EXPECT_EQ(finding.Runtime.Path, node22);
    EXPECT_FALSE(finding.Refused.IsFound()) << "nothing refused was met before it";
    // For an engine that takes runtimes, the value is the runtime's name and path, joined by a
    // colon.
    EXPECT_EQ(TJsRuntimeSearch::EngineJsRuntime(false, QStringLiteral("2026.12.01"), finding.Runtime, rules),
              QStringLiteral("node:") + node22);
}

TEST(JsRuntime, OnlyAnEngineOf20251112OrNewerIsGivenTheRuntime)
{
    const TJsRuntimeRules rules = ShippedJsRuntimeRules();
    // A runtime given directly, without a search, at a version every row of the shipped table
    // takes.
    const TJsRuntime deno{QStringLiteral("deno"), QStringLiteral("2.3.0"), QStringLiteral("/u/deno")};
    TFakeEngine engine;
    const struct {
        const char* Version;
        bool Takes;
    } cases[] = {
        {"2023.03.04", false},  {"2025.11.11", false}, {"2025.11.12", true},
        {"2025.12.08.1", true}, {"2026.12.01", true},  {"garbage", false},
    };
    for (const auto& c : cases) {
        // The version as the engine tells it, read as the program reads it before it looks for a runtime.
        engine.SetControl(QStringLiteral("version=%1\n").arg(QLatin1String(c.Version)));
        const QString version = TYoutubedlVersionExtractProcess::ReadVersion(TFakeEngine::Path());
        // The version read back through the program's reader must decide as its text would, so
        // garbage takes no runtime.
        EXPECT_EQ(rules.EngineTakesRuntimes(version), c.Takes) << c.Version;
        EXPECT_EQ(TJsRuntimeSearch::EngineJsRuntime(false, version, deno, rules),
                  c.Takes ? QStringLiteral("deno:/u/deno") : QString())
            << c.Version;
        // With the first argument true, EngineJsRuntime gives nothing for any version, and it
        // gives nothing for an empty runtime either.
        EXPECT_TRUE(TJsRuntimeSearch::EngineJsRuntime(true, version, deno, rules).isEmpty()) << "never to youtube-dl";
        EXPECT_TRUE(TJsRuntimeSearch::EngineJsRuntime(false, version, TJsRuntime(), rules).isEmpty());
    }
    // Six cases and six queries, so each ReadVersion call asked the fake engine exactly once.
    EXPECT_EQ(engine.VersionQueries(), 6);
}
