/*
 * Drives TConsoleRunner against real child processes: /bin/sh scripts, /bin/true, the fake engine
 * steered by its control text, and a host program that is killed from outside. RunToEnd wires
 * OnRead and OnTerminate into a TRunResult, starts the run, waits until OnTerminate has fired and
 * then copies the console transcript. Process state is read from /proc, so these checks need
 * Linux: process groups, nice values, and whether a pid is gone or only a zombie. The cases cover
 * how lines are built from carriage returns, backspaces and control bytes, UTF-8 split across
 * reads, quoting of arguments, killing the whole process tree, and handlers that restart or free
 * the runner.
 */
#include "base/Utils.WaitLoop.h"
#include "commandline/Commandline.Arguments.h"
#include "common/FakeEngine.h"
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"
#include "process/Process.ConsoleRunner.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>

#include <csignal>

namespace {

const QString kShell = QStringLiteral("/bin/sh");

QString ShellArgs(const QString& Script)
{
    // The runner takes its arguments as one text. QuoteArgument keeps the whole script as the
    // single value of -c, and the leading blank matches the other command lines in these tests.
    return QStringLiteral(" -c ") + QuoteArgument(Script);
}

struct TRunResult {
    QStringList Reads;
    QList<bool> NewLine;
    QStringList Events;
    QStringList Output;
    int ExitCode = -1;
    // It starts true so that a run whose OnTerminate never fires cannot pass the check that the
    // runner was not running.
    bool RunningInsideTerminate = true;
};

TRunResult RunToEnd(const QString& Program, const QString& Arguments, int TimeoutMs = 20000)
{
    TRunResult result;
    TConsoleRunner runner;
    bool ended = false;
    runner.SetApplicationName(Program);
    runner.SetCommandLine(Arguments);
    runner.OnRead = [&](const QString& Line, bool StartsOnNewLine) {
        result.Reads << Line;
        result.NewLine << StartsOnNewLine;
        result.Events << QStringLiteral("read");
    };
    runner.OnTerminate = [&](int ExitCode) {
        result.ExitCode = ExitCode;
        result.RunningInsideTerminate = runner.IsRunning();
        result.Events << QStringLiteral("terminate");
        ended = true;
    };
    runner.Run();
    // ended is set only inside OnTerminate, so the wait ends either with the terminate report or
    // at the time limit.
    EXPECT_TRUE(WaitFor([&]() { return ended; }, TimeoutMs)) << Arguments.toStdString();
    result.Output = runner.ConsoleOutput();
    return result;
}

// True once the process is gone or only a zombie is left of it.
bool ProcessGone(qint64 Pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(Pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = stat.readAll();
    // In /proc/<pid>/stat the state letter follows the name in parentheses and one blank.
    // Searching for the last ')' copes with names that hold parentheses: "12 (a) b) Z 1" gives Z.
    // A file that cannot be opened means the process is gone.
    return text.mid(text.lastIndexOf(')') + 2, 1) == "Z";
}

qint64 ReadPid(const QString& PidFile)
{
    // Text that is not a number reads as 0, which the waits treat as a pid file not written yet.
    return QString::fromLatin1(ReadFile(PidFile)).trimmed().toLongLong();
}

TEST(ConsoleRunner, ReportsOutputLinesThenTheExitCode)
{
    struct TCase {
        QString Script;
        int ExitCode;
    };
    // 137 is 128 + 9, the exit code a shell gives to a process killed by signal 9.
    const TCase cases[] = {
        {QStringLiteral("echo one; echo two; exit 0"), 0},
        {QStringLiteral("echo one; echo two; exit 3"), 3},
        {QStringLiteral("echo one; echo two; exit 255"), 255},
        // Killed by a signal nobody here sent: reported the way shells do.
        {QStringLiteral("echo one; echo two; kill -9 $$"), 137},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Script.toStdString());
        const TRunResult result = RunToEnd(kShell, ShellArgs(c.Script));
        EXPECT_EQ(result.ExitCode, c.ExitCode);
        EXPECT_EQ(result.Output, (QStringList{"one", "two"}));
        ASSERT_FALSE(result.Events.isEmpty());
        EXPECT_EQ(result.Events.last(), QStringLiteral("terminate"));
        // Exactly one terminate report, and it comes after every read, even when the process is
        // killed.
        EXPECT_EQ(result.Events.count(QStringLiteral("terminate")), 1);
        EXPECT_FALSE(result.RunningInsideTerminate);
    }
}

TEST(ConsoleRunner, AssemblesLinesLikeAConsoleAcrossReads)
{
    // Pauses make the pieces arrive in separate reads.
    const TRunResult result = RunToEnd(
        kShell,
        ShellArgs(QStringLiteral("printf 'abcdef\\rXY\\n'; printf 'abc\\b\\bZ\\n'; printf 'a\\tb\\000c\\007d\\n'; "
                                 "printf 'par'; sleep 0.3; printf 'tial\\n'; printf 'p 10%%'; sleep 0.3; "
                                 "printf '\\rp 99%%'; sleep 0.3; printf '\\rp done\\n'")));
    // The carriage return goes back to the start of the line and XY overwrites ab, leaving XYcdef.
    // Two backspaces move back over c and b, and Z overwrites b, giving aZc. The tab expands to
    // blanks, and NUL and BEL each show as one blank.
    EXPECT_EQ(result.Output, (QStringList{"XYcdef", "aZc", "a        b c d", "partial", "p done"}));
    // The unfinished lines were reported as they arrived, continuations flagged as such.
    const qsizetype par = result.Reads.indexOf(QStringLiteral("par"));
    ASSERT_GE(par, 0);
    EXPECT_TRUE(result.NewLine[par]);
    // A continuation is reported as the whole line so far ("partial", not "tial") and is flagged
    // as not starting a new line.
    EXPECT_EQ(result.Reads[par + 1], QStringLiteral("partial"));
    EXPECT_FALSE(result.NewLine[par + 1]);
    const qsizetype p10 = result.Reads.indexOf(QStringLiteral("p 10%"));
    ASSERT_GE(p10, 0);
    // The progress line is rewritten in place. Each report is the line as it then stands, while
    // the transcript keeps only p done.
    EXPECT_EQ(result.Reads.mid(p10), (QStringList{"p 10%", "p 99%", "p done"}));
}

TEST(ConsoleRunner, MergesStandardErrorIntoTheSameStream)
{
    const TRunResult result =
        RunToEnd(kShell, ShellArgs(QStringLiteral("echo out; sleep 0.1; echo err >&2; sleep 0.1; echo out2")));
    // The sleeps order the writes; the merged channel keeps that order in the transcript.
    EXPECT_EQ(result.Output, (QStringList{"out", "err", "out2"}));
}

TEST(ConsoleRunner, DecodesInvalidAndSplitUtf8WithoutLosingTheStream)
{
    // \377 and \376 can never be valid in UTF-8 and become replacement characters. \303 ends one
    // read and \251 starts the next, and the decoder joins them into é instead of replacing both.
    const TRunResult result = RunToEnd(
        kShell, ShellArgs(QStringLiteral("printf '\\377\\376ok\\n'; printf 'caf\\303'; sleep 0.3; printf '\\251\\n'; "
                                         "echo after")));
    ASSERT_EQ(result.Output.size(), 3);
    EXPECT_TRUE(result.Output[0].endsWith(QStringLiteral("ok")));
    EXPECT_TRUE(result.Output[0].contains(QChar(QChar::ReplacementCharacter)));
    EXPECT_EQ(result.Output[1], QString::fromUtf8("caf\xc3\xa9"));
    EXPECT_EQ(result.Output[2], QStringLiteral("after"));
}

TEST(ConsoleRunner, HandsEveryValueToTheChildAsOneArgument)
{
    TFakeEngine engine;
    const QStringList values = {QStringLiteral("two words"),
                                QStringLiteral("say \"hi\""),
                                QStringLiteral("back\\slash\\"),
                                QStringLiteral("line\nbreak"),
                                QStringLiteral("x\" --exec \"touch /tmp/pwned"),
                                QString()};
    QString text = QStringLiteral(" --version");
    QStringList expected = {QStringLiteral("--version")};
    // Each value is quoted and follows its own -p. The engine must receive exactly the list built
    // alongside it, with quotes, backslashes, the line break and option-like text kept inside one
    // argument, and the null value as an empty argument.
    for (const QString& value : values) {
        text += QStringLiteral(" -p ") + QuoteArgument(value);
        expected << QStringLiteral("-p") << value;
    }
    const TRunResult result = RunToEnd(TFakeEngine::Path(), text);
    EXPECT_EQ(result.ExitCode, 0);
    ASSERT_EQ(engine.Calls().size(), 1);
    EXPECT_EQ(engine.Calls()[0], expected);
}

TEST(ConsoleRunner, RunsTheChildInItsOwnGroupAtIdlePriority)
{
    const TRunResult result = RunToEnd(kShell, ShellArgs(QStringLiteral("echo $$; cat /proc/$$/stat")));
    ASSERT_EQ(result.Output.size(), 2);
    const QString pid = result.Output[0];
    // After the ')' and its blank, field 0 is the state, field 2 the process group and field 16
    // the nice value; these are fields 3, 5 and 19 of the full stat line.
    const QStringList fields = result.Output[1].mid(result.Output[1].lastIndexOf(QLatin1Char(')')) + 2).split(' ');
    ASSERT_GT(fields.size(), 16);
    EXPECT_EQ(fields[2], pid);                   // process group = its own pid
    EXPECT_EQ(fields[16], QStringLiteral("19")); // nice value
}

TEST(ConsoleRunner, AProgramThatCannotStartRaisesAndReportsNothing)
{
    TConsoleRunner runner;
    int events = 0;
    runner.OnRead = [&](const QString&, bool) { ++events; };
    runner.OnTerminate = [&](int) { ++events; };
    runner.SetApplicationName(TTestEnvironment::Root() + QStringLiteral("/no-such-engine"));
    runner.SetCommandLine(QStringLiteral(" --version"));
    // Run throws when the program cannot start. Events are then served twice, once with a wait and
    // once without, to show that no read or terminate report arrives afterwards.
    EXPECT_THROW(runner.Run(), EProcessStartError);
    EXPECT_FALSE(runner.IsRunning());
    TWaitLoop::ServeFor(50);
    TWaitLoop::ServeFor(0);
    EXPECT_EQ(events, 0);
}

TEST(ConsoleRunner, AProgramThatEndsAtOnceStillTerminatesOnce)
{
    // With an empty command line, the child may end before any read, yet exactly one terminate
    // report comes.
    const TRunResult result = RunToEnd(QStringLiteral("/bin/true"), QString());
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Events, QStringList{QStringLiteral("terminate")});
    EXPECT_TRUE(result.Output.isEmpty());
}

TEST(ConsoleRunner, TerminateKillsTheWholeTreeAndReportsExitCodeZero)
{
    TFakeEngine engine;
    const QString grandchildFile = engine.Folder() + QStringLiteral("/grandchild.pid");
    const QString childFile = engine.Folder() + QStringLiteral("/child.pid");
    // The engine ignores the polite signal and leaves a grandchild behind.
    engine.SetControl(QStringLiteral("hang=1\ngrandchild_pidfile=%1\npidfile=%2\n").arg(grandchildFile, childFile));
    TConsoleRunner runner;
    int exitCode = -1;
    runner.OnTerminate = [&](int ExitCode) { exitCode = ExitCode; };
    runner.SetApplicationName(TFakeEngine::Path());
    runner.SetCommandLine(QStringLiteral(" --version"));
    runner.Run();
    ASSERT_TRUE(WaitFor([&]() { return ReadPid(grandchildFile) > 0 && ReadPid(childFile) > 0; }));
    // Waiting for the engine's output makes Terminate hit an engine that is running, not one still
    // starting up.
    ASSERT_TRUE(WaitFor([&]() { return runner.ConsoleOutput().contains(QStringLiteral("2023.03.04")); }));
    const qint64 grandchild = ReadPid(grandchildFile);
    const qint64 child = ReadPid(childFile);
    EXPECT_FALSE(ProcessGone(grandchild));
    // Although the engine ignored the polite signal and had to be killed, Terminate still reports
    // exit code 0. The engine is gone by the time the report arrives, and its grandchild follows
    // soon after.
    runner.Terminate();
    ASSERT_TRUE(WaitFor([&]() { return exitCode != -1; }));
    EXPECT_EQ(exitCode, 0);
    EXPECT_FALSE(runner.IsRunning());
    EXPECT_TRUE(ProcessGone(child));
    EXPECT_TRUE(WaitFor([&]() { return ProcessGone(grandchild); }));
}

TEST(ConsoleRunner, DestroyingARunningRunnerKillsTheTreeSilently)
{
    TFakeEngine engine;
    const QString grandchildFile = engine.Folder() + QStringLiteral("/grandchild.pid");
    engine.SetControl(QStringLiteral("hang=1\ngrandchild_pidfile=%1\n").arg(grandchildFile));
    int events = 0;
    {
        TConsoleRunner runner;
        runner.OnTerminate = [&](int) { ++events; };
        runner.SetApplicationName(TFakeEngine::Path());
        runner.SetCommandLine(QStringLiteral(" --version"));
        runner.Run();
        ASSERT_TRUE(WaitFor([&]() { return ReadPid(grandchildFile) > 0; }));
    }
    // Destroying the runner kills the tree without calling OnTerminate. Serving events afterwards
    // delivers nothing, yet the grandchild still ends.
    TWaitLoop::ServeFor(50);
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(WaitFor([&]() { return ProcessGone(ReadPid(grandchildFile)); }));
}

// The living processes of a process group.
QList<qint64> GroupMembers(qint64 Group)
{
    QList<qint64> members;
    for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        const qint64 pid = name.toLongLong();
        if (pid <= 0)
            continue;
        const QByteArray stat = ReadFile(QStringLiteral("/proc/%1/stat").arg(pid));
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 2 && fields[0] != "Z" && fields[2].toLongLong() == Group)
            members.append(pid);
    }
    return members;
}

// A crash or kill -9 of the program leaves nothing running: the engine ends, and so does what the
// engine started (ffmpeg under yt-dlp), which ignores the polite signal here; children started
// from the main thread and from a thread that waits for them alike.
TEST(ConsoleRunner, TheEngineAndWhatItStartedEndWhenTheProgramIsKilled)
{
    // The mode tells the host program whether to start the runner from its main thread or from a
    // waiting thread. Each pass gets its own fake engine and pid files.
    for (const char* mode : {"main", "thread"}) {
        SCOPED_TRACE(mode);
        TFakeEngine engine;
        const QString grandchildFile = engine.Folder() + QStringLiteral("/grandchild.pid");
        const QString childFile = engine.Folder() + QStringLiteral("/child.pid");
        engine.SetControl(QStringLiteral("hang=1\ngrandchild_pidfile=%1\npidfile=%2\n").arg(grandchildFile, childFile));
        QProcess program;
        program.start(QStringLiteral(NORVAN_CHILD_HOST_PATH),
                      {QLatin1String(mode), TFakeEngine::Path(), QStringLiteral(" --version")});
        ASSERT_TRUE(program.waitForStarted(WaitLimit(10000)));
        ASSERT_TRUE(WaitFor([&]() { return ReadPid(grandchildFile) > 0 && ReadPid(childFile) > 0; }));
        const qint64 child = ReadPid(childFile);
        const qint64 grandchild = ReadPid(grandchildFile);
        ASSERT_FALSE(ProcessGone(child));
        ASSERT_FALSE(ProcessGone(grandchild));

        ::kill(static_cast<pid_t>(program.processId()), SIGKILL);
        ASSERT_TRUE(program.waitForFinished(WaitLimit(10000)));
        EXPECT_TRUE(WaitFor([&]() { return ProcessGone(child); })) << "the engine outlived the program";
        EXPECT_TRUE(WaitFor([&]() { return ProcessGone(grandchild); })) << "what the engine started outlived it";
        // The engine's pid is also its group id, since the runner puts it in a group of its own,
        // as the idle-priority test shows. No living member of that group may be left.
        EXPECT_TRUE(WaitFor([&]() { return GroupMembers(child).isEmpty(); }));
    }
}

// What watches for the end of the program ends with the engine when the program lives on.
TEST(ConsoleRunner, AnEngineThatEndsLeavesNothingOfItsGroupBehind)
{
    const TRunResult result = RunToEnd(kShell, ShellArgs(QStringLiteral("echo $$")));
    ASSERT_EQ(result.Output.size(), 1);
    const qint64 group = result.Output[0].toLongLong();
    ASSERT_GT(group, 0);
    // The shell's pid is its group id. After the shell exits, every process in that group must be
    // gone, including whatever the runner used to watch it.
    EXPECT_TRUE(WaitFor([&]() { return GroupMembers(group).isEmpty(); }));
}

TEST(ConsoleRunner, AHandlerMayFreeTheRunner)
{
    for (const bool inRead : {true, false}) {
        SCOPED_TRACE(inRead ? "in OnRead" : "in OnTerminate");
        auto runner = std::make_unique<TConsoleRunner>();
        int reads = 0;
        bool freed = false;
        runner->OnRead = [&](const QString&, bool) {
            ++reads;
            if (inRead) {
                // The runner is freed inside its own read handler, after the first line.
                runner.reset();
                freed = true;
            }
        };
        runner->OnTerminate = [&](int) {
            runner.reset();
            freed = true;
        };
        runner->SetApplicationName(kShell);
        runner->SetCommandLine(ShellArgs(QStringLiteral("echo a; echo b; echo c")));
        runner->Run();
        EXPECT_TRUE(WaitFor([&]() { return freed; }));
        // Serving events after the reset would deliver any report still queued for the freed
        // runner. Freed in OnRead, the count stays at 1; freed in OnTerminate, all three lines
        // came first.
        TWaitLoop::ServeFor(20);
        EXPECT_EQ(reads, inRead ? 1 : 3);
    }
}

TEST(ConsoleRunner, TheNextStepMayStartFromTheTerminationHandler)
{
    TConsoleRunner runner;
    QList<int> exitCodes;
    runner.SetApplicationName(kShell);
    runner.OnTerminate = [&](int ExitCode) {
        exitCodes << ExitCode;
        if (exitCodes.size() == 1) {
            runner.SetCommandLine(ShellArgs(QStringLiteral("echo second; exit 4")));
            // Run is called again from inside OnTerminate. The second run's exit code, 4, comes
            // back through the same handler.
            runner.Run();
        }
    };
    // The first step ends without a line end; the second one's output still starts a line.
    runner.SetCommandLine(ShellArgs(QStringLiteral("printf first")));
    runner.Run();
    ASSERT_TRUE(WaitFor([&]() { return exitCodes.size() == 2; }));
    EXPECT_EQ(exitCodes, (QList<int>{0, 4}));
    // first had no line end, yet it was closed as a line when its step ended, so second starts a
    // line of its own.
    EXPECT_EQ(runner.ConsoleOutput(), (QStringList{"first", "second"}));
}

TEST(ConsoleRunner, ATenMegabyteLineWithoutLineEndIsKeptWhole)
{
    const TRunResult result =
        RunToEnd(kShell, ShellArgs(QStringLiteral("head -c 10000000 /dev/zero | tr '\\000' a; echo; echo tail")));
    ASSERT_EQ(result.Output.size(), 2);
    EXPECT_EQ(result.Output[0].size(), 10000000);
    EXPECT_EQ(result.Output[1], QStringLiteral("tail"));
    // Reported in pieces only while short, then once whole: no report per read of a huge line.
    int longReports = 0;
    for (const QString& read : result.Reads)
        longReports += read.size() > TConsoleTranscript::kMaxPartialReportLength ? 1 : 0;
    EXPECT_EQ(longReports, 1);
}

TEST(ConsoleRunner, ManyCarriageReturnUpdatesCollapseIntoFewReports)
{
    TFakeEngine engine;
    // With this control, the engine writes many carriage-return progress updates and a file of
    // 1048576 bytes, whose size the last check measures.
    engine.SetControl(QStringLiteral("progress=200000\nsize=1048576\n"));
    const QString output = TTestEnvironment::NewFolder(QStringLiteral("dl")) + QStringLiteral("/x.mp4");
    const TRunResult result =
        RunToEnd(TFakeEngine::Path(), QStringLiteral(" -o ") + QuoteArgument(output) +
                                          QStringLiteral(" -f 22  -v -c -w   \"https://x/?v=a\""));
    EXPECT_EQ(result.ExitCode, 0);
    // One report per read at most, not one per update; the transcript holds the lines, not the updates.
    EXPECT_LT(result.Reads.size(), 20000);
    EXPECT_LT(result.Output.size(), 20);
    ASSERT_FALSE(result.Output.isEmpty());
    EXPECT_TRUE(result.Output.last().startsWith(QStringLiteral("[download] 100% of 1.00MiB in")))
        << result.Output.last().toStdString();
    EXPECT_EQ(QFileInfo(output).size(), 1048576);
}

} // namespace
