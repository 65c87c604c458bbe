/*
 * Builds a download's command steps from a video row. It gathers the row's link, format, subtitle,
 * title, part and preset into the generator's parameters. The context's optional sources supply
 * the information answer, the runtime, the SponsorBlock address and the known engine options. The
 * finished command line goes to the caller with its stall limit and kept-files folder set.
 */
#include "commandline/Commandline.Prepare.h"

#include "commandline/Commandline.Generator.h"
#include "commandline/Types.CommandLine.h"
#include "commandline/Types.DownloadContext.h"
#include "model/DataAccess.Formats.h"
#include "model/Manager.Settings.h"
#include "model/Types.Settings.h"

#include <algorithm>

const TFormat* FindCatalogueFormat(const TInterfaceFormatList& Catalogue, const QString& FormatCode)
{
    // Each entry's formats are scanned in catalogue order, so when two entries offer the same
    // code, the first entry's format is returned.
    for (const auto& entry : Catalogue)
        for (const auto& format : entry->AvailableFormats())
            if (format->FormatCode() == FormatCode)
                return format.get();
    return nullptr;
}

std::unique_ptr<TCommandLine> PrepareCommandLine(const TVideoInfo& Video, const TEncodingTemplate* Template,
                                                 const TDownloadContext& Context, QString& ErrorMsg,
                                                 const QString& ResumeStub, const TTimeRange& Part,
                                                 const TPreset* Preset, const TRowPreset& RowPreset)
{
    ErrorMsg.clear();
    TCommandLineParameters params;
    params.Url = Video.Url();
    // Each context source is a callable that may be unset; only a set one is called, and otherwise
    // the parameter or the generator keeps its default.
    if (Context.InfoAnswer)
        params.InfoJson = Context.InfoAnswer(params.Url);
    if (const TInterfaceFormat* selected = Video.SelectedFormat())
        params.Format = selected->Format();
    // The format an export file named is replaced by the catalogue's format with the same code;
    // when none matches, the download fails before the generator runs.
    if (Video.FromExportFile() && params.Format) {
        const QString code = params.Format->FormatCode();
        params.Format = FindCatalogueFormat(Context.Catalogue.InterfaceFormats(), code);
        if (!params.Format) {
            ErrorMsg = QStringLiteral("(2) Unkown format selected ") + code;
            return nullptr;
        }
    }
    TSubtitleItem subtitle;
    Video.SelectedSubtite(subtitle);
    params.SubtitleCode = subtitle.Code;
    params.Title = Video.Title();
    params.Part = Part;
    params.Preset = Preset;
    params.Layers = RowPreset.Layers(Preset);
    TCommandLineGenerator generator(Context.Settings.Settings(), Context.TempFolder, Template, Context.FFMpegPath);
    if (Context.JsRuntime)
        generator.SetJsRuntime(Context.JsRuntime());
    if (Context.SponsorBlockApi)
        generator.SetSponsorBlockApi(Context.SponsorBlockApi());
    if (Context.KnownEngineOptions)
        generator.SetKnownEngineOptions(Context.KnownEngineOptions());
    if (!ResumeStub.isEmpty())
        generator.SetFileNameStub(ResumeStub);
    auto commandLine = std::make_unique<TCommandLine>();
    if (!generator.GenerateCommandLine(params, *commandLine, ErrorMsg))
        return nullptr;
    // Negative minutes count as 0, and the product is taken in 64 bits; 5 minutes gives 300
    // seconds.
    commandLine->SetStallSeconds(qint64(std::max(0, Context.Settings.Settings().StallMinutes)) * 60);
    commandLine->SetKeptFilesFolder(Context.KeptFilesFolder);
    return commandLine;
}
