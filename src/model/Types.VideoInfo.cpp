/*
 * Gives bounds-checked access to the video's selected format and subtitle, and sets the first
 * choices for a newly extracted video. The selection indexes are plain integers into the owned
 * lists and may be out of range. Every accessor here checks them first, rather than trusting them.
 */
#include "model/Types.VideoInfo.h"

bool TVideoInfo::HasSelectedFormat() const
{
    return FSelectedFormatIndex >= 0 && static_cast<size_t>(FSelectedFormatIndex) < FInterfaceFormats.size();
}

const TInterfaceFormat* TVideoInfo::SelectedFormat() const
{
    return HasSelectedFormat() ? FInterfaceFormats[static_cast<size_t>(FSelectedFormatIndex)].get() : nullptr;
}

TInterfaceFormat* TVideoInfo::SelectedFormat()
{
    return HasSelectedFormat() ? FInterfaceFormats[static_cast<size_t>(FSelectedFormatIndex)].get() : nullptr;
}

bool TVideoInfo::DoesSelectedFormatSupportSubtitles() const
{
    const TInterfaceFormat* selected = SelectedFormat();
    // With nothing selected, subtitles are not ruled out.
    if (!selected)
        return true;
    const TFormat* format = selected->Format();
    // An entry with no engine format also counts as supporting subtitles; only an audio file type
    // rules them out.
    return !format || format->FileType() != ftAudio;
}

void TVideoInfo::SelectedSubtite(TSubtitleItem& Item) const
{
    if (FSelectedSubtitleIndex >= 0 && FSelectedSubtitleIndex < FSubtitles.size())
        Item = FSubtitles[FSelectedSubtitleIndex];
}

void TVideoInfo::PreselectChoices(const TInterfaceFormatList& Catalogue, const QString& PreferedSubLang)
{
    // Both indexes start at 0, so the first entry is used when nothing below matches, even if that
    // list is empty.
    FSelectedFormatIndex = 0;
    FSelectedSubtitleIndex = 0;
    for (qsizetype i = 0; i < FSubtitles.size(); ++i) {
        if (FSubtitles[i].Code == PreferedSubLang) {
            FSelectedSubtitleIndex = static_cast<qint32>(i);
            break;
        }
    }
    // The catalogue loop is on the outside, so the catalogue's order decides the choice rather
    // than the video's own order.
    for (const auto& entry : Catalogue) {
        for (size_t i = 0; i < FInterfaceFormats.size(); ++i) {
            if (FInterfaceFormats[i]->Index() == entry->Index()) {
                FSelectedFormatIndex = static_cast<qint32>(i);
                return;
            }
        }
    }
}
