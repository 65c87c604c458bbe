// Start-up as a user meets it: from process start to the main window mapped on a real X server,
// side by side with a bare Qt main window (menu bar and status bar), which is the limit. Runs of
// the two alternate, so both see the same machine. Without a display, an Xvfb of its own is
// started when there is one on the machine; else the offscreen platform is used.
//
//   build-test/bench/bench_startup
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// An X server for the whole benchmark run, when none is given.
class TDisplay {
public:
    TDisplay()
    {
        if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
            FName = qEnvironmentVariable("DISPLAY");
            return;
        }
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        for (int number = 77; number < 99 && FName.isEmpty(); ++number) {
            const QString name = QStringLiteral(":%1").arg(number);
            if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
                continue;
            FServer = std::make_unique<QProcess>();
            // -noreset: each start leaves the server without clients, and a resetting server refuses the next.
            FServer->start(xvfb, {name, QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset"),
                                  QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24")});
            for (int i = 0; i < 100 && !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)); ++i)
                QThread::msleep(20);
            if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
                FName = name;
        }
    }
    ~TDisplay()
    {
        if (FServer) {
            FServer->terminate();
            FServer->waitForFinished(3000);
        }
    }
    // Empty when there is no X server: the programs then run offscreen.
    const QString& Name() const { return FName; }

private:
    std::unique_ptr<QProcess> FServer;
    QString FName;
};

TDisplay& Display()
{
    static TDisplay display;
    return display;
}

// Starts Program in fresh per-user folders and waits until it says its window is exposed; the
// time taken in nanoseconds, or -1. The program then ends itself; its end is not timed.
qint64 TimeStart(const QString& Program, const QString& Root)
{
    QDir().mkpath(Root + QStringLiteral("/data"));
    QDir().mkpath(Root + QStringLiteral("/tmp"));
    QDir().mkpath(Root + QStringLiteral("/runtime"));
    QFile::setPermissions(Root + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (Display().Name().isEmpty()) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), Display().Name());
    }
    env.insert(QStringLiteral("NORVAN_QUIT_AFTER_SHOW"), QStringLiteral("1"));
    env.insert(QStringLiteral("HOME"), Root + QStringLiteral("/home"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), Root + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), Root + QStringLiteral("/config"));
    env.insert(QStringLiteral("TMPDIR"), Root + QStringLiteral("/tmp"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Root + QStringLiteral("/runtime"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    program.start(Program, {});
    qint64 mapped = -1;
    QByteArray output;
    while (mapped < 0 && program.waitForReadyRead(30000)) {
        output += program.readAllStandardOutput();
        if (output.contains("mapped\n"))
            mapped = timer.nsecsElapsed();
    }
    if (!program.waitForFinished(30000) || program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0)
        return -1;
    return mapped;
}

// Each iteration starts the bare window, then the program; the iteration time is the program's,
// the counters give the bare window's mean and the ratio of the two.
void BM_ProgramAgainstBareWindow(benchmark::State& State, bool FreshUser)
{
    QTemporaryDir sandbox;
    qint64 bare = 0;
    qint64 program = 0;
    int i = 0;
    for (auto _ : State) {
        const QString run = FreshUser ? QStringLiteral("/run%1").arg(i++) : QStringLiteral("/same");
        const qint64 bareTime =
            TimeStart(QStringLiteral(NORVAN_BARE_WINDOW_PATH), sandbox.path() + QStringLiteral("/bare"));
        const qint64 programTime = TimeStart(QStringLiteral(NORVAN_PROGRAM_PATH), sandbox.path() + run);
        if (bareTime < 0 || programTime < 0) {
            State.SkipWithError("a program did not start and end cleanly");
            return;
        }
        bare += bareTime;
        program += programTime;
        State.SetIterationTime(static_cast<double>(programTime) / 1e9);
    }
    const double iterations = static_cast<double>(State.iterations());
    State.counters["bare_ms"] = static_cast<double>(bare) / iterations / 1e6;
    State.counters["program_ms"] = static_cast<double>(program) / iterations / 1e6;
    State.counters["ratio"] = bare > 0 ? static_cast<double>(program) / static_cast<double>(bare) : 0;
    State.SetLabel(Display().Name().isEmpty() ? "offscreen" : "X server " + Display().Name().toStdString());
}

void BM_NewUserAgainstBareWindow(benchmark::State& State)
{
    BM_ProgramAgainstBareWindow(State, true);
}

void BM_ReturningUserAgainstBareWindow(benchmark::State& State)
{
    BM_ProgramAgainstBareWindow(State, false);
}

} // namespace

BENCHMARK(BM_NewUserAgainstBareWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ReturningUserAgainstBareWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
