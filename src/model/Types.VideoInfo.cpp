#include "model/Types.VideoInfo.h"

TInterfaceFormat* TVideoInfo::SelectedFormat() const
{
    if (FSelectedFormatIndex < 0 || static_cast<size_t>(FSelectedFormatIndex) >= FInterfaceFormats.size())
        return nullptr;
    return FInterfaceFormats[static_cast<size_t>(FSelectedFormatIndex)].get();
}

bool TVideoInfo::DoesSelectedFormatSupportSubtitles() const
{
    TInterfaceFormat* selected = SelectedFormat();
    if (!selected)
        return true;
    const TFormat* format = selected->Format();
    return !format || format->FileType() != ftAudio;
}

void TVideoInfo::SelectedSubtite(TSubtitleItem& Item) const
{
    if (FSelectedSubtitleIndex >= 0 && FSelectedSubtitleIndex < FSubtitles.size())
        Item = FSubtitles[FSelectedSubtitleIndex];
}
