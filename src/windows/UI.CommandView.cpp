/*
 * A read-only window that shows one text under a given title, in the system's fixed-width font so
 * that the columns of a command line up. The text can still be selected and copied, and Text
 * returns exactly what the window shows.
 */
#include "windows/UI.CommandView.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TCommandViewForm::TCommandViewForm(QWidget* MainWindow)
    : TToolWindow(MainWindow)
{
    setObjectName(QStringLiteral("CommandViewForm"));
    resize(720, 360);
    FText = new QPlainTextEdit(this);
    FText->setObjectName(QStringLiteral("CommandText"));
    FText->setAccessibleName(tr("Command"));
    FText->setReadOnly(true);
    FText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("CloseBtn"));
    // The Close button's rejected signal closes the window instead of ending with a dialog result.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    // A stretch of 1 gives the text all extra height when the window grows.
    layout->addWidget(FText, 1);
    layout->addWidget(buttons);
}

void TCommandViewForm::ShowText(const QString& Title, const QString& Text)
{
    setWindowTitle(Title);
    FText->setPlainText(Text);
}

QString TCommandViewForm::Text() const
{
    return FText->toPlainText();
}
