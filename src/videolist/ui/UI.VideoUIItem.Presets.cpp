// The row's preset: the one it follows, what taking one does, and its chooser.
#include "videolist/ui/UI.VideoUIItem.h"

#include "commandline/Types.DownloadContext.h"
#include "model/DataAccess.Formats.h"
#include "model/Manager.Settings.h"
#include "model/Types.PresetList.h"
#include "model/Types.Settings.h"
#include "model/Utils.PresetChoices.h"
#include "videolist/ui/UI.VideoRowDialogs.h"
#include "videolist/ui/UI.VideoRowHost.h"

#include <QStringList>

QString TVideoUIItem::PresetHint()
{
    return tr("Download in a way named in Settings → Presets (F6)");
}

const TPresetList* TVideoUIItem::PresetList() const
{
    return FContext.PresetList();
}

// Null without a list or without a preset id; otherwise whatever the list's Find gives for the id.
const TPreset* TVideoUIItem::Preset() const
{
    const TPresetList* list = PresetList();
    return list && !FRowPreset.PresetId.isEmpty() ? list->Find(FRowPreset.PresetId) : nullptr;
}

// The position of the row's preset in the list, or -1 when there is no list, no id, or no preset
// with that id. It serves as the chooser's current entry.
int TVideoUIItem::PresetIndex() const
{
    const TPresetList* list = PresetList();
    if (!list || FRowPreset.PresetId.isEmpty())
        return -1;
    const std::vector<TPreset>& presets = list->Presets();
    for (size_t i = 0; i < presets.size(); ++i)
        if (presets[i].Id == FRowPreset.PresetId)
            return static_cast<int>(i);
    return -1;
}

namespace {

// Without a preset the caption is "No preset"; a preset whose choices were changed on the row gets
// its name marked as changed.
QString ShownPresetCaption(const TPreset* Preset, bool Changed)
{
    if (!Preset)
        return TVideoUIItem::tr("No preset");
    const QString name = TPresetList::ShownName(*Preset);
    return Changed ? TVideoUIItem::tr("%1 (changed)").arg(name) : name;
}

} // namespace

QString TVideoUIItem::PresetCaption() const
{
    return ShownPresetCaption(Preset(), FRowPreset.Changed);
}

// Every caption the preset chooser can show with the built-in presets: "No preset", then each
// built-in's name plain and marked changed. Three built-ins, for example, give seven captions.
QStringList TVideoUIItem::BuiltInPresetCaptions()
{
    QStringList captions{ShownPresetCaption(nullptr, false)};
    const TPresetList builtIns = TPresetList::BuiltIns(QString());
    for (const TPreset& preset : builtIns.Presets())
        captions << ShownPresetCaption(&preset, false) << ShownPresetCaption(&preset, true);
    return captions;
}

// Applies what Pick chose, where an index of -1 keeps the row's current choice. The row is neither
// repainted nor reported here: ApplyPreset does both.
void TVideoUIItem::TakePreset(const TPreset& Preset)
{
    const TPresetPick pick = TPresetChoices::Pick(*FVideo, Preset, FContext.Catalogue.InterfaceFormats(),
                                                  FContext.Templates, FContext.Settings.Settings().PreferedSubLang);
    if (pick.FormatIndex >= 0 && pick.FormatIndex != FVideo->SelectedFormatIndex())
        TakeFormat(pick.FormatIndex);
    if (pick.SubtitleIndex >= 0 && pick.SubtitleIndex != FVideo->SelectedSubtitleIndex())
        TakeSubtitle(pick.SubtitleIndex);
    // Checked against the templates as they are after TakeFormat, which may just have replaced the
    // list and reset the selection to 0. That is why the format is taken first.
    if (pick.TemplateIndex >= 0 && static_cast<size_t>(pick.TemplateIndex) < FEncodingTemplates.size()) {
        FSelectedEncodingIndex = pick.TemplateIndex;
        TakeEncodingCaption();
    }
    // An engine that cannot cut downloads the whole video, which the row shows.
    if (CanCutParts())
        TakePart(pick.Part);
    // Set last, with no changed choices, because the row now matches the preset; Take* never mark
    // choices, only OwnChoice does.
    FRowPreset = TRowPreset{Preset.Id, {}};
}

// After taking the preset, the row is repainted and the host is told its kept state changed.
void TVideoUIItem::ApplyPreset(const TPreset& Preset)
{
    TakePreset(Preset);
    Changed();
    FHost.KeptStateChanged(FItemIndex);
}

// An index outside the list, such as a negative one, does nothing.
void TVideoUIItem::HandlePresetSelected(int Index)
{
    const TPresetList* list = PresetList();
    if (!list || Index < 0 || static_cast<size_t>(Index) >= list->Presets().size())
        return;
    ApplyPreset(list->Presets()[static_cast<size_t>(Index)]);
}

void TVideoUIItem::PresetBtnClick()
{
    const TPresetList* list = PresetList();
    if (!list)
        return;
    QStringList names;
    for (const TPreset& preset : list->Presets())
        names.append(TPresetList::ShownName(preset));
    // The callback goes through FLifetime.Guard, and the destructor ends FLifetime, which ties a
    // pending dialog's answer to this row.
    FHost.Dialogs().OpenPresetSelection(names, PresetIndex(),
                                        FLifetime.Guard([this](int Index) { HandlePresetSelected(Index); }));
}
