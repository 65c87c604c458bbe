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
    // What the engine does with each file: chapter marks, one file per chapter, tags (title, artist,
    // date, description) and the preview picture as cover.
    bool EmbedChapters = false;
    bool SplitChapters = false;
    bool EmbedMetadata = false;
    bool EmbedThumbnail = false;
    // SponsorBlock categories, comma-separated ("sponsor,intro"), cut out of the file or marked as
    // chapters; empty for none.
    QString SponsorBlockRemove;
    QString SponsorBlockMark;
    // The user's own engine options, one line split as a shell would; they reach the engine's
    // private config file after the program's own.
    QString ExtraEngineOptions;

    bool operator==(const TSettings&) const = default;
};
