#pragma once

#include "base/Utils.UserInteraction.h"
#include "common/BenchVideo.h"
#include "common/StartedMainWindow.h"
#include "common/TestEnvironment.h"
#include "shell/ui/UI.Main.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

// Answers every question with Yes and picks nothing: the benchmarks drive the window themselves.
class TSilentInteraction : public IUserInteraction {
public:
    TAnswer MessageBox(const QString&, const QString&, TIcon, TButtons) override { return TAnswer::Yes; }
    bool InputBox(const QString&, const QString&, QString&) override { return false; }
    QString OpenFileName(const QString&, const QString&) override { return QString(); }
    QString SaveFileName(const QString&, const QString&, const QString&) override { return QString(); }
    bool OpenUrl(const QString&) override { return false; }
};

inline IUserInteraction& SilentInteraction()
{
    static TSilentInteraction interaction;
    return interaction;
}

// The tests' started main window without its model tester, from the build's install layout, in a
// fresh folder of the sandbox whose settings put downloads into Output() (OutputFolder when given)
// and hold the Settings lines besides; shown at 1000×700. The folder goes with the window.
class TBenchWindow {
public:
    explicit TBenchWindow(IUserInteraction& Interaction, const QByteArray& Settings = QByteArray(),
                          const QString& OutputFolder = QString())
        : FRoot(TTestEnvironment::NewFolder(QStringLiteral("window")))
        , FOutput(OutputFolder.isEmpty() ? FRoot + QStringLiteral("/output") : OutputFolder)
    {
        QDir().mkpath(FOutput);
        FWindow = std::make_unique<TStartedMainWindow>(Interaction, QStringLiteral(NORVAN_OUTPUT_DIR), FRoot, FOutput,
                                                       QString::fromUtf8(Settings),
                                                       TStartedMainWindow::TModelCheck::Unwatched);
        Form().resize(1000, 700);
        QCoreApplication::processEvents();
    }
    ~TBenchWindow()
    {
        FWindow.reset();
        // The window's start pointed the temporary folder into its own; what comes later needs one
        // that still exists.
        qputenv("TMPDIR", QFile::encodeName(TTestEnvironment::Root() + QStringLiteral("/tmp")));
        QDir(FRoot).removeRecursively();
    }
    TBenchWindow(const TBenchWindow&) = delete;
    TBenchWindow& operator=(const TBenchWindow&) = delete;

    TMainForm& Form() const { return FWindow->Form(); }
    QString Output() const { return FOutput; }

private:
    QString FRoot;
    QString FOutput;
    std::unique_ptr<TStartedMainWindow> FWindow;
};

// The processor time the main thread has used: a late tick with little of it between two ticks
// waited for the processor, one with much of it was held up by the window's own work.
inline qint64 MainThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<qint64>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Serves the window's events while a timer asks to run every 10 ms: how late each tick comes is
// the window's event latency, and the main thread's processor time between two ticks its own work.
class TLatencyProbe {
public:
    // Runs the event loop from now on until OnTick, called at every tick with the milliseconds
    // since the start, returns false.
    void Run(const std::function<bool(qint64 NowMs)>& OnTick)
    {
        QElapsedTimer clock;
        qint64 expected = 10;
        qint64 cpuBefore = MainThreadCpuMs();
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        QEventLoop loop;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            FLateness.push_back(static_cast<double>(std::max<qint64>(0, now - expected)));
            expected = now + 10;
            const qint64 cpu = MainThreadCpuMs();
            FBusy = std::max(FBusy, static_cast<double>(cpu - cpuBefore));
            cpuBefore = cpu;
            if (!OnTick(now))
                loop.quit();
        });
        clock.start();
        tick.start(10);
        loop.exec();
        std::sort(FLateness.begin(), FLateness.end());
    }
    double Worst() const { return FLateness.empty() ? 0 : FLateness.back(); }
    double P99() const { return FLateness.empty() ? 0 : FLateness[FLateness.size() * 99 / 100]; }
    double WorstBusy() const { return FBusy; }

private:
    std::vector<double> FLateness;
    double FBusy = 0;
};
