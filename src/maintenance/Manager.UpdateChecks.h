#pragma once

#include <QString>

class IUpdateChecksHost;

// The update checks of a start and of the menu, one chain behind the progress dialog: the
// program's own version first; unless the maker publishes a newer one, youtube-dl's, then yt-dlp's
// (an Abort of the youtube-dl check skips yt-dlp). The host learns when the chain has ended.
class TUpdateChecks {
public:
    TUpdateChecks(IUpdateChecksHost& Host, const QString& AppDataFolder);

    // A turn of a delay timer before a check; true from the fifth turn on. The turns of both
    // timers count together and never start again.
    bool DelayOver();

    // The whole chain, the program first; AbortAllowed enables the progress dialog's Abort button.
    void CheckProgramUpdate(bool AbortAllowed);
    // The engine checks, youtube-dl first; the yt-dlp check follows unless the user aborted.
    void CheckYoutubeDlUpdate(bool AbortAllowed);
    // BackToStable: the user just went back from the nightly builds to the stable channel, whose
    // latest release is offered even when it is older than the installed build.
    void CheckYtDlpUpdate(bool AbortAllowed, bool BackToStable = false);

private:
    // The yt-dlp check inside an engine check's progress scope.
    void CheckYtDlp(bool AbortAllowed, bool BackToStable = false);
    // Raises the main window and ends the chain, once the progress dialog is closed.
    void EngineChecksEnded();

    IUpdateChecksHost& FHost;
    QString FAppDataFolder;
    int FDelayCounter = 0;
};
