/*
 * Builds the dialog for a new subscription or for the choices of one already kept. ForNew or
 * ForEdit fills the fields, Chosen reads them back into a TSubscription, and accept hands that to
 * Subscribe or SetChoices. When they return false, the dialog stays open with the refusal shown.
 * RetranslateUi sets every text, including the title that depends on FEditing, so ForNew and
 * ForEdit call it after switching. The interval is entered as hours or days and kept in seconds.
 */
#include "subscriptions/ui/UI.Subscribe.h"

#include "model/Types.PresetList.h"
#include "subscriptions/Manager.Subscriptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Seconds per unit, since a subscription keeps its interval in seconds.
constexpr qint64 kHour = 3600;
constexpr qint64 kDay = 24 * kHour;
// The units of the interval, by position in their list.
enum TUnit { uHours, uDays };
// What the first look takes when the user asks for the latest videos and chose no number.
constexpr int kDefaultLatest = 10;

// Sets the object name and hands the widget back, so a widget is created and named in one
// expression.
template <typename T> T* Named(T* Widget, const char* Name)
{
    Widget->setObjectName(QLatin1String(Name));
    return Widget;
}

} // namespace

TSubscribeForm::TSubscribeForm(TSubscriptions& Subscriptions, const TPresetList& Presets, QWidget* Parent)
    : QDialog(Parent)
    , FSubscriptions(Subscriptions)
    , FPresets(Presets)
{
    setObjectName(QStringLiteral("SubscribeForm"));
    FLinkLabel = new QLabel(this);
    FLinkEdit = Named(new QLineEdit(this), "SubscribeLinkEdit");
    // The edit takes no more characters than a subscription's link may hold.
    FLinkEdit->setMaxLength(static_cast<int>(TSubscription::kMaxLinkChars));
    FLinkEdit->setMinimumWidth(420);
    FLinkLabel->setBuddy(FLinkEdit);

    FPresetLabel = new QLabel(this);
    FPresetList = Named(new QComboBox(this), "SubscribePresetList");
    // The first item, with empty data, stands for no preset; RetranslateUi sets its text.
    FPresetList->addItem(QString(), QString());
    for (const TPreset& preset : FPresets.Presets())
        FPresetList->addItem(TPresetList::ShownName(preset), preset.Id);
    FPresetLabel->setBuddy(FPresetList);

    FIntervalLabel = new QLabel(this);
    FIntervalSpin = Named(new QSpinBox(this), "SubscribeIntervalSpin");
    FIntervalUnit = Named(new QComboBox(this), "SubscribeIntervalUnit");
    // Two items whose positions match TUnit; RetranslateUi gives them their texts.
    FIntervalUnit->addItems({QString(), QString()});
    FIntervalUnit->setCurrentIndex(uDays);
    // The range is fitted to days before the value is set, so the 1 is checked against the range
    // for days.
    FitIntervalRange();
    FIntervalSpin->setValue(1);
    // Each change of unit refits the range. The spin box clamps its number into the new range and
    // does not convert it.
    connect(FIntervalUnit, &QComboBox::currentIndexChanged, this, [this] { FitIntervalRange(); });
    FIntervalLabel->setBuddy(FIntervalSpin);
    auto* interval = new QHBoxLayout();
    interval->addWidget(FIntervalSpin);
    interval->addWidget(FIntervalUnit);
    interval->addStretch(1);

    FStartLabel = new QLabel(this);
    FFromNowRadio = Named(new QRadioButton(this), "SubscribeFromNowRadio");
    FLatestRadio = Named(new QRadioButton(this), "SubscribeLatestRadio");
    FLatestSpin = Named(new QSpinBox(this), "SubscribeLatestSpin");
    FLatestSpin->setRange(1, TSubscription::kMaxLatestCount);
    FLatestSpin->setValue(kDefaultLatest);
    FFromNowRadio->setChecked(true);
    FLatestSpin->setEnabled(false);
    // The count can be changed only while Take the latest is checked.
    connect(FLatestRadio, &QRadioButton::toggled, FLatestSpin, &QWidget::setEnabled);
    auto* latest = new QHBoxLayout();
    latest->addWidget(FLatestRadio);
    latest->addWidget(FLatestSpin);
    latest->addStretch(1);
    auto* start = new QVBoxLayout();
    start->addWidget(FFromNowRadio);
    start->addLayout(latest);

    FAtOnceCheck = Named(new QCheckBox(this), "SubscribeAtOnceCheck");
    FLivestreamsCheck = Named(new QCheckBox(this), "SubscribeLivestreamsCheck");
    FShortsCheck = Named(new QCheckBox(this), "SubscribeShortsCheck");

    // Words of the refusal, from the program or the site: plain text.
    FErrorLabel = Named(new QLabel(this), "SubscribeErrorLabel");
    // Plain text keeps markup in a message from the program or the site from being rendered.
    FErrorLabel->setTextFormat(Qt::PlainText);
    FErrorLabel->setWordWrap(true);
    FErrorLabel->setVisible(false);

    FButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    FButtons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OkBtn"));
    FButtons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelBtn"));
    // OK goes to this class's accept, which may refuse and keep the dialog open.
    connect(FButtons, &QDialogButtonBox::accepted, this, &TSubscribeForm::accept);
    connect(FButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* fields = new QFormLayout();
    fields->addRow(FLinkLabel, FLinkEdit);
    fields->addRow(FPresetLabel, FPresetList);
    fields->addRow(FIntervalLabel, interval);
    fields->addRow(FStartLabel, start);
    fields->addRow(QString(), FAtOnceCheck);
    fields->addRow(QString(), FLivestreamsCheck);
    fields->addRow(QString(), FShortsCheck);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(FErrorLabel);
    layout->addStretch(1);
    layout->addWidget(FButtons);
    RetranslateUi();
}

void TSubscribeForm::RetranslateUi()
{
    setWindowTitle(FEditing ? tr("Subscription") : tr("Subscribe"));
    FLinkLabel->setText(tr("&Channel or playlist:"));
    FLinkEdit->setAccessibleName(tr("Channel or playlist"));
    FLinkEdit->setPlaceholderText(tr("https://..."));
    FPresetLabel->setText(tr("&Preset:"));
    FPresetList->setItemText(0, tr("No preset"));
    FPresetList->setAccessibleName(tr("Preset"));
    FIntervalLabel->setText(tr("&Look every:"));
    FIntervalSpin->setAccessibleName(tr("Look every"));
    FIntervalUnit->setItemText(uHours, tr("hours"));
    FIntervalUnit->setItemText(uDays, tr("days"));
    FIntervalUnit->setAccessibleName(tr("Unit"));
    FStartLabel->setText(tr("First look:"));
    FFromNowRadio->setText(tr("Start from now"));
    FLatestRadio->setText(tr("Take the latest"));
    FLatestSpin->setSuffix(tr(" videos"));
    FLatestSpin->setAccessibleName(tr("Number of the latest videos"));
    FAtOnceCheck->setText(tr("Download new videos at once"));
    FLivestreamsCheck->setText(tr("Take recordings of livestreams"));
    FShortsCheck->setText(tr("Take Shorts"));
}

void TSubscribeForm::changeEvent(QEvent* Event)
{
    QDialog::changeEvent(Event);
    if (Event->type() == QEvent::LanguageChange)
        RetranslateUi();
}

void TSubscribeForm::FitIntervalRange()
{
    const bool days = FIntervalUnit->currentIndex() == uDays;
    const qint64 unit = days ? kDay : kHour;
    // Integer division drops any part of a unit, and the lower end is at least 1. Example: with
    // days, the range runs from kMinIntervalSeconds / 86400 to kMaxIntervalSeconds / 86400.
    FIntervalSpin->setRange(static_cast<int>(std::max<qint64>(1, TSubscription::kMinIntervalSeconds / unit)),
                            static_cast<int>(TSubscription::kMaxIntervalSeconds / unit));
}

QString TSubscribeForm::LinkOf(const QString& Clipboard)
{
    // The suggested link is whatever CleanLink makes of the clipboard text.
    return TSubscription::CleanLink(Clipboard);
}

void TSubscribeForm::ForNew(const QString& Link)
{
    FEditing = false;
    // Undoes what an earlier ForEdit locked, since the same form may be filled again.
    FLinkEdit->setReadOnly(false);
    FLinkEdit->setText(Link);
    FStartLabel->setEnabled(true);
    FFromNowRadio->setEnabled(true);
    FLatestRadio->setEnabled(true);
    RetranslateUi();
}

void TSubscribeForm::ForEdit(const TSubscription& Subscription)
{
    FEditing = true;
    FEdited = Subscription;
    FLinkEdit->setText(Subscription.Link);
    FLinkEdit->setReadOnly(true);
    // A preset gone shows as none, which is what the new videos get.
    const int preset = FPresetList->findData(Subscription.PresetId);
    // findData gives -1 for an id not listed, and index 0 holds the empty id, so both show as No
    // preset.
    FPresetList->setCurrentIndex(preset > 0 ? preset : 0);
    // An interval of whole days shows in days, any other in hours. Example: 172800 s shows as 2
    // days and 7200 s as 2 hours.
    const bool days = Subscription.IntervalSeconds % kDay == 0;
    FIntervalUnit->setCurrentIndex(days ? uDays : uHours);
    FIntervalSpin->setValue(static_cast<int>(Subscription.IntervalSeconds / (days ? kDay : kHour)));
    // The first look was made or is due: what it takes is settled.
    FLatestRadio->setChecked(Subscription.LatestCount > 0);
    FFromNowRadio->setChecked(Subscription.LatestCount == 0);
    if (Subscription.LatestCount > 0)
        FLatestSpin->setValue(Subscription.LatestCount);
    FStartLabel->setEnabled(false);
    FFromNowRadio->setEnabled(false);
    FLatestRadio->setEnabled(false);
    // This must come after the setChecked calls: checking Take the latest enables this spin box
    // through the toggled connection.
    FLatestSpin->setEnabled(false);
    FAtOnceCheck->setChecked(Subscription.DownloadAtOnce);
    FLivestreamsCheck->setChecked(Subscription.TakeLivestreams);
    FShortsCheck->setChecked(Subscription.TakeShorts);
    RetranslateUi();
}

TSubscription TSubscribeForm::Chosen() const
{
    // An edit starts from the kept subscription, so what the form does not show, such as the id,
    // the times and the baseline, stays as it was.
    TSubscription chosen = FEditing ? FEdited : TSubscription();
    chosen.Link = FLinkEdit->text();
    chosen.PresetId = FPresetList->currentData().toString();
    chosen.IntervalSeconds =
        static_cast<qint64>(FIntervalSpin->value()) * (FIntervalUnit->currentIndex() == uDays ? kDay : kHour);
    // An edit keeps LatestCount from FEdited, since what the first look takes is settled.
    if (!FEditing)
        chosen.LatestCount = FLatestRadio->isChecked() ? FLatestSpin->value() : 0;
    chosen.DownloadAtOnce = FAtOnceCheck->isChecked();
    chosen.TakeLivestreams = FLivestreamsCheck->isChecked();
    chosen.TakeShorts = FShortsCheck->isChecked();
    return chosen;
}

QString TSubscribeForm::ErrorText() const
{
    // Empty while no refusal is shown.
    return FErrorLabel->isHidden() ? QString() : FErrorLabel->text();
}

void TSubscribeForm::accept()
{
    QString error;
    // Chosen is read at each press, so a refused try can be changed and tried again.
    const bool done = FEditing ? FSubscriptions.SetChoices(Chosen(), error) : FSubscriptions.Subscribe(Chosen(), error);
    if (!done) {
        FErrorLabel->setText(error);
        FErrorLabel->setVisible(true);
        return;
    }
    // The refusal of an earlier try is cleared before the dialog closes, so ErrorText gives an
    // empty string afterwards.
    FErrorLabel->clear();
    FErrorLabel->setVisible(false);
    QDialog::accept();
}
