#pragma once

#include <QString>

// A subtitle choice of one video; the "No subtitles" entry has an empty Code and Format.
struct TSubtitleItem {
    QString Code;
    QString DisplayName;
    QString Format;

    bool operator==(const TSubtitleItem&) const = default;
};
