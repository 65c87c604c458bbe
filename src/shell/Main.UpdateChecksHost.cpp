/*
 * Passes the update checks' requests on to the session, its settings manager and the user
 * interaction. Log lines, engine paths, endpoints and network options come from the session;
 * yes/no questions go to a message box; the nightly-channel choices are written into the settings
 * and saved at once.
 */
#include "shell/Main.UpdateChecksHost.h"

#include "base/Utils.Downloader.h"
#include "base/Utils.UserInteraction.h"
#include "maintenance/Constants.Remote.h"
#include "model/Manager.Settings.h"
#include "model/Types.Settings.h"
#include "shell/Main.Session.h"

TUpdateChecksHost::TUpdateChecksHost(TSession& Session, IUserInteraction& Interaction, TWindowPart Window)
    : FSession(Session)
    , FInteraction(Interaction)
    , FWindow(std::move(Window))
{
}

void TUpdateChecksHost::AddToLog(const QString& Msg, TLogType LogType)
{
    FSession.AddToLog(Msg, LogType);
}

QString TUpdateChecksHost::EnginePath(TEngine Engine) const
{
    return FSession.EnginePath(Engine);
}

void TUpdateChecksHost::EngineInstalled(TEngine Engine, const QString& NewPath)
{
    FSession.EngineInstalled(Engine, NewPath);
}

bool TUpdateChecksHost::AskYesNo(const QString& Question)
{
    // Only a Yes answer gives true; any other answer gives false.
    return FInteraction.MessageBox(Question, tr("Question"), IUserInteraction::TIcon::Question,
                                   IUserInteraction::TButtons::YesNo) == IUserInteraction::TAnswer::Yes;
}

const TRemoteEndpoints& TUpdateChecksHost::Endpoints()
{
    return FSession.Endpoints();
}

TNetworkOptions TUpdateChecksHost::NetworkOptions() const
{
    return FSession.NetworkOptions();
}

bool TUpdateChecksHost::NightlyEngine() const
{
    return FSession.Settings().NightlyEngine();
}

void TUpdateChecksHost::ChooseNightly()
{
    TSettingsManager& settings = FSession.SettingsManager();
    // Both fields are set before the one Save, so the channel and the for-now flag are stored
    // together.
    settings.Settings().EngineChannel = TSettings::kNightlyChannel;
    settings.Settings().NightlyForNow = true;
    settings.Save();
}

bool TUpdateChecksHost::NightlyForNow() const
{
    return FSession.Settings().NightlyForNow;
}

void TUpdateChecksHost::LeaveNightlyForNow(bool BackToStable)
{
    TSettingsManager& settings = FSession.SettingsManager();
    settings.Settings().NightlyForNow = false;
    // Without BackToStable the channel stays as it is and only the for-now flag is cleared before
    // saving.
    if (BackToStable)
        settings.Settings().EngineChannel = TSettings::kStableChannel;
    settings.Save();
}
