#pragma once

#include "base/Types.Enums.h"

#include <QString>

// What the batch manager needs from the list of videos. It knows the rows of the list by index
// only, so its cases run with a small host of their own, without a list or a window.
class IBatchModeHost {
public:
    virtual ~IBatchModeHost() = default;

    virtual int ItemCount() const = 0;
    // The download state of row ItemIndex; idle for an index that is no row.
    virtual TDownloadState ItemState(int ItemIndex) const = 0;
    // Shows the queued look of row ItemIndex and prepares its command steps for the batch; a row
    // that was prepared is appended to the manager's ItemsToLaunch. False with the reason.
    virtual bool PrepareItem(int ItemIndex, QString& ErrorMsg) = 0;
    // Starts the download of row ItemIndex; it may end (and report its end) before this returns.
    virtual void LaunchItem(int ItemIndex) = 0;
    // Stops a download that runs in row ItemIndex, and shows the row's normal look.
    virtual void StopItem(int ItemIndex) = 0;
    // Shows the normal look of row ItemIndex; its icon and texts stay.
    virtual void ShowItemNormal(int ItemIndex) = 0;
    virtual void ScrollToItem(int ItemIndex) = 0;

    // The window's look while a batch runs (the commands that change the list are off), and after it.
    virtual void BatchModeDisableUI() = 0;
    virtual void BatchModeEnableUI() = 0;
    virtual void AddToLog(const QString& Msg, TLogType LogType) = 0;
    // The site pushed back on Refused downloads in a row: the queue is held until it is resumed
    // or stopped.
    virtual void QueueHeld(int Refused) = 0;
};
