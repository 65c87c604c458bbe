#pragma once

#include "commandline/Types.DownloadContext.h"
#include "model/DataAccess.EncodingTemplates.h"
#include "model/DataAccess.Formats.h"
#include "model/Manager.Settings.h"
#include "model/Types.VideoInfo.h"

#include <QString>
#include <QStringList>

#include <memory>

// What a row's download is prepared from, as start-up builds it: the catalogue and templates of
// the shipped data.db, the settings of a settings.ini in Folder (output into Folder/output), the
// temporary folder Folder/tmp, the kept-files folder Folder/data/Kept files/ and a stand-in ffmpeg
// path.
class TTestDownloadContext {
public:
    explicit TTestDownloadContext(const QString& Folder);

    const TDownloadContext& Context() const { return FContext; }
    TSettingsManager& Settings() { return FSettings; }
    const TInterfaceFormatList& Catalogue() const { return FFormats.InterfaceFormats(); }

    // A video as an extraction makes it: its formats refer to the catalogue entries with these
    // titles, in this order; the subtitles "No subtitles", English and German. Nothing is chosen.
    std::unique_ptr<TVideoInfo> Video(const QStringList& FormatTitles) const;

private:
    TFormatDataAccess FFormats;
    TEncodingTemplateDataAccess FTemplates;
    TSettingsManager FSettings;
    TDownloadContext FContext;
};
