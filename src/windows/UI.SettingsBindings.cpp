#include "windows/UI.SettingsBindings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>
#include <utility>

void TSettingsBindings::Bind(TFill Fill, TSave Save)
{
    FBindings.push_back({std::move(Fill), std::move(Save)});
}

void TSettingsBindings::Bind(QCheckBox* Box, bool TSettings::*Field)
{
    Bind([Box, Field](const TSettings& Settings) { Box->setChecked(Settings.*Field); },
         [Box, Field](TSettings& Settings) { Settings.*Field = Box->isChecked(); });
}

void TSettingsBindings::Bind(QSpinBox* Edit, int TSettings::*Field)
{
    Bind([Edit, Field](const TSettings& Settings) { Edit->setValue(Settings.*Field); },
         [Edit, Field](TSettings& Settings) { Settings.*Field = Edit->value(); });
}

void TSettingsBindings::Bind(QLineEdit* Edit, QString TSettings::*Field)
{
    Bind([Edit, Field](const TSettings& Settings) { Edit->setText(Settings.*Field); },
         [Edit, Field](TSettings& Settings) { Settings.*Field = Edit->text(); });
}

void TSettingsBindings::BindTrimmed(QLineEdit* Edit, QString TSettings::*Field)
{
    Bind([Edit, Field](const TSettings& Settings) { Edit->setText(Settings.*Field); },
         [Edit, Field](TSettings& Settings) { Settings.*Field = Edit->text().trimmed(); });
}

void TSettingsBindings::Bind(QComboBox* List, TOverwrite TSettings::*Field)
{
    Bind([List, Field](const TSettings& Settings) { List->setCurrentIndex(static_cast<int>(Settings.*Field)); },
         [List, Field](TSettings& Settings) {
             Settings.*Field = static_cast<TOverwrite>(std::clamp(List->currentIndex(), 0, List->count() - 1));
         });
}

void TSettingsBindings::Fill(const TSettings& Settings) const
{
    for (const TBinding& binding : FBindings)
        binding.Fill(Settings);
}

void TSettingsBindings::Save(TSettings& Settings) const
{
    for (const TBinding& binding : FBindings)
        binding.Save(Settings);
}
