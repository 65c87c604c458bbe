#include "windows/UI.OptionsRefusalNote.h"

#include "process/Process.RowTexts.h"

#include <QEvent>
#include <QLineEdit>

TOptionsRefusalNote::TOptionsRefusalNote(QLineEdit& Edit, QWidget* Parent)
    : QLabel(Parent)
    , FEdit(Edit)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setVisible(false);
    connect(&FEdit, &QLineEdit::textChanged, this, &TOptionsRefusalNote::Update);
}

void TOptionsRefusalNote::changeEvent(QEvent* Event)
{
    if (Event->type() == QEvent::LanguageChange)
        Update();
    QLabel::changeEvent(Event);
}

void TOptionsRefusalNote::resizeEvent(QResizeEvent* Event)
{
    QLabel::resizeEvent(Event);
    FitHeight();
}

void TOptionsRefusalNote::FitHeight()
{
    // Before its first layout a label has no width of its own to wrap in.
    if (!testAttribute(Qt::WA_Resized))
        return;
    const int height = text().isEmpty() ? 0 : heightForWidth(width());
    if (height != minimumHeight())
        setMinimumHeight(height);
}

void TOptionsRefusalNote::Update()
{
    const QStringList lines = TRowTexts::ShownRefusals(FEdit.text());
    setText(lines.join(QLatin1Char('\n')));
    setAccessibleDescription(text());
    // Before the window shows, a widget reads as hidden whatever it was told.
    setVisible(!lines.isEmpty());
    FitHeight();
}
