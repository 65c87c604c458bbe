#pragma once

#include "model/Types.SubtitleItem.h"
#include "model/Types.TimeRange.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <vector>

class TEncodingTemplate;
class TInterfaceFormat;
class TVideoInfo;
class TVideoListModel;

// What the choosers offer several rows of the list at once: the formats, subtitles or conversions
// the rows have in common, the presets, the part of the video; the entry the pressed row has
// chosen, and what a pick does. Each pick
// reaches the rows chosen when the chooser opened that can still take it, found again by their
// serial numbers: a row that went meanwhile is left out.
class TVideoListChoices {
public:
    using TPick = std::function<void(int Index)>;
    template <typename TEntries> struct TOffer {
        TEntries Entries;
        // The pressed row's choice among Entries; 0 when it has none of them.
        int Current = 0;
        TPick Pick;
    };

    // Rows: the serial numbers of the rows the choice is for; Pressed: the one the user pressed.
    TVideoListChoices(TVideoListModel& List, const QList<quint64>& Rows, quint64 Pressed);

    TOffer<QList<TInterfaceFormat*>> Formats() const;
    TOffer<QList<TSubtitleItem>> Subtitles() const;
    TOffer<std::vector<const TEncodingTemplate*>> Templates() const;
    // The presets by name; each row takes its nearest match of the one picked.
    TOffer<QStringList> Presets() const;
    // "Part of the video" for rows of different lengths: offered up to the longest of them (0 when
    // one is of unknown length), each row takes as much of the part as it has.
    struct TPartOffer {
        qint64 Duration = 0;
        TTimeRange Current;
        std::function<void(const TTimeRange& Part)> Pick;
    };
    TPartOffer Parts() const;

private:
    // The videos of the rows still in the list.
    std::vector<TVideoInfo*> Videos() const;

    TVideoListModel& FList;
    QList<quint64> FRows;
    // The pressed row's place in the list; -1 when it went.
    int FPressed;
};
