#include "windows/UI.ToolWindow.h"

#include <QEvent>

TToolWindow::TToolWindow(QWidget* MainWindow, Qt::WindowFlags Flags)
    : QDialog(MainWindow, Flags)
    , FMainWindow(MainWindow)
{
}

void TToolWindow::changeEvent(QEvent* Event)
{
    QDialog::changeEvent(Event);
    if (Event->type() == QEvent::LanguageChange)
        RetranslateUi();
}

void TToolWindow::Open()
{
    FMainWindow->setEnabled(false);
    show();
    raise();
    activateWindow();
}

void TToolWindow::showEvent(QShowEvent* Event)
{
    setEnabled(true);
    QDialog::showEvent(Event);
}

void TToolWindow::done(int Result)
{
    QDialog::done(Result);
    FormClose();
}

void TToolWindow::FormClose()
{
    FMainWindow->setEnabled(true);
    FMainWindow->raise();
    FMainWindow->activateWindow();
}
