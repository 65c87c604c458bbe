#include "commandline/Commandline.Generator.h"

#include "base/Utils.Logger.h"
#include "base/Utils.Methods.h"
#include "commandline/Commandline.Arguments.h"
#include "commandline/Commandline.Encoding.h"
#include "model/Types.EncodingTemplates.h"
#include "model/Types.Format.h"
#include "model/Types.Settings.h"

#include <QFileInfo>

#include <array>

namespace {

void LogInvoked(const char* Name)
{
    Log(QLatin1String(Name) + QLatin1String(" invoked."), kLogInfo);
}

// Step N of Total as the status texts show it: "[N/Total]".
QString StepOf(int Step, int Total)
{
    return QStringLiteral("[%1/%2]").arg(Step).arg(Total);
}

} // namespace

struct TCommandLineGenerator::TSingleStepRecipe {
    const char* Name;
    const char* Ext;
    TTempOutputFormat Format;
    const char* Info;
};

struct TCommandLineGenerator::TMuxRecipe {
    const char* Name;
    // The separately downloaded sound of a video without sound; empty for a video with sound.
    const char* AudioCode;
    const char* AudioExt;
    TTempOutputFormat AudioFormat;
    const char* VideoExt;
    TTempOutputFormat VideoFormat;
    const char* Container;
    const char* SubtitleCodec;
    // The engine's WebVTT file goes into the mux as it is; otherwise the SubRip file made from it.
    bool MuxesVtt;
    // Log labels of the steps. A video with sound uses the first two with a subtitle and the
    // third without one.
    std::array<const char*, 3> Labels;
};

TCommandLineGenerator::TCommandLineGenerator(const TSettings& Settings, const QString& TempFolder,
                                             const TEncodingTemplate* EncodingTemplate, const QString& FFMpegPath)
    : FSettings(Settings)
    , FFileNameStub(CreateGuidStr())
    , FTempFolder(TempFolder)
    , FEncodingTemplate(EncodingTemplate)
    , FFFMpegPath(FFMpegPath)
{
}

bool TCommandLineGenerator::GenerateCommandLine(const TCommandLineParameters& Params, TCommandLine& CommandLine,
                                                QString& ErrorMsg)
{
    LogInvoked("GenerateCommandLine");
    ErrorMsg.clear();
    FParams = Params;
    PrepareSubtitles();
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
    const int stepCount = RunRecipe(CommandLine);
    if (stepCount == 0)
        return false;
    if (FCanEncode)
        CreateEncodingCmd(CommandLine, StepTotal(stepCount));
    return true;
}

void TCommandLineGenerator::PrepareSubtitles()
{
    LogInvoked("PrepareSubtitles");
    FCanMuxSub = !FParams.SubtitleCode.isEmpty();
    if (FCanMuxSub) {
        FSubtitleCmd = QStringLiteral(" --write-sub --sub-lang ") + Argument(FParams.SubtitleCode);
        FSubFilePath = TempPath(QLatin1Char('.') + FParams.SubtitleCode + QLatin1String(".vtt"));
    } else {
        FSubtitleCmd = QStringLiteral(" ");
    }
}

int TCommandLineGenerator::RunRecipe(TCommandLine& CommandLine)
{
    static const TSingleStepRecipe webmAudio{"CreateWebmAudioDownloadCmd", ".webm", tofOpus, "Downloading audio "};
    static const TSingleStepRecipe m4aAudio{"CreateM4aAudioDownloadCmd", ".m4a", tofM4a, "Downloading audio "};
    static const TSingleStepRecipe opusAudio{"CreateOpusAudioDownloadCmd", ".opus", tofOpus, "Downloading audio "};
    static const TSingleStepRecipe video3gp{"Create3gpVideoDownloadCmd", ".3gp", tof3gp, "Downloading "};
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
        case tofWebm: return CreateSingleStepDownloadCmd(webmAudio, CommandLine);
        case tofM4a: return CreateSingleStepDownloadCmd(m4aAudio, CommandLine);
        case tofOpus: return CreateSingleStepDownloadCmd(opusAudio, CommandLine);
        default: return 0;
        }
    case ftVideo:
        switch (format) {
        case tofMp4: return CreateVideoAudioDownloadCmd(mp4VideoAudio, CommandLine);
        case tofWebm: return CreateVideoAudioDownloadCmd(webmVideoAudio, CommandLine);
        default: return 0;
        }
    case ftVideoAudio:
        switch (format) {
        case tofMp4: return CreateVideoDownloadCmd(mp4Video, CommandLine);
        case tofWebm: return CreateVideoDownloadCmd(webmVideo, CommandLine);
        case tof3gp: return CreateSingleStepDownloadCmd(video3gp, CommandLine);
        default: return 0;
        }
    default: return 0;
    }
}

// Audio only, and 3GP video with sound: one download, no mux; a chosen subtitle is ignored.
int TCommandLineGenerator::CreateSingleStepDownloadCmd(const TSingleStepRecipe& Recipe, TCommandLine& CommandLine)
{
    LogInvoked(Recipe.Name);
    const QString ext = QLatin1String(Recipe.Ext);
    AddStep(CommandLine, Recipe.Name, " cmd: ", bkyoutubedl, Recipe.Format,
            CreateDownloadCmd(ext, FSelectedFormat->FormatCode(), FParams.Url, QString()),
            QLatin1String(Recipe.Info) + StepOf(1, StepTotal(1)), false);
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
    AddStep(CommandLine, Recipe.Name, Recipe.Labels[0], bkyoutubedl, Recipe.AudioFormat,
            CreateDownloadCmd(audioExt, QLatin1String(Recipe.AudioCode), FParams.Url, QString()),
            QStringLiteral("Downloading audio ") + StepOf(1, total), false);
    AddStep(CommandLine, Recipe.Name, Recipe.Labels[1], bkyoutubedl, Recipe.VideoFormat,
            CreateDownloadCmd(videoExt, FSelectedFormat->FormatCode(), FParams.Url, FSubtitleCmd),
            QStringLiteral("Downloading video ") + StepOf(2, total), FCanMuxSub);
    FMuxedFilePath = TempPath(QStringLiteral("_muxed") + videoExt);
    AddStep(CommandLine, Recipe.Name, Recipe.Labels[2], bkffmpeg, Recipe.VideoFormat,
            Unshown(CreateMuxCmd(videoExt, audioExt, QLatin1String(Recipe.Container), FMuxedFilePath, FCanMuxSub,
                                 QLatin1String(Recipe.SubtitleCodec), SubtitleSuffix(Recipe))),
            QStringLiteral("Muxing ") + StepOf(3, total), false);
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
    const int stepCount = FCanMuxSub ? 2 : 1;
    const int total = StepTotal(stepCount);
    const QString videoExt = QLatin1String(Recipe.VideoExt);
    AddStep(CommandLine, Recipe.Name, FCanMuxSub ? Recipe.Labels[0] : Recipe.Labels[2], bkyoutubedl, Recipe.VideoFormat,
            CreateDownloadCmd(videoExt, FSelectedFormat->FormatCode(), FParams.Url, FSubtitleCmd),
            QStringLiteral("Downloading ") + StepOf(1, total), FCanMuxSub);
    if (!FCanMuxSub) {
        CommandLine.SetFinalTempFilePath(TempPath(videoExt));
        CommandLine.SetFinalOutputFilePath(OutputPath(videoExt));
        return stepCount;
    }
    FMuxedFilePath = TempPath(QStringLiteral("_muxed") + videoExt);
    AddStep(CommandLine, Recipe.Name, Recipe.Labels[1], bkffmpeg, Recipe.VideoFormat,
            Unshown(CreateMuxCmd2(videoExt, QLatin1String(Recipe.Container), FMuxedFilePath, true,
                                  QLatin1String(Recipe.SubtitleCodec), SubtitleSuffix(Recipe))),
            QStringLiteral("Muxing ") + StepOf(2, total), false);
    CommandLine.AddTempFileToDelete(TempPath(videoExt));
    CommandLine.SetFinalTempFilePath(FMuxedFilePath);
    CommandLine.SetFinalOutputFilePath(OutputPath(videoExt));
    return stepCount;
}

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
    if (Backend == bkyoutubedl) {
        item.WorkingFolder = FTempFolder;
        item.ConfigOptions = EngineConfigOptions(FSettings, FJsRuntime);
        if (!item.ConfigOptions.isEmpty())
            item.ConfigFilePath = IncludeTrailingPathDelimiter(FTempFolder) + ConfigFileName();
    }
    item.InfoStr = Info;
    if (DownloadsSubtitle)
        AddSubtitleDownload(item, CommandLine);
    CommandLine.AddCommandLineItem(item);
    Log(QLatin1String(Recipe) + QLatin1String(Label) + Cmd.Shown, kLogInfo);
}

void TCommandLineGenerator::AddSubtitleDownload(TCommandLineItem& Item, TCommandLine& CommandLine) const
{
    Item.TempSubtitleFilePath = FSubFilePath;
    Item.SubtitleFilePath = TempPath(QStringLiteral(".srt"));
    CommandLine.AddTempFileToDelete(Item.TempSubtitleFilePath);
    CommandLine.AddTempFileToDelete(Item.SubtitleFilePath);
}

QString TCommandLineGenerator::SubtitleSuffix(const TMuxRecipe& Recipe) const
{
    return Recipe.MuxesVtt ? QLatin1Char('.') + FParams.SubtitleCode + QLatin1String(".vtt") : QStringLiteral(".srt");
}

void TCommandLineGenerator::CreateEncodingCmd(TCommandLine& CommandLine, int StepTotal)
{
    LogInvoked("CreateEncodingCmd");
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
    item.InfoStr = QStringLiteral("Converting ") + StepOf(StepTotal, StepTotal);
    CommandLine.AddCommandLineItem(item);
    CommandLine.AddTempFileToDelete(input);
    CommandLine.SetFinalOutputFilePath(OutputPath(FEncodingTemplate->OutputExtension()));
    CommandLine.SetFinalTempFilePath(output);
}

TCommandLineGenerator::TStepCmd TCommandLineGenerator::CreateDownloadCmd(const QString& Ext, const QString& FormatCode,
                                                                         const QString& Link,
                                                                         const QString& Extra) const
{
    LogInvoked("CreateDownloadCmd");
    // Relative to the step's working folder, the temporary folder: the engine would rewrite a path
    // that holds "$", "%" or "~", and the stub holds none.
    QString head = QStringLiteral(" -o ") + QuoteArgument(FFileNameStub + Ext) +
                   QStringLiteral(" -i --no-playlist --playlist-start 1 --playlist-end 1 -f ") + Argument(FormatCode);
    head += FSettings.SpeedLimit > 0 ? QStringLiteral(" -r %1k ").arg(FSettings.SpeedLimit) : QStringLiteral(" ");
    const QString tail = QStringLiteral(" -v -c -w ") + Extra + QLatin1Char(' ') + LinkArgument(Link);
    // The account, the proxy, the cookies, the pauses and the runtime go into the config file; the
    // command names the file in their place.
    const QString secrets = AccountArguments(FSettings) + ProxyArguments(FSettings);
    const QString config = EngineConfigOptions(FSettings, FJsRuntime).isEmpty()
                               ? QString()
                               : EngineConfigArguments(FSettings.UseYoutubeDl, ConfigFileName());
    return {head + config + tail, MaskSecrets(head + secrets + CookieArguments(FSettings) + PauseArguments(FSettings) +
                                              JsRuntimeArguments(FJsRuntime) + tail)};
}

QString TCommandLineGenerator::CreateMuxCmd(const QString& VideoExt, const QString& AudioExt, const QString& Container,
                                            const QString& OutputPath, bool MuxSubtitle, const QString& SubtitleCodec,
                                            const QString& SubtitleSuffix) const
{
    LogInvoked("CreateMuxCmd");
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
    const QString cmd = QStringLiteral(" -y -i ") + QuoteArgument(TempPath(VideoExt)) + QStringLiteral(" -i ") +
                        QuoteArgument(TempPath(SubtitleSuffix)) + QStringLiteral(" -c:v copy -c:a copy -c:s ") +
                        SubtitleCodec + QStringLiteral(" -f ") + Container + QLatin1Char(' ') +
                        QuoteArgument(OutputPath);
    Log(QStringLiteral("CreateMuxCmd2 cmd: ") + cmd, kLogInfo);
    return cmd;
}

TCommandLineGenerator::TStepCmd TCommandLineGenerator::Unshown(const QString& Cmd)
{
    return {Cmd, Cmd};
}

QString TCommandLineGenerator::TempPath(const QString& Suffix) const
{
    return IncludeTrailingPathDelimiter(FTempFolder) + FFileNameStub + Suffix;
}

QString TCommandLineGenerator::OutputPath(const QString& Ext) const
{
    // A long title in a script of many bytes per letter would pass the file system's name limit
    // and fail only at the move, after the whole download.
    const QString folder = IncludeTrailingPathDelimiter(FSettings.OutputFolderPath);
    return folder + FitFileName(folder, MakeValidFileName(FParams.Title), QString(), Ext);
}
