#pragma once

#include <QLabel>

class QLineEdit;

// Under a field of extra engine options: which of them are not passed on to the engine and why,
// as the user types and as a stored text that the program no longer passes on is shown; hidden
// while every option passes.
class TOptionsRefusalNote : public QLabel {
public:
    TOptionsRefusalNote(QLineEdit& Edit, QWidget* Parent);

protected:
    void changeEvent(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void Update();
    // A wrapped text's height for the width it got: the pages of a window pass a label's height for
    // its width on to nobody, and the reasons would be cut.
    void FitHeight();

    QLineEdit& FEdit;
};
