#include "shell/ui/UI.Main.h"

#include "base/Utils.Downloader.h"
#include "base/Utils.Logger.h"
#include "base/Utils.Methods.h"
#include "base/Utils.Progress.h"
#include "base/Utils.UserInteraction.h"
#include "base/Utils.WaitLoop.h"
#include "maintenance/Constants.Remote.h"
#include "maintenance/Exim.LinksText.h"
#include "maintenance/Exim.Worker.h"
#include "maintenance/Manager.UpdateChecks.h"
#include "maintenance/Threads.EngineHealthProbe.h"
#include "maintenance/Threads.Import.h"
#include "maintenance/Threads.LogPackage.h"
#include "maintenance/Types.EximData.h"
#include "maintenance/ui/UI.About.h"
#include "maintenance/ui/UI.EngineHealth.h"
#include "maintenance/ui/UI.Feedback.h"
#include "maintenance/ui/UI.Update.h"
#include "model/Types.Settings.h"
#include "process/Process.VideoInfoExtractor.h"
#include "shell/Main.EngineInUse.h"
#include "shell/Main.Session.h"
#include "shell/Main.UpdateChecksHost.h"
#include "shell/Main.VideoReads.h"
#include "shell/ui/UI.Skin.h"
#include "videolist/ui/UI.KeptRows.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoListView.h"
#include "videolist/ui/UI.VideoUIItem.h"
#include "windows/UI.Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <utility>

// ---------------------------------------------------------------------------------------------
// Update checks, engine update, feedback, About and the small commands

void TMainForm::SetUpUpdateCommands()
{
    // The checks take the run's parts from the session; the window lends only what it shows.
    TUpdateChecksHost::TWindowPart window;
    window.Progress = [this]() -> IProgress& { return Progress(); };
    window.ShowNewVersion = [this](const TUpdateData& Info) { UpdateForm().ShowNewVersion(Info); };
    window.Raise = [this] {
        raise();
        activateWindow();
    };
    window.ChecksFinished = [this] { ImportRememberedExportFile(); };
    FUpdateHost = std::make_unique<TUpdateChecksHost>(FSession, FInteraction, std::move(window));
    FUpdateChecks = std::make_unique<TUpdateChecks>(*FUpdateHost, FSession.Folders().AppDataFolder);
    FUpdateProgramCheckDelayTimer.setInterval(100);
    connect(&FUpdateProgramCheckDelayTimer, &QTimer::timeout, this, &TMainForm::UpdateProgramCheckDelayTimerTimer);
    FUpdateBackendCheckDelayTimer.setInterval(100);
    connect(&FUpdateBackendCheckDelayTimer, &QTimer::timeout, this, &TMainForm::UpdateBackendCheckDelayTimerTimer);
    // The wheel over the list moves it by one line, as anywhere else over the window.
    FVideoList->viewport()->installEventFilter(this);
}

QString TMainForm::VersionStatusText() const
{
    return ProgramVersionText() + GetFileBuildNumber(QCoreApplication::applicationFilePath());
}

void TMainForm::StartDelayedUpdateChecks()
{
    const TSettings& settings = FSession.Settings();
    if (settings.CheckUpdateAtStart)
        FUpdateProgramCheckDelayTimer.start();
    else if (settings.CheckBackendAtStart)
        FUpdateBackendCheckDelayTimer.start();
    else
        // After the show has ended: the import shows the progress dialog over the window.
        QTimer::singleShot(0, this, &TMainForm::ImportRememberedExportFile);
}

QString TMainForm::InstallDeno(bool& Found)
{
    Found = FSession.Engine().InstallDeno(*FUpdateHost, FSession.Endpoints(), FSession.NetworkOptions());
    return FSession.Engine().RuntimeDescription();
}

void TMainForm::InstallDenoAtStart()
{
    // Not over another long operation, nor before the update checks of the start: a progress
    // dialog would be closed under the other.
    if (Progress().IsProgressVisible() || FUpdateProgramCheckDelayTimer.isActive() ||
        FUpdateBackendCheckDelayTimer.isActive()) {
        QTimer::singleShot(100, this, &TMainForm::InstallDenoAtStart);
        return;
    }
    bool found = false;
    InstallDeno(found);
}

void TMainForm::UpdateProgramCheckDelayTimerTimer()
{
    if (!FUpdateChecks->DelayOver())
        return;
    FUpdateProgramCheckDelayTimer.stop();
    FUpdateChecks->CheckProgramUpdate(true);
}

void TMainForm::UpdateBackendCheckDelayTimerTimer()
{
    if (!FUpdateChecks->DelayOver())
        return;
    FUpdateBackendCheckDelayTimer.stop();
    // Network work always offers Abort: a stalled server must not hold the window.
    FUpdateChecks->CheckYoutubeDlUpdate(true);
}

void TMainForm::ImportRememberedExportFile()
{
    if (FSession.ParamProjectFile().Path().isEmpty())
        return;
    // Imported once and forgotten, so a later engine check from the menu does not import it again.
    Log(QStringLiteral("TMainForm.ImportRememberedExportFile ") + FSession.ParamProjectFile().Path(), kLogInfo);
    ImportParamProjectFile();
}

void TMainForm::CheckEngineUpdate()
{
    FUpdateBackendCheckDelayTimer.start();
}

void TMainForm::C2Click()
{
    QString package;
    {
        const TProgressScope progress(Progress(), tr("Please wait..."), false, IProgress::TBarStyle::Marquee);
        TLogPackageThread thread(FSession.Folders().AppDataFolder, FSession.BackendOutputFolder());
        thread.start();
        TWaitLoop::WaitWhile([&] { return thread.IsRunning(); }, 10);
        TWaitLoop::ServeFor(500);
        package = thread.TempZipFilePath();
        if (!thread.ErrorMsg().isEmpty())
            Log(QStringLiteral("TMainForm.C2Click log package: ") + thread.ErrorMsg(), kLogError);
    }
    TFeedbackForm& feedback = FeedbackForm();
    feedback.SetNetwork(FSession.NetworkOptions());
    feedback.SetTempZipFilePath(package);
    feedback.Open();
}

void TMainForm::A4Click()
{
    AboutForm().Open();
}

void TMainForm::Doante1Click()
{
    FInteraction.OpenUrl(FSession.Endpoints().MakerSiteBase + QStringLiteral("/donate"));
}

void TMainForm::O1Click()
{
    const QString folder = FSession.Settings().OutputFolderPath;
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        FInteraction.OpenUrl(folder);
}

void TMainForm::Changelog1Click()
{
    const QString path = FSession.Folders().InstallFolder + QStringLiteral("changelog.txt");
    if (QFileInfo::exists(path))
        FInteraction.OpenUrl(path);
}

TUpdateForm& TMainForm::UpdateForm()
{
    return MadeWindow(FUpdateForm, FInteraction, FSession.Endpoints().MakerSiteBase);
}

TAboutForm& TMainForm::AboutForm()
{
    return MadeWindow(FAboutForm, FInteraction, VersionStatusText(), FSession.Endpoints().MakerSiteBase);
}

TFeedbackForm& TMainForm::FeedbackForm()
{
    return MadeWindow(FFeedbackForm, FInteraction, Progress(), VersionStatusText(), FSession.Endpoints());
}

void TMainForm::JvAppInstances1CmdLineReceived(const QStringList& Args)
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    if (Args.isEmpty())
        return;
    FSession.ParamProjectFile().Take();
    FSession.ParamProjectFile().Check(Args.first());
    ImportParamProjectFile();
}

// ---------------------------------------------------------------------------------------------
// Settings, export and import

namespace {

// The file dialogs' filter of export files, in the language of the moment.
QString ExportFilter()
{
    return TMainForm::tr("Norvan Video Downloader Export Files (*.nvf)");
}

} // namespace

void TMainForm::SettingsBtnClick()
{
    OpenSettings(false);
}

bool TMainForm::OpenSettings(bool AtCookies)
{
    // A saved change reaches the session, the list and the window through the store's signal; the
    // skin shows while it is being chosen.
    TSettingsForm form(
        FSession.SettingsManager(), FSession.FormatDataAccess(), FInteraction, FSession.KnownLangCodes(),
        [this](int SkinIndex) { FSkinName = TSkin::Apply(SkinIndex); }, this);
    TEngineInUse& engine = FSession.Engine();
    // deno is offered only to an engine that takes a runtime.
    std::function<QString(bool&)> installDeno;
    if (engine.TakesRuntime())
        installDeno = [this](bool& Found) { return InstallDeno(Found); };
    form.SetJsRuntime(engine.RuntimeDescription(), engine.RuntimeFound(), std::move(installDeno));
    form.SetForgetDownloaded([this](QString& ErrorMsg) { return FList.ForgetDownloaded(ErrorMsg); });
    form.SetPresets(FSession.Presets());
    if (AtCookies)
        form.ShowCookiesPage();
    // Cancel leaves everything as it was: a preset saved meanwhile repaints the rows through the
    // store's signal, an installed deno was looked at by its install.
    if (form.exec() != QDialog::Accepted)
        return false;
    // A runtime may have come or gone meanwhile: the engine's runs get what is there now.
    engine.LookAgain();
    return true;
}

void TMainForm::EngineHealthClick()
{
    TEngineHealthForm form(this);
    connect(&form, &TEngineHealthForm::FixWanted, this, [this, &form](THealthLine::TFix Fix) {
        FixForHealth(Fix);
        ShowEngineHealth(form);
    });
    form.SetLink(FList.LastFailedLink());
    form.SetLinkTest([this](const QString& Link) { return FSession.Reads().NewVideoInfoExtraction(Link); },
                     FSession.Engine().RuntimeFound());
    ShowEngineHealth(form);
    form.exec();
}

void TMainForm::ShowEngineHealth(TEngineHealthForm& Form)
{
    const TEngineInUse& engine = FSession.Engine();
    const QString path = FSession.DownloadEnginePath();
    TEngineHealthProbe probe({path, engine.JsRuntimeValue(), engine.RuntimeFolders(), engine.JsRuntimeRules().Names(),
                              qEnvironmentVariable("PATH"), FSession.Settings().Proxy});
    {
        const TProgressScope progress(Progress(), tr("Looking at the download engine..."), false,
                                      IProgress::TBarStyle::Marquee);
        probe.start();
        TWaitLoop::WaitWhile([&probe] { return probe.IsRunning(); }, 10);
    }
    // An engine too old for runtimes is handed none, whatever was found.
    const QString handed = engine.JsRuntimeValue().isEmpty() ? QString() : engine.RuntimeDescription();
    Form.Show(TEngineHealth::FactsOf(FSession.Settings(), path, handed, probe.Probed()));
}

void TMainForm::FixForHealth(THealthLine::TFix Fix)
{
    switch (Fix) {
    case THealthLine::TFix::UpdateEngine: UpdateEngineNow(); break;
    case THealthLine::TFix::Nightly:
        FUpdateHost->ChooseNightly();
        // The saved channel has the nightly build installed once the events are served.
        TWaitLoop::ServeFor(0);
        break;
    case THealthLine::TFix::InstallDeno: {
        bool found = false;
        InstallDeno(found);
        break;
    }
    case THealthLine::TFix::Cookies: OpenSettings(true); break;
    }
}

void TMainForm::UpdateEngineNow()
{
    // Network work always offers Abort: a stalled server must not hold the window.
    if (FSession.Settings().UseYoutubeDl)
        FUpdateChecks->CheckYoutubeDlUpdate(true);
    else
        FUpdateChecks->CheckYtDlpUpdate(true);
}

void TMainForm::E3Click()
{
    const int count = FList.Count();
    if (count == 0)
        return;
    const QString path = FInteraction.SaveFileName(tr("Export"), ExportFilter(), QStringLiteral("nvf"));
    if (path.isEmpty())
        return;
    QString error;
    {
        const TProgressScope progress(Progress(), tr("Exporting"), false, IProgress::TBarStyle::Normal);
        // The dialog is seen before the work holds the window.
        TWaitLoop::ServeFor(0);
        std::vector<TEximData> records;
        records.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            const TVideoUIItem& row = FList.Item(i);
            records.push_back(
                TEximData::ForExport(row.PreviewData(), row.PreviewFile(), row.EncodingTemplates(), row.Video()));
        }
        TEximWorker::WriteToDisk(TEximWorker::kFormatVersion, records, path, error);
        records.clear();
        TWaitLoop::ServeFor(250);
    }
    if (error.isEmpty())
        FInteraction.MessageBox(tr("Exported your video info to file. You can import it later."), tr("Success"),
                                IUserInteraction::TIcon::Information, IUserInteraction::TButtons::Ok);
    else
        FInteraction.MessageBox(error, tr("Error"), IUserInteraction::TIcon::Error, IUserInteraction::TButtons::Ok);
}

void TMainForm::I2Click()
{
    const QString path = FInteraction.OpenFileName(tr("Import"), ExportFilter());
    if (!path.isEmpty())
        ImportFromFile(path);
}

void TMainForm::ImportFromFile(const QString& FilePath)
{
    QString error;
    {
        const TProgressScope scope(Progress(), tr("Importing"), true, IProgress::TBarStyle::Normal);
        IProgress& progress = Progress();
        TWaitLoop::ServeFor(0);
        // The file is read, and its pictures judged, on a thread of its own; the rows come here as
        // their videos are ready. Rows added before an abort stay.
        TImportThread reader(FilePath, FSession.KnownLangCodes());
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
                progress.SetProgressText(tr("Importing %1 of %2").arg(added + 1).arg(count));
                progress.SetProgress(++added, count);
                FList.AddImportedVideo(ready[next++]);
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
        FInteraction.MessageBox(error, tr("Error"), IUserInteraction::TIcon::Error, IUserInteraction::TButtons::Ok);
}

void TMainForm::E1Click()
{
    const int count = FList.Count();
    if (count == 0)
        return;
    const QString path =
        FInteraction.SaveFileName(tr("Export to text"), tr("Text Files (*.txt)"), QStringLiteral("txt"));
    if (path.isEmpty())
        return;
    QString error;
    {
        const TProgressScope progress(Progress(), tr("Exporting links..."), false, IProgress::TBarStyle::Normal);
        QStringList links;
        for (int i = 0; i < count; ++i)
            links.append(FList.Info(i).Url());
        TEximLinksText::Write(path, links, error);
    }
    // A list that could not be written is not passed over in silence.
    if (!error.isEmpty())
        FInteraction.MessageBox(error, tr("Error"), IUserInteraction::TIcon::Error, IUserInteraction::TButtons::Ok);
}

void TMainForm::I1Click()
{
    const QString path = FInteraction.OpenFileName(tr("Import from text"), tr("Text files (*.txt)"));
    if (path.isEmpty())
        return;
    QStringList links;
    QString error;
    if (!TEximLinksText::Read(path, links, error)) {
        FInteraction.MessageBox(error, tr("Error"), IUserInteraction::TIcon::Error, IUserInteraction::TButtons::Ok);
        return;
    }
    AddVideoLinksInBatch(links);
}

void TMainForm::ImportParamProjectFile()
{
    if (FSession.ParamProjectFile().Path().isEmpty())
        return;
    // Never inside another long operation: its progress dialog would be closed under it. The kept
    // rows come first.
    if (Progress().IsProgressVisible() || FList.KeptRows().RowsToCome()) {
        QTimer::singleShot(100, this, &TMainForm::ImportParamProjectFile);
        return;
    }
    ImportFromFile(FSession.ParamProjectFile().Take());
}
