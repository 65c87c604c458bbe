#pragma once

#include "maintenance/Manager.UpdateChecksHost.h"
#include "shell/ui/UI.Main.h"

// The host the main window lends to the update checks, private to the window: the progress dialog,
// the log list, the paths of the engines, the remote services and the windows that follow a check
// (UI.Main.Maintenance.cpp).
class TMainForm::TUpdateHost : public IUpdateChecksHost {
public:
    explicit TUpdateHost(TMainForm& Form)
        : FForm(Form)
    {
    }

    IProgress& Progress() override { return FForm.Progress(); }
    void AddToLog(const QString& Msg, TLogType LogType) override;
    QString EnginePath(TEngine Engine) const override;
    void EngineInstalled(TEngine Engine, const QString& NewPath) override;
    bool AskYesNo(const QString& Question) override;
    const TRemoteEndpoints& Endpoints() override;
    TNetworkOptions NetworkOptions() const override;
    bool NightlyEngine() const override;
    void ShowNewVersion(const TUpdateData& Info) override;
    void RaiseMainWindow() override;
    void UpdateChecksFinished() override { FForm.ImportRememberedExportFile(); }

private:
    TMainForm& FForm;
};
