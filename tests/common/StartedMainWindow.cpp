#include "common/StartedMainWindow.h"

#include "base/Utils.Logger.h"
#include "common/SupportFailure.h"
#include "common/TestEnvironment.h"
#include "maintenance/Manager.LogList.h"
#include "maintenance/ui/UI.Log.h"
#include "model/Manager.Settings.h"
#include "shell/Main.Startup.h"
#include "shell/ui/UI.Main.h"
#include "shell/ui/UI.VideoListModel.h"
#include "shell/ui/UI.VideoUIItem.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>

void TStartedMainWindow::PrepareInstallFolder(const QString& Folder, const QString& EnginePath)
{
    QDir().mkpath(Folder + QStringLiteral("/Data"));
    QDir().mkpath(Folder + QStringLiteral("/Tools"));
    for (const char* name :
         {"Data/data.db", "Data/0.png", "Data/1.png", "Data/2.png", "Data/3.png", "langs.txt", "changelog.txt"})
        QFile::copy(QStringLiteral(NORVAN_OUTPUT_DIR "/") + QLatin1String(name),
                    Folder + QLatin1Char('/') + QLatin1String(name));
    if (!EnginePath.isEmpty())
        for (const char* tool : {"Tools/yt-dlp", "Tools/ffmpeg"})
            QFile::link(EnginePath, Folder + QLatin1Char('/') + QLatin1String(tool));
}

void TStartedMainWindow::PrepareUserFolders(const QString& Root, const QString& OutputFolder, const QString& Extra)
{
    qputenv("XDG_DATA_HOME", (Root + QStringLiteral("/data")).toLocal8Bit());
    qputenv("TMPDIR", (Root + QStringLiteral("/tmp")).toLocal8Bit());
    QDir().mkpath(Root + QStringLiteral("/tmp"));
    WriteSettings(Root, OutputFolder, Extra);
}

void TStartedMainWindow::WriteSettings(const QString& Root, const QString& OutputFolder, const QString& Extra)
{
    WriteFile(Root + QStringLiteral("/data/NorvanVideoDownloader/settings.ini"),
              ("[General]\nOutputFolderPath=" + OutputFolder +
               "\nCheckUpdateAtStart=0\nCheckBackendAtStart=0\nDeclinedEngineUpdate=" + kDeclinedEngine + "\n" + Extra)
                  .toUtf8());
}

void TStartedMainWindow::ChangeSettings(const QString& Extra)
{
    WriteSettings(FRoot, FOutputFolder, Extra);
    FForm->SettingsStore().Load();
}

TStartedMainWindow::TStartedMainWindow(IUserInteraction& Interaction, const QString& InstallFolder, const QString& Root,
                                       const QString& OutputFolder, const QString& Extra, TModelCheck ModelCheck)
    : FRoot(Root)
    , FOutputFolder(OutputFolder)
{
    PrepareUserFolders(Root, OutputFolder, Extra);
    FForm = std::make_unique<TMainForm>(Interaction, TAppFolders::Resolve(InstallFolder));
    FForm->FormCreate({});
    SupportCheck(!FForm->TerminateRequested(), QStringLiteral("the window asked to end the program at its start"));
    if (ModelCheck == TModelCheck::Watched)
        FTester = std::make_unique<QAbstractItemModelTester>(&FForm->VideoList(),
                                                             QAbstractItemModelTester::FailureReportingMode::Fatal);
    FForm->resize(1000, 600);
    FForm->show();
    // What the engine's version and runtime mean is told once, before the test goes on.
    FForm->WaitForEngineProbe();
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

QStringList TStartedMainWindow::Titles() const
{
    QStringList titles;
    for (int i = 0; i < FForm->VideoList().Count(); ++i)
        titles.append(FForm->VideoList().Item(i).TitleText());
    return titles;
}

QStringList TStartedMainWindow::LogLines() const
{
    QStringList lines;
    for (const TLogItem& item : FForm->Logs().Items())
        lines.append(QStringLiteral("%1:%2").arg(static_cast<int>(item.LogType)).arg(item.Msg));
    return lines;
}

bool TStartedMainWindow::LogWindowShown() const
{
    const auto* window = FForm->findChild<TLogForm*>();
    return window && window->isVisible();
}
