#include "common/StartedMainWindow.h"

#include "common/TestEnvironment.h"
#include "maintenance/Manager.LogList.h"
#include "maintenance/Utils.Logger.h"
#include "shell/Main.Startup.h"
#include "shell/UI.Main.h"
#include "shell/UI.VideoListModel.h"

#include <QAbstractItemModelTester>
#include <QDir>

#include <gtest/gtest.h>

void TStartedMainWindow::PrepareUserFolders(const QString& Root, const QString& OutputFolder)
{
    qputenv("XDG_DATA_HOME", (Root + QStringLiteral("/data")).toLocal8Bit());
    qputenv("TMPDIR", (Root + QStringLiteral("/tmp")).toLocal8Bit());
    QDir().mkpath(Root + QStringLiteral("/tmp"));
    WriteFile(
        Root + QStringLiteral("/data/NorvanVideoDownloader/settings.ini"),
        ("[General]\nOutputFolderPath=" + OutputFolder + "\nCheckUpdateAtStart=0\nCheckBackendAtStart=0\n").toUtf8());
}

TStartedMainWindow::TStartedMainWindow(IUserInteraction& Interaction, const QString& InstallFolder, const QString& Root,
                                       const QString& OutputFolder)
{
    PrepareUserFolders(Root, OutputFolder);
    FForm = std::make_unique<TMainForm>(Interaction, TAppFolders::Resolve(InstallFolder));
    FForm->FormCreate({});
    EXPECT_FALSE(FForm->TerminateRequested());
    FTester = std::make_unique<QAbstractItemModelTester>(&FForm->VideoList(),
                                                         QAbstractItemModelTester::FailureReportingMode::Fatal);
    FForm->resize(1000, 600);
    FForm->show();
    FForm->Logs().Clear();
}

TStartedMainWindow::~TStartedMainWindow()
{
    Close();
    TLogger::Instance().Configure(QString(), QString(), QString(), 0);
}

void TStartedMainWindow::Close()
{
    FTester.reset();
    if (FForm)
        FForm->close();
    FForm.reset();
}
