/*
 * Turns each format's text into one list entry, in the order given, so the position reported to
 * the row's callback indexes the same list the row passed in.
 */
#include "windows/UI.FormatSelection.h"

#include "model/Types.IntefaceFormat.h"

TFormatSelectionForm::TFormatSelectionForm(QWidget* MainWindow)
    : TSelectionForm(MainWindow, QStringLiteral("FormatsList"))
{
    setObjectName(QStringLiteral("FormatSelectionForm"));
    RetranslateUi();
}

void TFormatSelectionForm::RetranslateUi()
{
    SetTexts(tr("Format Selection"), tr("Format:"));
}

void TFormatSelectionForm::PopulateList(const QList<TInterfaceFormat*>& Formats, int Index)
{
    QStringList entries;
    entries.reserve(Formats.size());
    for (const TInterfaceFormat* format : Formats)
        entries.append(format->Text());
    FillList(entries, Index);
}

void TFormatSelectionForm::FormatsListChange()
{
    // With no callback set, the pick goes nowhere.
    if (OnSelectedFormatChanged)
        OnSelectedFormatChanged(ListIndex());
}
