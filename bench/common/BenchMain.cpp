// The entry point of every benchmark program: the Qt application object first, since the code
// under measurement uses Qt's event loop and paths. Benchmarks of windows get a widget application
// on the offscreen platform unless another one is asked for, and the per-user folders of the tests'
// sandbox.
#include "common/SupportFailure.h"
#include "common/TestEnvironment.h"
#include "shell/Main.Startup.h"

#ifdef NORVAN_BENCH_GUI
#include <QApplication>
#else
#include <QCoreApplication>
#endif

#include <benchmark/benchmark.h>

// A set-up that fails makes every figure after it worthless.
void ReportSupportFailure(const QString& Message, const std::source_location& Where)
{
    qFatal("%s",
           qPrintable(
               QStringLiteral("%1:%2: %3").arg(QString::fromUtf8(Where.file_name())).arg(Where.line()).arg(Message)));
}

int main(int argc, char** argv)
{
    // As the program does, so that figures of code that converts local times are the program's.
    TStartup::CacheLocalTimeZone();
#ifdef NORVAN_BENCH_GUI
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // After the application object, which may have met the user's display through the real folders.
    TTestEnvironment environment;
#else
    QCoreApplication app(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
