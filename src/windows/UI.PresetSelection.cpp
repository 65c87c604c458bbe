/*
 * Shows the given names unchanged, hands Index to FillList, and reports the picked position to the
 * row's callback when one is set.
 */
#include "windows/UI.PresetSelection.h"

TPresetSelectionForm::TPresetSelectionForm(QWidget* MainWindow)
    : TSelectionForm(MainWindow, QStringLiteral("PresetsList"))
{
    setObjectName(QStringLiteral("PresetSelectionForm"));
    RetranslateUi();
}

void TPresetSelectionForm::RetranslateUi()
{
    SetTexts(tr("Preset Selection"), tr("Preset:"));
}

void TPresetSelectionForm::PopulateList(const QStringList& Names, int Index)
{
    FillList(Names, Index);
}

void TPresetSelectionForm::ListChange()
{
    if (OnSelectedPresetChanged)
        OnSelectedPresetChanged(ListIndex());
}
