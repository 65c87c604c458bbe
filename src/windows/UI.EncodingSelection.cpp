/*
 * Fills the shared selection list with each template's shown title, in the order the row passed
 * them, and hands FillList the row's chosen index. The position the user picks is then reported to
 * the row's callback, so it indexes that same vector.
 */
#include "windows/UI.EncodingSelection.h"

#include "model/Types.EncodingTemplates.h"

TEncodingSelectionForm::TEncodingSelectionForm(QWidget* MainWindow)
    : TSelectionForm(MainWindow, QStringLiteral("EncodingTemplateList"))
{
    setObjectName(QStringLiteral("EncodingSelectionForm"));
    RetranslateUi();
}

void TEncodingSelectionForm::RetranslateUi()
{
    SetTexts(tr("Encoding Format Selection"), tr("Convert to:"));
}

void TEncodingSelectionForm::PopulateList(const std::vector<const TEncodingTemplate*>& Templates, int Index)
{
    QStringList entries;
    entries.reserve(static_cast<qsizetype>(Templates.size()));
    for (const TEncodingTemplate* encodingTemplate : Templates)
        entries.append(encodingTemplate->ShownTitle());
    FillList(entries, Index);
}

void TEncodingSelectionForm::EncodingTemplateListChange()
{
    // With no callback set, the pick is dropped.
    if (OnSelectedTemplateChanged)
        OnSelectedTemplateChanged(ListIndex());
}
