#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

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
