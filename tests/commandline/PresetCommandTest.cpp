// The one order of precedence over the generated command: the defaults and settings, then the
// preset, then the row's own choices, then the user's extra options; and what "Show the command"
// tells of who set what and what was set twice.
#include "commandline/Commandline.Arguments.h"
#include "commandline/Commandline.Generator.h"
#include "commandline/Commandline.Prepare.h"
#include "commandline/Commandline.PresetCheck.h"
#include "common/EngineArguments.h"
#include "common/TestCatalogue.h"
#include "common/TestDownloadContext.h"
#include "common/TestEnvironment.h"
#include "model/Types.EncodingTemplates.h"
#include "model/Types.PresetList.h"
#include "model/Types.Settings.h"
#include "model/Utils.PresetChoices.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

#include <gtest/gtest.h>

namespace {

// This is the one URL that every row made by Build downloads.
const QString kUrl = QStringLiteral("https://www.example.com/watch?v=abc");

// One engine step's arguments and config file, and the explanation of the command line.
struct TBuilt {
    // Ok is false when the generator refuses the parameters; in that case only ErrorMsg is filled.
    bool Ok = false;
    QString ErrorMsg;
    // These are the first step's Cmd split into words, so the tests can check a single option with
    // contains.
    QStringList Arguments;
    // These are the first step's config file options in the order they are written, beginning with
    // the program's own.
    QStringList Config;
    // With the default folder this is /home/me/Videos/Clip.mp4: the settings' folder, the title
    // Clip and the mp4 of format 18.
    QString FinalOutput;
    TCommandExplanation Explanation;
};

// A row that downloads format 18 (video with sound, MP4) of a one-format catalogue into
// /home/me/Videos, with Change applied to the settings, the preset and the row's parameters.
TBuilt Build(const std::function<void(TSettings&, TPreset&, TCommandLineParameters&)>& Change)
{
    // The catalogue holds only format 18, so the lookup below finds it and every row downloads it.
    const TInterfaceFormatList catalogue = MakeCatalogue({{QStringLiteral("18"), ftVideoAudio, tofMp4}});
    TSettings settings;
    settings.OutputFolderPath = QStringLiteral("/home/me/Videos");
    TPreset preset;
    preset.Id = QStringLiteral("mine");
    preset.Name = QStringLiteral("Mine");
    TCommandLineParameters params{
        kUrl, FindCatalogueFormat(catalogue, QStringLiteral("18")), QString(), QStringLiteral("Clip"), {}};
    params.Preset = &preset;
    // Every aspect starts at Defaults; a case that wants the row or the preset to own an aspect
    // sets that layer itself in Change.
    params.Layers = {TChoiceLayer::Defaults, TChoiceLayer::Defaults, TChoiceLayer::Defaults, TChoiceLayer::Defaults};
    // Change runs after every default is in place, so it can override any of them before the
    // generator reads them.
    Change(settings, preset, params);
    TCommandLineGenerator generator(settings, QStringLiteral("/tmp/NorvanVideoDownloader"), nullptr,
                                    QStringLiteral("/usr/bin/ffmpeg"));
    TCommandLine commandLine;
    TBuilt built;
    built.Ok = generator.GenerateCommandLine(params, commandLine, built.ErrorMsg);
    // When generation fails, the arguments, config and explanation stay empty.
    if (!built.Ok)
        return built;
    // Only the first step's words and config are kept, while the explanation describes the whole
    // command line.
    const TCommandLineItem& step = commandLine.CommandLineItems().first();
    built.Arguments = SplitArguments(step.Cmd);
    built.Config = step.ConfigOptions;
    built.FinalOutput = commandLine.FinalOutputFilePath();
    built.Explanation = commandLine.Explanation();
    return built;
}

// The engine formats of every engine step, in step order (a muxed download fetches the audio first).
QStringList EngineFormats(const TCommandLine& CommandLine)
{
    QStringList formats;
    for (const TCommandLineItem& step : CommandLine.CommandLineItems()) {
        const QStringList arguments = SplitArguments(step.Cmd);
        // Only engine steps count; from each one the word that follows -f is taken.
        if (step.Backend == bkyoutubedl)
            formats.append(arguments.value(arguments.indexOf(QStringLiteral("-f")) + 1));
    }
    return formats;
}

// "option lost>won" and " (left out)" when the losing words left the command.
QStringList SetTwice(const TCommandExplanation& Explanation)
{
    // Each layer maps to the short word used in the expected strings, such as "preset>extra"; the
    // last return covers values outside the listed cases.
    const auto name = [](TChoiceLayer Layer) {
        switch (Layer) {
        case TChoiceLayer::Defaults: return QStringLiteral("defaults");
        case TChoiceLayer::Preset: return QStringLiteral("preset");
        case TChoiceLayer::Row: return QStringLiteral("row");
        case TChoiceLayer::ExtraOptions: return QStringLiteral("extra");
        }
        return QString();
    };
    QStringList twice;
    // For example, the settings' -r followed by the preset's --limit-rate reads "--limit-rate
    // defaults>preset (left out)".
    for (const auto& entry : Explanation.SetTwice())
        twice.append(QStringLiteral("%1 %2>%3%4")
                         .arg(entry.Option, name(entry.Lost), name(entry.Won),
                              entry.LeftOut ? QStringLiteral(" (left out)") : QString()));
    return twice;
}

TEST(PresetPrecedence, EachLayerOverridesTheOnesBeforeItInTheGeneratedCommand)
{
    using TChange = std::function<void(TSettings&, TPreset&, TCommandLineParameters&)>;
    const struct {
        const char* Case;
        TChange Change;
        // Has lists words that must appear in the arguments and Lacks lists words that must not
        // appear.
        QStringList Has;
        QStringList Lacks;
        // The config file's options after the program's own: the extra options, in order.
        QStringList Extras;
        // Aspect is the part of the explanation that gets checked, and Layer is the layer expected
        // to own it; Twice lists the expected SetTwice strings in order.
        TCommandAspect Aspect;
        TChoiceLayer Layer;
        QStringList Twice;
    } cases[] = {
        {"the settings' tags",
         [](TSettings& S, TPreset&, TCommandLineParameters&) { S.EmbedMetadata = true; },
         {"--embed-metadata"},
         {},
         {},
         TCommandAspect::Metadata,
         TChoiceLayer::Defaults,
         {}},
        {"the preset turns the settings' tags off",
         [](TSettings& S, TPreset& P, TCommandLineParameters&) {
             // The preset's false overrides the settings' true, so the option leaves the command
             // and the preset owns Metadata.
             S.EmbedMetadata = true;
             P.EmbedMetadata = false;
         },
         {},
         {"--embed-metadata"},
         {},
         TCommandAspect::Metadata,
         TChoiceLayer::Preset,
         {}},
        {"the preset's chapters give way to the user's extra options",
         [](TSettings& S, TPreset& P, TCommandLineParameters&) {
             // The user's --no-embed-chapters goes to the config file and the preset's
             // --embed-chapters leaves the arguments; the clash is recorded as preset>extra and
             // left out.
             P.EmbedChapters = true;
             S.ExtraEngineOptions = QStringLiteral("--no-embed-chapters");
         },
         {},
         {"--embed-chapters"},
         {"--no-embed-chapters"},
         TCommandAspect::ExtraOptions,
         TChoiceLayer::ExtraOptions,
         {"--no-embed-chapters preset>extra (left out)"}},
        {"the preset's extra speed limit over the settings' one",
         [](TSettings& S, TPreset& P, TCommandLineParameters&) {
             // A speed limit of 500 would appear as -r 500k; the preset's --limit-rate 1M replaces
             // it, so neither word stays among the arguments.
             S.SpeedLimit = 500;
             P.ExtraEngineOptions = QStringLiteral("--limit-rate 1M");
         },
         {},
         {"-r", "500k"},
         {"--limit-rate", "1M"},
         TCommandAspect::ExtraOptions,
         TChoiceLayer::Preset,
         {"--limit-rate defaults>preset (left out)"}},
        {"the user's extra options after the preset's",
         [](TSettings& S, TPreset& P, TCommandLineParameters&) {
             // Both extra options reach the config file in layer order, preset first and then the
             // user; only the settings' -r words leave the command, while the preset's
             // --limit-rate stays and loses to the later user value.
             S.SpeedLimit = 500;
             P.ExtraEngineOptions = QStringLiteral("--limit-rate 1M");
             S.ExtraEngineOptions = QStringLiteral("--limit-rate=2M");
         },
         {},
         {"-r", "500k"},
         {"--limit-rate", "1M", "--limit-rate=2M"},
         TCommandAspect::ExtraOptions,
         TChoiceLayer::Preset,
         {"--limit-rate defaults>extra (left out)", "--limit-rate preset>extra"}},
        {"the row's part over the preset's extra part",
         [](TSettings&, TPreset& P, TCommandLineParameters& R) {
             // The row's 30-40 overrides both the preset's 10-20 and its extra *0-5, giving
             // --download-sections *30-40, while the preset's --no-mtime still passes.
             P.Part = TTimeRange{10, 20, false};
             P.ExtraEngineOptions = QStringLiteral("--no-mtime --download-sections *0-5");
             R.Part = TTimeRange{30, 40, false};
             R.Layers.Part = TChoiceLayer::Row;
         },
         {"--download-sections", "*30-40"},
         {"*0-5"},
         {"--no-mtime"},
         TCommandAspect::Part,
         TChoiceLayer::Row,
         {"--download-sections preset>row (left out)"}},
        {"within the preset its extra options come after its fields",
         [](TSettings&, TPreset& P, TCommandLineParameters& R) {
             // The row keeps the preset's own part, so the preset's field and its extra options
             // clash inside one layer; the extra options come later and win, and the field's words
             // leave the arguments, which is recorded as preset>preset.
             P.Part = TTimeRange{10, 20, false};
             P.ExtraEngineOptions = QStringLiteral("--download-sections *0-5");
             R.Part = TTimeRange{10, 20, false};
             R.Layers.Part = TChoiceLayer::Preset;
         },
         {},
         {"--download-sections"},
         {"--download-sections", "*0-5"},
         TCommandAspect::ExtraOptions,
         TChoiceLayer::Preset,
         {"--download-sections preset>preset (left out)"}},
        {"the row's subtitle is the one muxed: extra options do not choose subtitles",
         [](TSettings& S, TPreset&, TCommandLineParameters& R) {
             // The row's en subtitle stays, while --sub-langs de is dropped from the extra options
             // and --no-mtime from the same text passes; no clash is recorded.
             R.SubtitleCode = QStringLiteral("en");
             R.Layers.Subtitle = TChoiceLayer::Row;
             S.ExtraEngineOptions = QStringLiteral("--sub-langs de --no-mtime");
         },
         {"--sub-lang", "en"},
         {"de"},
         {"--no-mtime"},
         TCommandAspect::Subtitle,
         TChoiceLayer::Row,
         {}},
        {"the preset's SponsorBlock gives way to the user's",
         [](TSettings& S, TPreset& P, TCommandLineParameters&) {
             // Only the user's remove option with selfpromo stays, in the config file; the
             // preset's remove option and the settings' mark option are not among the arguments.
             S.SponsorBlockMark = QStringLiteral("intro");
             P.SponsorBlockRemove = QStringLiteral("sponsor");
             S.ExtraEngineOptions = QStringLiteral("--sponsorblock-remove selfpromo");
         },
         {},
         {"--sponsorblock-remove", "--sponsorblock-mark", "sponsor"},
         {"--sponsorblock-remove", "selfpromo"},
         TCommandAspect::ExtraOptions,
         TChoiceLayer::ExtraOptions,
         {"--sponsorblock-remove preset>extra (left out)"}},
        {"the program's own playlist options are not the user's to change",
         [](TSettings& S, TPreset&, TCommandLineParameters&) {
             // The user's --playlist-end 3 is dropped entirely: the arguments keep --playlist-end
             // 1, the config gets nothing from it and no clash is recorded.
             S.ExtraEngineOptions = QStringLiteral("--playlist-end 3");
         },
         {"--playlist-end", "1"},
         {"3"},
         {},
         TCommandAspect::IgnoreErrors,
         TChoiceLayer::Defaults,
         {}},
        {"the preset's format",
         [](TSettings&, TPreset& P, TCommandLineParameters& R) {
             // With the preset owning the format, the single catalogue format 18 is still the one
             // chosen, and the explanation credits the preset for it.
             P.Format = TFormatRule{iftVideo, 0, tofMp4};
             R.Layers.Format = TChoiceLayer::Preset;
         },
         {"-f", "18"},
         {},
         {},
         TCommandAspect::Format,
         TChoiceLayer::Preset,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        const TBuilt built = Build(c.Change);
        ASSERT_TRUE(built.Ok) << built.ErrorMsg.toStdString();
        for (const QString& word : c.Has)
            EXPECT_TRUE(built.Arguments.contains(word)) << word.toStdString();
        for (const QString& word : c.Lacks)
            EXPECT_FALSE(built.Arguments.contains(word)) << word.toStdString();
        // The program's own in the config file: the ffmpeg its features run, where they run one.
        QStringList extras = built.Config;
        // --ffmpeg-location and its value come first when they are present and are removed here,
        // so that only the extra options are compared.
        if (extras.value(0) == QLatin1String("--ffmpeg-location"))
            extras = extras.mid(2);
        EXPECT_EQ(extras, c.Extras);
        // Each case's aspect must have a part in the explanation, and that part must be owned by
        // the expected layer.
        const auto part = built.Explanation.PartOf(c.Aspect);
        ASSERT_TRUE(part.has_value());
        EXPECT_EQ(part->Layer, c.Layer);
        EXPECT_EQ(SetTwice(built.Explanation), c.Twice);
    }
}

TEST(PresetPrecedence, ThePresetsFolderTakesTheSettingsPlace)
{
    const TBuilt built = Build(
        [](TSettings&, TPreset& P, TCommandLineParameters&) { P.OutputFolder = QStringLiteral("/home/me/Music"); });
    ASSERT_TRUE(built.Ok) << built.ErrorMsg.toStdString();
    // The preset's folder is joined with the title Clip and the extension mp4 of format 18.
    EXPECT_EQ(built.FinalOutput, QStringLiteral("/home/me/Music/Clip.mp4"));
    EXPECT_EQ(built.Explanation.PartOf(TCommandAspect::OutputFolder),
              (TCommandExplanation::TPart{TChoiceLayer::Preset, TCommandAspect::OutputFolder,
                                          QStringLiteral("/home/me/Music")}));
    // An empty change keeps the settings' folder and credits it to Defaults.
    const TBuilt plain = Build([](TSettings&, TPreset&, TCommandLineParameters&) {});
    EXPECT_EQ(plain.FinalOutput, QStringLiteral("/home/me/Videos/Clip.mp4"));
    EXPECT_EQ(plain.Explanation.PartOf(TCommandAspect::OutputFolder)->Layer, TChoiceLayer::Defaults);
}

// A preset from elsewhere may carry options the program does not pass on: its other choices and
// its options that pass still serve, and the explanation names the preset and what it left out.
TEST(PresetPrecedence, APresetsRefusedExtraOptionIsLeftOutAndNamedWithThePreset)
{
    const TBuilt built = Build([](TSettings&, TPreset& P, TCommandLineParameters&) {
        // Only --exec is refused, and its quoted argument goes with it; --limit-rate 1M after it
        // still reaches the config file, and the preset's chapters still apply.
        P.ExtraEngineOptions = QStringLiteral("--exec 'rm -rf ~' --limit-rate 1M");
        P.EmbedChapters = true;
    });
    ASSERT_TRUE(built.Ok) << built.ErrorMsg.toStdString();
    EXPECT_TRUE(built.Arguments.contains(QStringLiteral("--embed-chapters")));
    // The config options from --limit-rate onward are exactly that option and its value, so they
    // end the file.
    EXPECT_EQ(built.Config.mid(built.Config.indexOf(QStringLiteral("--limit-rate"))),
              QStringList({"--limit-rate", "1M"}));
    EXPECT_FALSE(built.Config.join(' ').contains(QStringLiteral("rm -rf")));
    // The left-out entry names the layer, the preset by name and the reason the option was
    // refused.
    EXPECT_EQ(built.Explanation.LeftOut(),
              QStringList({"Extra engine options of the preset \"Mine\": The engine option \"--exec\" cannot be used "
                           "here: it runs other programs or loads code."}));
}

TEST(PresetPrecedence, TheExplanationNamesEveryLayerAndHidesSecrets)
{
    const TBuilt built = Build([](TSettings& S, TPreset& P, TCommandLineParameters& R) {
        S.EmbedThumbnail = true;
        P.EmbedChapters = true;
        // The two layers give one header option each, one with a separate value and one written
        // with =, so that masking is checked for both forms.
        P.ExtraEngineOptions = QStringLiteral("--add-headers 'X-Key: first-secret'");
        S.ExtraEngineOptions = QStringLiteral("--add-headers='X-Key: second-secret'");
        // An end of -1 is written as inf and the true flag adds --force-keyframes-at-cuts, so {5,
        // -1, true} gives "*5-inf" in the lines below.
        R.Part = TTimeRange{5, -1, true};
        R.Layers.Part = TChoiceLayer::Row;
    });
    ASSERT_TRUE(built.Ok) << built.ErrorMsg.toStdString();
    const QStringList lines = built.Explanation.Lines();
    const QString text = lines.join(QLatin1Char('\n'));
    // No part of either header value may appear anywhere in the explanation.
    EXPECT_FALSE(text.contains(QLatin1String("secret"))) << text.toStdString();
    // Each line reads layer, aspect and words; the header values show as asterisks both in their
    // own lines and in the set-twice line.
    for (const char* line : {
             "Defaults and settings · Format: -f 18",
             "Defaults and settings · Go on after errors: -i",
             "Defaults and settings · Cover picture: --embed-thumbnail",
             "Preset \"Mine\" · Chapters: --embed-chapters",
             "Preset \"Mine\" · Engine options: --add-headers \"********\"",
             "This row · Part of the video: --download-sections \"*5-inf\"",
             "This row · Part of the video: --force-keyframes-at-cuts",
             "Extra options (Settings → Downloads) · Engine options: --add-headers=********",
             "Set twice: --add-headers by Preset \"Mine\" (\"--add-headers \"********\"\") and by Extra options "
             "(Settings → Downloads) (\"--add-headers=********\"); the engine follows the latter.",
         })
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
}

TEST(PresetPrecedence, APresetAppliedToFiveVideosDownloadsEachOnesNearestFormat)
{
    TTestDownloadContext context(TTestEnvironment::NewFolder(QStringLiteral("preset-five")));
    // The built-in presets use English names; the audio-only and 720p presets are looked up by id
    // and are assumed to exist.
    const TPresetList builtIns = TPresetList::BuiltIns(QStringLiteral("en"));
    const TPreset& audio = *builtIns.Find(TPresetList::kAudioOnlyId);
    const TPreset& video720 = *builtIns.Find(TPresetList::kVideo720Id);
    // For example, with 1080p, 720p MP4 and M4A audio, the audio preset fetches 140 and the 720p
    // preset fetches 140 and then 136.
    const struct {
        QStringList Formats;
        // The engine formats of the Audio only and the 720p presets' downloads.
        QStringList Audio;
        QStringList Video720;
    } cases[] = {
        {{"1080p MP4", "720p MP4", "Audio M4A 128 kbps"}, {"140"}, {"140", "136"}},
        {{"720p WebM", "Audio WebM Opus 160 kbps"}, {"251"}, {"251", "247"}},
        {{"360p MP4 (single file)", "Audio WebM Opus 70 kbps", "Audio M4A 128 kbps"}, {"140"}, {"18"}},
        // No audio of their own: they keep their first format.
        {{"2160p MP4", "1440p MP4"}, {"140", "266"}, {"140", "264"}},
        {{"480p WebM", "240p 3GP"}, {"251", "244"}, {"251", "244"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Formats.join(QStringLiteral(", ")).toStdString());
        // Each preset gets a fresh video, so one pick cannot change what the other starts from.
        for (const auto& [preset, expected] : {std::pair{&audio, c.Audio}, std::pair{&video720, c.Video720}}) {
            SCOPED_TRACE(preset->Name.toStdString());
            auto video = context.Video(c.Formats);
            // Pick chooses the format, subtitle and part from the video, the preset, the catalogue
            // and the templates; a negative FormatIndex leaves the video's own selection as it is.
            const TPresetPick pick = TPresetChoices::Pick(*video, *preset, context.Catalogue(),
                                                          context.Context().Templates, QStringLiteral("en"));
            if (pick.FormatIndex >= 0)
                video->SetSelectedFormatIndex(pick.FormatIndex);
            video->SetSelectedSubtitleIndex(pick.SubtitleIndex);
            QString error;
            // The pick's part, the preset and a TRowPreset carrying the preset's id all go to
            // preparation, which is what makes the explanation credit the format to the preset.
            const auto commandLine = PrepareCommandLine(*video, nullptr, context.Context(), error, QString(), pick.Part,
                                                        preset, TRowPreset{preset->Id, {}});
            ASSERT_TRUE(commandLine) << error.toStdString();
            EXPECT_EQ(EngineFormats(*commandLine), expected);
            // Only the 720p preset asks for en subtitles; the audio preset asks for none.
            EXPECT_EQ(StepOptionValues(*commandLine, QStringLiteral("--sub-lang")),
                      preset == &video720 ? QStringList{QStringLiteral("en")} : QStringList());
            EXPECT_EQ(commandLine->Explanation().PartOf(TCommandAspect::Format)->Layer, TChoiceLayer::Preset);
        }
    }
}

// An imported preset's folder: one of the user's own on this machine.
TEST(PresetCheck, AnOutputFolderFromOutsideIsALocalFolderTheUserCanWrite)
{
    // This test folder serves as the base for the accepted folders and for the hidden folders
    // beneath it.
    const QString home = TTestEnvironment::NewFolder(QStringLiteral("outside-home"));
    const struct {
        QString Folder;
        const char* Problem; // empty: taken
    } cases[] = {
        {home + QStringLiteral("/Videos/New"), ""},
        {home, ""},
        {QString(), ""},
        {QStringLiteral("Videos"), "its output folder is not a whole path without \"..\""},
        {home + QStringLiteral("/../../etc"), "its output folder is not a whole path without \"..\""},
        {QStringLiteral("//server/share/videos"), "its output folder lies on the network"},
        {QStringLiteral("/etc/cron.d"), "its output folder is a folder of the system or a hidden one"},
        {QStringLiteral("/usr/local/bin"), "its output folder is a folder of the system or a hidden one"},
        {QStringLiteral("/"), "its output folder is a folder of the system or a hidden one"},
        {home + QStringLiteral("/.config/autostart"), "its output folder is a folder of the system or a hidden one"},
        {home + QStringLiteral("/.local/share"), "its output folder is a folder of the system or a hidden one"},
        {QStringLiteral("/proc/self"), "its output folder is a folder of the system or a hidden one"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Folder.toStdString());
        EXPECT_EQ(TPresetCheck::OutsideFolderProblem(c.Folder), QString::fromUtf8(c.Problem));
    }
    // A folder the user cannot write to; a file where the folder would be made.
    const QString locked = TTestEnvironment::NewFolder(QStringLiteral("locked"));
    // The owner may only read and enter the folder, not write to it.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool writesEverywhere = QFileInfo(locked).isWritable(); // root
    // If the folder is still writable the process ignores permissions, so the locked case would
    // prove nothing and is skipped.
    if (!writesEverywhere) {
        EXPECT_EQ(TPresetCheck::OutsideFolderProblem(locked + QStringLiteral("/in")),
                  QStringLiteral("its output folder is not one you can write to"));
    }
    // A file named a-file sits where the path needs a folder, so no folder can be made inside it.
    WriteFile(home + QStringLiteral("/a-file"), "x");
    EXPECT_EQ(TPresetCheck::OutsideFolderProblem(home + QStringLiteral("/a-file/in")),
              QStringLiteral("its output folder is not one you can write to"));
}

} // namespace
