/*
 * A frame, hidden at first, that shows when downloads are held back by a site's pushback. Show
 * stores the sign, works out a wait from it with a random factor, and shows only the buttons that
 * fit it; the buttons and a single-shot wait timer turn into signals for the owner. ShowTexts
 * rebuilds every text and runs again on a language change, so the translations and the shown end
 * of the wait stay current. BeginWait starts the timer and fixes the end that WaitEnd reports
 * while it runs.
 */
#include "videolist/ui/UI.QueueHeldBanner.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

namespace {

QPushButton* NamedButton(QWidget* Parent, const char* Name)
{
    auto* button = new QPushButton(Parent);
    button->setObjectName(QLatin1String(Name));
    return button;
}

} // namespace

TQueueHeldBanner::TQueueHeldBanner(QWidget* Parent)
    : QFrame(Parent)
{
    setObjectName(QStringLiteral("QueueHeldBanner"));
    setFrameShape(QFrame::StyledPanel);
    // The colours of a tooltip stand out in every skin without a colour of their own.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    FReason = new QLabel(this);
    FReason->setObjectName(QStringLiteral("QueueHeldReason"));
    FReason->setWordWrap(true);
    // Plain text, so a reason is never taken for markup.
    FReason->setTextFormat(Qt::PlainText);
    FCookiesBtn = NamedButton(this, "QueueHeldCookiesBtn");
    FUpdateBtn = NamedButton(this, "QueueHeldUpdateBtn");
    FNightlyBtn = NamedButton(this, "QueueHeldNightlyBtn");
    FWaitBtn = NamedButton(this, "QueueHeldWaitBtn");
    FHealthBtn = NamedButton(this, "QueueHeldHealthBtn");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {FCookiesBtn, FUpdateBtn, FNightlyBtn, FWaitBtn, FHealthBtn})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FReason);
    layout->addLayout(buttons);

    FWaitTimer.setParent(this);
    FWaitTimer.setObjectName(QStringLiteral("QueueHeldWaitTimer"));
    FWaitTimer.setSingleShot(true);
    // The end of the wait asks directly for a resume.
    connect(&FWaitTimer, &QTimer::timeout, this, &TQueueHeldBanner::ResumeWanted);
    connect(FCookiesBtn, &QPushButton::clicked, this, &TQueueHeldBanner::CookiesWanted);
    connect(FUpdateBtn, &QPushButton::clicked, this, &TQueueHeldBanner::UpdateWanted);
    connect(FNightlyBtn, &QPushButton::clicked, this, &TQueueHeldBanner::NightlyWanted);
    connect(FWaitBtn, &QPushButton::clicked, this, &TQueueHeldBanner::BeginWait);
    connect(FHealthBtn, &QPushButton::clicked, this, &TQueueHeldBanner::HealthWanted);
    hide();
}

void TQueueHeldBanner::Show(TPushback Sign, bool OfferNightly)
{
    // A new sign drops any wait under way and enables the wait button again.
    FWaitTimer.stop();
    FSign = Sign;
    // The random factor lies in [0, 1).
    FWaitSeconds = TSitePushback::WaitSeconds(Sign, QRandomGenerator::global()->generateDouble());
    const bool engineBehind = TSitePushback::EngineBehind(Sign);
    FUpdateBtn->setVisible(engineBehind);
    // The nightly button shows only when the engine is behind and the caller offers it.
    FNightlyBtn->setVisible(engineBehind && OfferNightly);
    FWaitBtn->setEnabled(true);
    ShowTexts();
    show();
}

void TQueueHeldBanner::Hide()
{
    FWaitTimer.stop();
    hide();
}

QTime TQueueHeldBanner::WaitEnd() const
{
    // Before the wait starts, the end shown is now plus the wait, worked out afresh on each
    // ShowTexts.
    return FWaitTimer.isActive() ? FWaitEnd : QTime::currentTime().addSecs(FWaitSeconds);
}

void TQueueHeldBanner::BeginWait()
{
    FWaitEnd = QTime::currentTime().addSecs(FWaitSeconds);
    // Seconds to milliseconds: a wait of 90 s starts a 90000 ms timer.
    FWaitTimer.start(FWaitSeconds * 1000);
    FWaitBtn->setEnabled(false);
    ShowTexts();
}

void TQueueHeldBanner::ShowTexts()
{
    // Translated in the context "TVideoRow" each time, so a language change picks up the new text.
    const QString reason = QCoreApplication::translate("TVideoRow", TSitePushback::Reason(FSign).toUtf8().constData());
    FReason->setText(tr("Downloads are waiting. %1").arg(reason));
    FCookiesBtn->setText(tr("Use cookies from a browser…"));
    FUpdateBtn->setText(tr("Update the engine"));
    FNightlyBtn->setText(tr("Try the nightly engine for now"));
    FHealthBtn->setText(tr("Engine health…"));
    const QString end = QLocale().toString(WaitEnd(), QLocale::ShortFormat);
    FWaitBtn->setText(FWaitTimer.isActive() ? tr("Waiting until %1…").arg(end)
                                            : tr("Wait and try again at %1").arg(end));
}

void TQueueHeldBanner::changeEvent(QEvent* Event)
{
    if (Event->type() == QEvent::LanguageChange)
        ShowTexts();
    // The base class still handles every change event.
    QFrame::changeEvent(Event);
}
