#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

class IUserInteraction;
class QLabel;
class QMimeData;
class QPlainTextEdit;
class QPushButton;

// "Add Video Links in Batch": links typed or dropped one per line, handed over as a whole. The
// main window disables itself, sets the caption and shows the dialog; closing it in any way
// enables and raises the main window again.
class TBatchAddForm : public QDialog {
    Q_OBJECT
public:
    TBatchAddForm(IUserInteraction& Interaction, QWidget* MainWindow);

    // Gets the lines when "Add" closes the dialog.
    std::function<void(const QStringList& Lines)> OnAddLinks;

    void AddBtnClick();

    // The lines of a text as a text box lists them: a final line break adds no empty line, other
    // blank lines stay, nothing is trimmed.
    static QStringList TextLines(const QString& Text);

protected:
    void showEvent(QShowEvent* Event) override;
    void done(int Result) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void FormClose();
    // The links a drop carries: each URL of a URL list, else the plain text.
    static QStringList DroppedLinks(const QMimeData& Data);
    void AppendLine(const QString& Line);

    IUserInteraction& FInteraction;
    QWidget* FMainWindow;
    QLabel* FInfoLabel = nullptr;
    QPlainTextEdit* FLinksMemo = nullptr;
    QPushButton* FAddBtn = nullptr;
};
