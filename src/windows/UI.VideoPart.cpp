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
    setWindowTitle(tr("Part of the video"));
    setModal(false);

    FLengthLabel = new QLabel(this);
    FLengthLabel->setTextFormat(Qt::PlainText);
    FFromEdit = new QLineEdit(this);
    FFromEdit->setPlaceholderText(QStringLiteral("0:00"));
    FFromEdit->setAccessibleName(tr("From", "the start of the part"));
    FToEdit = new QLineEdit(this);
    FToEdit->setPlaceholderText(tr("end", "placeholder of the end of the part: the end of the video"));
    FToEdit->setAccessibleName(tr("To", "the end of the part"));
    for (QLineEdit* edit : {FFromEdit, FToEdit})
        edit->setToolTip(tr("h:mm:ss or m:ss", "hours, minutes and seconds; the field reads digits and colons only"));
    FExactBtn = new QCheckBox(tr("Cut exactly"), this);
    FExactBtn->setToolTip(tr("Cut at exactly these times: the pictures around the cuts are encoded anew, "
                             "which takes longer. Otherwise the part starts at the key frame before."));
    FErrorLabel = new QLabel(this);
    FErrorLabel->setTextFormat(Qt::PlainText);
    FErrorLabel->setWordWrap(true);
    FErrorLabel->setForegroundRole(QPalette::Link);

    FWholeBtn = new QPushButton(tr("Whole video"), this);
    FOkBtn = new QPushButton(tr("OK"), this);
    FCancelBtn = new QPushButton(tr("Cancel"), this);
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
    auto* fromLabel = new QLabel(tr("From:", "the start of the part"), this);
    fromLabel->setBuddy(FFromEdit);
    auto* toLabel = new QLabel(tr("To:", "the end of the part"), this);
    toLabel->setBuddy(FToEdit);
    times->addRow(fromLabel, FFromEdit);
    times->addRow(toLabel, FToEdit);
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
}

void TVideoPartForm::Populate(qint64 Duration, const TTimeRange& Part)
{
    FDuration = Duration;
    FLengthLabel->setText(Duration > 0 ? tr("The video is %1 long.").arg(TTimeRange::TimeText(Duration))
                                       : tr("The video's length is not known."));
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
    if (!TTimeRange::Read(FFromEdit->text(), FToEdit->text(), FExactBtn->isChecked(), FDuration, part, error)) {
        FErrorLabel->setText(error);
        FErrorLabel->setVisible(true);
        // The field the message speaks of takes the keyboard.
        QLineEdit* wrong = error.startsWith(QLatin1String("The start")) ? FFromEdit : FToEdit;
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
