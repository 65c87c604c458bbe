#pragma once

#include "windows/UI.SelectionForm.h"

#include <functional>
#include <vector>

class TEncodingTemplate;

// Called with the position of the entry the user picked.
using TSelectedTemplateChangedEvent = std::function<void(int Index)>;

// The conversion chooser of one video row.
class TEncodingSelectionForm : public TSelectionForm {
    Q_OBJECT
public:
    explicit TEncodingSelectionForm(QWidget* MainWindow);

    // Set by the row that opens the window, replaced by the next one.
    TSelectedTemplateChangedEvent OnSelectedTemplateChanged;

    void PopulateList(const std::vector<const TEncodingTemplate*>& Templates, int Index);
    void EncodingTemplateListChange();

protected:
    void ListChange() override { EncodingTemplateListChange(); }

private:
    void RetranslateUi() override;
};
