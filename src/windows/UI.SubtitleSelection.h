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

    void PopulateList(const QList<TSubtitleItem>& Subtitles, int Index);
    void SubtitlesListChange();

protected:
    void ListChange() override { SubtitlesListChange(); }

private:
    void RetranslateUi() override;
};
