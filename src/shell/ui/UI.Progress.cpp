#include "shell/ui/UI.Progress.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

TProgressForm::TProgressForm(QWidget* MainWindow)
    : QDialog(MainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , FMainWindow(MainWindow)
{
    setObjectName(QStringLiteral("ProgressForm"));
    setModal(false);
    setFixedSize(419, 58);

    FProgressLabel = new QLabel(this);
    FProgressLabel->setObjectName(QStringLiteral("ProgressLabel"));
    // A long text must not widen the fixed dialog.
    FProgressLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    FProgressLabel->setTextFormat(Qt::PlainText);

    FAbortBtn = new QPushButton(this);
    FAbortBtn->setObjectName(QStringLiteral("AbortBtn"));
    FAbortBtn->setAutoDefault(false);
    FAbortBtn->setFixedSize(75, 25);
    connect(FAbortBtn, &QPushButton::clicked, this, &TProgressForm::AbortBtnClick);

    FProgressBar = new QProgressBar(this);
    FProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    FProgressBar->setTextVisible(false);
    FProgressBar->setFixedHeight(17);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(4);
    layout->addWidget(FProgressLabel, 0, 0);
    layout->addWidget(FAbortBtn, 0, 1, Qt::AlignRight | Qt::AlignTop);
    layout->addWidget(FProgressBar, 1, 0, 1, 2);
    layout->setColumnStretch(0, 1);

    ApplyBar();
    RetranslateUi();
}

void TProgressForm::RetranslateUi()
{
    setWindowTitle(tr("Progress", "the window of a long operation"));
    FAbortBtn->setText(tr("Abort"));
    FProgressBar->setAccessibleName(tr("Progress", "the bar of a long operation"));
}

void TProgressForm::changeEvent(QEvent* Event)
{
    QDialog::changeEvent(Event);
    if (Event->type() == QEvent::LanguageChange)
        RetranslateUi();
}

void TProgressForm::ShowProgress(bool Show, const QString& Text, bool AbortAllowed, TBarStyle Style)
{
    if (Show) {
        FMainWindow->setEnabled(false);
        // Also when already shown: the main window just disabled its child windows with it.
        setEnabled(true);
        FProgressLabel->setText(Text);
        FAbortBtn->setEnabled(AbortAllowed);
        SetProgressStyle(Style);
        // Over a modal window (the settings installing deno) the dialog would take no clicks, Abort
        // included, unless it is modal itself.
        if (!isVisible()) {
            const QWidget* modal = QApplication::activeModalWidget();
            setWindowModality(modal && modal != this ? Qt::ApplicationModal : Qt::NonModal);
        }
        show();
        if (FTakesFocus) {
            raise();
            activateWindow();
        }
        emit TextShown(Text);
        return;
    }
    SetProgressStyle(TBarStyle::Normal);
    FClosing = true;
    close();
    FClosing = false;
    FMainWindow->setEnabled(true);
    if (FTakesFocus) {
        FMainWindow->raise();
        FMainWindow->activateWindow();
    }
}

void TProgressForm::SetTakesFocus(bool Value)
{
    FTakesFocus = Value;
    // The window manager is told too, or it may give the new window the focus by itself.
    setAttribute(Qt::WA_ShowWithoutActivating, !Value);
}

void TProgressForm::SetProgress(int Position, int Maximum)
{
    FMaximum = Maximum;
    FPosition = Position;
    ApplyBar();
}

void TProgressForm::SetProgressText(const QString& Text)
{
    FProgressLabel->setText(Text);
    if (isVisible())
        emit TextShown(Text);
}

void TProgressForm::SetProgressStyle(TBarStyle Style)
{
    FStyle = Style;
    ApplyBar();
}

bool TProgressForm::IsProgressVisible() const
{
    return isVisible();
}

void TProgressForm::AbortBtnClick()
{
    FAbortCurrentProgress = true;
}

void TProgressForm::ApplyBar()
{
    // A range of 0..0 is Qt's busy indicator; the normal bar keeps the last maximum and position.
    if (FStyle == TBarStyle::Marquee) {
        FProgressBar->setRange(0, 0);
        return;
    }
    FProgressBar->setRange(0, FMaximum);
    FProgressBar->setValue(FPosition);
}

void TProgressForm::showEvent(QShowEvent* Event)
{
    // Disabling the main window disables its child windows too; the dialog has to stay usable.
    setEnabled(true);
    QDialog::showEvent(Event);
}

void TProgressForm::closeEvent(QCloseEvent* Event)
{
    if (!FClosing) {
        Event->ignore();
        return;
    }
    FormClose();
    Event->accept();
}

void TProgressForm::FormClose()
{
    FProgressLabel->clear();
    FPosition = 0;
    ApplyBar();
    FAbortBtn->setEnabled(true);
}
