#pragma once

#include "model/Types.Settings.h"

#include <optional>

// One change of the live settings as its listeners hear it: each compares the fields it follows and
// leaves alone what did not change. The settings as first read count as a change of every field.
class TSettingsChange {
public:
    TSettingsChange() = default;
    // The settings as first read: every field counts as changed.
    explicit TSettingsChange(const TSettings& After)
        : FAfter(After)
    {
    }
    // Saved: the change comes from a save (the user's own choice), not from a settings.ini that
    // changed on disk.
    TSettingsChange(const TSettings& Before, const TSettings& After, bool Saved)
        : FBefore(Before)
        , FAfter(After)
        , FSaved(Saved)
    {
    }

    template <typename T> bool Changed(T TSettings::*Field) const
    {
        return !FBefore || (*FBefore).*Field != FAfter.*Field;
    }
    // Whether anything changed at all.
    bool Any() const { return !FBefore || *FBefore != FAfter; }
    // The settings before the change; those after it when every field counts as changed.
    const TSettings& Before() const { return FBefore ? *FBefore : FAfter; }
    const TSettings& After() const { return FAfter; }
    bool Saved() const { return FSaved; }

private:
    std::optional<TSettings> FBefore;
    TSettings FAfter;
    bool FSaved = false;
};
