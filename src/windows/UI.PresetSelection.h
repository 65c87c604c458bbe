#pragma once

#include "windows/UI.SelectionForm.h"

#include <QStringList>

#include <functional>

// The preset chooser of one video row, or of the selected rows.
class TPresetSelectionForm : public TSelectionForm {
    Q_OBJECT
public:
    explicit TPresetSelectionForm(QWidget* MainWindow);

    // Set by the row that opens the window, replaced by the next one; called with the position of
    // the preset the user picked.
    std::function<void(int Index)> OnSelectedPresetChanged;

    // The presets' names; Index -1 (a row that follows none) shows no entry chosen.
    void PopulateList(const QStringList& Names, int Index);

protected:
    void ListChange() override;

private:
    void RetranslateUi() override;
};
