#pragma once

#include "model/Types.PresetList.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

// The presets as one small JSON file: the per-user presets.json and the files of Export and Import
// alike. A versioned object that names its kind, the presets in their order and, in the per-user
// file, the default. Whoever made a file, it is read with the limits of every file from outside:
// its size, the depth and number of its values, the number of presets, and each preset's check
// (TPresetCheck: the extra engine options refused as in Settings → Downloads).
class TPresetsFile {
    Q_DECLARE_TR_FUNCTIONS(TPresetsFile)

public:
    static constexpr int kVersion = 1;
    static constexpr qint64 kMaxFileBytes = 1024 * 1024;
    static constexpr int kMaxDepth = 8;
    static constexpr qint64 kMaxValues = 100000;

    // The file of Presets (all of them when Ids is empty), with the default's id when DefaultId is
    // not empty.
    static QByteArray Write(const std::vector<TPreset>& Presets, const QString& DefaultId = QString(),
                            const QStringList& Ids = QStringList());
    // The presets of a file in its order and its default's id (empty when it names none); false with
    // a message for the user when the file cannot be taken as a whole: no presets file, one of a
    // newer version, beyond a limit, or a preset that fails its check.
    static bool Read(const QByteArray& Bytes, std::vector<TPreset>& Presets, QString& DefaultId, QString& ErrorMsg);
};
