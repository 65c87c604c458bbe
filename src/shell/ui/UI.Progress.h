#pragma once

#include "base/Utils.Progress.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// The small dialog every long operation shows while the main window is disabled. One instance
// lives as long as the main window and is reused.
class TProgressForm : public QDialog, public IProgress {
    Q_OBJECT
public:
    // MainWindow is disabled while the dialog shows, raised when it hides, and is its parent.
    explicit TProgressForm(QWidget* MainWindow);

    void ShowProgress(bool Show, const QString& Text, bool AbortAllowed, TBarStyle Style) override;
    void SetProgress(int Position, int Maximum) override;
    void SetProgressText(const QString& Text) override;
    void SetProgressStyle(TBarStyle Style) override;
    bool IsProgressVisible() const override;
    bool AbortCurrentProgress() const override { return FAbortCurrentProgress; }
    void SetAbortCurrentProgress(bool Value) override { FAbortCurrentProgress = Value; }

    TBarStyle ProgressStyle() const { return FStyle; }
    // Off: the dialog neither takes the focus when it shows nor hands it to the main window when
    // it closes, for work the user did not start in the program (a link copied in another one).
    void SetTakesFocus(bool Value);

    // Only raises the flag: the running operation notices it and closes the dialog itself.
    void AbortBtnClick();

signals:
    // The dialog shows Text: on showing and on every change while it shows.
    void TextShown(const QString& Text);

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    // Escape would close the dialog under a running operation.
    void reject() override {}

private:
    void FormClose();
    void ApplyBar();
    void RetranslateUi();

    QWidget* FMainWindow;
    QLabel* FProgressLabel = nullptr;
    QPushButton* FAbortBtn = nullptr;
    QProgressBar* FProgressBar = nullptr;
    TBarStyle FStyle = TBarStyle::Normal;
    int FMaximum = 100;
    int FPosition = 0;
    bool FAbortCurrentProgress = false;
    // Set while ShowProgress closes the dialog; the user cannot close it.
    bool FClosing = false;
    bool FTakesFocus = true;
};
