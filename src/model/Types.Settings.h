#pragma once

#include "base/Types.Enums.h"

#include <QString>

// The user's settings: one live object shared by the whole program (see TSettingsManager).
class TSettings {
public:
    QString OutputFolderPath;
    int ProcessCount = 0;
    bool CheckUpdateAtStart = false;
    bool CheckBackendAtStart = false;
    QString PreferedSubLang;
    QString PreferedFormatCode;
    bool ShowImage = false;
    TOverwrite Overwrite = owOverwrite;
    int SpeedLimit = 0;
    bool UseUserName = false;
    QString UserName;
    QString Password;
    QString Proxy;
    bool UseYoutubeDl = false;
    int SkinIndex = 0;
    // The browser whose cookies the engine reads ("firefox", "chrome", ...); empty for none.
    QString CookiesFromBrowser;
    // The browser's profile; empty for its default one.
    QString CookiesBrowserProfile;
    // A cookies file in the Netscape format; empty for none.
    QString CookiesFile;
    // The engine and version ("yt-dlp 2023.03.04") for which the user declined the update of an
    // old engine at start; that engine is not named again.
    QString DeclinedEngineUpdate;
    // The list is written to list.nvf after each change and read again at start.
    bool KeepList = false;
    // A step of a download that shows no progress for this many minutes is ended; 0 = never.
    int StallMinutes = 0;
    // A finished download's video is written to archive.txt, and videos found there are marked.
    bool RememberDownloaded = false;
    // A desktop notification tells of a download or a batch that ended while the window was not
    // the active one.
    bool NotifyWhenDone = false;
    // Links copied to the clipboard in other programs are added as a paste adds them.
    bool WatchClipboard = false;

    bool operator==(const TSettings&) const = default;
};
