#pragma once

#include "model/Types.Enums.h"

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

    bool operator==(const TSettings&) const = default;
};
