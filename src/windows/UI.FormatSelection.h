#pragma once

#include "windows/UI.SelectionForm.h"

#include <QList>

#include <functional>

class TInterfaceFormat;

// Called with the position of the entry the user picked.
using TSelectedFormatChangedEvent = std::function<void(int Index)>;

// The format chooser of one video row.
class TFormatSelectionForm : public TSelectionForm {
    Q_OBJECT
public:
    explicit TFormatSelectionForm(QWidget* MainWindow);

    // Set by the row that opens the window, replaced by the next one.
    TSelectedFormatChangedEvent OnSelectedFormatChanged;

    void PopulateList(const QList<TInterfaceFormat*>& Formats, int Index);
    void FormatsListChange();

protected:
    void ListChange() override { FormatsListChange(); }

private:
    void RetranslateUi() override;
};
