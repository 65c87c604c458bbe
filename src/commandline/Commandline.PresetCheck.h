#pragma once

#include "model/Types.Preset.h"

#include <QCoreApplication>
#include <QString>

// Whether a preset can be kept and used, whoever made it: the settings window, the presets file or
// a file to import, which may come from anyone. Every value is checked for what it may hold; its
// extra engine options only for their length, since those that do not pass are left out when it is
// used (TExtraEngineOptions), while its other choices still serve.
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
    // The message that Preset cannot be used for Problem, naming the preset.
    static QString Refusal(const TPreset& Preset, const QString& Problem);
    // Why an output folder that came from outside (an imported preset) is not taken, as the end of
    // a sentence; empty when it is a local folder the user can write, without ".." segments, not on
    // the network and neither a system folder nor a hidden one.
    static QString OutsideFolderProblem(const QString& Folder);
    // A subtitle language code as the engines name them ("en", "pt-BR", "zh_Hans").
    static bool IsLanguageCode(const QString& Code);
};
