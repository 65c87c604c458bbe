#include "windows/UI.SubtitleSelection.h"

#include "model/Utils.LanguageNames.h"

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
    QStringList names;
    names.reserve(Subtitles.size());
    for (const TSubtitleItem& subtitle : Subtitles)
        names.append(TLanguageNames::Shown(subtitle));
    const bool noneFirst = !Subtitles.isEmpty() && Subtitles.first().Code.isEmpty();
    FOrder = TLanguageNames::SortedOrder(names, noneFirst ? 1 : 0);
    QStringList entries;
    entries.reserve(names.size());
    for (const int position : FOrder)
        entries.append(names[position]);
    FillList(entries, static_cast<int>(FOrder.indexOf(Index)));
}

void TSubtitleSelectionForm::SubtitlesListChange()
{
    if (OnSelectedSubtitleChanged)
        OnSelectedSubtitleChanged(FOrder.value(ListIndex(), -1));
}
