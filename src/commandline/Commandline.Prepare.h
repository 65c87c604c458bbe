#pragma once

#include "model/Types.Preset.h"
#include "model/Types.TimeRange.h"
#include "model/Types.VideoInfo.h"

#include <QString>

#include <memory>

class TCommandLine;
class TEncodingTemplate;
class TFormat;
struct TDownloadContext;

// The command steps of Video's download: its chosen format and subtitle, converted with Template
// (null or "Do not convert" for none). A video read from an export file names its format by the
// code only, so its format is looked up in the catalogue. Null with the reason in ErrorMsg.
// ResumeStub, when given, names the temporary files instead of a new GUID: those an interrupted
// download of the same choices left, which the engine then continues. Part: the part of the video
// to download. Preset: the preset the row follows (null for none), whose settings take the place of
// the settings'; RowPreset: which of the choices the row made on its own since it took the preset.
std::unique_ptr<TCommandLine> PrepareCommandLine(const TVideoInfo& Video, const TEncodingTemplate* Template,
                                                 const TDownloadContext& Context, QString& ErrorMsg,
                                                 const QString& ResumeStub = {}, const TTimeRange& Part = {},
                                                 const TPreset* Preset = nullptr, const TRowPreset& RowPreset = {});

// The first engine format of the catalogue whose code is FormatCode, compared whole; null when none.
const TFormat* FindCatalogueFormat(const TInterfaceFormatList& Catalogue, const QString& FormatCode);
