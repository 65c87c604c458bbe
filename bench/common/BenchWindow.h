#pragma once

#include "maintenance/Utils.Logger.h"
#include "maintenance/Utils.UserInteraction.h"
#include "shell/Main.Startup.h"
#include "shell/ui/UI.Main.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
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

// A main window started as the program starts, in fresh per-user folders whose settings check for
// no updates, put downloads into Output() (OutputFolder when given) and hold the Settings lines
// besides; shown at 1000×700.
class TBenchWindow {
public:
    explicit TBenchWindow(IUserInteraction& Interaction, const QByteArray& Settings = QByteArray(),
                          const QString& OutputFolder = QString())
        : FOutput(OutputFolder.isEmpty() ? FRoot.filePath(QStringLiteral("output")) : OutputFolder)
    {
        for (const char* sub : {"data/NorvanVideoDownloader", "tmp", "home", "output"})
            QDir().mkpath(FRoot.filePath(QLatin1String(sub)));
        qputenv("XDG_DATA_HOME", FRoot.filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("TMPDIR", FRoot.filePath(QStringLiteral("tmp")).toLocal8Bit());
        qputenv("HOME", FRoot.filePath(QStringLiteral("home")).toLocal8Bit());
        QFile settings(FRoot.filePath(QStringLiteral("data/NorvanVideoDownloader/settings.ini")));
        if (settings.open(QIODevice::WriteOnly))
            settings.write("[General]\nCheckUpdateAtStart=0\nCheckBackendAtStart=0\nOutputFolderPath=" +
                           Output().toUtf8() + "\n" + Settings);
        settings.close();
        Form = std::make_unique<TMainForm>(Interaction, TAppFolders::Resolve(QStringLiteral(NORVAN_OUTPUT_DIR)));
        Form->FormCreate({});
        Form->resize(1000, 700);
        Form->show();
        QCoreApplication::processEvents();
    }
    ~TBenchWindow()
    {
        Form.reset();
        TLogger::Instance().Configure(QString(), QString(), QString(), 0);
    }
    TBenchWindow(const TBenchWindow&) = delete;
    TBenchWindow& operator=(const TBenchWindow&) = delete;

    QString Output() const { return FOutput; }

    std::unique_ptr<TMainForm> Form;

private:
    QTemporaryDir FRoot;
    QString FOutput;
};

// A preview as the engine's thumbnails come: 84 pixels wide, JPEG, a few kilobytes.
inline QByteArray PreviewPicture(int Number)
{
    QImage image(84, 47, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 3 + Number) % 256, (y * 5) % 256, (x * y + Number) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "jpeg");
    return bytes;
}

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
