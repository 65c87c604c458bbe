#pragma once

#include <QDialog>

class IUserInteraction;
class TLogList;
class TLogListModel;
class QPushButton;
class QTreeView;

// The window "Logs": the in-memory log list with a level icon per line, saved as a
// semicolon-separated file, cleared on request. It does not block the main window.
class TLogForm : public QDialog {
    Q_OBJECT
public:
    TLogForm(TLogList& Logs, IUserInteraction& Interaction, QWidget* MainWindow);

    void OkBtnClick();
    void SaveBtnClick();
    void ClearBtnClick();

protected:
    void showEvent(QShowEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void FormShow();
    void RetranslateUi();
    // Writes every entry to FilePath; false with the reason when the file could not be written.
    bool SaveToFile(const QString& FilePath, QString& ErrorMsg) const;

    TLogList& FLogs;
    IUserInteraction& FInteraction;
    TLogListModel* FModel = nullptr;
    QTreeView* FLogList = nullptr;
    QPushButton* FOkBtn = nullptr;
    QPushButton* FSaveBtn = nullptr;
    QPushButton* FClearBtn = nullptr;
};
