/*
 * Builds the Presets page of the settings window: the store's presets in a list with command
 * buttons beside it, and a form with the fields of the selected preset. Each command copies the
 * store's list, changes the copy through TPresetList, writes it with Keep and only then refills
 * the widget with FillList, so rows and the store's presets stay in the same order. Selecting a
 * row loads the fields through ShowPreset. Save preset reads them back onto the selected preset
 * with FromFields, checks the result and its extra engine options, and updates it. Export and
 * Import call the store directly, and Import asks through a callback whether to bring in parts
 * that act beyond a preset's choices.
 */
#include "windows/UI.PresetsPage.h"

#include "base/Utils.UserInteraction.h"
#include "commandline/Commandline.ExtraOptions.h"
#include "commandline/Commandline.PresetCheck.h"
#include "maintenance/Manager.Presets.h"
#include "model/Types.PresetList.h"
#include "process/Process.RowTexts.h"
#include "windows/UI.OptionsRefusalNote.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// File filter shared by the export and import dialogs.
const QString kPresetsFilter = QStringLiteral("Presets (*.json)");

// The kinds of format a preset asks for, by position in the list: none (the first format in the
// preferred order), best video, best audio.
enum TKindEntry { keAny, keVideo, keAudio };
// The containers, by position after "Any".
constexpr TTempOutputFormat kContainers[] = {tofMp4, tofWebm, tofM4a, tofOpus, tof3gp};

// Creates a named button with auto-default off, so that having focus does not make it the dialog's
// default button that Enter presses.
QPushButton* Button(const QString& Caption, const QString& Name, QWidget* Parent)
{
    auto* button = new QPushButton(Caption, Parent);
    button->setObjectName(Name);
    button->setAutoDefault(false);
    return button;
}

// Sets both names and hands back the same typed pointer, so a widget can be created, named and
// stored in one expression.
template <typename T> T* Named(T* Widget, const QString& Name, const QString& AccessibleName)
{
    Widget->setObjectName(Name);
    Widget->setAccessibleName(AccessibleName);
    return Widget;
}

} // namespace

TPresetsPage::TPresetsPage(TPresetStore& Store, IUserInteraction& Interaction, QWidget* Parent)
    : QWidget(Parent)
    , FStore(Store)
    , FInteraction(Interaction)
{
    setObjectName(QStringLiteral("PresetsTab"));
    FList = Named(new QListWidget(this), QStringLiteral("PresetsList"), tr("Presets"));
    auto* buttons = new QVBoxLayout();
    // One row per command button; the loop below creates, names and connects each one to its
    // member function through the pointer-to-member.
    const struct {
        QString Caption;
        const char* Name;
        void (TPresetsPage::*Click)();
    } commands[] = {
        {tr("Add"), "AddPresetBtn", &TPresetsPage::AddBtnClick},
        {tr("Duplicate"), "DuplicatePresetBtn", &TPresetsPage::DuplicateBtnClick},
        {tr("Delete"), "DeletePresetBtn", &TPresetsPage::DeleteBtnClick},
        {tr("Make default"), "DefaultPresetBtn", &TPresetsPage::DefaultBtnClick},
        {tr("Export..."), "ExportPresetsBtn", &TPresetsPage::ExportBtnClick},
        {tr("Import..."), "ImportPresetsBtn", &TPresetsPage::ImportBtnClick},
    };
    for (const auto& command : commands) {
        QPushButton* button = Button(command.Caption, QLatin1String(command.Name), this);
        connect(button, &QPushButton::clicked, this, command.Click);
        buttons->addWidget(button);
    }
    // The stretch keeps the buttons together at the top of the column.
    buttons->addStretch(1);
    auto* top = new QHBoxLayout();
    top->addWidget(FList, 1);
    top->addLayout(buttons);

    FNameEdit = Named(new QLineEdit(this), QStringLiteral("PresetNameEdit"), tr("Name"));
    FNameEdit->setMaxLength(TPresetList::kMaxNameLength);
    FKindList = Named(new QComboBox(this), QStringLiteral("PresetKindList"), tr("Format"));
    FKindList->addItems({tr("First in the preferred order"), tr("Best video"), tr("Best audio")});
    FHeightSpin = Named(new QSpinBox(this), QStringLiteral("PresetHeightSpin"), tr("Up to (lines)"));
    // Zero is the lowest value and shows as "Any"; ShowPreset puts zero there when a preset has no
    // format rule.
    FHeightSpin->setRange(0, TPresetCheck::kMaxHeight);
    FHeightSpin->setSpecialValueText(tr("Any"));
    FContainerList = Named(new QComboBox(this), QStringLiteral("PresetContainerList"), tr("Container"));
    // "Any" takes index 0 and the containers follow in kContainers order, so combo index i + 1
    // stands for kContainers[i]; ShowPreset and FromFields both rely on this offset.
    FContainerList->addItem(tr("Any"));
    for (const TTempOutputFormat container : kContainers)
        FContainerList->addItem(TFormatRule::ContainerName(container));
    FNoSubtitlesCheck = new QCheckBox(tr("No subtitles"), this);
    FNoSubtitlesCheck->setObjectName(QStringLiteral("PresetNoSubtitlesCheck"));
    FLanguagesEdit = Named(new QLineEdit(this), QStringLiteral("PresetLanguagesEdit"), tr("Subtitle languages"));
    FLanguagesEdit->setPlaceholderText(tr("as in the settings, or e.g. en, de"));
    // Checking "No subtitles" greys out the languages field but keeps its text; FromFields ignores
    // that text while the box is checked.
    connect(FNoSubtitlesCheck, &QCheckBox::toggled, FLanguagesEdit, &QWidget::setDisabled);
    FFolderEdit = Named(new QLineEdit(this), QStringLiteral("PresetFolderEdit"), tr("Output folder"));
    FFolderEdit->setPlaceholderText(tr("as in the settings"));
    FOptionsEdit = Named(new QLineEdit(this), QStringLiteral("PresetOptionsEdit"), tr("Extra engine options"));
    QPushButton* save = Button(tr("Save preset"), QStringLiteral("SavePresetBtn"), this);
    connect(save, &QPushButton::clicked, this, &TPresetsPage::SavePresetBtnClick);

    auto* fields = new QFormLayout();
    fields->addRow(tr("Name:"), FNameEdit);
    fields->addRow(tr("Format:"), FKindList);
    fields->addRow(tr("Up to (lines):"), FHeightSpin);
    fields->addRow(tr("Container:"), FContainerList);
    fields->addRow(tr("Subtitles:"), FNoSubtitlesCheck);
    fields->addRow(tr("Languages:"), FLanguagesEdit);
    fields->addRow(tr("Output folder:"), FFolderEdit);
    fields->addRow(tr("Extra engine options:"), FOptionsEdit);
    auto* refusals = new TOptionsRefusalNote(*FOptionsEdit, this);
    refusals->setObjectName(QStringLiteral("PresetOptionsRefusals"));
    fields->addRow(refusals);
    // The empty label lines the button up under the fields rather than under the labels.
    fields->addRow(QString(), save);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(fields);
    // The row indexes the store's current list; row -1 (which clear() in FillList reports) or a
    // row past the end shows a default TPreset, which blanks every field.
    connect(FList, &QListWidget::currentRowChanged, this, [this](int Row) {
        const auto& presets = FStore.List().Presets();
        ShowPreset(Row >= 0 && static_cast<size_t>(Row) < presets.size() ? &presets[static_cast<size_t>(Row)]
                                                                         : nullptr);
    });
    // An empty Id matches no preset, so the first row is selected.
    FillList(QString());
}

QString TPresetsPage::SelectedId() const
{
    // Relies on the widget's rows matching Presets() one for one, which holds because FillList is
    // called again after every write.
    const int row = FList->currentRow();
    const auto& presets = FStore.List().Presets();
    return row >= 0 && static_cast<size_t>(row) < presets.size() ? presets[static_cast<size_t>(row)].Id : QString();
}

void TPresetsPage::FillList(const QString& Id)
{
    const TPresetList& list = FStore.List();
    FList->clear();
    // Starts at 0 so an unknown or empty Id selects the first row; with no presets, row 0 does not
    // exist and the current row stays -1.
    int selected = 0;
    for (size_t i = 0; i < list.Presets().size(); ++i) {
        const TPreset& preset = list.Presets()[i];
        const QString name = TPresetList::ShownName(preset);
        // The shown text may carry "(default)", so it is never read back; presets are identified
        // only by row.
        FList->addItem(preset.Id == list.DefaultId() ? tr("%1 (default)").arg(name) : name);
        if (preset.Id == Id)
            selected = static_cast<int>(i);
    }
    FList->setCurrentRow(selected);
}

void TPresetsPage::ShowPreset(const TPreset* Preset)
{
    // A null pointer becomes a default-constructed preset, so the same code resets every field.
    const TPreset shown = Preset ? *Preset : TPreset();
    FNameEdit->setText(TPresetList::ShownName(shown));
    const std::optional<TFormatRule>& rule = shown.Format;
    // No rule selects the first entry, an audio rule selects "Best audio", and any other kind
    // selects "Best video".
    FKindList->setCurrentIndex(!rule ? keAny : rule->Kind == iftAudio ? keAudio : keVideo);
    FHeightSpin->setValue(rule ? rule->MaxHeight : 0);
    // Stays 0 ("Any") unless the rule's container is in kContainers; for example tofWebm at
    // position 1 gives combo index 2.
    int container = 0;
    for (size_t i = 0; i < std::size(kContainers); ++i)
        if (rule && rule->Container == kContainers[i])
            container = static_cast<int>(i) + 1;
    FContainerList->setCurrentIndex(container);
    // Three states map onto two widgets: unset means follow the settings (unchecked, field empty),
    // set but empty means no subtitles (checked), and a non-empty list is shown joined by ", ".
    const bool none = shown.SubtitleLanguages && shown.SubtitleLanguages->isEmpty();
    FNoSubtitlesCheck->setChecked(none);
    FLanguagesEdit->setText(shown.SubtitleLanguages ? shown.SubtitleLanguages->join(QStringLiteral(", ")) : QString());
    FFolderEdit->setText(shown.OutputFolder);
    FOptionsEdit->setText(shown.ExtraEngineOptions);
}

TPreset TPresetsPage::FromFields(const TPreset& Preset) const
{
    // Starting from the given preset keeps its Id and every member the form does not show.
    TPreset preset = Preset;
    // A built-in name left as shown stays the English one, so it follows the interface's language.
    const QString name = FNameEdit->text().trimmed();
    if (name != TPresetList::ShownName(Preset))
        preset.Name = name;
    const int kind = FKindList->currentIndex();
    // "First in the preferred order" drops the whole rule, so the height and container are not
    // read.
    if (kind == keAny) {
        preset.Format.reset();
    } else {
        TFormatRule rule;
        rule.Kind = kind == keAudio ? iftAudio : iftVideo;
        // An audio rule carries no height limit, whatever the spin box shows.
        rule.MaxHeight = kind == keAudio ? 0 : FHeightSpin->value();
        const int container = FContainerList->currentIndex();
        // Undoes the index offset: index 0 gives tofNone, and index 3 gives kContainers[2],
        // tofM4a.
        rule.Container = container > 0 ? kContainers[container - 1] : tofNone;
        preset.Format = rule;
    }
    if (FNoSubtitlesCheck->isChecked()) {
        // An empty but present list is how a preset says "no subtitles".
        preset.SubtitleLanguages = QStringList();
    } else {
        // Splits on commas and whitespace and drops empty parts, so "en, de" gives ["en", "de"]; a
        // field with only separators gives an empty list and is stored as unset, meaning "as in
        // the settings".
        const QStringList languages =
            FLanguagesEdit->text().split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts);
        preset.SubtitleLanguages = languages.isEmpty() ? std::nullopt : std::optional<QStringList>(languages);
    }
    preset.OutputFolder = FFolderEdit->text().trimmed();
    preset.ExtraEngineOptions = FOptionsEdit->text().trimmed();
    return preset;
}

// Callers refill the list only when this returns true, so after a failed write the widget still
// shows what it showed before.
bool TPresetsPage::Keep(const TPresetList& List)
{
    QString error;
    if (!FStore.Save(List, error)) {
        Tell(tr("The presets could not be saved: %1").arg(error));
        return false;
    }
    return true;
}

// Every refusal and write failure on this page goes through this one warning box with an OK
// button.
void TPresetsPage::Tell(const QString& Text) const
{
    FInteraction.MessageBox(Text, tr("Presets"), IUserInteraction::TIcon::Warning, IUserInteraction::TButtons::Ok);
}

// FreeName picks an unused name based on "New preset", and Add returns the new preset's id so it
// can be selected after the write.
void TPresetsPage::AddBtnClick()
{
    TPresetList list = FStore.List();
    TPreset preset;
    preset.Name = list.FreeName(tr("New preset"));
    QString error;
    QString id;
    if (!list.Add(preset, error, &id))
        Tell(error);
    else if (Keep(list))
        FillList(id);
}

// The copy's id comes back through id and becomes the selection once the list is written.
void TPresetsPage::DuplicateBtnClick()
{
    TPresetList list = FStore.List();
    QString error;
    QString id;
    if (!list.Duplicate(SelectedId(), id, error))
        Tell(error);
    else if (Keep(list))
        FillList(id);
}

// Looks the preset up before asking, so nothing is asked when no row is selected; the question
// shows the stored Name as it is.
void TPresetsPage::DeleteBtnClick()
{
    const TPreset* preset = FStore.List().Find(SelectedId());
    if (!preset)
        return;
    const QString question = tr("Delete the preset \"%1\"? Rows that follow it keep their choices.").arg(preset->Name);
    if (FInteraction.MessageBox(question, tr("Confirm"), IUserInteraction::TIcon::Question,
                                IUserInteraction::TButtons::YesNo) != IUserInteraction::TAnswer::Yes)
        return;
    // The copy is taken after the question, from the store as it is at that moment.
    TPresetList list = FStore.List();
    QString error;
    // The position is read before the removal so the selection can stay in place afterwards.
    const int row = FList->currentRow();
    if (!list.Remove(SelectedId(), error))
        Tell(error);
    else if (Keep(list))
        FillList(list.Presets()[static_cast<size_t>(std::min<int>(row, int(list.Presets().size()) - 1))].Id);
}

void TPresetsPage::DefaultBtnClick()
{
    TPresetList list = FStore.List();
    QString error;
    // The id is kept so the same preset stays selected, now marked as the default.
    const QString id = SelectedId();
    if (!list.SetDefault(id, error))
        Tell(error);
    else if (Keep(list))
        FillList(id);
}

void TPresetsPage::SavePresetBtnClick()
{
    // The pointer points into the store's list; FromFields copies from it before any list is
    // changed.
    const TPreset* selected = FStore.List().Find(SelectedId());
    if (!selected)
        return;
    const TPreset preset = FromFields(*selected);
    QString error;
    // The preset's own check runs first; its error message is shown as it is.
    if (!TPresetCheck::Check(preset, error)) {
        Tell(error);
        return;
    }
    // What the user types is held to the options passed on; a preset from elsewhere keeps those
    // that do not pass, left out when it is used.
    QStringList words;
    // The parsed words are not used here; only whether the text can be read decides whether saving
    // goes on.
    if (!TExtraEngineOptions::Read(preset.ExtraEngineOptions, words, error)) {
        Tell(TPresetCheck::Refusal(preset, TRowTexts::Shown(error)));
        return;
    }
    TPresetList list = FStore.List();
    if (!list.Update(preset, error))
        Tell(error);
    else if (Keep(list))
        FillList(preset.Id);
}

void TPresetsPage::ExportBtnClick()
{
    const QString file = FInteraction.SaveFileName(tr("Export presets"), kPresetsFilter, QStringLiteral("json"));
    // An empty file name means the dialog was cancelled.
    if (file.isEmpty())
        return;
    QString error;
    QStringList leftOut;
    if (!FStore.Export(file, {}, error, &leftOut))
        Tell(tr("The presets could not be exported: %1").arg(error));
    else if (!leftOut.isEmpty())
        FInteraction.MessageBox(tr("The file leaves out extra engine options that may carry secrets or are not "
                                   "passed on to the engine, of: %1")
                                    .arg(leftOut.join(QStringLiteral(", "))),
                                tr("Presets"), IUserInteraction::TIcon::Information, IUserInteraction::TButtons::Ok);
}

void TPresetsPage::ImportBtnClick()
{
    const QString file = FInteraction.OpenFileName(tr("Import presets"), kPresetsFilter);
    if (file.isEmpty())
        return;
    // What a preset would do beyond its choices is shown in full first; by default it stays out.
    const auto ask = [this](const QString& Parts) {
        const QStringList entries = {tr("Import the presets without these parts"),
                                     tr("Import the presets with these parts")};
        int index = 0;
        if (!FInteraction.ChooseOne(tr("Import presets"),
                                    tr("These presets carry parts that act beyond their choices:\n\n%1").arg(Parts),
                                    entries, index))
            return TPresetStore::TOutsideChoice::Cancel;
        return index == 1 ? TPresetStore::TOutsideChoice::With : TPresetStore::TOutsideChoice::Without;
    };
    QStringList added;
    QString error;
    if (!FStore.Import(file, added, error, ask)) {
        // A failure that comes back with an empty error ends without a message.
        if (!error.isEmpty())
            Tell(tr("The presets could not be imported: %1").arg(error));
        return;
    }
    // Refills from the store's updated list and keeps the selection on the id found at the current
    // row.
    FillList(SelectedId());
    // An empty added list means every preset in the file was already present.
    FInteraction.MessageBox(added.isEmpty() ? tr("The file holds no preset that is not here already.")
                                            : tr("Imported: %1").arg(added.join(QStringLiteral(", "))),
                            tr("Presets"), IUserInteraction::TIcon::Information, IUserInteraction::TButtons::Ok);
}
