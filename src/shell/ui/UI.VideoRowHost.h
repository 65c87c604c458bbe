#pragma once

#include "base/Types.Enums.h"
#include "model/Types.SubtitleItem.h"
#include "model/Types.TimeRange.h"

#include <QList>
#include <QString>

#include <functional>
#include <vector>

class IDownloadHost;
class IUserInteraction;
class TEncodingTemplate;
class TInterfaceFormat;

// What a video row cannot know itself: the list it stands in, the batch, the log list, the user
// and the choosers. The row knows nothing else of the main window, so a row can be tested with a
// small host of its own.
class IVideoRowHost {
public:
    using TSelected = std::function<void(int Index)>;

    virtual ~IVideoRowHost() = default;

    // What the row's download process asks: the programs, the transcripts' folder, the file moves.
    virtual IDownloadHost& DownloadHost() = 0;
    virtual IUserInteraction& Interaction() = 0;

    // Removes row Index from the list, and with it the row that asks.
    virtual void DeleteVideoUIItem(int Index) = 0;
    // Whether a batch runs: its rows wait in the queued look and are stopped by Stop All only.
    virtual bool IsBatchDownloadMode() const = 0;
    // The download of row ItemIndex ended (once per download), after the row shows how.
    virtual void DownloadEnded(int ItemIndex, TDownloadEnd How) = 0;
    virtual void AddToLog(const QString& Msg, TLogType LogType) = 0;

    // The three choosers: filled with the list and the current index; every pick calls Selected.
    virtual void OpenFormatSelection(const QList<TInterfaceFormat*>& Formats, int Index, TSelected Selected) = 0;
    virtual void OpenSubtitleSelection(const QList<TSubtitleItem>& Subtitles, int Index, TSelected Selected) = 0;
    virtual void OpenEncodingSelection(const std::vector<const TEncodingTemplate*>& Templates, int Index,
                                       TSelected Selected) = 0;
    // "Part of the video": for a video of Duration seconds (0: unknown), showing Part; a part the
    // user sets calls Selected.
    using TPartSelected = std::function<void(const TTimeRange& Part)>;
    virtual void OpenPartSelection(qint64 Duration, const TTimeRange& Part, TPartSelected Selected) = 0;

    // Row ItemIndex shows something new: its look, icon, texts, bar or choices.
    virtual void RowChanged(int ItemIndex) = 0;
    // What the kept list holds of a row changed: a choice, or a download began or ended.
    virtual void KeptStateChanged() {}
};
