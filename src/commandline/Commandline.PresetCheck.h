#pragma once

#include "model/Types.Preset.h"

#include <QCoreApplication>
#include <QString>

// Whether a preset can be kept and used, whoever made it: the settings window, the presets file or
// a file to import, which may come from anyone. Its extra engine options are refused as those of
// Settings → Downloads are; every other value is checked for what it may hold.
class TPresetCheck {
    Q_DECLARE_TR_FUNCTIONS(TPresetCheck)

public:
    static constexpr int kMaxLanguages = 20;
    static constexpr int kMaxLanguageLength = 20;
    static constexpr int kMaxHeight = 10000;
    // Ten years: far beyond any video, far inside any arithmetic.
    static constexpr qint64 kMaxSeconds = 10LL * 366 * 24 * 3600;
    static constexpr int kMaxFolderLength = 4096;
    static constexpr int kMaxOptionsLength = 4096;

    // False with a message that names the preset and what is wrong.
    static bool Check(const TPreset& Preset, QString& ErrorMsg);
    // A subtitle language code as the engines name them ("en", "pt-BR", "zh_Hans").
    static bool IsLanguageCode(const QString& Code);
};
