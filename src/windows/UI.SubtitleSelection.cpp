#include "windows/UI.SubtitleSelection.h"

TSubtitleSelectionForm::TSubtitleSelectionForm(QWidget* MainWindow)
    : TSelectionForm(MainWindow, tr("Subtitle Selection"), tr("Subtitle:"), QStringLiteral("SubtitlesList"))
{
    setObjectName(QStringLiteral("SubtitleSelectionForm"));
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
