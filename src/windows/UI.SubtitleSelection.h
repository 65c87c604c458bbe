#pragma once

#include "model/Types.SubtitleItem.h"
#include "windows/UI.SelectionForm.h"

#include <QList>

#include <functional>

// Called with the position of the entry the user picked.
using TSelectedSubtitleChangedEvent = std::function<void(int Index)>;

// The subtitle chooser of one video row.
class TSubtitleSelectionForm : public TSelectionForm {
    Q_OBJECT
public:
    explicit TSubtitleSelectionForm(QWidget* MainWindow);

    // Set by the row that opens the window, replaced by the next one.
    TSelectedSubtitleChangedEvent OnSelectedSubtitleChanged;

    // Lists the languages by their names in the interface language, sorted in it, "No subtitles"
    // first; Index and the callback's Index are positions in Subtitles, not in the list.
    void PopulateList(const QList<TSubtitleItem>& Subtitles, int Index);
    void SubtitlesListChange();

protected:
    void ListChange() override { SubtitlesListChange(); }

private:
    void RetranslateUi() override;

    // The position in Subtitles of each entry of the list.
    QList<int> FOrder;
};
