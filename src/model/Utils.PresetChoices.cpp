/*
 * Applies a preset to one video, choosing its format, subtitle, conversion template and part. It
 * records in Unmet each choice the video could not satisfy exactly. Pick calls the four *For
 * helpers in order. The format comes first because the templates offered depend on the kind of
 * format chosen. Where a rule cannot be met, the helpers fall back to nearest matches from
 * TCommonChoices or to neutral defaults.
 */
#include "model/Utils.PresetChoices.h"

#include "model/DataAccess.EncodingTemplates.h"
#include "model/Types.EncodingTemplates.h"
#include "model/Utils.CommonChoices.h"

#include <QHash>

#include <algorithm>
#include <functional>

namespace {

// The position among Video's formats of the first catalogue entry, in the catalogue's order, that
// Video offers and Takes accepts; -1 when there is none.
int FirstInOrder(const TVideoInfo& Video, const TInterfaceFormatList& Catalogue,
                 const std::function<bool(const TInterfaceFormat&)>& Takes)
{
    // Unlike the catalogue positions, the first position of a key repeated among the video's
    // formats is kept.
    QHash<qint32, int> offered;
    const TInterfaceFormatList& formats = Video.InterfaceFormats();
    for (size_t i = 0; i < formats.size(); ++i)
        if (!offered.contains(formats[i]->Index()))
            offered.insert(formats[i]->Index(), static_cast<int>(i));
    for (const auto& entry : Catalogue)
        if (offered.contains(entry->Index()) && Takes(*entry))
            return offered.value(entry->Index());
    return -1;
}

} // namespace

TPresetPick TPresetChoices::Pick(const TVideoInfo& Video, const TPreset& Preset, const TInterfaceFormatList& Catalogue,
                                 const TEncodingTemplateDataAccess& Templates, const QString& PreferedSubLang)
{
    TPresetPick pick;
    // Each helper sets Met; a false value adds that choice's flag to the pick's Unmet set.
    const auto note = [&pick](TRowChoice Choice, bool Met) {
        if (!Met)
            pick.Unmet |= Choice;
    };
    bool met = true;
    pick.FormatIndex = FormatFor(Video, Preset.Format, Catalogue, met);
    note(TRowChoice::Format, met);
    pick.SubtitleIndex = SubtitleFor(Video, Preset.SubtitleLanguages, PreferedSubLang, met);
    note(TRowChoice::Subtitle, met);
    // The templates follow the kind of the format the row takes.
    const int format = pick.FormatIndex >= 0 ? pick.FormatIndex : Video.SelectedFormatIndex();
    // iftAny is used when neither index points at an existing format.
    TInterfaceFormatType kind = iftAny;
    if (format >= 0 && static_cast<size_t>(format) < Video.InterfaceFormats().size())
        kind = Video.InterfaceFormats()[static_cast<size_t>(format)]->InterfaceFormatType();
    pick.TemplateIndex = TemplateFor(Templates.OfferedTemplates(kind), Preset.ConversionId, met);
    note(TRowChoice::Conversion, met);
    pick.Part = PartFor(Preset.Part, Video.Duration(), met);
    note(TRowChoice::Part, met);
    return pick;
}

int TPresetChoices::FormatFor(const TVideoInfo& Video, const std::optional<TFormatRule>& Rule,
                              const TInterfaceFormatList& Catalogue, bool& Met)
{
    Met = true;
    if (!Rule) {
        const int first = FirstInOrder(Video, Catalogue, [](const TInterfaceFormat&) { return true; });
        // With no rule, the catalogue's first match is used, else 0 so the video's first format is
        // taken. For a video with no formats the result is -1.
        return first >= 0 || Video.InterfaceFormats().empty() ? first : 0;
    }
    const int met =
        FirstInOrder(Video, Catalogue, [&Rule](const TInterfaceFormat& Entry) { return Rule->Accepts(Entry); });
    if (met >= 0)
        return met;
    // From here the result is only an approximation, so the format counts as unmet even when a
    // nearest match is found.
    Met = false;
    // The rule's best in the catalogue, else the catalogue's first of the kind; the video takes the
    // format of the kind nearest to it.
    const TInterfaceFormat* target = nullptr;
    for (const auto& entry : Catalogue)
        if (Rule->Accepts(*entry)) {
            target = entry.get();
            break;
        }
    // The !target condition stops at the first catalogue entry of the rule's kind; this loop runs
    // only when no entry met the rule.
    for (size_t i = 0; !target && i < Catalogue.size(); ++i)
        if (Catalogue[i]->InterfaceFormatType() == Rule->Kind)
            target = Catalogue[i].get();
    return target ? TCommonChoices::FormatFor(Video, target->Index(), Rule->Kind, Catalogue) : -1;
}

int TPresetChoices::SubtitleFor(const TVideoInfo& Video, const std::optional<QStringList>& Languages,
                                const QString& PreferedSubLang, bool& Met)
{
    Met = true;
    const QList<TSubtitleItem>& subtitles = Video.Subtitles();
    // No subtitle list leaves nothing to pick, and Met stays true.
    if (subtitles.isEmpty())
        return -1;
    int none = -1;
    for (qsizetype i = 0; i < subtitles.size() && none < 0; ++i)
        if (subtitles[i].Code.isEmpty())
            none = static_cast<int>(i);
    if (!Languages) {
        for (qsizetype i = 0; i < subtitles.size(); ++i)
            if (subtitles[i].Code == PreferedSubLang)
                return static_cast<int>(i);
        // Without a preferred-language match, "No subtitles" is used if the video lists it, else
        // its first entry.
        return none >= 0 ? none : 0;
    }
    // Languages are tried in the preset's order, each with the variant fallback, so ["de", "en"]
    // takes "en-US" only when no form of "de" is offered.
    for (const QString& language : *Languages) {
        TSubtitleItem wanted;
        wanted.Code = language;
        const int offered = TCommonChoices::SubtitleFor(Video, wanted);
        if (offered >= 0)
            return offered;
    }
    // An empty language list asks for no subtitles, so falling back to "No subtitles" satisfies
    // it.
    Met = Languages->isEmpty();
    return none >= 0 ? none : 0;
}

int TPresetChoices::TemplateFor(const std::vector<const TEncodingTemplate*>& Offered, const std::optional<qint32>& Id,
                                bool& Met)
{
    // The first template that is no conversion is remembered as the fallback while the loop
    // searches for Id.
    int none = -1;
    for (size_t i = 0; i < Offered.size(); ++i) {
        if (Id && Offered[i]->Id() == *Id) {
            Met = true;
            return static_cast<int>(i);
        }
        if (none < 0 && !Offered[i]->IsConversion())
            none = static_cast<int>(i);
    }
    // Asking for nothing, or for the built-in template, is satisfied by the fallback; any other
    // missing Id is unmet. The fallback is 0 when every offered template is a conversion.
    Met = !Id || *Id == TEncodingTemplate::kBuiltInId;
    return std::max(none, 0);
}

TTimeRange TPresetChoices::PartFor(const std::optional<TTimeRange>& Part, qint64 Duration, bool& Met)
{
    Met = true;
    if (!Part)
        return TTimeRange();
    TTimeRange part = Part->Checked();
    // A start at or past a known end cannot be downloaded at all, so the whole video is used and
    // the part counts as unmet.
    if (Duration > 0 && part.From >= Duration) {
        Met = false;
        return TTimeRange();
    }
    // An end at or beyond the video's length becomes "to the end", as Read does for an end typed
    // equal to the length.
    if (Duration > 0 && part.To >= Duration)
        part.To = -1;
    return part.IsWhole() ? TTimeRange() : part;
}
