#include "shell/ui/UI.Main.h"

#include "base/Utils.Downloader.h"
#include "base/Utils.Logger.h"
#include "base/Utils.Methods.h"
#include "base/Utils.Progress.h"
#include "base/Utils.UserInteraction.h"
#include "base/Utils.WaitLoop.h"
#include "commandline/Commandline.Arguments.h"
#include "maintenance/Constants.Remote.h"
#include "maintenance/Exim.LinksText.h"
#include "maintenance/Exim.Worker.h"
#include "maintenance/Manager.DenoInstall.h"
#include "maintenance/Manager.EngineUpdate.h"
#include "maintenance/Manager.StaleEngine.h"
#include "maintenance/Manager.UpdateChecks.h"
#include "maintenance/Threads.Import.h"
#include "maintenance/Threads.LogPackage.h"
#include "maintenance/Types.EximData.h"
#include "maintenance/ui/UI.About.h"
#include "maintenance/ui/UI.Feedback.h"
#include "maintenance/ui/UI.Update.h"
#include "model/Manager.Settings.h"
#include "model/Types.Settings.h"
#include "process/Threads.EngineFacts.h"
#include "shell/ui/UI.Main.Hosts.h"
#include "shell/ui/UI.Skin.h"
#include "shell/ui/UI.VideoListModel.h"
#include "shell/ui/UI.VideoListView.h"
#include "shell/ui/UI.VideoUIItem.h"
#include "windows/UI.Settings.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <utility>

// ---------------------------------------------------------------------------------------------
// Update checks, engine update, feedback, About and the small commands

void TMainForm::TUpdateHost::EngineInstalled(TEngine Engine, const QString& NewPath)
{
    // The per-user copy runs from now on, and wins over Tools and PATH at the next start too.
    Log(QStringLiteral("TMainForm.EngineInstalled %1 at %2").arg(TEngineUpdater::EngineName(Engine), NewPath),
        kLogInfo);
    Path(Engine) = NewPath;
    // Whether the new engine takes a runtime depends on its version.
    FForm.ProbeEngine(false);
}

TNetworkOptions TMainForm::TUpdateHost::NetworkOptions() const
{
    return FForm.NetworkOptions();
}

void TMainForm::TUpdateHost::ShowNewVersion(const TUpdateData& Info)
{
    FForm.UpdateForm().ShowNewVersion(Info);
}

void TMainForm::TUpdateHost::RaiseMainWindow()
{
    FForm.raise();
    FForm.activateWindow();
}

void TMainForm::SetUpUpdateCommands()
{
    FUpdateHost = std::make_unique<TUpdateHost>(*this);
    FUpdateChecks = std::make_unique<TUpdateChecks>(*FUpdateHost, FFolders.AppDataFolder);
    FUpdateProgramCheckDelayTimer.setInterval(100);
    connect(&FUpdateProgramCheckDelayTimer, &QTimer::timeout, this, &TMainForm::UpdateProgramCheckDelayTimerTimer);
    FUpdateBackendCheckDelayTimer.setInterval(100);
    connect(&FUpdateBackendCheckDelayTimer, &QTimer::timeout, this, &TMainForm::UpdateBackendCheckDelayTimerTimer);
    // The wheel over the list moves it by one line, as anywhere else over the window.
    FVideoList->viewport()->installEventFilter(this);
}

const TRemoteEndpoints& TMainForm::Endpoints()
{
    if (!FEndpoints)
        FEndpoints = std::make_unique<TRemoteEndpoints>(TRemoteEndpoints::Read(FFolders.InstallFolder));
    return *FEndpoints;
}

TNetworkOptions TMainForm::NetworkOptions() const
{
    TNetworkOptions network;
    if (FSettingsManager)
        network.Proxy = EngineProxy(FSettingsManager->Settings());
    return network;
}

QString TMainForm::VersionStatusText() const
{
    return ProgramVersionText() + GetFileBuildNumber(QCoreApplication::applicationFilePath());
}

void TMainForm::StartDelayedUpdateChecks()
{
    if (!FSettingsManager)
        return;
    const TSettings& settings = FSettingsManager->Settings();
    if (settings.CheckUpdateAtStart)
        FUpdateProgramCheckDelayTimer.start();
    else if (settings.CheckBackendAtStart)
        FUpdateBackendCheckDelayTimer.start();
    else
        // After the show has ended: the import shows the progress dialog over the window.
        QTimer::singleShot(0, this, &TMainForm::ImportRememberedExportFile);
}

void TMainForm::ProbeEngine(bool AtStart)
{
    if (FEngineFacts)
        FEngineFacts->wait();
    const QString appFolder = QCoreApplication::applicationDirPath();
    FEngineProbeTold = false;
    FEngineFacts = std::make_unique<TEngineFactsThread>(
        DownloadEnginePath(), QStringList{FFolders.AppDataFolder, appFolder, appFolder + QStringLiteral("/Tools")},
        qEnvironmentVariable("PATH"));
    connect(FEngineFacts.get(), &QThread::finished, this, [this, AtStart] { EngineProbed(AtStart); });
    FEngineFacts->start();
}

void TMainForm::EngineProbed(bool AtStart)
{
    if (!FEngineFacts || FEngineFacts->IsRunning() || FEngineProbeTold)
        return;
    FEngineProbeTold = true;
    Log(QStringLiteral("JavaScript runtime: ") + FEngineFacts->Runtime().Description(), kLogInfo);
    if (!AtStart || !FSettingsManager)
        return;
    const QString engine =
        FSettingsManager->Settings().UseYoutubeDl ? QStringLiteral("youtube-dl") : QStringLiteral("yt-dlp");
    const QString version = FEngineFacts->EngineVersion();
    const QDate today = QDate::currentDate();
    if (!TStaleEngine::IsStale(version, today))
        return;
    const int days = TStaleEngine::AgeInDays(version, today);
    Log(TStaleEngine::Warning(engine, version, days), kLogWarning);
    // The start-up check of the engines updates it anyway.
    if (FSettingsManager->Settings().CheckBackendAtStart ||
        !TStaleEngine::ShouldAsk(engine, version, FSettingsManager->Settings().DeclinedEngineUpdate, today))
        return;
    AddToLog(TStaleEngine::Warning(engine, version, days), ltWarning);
    if (FInteraction.MessageBox(TStaleEngine::Question(engine, version, days), QStringLiteral("Question"),
                                IUserInteraction::TIcon::Question,
                                IUserInteraction::TButtons::YesNo) == IUserInteraction::TAnswer::Yes) {
        U1Click();
        return;
    }
    FSettingsManager->Load();
    FSettingsManager->Settings().DeclinedEngineUpdate = TStaleEngine::Key(engine, version);
    FSettingsManager->Save();
}

QString TMainForm::JsRuntimeValue() const
{
    if (!FEngineFacts || !FSettingsManager)
        return QString();
    FEngineFacts->wait();
    return TJsRuntimeSearch::EngineJsRuntime(FSettingsManager->Settings().UseYoutubeDl, FEngineFacts->EngineVersion(),
                                             FEngineFacts->Runtime());
}

TJsRuntime TMainForm::JsRuntime() const
{
    if (!FEngineFacts)
        return {};
    FEngineFacts->wait();
    return FEngineFacts->Runtime();
}

QString TMainForm::InstallDeno(bool& Found)
{
    {
        // The installer shows the dialog step by step; it is closed however the installation ends.
        const TProgressScope progress(Progress());
        TDenoInstaller installer(*FUpdateHost, Endpoints(), FFolders.AppDataFolder, NetworkOptions());
        installer.Install(true);
    }
    // The per-user folder is the first place searched.
    ProbeEngine(false);
    WaitForEngineProbe();
    const TJsRuntime runtime = JsRuntime();
    Found = runtime.IsFound();
    return runtime.Description();
}

void TMainForm::WaitForEngineProbe()
{
    if (!FEngineFacts)
        return;
    FEngineFacts->wait();
    // The end is told through the event queue.
    TWaitLoop::WaitWhile([this] { return !FEngineProbeTold; }, 10);
}

void TMainForm::UpdateProgramCheckDelayTimerTimer()
{
    if (!FUpdateChecks->DelayOver())
        return;
    FUpdateProgramCheckDelayTimer.stop();
    CheckProgramUpdate(true);
}

void TMainForm::UpdateBackendCheckDelayTimerTimer()
{
    if (!FUpdateChecks->DelayOver())
        return;
    FUpdateBackendCheckDelayTimer.stop();
    // Network work always offers Abort: a stalled server must not hold the window.
    CheckYoutubeDlUpdate(true);
}

void TMainForm::CheckProgramUpdate(bool AbortAllowed)
{
    FUpdateChecks->CheckProgramUpdate(AbortAllowed);
}

void TMainForm::CheckYoutubeDlUpdate(bool AbortAllowed)
{
    FUpdateChecks->CheckYoutubeDlUpdate(AbortAllowed);
}

void TMainForm::CheckYtDlpUpdate(bool AbortAllowed)
{
    FUpdateChecks->CheckYtDlpUpdate(AbortAllowed);
}

void TMainForm::ImportRememberedExportFile()
{
    if (FParamProjectFilePath.isEmpty())
        return;
    // Imported once and forgotten, so a later engine check from the menu does not import it again.
    Log(QStringLiteral("TMainForm.ImportRememberedExportFile ") + FParamProjectFilePath, kLogInfo);
    ImportParamProjectFile();
}

void TMainForm::U1Click()
{
    FUpdateBackendCheckDelayTimer.start();
}

void TMainForm::C2Click()
{
    QString package;
    {
        const TProgressScope progress(Progress(), QStringLiteral("Please wait..."), false,
                                      IProgress::TBarStyle::Marquee);
        TLogPackageThread thread(FFolders.AppDataFolder, FFolders.BackendOutputFolder);
        thread.start();
        TWaitLoop::WaitWhile([&] { return thread.IsRunning(); }, 10);
        TWaitLoop::ServeFor(500);
        package = thread.TempZipFilePath();
        if (!thread.ErrorMsg().isEmpty())
            Log(QStringLiteral("TMainForm.C2Click log package: ") + thread.ErrorMsg(), kLogError);
    }
    TFeedbackForm& feedback = FeedbackForm();
    feedback.SetNetwork(NetworkOptions());
    feedback.SetTempZipFilePath(package);
    feedback.Open();
}

void TMainForm::A4Click()
{
    AboutForm().Open();
}

void TMainForm::Doante1Click()
{
    FInteraction.OpenUrl(Endpoints().MakerSiteBase + QStringLiteral("/donate"));
}

void TMainForm::O1Click()
{
    const QString folder = FSettingsManager->Settings().OutputFolderPath;
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        FInteraction.OpenUrl(folder);
}

void TMainForm::Changelog1Click()
{
    const QString path = FFolders.InstallFolder + QStringLiteral("changelog.txt");
    if (QFileInfo::exists(path))
        FInteraction.OpenUrl(path);
}

TUpdateForm& TMainForm::UpdateForm()
{
    if (!FUpdateForm)
        FUpdateForm = new TUpdateForm(FInteraction, Endpoints().MakerSiteBase, this);
    return *FUpdateForm;
}

TAboutForm& TMainForm::AboutForm()
{
    if (!FAboutForm)
        FAboutForm = new TAboutForm(FInteraction, VersionStatusText(), Endpoints().MakerSiteBase, this);
    return *FAboutForm;
}

TFeedbackForm& TMainForm::FeedbackForm()
{
    if (!FFeedbackForm)
        FFeedbackForm = new TFeedbackForm(FInteraction, Progress(), VersionStatusText(), Endpoints(), this);
    return *FFeedbackForm;
}

void TMainForm::JvAppInstances1CmdLineReceived(const QStringList& Args)
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    if (Args.isEmpty())
        return;
    FParamProjectFilePath.clear();
    CheckParamProjectFile(Args.first());
    ImportParamProjectFile();
}

// ---------------------------------------------------------------------------------------------
// Settings, export and import

namespace {

const QString kExportFilter = QStringLiteral("Norvan Video Downloader Export Files (*.nvf)");

} // namespace

void TMainForm::SettingsBtnClick()
{
    TSettingsForm form(
        *FSettingsManager, *FFormatDataAccess, *FPreferedFormatManager, FInteraction, FKnownLangCodes,
        [this](int SkinIndex) { FSkinName = TSkin::Apply(SkinIndex); }, this);
    const TJsRuntime runtime = JsRuntime();
    form.SetJsRuntime(runtime.Description(), runtime.IsFound(), [this](bool& Found) { return InstallDeno(Found); });
    form.exec();
    // The engine in use may have changed.
    ProbeEngine(false);
    ApplyKeepListSetting();
}

void TMainForm::E3Click()
{
    const int count = FVideoListModel->Count();
    if (count == 0)
        return;
    const QString path = FInteraction.SaveFileName(QStringLiteral("Export"), kExportFilter, QStringLiteral("nvf"));
    if (path.isEmpty())
        return;
    QString error;
    {
        const TProgressScope progress(Progress(), QStringLiteral("Exporting"), false, IProgress::TBarStyle::Normal);
        // The dialog is seen before the work holds the window.
        TWaitLoop::ServeFor(0);
        std::vector<TEximData> records;
        records.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            const TVideoUIItem& row = FVideoListModel->Item(i);
            records.push_back(
                TEximData::ForExport(row.PreviewData(), row.PreviewFile(), row.EncodingTemplates(), row.Video()));
        }
        TEximWorker::WriteToDisk(TEximWorker::kFormatVersion, records, path, error);
        records.clear();
        TWaitLoop::ServeFor(250);
    }
    if (error.isEmpty())
        FInteraction.MessageBox(QStringLiteral("Exported your video info to file. You can import it later."),
                                QStringLiteral("Success"), IUserInteraction::TIcon::Information,
                                IUserInteraction::TButtons::Ok);
    else
        FInteraction.MessageBox(error, QStringLiteral("Error"), IUserInteraction::TIcon::Error,
                                IUserInteraction::TButtons::Ok);
}

void TMainForm::I2Click()
{
    const QString path = FInteraction.OpenFileName(QStringLiteral("Import"), kExportFilter);
    if (!path.isEmpty())
        ImportFromFile(path);
}

void TMainForm::ImportFromFile(const QString& FilePath)
{
    QString error;
    {
        const TProgressScope scope(Progress(), QStringLiteral("Importing"), true, IProgress::TBarStyle::Normal);
        IProgress& progress = Progress();
        TWaitLoop::ServeFor(0);
        // The file is read, and its pictures judged, on a thread of its own; the rows come here as
        // their videos are ready. Rows added before an abort stay.
        TImportThread reader(FilePath, FKnownLangCodes);
        reader.start();
        std::vector<TEximData> ready;
        size_t next = 0;
        int added = 0;
        QElapsedTimer slice;
        for (;;) {
            if (progress.AbortCurrentProgress()) {
                reader.Stop();
                break;
            }
            // Read before the records are taken: what the thread made before it ended is there.
            const bool running = reader.IsRunning();
            if (next == ready.size()) {
                ready = reader.TakeRecords();
                next = 0;
            }
            if (ready.empty()) {
                if (!running)
                    break;
                TWaitLoop::ServeFor(10);
                continue;
            }
            // Events are served a few times a second, not for every row: each turn lays out the
            // whole list again, which for thousands of rows would cost more than adding them.
            const int count = std::max(reader.Count(), added + static_cast<int>(ready.size() - next));
            slice.start();
            while (next < ready.size() && !slice.hasExpired(50)) {
                progress.SetProgressText(QStringLiteral("Importing %1 of %2").arg(added + 1).arg(count));
                progress.SetProgress(++added, count);
                AddImportedVideo(ready[next++]);
            }
            TWaitLoop::ServeFor(0);
        }
        // An abort is the user's own end: no message follows it.
        reader.wait();
        const bool aborted = progress.AbortCurrentProgress();
        if (!aborted)
            error = reader.ErrorMsg();
        Log(QStringLiteral("TMainForm.ImportFromFile %1 videos added%2. ")
                    .arg(added)
                    .arg(aborted ? QStringLiteral(", then aborted") : QString()) +
                error,
            kLogInfo);
    }
    if (!error.isEmpty())
        FInteraction.MessageBox(error, QStringLiteral("Error"), IUserInteraction::TIcon::Error,
                                IUserInteraction::TButtons::Ok);
}

void TMainForm::E1Click()
{
    const int count = FVideoListModel->Count();
    if (count == 0)
        return;
    const QString path = FInteraction.SaveFileName(QStringLiteral("Export to text"),
                                                   QStringLiteral("Text Files (*.txt)"), QStringLiteral("txt"));
    if (path.isEmpty())
        return;
    QString error;
    {
        const TProgressScope progress(Progress(), QStringLiteral("Exporting links..."), false,
                                      IProgress::TBarStyle::Normal);
        QStringList links;
        for (int i = 0; i < count; ++i)
            links.append(FVideoListModel->Info(i).Url());
        TEximLinksText::Write(path, links, error);
    }
    // A list that could not be written is not passed over in silence.
    if (!error.isEmpty())
        FInteraction.MessageBox(error, QStringLiteral("Error"), IUserInteraction::TIcon::Error,
                                IUserInteraction::TButtons::Ok);
}

void TMainForm::I1Click()
{
    const QString path =
        FInteraction.OpenFileName(QStringLiteral("Import from text"), QStringLiteral("Text files (*.txt)"));
    if (path.isEmpty())
        return;
    QStringList links;
    QString error;
    if (!TEximLinksText::Read(path, links, error)) {
        FInteraction.MessageBox(error, QStringLiteral("Error"), IUserInteraction::TIcon::Error,
                                IUserInteraction::TButtons::Ok);
        return;
    }
    AddVideoLinksInBatch(links);
}

void TMainForm::ImportParamProjectFile()
{
    if (FParamProjectFilePath.isEmpty())
        return;
    // Never inside another long operation: its progress dialog would be closed under it.
    if (Progress().IsProgressVisible()) {
        QTimer::singleShot(100, this, &TMainForm::ImportParamProjectFile);
        return;
    }
    const QString path = std::exchange(FParamProjectFilePath, QString());
    ImportFromFile(path);
}
