#pragma once

#include "base/Utils.UserInteraction.h"
#include "common/BenchVideo.h"
#include "common/LatencyProbe.h"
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
