/*
 * A base class for small, fixed-size, modeless chooser windows: a caption label, a non-editable
 * drop-down list and a Close button in a grid. Each change of the list's current index is
 * forwarded to the subclass's ListChange. FillList blocks the list's signals so that refilling it
 * never counts as a choice. ListIndex reads the current entry back, and showing the window moves
 * the keyboard focus to the list.
 */
#include "windows/UI.SelectionForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

TSelectionForm::TSelectionForm(QWidget* MainWindow, const QString& ListName)
    : TToolWindow(MainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                  Qt::MSWindowsFixedSizeDialogHint)
{
    setModal(false);
    // The window has a fixed size in pixels; the grid stretches column 1 and row 1 to fill it.
    setFixedSize(394, 72);

    FCaptionLabel = new QLabel(this);
    FCaptionLabel->setObjectName(QStringLiteral("CaptionLabel"));
    FList = new QComboBox(this);
    FList->setObjectName(ListName);
    FList->setEditable(false);
    FList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    FList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    FCaptionLabel->setBuddy(FList);
    // Index changes reach the virtual ListChange; changes made by FillList are blocked and never
    // arrive here.
    connect(FList, &QComboBox::currentIndexChanged, this, [this]() { ListChange(); });

    FCloseBtn = new QPushButton(this);
    FCloseBtn->setObjectName(QStringLiteral("CloseBtn"));
    FCloseBtn->setAutoDefault(false);
    FCloseBtn->setMinimumWidth(75);
    connect(FCloseBtn, &QPushButton::clicked, this, &TSelectionForm::CloseBtnClick);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(6);
    layout->addWidget(FCaptionLabel, 0, 0);
    layout->addWidget(FList, 0, 1);
    layout->addWidget(FCloseBtn, 1, 1, Qt::AlignRight | Qt::AlignBottom);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);
}

void TSelectionForm::SetTexts(const QString& Caption, const QString& LabelText)
{
    setWindowTitle(Caption);
    FCaptionLabel->setText(LabelText);
    // A translation may set the colon apart ("Format :").
    FList->setAccessibleName(QString(LabelText).remove(QLatin1Char(':')).trimmed());
    FCloseBtn->setText(tr("Close"));
}

void TSelectionForm::CloseBtnClick()
{
    close();
}

void TSelectionForm::FillList(const QStringList& Entries, int Index)
{
    // The blocker lasts until the end of the function, so clear, addItems and setCurrentIndex send
    // no currentIndexChanged.
    const QSignalBlocker blocker(FList);
    FList->clear();
    FList->addItems(Entries);
    // An Index of -1 leaves no entry chosen.
    FList->setCurrentIndex(Index);
}

int TSelectionForm::ListIndex() const
{
    return FList->currentIndex();
}

void TSelectionForm::showEvent(QShowEvent* Event)
{
    TToolWindow::showEvent(Event);
    // Runs after the base class has handled the show, so the keyboard goes straight to the list.
    FList->setFocus();
}
