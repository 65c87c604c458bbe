#pragma once

#include "model/Types.SubtitleItem.h"
#include "model/Types.TimeRange.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TEncodingTemplate;
class TInterfaceFormat;

// What only a window can do for a row: ask the user, and open the choosers of its format,
// subtitle, conversion, part and preset. The main window serves it; the list of videos hands it
// to its rows.
class IVideoRowDialogs {
public:
    using TSelected = std::function<void(int Index)>;
    using TPartSelected = std::function<void(const TTimeRange& Part)>;

    virtual ~IVideoRowDialogs() = default;

    // Asks Question with Yes and No ("Confirm"); true for Yes.
    virtual bool Ask(const QString& Question) = 0;
    // The three choosers: filled with the list and the current index; every pick calls Selected.
    virtual void OpenFormatSelection(const QList<TInterfaceFormat*>& Formats, int Index, TSelected Selected) = 0;
    virtual void OpenSubtitleSelection(const QList<TSubtitleItem>& Subtitles, int Index, TSelected Selected) = 0;
    virtual void OpenEncodingSelection(const std::vector<const TEncodingTemplate*>& Templates, int Index,
                                       TSelected Selected) = 0;
    // "Part of the video": for a video of Duration seconds (0: unknown), showing Part; a part the
    // user sets calls Selected.
    virtual void OpenPartSelection(qint64 Duration, const TTimeRange& Part, TPartSelected Selected) = 0;
    // The preset chooser: the presets' names and the current one (-1 for none).
    virtual void OpenPresetSelection(const QStringList& Names, int Index, TSelected Selected) = 0;
    // "Show the command": the command a row's download would run, and who set each part of it.
    virtual void ShowCommand(const QString& Title, const QString& Text) = 0;
};
