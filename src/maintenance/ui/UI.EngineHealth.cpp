#include "maintenance/ui/UI.EngineHealth.h"

#include <QClipboard>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using TLevel = THealthLine::TLevel;
using TFix = THealthLine::TFix;

TEngineHealthForm::TEngineHealthForm(QWidget* Parent)
    : QDialog(Parent)
{
    setObjectName(QStringLiteral("EngineHealthForm"));
    resize(820, 440);
    FLines = new QWidget(this);
    FGrid = new QGridLayout(FLines);
    FGrid->setColumnStretch(2, 1);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    // The texts wrap; the page scrolls down only.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(FLines);
    FCopyBtn = new QPushButton(this);
    FCopyBtn->setObjectName(QStringLiteral("CopyReportBtn"));
    FCloseBtn = new QPushButton(this);
    FCloseBtn->setObjectName(QStringLiteral("CloseBtn"));
    connect(FCopyBtn, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(FReport); });
    connect(FCloseBtn, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FCopyBtn);
    buttons->addStretch();
    buttons->addWidget(FCloseBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll);
    layout->addLayout(buttons);
    RetranslateUi();
}

void TEngineHealthForm::Show(const QList<THealthLine>& Lines, const QString& Report)
{
    FReport = Report;
    while (QLayoutItem* item = FGrid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    int row = 0;
    for (const THealthLine& line : Lines) {
        // A mark in the colour of its level, named for whoever does not see colours.
        auto* mark = new QLabel(QStringLiteral("●"), FLines);
        mark->setObjectName(QStringLiteral("HealthLevel%1").arg(row));
        const char* colour = line.Level == TLevel::Good      ? "#2e7d32"
                             : line.Level == TLevel::Warning ? "#e08a00"
                                                             : "#c62828";
        mark->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
        mark->setAccessibleName(line.Level == TLevel::Good      ? tr("Good")
                                : line.Level == TLevel::Warning ? tr("Worth a look")
                                                                : tr("Problem"));
        auto* topic = new QLabel(line.Topic, FLines);
        topic->setObjectName(QStringLiteral("HealthTopic%1").arg(row));
        auto* text = new QLabel(line.Text, FLines);
        text->setObjectName(QStringLiteral("HealthText%1").arg(row));
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        FGrid->addWidget(mark, row, 0, Qt::AlignTop);
        FGrid->addWidget(topic, row, 1, Qt::AlignTop);
        FGrid->addWidget(text, row, 2);
        auto* fixes = new QWidget(FLines);
        // One under the other, so the line's text keeps its width.
        auto* fixLayout = new QVBoxLayout(fixes);
        fixLayout->setContentsMargins(0, 0, 0, 0);
        for (const TFix fix : line.Fixes) {
            auto* button = new QPushButton(FixCaption(fix), fixes);
            button->setObjectName(QStringLiteral("HealthFix%1_%2").arg(row).arg(static_cast<int>(fix)));
            connect(button, &QPushButton::clicked, this, [this, fix] { emit FixWanted(fix); });
            fixLayout->addWidget(button);
        }
        fixLayout->addStretch();
        FGrid->addWidget(fixes, row, 3, Qt::AlignTop);
        ++row;
    }
    FGrid->setRowStretch(row, 1);
}

QString TEngineHealthForm::FixCaption(TFix Fix)
{
    switch (Fix) {
    case TFix::UpdateEngine: return tr("Update");
    case TFix::Nightly: return tr("Switch to nightly");
    case TFix::InstallDeno: return tr("Install deno");
    case TFix::Cookies: return tr("Cookies…");
    }
    return QString();
}

void TEngineHealthForm::RetranslateUi()
{
    setWindowTitle(tr("Engine health"));
    FCopyBtn->setText(tr("Copy report"));
    FCloseBtn->setText(tr("Close"));
}

void TEngineHealthForm::changeEvent(QEvent* Event)
{
    if (Event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(Event);
}
