#pragma once

#include "base/Types.Enums.h"

#include <QString>

class IDownloadHost;
class IUserInteraction;
class IVideoRowDialogs;

// What a video row cannot know itself: the list it stands in, the batch, the log list, the desktop
// and the window's dialogs. The list of videos serves it, so a row can be tested with a small host
// of its own.
class IVideoRowHost {
public:
    virtual ~IVideoRowHost() = default;

    // What the row's download process asks: the programs, the transcripts' folder, the file moves.
    virtual IDownloadHost& DownloadHost() = 0;
    // Opens the folder of a finished file.
    virtual IUserInteraction& Interaction() = 0;
    // The questions and choosers of the window that shows the row.
    virtual IVideoRowDialogs& Dialogs() = 0;

    // Removes row Index from the list, and with it the row that asks.
    virtual void DeleteVideoUIItem(int Index) = 0;
    // Whether a batch runs: its rows wait in the queued look and are stopped by Stop All only.
    virtual bool IsBatchDownloadMode() const = 0;
    // The download of row ItemIndex ended (once per download), after the row shows how.
    virtual void DownloadEnded(int ItemIndex, TDownloadEnd How) = 0;
    virtual void AddToLog(const QString& Msg, TLogType LogType) = 0;

    // Row ItemIndex shows something new: its look, icon, texts, bar or choices.
    virtual void RowChanged(int ItemIndex) = 0;
    // What the kept list holds of row ItemIndex changed: a choice, or a download began or ended.
    virtual void KeptStateChanged(int /*ItemIndex*/) {}
};
