/*
 * Shows every subscription as one row of a table and rebuilds the whole table whenever the
 * subscriptions, a look's start or end, a halt or the presets' names change. Each row keeps its
 * subscription's id in the first column, so the selection survives each rebuild and every button
 * acts on that id through the subscriptions' manager. Refusals come back as error text and are
 * shown in a warning box. Export and Import go through the subscriptions file, and Import reports
 * how many it added and why others were not.
 */
#include "subscriptions/ui/UI.Subscriptions.h"

#include "base/Utils.BidiIsolate.h"
#include "base/Utils.UserInteraction.h"
#include "maintenance/Exim.Subscriptions.h"
#include "maintenance/Manager.Presets.h"
#include "model/Types.PresetList.h"
#include "subscriptions/Manager.Subscriptions.h"
#include "subscriptions/ui/UI.Subscribe.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kSubscriptionsFilter = QStringLiteral("Subscriptions (*.json)");
// Seconds in a day: an interval that is a whole number of days is shown in days, any other in
// hours.
constexpr qint64 kDay = 24 * 3600;

// With autoDefault off, a button that takes the focus does not become the dialog's default, so
// Enter does not click it.
QPushButton* Button(const char* Name, QWidget* Parent)
{
    auto* button = new QPushButton(Parent);
    button->setObjectName(QLatin1String(Name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

TSubscriptionsForm::TSubscriptionsForm(TSubscriptions& Subscriptions, const TPresetStore& Presets,
                                       IUserInteraction& Interaction, QWidget* MainWindow)
    : TToolWindow(MainWindow)
    , FSubscriptions(Subscriptions)
    , FPresets(Presets)
    , FInteraction(Interaction)
{
    setObjectName(QStringLiteral("SubscriptionsForm"));
    resize(900, 380);
    // The site's words: plain text.
    FHaltLabel = new QLabel(this);
    FHaltLabel->setObjectName(QStringLiteral("SubscriptionsHaltLabel"));
    FHaltLabel->setTextFormat(Qt::PlainText);
    FHaltLabel->setWordWrap(true);
    FHaltLabel->setVisible(false);

    // The rows are set by Fill; the column count follows TColumn.
    FTable = new QTableWidget(0, scCount, this);
    FTable->setObjectName(QStringLiteral("SubscriptionsTable"));
    FTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // Read-only: a double click opens Edit… instead of editing a cell.
    FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTable->verticalHeader()->setVisible(false);
    FTable->horizontalHeader()->setStretchLastSection(true);
    FTable->horizontalHeader()->setSectionResizeMode(scSubscription, QHeaderView::Stretch);
    FTable->setWordWrap(false);
    connect(FTable, &QTableWidget::itemSelectionChanged, this, &TSubscriptionsForm::ShowButtons);
    // The row and column the signal carries are dropped; Edit… acts on the selected row.
    connect(FTable, &QTableWidget::cellDoubleClicked, this, &TSubscriptionsForm::EditBtnClick);

    FCheckNowBtn = Button("CheckNowBtn", this);
    FEditBtn = Button("EditSubscriptionBtn", this);
    FRemoveBtn = Button("RemoveSubscriptionBtn", this);
    FExportBtn = Button("ExportSubscriptionsBtn", this);
    FImportBtn = Button("ImportSubscriptionsBtn", this);
    FCloseBtn = Button("CloseBtn", this);
    connect(FCheckNowBtn, &QPushButton::clicked, this, &TSubscriptionsForm::CheckNowBtnClick);
    connect(FEditBtn, &QPushButton::clicked, this, &TSubscriptionsForm::EditBtnClick);
    connect(FRemoveBtn, &QPushButton::clicked, this, &TSubscriptionsForm::RemoveBtnClick);
    connect(FExportBtn, &QPushButton::clicked, this, &TSubscriptionsForm::ExportBtnClick);
    connect(FImportBtn, &QPushButton::clicked, this, &TSubscriptionsForm::ImportBtnClick);
    connect(FCloseBtn, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout();
    // The buttons on the left act on the selected subscription, those on the right on the whole
    // list or the window.
    for (QPushButton* button : {FCheckNowBtn, FEditBtn, FRemoveBtn})
        buttons->addWidget(button);
    buttons->addStretch(1);
    for (QPushButton* button : {FExportBtn, FImportBtn, FCloseBtn})
        buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FHaltLabel);
    layout->addWidget(FTable, 1);
    layout->addLayout(buttons);

    // Every change is shown as it comes; a look's start and end too.
    connect(&FSubscriptions, &TSubscriptions::ListChanged, this, &TSubscriptionsForm::Fill);
    connect(&FSubscriptions, &TSubscriptions::Changed, this, &TSubscriptionsForm::Fill);
    connect(&FSubscriptions, &TSubscriptions::CheckStarted, this, &TSubscriptionsForm::Fill);
    connect(&FSubscriptions, &TSubscriptions::CheckEnded, this, &TSubscriptionsForm::Fill);
    connect(&FSubscriptions, &TSubscriptions::ChecksHalted, this, &TSubscriptionsForm::Fill);
    // The presets' names may change while it shows.
    connect(&FPresets, &TPresetStore::Changed, this, &TSubscriptionsForm::Fill);
    // Also gives the table its first rows, through Fill.
    RetranslateUi();
}

void TSubscriptionsForm::RetranslateUi()
{
    setWindowTitle(tr("Subscriptions"));
    FTable->setAccessibleName(tr("Subscriptions"));
    // These labels must stay in the order of TColumn.
    FTable->setHorizontalHeaderLabels({tr("Channel or playlist"), tr("Preset"), tr("Looked at"), tr("Last check"),
                                       tr("Next check"), tr("New videos"), tr("State")});
    FCheckNowBtn->setText(tr("Check now"));
    FEditBtn->setText(tr("Edit..."));
    FRemoveBtn->setText(tr("Remove"));
    FExportBtn->setText(tr("Export..."));
    FImportBtn->setText(tr("Import..."));
    FCloseBtn->setText(tr("Close"));
    // Refilled so that the words inside cells, such as Never, Soon and the states, follow the new
    // language.
    Fill();
}

// The first case that matches wins: a running look hides a last error, and a last error shows even
// while looks are halted.
QString TSubscriptionsForm::StateText(const TSubscriptions& Subscriptions, const TSubscription& Subscription)
{
    if (Subscriptions.Checking() == Subscription.Id)
        return tr("Checking…");
    if (!Subscription.LastError.isEmpty())
        return Subscription.LastError;
    if (Subscriptions.Halted())
        return tr("No more checks in this run.");
    if (Subscriptions.Queued(Subscription.Id))
        return tr("Waiting to be checked");
    if (!Subscription.LastCheck.isValid())
        return tr("Not checked yet");
    return tr("OK");
}

QString TSubscriptionsForm::TimeText(const QDateTime& Time, const QString& Invalid)
{
    // Local time in the locale's short form; Invalid stands in when the time was never set.
    return Time.isValid() ? QLocale().toString(Time.toLocalTime(), QLocale::ShortFormat) : Invalid;
}

QString TSubscriptionsForm::PresetName(const QString& Id) const
{
    // An empty id skips the lookup; an id that no preset has any more also reads as No preset.
    const TPreset* preset = Id.isEmpty() ? nullptr : FPresets.List().Find(Id);
    return preset ? preset->Name : tr("No preset");
}

void TSubscriptionsForm::FillRow(int Row, const TSubscription& Subscription)
{
    // 172800 s: no remainder after whole days, so "every 2 days"; 7200 s leaves a remainder, so
    // 7200 / 3600 gives "every 2 hours".
    const qint64 interval = Subscription.IntervalSeconds;
    const int days = static_cast<int>(interval / kDay);
    const int hours = static_cast<int>(interval / 3600);
    const QString texts[scCount] = {
        Subscription.Title.isEmpty() ? Subscription.Link : Subscription.Title,
        PresetName(Subscription.PresetId),
        interval % kDay == 0 ? tr("every %n day(s)", "", days) : tr("every %n hour(s)", "", hours),
        TimeText(Subscription.LastCheck, tr("Never")),
        FSubscriptions.Halted() ? QStringLiteral("\u2014") : TimeText(Subscription.NextCheck, tr("Soon")),
        Subscription.LastCheck.isValid() ? QString::number(Subscription.NewCount) : QString(),
        StateText(FSubscriptions, Subscription),
    };
    // A fresh item for each cell; clearContents in Fill deleted the earlier ones, and the table
    // owns these.
    for (int column = 0; column < scCount; ++column) {
        auto* item = new QTableWidgetItem(texts[column]);
        // Outside text: shown as it is, never as markup.
        item->setToolTip(texts[column].toHtmlEscaped());
        FTable->setItem(Row, column, item);
    }
    // SelectedId and Select find the subscription through this value. The first cell's tooltip is
    // then the link, even where the title is shown.
    FTable->item(Row, scSubscription)->setData(Qt::UserRole, Subscription.Id);
    FTable->item(Row, scSubscription)->setToolTip(Subscription.Link.toHtmlEscaped());
}

void TSubscriptionsForm::Fill()
{
    // Read before the rebuild, since clearContents drops the selection.
    const qint64 selected = SelectedId();
    const std::vector<TSubscription>& items = FSubscriptions.Items();
    // No itemSelectionChanged during the rebuild; ShowButtons is called once at the end instead.
    const QSignalBlocker blocker(FTable);
    FTable->clearContents();
    FTable->setRowCount(static_cast<int>(items.size()));
    for (size_t i = 0; i < items.size(); ++i)
        FillRow(static_cast<int>(i), items[i]);
    FHaltLabel->setVisible(FSubscriptions.Halted());
    FHaltLabel->setText(FSubscriptions.Halted() ? tr("The site limits requests: no more checks in this run.") +
                                                      QLatin1Char('\n') + FSubscriptions.HaltReason()
                                                : QString());
    // A subscription that is gone is not found, and the table is left with no row selected.
    Select(selected);
    ShowButtons();
}

void TSubscriptionsForm::ShowButtons()
{
    const bool chosen = SelectedId() != 0;
    // Check now stays off while looks are halted, even with a row selected.
    FCheckNowBtn->setEnabled(chosen && !FSubscriptions.Halted());
    FEditBtn->setEnabled(chosen);
    FRemoveBtn->setEnabled(chosen);
    FExportBtn->setEnabled(!FSubscriptions.Items().empty());
}

qint64 TSubscriptionsForm::SelectedId() const
{
    // Whole rows and a single selection: every selected item lies in the same row, so the first
    // one gives the row.
    const QList<QTableWidgetItem*> selected = FTable->selectedItems();
    if (selected.isEmpty())
        return 0;
    const QTableWidgetItem* first = FTable->item(selected.first()->row(), scSubscription);
    return first ? first->data(Qt::UserRole).toLongLong() : 0;
}

void TSubscriptionsForm::Select(qint64 Id)
{
    FTable->clearSelection();
    // An id of 0 skips the loop and leaves nothing selected.
    for (int row = 0; Id != 0 && row < FTable->rowCount(); ++row)
        if (FTable->item(row, scSubscription)->data(Qt::UserRole).toLongLong() == Id) {
            FTable->selectRow(row);
            break;
        }
}

QString TSubscriptionsForm::HaltText() const
{
    // isHidden is the label's own flag, so the text comes back even while the window itself is not
    // shown.
    return FHaltLabel->isHidden() ? QString() : FHaltLabel->text();
}

void TSubscriptionsForm::Tell(const QString& Text) const
{
    FInteraction.MessageBox(Text, tr("Subscriptions"), IUserInteraction::TIcon::Warning,
                            IUserInteraction::TButtons::Ok);
}

void TSubscriptionsForm::CheckNowBtnClick()
{
    const qint64 id = SelectedId();
    QString error;
    // With no selection nothing is asked. The refill shows the subscription as waiting or
    // checking.
    if (id != 0 && !FSubscriptions.CheckNow(id, error))
        Tell(error);
    Fill();
}

void TSubscriptionsForm::EditBtnClick()
{
    const TSubscription* item = FSubscriptions.Find(SelectedId());
    if (!item)
        return;
    // Modal and on the stack. There is no Fill here: the table follows the subscriptions' signals
    // when the dialog keeps the choices.
    TSubscribeForm form(FSubscriptions, FPresets.List(), this);
    form.ForEdit(*item);
    form.exec();
}

void TSubscriptionsForm::RemoveBtnClick()
{
    const TSubscription* item = FSubscriptions.Find(SelectedId());
    if (!item)
        return;
    // The list may change while the question shows. The site's title keeps its own direction.
    const qint64 id = item->Id;
    const QString name = item->Title.isEmpty() ? item->Link : item->Title;
    // Any answer but Yes, closing the box included, leaves the subscription as it is.
    if (FInteraction.MessageBox(
            tr("Remove the subscription to \"%1\"? Its videos in the list stay.").arg(BidiIsolate(name)), tr("Confirm"),
            IUserInteraction::TIcon::Question, IUserInteraction::TButtons::YesNo) != IUserInteraction::TAnswer::Yes)
        return;
    QString error;
    // On success the ListChanged signal refills the table.
    if (!FSubscriptions.Remove(id, error))
        Tell(error);
}

void TSubscriptionsForm::ExportBtnClick()
{
    // The same rule that disables the button, kept for a call that does not come through it.
    if (FSubscriptions.Items().empty())
        return;
    const QString path =
        FInteraction.SaveFileName(tr("Export subscriptions"), kSubscriptionsFilter, QStringLiteral("json"));
    // An empty path means the user cancelled the file dialog.
    if (path.isEmpty())
        return;
    QString error;
    if (!TSubscriptionsFile::Write(path, FSubscriptions.Items(), error))
        Tell(tr("The subscriptions could not be exported: %1").arg(error));
}

void TSubscriptionsForm::ImportBtnClick()
{
    const QString path = FInteraction.OpenFileName(tr("Import subscriptions"), kSubscriptionsFilter);
    if (path.isEmpty())
        return;
    std::vector<TSubscription> read;
    QString error;
    QString notice;
    // A file that cannot be read adds nothing. A notice may come even from a file that was read.
    if (!TSubscriptionsFile::Read(path, read, error, notice)) {
        Tell(tr("The file was not imported: %1").arg(error));
        return;
    }
    // Add returns how many it added. For example, 5 read with 3 added and no error gives "3
    // subscriptions added." followed by the line about those passed over.
    const int added = FSubscriptions.Add(read, error);
    QStringList told;
    told.append(tr("%n subscription(s) added.", "", added));
    if (added < static_cast<int>(read.size()) && error.isEmpty())
        told.append(tr("Those subscribed already were passed over."));
    if (!error.isEmpty())
        told.append(error);
    if (!notice.isEmpty())
        told.append(notice);
    // A warning icon as soon as there is an error or a notice, else an information icon.
    FInteraction.MessageBox(told.join(QLatin1Char('\n')), tr("Import subscriptions"),
                            error.isEmpty() && notice.isEmpty() ? IUserInteraction::TIcon::Information
                                                                : IUserInteraction::TIcon::Warning,
                            IUserInteraction::TButtons::Ok);
}
