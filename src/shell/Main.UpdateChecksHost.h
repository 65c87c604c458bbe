#pragma once

#include "maintenance/Manager.UpdateChecksHost.h"

#include <QCoreApplication>

#include <functional>

class IUserInteraction;
class TSession;

// What the update checks get from the run: the log list, the engines' paths, the remote services
// and the settings from the session, the question from the user's seam. What only a window can do
// (its progress dialog, the new-version window, coming to the front, what follows the checks) it
// lends as the callbacks of TWindowPart, so the window serves no more than these.
class TUpdateChecksHost : public IUpdateChecksHost {
    Q_DECLARE_TR_FUNCTIONS(TUpdateChecksHost)

public:
    struct TWindowPart {
        std::function<IProgress&()> Progress;
        std::function<void(const TUpdateData& Info)> ShowNewVersion;
        std::function<void()> Raise;
        std::function<void()> ChecksFinished;
    };

    TUpdateChecksHost(TSession& Session, IUserInteraction& Interaction, TWindowPart Window);

    IProgress& Progress() override { return FWindow.Progress(); }
    void AddToLog(const QString& Msg, TLogType LogType) override;
    QString EnginePath(TEngine Engine) const override;
    void EngineInstalled(TEngine Engine, const QString& NewPath) override;
    bool AskYesNo(const QString& Question) override;
    const TRemoteEndpoints& Endpoints() override;
    TNetworkOptions NetworkOptions() const override;
    bool NightlyEngine() const override;
    void ShowNewVersion(const TUpdateData& Info) override { FWindow.ShowNewVersion(Info); }
    void RaiseMainWindow() override { FWindow.Raise(); }
    void UpdateChecksFinished() override { FWindow.ChecksFinished(); }
    // The user tries yt-dlp's nightly builds for now: the channel is saved, and whoever follows the
    // settings has the newest build installed.
    void ChooseNightly();
    bool NightlyForNow() const override;
    void LeaveNightlyForNow(bool BackToStable) override;

private:
    TSession& FSession;
    IUserInteraction& FInteraction;
    TWindowPart FWindow;
};
