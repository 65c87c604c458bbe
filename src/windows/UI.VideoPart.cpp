#include "windows/UI.VideoPart.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TVideoPartForm::TVideoPartForm(QWidget* MainWindow)
    : TToolWindow(MainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("VideoPartForm"));
    setModal(false);

    FLengthLabel = new QLabel(this);
    FLengthLabel->setTextFormat(Qt::PlainText);
    FFromEdit = new QLineEdit(this);
    FFromEdit->setPlaceholderText(QStringLiteral("0:00"));
    FToEdit = new QLineEdit(this);
    FExactBtn = new QCheckBox(this);
    FErrorLabel = new QLabel(this);
    FErrorLabel->setTextFormat(Qt::PlainText);
    FErrorLabel->setWordWrap(true);
    FErrorLabel->setForegroundRole(QPalette::Link);

    FWholeBtn = new QPushButton(this);
    FOkBtn = new QPushButton(this);
    FCancelBtn = new QPushButton(this);
    // The names the window's controls are found by.
    FLengthLabel->setObjectName(QStringLiteral("LengthLabel"));
    FFromEdit->setObjectName(QStringLiteral("FromEdit"));
    FToEdit->setObjectName(QStringLiteral("ToEdit"));
    FExactBtn->setObjectName(QStringLiteral("CutExactlyBtn"));
    FErrorLabel->setObjectName(QStringLiteral("ErrorLabel"));
    FWholeBtn->setObjectName(QStringLiteral("WholeBtn"));
    FOkBtn->setObjectName(QStringLiteral("OkBtn"));
    FCancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    FWholeBtn->setAutoDefault(false);
    FCancelBtn->setAutoDefault(false);
    FOkBtn->setDefault(true);

    auto* times = new QFormLayout();
    FFromLabel = new QLabel(this);
    FFromLabel->setBuddy(FFromEdit);
    FToLabel = new QLabel(this);
    FToLabel->setBuddy(FToEdit);
    times->addRow(FFromLabel, FFromEdit);
    times->addRow(FToLabel, FToEdit);
    times->addRow(FExactBtn);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(FWholeBtn);
    buttons->addStretch(1);
    buttons->addWidget(FOkBtn);
    buttons->addWidget(FCancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FLengthLabel);
    layout->addLayout(times);
    layout->addWidget(FErrorLabel);
    layout->addLayout(buttons);
    resize(360, 190);

    connect(FOkBtn, &QPushButton::clicked, this, &TVideoPartForm::OkBtnClick);
    connect(FWholeBtn, &QPushButton::clicked, this, &TVideoPartForm::WholeBtnClick);
    connect(FCancelBtn, &QPushButton::clicked, this, &TVideoPartForm::CancelBtnClick);
    RetranslateUi();
}

void TVideoPartForm::RetranslateUi()
{
    setWindowTitle(tr("Part of the video"));
    FFromEdit->setAccessibleName(tr("From", "the start of the part"));
    FToEdit->setPlaceholderText(tr("end", "placeholder of the end of the part: the end of the video"));
    FToEdit->setAccessibleName(tr("To", "the end of the part"));
    for (QLineEdit* edit : {FFromEdit, FToEdit})
        edit->setToolTip(tr("h:mm:ss or m:ss", "hours, minutes and seconds; the field reads digits and colons only"));
    FExactBtn->setText(tr("Cut exactly"));
    FExactBtn->setToolTip(tr("Cut at exactly these times: the pictures around the cuts are encoded anew, "
                             "which takes longer. Otherwise the part starts at the key frame before."));
    FWholeBtn->setText(tr("Whole video"));
    FOkBtn->setText(tr("OK"));
    FCancelBtn->setText(tr("Cancel"));
    FFromLabel->setText(tr("From:", "the start of the part"));
    FToLabel->setText(tr("To:", "the end of the part"));
    ShowLength();
}

void TVideoPartForm::ShowLength()
{
    FLengthLabel->setText(FDuration > 0 ? tr("The video is %1 long.").arg(TTimeRange::TimeText(FDuration))
                                        : tr("The video's length is not known."));
}

void TVideoPartForm::Populate(qint64 Duration, const TTimeRange& Part)
{
    FDuration = Duration;
    ShowLength();
    FFromEdit->setText(Part.IsWhole() ? QString() : TTimeRange::TimeText(Part.From));
    FToEdit->setText(Part.To < 0 ? QString() : TTimeRange::TimeText(Part.To));
    FExactBtn->setChecked(Part.Exact);
    FErrorLabel->clear();
    FErrorLabel->setVisible(false);
}

QString TVideoPartForm::ErrorText() const
{
    return FErrorLabel->text();
}

void TVideoPartForm::OkBtnClick()
{
    TTimeRange part;
    QString error;
    TTimeRange::TField field = TTimeRange::TField::End;
    if (!TTimeRange::Read(FFromEdit->text(), FToEdit->text(), FExactBtn->isChecked(), FDuration, part, error, &field)) {
        FErrorLabel->setText(error);
        FErrorLabel->setVisible(true);
        // The field the message speaks of takes the keyboard.
        QLineEdit* wrong = field == TTimeRange::TField::Start ? FFromEdit : FToEdit;
        wrong->setFocus();
        wrong->selectAll();
        return;
    }
    Choose(part);
}

void TVideoPartForm::WholeBtnClick()
{
    Choose(TTimeRange{});
}

void TVideoPartForm::CancelBtnClick()
{
    close();
}

void TVideoPartForm::Choose(const TTimeRange& Part)
{
    // Copied: the handler may open the window for another row, which replaces it.
    const auto chosen = OnPartChosen;
    close();
    if (chosen)
        chosen(Part);
}

void TVideoPartForm::showEvent(QShowEvent* Event)
{
    TToolWindow::showEvent(Event);
    FFromEdit->setFocus();
    FFromEdit->selectAll();
}
