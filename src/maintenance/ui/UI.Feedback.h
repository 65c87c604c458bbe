#pragma once

#include "base/Utils.Downloader.h"
#include "maintenance/Constants.Remote.h"
#include "windows/UI.ToolWindow.h"

class IProgress;
class IUserInteraction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// The window "Feedback": an e-mail address and a message, sent with the log package to the maker's
// feedback service. It lists the files of the package and what they hold, and lets the user leave
// them out. A tool window of the main window; closing it in any way also deletes the package.
class TFeedbackForm : public TToolWindow {
    Q_OBJECT
public:
    // ProgramInfo: the program and version as the status bar shows them; Endpoints: the service.
    TFeedbackForm(IUserInteraction& Interaction, IProgress& Progress, const QString& ProgramInfo,
                  const TRemoteEndpoints& Endpoints, QWidget* MainWindow);
    ~TFeedbackForm() override;

    // The log package to send, which the window lists and owns from now on: it deletes the file
    // when it closes or gets another one.
    void SetTempZipFilePath(const QString& Path);
    const QString& TempZipFilePath() const { return FTempZipFilePath; }
    // The proxy and the limits of the request.
    void SetNetwork(const TNetworkOptions& Network) { FNetwork = Network; }

    void SendBtnClick();
    void CancelBtnClick();

protected:
    void showEvent(QShowEvent* Event) override;
    void FormClose() override;

private:
    void FormShow();
    void RetranslateUi() override;
    // Lists the files of the package, or why there are none.
    void ShowPackage();
    void ShowError(const QString& Text);
    // Deletes the package file, if any, and forgets it.
    void RemovePackage();

    IUserInteraction& FInteraction;
    IProgress& FProgress;
    QString FProgramInfo;
    TRemoteEndpoints FEndpoints;
    TNetworkOptions FNetwork;
    QString FTempZipFilePath;
    QLineEdit* FEmailEdit = nullptr;
    QPlainTextEdit* FMessageEdit = nullptr;
    QListWidget* FPackageList = nullptr;
    QCheckBox* FSendLogsBox = nullptr;
    QPushButton* FSendBtn = nullptr;
    QPushButton* FCancelBtn = nullptr;
    QLabel* FEmailLabel = nullptr;
    QLabel* FMessageLabel = nullptr;
    QLabel* FContentsLabel = nullptr;
};
