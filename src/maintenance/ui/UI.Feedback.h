#pragma once

#include "maintenance/Constants.Remote.h"

#include <QDialog>

class IProgress;
class IUserInteraction;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The window "Feedback": an e-mail address and a message, sent with the log package to the maker's
// feedback service. The main window disables itself and shows it without making it modal; closing
// it in any way enables and raises the main window again.
class TFeedbackForm : public QDialog {
    Q_OBJECT
public:
    // ProgramInfo: the program and version as the status bar shows them; Endpoints: the service.
    TFeedbackForm(IUserInteraction& Interaction, IProgress& Progress, const QString& ProgramInfo,
                  const TRemoteEndpoints& Endpoints, QWidget* MainWindow);

    // The log package to send.
    void SetTempZipFilePath(const QString& Path) { FTempZipFilePath = Path; }
    const QString& TempZipFilePath() const { return FTempZipFilePath; }

    void SendBtnClick();
    void CancelBtnClick();

protected:
    void showEvent(QShowEvent* Event) override;
    void done(int Result) override;

private:
    void FormShow();
    void FormClose();
    void ShowError(const QString& Text);

    IUserInteraction& FInteraction;
    IProgress& FProgress;
    QString FProgramInfo;
    TRemoteEndpoints FEndpoints;
    QWidget* FMainWindow;
    QString FTempZipFilePath;
    QLineEdit* FEmailEdit = nullptr;
    QPlainTextEdit* FMessageEdit = nullptr;
    QPushButton* FSendBtn = nullptr;
    QPushButton* FCancelBtn = nullptr;
};
