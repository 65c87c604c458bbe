#include "windows/UI.SubtitleSelection.h"

TSubtitleSelectionForm::TSubtitleSelectionForm(QWidget* MainWindow)
    : TSelectionForm(MainWindow, QStringLiteral("SubtitlesList"))
{
    setObjectName(QStringLiteral("SubtitleSelectionForm"));
    RetranslateUi();
}

void TSubtitleSelectionForm::RetranslateUi()
{
    SetTexts(tr("Subtitle Selection"), tr("Subtitle:"));
}

void TSubtitleSelectionForm::PopulateList(const QList<TSubtitleItem>& Subtitles, int Index)
{
    QStringList entries;
    entries.reserve(Subtitles.size());
    for (const TSubtitleItem& subtitle : Subtitles)
        entries.append(subtitle.DisplayName);
    FillList(entries, Index);
}

void TSubtitleSelectionForm::SubtitlesListChange()
{
    if (OnSelectedSubtitleChanged)
        OnSelectedSubtitleChanged(ListIndex());
}
