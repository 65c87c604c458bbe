// Cold start of the program, offscreen, from process start to the main window shown, in a
// fresh per-user folder each time (the first start of a new user: folders, copies, log file).
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// FreshUser gives each iteration its own root (run0, run1, ...), so every start finds empty
// per-user folders; otherwise all iterations share "same", which is empty only at the first one.
void RunOnce(benchmark::State& State, bool FreshUser, QTemporaryDir& Sandbox, int Iteration)
{
    const QString root =
        Sandbox.path() + (FreshUser ? QStringLiteral("/run%1").arg(Iteration) : QStringLiteral("/same"));
    QDir().mkpath(root + QStringLiteral("/data"));
    QDir().mkpath(root + QStringLiteral("/tmp"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // These variables keep the program's per-user data, configuration and temporary files inside
    // root, and the offscreen platform needs no display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("NORVAN_QUIT_AFTER_SHOW"), QStringLiteral("1"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    env.insert(QStringLiteral("TMPDIR"), root + QStringLiteral("/tmp"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    program.start(QStringLiteral(NORVAN_PROGRAM_PATH), {});
    // A start that takes over 30 s or exits nonzero skips the benchmark without a time. The timer
    // stops only after exit, so shutting down is part of the figure.
    if (!program.waitForFinished(30000) || program.exitCode() != 0) {
        State.SkipWithError("the program did not start and quit cleanly");
        return;
    }
    State.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
}

void BM_ColdStartNewUser(benchmark::State& State)
{
    QTemporaryDir sandbox;
    int i = 0;
    for (auto _ : State)
        RunOnce(State, true, sandbox, i++);
}

void BM_ColdStartReturningUser(benchmark::State& State)
{
    QTemporaryDir sandbox;
    int i = 0;
    for (auto _ : State)
        RunOnce(State, false, sandbox, i++);
}

} // namespace

// Each of the three repetitions makes a new sandbox, so a returning user's first run there is a
// new user's start. Only the aggregates of the 20 runs are reported.
BENCHMARK(BM_ColdStartNewUser)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ColdStartReturningUser)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
