#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class TEncodingTemplateDataAccess;
class TFormatDataAccess;
class TPresetList;
class TSettingsManager;

// What every download of the run is prepared from. The session builds it once its stores are loaded
// and the list of videos hands it to each row; nothing is owned, and all of it outlives the rows.
struct TDownloadContext {
    // The settings as the user keeps them; a download reads them when it is prepared and started.
    TSettingsManager& Settings;
    QString TempFolder;
    QString FFMpegPath;
    // The format catalogue in its order, and the conversion templates.
    const TFormatDataAccess& Catalogue;
    const TEncodingTemplateDataAccess& Templates;
    // The engine's --js-runtimes value when a download is prepared ("deno:/path"); none when unset
    // or empty. The runtime is found after start, so it is asked for each time.
    std::function<QString()> JsRuntime = {};
    // Where finished files that cannot reach the output folder are kept: a folder of the user's
    // own that no clean-up and no reboot empties.
    QString KeptFilesFolder = {};
    // The SponsorBlock service the engine asks (endpoints.ini's SponsorBlockApi); none for the
    // engine's default.
    std::function<QString()> SponsorBlockApi = {};
    // The long options the engine in use knows (its --help); empty while they are not known. An
    // extra option it does not know is left out before it runs.
    std::function<QStringList()> KnownEngineOptions = {};
    // The file where the information run's answer of a link is kept; none when no answers are kept.
    std::function<QString(const QString& Link)> InfoAnswer = {};
    // The user's presets as they are now; none in a run without them (rows then follow none).
    std::function<const TPresetList*()> Presets = {};

    // The presets; null without them.
    const TPresetList* PresetList() const { return Presets ? Presets() : nullptr; }
};
