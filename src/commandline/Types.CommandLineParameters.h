#pragma once

#include "model/Types.Preset.h"
#include "model/Types.TimeRange.h"

#include <QString>

class TFormat;

// What the generator needs to know about one video row to build its download.
struct TCommandLineParameters {
    // The video's link, the engine's last argument.
    QString Url;
    // The engine format of the row's selected format; null when it has none.
    const TFormat* Format = nullptr;
    // Language code of the chosen subtitle; empty for none.
    QString SubtitleCode;
    // The video's title; the final file name is made from it.
    QString Title;
    // The part of the video to download; the whole video by default.
    TTimeRange Part = {};
    // The preset the row follows; null for none. Its settings take the place of the settings', and
    // its extra engine options come before the user's.
    const TPreset* Preset = nullptr;
    // Who made each of the choices above.
    TChoiceLayers Layers = {};
    // Where the information run's answer for the link is kept (it may be gone or stale by the
    // time a step runs); empty when answers are not kept.
    QString InfoJson = {};
};
