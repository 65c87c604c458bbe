// Start-up as a user meets it: from process start to the main window mapped on a real X server,
// side by side with a bare Qt main window (menu bar and status bar), which is the limit. Runs of
// the two alternate, so both see the same machine. Without a display, an Xvfb of its own is
// started when there is one on the machine; else the offscreen platform is used. A returning user
// starts with an empty list, or with 10,000 rows kept from the last run. A user whose language is
// German starts against one whose language is English, which loads no catalogue but its plurals.
//
//   build-test/bench/bench_startup
#include "common/BenchVideo.h"
#include "maintenance/Exim.Worker.h"
#include "maintenance/Types.EximData.h"
#include "model/DataAccess.Formats.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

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

// Starts Program in fresh per-user folders, with Env ("NAME=value") beside the machine's, and
// waits until it says its window is exposed; the time taken in nanoseconds, or -1. The program
// then ends itself; its end is not timed.
qint64 TimeStart(const QString& Program, const QString& Root, const QStringList& Env = {})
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
    for (const QString& variable : Env)
        env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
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

// The programs one iteration starts: the limit, then the program measured; each in a folder of
// the sandbox, a fresh one per iteration when NewUser is set.
struct TStartPair {
    const char* Limit;
    QString LimitProgram;
    QString LimitFolder;
    QString Folder;
    bool NewUser = false;
    QStringList LimitEnv = {};
    QStringList Env = {};
};

// Each iteration starts the limit, then the program; the iteration time is the program's, the
// counters give the limit's mean and the ratio of the two. A returning user's folders are made by
// Prepare, when given, and by one start of each program before the timing.
void BM_ProgramAgainst(benchmark::State& State, const TStartPair& Pair,
                       const std::function<bool(const QString& Root)>& Prepare = {})
{
    QTemporaryDir sandbox;
    const QString program = QStringLiteral(NORVAN_PROGRAM_PATH);
    if (!Pair.NewUser && ((Prepare && !Prepare(sandbox.path() + Pair.Folder)) ||
                          TimeStart(Pair.LimitProgram, sandbox.path() + Pair.LimitFolder, Pair.LimitEnv) < 0 ||
                          TimeStart(program, sandbox.path() + Pair.Folder, Pair.Env) < 0)) {
        State.SkipWithError("the user's folders could not be prepared");
        return;
    }
    qint64 limit = 0;
    qint64 measured = 0;
    int i = 0;
    for (auto _ : State) {
        const QString run = Pair.NewUser ? Pair.Folder + QString::number(i++) : Pair.Folder;
        const qint64 limitTime = TimeStart(Pair.LimitProgram, sandbox.path() + Pair.LimitFolder, Pair.LimitEnv);
        const qint64 programTime = TimeStart(program, sandbox.path() + run, Pair.Env);
        if (limitTime < 0 || programTime < 0) {
            State.SkipWithError("a program did not start and end cleanly");
            return;
        }
        limit += limitTime;
        measured += programTime;
        State.SetIterationTime(static_cast<double>(programTime) / 1e9);
    }
    const double iterations = static_cast<double>(State.iterations());
    State.counters[std::string(Pair.Limit) + "_ms"] = static_cast<double>(limit) / iterations / 1e6;
    State.counters["program_ms"] = static_cast<double>(measured) / iterations / 1e6;
    State.counters["ratio"] = limit > 0 ? static_cast<double>(measured) / static_cast<double>(limit) : 0;
    State.SetLabel(Display().Name().isEmpty() ? "offscreen" : "X server " + Display().Name().toStdString());
}

TStartPair AgainstBareWindow(bool NewUser)
{
    return {"bare", QStringLiteral(NORVAN_BARE_WINDOW_PATH), QStringLiteral("/bare"),
            NewUser ? QStringLiteral("/run") : QStringLiteral("/same"), NewUser};
}

void BM_NewUserAgainstBareWindow(benchmark::State& State)
{
    BM_ProgramAgainst(State, AgainstBareWindow(true));
}

void BM_ReturningUserAgainstBareWindow(benchmark::State& State)
{
    BM_ProgramAgainst(State, AgainstBareWindow(false));
}

// The list the last run kept: 10,000 videos of the shipped catalogue with a preview each, written
// as the export file that every version of the program takes for its kept list.
bool KeepTenThousandRows(const QString& Root)
{
    const QString folder = Root + QStringLiteral("/data/NorvanVideoDownloader");
    TFormatDataAccess formats(QStringLiteral(NORVAN_OUTPUT_DIR "/Data/data.db"));
    formats.LoadData();
    if (!QDir().mkpath(folder) || formats.InterfaceFormats().empty())
        return false;
    std::vector<QByteArray> pictures;
    for (int i = 0; i < 50; ++i)
        pictures.push_back(PreviewPicture(i));
    std::vector<std::unique_ptr<TVideoInfo>> videos;
    std::vector<TEximData> records;
    for (int i = 0; i < 10000; ++i) {
        videos.push_back(BenchVideo(i, formats.InterfaceFormats()));
        records.emplace_back(pictures[static_cast<size_t>(i % 50)], std::vector<const TEncodingTemplate*>(),
                             *videos.back());
    }
    QString error;
    TEximWorker::WriteToDisk(TEximWorker::kFormatVersion, records, folder + QStringLiteral("/list.nvf"), error);
    return error.isEmpty();
}

// A returning user with 10,000 kept rows against one whose list is empty: the window should come
// as quickly.
void BM_TenThousandKeptRowsAgainstEmptyList(benchmark::State& State)
{
    BM_ProgramAgainst(
        State,
        {"empty_list", QStringLiteral(NORVAN_PROGRAM_PATH), QStringLiteral("/empty"), QStringLiteral("/kept"), false},
        KeepTenThousandRows);
}

// A returning user whose language is German against one whose language is English: the catalogue
// should cost little of the start.
void BM_GermanAgainstEnglish(benchmark::State& State)
{
    BM_ProgramAgainst(State, {"english",
                              QStringLiteral(NORVAN_PROGRAM_PATH),
                              QStringLiteral("/english"),
                              QStringLiteral("/german"),
                              false,
                              {QStringLiteral("LANGUAGE=en")},
                              {QStringLiteral("LANGUAGE=de")}});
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
BENCHMARK(BM_TenThousandKeptRowsAgainstEmptyList)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_GermanAgainstEnglish)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
