#pragma once

#include "model/Types.Preset.h"

#include <QString>
#include <QWidget>

class IUserInteraction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class TPresetList;
class TPresetStore;

// Settings → Presets: the user's presets in their order, the default one marked; Add, Duplicate,
// Delete and Make default, the fields of the selected preset with Save preset, Export and Import.
// Every change is written to the presets file at once (the settings window's Save and Close do
// not reach it); one that cannot be made or written changes nothing and says why.
class TPresetsPage : public QWidget {
    Q_OBJECT
public:
    TPresetsPage(TPresetStore& Store, IUserInteraction& Interaction, QWidget* Parent);

    void AddBtnClick();
    void DuplicateBtnClick();
    void DeleteBtnClick();
    void DefaultBtnClick();
    // Takes the fields into the selected preset (its name too) and writes the list.
    void SavePresetBtnClick();
    void ExportBtnClick();
    void ImportBtnClick();

    // The preset the list has selected; empty when none.
    QString SelectedId() const;

private:
    // Shows the store's list, the preset of Id selected (else the first).
    void FillList(const QString& Id);
    void ShowPreset(const TPreset* Preset);
    // The selected preset with the fields' values.
    TPreset FromFields(const TPreset& Preset) const;
    // Writes List, or tells why not; true when written.
    bool Keep(const TPresetList& List);
    void Tell(const QString& Text) const;

    TPresetStore& FStore;
    IUserInteraction& FInteraction;
    QListWidget* FList = nullptr;
    QLineEdit* FNameEdit = nullptr;
    QComboBox* FKindList = nullptr;
    QSpinBox* FHeightSpin = nullptr;
    QComboBox* FContainerList = nullptr;
    QCheckBox* FNoSubtitlesCheck = nullptr;
    QLineEdit* FLanguagesEdit = nullptr;
    QLineEdit* FFolderEdit = nullptr;
    QLineEdit* FOptionsEdit = nullptr;
};
