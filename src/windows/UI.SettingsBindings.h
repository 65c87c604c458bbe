#pragma once

#include "model/Types.Settings.h"

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

// The controls of a settings window, each bound once to the setting it shows: Fill shows the
// settings in every bound control, Save copies every bound control back into the settings. A
// control is bound where it is made, so each setting is named in one place.
class TSettingsBindings {
public:
    using TFill = std::function<void(const TSettings& Settings)>;
    using TSave = std::function<void(TSettings& Settings)>;

    // A control that shows its setting its own way.
    void Bind(TFill Fill, TSave Save);
    void Bind(QCheckBox* Box, bool TSettings::*Field);
    void Bind(QSpinBox* Edit, int TSettings::*Field);
    // The text as typed, or trimmed.
    void Bind(QLineEdit* Edit, QString TSettings::*Field);
    void BindTrimmed(QLineEdit* Edit, QString TSettings::*Field);
    // A list whose position is the value; a value no entry has is saved as the nearest position.
    void Bind(QComboBox* List, TOverwrite TSettings::*Field);

    // In the order the controls were bound.
    void Fill(const TSettings& Settings) const;
    void Save(TSettings& Settings) const;

private:
    struct TBinding {
        TFill Fill;
        TSave Save;
    };
    std::vector<TBinding> FBindings;
};
