#pragma once

#include "model/Types.Preset.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

// The user's presets in their order, one of them the default for new rows. Every edit keeps the
// list whole: at least one preset, names unique (whatever their case), ids unique and never
// changed, the default one of them. An edit that cannot be made changes nothing and says why.
class TPresetList {
    Q_DECLARE_TR_FUNCTIONS(TPresetList)

public:
    // Far above what anyone keeps; a file with more is refused.
    static constexpr int kMaxPresets = 200;
    static constexpr int kMaxNameLength = 100;

    // The ids of the built-in presets, which a list made anew holds.
    static inline const QString kVideoBestId = QStringLiteral("video-best");
    static inline const QString kAudioOnlyId = QStringLiteral("audio-only");
    static inline const QString kVideo720Id = QStringLiteral("video-720p-subtitles");

    // "Video (best)" (the default), "Audio only" (best M4A audio, no subtitles) and "Video 720p
    // with subtitles" (in PreferedSubLang), named in English as they are kept.
    static TPresetList BuiltIns(const QString& PreferedSubLang);
    // A preset's name as shown: a built-in one that keeps its English name in the language of the
    // moment, every other as the user named it.
    static QString ShownName(const TPreset& Preset);

    const std::vector<TPreset>& Presets() const { return FPresets; }
    const QString& DefaultId() const { return FDefaultId; }
    // Null when no preset has the id, or the name (compared without regard to case).
    const TPreset* Find(const QString& Id) const;
    const TPreset* FindByName(const QString& Name) const;
    // The default preset; null only for a list that holds none (a list being read).
    const TPreset* Default() const { return Find(FDefaultId); }

    // Appends Preset; one without an id, or with one taken, gets a new one (Id: the one it got).
    bool Add(const TPreset& Preset, QString& ErrorMsg, QString* Id = nullptr);
    // Replaces the preset of Preset's id by Preset, in its place.
    bool Update(const TPreset& Preset, QString& ErrorMsg);
    bool Rename(const QString& Id, const QString& Name, QString& ErrorMsg);
    // A copy after the preset, named "Name (copy)" (or the first free "Name (copy N)"), with an
    // id of its own.
    bool Duplicate(const QString& Id, QString& NewId, QString& ErrorMsg);
    // The last preset stays; a default removed leaves the first preset the default.
    bool Remove(const QString& Id, QString& ErrorMsg);
    bool SetDefault(const QString& Id, QString& ErrorMsg);

    // Name, or the first of "Name (2)", "Name (3)", ... that no preset has.
    QString FreeName(const QString& Name) const;
    // A name a preset can have: not empty, not longer than kMaxNameLength, no control characters.
    static bool CheckName(const QString& Name, QString& ErrorMsg);
    // An id made anew, unlike any other.
    static QString NewId();
    // Letters, digits, "-" and "_", 1 to 64 of them.
    static bool IsValidId(const QString& Id);

    bool operator==(const TPresetList&) const = default;

private:
    // A name no other preset than Id's has; false with the reason.
    bool NameIsFree(const QString& Name, const QString& Id, QString& ErrorMsg) const;
    std::vector<TPreset>::iterator At(const QString& Id);

    std::vector<TPreset> FPresets;
    QString FDefaultId;
};
