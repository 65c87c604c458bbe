#pragma once

#include "model/Types.Subscription.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class TPresetList;
class TSubscriptions;

// "Subscribe…": a channel's or playlist's link and how its new videos come: the preset they are
// downloaded with, how often it is looked at, whether the first look takes the latest few videos or
// starts from now, whether they are downloaded at once, and whether recordings of livestreams and
// Shorts count. The same dialog changes the choices of a subscription (Edit…), where the link and
// the first look are no longer the user's to choose. OK subscribes, or keeps the choices; a refusal
// is shown in the dialog, which stays open.
class TSubscribeForm : public QDialog {
    Q_OBJECT
public:
    TSubscribeForm(TSubscriptions& Subscriptions, const TPresetList& Presets, QWidget* Parent);

    // A new subscription to Link (may be empty).
    void ForNew(const QString& Link);
    // The choices of Subscription.
    void ForEdit(const TSubscription& Subscription);
    // The text of Clipboard when it is a web link, else empty.
    static QString LinkOf(const QString& Clipboard);

    // The subscription as the fields show it.
    TSubscription Chosen() const;
    // What the last OK was refused for; empty when none was.
    QString ErrorText() const;

    void accept() override;

protected:
    void changeEvent(QEvent* Event) override;

private:
    void RetranslateUi();
    // The interval's spin box within the bounds of the unit chosen.
    void FitIntervalRange();

    TSubscriptions& FSubscriptions;
    const TPresetList& FPresets;
    bool FEditing = false;
    TSubscription FEdited;
    QLabel* FLinkLabel = nullptr;
    QLineEdit* FLinkEdit = nullptr;
    QLabel* FPresetLabel = nullptr;
    QComboBox* FPresetList = nullptr;
    QLabel* FIntervalLabel = nullptr;
    QSpinBox* FIntervalSpin = nullptr;
    QComboBox* FIntervalUnit = nullptr;
    QLabel* FStartLabel = nullptr;
    QRadioButton* FFromNowRadio = nullptr;
    QRadioButton* FLatestRadio = nullptr;
    QSpinBox* FLatestSpin = nullptr;
    QCheckBox* FAtOnceCheck = nullptr;
    QCheckBox* FLivestreamsCheck = nullptr;
    QCheckBox* FShortsCheck = nullptr;
    QLabel* FErrorLabel = nullptr;
    QDialogButtonBox* FButtons = nullptr;
};
