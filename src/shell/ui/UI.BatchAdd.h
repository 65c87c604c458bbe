#pragma once

#include "windows/UI.ToolWindow.h"

#include <QStringList>

#include <functional>

class IUserInteraction;
class QLabel;
class QMimeData;
class QPlainTextEdit;
class QPushButton;

// "Add Video Links in Batch": links typed or dropped one per line, handed over as a whole. The
// main window sets the caption and opens it as its tool window.
class TBatchAddForm : public TToolWindow {
    Q_OBJECT
public:
    TBatchAddForm(IUserInteraction& Interaction, QWidget* MainWindow);

    // Gets the lines when "Add" closes the dialog.
    std::function<void(const QStringList& Lines)> OnAddLinks;

    // Hands over the lines of the text (TEximLinksText::TextLines).
    void AddBtnClick();

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void RetranslateUi() override;
    // The links a drop carries: each URL of a URL list, else the plain text.
    static QStringList DroppedLinks(const QMimeData& Data);
    void AppendLine(const QString& Line);

    IUserInteraction& FInteraction;
    QLabel* FInfoLabel = nullptr;
    QPlainTextEdit* FLinksMemo = nullptr;
    QPushButton* FAddBtn = nullptr;
};
