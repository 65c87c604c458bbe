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

void TOptionsRefusalNote::Update()
{
    const QStringList lines = TRowTexts::ShownRefusals(FEdit.text());
    setText(lines.join(QLatin1Char('\n')));
    setAccessibleDescription(text());
    // Before the window shows, a widget reads as hidden whatever it was told.
    setVisible(!lines.isEmpty());
}
