/*
 * Runs the start-up and menu update checks as one blocking chain on the calling thread. The
 * program's version comes first, then the engine checks through TEngineUpdater. Every step waits
 * in a loop that keeps events served. Each public entry ends in one UpdateChecksFinished call:
 * either right after offering a new program, or through EngineChecksEnded.
 */
#include "maintenance/Manager.UpdateChecks.h"

#include "base/Utils.Progress.h"
#include "base/Utils.WaitLoop.h"
#include "maintenance/Constants.Remote.h"
#include "maintenance/Manager.EngineUpdate.h"
#include "maintenance/Manager.UpdateChecksHost.h"
#include "maintenance/Threads.UpdateCheck.h"

TUpdateChecks::TUpdateChecks(IUpdateChecksHost& Host, const QString& AppDataFolder)
    : FHost(Host)
    , FAppDataFolder(AppDataFolder)
{
}

bool TUpdateChecks::DelayOver()
{
    // One counter serves both timers and is never reset. For example, three turns of one timer and
    // two of the other make the fifth.
    return ++FDelayCounter >= 5;
}

void TUpdateChecks::CheckProgramUpdate(bool AbortAllowed)
{
    FHost.AddToLog(QStringLiteral("TMainForm.CheckProgramUpdate."), ltInfo);
    IProgress& progress = FHost.Progress();
    const TProgressScope scope(progress, QStringLiteral("Checking program update..."), AbortAllowed,
                               IProgress::TBarStyle::Marquee);
    TUpdateCheckThread thread(FHost.Endpoints().MakerServiceBase + QStringLiteral("/version/latest/1"),
                              FHost.NetworkOptions());
    thread.start();
    // Polls every 50 ms until the check thread ends or Abort reads as pressed.
    TWaitLoop::WaitWhile([&] { return thread.IsRunning(); }, 50, [&] { return progress.AbortCurrentProgress(); });
    // Aborting the program check does not end the chain: the thread is marked aborted and the
    // engine checks still run.
    if (progress.AbortCurrentProgress()) {
        thread.SetAborted(true);
        CheckYoutubeDlUpdate(AbortAllowed);
    } else if (thread.NewVersion()) {
        FHost.ShowNewVersion(thread.UpdateInfo());
        // No engine check follows, so this is the end of the checks.
        FHost.UpdateChecksFinished();
    } else {
        CheckYoutubeDlUpdate(AbortAllowed);
    }
}

void TUpdateChecks::CheckYoutubeDlUpdate(bool AbortAllowed)
{
    {
        // The block makes the updater and this scope end before EngineChecksEnded runs.
        const TProgressScope closing(FHost.Progress());
        TEngineUpdater updater(FHost, FHost.Endpoints(), FAppDataFolder, FHost.NetworkOptions());
        // A false answer from the youtube-dl check skips the yt-dlp check.
        if (updater.CheckEngine(TEngine::YoutubeDl, AbortAllowed))
            CheckYtDlp(AbortAllowed);
    }
    EngineChecksEnded();
}

void TUpdateChecks::CheckYtDlpUpdate(bool AbortAllowed, bool BackToStable)
{
    {
        const TProgressScope closing(FHost.Progress());
        CheckYtDlp(AbortAllowed, BackToStable);
    }
    EngineChecksEnded();
}

void TUpdateChecks::CheckYtDlp(bool AbortAllowed, bool BackToStable)
{
    TEngineUpdater updater(FHost, FHost.Endpoints(), FAppDataFolder, FHost.NetworkOptions());
    updater.SetChannel(FHost.NightlyEngine(), BackToStable);
    // The stable offer needs a completed check, the nightly channel, and nightly chosen only for
    // now. A NotYet answer leaves the settings as they are.
    if (updater.CheckEngine(TEngine::YtDlp, AbortAllowed) && FHost.NightlyEngine() && FHost.NightlyForNow()) {
        const TEngineUpdater::TCatchUp answer = updater.OfferStable();
        if (answer != TEngineUpdater::TCatchUp::NotYet)
            FHost.LeaveNightlyForNow(answer == TEngineUpdater::TCatchUp::Returned);
    }
    // A half-second pause that keeps serving events before the caller moves on.
    TWaitLoop::ServeFor(500);
}

void TUpdateChecks::EngineChecksEnded()
{
    FHost.RaiseMainWindow();
    FHost.UpdateChecksFinished();
}
