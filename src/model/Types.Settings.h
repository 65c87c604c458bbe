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
    // The list is kept in list.db, each change written soon after, and shown again at start.
    bool KeepList = false;
    // A step of a download that shows no progress for this many minutes is ended; 0 = never.
    int StallMinutes = 0;
    // The engine and version ("yt-dlp 2026.06.09") for which the user declined to install deno at
    // start; that engine is not asked about again.
    QString DeclinedDenoInstall;
    // Where yt-dlp's updates come from: kStableChannel or kNightlyChannel.
    QString EngineChannel;
    // The nightly channel was chosen to get past a site's change until the stable releases catch
    // up: the update check then offers the way back.
    bool NightlyForNow = false;
    // Every engine run waits between its requests, for sites that limit how many come at once.
    bool PauseBetweenRequests = false;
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
    // Which extra engine options the user was told at start that they are left out: a hash of the
    // text told of, so that the same text is told of once.
    QString RefusedOptionsTold;
    // A finished download's video is written to archive.txt, and videos found there are marked.
    bool RememberDownloaded = false;
    // A desktop notification tells of a download or a batch that ended while the window was not
    // the active one.
    bool NotifyWhenDone = false;
    // Links copied to the clipboard in other programs are added as a paste adds them.
    bool WatchClipboard = false;
    // The language of the interface as its catalogue is named ("de", "pt_BR"); empty for the
    // system's.
    QString Language;

    bool operator==(const TSettings&) const = default;

    static inline const QString kStableChannel = QStringLiteral("stable");
    static inline const QString kNightlyChannel = QStringLiteral("nightly");
    // Whether yt-dlp's nightly builds are asked for; anything but "nightly" is the stable channel.
    bool NightlyEngine() const { return EngineChannel.compare(kNightlyChannel, Qt::CaseInsensitive) == 0; }
};
