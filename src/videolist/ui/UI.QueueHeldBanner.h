#pragma once

#include "process/Process.SitePushback.h"

#include <QFrame>
#include <QTime>
#include <QTimer>

class QLabel;
class QPushButton;

// The line above the list while the queue waits because the site pushed back: why, in the user's
// words, and the actions that fit the sign. Each action is the window's to carry out; once it is
// done the queue goes on. "Wait and try again" waits here, the sign's time with some jitter.
class TQueueHeldBanner : public QFrame {
    Q_OBJECT
public:
    explicit TQueueHeldBanner(QWidget* Parent = nullptr);

    // Shows the banner for Sign. OfferNightly: the engine in use has a nightly channel the user is
    // not on yet.
    void Show(TPushback Sign, bool OfferNightly);
    // Hides the banner and forgets a wait that was begun.
    void Hide();
    // The time a wait begun now would end at, and the time a begun wait ends at.
    QTime WaitEnd() const;

signals:
    void CookiesWanted();
    void UpdateWanted();
    void NightlyWanted();
    void HealthWanted();
    // The wait is over, or the user wants the queue to go on.
    void ResumeWanted();

protected:
    void changeEvent(QEvent* Event) override;

private:
    void BeginWait();
    void ShowTexts();

    QLabel* FReason = nullptr;
    QPushButton* FCookiesBtn = nullptr;
    QPushButton* FUpdateBtn = nullptr;
    QPushButton* FNightlyBtn = nullptr;
    QPushButton* FWaitBtn = nullptr;
    QPushButton* FHealthBtn = nullptr;
    QTimer FWaitTimer;
    TPushback FSign = TPushback::None;
    int FWaitSeconds = 0;
    QTime FWaitEnd;
};
