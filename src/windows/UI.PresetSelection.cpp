#include "windows/UI.PresetSelection.h"

TPresetSelectionForm::TPresetSelectionForm(QWidget* MainWindow)
    : TSelectionForm(MainWindow, tr("Preset Selection"), tr("Preset:"), QStringLiteral("PresetsList"))
{
    setObjectName(QStringLiteral("PresetSelectionForm"));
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
