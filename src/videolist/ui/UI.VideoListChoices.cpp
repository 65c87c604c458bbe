/*
 * Builds the offers a chooser shows when several rows are edited at once. Each method gathers its
 * entries from the rows still in the list and marks the pressed row's own entry as Current. It
 * also returns a Pick closure that applies a chosen entry later. The closures hold the list by
 * reference but copy the serials and entries, so a pick made after rows went or moved finds each
 * row again by serial through ForEachRow. FPressed is resolved to an index once, in the
 * constructor, and every method then uses that index as it stands.
 */
#include "videolist/ui/UI.VideoListChoices.h"

#include "commandline/Types.DownloadContext.h"
#include "model/DataAccess.EncodingTemplates.h"
#include "model/DataAccess.Formats.h"
#include "model/Types.PresetList.h"
#include "model/Types.VideoInfo.h"
#include "model/Utils.CommonChoices.h"
#include "model/Utils.PresetChoices.h"
#include "shell/Main.Session.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoRowLayout.h"
#include "videolist/ui/UI.VideoUIItem.h"

#include <algorithm>
#include <utility>

using TPart = TVideoRowLayout::TPart;

namespace {

// Applies a pick to each row of Rows still in the list whose Part can take it now.
template <class TApply> void ForEachRow(TVideoListModel& List, const QList<quint64>& Rows, TPart Part, TApply Apply)
{
    // Rows are found by serial on every pick, not by a stored index, because removing a row shifts
    // the indexes of all rows after it.
    for (const quint64 serial : Rows) {
        // A serial no longer in the list gives -1 and that row is skipped.
        const int row = List.IndexOfSerial(serial);
        if (row < 0)
            continue;
        TVideoUIItem& item = List.Item(row);
        // A row whose part is disabled at the moment of the pick is left as it is.
        if (TVideoRowLayout::IsEnabled(item, Part))
            Apply(item);
    }
}

} // namespace

// The serial becomes an index here, once; it is -1 when the pressed row is not in the list.
TVideoListChoices::TVideoListChoices(TVideoListModel& List, const QList<quint64>& Rows, quint64 Pressed)
    : FList(List)
    , FRows(Rows)
    , FPressed(List.IndexOfSerial(Pressed))
{
}

std::vector<TVideoInfo*> TVideoListChoices::Videos() const
{
    // Rows gone since construction are dropped, so the vector can be shorter than FRows; the
    // pointers point into the list's own rows.
    std::vector<TVideoInfo*> videos;
    for (const quint64 serial : FRows)
        if (const int row = FList.IndexOfSerial(serial); row >= 0)
            videos.push_back(&FList.Info(row));
    return videos;
}

TVideoListChoices::TOffer<QList<TInterfaceFormat*>> TVideoListChoices::Formats() const
{
    const std::vector<TVideoInfo*> videos = Videos();
    const TSession& session = FList.Session();
    TOffer<QList<TInterfaceFormat*>> offer;
    offer.Entries = TCommonChoices::Formats(videos, session.FormatDataAccess().InterfaceFormats());
    // What a pick means, kept apart from the rows' own formats, which go with their rows.
    QList<std::pair<qint32, TInterfaceFormatType>> entries;
    // Pick captures only these index and type pairs, never the format pointers held in Entries.
    for (const TInterfaceFormat* format : offer.Entries)
        entries.append({format->Index(), format->InterfaceFormatType()});
    // Current becomes the position of the entry whose index equals the pressed row's selected
    // format; the loop keeps the last match, and with no match Current stays 0.
    if (const TInterfaceFormat* chosen = FPressed >= 0 ? FList.Info(FPressed).SelectedFormat() : nullptr)
        for (qsizetype i = 0; i < entries.size(); ++i)
            if (entries[i].first == chosen->Index())
                offer.Current = static_cast<int>(i);
    // The list is held by reference, so it must outlive the closure; the serials and entries are
    // copies taken now.
    offer.Pick = [&list = FList, rows = FRows, entries](int Index) {
        // An index outside the offered entries does nothing.
        if (Index < 0 || Index >= entries.size())
            return;
        const TInterfaceFormatList& catalogue = list.Session().FormatDataAccess().InterfaceFormats();
        ForEachRow(list, rows, TPart::FormatBtn, [&](TVideoUIItem& Item) {
            // Each row maps the picked index and type to a format of its own; a negative result
            // means none fits, and a row already on that format is not selected again.
            const int own =
                TCommonChoices::FormatFor(Item.Video(), entries[Index].first, entries[Index].second, catalogue);
            if (own >= 0 && own != Item.Video().SelectedFormatIndex())
                Item.HandleFormatSelected(own);
        });
    };
    return offer;
}

TVideoListChoices::TOffer<QList<TSubtitleItem>> TVideoListChoices::Subtitles() const
{
    const std::vector<TVideoInfo*> videos = Videos();
    TOffer<QList<TSubtitleItem>> offer;
    offer.Entries = TCommonChoices::Subtitles(videos, FList.Session().KnownLangCodes());
    if (FPressed >= 0) {
        TSubtitleItem chosen;
        // The pressed row's subtitle is read into chosen and matched to the entries by Code alone.
        FList.Info(FPressed).SelectedSubtite(chosen);
        for (qsizetype i = 0; i < offer.Entries.size(); ++i)
            if (offer.Entries[i].Code == chosen.Code)
                offer.Current = static_cast<int>(i);
    }
    // The entries are copied into the closure so that a later pick still refers to what was shown.
    offer.Pick = [&list = FList, rows = FRows, subtitles = offer.Entries](int Index) {
        if (Index < 0 || Index >= subtitles.size())
            return;
        ForEachRow(list, rows, TPart::SubtitleBtn, [&](TVideoUIItem& Item) {
            const int own = TCommonChoices::SubtitleFor(Item.Video(), subtitles[Index]);
            if (own >= 0 && own != Item.Video().SelectedSubtitleIndex())
                Item.HandleSubtitleSelected(own);
        });
    };
    return offer;
}

TVideoListChoices::TOffer<std::vector<const TEncodingTemplate*>> TVideoListChoices::Templates() const
{
    // This holds one list of templates for each row still present, in the order of FRows.
    std::vector<std::vector<const TEncodingTemplate*>> offered;
    for (const quint64 serial : FRows)
        if (const int row = FList.IndexOfSerial(serial); row >= 0)
            offered.push_back(FList.Item(row).EncodingTemplates());
    TOffer<std::vector<const TEncodingTemplate*>> offer;
    // The catalogue's templates live as long as the program.
    offer.Entries = TCommonChoices::Templates(offered, FList.Session().EncodingTemplateDataAccess().Templates());
    // Templates are matched by Id, not by pointer.
    if (const TEncodingTemplate* chosen = FPressed >= 0 ? FList.Item(FPressed).SelectedEncodingTemplate() : nullptr)
        for (size_t i = 0; i < offer.Entries.size(); ++i)
            if (offer.Entries[i]->Id() == chosen->Id())
                offer.Current = static_cast<int>(i);
    offer.Pick = [&list = FList, rows = FRows, templates = offer.Entries](int Index) {
        if (Index < 0 || static_cast<size_t>(Index) >= templates.size())
            return;
        ForEachRow(list, rows, TPart::EncodingBtn, [&](TVideoUIItem& Item) {
            // TemplateFor gives the row's own position of the picked template; a negative result
            // means the row has no such template.
            const int own =
                TCommonChoices::TemplateFor(Item.EncodingTemplates(), *templates[static_cast<size_t>(Index)]);
            if (own >= 0 && own != Item.SelectedEncodingIndex())
                Item.HandleEncodingSelected(own);
        });
    };
    return offer;
}

TVideoListChoices::TOffer<QStringList> TVideoListChoices::Presets() const
{
    TOffer<QStringList> offer;
    const TPresetList* presets = FList.Session().DownloadContext().PresetList();
    // Without a preset list the offer has no entries, Current 0 and an empty Pick.
    if (!presets)
        return offer;
    // Found again by id when picked: Settings → Presets may have changed the list meanwhile.
    QStringList ids;
    for (const TPreset& preset : presets->Presets()) {
        offer.Entries.append(TPresetList::ShownName(preset));
        ids.append(preset.Id);
    }
    // Unlike the other offers, Current is -1 when the pressed row is gone, and it is otherwise the
    // row's PresetIndex as it stands.
    offer.Current = FPressed >= 0 ? FList.Item(FPressed).PresetIndex() : -1;
    offer.Pick = [&list = FList, rows = FRows, ids](int Index) {
        if (Index < 0 || Index >= ids.size())
            return;
        // The preset list is read again at pick time, and an id it no longer has ends the pick
        // with no row changed.
        const TPresetList* current = list.Session().DownloadContext().PresetList();
        const TPreset* preset = current ? current->Find(ids[Index]) : nullptr;
        if (!preset)
            return;
        ForEachRow(list, rows, TPart::PresetBtn, [&](TVideoUIItem& Item) { Item.ApplyPreset(*preset); });
    };
    return offer;
}

TVideoListChoices::TPartOffer TVideoListChoices::Parts() const
{
    TPartOffer offer;
    for (const TVideoInfo* video : Videos()) {
        // One video of unknown length sets Duration to 0 and stops the scan. For example, lengths
        // 120 and 300 give 300, while 120, 0 and 300 give 0.
        if (video->Duration() <= 0) {
            offer.Duration = 0;
            break;
        }
        offer.Duration = std::max(offer.Duration, video->Duration());
    }
    if (FPressed >= 0)
        offer.Current = FList.Item(FPressed).Part();
    offer.Pick = [&list = FList, rows = FRows](const TTimeRange& Part) {
        ForEachRow(list, rows, TPart::PartBtn, [&](TVideoUIItem& Item) {
            bool met = false;
            // PartFor fits the picked range to each row's own duration before the row takes it.
            Item.HandlePartSelected(TPresetChoices::PartFor(Part, Item.Video().Duration(), met));
        });
    };
    return offer;
}
