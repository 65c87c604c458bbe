/*
 * Starts the program inside the test process. TStartedProgram owns a TProgram made from an install
 * folder and started with arguments. TStartedMainWindow first writes the user folders and
 * settings, then makes that program, shows its main form and can watch the video list model with
 * QAbstractItemModelTester. Folders and settings must exist before the program is made, since its
 * start reads them. Teardown runs in a fixed order: the tester, then the form, then the program,
 * and then the logger is reconfigured.
 */
#include "common/StartedMainWindow.h"

#include "base/Utils.Logger.h"
#include "common/SupportFailure.h"
#include "common/TestEnvironment.h"
#include "maintenance/Manager.LogList.h"
#include "maintenance/ui/UI.Log.h"
#include "model/Manager.Settings.h"
#include "shell/Main.EngineInUse.h"
#include "shell/Main.Session.h"
#include "shell/Main.Startup.h"
#include "shell/ui/UI.Main.h"
#include "shell/ui/UI.Program.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoUIItem.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>

TStartedProgram::TStartedProgram(IUserInteraction& Interaction, const QString& InstallFolder, const QStringList& Args,
                                 bool WithWindow)
    : FProgram(std::make_unique<TProgram>(Interaction, TAppFolders::Resolve(InstallFolder),
                                          WithWindow ? TProgram::TWindow::Shown : TProgram::TWindow::None))
{
    FProgram->Start(Args);
}

TStartedProgram::~TStartedProgram()
{
    // After Reset the program is gone, so Session, List and Form must not be called again.
    Reset();
}

TSession& TStartedProgram::Session() const
{
    return FProgram->Session();
}

TVideoListModel& TStartedProgram::List() const
{
    return FProgram->List();
}

TMainForm& TStartedProgram::Form() const
{
    return FProgram->Form();
}

void TStartedProgram::Reset()
{
    FProgram.reset();
}

void TStartedMainWindow::PrepareInstallFolder(const QString& Folder, const QString& EnginePath)
{
    QDir().mkpath(Folder + QStringLiteral("/Data"));
    QDir().mkpath(Folder + QStringLiteral("/Tools"));
    // Copied from the build output; QFile::copy does not overwrite an existing file, so a folder
    // prepared twice keeps its first copies.
    for (const char* name : {"Data/data.db", "Data/0.png", "Data/1.png", "Data/2.png", "Data/3.png",
                             "Data/js-runtimes.txt", "langs.txt", "changelog.txt"})
        QFile::copy(QStringLiteral(NORVAN_OUTPUT_DIR "/") + QLatin1String(name),
                    Folder + QLatin1Char('/') + QLatin1String(name));
    // Both tools link to the same EnginePath, and an empty path leaves Tools empty.
    if (!EnginePath.isEmpty())
        for (const char* tool : {"Tools/yt-dlp", "Tools/ffmpeg"})
            QFile::link(EnginePath, Folder + QLatin1Char('/') + QLatin1String(tool));
}

void TStartedMainWindow::PrepareUserFolders(const QString& Root, const QString& OutputFolder, const QString& Extra)
{
    // These variables are set in the test process itself, since the program runs in it and reads
    // them at start.
    qputenv("XDG_DATA_HOME", (Root + QStringLiteral("/data")).toLocal8Bit());
    qputenv("TMPDIR", (Root + QStringLiteral("/tmp")).toLocal8Bit());
    QDir().mkpath(Root + QStringLiteral("/tmp"));
    WriteSettings(Root, OutputFolder, Extra);
}

void TStartedMainWindow::WriteSettings(const QString& Root, const QString& OutputFolder, const QString& Extra)
{
    // Extra is appended raw after the fixed keys, so it can add more [General] lines or further
    // sections.
    WriteFile(Root + QStringLiteral("/data/NorvanVideoDownloader/settings.ini"),
              ("[General]\nOutputFolderPath=" + OutputFolder +
               "\nCheckUpdateAtStart=0\nCheckBackendAtStart=0\nDeclinedEngineUpdate=" + kDeclinedEngine + "\n" + Extra)
                  .toUtf8());
}

void TStartedMainWindow::ChangeSettings(const QString& Extra)
{
    // The whole file is rewritten with the stored root and output folder, so an earlier Extra is
    // dropped unless it is repeated; the settings are then reloaded.
    WriteSettings(FRoot, FOutputFolder, Extra);
    Session().SettingsManager().Load();
}

TStartedMainWindow::TStartedMainWindow(IUserInteraction& Interaction, const QString& InstallFolder, const QString& Root,
                                       const QString& OutputFolder, const QString& Extra, TModelCheck ModelCheck)
    : FRoot(Root)
    , FOutputFolder(OutputFolder)
{
    // Folders and settings come first because the program reads them while it starts.
    PrepareUserFolders(Root, OutputFolder, Extra);
    FProgram = std::make_unique<TStartedProgram>(Interaction, InstallFolder);
    // A start that asks to end the program fails the setup outright.
    SupportCheck(!Session().TerminateRequested(), QStringLiteral("the start asked to end the program"));
    if (ModelCheck == TModelCheck::Watched)
        FTester = std::make_unique<QAbstractItemModelTester>(&Form().VideoList(),
                                                             QAbstractItemModelTester::FailureReportingMode::Fatal);
    Form().resize(1000, 600);
    Form().show();
    // What the engine's version and runtime mean is told once, before the test goes on.
    Session().Engine().WaitForEngineProbe();
    // Cleared after the engine probe, so the test sees only log lines of its own.
    Session().Logs().Clear();
}

TStartedMainWindow::~TStartedMainWindow()
{
    Close();
    // The logger instance outlives each window, so it is reconfigured with empty values once the
    // program is gone.
    TLogger::Instance().Configure(QString(), QString(), QString(), 0);
}

void TStartedMainWindow::Close()
{
    // The tester goes first, while the model it watches still exists inside the program.
    FTester.reset();
    // FProgram is null after an earlier Close, so calling Close twice, as the destructor does
    // after an explicit Close, is allowed.
    if (FProgram)
        FProgram->Form().close();
    FProgram.reset();
}

QStringList TStartedMainWindow::Titles() const
{
    QStringList titles;
    for (int i = 0; i < Form().VideoList().Count(); ++i)
        titles.append(Form().VideoList().Item(i).TitleText());
    return titles;
}

QStringList TStartedMainWindow::LogLines() const
{
    QStringList lines;
    for (const TLogItem& item : Session().Logs().Items())
        lines.append(QStringLiteral("%1:%2").arg(static_cast<int>(item.LogType)).arg(item.Msg));
    return lines;
}

bool TStartedMainWindow::LogWindowShown() const
{
    // Only a TLogForm child of the main form counts, and only while it is visible.
    const auto* window = Form().findChild<TLogForm*>();
    return window && window->isVisible();
}
