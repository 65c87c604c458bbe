#pragma once

#include "windows/UI.ToolWindow.h"

#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;

// What the three choosers of a row share: a tool window with a caption label, a drop-down list
// that admits only its own entries and "Close". A change of the list takes effect at once; the
// window serves whichever row opened it last.
class TSelectionForm : public TToolWindow {
    Q_OBJECT
public:
    // Open() shows the chooser after the row has set the callback and filled the list.
    void CloseBtnClick();

protected:
    // The chooser's caption and label come from SetTexts, which each chooser's RetranslateUi calls.
    TSelectionForm(QWidget* MainWindow, const QString& ListName);
    void SetTexts(const QString& Caption, const QString& LabelText);

    // Replaces the entries and selects Index without reporting a change.
    void FillList(const QStringList& Entries, int Index);
    int ListIndex() const;
    // The user changed the list's current entry.
    virtual void ListChange() = 0;

    void showEvent(QShowEvent* Event) override;

private:
    QLabel* FCaptionLabel = nullptr;
    QComboBox* FList = nullptr;
    QPushButton* FCloseBtn = nullptr;
};
