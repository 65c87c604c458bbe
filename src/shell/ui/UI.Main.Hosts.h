#pragma once

#include "maintenance/Manager.UpdateChecksHost.h"
#include "shell/Main.Session.h"
#include "shell/Manager.BatchModeHost.h"
#include "shell/ui/UI.Main.h"

// The two hosts the main window lends to the units that do its work; private to the window.

// The rows as the batch manager knows them: by index (UI.Main.Queue.cpp).
class TMainForm::TBatchHost : public IBatchModeHost {
public:
    explicit TBatchHost(TMainForm& Form)
        : FForm(Form)
    {
    }

    int ItemCount() const override;
    TDownloadState ItemState(int ItemIndex) const override;
    bool PrepareItem(int ItemIndex, QString& ErrorMsg) override;
    void LaunchItem(int ItemIndex) override;
    void StopItem(int ItemIndex) override;
    void ShowItemNormal(int ItemIndex) override;
    void ScrollToItem(int ItemIndex) override { FForm.ScrollToItem(ItemIndex); }
    void BatchModeDisableUI() override { FForm.BatchModeDisableUI(); }
    void BatchModeEnableUI() override { FForm.BatchModeEnableUI(); }
    void AddToLog(const QString& Msg, TLogType LogType) override { FForm.AddToLog(Msg, LogType); }

private:
    // The row ItemIndex; null when there is none.
    TVideoUIItem* Row(int ItemIndex) const;

    TMainForm& FForm;
};

// What the update checks reach of the window and the session: the progress dialog, the log list, the
// paths of the engines, the remote services and the windows that follow a check
// (UI.Main.Maintenance.cpp).
class TMainForm::TUpdateHost : public IUpdateChecksHost {
public:
    explicit TUpdateHost(TMainForm& Form)
        : FForm(Form)
    {
    }

    IProgress& Progress() override { return FForm.Progress(); }
    void AddToLog(const QString& Msg, TLogType LogType) override { FForm.AddToLog(Msg, LogType); }
    QString EnginePath(TEngine Engine) const override { return FForm.FSession.EnginePath(Engine); }
    void EngineInstalled(TEngine Engine, const QString& NewPath) override
    {
        FForm.FSession.EngineInstalled(Engine, NewPath);
    }
    bool AskYesNo(const QString& Question) override;
    const TRemoteEndpoints& Endpoints() override { return FForm.FSession.Endpoints(); }
    TNetworkOptions NetworkOptions() const override;
    bool NightlyEngine() const override;
    void ShowNewVersion(const TUpdateData& Info) override;
    void RaiseMainWindow() override;
    void UpdateChecksFinished() override { FForm.ImportRememberedExportFile(); }

private:
    TMainForm& FForm;
};
