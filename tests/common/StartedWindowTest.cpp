#include "common/StartedWindowTest.h"

#include "common/TestEnvironment.h"
#include "shell/ui/UI.Main.h"
#include "shell/ui/UI.VideoListModel.h"

#include <QDir>

void TStartedWindowTest::TearDown()
{
    FForm = nullptr;
    FWindow.reset();
}

void TStartedWindowTest::MakeFolders(const QString& Name, const QString& OutputName)
{
    FRoot = TTestEnvironment::NewFolder(Name);
    FOutput = FRoot + QLatin1Char('/') + OutputName;
    FInstall = FRoot + QStringLiteral("/install");
}

void TStartedWindowTest::PrepareInstall(const QString& EnginePath)
{
    TStartedMainWindow::PrepareInstallFolder(FInstall, EnginePath);
}

void TStartedWindowTest::StartWindow(const QString& InstallFolder)
{
    FForm = nullptr;
    FWindow.reset();
    FWindow = std::make_unique<TStartedMainWindow>(FInteraction, InstallFolder.isEmpty() ? FInstall : InstallFolder,
                                                   FRoot, FOutput);
    FForm = &FWindow->Form();
}

TVideoListModel& TStartedWindowTest::List() const
{
    return FForm->VideoList();
}

TVideoUIItem& TStartedWindowTest::Row(int I) const
{
    return List().Item(I);
}
