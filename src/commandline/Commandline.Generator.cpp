/*
 * Turns the chosen format, the settings and an optional preset into the steps of one download:
 * engine downloads, ffmpeg muxes and, with a conversion template, a last ffmpeg conversion.
 * GenerateCommandLine drives it in a fixed order: the preset goes over the settings, the subtitle
 * is prepared, a recipe is picked from the format's file type and temporary output format,
 * PrepareFeatures fills the layers and the feature arguments, the recipe appends its steps, and
 * the conversion follows. PrepareFeatures must run before the recipe, because CreateDownloadCmd
 * reads FFeatureArgs, FCoverArgs, FEngineSteps and the two option flags it sets. Every temporary
 * file is named by TempPath from the one stub the generator draws at construction, and each recipe
 * sets the final temporary and output paths that the conversion later replaces.
 */
#include "commandline/Commandline.Generator.h"

#include "base/Utils.Logger.h"
#include "base/Utils.Methods.h"
#include "commandline/Commandline.Arguments.h"
#include "commandline/Commandline.Encoding.h"
#include "commandline/Commandline.Finishing.h"
#include "commandline/Commandline.SponsorBlock.h"
#include "model/Types.EncodingTemplates.h"
#include "model/Types.Format.h"

#include <QFileInfo>

#include <array>

namespace {

void LogInvoked(const char* Name)
{
    Log(QLatin1String(Name) + QLatin1String(" invoked."), kLogInfo);
}

// A step's caption: Caption's "[N/Total]" filled.
QString StepOf(const char* Caption, int Step, int Total)
{
    // QString::arg fills the lowest-numbered marker first, so Step goes into %1 and Total into %2:
    // step 2 of 3 gives "2" and "3".
    return QString::fromUtf8(Caption).arg(Step).arg(Total);
}

// What every engine step gives: the first video of a playlist only, and after the format verbose
// output, continued downloads, no overwrites.
const QString kPlaylistOptions = QStringLiteral("--no-playlist --playlist-start 1 --playlist-end 1");
// Both constants go into every download command, and split into arguments they go to
// FLayers.Finish with the program's config options.
const QString kFixedOptions = QStringLiteral("-v -c -w");

} // namespace

// A recipe of one engine download and no mux. Ext names both the temporary and the finished file,
// Format is the step's temporary output format, and Info is the caption filled with "1" and the
// step total.
struct TCommandLineGenerator::TSingleStepRecipe {
    const char* Name;
    const char* Ext;
    TTempOutputFormat Format;
    const char* Info;
};

// A recipe of an engine download followed, when there is separate sound or a subtitle, by an
// ffmpeg mux into Container.
struct TCommandLineGenerator::TMuxRecipe {
    const char* Name;
    // The separately downloaded sound of a video without sound; empty for a video with sound.
    const char* AudioCode;
    const char* AudioExt;
    TTempOutputFormat AudioFormat;
    const char* VideoExt;
    TTempOutputFormat VideoFormat;
    // Container is the value after ffmpeg's "-f" in the mux, and SubtitleCodec the value after
    // "-c:s".
    const char* Container;
    const char* SubtitleCodec;
    // The engine's WebVTT file goes into the mux as it is; otherwise the SubRip file made from it.
    bool MuxesVtt;
    // Log labels of the steps. A video with sound uses the first two with a subtitle and the
    // third without one.
    std::array<const char*, 3> Labels;
};

// Each generator draws its own stub and config file name, so the temporary files of two downloads
// never share a name. FSettings is kept by value, because GenerateCommandLine lays the preset over
// it.
TCommandLineGenerator::TCommandLineGenerator(const TSettings& Settings, const QString& TempFolder,
                                             const TEncodingTemplate* EncodingTemplate, const QString& FFMpegPath)
    : FSettings(Settings)
    , FFileNameStub(CreateGuidStr())
    , FConfigFileName(CreateGuidStr() + QStringLiteral(".conf"))
    , FTempFolder(TempFolder)
    , FEncodingTemplate(EncodingTemplate)
    , FFFMpegPath(FFMpegPath)
{
}

// Returns false with ErrorMsg set when the format is missing or invalid, or when PrepareFeatures
// refuses a part under youtube-dl; an empty recipe gives no steps and also returns false, with
// ErrorMsg left empty.
bool TCommandLineGenerator::GenerateCommandLine(const TCommandLineParameters& Params, TCommandLine& CommandLine,
                                                QString& ErrorMsg)
{
    LogInvoked("GenerateCommandLine");
    ErrorMsg.clear();
    FParams = Params;
    if (Params.Preset)
        FSettings = Params.Preset->Over(FSettings);
    // The subtitle comes first, since FCanMuxSub decides the steps of a video and whether the
    // subtitle layer is owned.
    PrepareSubtitles();
    // Encoding happens only with a template that converts; any other template leaves the
    // downloaded file as the finished one.
    FCanEncode = FEncodingTemplate && FEncodingTemplate->IsConversion();
    CommandLine.SetDoEncoding(FCanEncode);
    CommandLine.SetFileNameStub(FFileNameStub);
    // The format comes chosen; the step keeps its name in the log.
    LogInvoked("FindFormat");
    FSelectedFormat = Params.Format;
    if (!FSelectedFormat) {
        ErrorMsg = QStringLiteral("(2) Unkown format selected ");
        return false;
    }
    if (IsInvalidMarker(FSelectedFormat->FileType())) {
        ErrorMsg = QStringLiteral("(1) Unkown format selected ") + FSelectedFormat->FormatCode();
        return false;
    }
    const TRecipeChoice recipe = SelectRecipe();
    if (!PrepareFeatures(recipe, CommandLine, ErrorMsg))
        return false;
    const int stepCount = RunRecipe(recipe, CommandLine);
    if (stepCount == 0)
        return false;
    // The conversion is appended last, because it reads the final temporary path that the recipe
    // has just set.
    if (FCanEncode)
        CreateEncodingCmd(CommandLine, StepTotal(stepCount));
    // Finish runs after all steps, when FNeedsEngineFFmpeg, which ProgramConfigOptions reads, has
    // been settled by PrepareFeatures.
    FLayers.Finish(ProgramConfigOptions(), SplitArguments(kPlaylistOptions + QLatin1Char(' ') + kFixedOptions));
    CommandLine.SetExplanation(FLayers.Explanation());
    return true;
}

// Everything this call fills is cleared first, so a second generation does not inherit the first
// one's options. FEngineSteps goes back to 0, so the picture is fetched by the first download
// again.
bool TCommandLineGenerator::PrepareFeatures(const TRecipeChoice& Recipe, TCommandLine& CommandLine, QString& ErrorMsg)
{
    FEngineSteps = 0;
    FFeatureArgs.clear();
    FCoverArgs.clear();
    FNeedsEngineFFmpeg = false;
    FLayers.Read(FSettings, FParams.Preset, FKnownEngineOptions);
    const TChoiceLayers& layers = FParams.Layers;
    // What Settings → Files and SponsorBlock set, the preset may set otherwise.
    const TPreset* preset = FParams.Preset;
    // A file aspect counts as the preset's only when there is a preset and it sets that aspect;
    // otherwise it counts as the defaults.
    const auto fileLayer = [preset](bool PresetSets) {
        return preset && PresetSets ? TChoiceLayer::Preset : TChoiceLayer::Defaults;
    };
    // Only a preset that turns an aspect off leaves an "off" note; an aspect that is off by
    // default is not noted.
    const auto noteOff = [this](TChoiceLayer Layer, TCommandAspect Aspect) {
        if (Layer == TChoiceLayer::Preset)
            FLayers.Note(Layer, Aspect, tr("off"));
    };
    FLayers.Note(layers.Format, TCommandAspect::Format,
                 QStringLiteral("-f ") + Argument(FSelectedFormat->FormatCode()));
    // Only a mux recipe carries a subtitle; single-step recipes note "none" even when a subtitle
    // code was given.
    if (Recipe.Mux && FCanMuxSub)
        FLayers.Own(layers.Subtitle, TDownloadLayers::kSubtitles, FSubtitleCmd.trimmed(), true);
    else
        FLayers.Note(layers.Subtitle, TCommandAspect::Subtitle, tr("none"));
    FLayers.Note(layers.Conversion, TCommandAspect::Conversion,
                 FCanEncode ? FEncodingTemplate->Title()
                            : QCoreApplication::translate("TEncodingTemplate", TEncodingTemplate::kDoNotConvert));
    FLayers.Note(fileLayer(preset && preset->SetsOutputFolder()), TCommandAspect::OutputFolder,
                 FSettings.OutputFolderPath);
    // What Own returns decides whether "-i" goes into each download command, which
    // CreateDownloadCmd reads from FOwnIgnoreErrors.
    FOwnIgnoreErrors = FLayers.Own(TChoiceLayer::Defaults, TDownloadLayers::kIgnoreErrors, QStringLiteral("-i"));
    // With a limit of 0 or less the short-circuit skips Own entirely, and the limit stays off the
    // command line.
    FOwnSpeedLimit = FSettings.SpeedLimit > 0 && FLayers.Own(TChoiceLayer::Defaults, TDownloadLayers::kSpeedLimit,
                                                             QStringLiteral("-r %1k").arg(FSettings.SpeedLimit));
    const bool youtubeDl = FSettings.UseYoutubeDl;
    const TTimeRange part = FParams.Part.Checked();
    // Built from the numbers, never from what was typed.
    const QString sections =
        QStringLiteral("--download-sections ") + QuoteArgument(QStringLiteral("*%1-%2").arg(part.From).arg(
                                                     part.To < 0 ? QStringLiteral("inf") : QString::number(part.To)));
    if (part.IsWhole()) {
        FLayers.Note(layers.Part, TCommandAspect::Part, TTimeRange::kWholeVideo);
    } else if (FLayers.Own(layers.Part, TDownloadLayers::kSections, sections)) {
        // Under youtube-dl a part fails the whole generation instead of downloading the whole
        // video silently.
        if (youtubeDl) {
            ErrorMsg = QStringLiteral("youtube-dl cannot download a part of a video: choose yt-dlp under Settings → "
                                      "Downloads, or the whole video.");
            return false;
        }
        FFeatureArgs += QLatin1Char(' ') + sections;
        // Cutting at exact points forces keyframes only when the part layer also owns that option.
        if (part.Exact &&
            FLayers.Own(layers.Part, TDownloadLayers::kKeyframes, QStringLiteral("--force-keyframes-at-cuts")))
            FFeatureArgs += QStringLiteral(" --force-keyframes-at-cuts");
        CommandLine.AddSummary(QString::fromUtf8(part.Exact ? kExactPartSummary : kPartSummary).arg(part.Text()));
        CommandLine.SetPart(part);
    }
    // youtube-dl knows the tags only, under their old name.
    QStringList missing;
    const TChoiceLayer metadata = fileLayer(preset && preset->SetsMetadata());
    // youtube-dl gets "--add-metadata" and yt-dlp "--embed-metadata"; the choice follows only the
    // engine setting.
    const QString metadataOption = youtubeDl ? QStringLiteral("--add-metadata") : QStringLiteral("--embed-metadata");
    if (!FSettings.EmbedMetadata)
        noteOff(metadata, TCommandAspect::Metadata);
    else if (FLayers.Own(metadata, TDownloadLayers::kMetadata, metadataOption))
        FFeatureArgs += QLatin1Char(' ') + metadataOption;
    // The chapters of a file are cut along its chapter marks, so the marks go in for that too.
    const TChoiceLayer chapters = fileLayer(preset && preset->SetsChapters());
    // Chapters are off only when neither embedding nor splitting is asked for; splitting alone
    // still turns the marks on.
    if (!FSettings.EmbedChapters && !FSettings.SplitChapters) {
        noteOff(chapters, TCommandAspect::Chapters);
    } else if (FLayers.Own(chapters, TDownloadLayers::kChapters,
                           youtubeDl ? tr("none: youtube-dl cannot add them") : QStringLiteral("--embed-chapters"))) {
        if (youtubeDl)
            missing.append(QStringLiteral("chapters"));
        else
            FFeatureArgs += QStringLiteral(" --embed-chapters");
        // Chapter marks are read after the download only under yt-dlp, which is the only engine
        // given "--embed-chapters".
        CommandLine.Finishing().ChapterMarks = !youtubeDl;
    }
    const QString sponsorBlock = TSponsorBlock::Arguments(FSettings, FSponsorBlockApi);
    const TChoiceLayer sponsorLayer = fileLayer(preset && preset->SetsSponsorBlock());
    if (sponsorBlock.isEmpty()) {
        noteOff(sponsorLayer, TCommandAspect::SponsorBlock);
    } else if (FLayers.Own(sponsorLayer, TDownloadLayers::kSponsorBlock,
                           youtubeDl ? tr("none: youtube-dl cannot ask it") : sponsorBlock.trimmed())) {
        if (youtubeDl) {
            missing.append(QStringLiteral("SponsorBlock"));
        } else {
            // The SponsorBlock arguments are appended as they come, with no space put before them
            // as the other options have, and their trimmed form is what the layer owns.
            FFeatureArgs += sponsorBlock;
            const QStringList removed = TSponsorBlock::Categories(FSettings.SponsorBlockRemove);
            // The summary names the removed categories only when at least one is removed.
            if (!removed.isEmpty())
                CommandLine.AddSummary(QString::fromUtf8(kSponsorBlockSummary).arg(removed.join(QStringLiteral(", "))));
        }
    }
    // Splitting is dropped under youtube-dl without a note of its own; the chapters entry in
    // missing already covers it when the chapters layer is owned.
    if (FSettings.SplitChapters && !youtubeDl) {
        CommandLine.Finishing().SplitChapters = true;
        CommandLine.AddSummary(QString::fromUtf8(kChaptersSummary));
    }
    const TChoiceLayer thumbnail = fileLayer(preset && preset->SetsThumbnail());
    if (!FSettings.EmbedThumbnail)
        noteOff(thumbnail, TCommandAspect::Thumbnail);
    else if (FLayers.Own(thumbnail, TDownloadLayers::kThumbnail, QStringLiteral("--embed-thumbnail")))
        PrepareCover(Recipe, CommandLine, missing);
    // All missing features go into one summary line, for example "chapters, SponsorBlock".
    if (!missing.isEmpty())
        CommandLine.AddSummary(QString::fromUtf8(kMissingSummary).arg(missing.join(QStringLiteral(", "))));
    // The engine is told where ffmpeg lies only when it got some feature or picture option.
    FNeedsEngineFFmpeg = !FFeatureArgs.isEmpty() || !FCoverArgs.isEmpty();
    return true;
}

// The picture either goes into the engine's arguments, when the engine's file is already the
// finished one, or is fetched as a JPEG for a finishing step of our own.
void TCommandLineGenerator::PrepareCover(const TRecipeChoice& Recipe, TCommandLine& CommandLine, QStringList& Missing)
{
    // The file of the engine's only step is the finished file: the engine puts the picture in,
    // into the containers it takes one with ffmpeg alone.
    const bool engineFileFinished =
        !FCanEncode && (Recipe.Single || (Recipe.Mux && !*Recipe.Mux->AudioCode && !FCanMuxSub));
    const QString downloadExt = Recipe.Single ? QLatin1String(Recipe.Single->Ext)
                                : Recipe.Mux  ? QLatin1String(Recipe.Mux->VideoExt)
                                              : QString();
    // With a conversion the finished file takes the template's lowercased extension; without a
    // recipe and without a conversion the extension is empty and nothing is done.
    const QString finalExt = FCanEncode ? FEncodingTemplate->OutputExtension().toLower() : downloadExt;
    if (finalExt.isEmpty())
        return;
    // The engine embeds the picture itself only into .m4a and .mp4; any other finished file goes
    // on to the checks below.
    if (engineFileFinished && (finalExt == QLatin1String(".m4a") || finalExt == QLatin1String(".mp4"))) {
        FCoverArgs = QStringLiteral(" --embed-thumbnail");
        return;
    }
    // A finished file that cannot hold a picture gets a summary line with its extension, and no
    // picture is fetched.
    if (!TFinishingSteps::TakesCover(finalExt)) {
        CommandLine.AddSummary(QString::fromUtf8(kNoPictureSummary).arg(finalExt));
        return;
    }
    // Our own steps come after the engine's: the engine leaves the picture beside its file, and the
    // last step puts it into the finished one.
    if (FSettings.UseYoutubeDl) {
        Missing.append(QStringLiteral("the picture"));
        return;
    }
    // The picture is fetched as a JPEG, and CoverFile points at the stub's ".jpg" in the temporary
    // folder for the finishing step.
    FCoverArgs = QStringLiteral(" --write-thumbnail --convert-thumbnails jpg");
    TFinishing& finishing = CommandLine.Finishing();
    finishing.CoverFile = TempPath(QStringLiteral(".jpg"));
    finishing.CoverAsAttachment = TFinishingSteps::TakesCoverAsAttachment(finalExt);
    // A file counts as audio only when the format has no video or the conversion makes audio; it
    // gets index 0, every other file index 1.
    const bool audioOnly =
        FSelectedFormat->FileType() == ftAudio || (FCanEncode && FEncodingTemplate->InterfaceFormatType() == iftAudio);
    finishing.CoverVideoIndex = audioOnly ? 0 : 1;
    // The JPEG is removed with the other temporary files once the download is cleaned up.
    CommandLine.AddTempFileToDelete(finishing.CoverFile);
}

QStringList TCommandLineGenerator::ProgramConfigOptions() const
{
    // "--ffmpeg-location" is added only when the engine must run ffmpeg for some feature and a
    // path is known, so a plain download keeps the config options unchanged.
    QStringList options = EngineConfigOptions(FSettings, FJsRuntime);
    // The engine runs the ffmpeg the program runs, wherever it lies.
    if (FNeedsEngineFFmpeg && !FFFMpegPath.isEmpty())
        options << QStringLiteral("--ffmpeg-location") << FFFMpegPath;
    return options;
}

QStringList TCommandLineGenerator::ConfigOptions() const
{
    // The extra options come last, after the program's in the file, the user's after the preset's;
    // the command line, which the engine reads after the file, leaves out what they set (FLayers).
    return ProgramConfigOptions() + FLayers.ExtraOptions();
}

// Must run before the recipe is chosen: FCanMuxSub and FSubtitleCmd are read by PrepareFeatures,
// PrepareCover and the download commands.
void TCommandLineGenerator::PrepareSubtitles()
{
    LogInvoked("PrepareSubtitles");
    FCanMuxSub = !FParams.SubtitleCode.isEmpty();
    if (FCanMuxSub) {
        FSubtitleCmd = QStringLiteral(" --write-sub --sub-lang ") + Argument(FParams.SubtitleCode);
        // For code "en" the engine's subtitle lies at the stub with ".en.vtt" in the temporary
        // folder.
        FSubFilePath = TempPath(QLatin1Char('.') + FParams.SubtitleCode + QLatin1String(".vtt"));
    } else {
        // A single space stands in for the subtitle options, so the command built around it keeps
        // a separator.
        FSubtitleCmd = QStringLiteral(" ");
    }
}

// The recipes are built once, and the choice holds at most one of the two pointers. A video
// without sound (ftVideo) gets a recipe with a separate sound download, and a video with sound
// (ftVideoAudio) gets one without it. Any other type or format gives an empty choice, which ends
// the generation with no steps.
TCommandLineGenerator::TRecipeChoice TCommandLineGenerator::SelectRecipe() const
{
    static const TSingleStepRecipe webmAudio{"CreateWebmAudioDownloadCmd", ".webm", tofOpus, kDownloadingAudio};
    static const TSingleStepRecipe m4aAudio{"CreateM4aAudioDownloadCmd", ".m4a", tofM4a, kDownloadingAudio};
    static const TSingleStepRecipe opusAudio{"CreateOpusAudioDownloadCmd", ".opus", tofOpus, kDownloadingAudio};
    static const TSingleStepRecipe video3gp{"Create3gpVideoDownloadCmd", ".3gp", tof3gp, kDownloading};
    static const TMuxRecipe mp4VideoAudio{
        "CreateMp4VideoAudioDownloadCmd",    "140", ".m4a", tofM4a, ".mp4", tofMp4, "mp4", "mov_text", false,
        {" cmd 1: ", " cmd 2: ", " cmd 3: "}};
    static const TMuxRecipe webmVideoAudio{
        "CreateWebmVideoAudioDownloadCmd",    "251", ".opus", tofOpus, ".webm", tofWebm, "webm", "webvtt", true,
        {" cmd 1: ", " cmd 21: ", " cmd 3: "}};
    static const TMuxRecipe mp4Video{
        "CreateMp4VideoDownloadCmd",         "", "", tofNone, ".mp4", tofMp4, "mp4", "mov_text", false,
        {" cmd 1: ", " cmd 2: ", " cmd 3: "}};
    static const TMuxRecipe webmVideo{
        "CreateWebmVideoDownloadCmd",        "", "", tofNone, ".webm", tofWebm, "webm", "webvtt", true,
        {" cmd 1: ", " cmd 2: ", " cmd 3: "}};

    const TTempOutputFormat format = FSelectedFormat->TempOutputFormat();
    switch (FSelectedFormat->FileType()) {
    case ftAudio:
        switch (format) {
        // WebM audio is downloaded under ".webm" but counts as Opus for the step's temporary
        // format.
        case tofWebm: return {&webmAudio, nullptr};
        case tofM4a: return {&m4aAudio, nullptr};
        case tofOpus: return {&opusAudio, nullptr};
        default: return {};
        }
    case ftVideo:
        switch (format) {
        case tofMp4: return {nullptr, &mp4VideoAudio};
        case tofWebm: return {nullptr, &webmVideoAudio};
        default: return {};
        }
    case ftVideoAudio:
        switch (format) {
        case tofMp4: return {nullptr, &mp4Video};
        case tofWebm: return {nullptr, &webmVideo};
        case tof3gp: return {&video3gp, nullptr};
        default: return {};
        }
    default: return {};
    }
}

// Returns the number of steps appended: 1 for a single step, 3 for separate sound, 1 or 2 for a
// video with sound, 0 for an empty choice.
int TCommandLineGenerator::RunRecipe(const TRecipeChoice& Recipe, TCommandLine& CommandLine)
{
    if (Recipe.Single)
        return CreateSingleStepDownloadCmd(*Recipe.Single, CommandLine);
    if (Recipe.Mux && *Recipe.Mux->AudioCode)
        return CreateVideoAudioDownloadCmd(*Recipe.Mux, CommandLine);
    if (Recipe.Mux)
        return CreateVideoDownloadCmd(*Recipe.Mux, CommandLine);
    return 0;
}

// Audio only, and 3GP video with sound: one download, no mux; a chosen subtitle is ignored.
int TCommandLineGenerator::CreateSingleStepDownloadCmd(const TSingleStepRecipe& Recipe, TCommandLine& CommandLine)
{
    LogInvoked(Recipe.Name);
    const QString ext = QLatin1String(Recipe.Ext);
    // The single download never gets the subtitle options, so a chosen subtitle is never
    // downloaded.
    AddStep(CommandLine, Recipe.Name, " cmd: ", bkyoutubedl, Recipe.Format,
            CreateDownloadCmd(ext, FSelectedFormat->FormatCode(), FParams.Url, QString()),
            StepOf(Recipe.Info, 1, StepTotal(1)), false);
    // The downloaded file is the finished one unless a conversion later takes its place.
    CommandLine.SetFinalTempFilePath(TempPath(ext));
    CommandLine.SetFinalOutputFilePath(OutputPath(ext));
    return 1;
}

// A video without sound: the fixed audio stream, the video (with the subtitle), then the mux.
int TCommandLineGenerator::CreateVideoAudioDownloadCmd(const TMuxRecipe& Recipe, TCommandLine& CommandLine)
{
    LogInvoked(Recipe.Name);
    const int total = StepTotal(3);
    const QString audioExt = QLatin1String(Recipe.AudioExt);
    const QString videoExt = QLatin1String(Recipe.VideoExt);
    // The sound download comes first and is the first engine step, so the picture options go with
    // it; it gets no subtitle options.
    AddStep(CommandLine, Recipe.Name, Recipe.Labels[0], bkyoutubedl, Recipe.AudioFormat,
            CreateDownloadCmd(audioExt, QLatin1String(Recipe.AudioCode), FParams.Url, QString()),
            StepOf(kDownloadingAudio, 1, total), false);
    AddStep(CommandLine, Recipe.Name, Recipe.Labels[1], bkyoutubedl, Recipe.VideoFormat,
            CreateDownloadCmd(videoExt, FSelectedFormat->FormatCode(), FParams.Url, FSubtitleCmd),
            StepOf(kDownloadingVideo, 2, total), FCanMuxSub);
    // The mux reads the two downloads under the names their "-o" gave them (stub plus extension)
    // and writes a separate "_muxed" file, which becomes the final temporary file.
    FMuxedFilePath = TempPath(QStringLiteral("_muxed") + videoExt);
    AddStep(CommandLine, Recipe.Name, Recipe.Labels[2], bkffmpeg, Recipe.VideoFormat,
            Unshown(CreateMuxCmd(videoExt, audioExt, QLatin1String(Recipe.Container), FMuxedFilePath, FCanMuxSub,
                                 QLatin1String(Recipe.SubtitleCodec), SubtitleSuffix(Recipe))),
            StepOf(kMuxing, 3, total), false);
    // Both downloads are temporary once muxed; only the muxed file is kept as the result.
    CommandLine.AddTempFileToDelete(TempPath(audioExt));
    CommandLine.AddTempFileToDelete(TempPath(videoExt));
    CommandLine.SetFinalTempFilePath(FMuxedFilePath);
    CommandLine.SetFinalOutputFilePath(OutputPath(videoExt));
    return 3;
}

// A video with sound: one download, and with a subtitle a mux that adds it as a track.
int TCommandLineGenerator::CreateVideoDownloadCmd(const TMuxRecipe& Recipe, TCommandLine& CommandLine)
{
    LogInvoked(Recipe.Name);
    // For example, with a subtitle and a conversion, StepTotal(2) counts the download and the mux,
    // and the conversion is numbered after them.
    const int stepCount = FCanMuxSub ? 2 : 1;
    const int total = StepTotal(stepCount);
    const QString videoExt = QLatin1String(Recipe.VideoExt);
    // Without a subtitle the step is logged with the third label, and with one it uses the first,
    // then the second for the mux.
    AddStep(CommandLine, Recipe.Name, FCanMuxSub ? Recipe.Labels[0] : Recipe.Labels[2], bkyoutubedl, Recipe.VideoFormat,
            CreateDownloadCmd(videoExt, FSelectedFormat->FormatCode(), FParams.Url, FSubtitleCmd),
            StepOf(kDownloading, 1, total), FCanMuxSub);
    // Without a subtitle there is nothing to mux, and the download itself is the final temporary
    // file.
    if (!FCanMuxSub) {
        CommandLine.SetFinalTempFilePath(TempPath(videoExt));
        CommandLine.SetFinalOutputFilePath(OutputPath(videoExt));
        return stepCount;
    }
    FMuxedFilePath = TempPath(QStringLiteral("_muxed") + videoExt);
    AddStep(CommandLine, Recipe.Name, Recipe.Labels[1], bkffmpeg, Recipe.VideoFormat,
            Unshown(CreateMuxCmd2(videoExt, QLatin1String(Recipe.Container), FMuxedFilePath, true,
                                  QLatin1String(Recipe.SubtitleCodec), SubtitleSuffix(Recipe))),
            StepOf(kMuxing, 2, total), false);
    CommandLine.AddTempFileToDelete(TempPath(videoExt));
    CommandLine.SetFinalTempFilePath(FMuxedFilePath);
    CommandLine.SetFinalOutputFilePath(OutputPath(videoExt));
    return stepCount;
}

// Engine steps get the link, the temporary folder as working folder, which the relative "-o" paths
// rely on, and the config options. A config file is named only when there are options to write
// into it.
void TCommandLineGenerator::AddStep(TCommandLine& CommandLine, const char* Recipe, const char* Label, TBackend Backend,
                                    TTempOutputFormat Format, const TStepCmd& Cmd, const QString& Info,
                                    bool DownloadsSubtitle) const
{
    TCommandLineItem item;
    item.Reset();
    item.Backend = Backend;
    item.TempOutputFormat = Format;
    item.Cmd = Cmd.Cmd;
    item.ShownCmd = Cmd.Shown;
    item.OutputFilePath = Cmd.Output;
    // The look-again command and the info JSON are set only when CreateDownloadCmd built a command
    // that loads a kept answer.
    if (!Cmd.LookAgain.isEmpty()) {
        item.InfoJsonPath = FParams.InfoJson;
        item.LookAgainCmd = Cmd.LookAgain;
        item.LookAgainShownCmd = Cmd.LookAgainShown;
    }
    if (Backend == bkyoutubedl) {
        item.Link = FParams.Url;
        item.WorkingFolder = FTempFolder;
        item.ConfigOptions = ConfigOptions();
        if (!item.ConfigOptions.isEmpty())
            item.ConfigFilePath = IncludeTrailingPathDelimiter(FTempFolder) + ConfigFileName();
    }
    item.InfoStr = Info;
    if (DownloadsSubtitle)
        AddSubtitleDownload(item, CommandLine);
    CommandLine.AddCommandLineItem(item);
    // The log gets the shown command, in which CreateDownloadCmd has masked the secrets, never the
    // command that runs.
    Log(QLatin1String(Recipe) + QLatin1String(Label) + Cmd.Shown, kLogInfo);
}

void TCommandLineGenerator::AddSubtitleDownload(TCommandLineItem& Item, TCommandLine& CommandLine) const
{
    // The step downloads the WebVTT file and keeps a SubRip file beside it; both go into the
    // clean-up list.
    Item.TempSubtitleFilePath = FSubFilePath;
    Item.SubtitleFilePath = TempPath(QStringLiteral(".srt"));
    CommandLine.AddTempFileToDelete(Item.TempSubtitleFilePath);
    CommandLine.AddTempFileToDelete(Item.SubtitleFilePath);
}

QString TCommandLineGenerator::SubtitleSuffix(const TMuxRecipe& Recipe) const
{
    // WebM recipes mux the WebVTT file itself and MP4 recipes the SubRip file; for code "en" and
    // WebM this gives ".en.vtt", the same suffix as FSubFilePath.
    return Recipe.MuxesVtt ? QLatin1Char('.') + FParams.SubtitleCode + QLatin1String(".vtt") : QStringLiteral(".srt");
}

void TCommandLineGenerator::CreateEncodingCmd(TCommandLine& CommandLine, int StepTotal)
{
    LogInvoked("CreateEncodingCmd");
    // The input is whatever the recipe left as the final temporary file; once it is converted it
    // is deleted.
    const QString input = CommandLine.FinalTempFilePath();
    const QString output =
        IncludeTrailingPathDelimiter(QFileInfo(input).path()) + CreateGuidStr() + FEncodingTemplate->OutputExtension();
    TCommandLineItem item;
    item.Reset();
    item.Backend = bkffmpeg;
    // No step after the conversion reads it.
    item.TempOutputFormat = tofWebm;
    item.Cmd = TEncodingCommandline().Generate(input, output, FEncodingTemplate->CommandLine(), QString());
    item.ShownCmd = item.Cmd;
    item.InfoStr = StepOf(kConverting, StepTotal, StepTotal);
    CommandLine.AddCommandLineItem(item);
    CommandLine.AddTempFileToDelete(input);
    // The finished file takes the template's extension, and the converted file becomes the final
    // temporary file.
    CommandLine.SetFinalOutputFilePath(OutputPath(FEncodingTemplate->OutputExtension()));
    CommandLine.SetFinalTempFilePath(output);
}

// Builds the real command, the shown command and the temporary output path, and when an info JSON
// is given also a command that loads it and a look-again command that reads the link instead.
TCommandLineGenerator::TStepCmd TCommandLineGenerator::CreateDownloadCmd(const QString& Ext, const QString& FormatCode,
                                                                         const QString& Link, const QString& Extra)
{
    LogInvoked("CreateDownloadCmd");
    // Relative to the step's working folder, the temporary folder: the engine would rewrite a path
    // that holds "$", "%" or "~", and the stub holds none.
    QString head = QStringLiteral(" -o ") + QuoteArgument(FFileNameStub + Ext) +
                   (FOwnIgnoreErrors ? QStringLiteral(" -i") : QString()) + QLatin1Char(' ') + kPlaylistOptions +
                   QStringLiteral(" -f ") + Argument(FormatCode);
    head += FOwnSpeedLimit ? QStringLiteral(" -r %1k ").arg(FSettings.SpeedLimit) : QStringLiteral(" ");
    // The picture is fetched once, by the first of the engine's steps.
    const QString features = FFeatureArgs + (FEngineSteps++ == 0 ? FCoverArgs : QString());
    const QString options = QLatin1Char(' ') + kFixedOptions + QLatin1Char(' ') + Extra + features + QLatin1Char(' ');
    const QString tail = options + LinkArgument(Link);
    // The account, the proxy, the cookies, the pauses, the runtime and the user's own options go
    // into the config file; the command names the file in their place.
    const QString secrets = AccountArguments(FSettings) + ProxyArguments(FSettings);
    const QString config =
        EngineConfigArguments(FSettings.UseYoutubeDl, ConfigOptions().isEmpty() ? QString() : ConfigFileName());
    // What the config file holds beyond the account, proxy, cookies and runtime shows as it is.
    QString own;
    // Only what ConfigOptions adds after the engine's base options is shown here; if the base
    // gives 4 items and ConfigOptions 7, the last 3 are listed one argument at a time.
    for (const QString& option : ConfigOptions().mid(EngineConfigOptions(FSettings, FJsRuntime).size()))
        own += QLatin1Char(' ') + Argument(option);
    const QString shownConfig = secrets + CookieArguments(FSettings) + PauseArguments(FSettings) +
                                JsRuntimeArguments(FJsRuntime) + (own.isEmpty() ? QString() : own + QLatin1Char(' '));
    const QString shownHead = head + EngineConfigArguments(FSettings.UseYoutubeDl, QString()) + shownConfig;
    // Without a kept answer the step downloads from the link, and the command has three parts and
    // no look-again command.
    if (FParams.InfoJson.isEmpty())
        return {head + config + tail, MaskSecrets(shownHead + tail), TempPath(Ext)};
    // The step loads the answer the information run kept and asks the site nothing of the video;
    // when the answer cannot serve, the same step reads the link and keeps its answer for the
    // steps after it (yt-dlp alone can name where).
    const QString answer = AnswerArgument(FParams.InfoJson);
    const QString load = options + QStringLiteral("--load-info-json ") + QuoteArgument(answer);
    // yt-dlp writes the answer again next to where it was loaded: "a.info.json" gives "-o
    // infojson:a". youtube-dl keeps nothing.
    const QString keep =
        FSettings.UseYoutubeDl
            ? QString()
            : QStringLiteral(" --write-info-json --no-write-playlist-metafiles -o ") +
                  QuoteArgument(QStringLiteral("infojson:") + answer.chopped(QStringLiteral(".info.json").size()));
    const QString again = keep + tail;
    return {head + config + load, MaskSecrets(shownHead + load), TempPath(Ext), head + config + again,
            MaskSecrets(shownHead + again)};
}

// Returns Path as it stands when it lies outside the temporary folder.
QString TCommandLineGenerator::AnswerArgument(const QString& Path) const
{
    // Relative to the step's working folder where it lies there: the engine would rewrite a path
    // that holds "$", "%" or "~" in its output template.
    const QString folder = IncludeTrailingPathDelimiter(FTempFolder);
    return Path.startsWith(folder) ? Path.mid(folder.size()) : Path;
}

QString TCommandLineGenerator::CreateMuxCmd(const QString& VideoExt, const QString& AudioExt, const QString& Container,
                                            const QString& OutputPath, bool MuxSubtitle, const QString& SubtitleCodec,
                                            const QString& SubtitleSuffix) const
{
    LogInvoked("CreateMuxCmd");
    // "-y" lets ffmpeg overwrite a muxed file of the same name. Inputs come in order: video,
    // sound, then subtitle; video and sound are copied, and only the subtitle is coded to
    // SubtitleCodec.
    QString cmd = QStringLiteral(" -y -i ") + QuoteArgument(TempPath(VideoExt)) + QStringLiteral(" -i ") +
                  QuoteArgument(TempPath(AudioExt));
    if (MuxSubtitle)
        cmd += QStringLiteral(" -i ") + QuoteArgument(TempPath(SubtitleSuffix)) +
               QStringLiteral(" -c:v copy -c:a copy -c:s ") + SubtitleCodec;
    else
        cmd += QStringLiteral(" -c:v copy -c:a copy");
    cmd += QStringLiteral(" -f ") + Container + QLatin1Char(' ') + QuoteArgument(OutputPath);
    Log(QStringLiteral("CreateMuxCmd cmd: ") + cmd, kLogInfo);
    return cmd;
}

QString TCommandLineGenerator::CreateMuxCmd2(const QString& VideoExt, const QString& Container,
                                             const QString& OutputPath, bool MuxSubtitle, const QString& SubtitleCodec,
                                             const QString& SubtitleSuffix) const
{
    LogInvoked("CreateMuxCmd2");
    // Used only with a subtitle; the switch does not change the text.
    Q_UNUSED(MuxSubtitle);
    // Two inputs only, the video with its sound and the subtitle; the video and sound are copied
    // and the subtitle is coded.
    const QString cmd = QStringLiteral(" -y -i ") + QuoteArgument(TempPath(VideoExt)) + QStringLiteral(" -i ") +
                        QuoteArgument(TempPath(SubtitleSuffix)) + QStringLiteral(" -c:v copy -c:a copy -c:s ") +
                        SubtitleCodec + QStringLiteral(" -f ") + Container + QLatin1Char(' ') +
                        QuoteArgument(OutputPath);
    Log(QStringLiteral("CreateMuxCmd2 cmd: ") + cmd, kLogInfo);
    return cmd;
}

// The real and shown commands are the same text, and the output path stays empty, so an ffmpeg
// step built this way has no OutputFilePath.
TCommandLineGenerator::TStepCmd TCommandLineGenerator::Unshown(const QString& Cmd)
{
    return {Cmd, Cmd, QString()};
}

QString TCommandLineGenerator::TempPath(const QString& Suffix) const
{
    // Every temporary name is the temporary folder, the stub and the suffix, so the stub alone
    // ties a file to this download.
    return IncludeTrailingPathDelimiter(FTempFolder) + FFileNameStub + Suffix;
}

QString TCommandLineGenerator::OutputPath(const QString& Ext) const
{
    // A long title in a script of many bytes per letter would pass the file system's name limit
    // and fail only at the move, after the whole download.
    const QString folder = IncludeTrailingPathDelimiter(FSettings.OutputFolderPath);
    // The title is made valid first, then fitted to the folder with Ext.
    return folder + FitFileName(folder, MakeValidFileName(FParams.Title), QString(), Ext);
}
