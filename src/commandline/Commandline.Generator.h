#pragma once

#include "commandline/Commandline.Layers.h"
#include "commandline/Types.CommandLine.h"
#include "commandline/Types.CommandLineParameters.h"
#include "model/Types.Settings.h"

#include <QCoreApplication>
#include <QString>

class TEncodingTemplate;
class TFormat;

// Turns the choices of one video row (format, subtitle, conversion) into the ordered command
// steps of its download: which streams the engine fetches, how ffmpeg muxes them, the temporary
// files (all named after one new GUID), the final path and what is deleted afterwards.
//
// Every value from outside (link, user name, password, proxy, paths) is written so that the
// runner reads it back as exactly one argument; ordinary values give the plain documented texts.
class TCommandLineGenerator {
    Q_DECLARE_TR_FUNCTIONS(TCommandLineGenerator)

public:
    // The captions of the steps ("[1/3]": which step of how many), shown in the row while each
    // runs, and the lines of what a download does beyond its format, shown in its tooltip; kept
    // in English with the row and shown in the interface's language.
    static constexpr const char* kDownloadingAudio = QT_TRANSLATE_NOOP("TVideoRow", "Downloading audio [%1/%2]");
    static constexpr const char* kDownloadingVideo = QT_TRANSLATE_NOOP("TVideoRow", "Downloading video [%1/%2]");
    static constexpr const char* kDownloading = QT_TRANSLATE_NOOP("TVideoRow", "Downloading [%1/%2]");
    static constexpr const char* kMuxing = QT_TRANSLATE_NOOP("TVideoRow", "Muxing [%1/%2]");
    static constexpr const char* kConverting = QT_TRANSLATE_NOOP("TVideoRow", "Converting [%1/%2]");
    static constexpr const char* kPartSummary = QT_TRANSLATE_NOOP("TVideoRow", "Part of the video: %1");
    static constexpr const char* kExactPartSummary =
        QT_TRANSLATE_NOOP("TVideoRow", "Part of the video: %1, cut exactly");
    static constexpr const char* kSponsorBlockSummary = QT_TRANSLATE_NOOP("TVideoRow", "SponsorBlock cuts out: %1");
    static constexpr const char* kChaptersSummary = QT_TRANSLATE_NOOP("TVideoRow", "One file per chapter");
    static constexpr const char* kMissingSummary = QT_TRANSLATE_NOOP("TVideoRow", "youtube-dl cannot add these: %1.");
    static constexpr const char* kNoPictureSummary = QT_TRANSLATE_NOOP("TVideoRow", "A %1 file takes no picture.");

    // EncodingTemplate: the row's template; null or the built-in "Do not convert" entry for no
    // conversion. Settings are copied; the template is not owned and must stay while a command line
    // is built.
    TCommandLineGenerator(const TSettings& Settings, const QString& TempFolder,
                          const TEncodingTemplate* EncodingTemplate, const QString& FFMpegPath);

    // Fills the empty CommandLine. False with a reason in ErrorMsg (empty when the format has no
    // recipe); nothing is appended then. What the row's preset sets (Params.Preset) takes the place
    // of the settings', and the command line explains which layer set what.
    bool GenerateCommandLine(const TCommandLineParameters& Params, TCommandLine& CommandLine, QString& ErrorMsg);

    // The engine's --js-runtimes value ("deno:/path"), given through its config file; empty for none.
    void SetJsRuntime(const QString& JsRuntime) { FJsRuntime = JsRuntime; }
    // The long options the engine in use knows; empty when they are not known.
    void SetKnownEngineOptions(const QStringList& Options) { FKnownEngineOptions = Options; }
    // The SponsorBlock service the engine asks; empty or the engine's default for its default.
    void SetSponsorBlockApi(const QString& Api) { FSponsorBlockApi = Api; }
    // The base name of every temporary file of this command line.
    const QString& FileNameStub() const { return FFileNameStub; }
    // Names the temporary files after Stub instead of a new GUID: the files an interrupted download
    // of the same choices left, which the engine then continues.
    void SetFileNameStub(const QString& Stub) { FFileNameStub = Stub; }
    const QString& FFMpegPath() const { return FFFMpegPath; }
    // The file name of the engine's private config file, in the temporary folder. A name of its
    // own: a download continued after a crash keeps the files of its stub over the restart, but
    // not the account or the proxy a crashed step left, which would also be in the way of its own.
    const QString& ConfigFileName() const { return FConfigFileName; }

private:
    // The fixed values of the recipes of one kind.
    struct TSingleStepRecipe;
    struct TMuxRecipe;
    // The argument text of a step, the same text as logs show it, and the file an engine step
    // writes.
    struct TStepCmd {
        QString Cmd;
        QString Shown;
        QString Output;
        // Where Cmd loads the information run's answer: the same step reading the link instead,
        // and writing a new answer there where the engine can; empty when Cmd reads the link.
        QString LookAgain = {};
        QString LookAgainShown = {};
    };

    // The recipe of the chosen format: a single download, or a download and a mux; none when the
    // format has no recipe.
    struct TRecipeChoice {
        const TSingleStepRecipe* Single = nullptr;
        const TMuxRecipe* Mux = nullptr;
    };

    void PrepareSubtitles();
    TRecipeChoice SelectRecipe() const;
    // The engine options of the part, the tags, the chapters, SponsorBlock and the picture, the
    // steps that finish the file, and the user's own options; false with the reason when the
    // download cannot be made so.
    bool PrepareFeatures(const TRecipeChoice& Recipe, TCommandLine& CommandLine, QString& ErrorMsg);
    // How the picture gets into the finished file: by the engine, when its file is the finished
    // one, else by the last step of our own. Missing: what youtube-dl cannot do.
    void PrepareCover(const TRecipeChoice& Recipe, TCommandLine& CommandLine, QStringList& Missing);
    // The step count of the recipe that ran, 0 when there is none for the format.
    int RunRecipe(const TRecipeChoice& Recipe, TCommandLine& CommandLine);
    int CreateSingleStepDownloadCmd(const TSingleStepRecipe& Recipe, TCommandLine& CommandLine);
    int CreateVideoAudioDownloadCmd(const TMuxRecipe& Recipe, TCommandLine& CommandLine);
    int CreateVideoDownloadCmd(const TMuxRecipe& Recipe, TCommandLine& CommandLine);
    void CreateEncodingCmd(TCommandLine& CommandLine, int StepTotal);

    // The answer's file as an engine step names it.
    QString AnswerArgument(const QString& Path) const;
    TStepCmd CreateDownloadCmd(const QString& Ext, const QString& FormatCode, const QString& Link,
                               const QString& Extra);
    // An ffmpeg step's text, which holds nothing to hide.
    static TStepCmd Unshown(const QString& Cmd);
    QString CreateMuxCmd(const QString& VideoExt, const QString& AudioExt, const QString& Container,
                         const QString& OutputPath, bool MuxSubtitle, const QString& SubtitleCodec,
                         const QString& SubtitleSuffix) const;
    QString CreateMuxCmd2(const QString& VideoExt, const QString& Container, const QString& OutputPath,
                          bool MuxSubtitle, const QString& SubtitleCodec, const QString& SubtitleSuffix) const;

    // T + S + Suffix: a temporary file of this command line.
    QString TempPath(const QString& Suffix) const;
    // O + the title made safe for a file name + Ext.
    QString OutputPath(const QString& Ext) const;
    int StepTotal(int StepCount) const { return FCanEncode ? StepCount + 1 : StepCount; }
    QString SubtitleSuffix(const TMuxRecipe& Recipe) const;
    // Appends a step built from a reset one and logs it under the recipe's name and label. An
    // engine step runs in the temporary folder and reads the account and proxy from its config file.
    void AddStep(TCommandLine& CommandLine, const char* Recipe, const char* Label, TBackend Backend,
                 TTempOutputFormat Format, const TStepCmd& Cmd, const QString& Info, bool DownloadsSubtitle) const;
    // What the engine's private config file holds for a step: the account, the proxy, the cookies,
    // the runtime, the ffmpeg the engine's features run (the program's own), then the preset's and
    // the user's extra options.
    QStringList ProgramConfigOptions() const;
    QStringList ConfigOptions() const;
    // Sets the subtitle paths of a step that downloads the chosen subtitle.
    void AddSubtitleDownload(TCommandLineItem& Item, TCommandLine& CommandLine) const;

    // The settings with what the preset sets in their place.
    TSettings FSettings;
    // Who sets what; the extra options of the preset and of the user.
    TDownloadLayers FLayers;
    QStringList FKnownEngineOptions;
    // The program's -i and speed limit, unless extra options give them.
    bool FOwnIgnoreErrors = true;
    bool FOwnSpeedLimit = false;
    QString FJsRuntime;
    QString FSponsorBlockApi;
    // The options of the features, for every engine step, and those that fetch the picture, for
    // the first; the user's own options; whether the engine runs ffmpeg for them.
    QString FFeatureArgs;
    QString FCoverArgs;
    int FEngineSteps = 0;
    bool FNeedsEngineFFmpeg = false;
    QString FFileNameStub;
    QString FConfigFileName;
    QString FTempFolder;
    const TEncodingTemplate* FEncodingTemplate;
    const TFormat* FSelectedFormat = nullptr;
    QString FMuxedFilePath;
    QString FSubtitleCmd;
    QString FSubFilePath;
    bool FCanMuxSub = false;
    bool FCanEncode = false;
    TCommandLineParameters FParams;
    QString FFFMpegPath;
};
