#pragma once

#include "model/Types.TimeRange.h"
#include "windows/UI.ToolWindow.h"

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Part of the video": the start and the end of the part of a row's video to download (h:mm:ss or
// m:ss; an empty end is the end of the video) and whether to cut exactly there. A time that is none,
// or that lies outside the video or before the start, is refused with a message in the window,
// which stays open. The window serves whichever row opened it last.
class TVideoPartForm : public TToolWindow {
    Q_OBJECT
public:
    explicit TVideoPartForm(QWidget* MainWindow);

    // Set by the row that opens the window, replaced by the next one; called with the part set.
    std::function<void(const TTimeRange& Part)> OnPartChosen;

    // Shows Part of a video of Duration seconds (0: unknown).
    void Populate(qint64 Duration, const TTimeRange& Part);
    void OkBtnClick();
    void WholeBtnClick();
    void CancelBtnClick();
    // What the window says about the times typed; empty while nothing is wrong.
    QString ErrorText() const;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void Choose(const TTimeRange& Part);

    void RetranslateUi() override;
    void ShowLength();

    qint64 FDuration = 0;
    QLabel* FLengthLabel = nullptr;
    QLabel* FFromLabel = nullptr;
    QLabel* FToLabel = nullptr;
    QLineEdit* FFromEdit = nullptr;
    QLineEdit* FToEdit = nullptr;
    QCheckBox* FExactBtn = nullptr;
    QLabel* FErrorLabel = nullptr;
    QPushButton* FWholeBtn = nullptr;
    QPushButton* FOkBtn = nullptr;
    QPushButton* FCancelBtn = nullptr;
};
