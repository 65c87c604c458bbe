// presets.json and the files of Import as the presets store reads them. A file that is taken holds
// presets that pass their check and a list the store can keep, and what the writer makes of them
// reads back to the same presets.
#include "FuzzCommon.h"

#include "commandline/Commandline.PresetCheck.h"
#include "maintenance/Exim.PresetsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    std::vector<TPreset> presets;
    QString defaultId;
    QString error;
    if (!TPresetsFile::Read(Fuzz::Bytes(Data, Size), presets, defaultId, error)) {
        Fuzz::Require(!error.isEmpty(), "a refused file says why");
        return 0;
    }
    Fuzz::Require(presets.size() <= static_cast<size_t>(TPresetList::kMaxPresets), "no more presets than a list holds");
    for (const TPreset& preset : presets)
        Fuzz::Require(TPresetCheck::Check(preset, error), "every preset taken passes its check");

    std::vector<TPreset> again;
    QString againDefault;
    Fuzz::Require(TPresetsFile::Read(TPresetsFile::Write(presets, defaultId), again, againDefault, error),
                  "what the writer makes of a file is read again");
    Fuzz::Require(again == presets && againDefault == defaultId, "the presets read back as they were");
    return 0;
}
