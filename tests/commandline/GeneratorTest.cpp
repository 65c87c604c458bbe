#include "base/Utils.Logger.h"
#include "commandline/Commandline.Arguments.h"
#include "commandline/Commandline.Generator.h"
#include "commandline/Commandline.Prepare.h"
#include "common/EngineArguments.h"
#include "common/HardArgumentValues.h"
#include "common/TestCatalogue.h"
#include "common/TestEnvironment.h"
#include "model/Types.EncodingTemplates.h"
#include "model/Types.Settings.h"

#include <QRegularExpression>

#include <functional>

#include <gtest/gtest.h>

namespace {

const QString kUrl = QStringLiteral("https://www.example.com/watch?v=abc");
const QString kTempFolder = QStringLiteral("/tmp/NorvanVideoDownloader");
const QString kOptions = QStringLiteral(" -i --no-playlist --playlist-start 1 --playlist-end 1 -f ");

TInterfaceFormatList TestCatalogue()
{
    return MakeCatalogue({{QStringLiteral("140"), ftAudio, tofM4a},
                          {QStringLiteral("251"), ftAudio, tofWebm},
                          {QStringLiteral("250"), ftAudio, tofOpus},
                          {QStringLiteral("137"), ftVideo, tofMp4},
                          {QStringLiteral("248"), ftVideo, tofWebm},
                          {QStringLiteral("18"), ftVideoAudio, tofMp4},
                          {QStringLiteral("43"), ftVideoAudio, tofWebm},
                          {QStringLiteral("17"), ftVideoAudio, tof3gp},
                          {QStringLiteral("bad"), ftUnknown, tofMp4},
                          {QStringLiteral("m4a0"), ftAudio, tofMp4}});
}

TSettings PlainSettings()
{
    TSettings settings;
    settings.OutputFolderPath = QStringLiteral("/home/me/Videos");
    return settings;
}

std::unique_ptr<TEncodingTemplate> MakeTemplate(int Id, const QString& Title, TInterfaceFormatType Type,
                                                const QString& CommandLine, const QString& Ext)
{
    auto made = std::make_unique<TEncodingTemplate>();
    made->SetId(Id);
    made->SetTitle(Title);
    made->SetInterfaceFormatType(Type);
    made->SetCommandLine(CommandLine);
    made->SetOutputExtension(Ext);
    return made;
}

std::unique_ptr<TEncodingTemplate> Mp3Template()
{
    return MakeTemplate(3, QStringLiteral("MP3"), iftAudio,
                        QStringLiteral(" -y -i %INPUT% -vn -c:a libmp3lame %SUBTITLE% %OUTPUT%"),
                        QStringLiteral(".mp3"));
}

// Builds one command line; the texts of the expectations use {S} for the temporary path of the
// stub, {N} for the stub alone, {C} for the name of the engine's config file and {O} for the output
// folder.
struct TGenerated {
    bool Ok = false;
    QString ErrorMsg;
    TCommandLine CommandLine;
    QString Stub;
    QString Config;

    QString Expand(const QString& Text) const
    {
        QString result = Text;
        result.replace(QStringLiteral("{S}"), kTempFolder + QLatin1Char('/') + Stub);
        result.replace(QStringLiteral("{N}"), Stub);
        result.replace(QStringLiteral("{C}"), Config);
        result.replace(QStringLiteral("{O}"), QStringLiteral("/home/me/Videos/"));
        result.replace(QStringLiteral("{URL}"), kUrl);
        return result;
    }
};

std::unique_ptr<TGenerated> Generate(const QString& Code, const QString& Subtitle, const TSettings& Settings,
                                     const TEncodingTemplate* Template = nullptr, const QString& Url = kUrl,
                                     const QString& Title = QStringLiteral("My clip: take 1"),
                                     const TTimeRange& Part = {}, const QString& SponsorBlockApi = {})
{
    const TInterfaceFormatList catalogue = TestCatalogue();
    TCommandLineGenerator generator(Settings, kTempFolder, Template, QStringLiteral("/usr/bin/ffmpeg"));
    generator.SetSponsorBlockApi(SponsorBlockApi);
    auto result = std::make_unique<TGenerated>();
    result->Stub = generator.FileNameStub();
    result->Config = generator.ConfigFileName();
    result->Ok = generator.GenerateCommandLine({Url, FindCatalogueFormat(catalogue, Code), Subtitle, Title, Part},
                                               result->CommandLine, result->ErrorMsg);
    return result;
}

struct TStep {
    TBackend Backend;
    TTempOutputFormat Format;
    QString Info;
    QString Cmd;
    QString TempSubtitle;
    QString Subtitle;
};

struct TRecipeCase {
    QString Code;
    QString Subtitle;
    QList<TStep> Steps;
    QStringList TempFilesToDelete;
    QString FinalTemp;
    QString FinalOutput;
};

// The engine writes its output relative to the temporary folder, its working folder.
QString Download(const QString& Ext, const QString& Code, const QString& Extra)
{
    return QStringLiteral(" -o \"{N}") + Ext + QLatin1Char('"') + kOptions + Code +
           QStringLiteral("  --ignore-config  -v -c -w ") + Extra + QStringLiteral(" \"{URL}\"");
}

TEST(CommandLineGenerator, EveryRecipeBuildsItsStepsPathsAndDeleteList)
{
    const QString sub = QStringLiteral(" --write-sub --sub-lang ");
    const QList<TRecipeCase> cases = {
        {QStringLiteral("140"),
         QStringLiteral("de"),
         {{bkyoutubedl, tofM4a, QStringLiteral("Downloading audio [1/1]"), Download(".m4a", "140", ""), "", ""}},
         {},
         QStringLiteral("{S}.m4a"),
         QStringLiteral("{O}My clip_ take 1.m4a")},
        {QStringLiteral("251"),
         QString(),
         {{bkyoutubedl, tofOpus, QStringLiteral("Downloading audio [1/1]"), Download(".webm", "251", ""), "", ""}},
         {},
         QStringLiteral("{S}.webm"),
         QStringLiteral("{O}My clip_ take 1.webm")},
        {QStringLiteral("250"),
         QString(),
         {{bkyoutubedl, tofOpus, QStringLiteral("Downloading audio [1/1]"), Download(".opus", "250", ""), "", ""}},
         {},
         QStringLiteral("{S}.opus"),
         QStringLiteral("{O}My clip_ take 1.opus")},
        {QStringLiteral("17"),
         QStringLiteral("de"),
         {{bkyoutubedl, tof3gp, QStringLiteral("Downloading [1/1]"), Download(".3gp", "17", ""), "", ""}},
         {},
         QStringLiteral("{S}.3gp"),
         QStringLiteral("{O}My clip_ take 1.3gp")},
        {QStringLiteral("137"),
         QStringLiteral("de"),
         {{bkyoutubedl, tofM4a, QStringLiteral("Downloading audio [1/3]"), Download(".m4a", "140", ""), "", ""},
          {bkyoutubedl, tofMp4, QStringLiteral("Downloading video [2/3]"), Download(".mp4", "137", sub + "de"),
           "{S}.de.vtt", "{S}.srt"},
          {bkffmpeg, tofMp4, QStringLiteral("Muxing [3/3]"),
           " -y -i \"{S}.mp4\" -i \"{S}.m4a\" -i \"{S}.srt\" -c:v copy -c:a copy -c:s mov_text -f mp4 "
           "\"{S}_muxed.mp4\"",
           "", ""}},
         {"{S}.de.vtt", "{S}.srt", "{S}.m4a", "{S}.mp4"},
         "{S}_muxed.mp4",
         "{O}My clip_ take 1.mp4"},
        {QStringLiteral("137"),
         QString(),
         {{bkyoutubedl, tofM4a, QStringLiteral("Downloading audio [1/3]"), Download(".m4a", "140", ""), "", ""},
          {bkyoutubedl, tofMp4, QStringLiteral("Downloading video [2/3]"), Download(".mp4", "137", " "), "", ""},
          {bkffmpeg, tofMp4, QStringLiteral("Muxing [3/3]"),
           " -y -i \"{S}.mp4\" -i \"{S}.m4a\" -c:v copy -c:a copy -f mp4 \"{S}_muxed.mp4\"", "", ""}},
         {"{S}.m4a", "{S}.mp4"},
         "{S}_muxed.mp4",
         "{O}My clip_ take 1.mp4"},
        {QStringLiteral("248"),
         QStringLiteral("en"),
         {{bkyoutubedl, tofOpus, QStringLiteral("Downloading audio [1/3]"), Download(".opus", "251", ""), "", ""},
          {bkyoutubedl, tofWebm, QStringLiteral("Downloading video [2/3]"), Download(".webm", "248", sub + "en"),
           "{S}.en.vtt", "{S}.srt"},
          {bkffmpeg, tofWebm, QStringLiteral("Muxing [3/3]"),
           " -y -i \"{S}.webm\" -i \"{S}.opus\" -i \"{S}.en.vtt\" -c:v copy -c:a copy -c:s webvtt -f webm "
           "\"{S}_muxed.webm\"",
           "", ""}},
         {"{S}.en.vtt", "{S}.srt", "{S}.opus", "{S}.webm"},
         "{S}_muxed.webm",
         "{O}My clip_ take 1.webm"},
        {QStringLiteral("18"),
         QStringLiteral("en"),
         {{bkyoutubedl, tofMp4, QStringLiteral("Downloading [1/2]"), Download(".mp4", "18", sub + "en"), "{S}.en.vtt",
           "{S}.srt"},
          {bkffmpeg, tofMp4, QStringLiteral("Muxing [2/2]"),
           " -y -i \"{S}.mp4\" -i \"{S}.srt\" -c:v copy -c:a copy -c:s mov_text -f mp4 \"{S}_muxed.mp4\"", "", ""}},
         {"{S}.en.vtt", "{S}.srt", "{S}.mp4"},
         "{S}_muxed.mp4",
         "{O}My clip_ take 1.mp4"},
        {QStringLiteral("43"),
         QStringLiteral("en"),
         {{bkyoutubedl, tofWebm, QStringLiteral("Downloading [1/2]"), Download(".webm", "43", sub + "en"), "{S}.en.vtt",
           "{S}.srt"},
          {bkffmpeg, tofWebm, QStringLiteral("Muxing [2/2]"),
           " -y -i \"{S}.webm\" -i \"{S}.en.vtt\" -c:v copy -c:a copy -c:s webvtt -f webm \"{S}_muxed.webm\"", "", ""}},
         {"{S}.en.vtt", "{S}.srt", "{S}.webm"},
         "{S}_muxed.webm",
         "{O}My clip_ take 1.webm"},
        {QStringLiteral("18"),
         QString(),
         {{bkyoutubedl, tofMp4, QStringLiteral("Downloading [1/1]"), Download(".mp4", "18", " "), "", ""}},
         {},
         "{S}.mp4",
         "{O}My clip_ take 1.mp4"},
    };
    for (const TRecipeCase& c : cases) {
        SCOPED_TRACE((c.Code + QLatin1Char('/') + c.Subtitle).toStdString());
        const auto generated = Generate(c.Code, c.Subtitle, PlainSettings());
        ASSERT_TRUE(generated->Ok) << generated->ErrorMsg.toStdString();
        EXPECT_EQ(generated->ErrorMsg, QString());
        const TCommandLine& commandLine = generated->CommandLine;
        ASSERT_EQ(commandLine.CommandLineItems().size(), c.Steps.size());
        for (qsizetype i = 0; i < c.Steps.size(); ++i) {
            SCOPED_TRACE(i);
            const TCommandLineItem& item = commandLine.CommandLineItems()[i];
            const TStep& step = c.Steps[i];
            EXPECT_EQ(item.Backend, step.Backend);
            EXPECT_EQ(item.TempOutputFormat, step.Format);
            EXPECT_EQ(item.InfoStr, step.Info);
            EXPECT_EQ(item.Cmd, generated->Expand(step.Cmd));
            EXPECT_EQ(item.ShownCmd, item.Cmd) << "nothing to hide";
            EXPECT_EQ(item.ConfigFilePath, QString());
            EXPECT_EQ(item.ConfigOptions, QStringList());
            EXPECT_EQ(item.WorkingFolder, step.Backend == bkyoutubedl ? kTempFolder : QString());
            EXPECT_EQ(item.TempSubtitleFilePath, generated->Expand(step.TempSubtitle));
            EXPECT_EQ(item.SubtitleFilePath, generated->Expand(step.Subtitle));
            EXPECT_EQ(item.FileToDeleteAfter, QString());
        }
        QStringList expectedDeletes;
        for (const QString& path : c.TempFilesToDelete)
            expectedDeletes.append(generated->Expand(path));
        EXPECT_EQ(commandLine.TempFilesToDelete(), expectedDeletes);
        EXPECT_EQ(commandLine.FinalTempFilePath(), generated->Expand(c.FinalTemp));
        EXPECT_EQ(commandLine.FinalOutputFilePath(), generated->Expand(c.FinalOutput));
        EXPECT_FALSE(commandLine.DoEncoding());
        EXPECT_EQ(commandLine.CommandLineItemIndex(), -1);
        EXPECT_FALSE(commandLine.IsDone());
    }
}

TEST(CommandLineGenerator, TheStubIsANewBracedGuidPerGenerator)
{
    const auto first = Generate(QStringLiteral("18"), QString(), PlainSettings());
    const auto second = Generate(QStringLiteral("18"), QString(), PlainSettings());
    const QRegularExpression guid(
        QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
    EXPECT_TRUE(guid.match(first->Stub).hasMatch()) << first->Stub.toStdString();
    EXPECT_NE(first->Stub, second->Stub);
    // The engine's config file has a name of its own, which a download kept over a restart does
    // not keep.
    EXPECT_TRUE(guid.match(first->Config.chopped(5)).hasMatch()) << first->Config.toStdString();
    EXPECT_TRUE(first->Config.endsWith(QStringLiteral(".conf")));
    EXPECT_FALSE(first->Config.startsWith(first->Stub));
}

TEST(CommandLineGenerator, AConversionIsAppendedLastAndChangesTheFinalPaths)
{
    const auto mp3 = Mp3Template();
    const QRegularExpression guidMp3(QStringLiteral("^/tmp/NorvanVideoDownloader/\\{[0-9A-F-]{36}\\}\\.mp3$"));

    const auto four = Generate(QStringLiteral("137"), QStringLiteral("de"), PlainSettings(), mp3.get());
    ASSERT_TRUE(four->Ok);
    const TCommandLine& commandLine = four->CommandLine;
    QStringList infos;
    for (const TCommandLineItem& item : commandLine.CommandLineItems())
        infos.append(item.InfoStr);
    EXPECT_EQ(infos, QStringList({QStringLiteral("Downloading audio [1/4]"), QStringLiteral("Downloading video [2/4]"),
                                  QStringLiteral("Muxing [3/4]"), QStringLiteral("Converting [4/4]")}));
    EXPECT_TRUE(commandLine.DoEncoding());
    const QString output = commandLine.FinalTempFilePath();
    EXPECT_TRUE(guidMp3.match(output).hasMatch()) << output.toStdString();
    EXPECT_FALSE(output.contains(four->Stub)) << "the conversion output has a GUID of its own";
    const TCommandLineItem& convert = commandLine.CommandLineItems().last();
    EXPECT_EQ(convert.Backend, bkffmpeg);
    EXPECT_EQ(convert.TempOutputFormat, tofWebm);
    EXPECT_EQ(convert.Cmd, four->Expand(QStringLiteral(" -y -i \"{S}_muxed.mp4\" -vn -c:a libmp3lame  \"")) + output +
                               QLatin1Char('"'));
    EXPECT_EQ(commandLine.TempFilesToDelete().last(), four->Expand(QStringLiteral("{S}_muxed.mp4")));
    EXPECT_EQ(commandLine.FinalOutputFilePath(), QStringLiteral("/home/me/Videos/My clip_ take 1.mp3"));

    const auto two = Generate(QStringLiteral("140"), QString(), PlainSettings(), mp3.get());
    ASSERT_TRUE(two->Ok);
    ASSERT_EQ(two->CommandLine.CommandLineItems().size(), 2);
    EXPECT_EQ(two->CommandLine.CommandLineItems()[0].InfoStr, QStringLiteral("Downloading audio [1/2]"));
    EXPECT_EQ(two->CommandLine.CommandLineItems()[1].InfoStr, QStringLiteral("Converting [2/2]"));
    EXPECT_EQ(two->CommandLine.TempFilesToDelete(), QStringList({two->Expand(QStringLiteral("{S}.m4a"))}));

    // The built-in entry converts nothing.
    const auto none = TEncodingTemplate::CreateDoNotConvert();
    const auto plain = Generate(QStringLiteral("140"), QString(), PlainSettings(), none.get());
    ASSERT_TRUE(plain->Ok);
    EXPECT_EQ(plain->CommandLine.CommandLineItems().size(), 1);
    EXPECT_FALSE(plain->CommandLine.DoEncoding());
}

TEST(CommandLineGenerator, FailuresAppendNothing)
{
    const auto mp3 = Mp3Template();
    struct TCase {
        QString Code;
        QString ErrorMsg;
    };
    // A code the catalogue lacks gives no format at all; an imported video names it (PrepareTest).
    const QList<TCase> cases = {
        {QStringLiteral("999"), QStringLiteral("(2) Unkown format selected ")},
        {QStringLiteral("bad"), QStringLiteral("(1) Unkown format selected bad")},
        {QStringLiteral("m4a0"), QString()}, // audio in an MP4 container: no recipe
    };
    for (const TCase& c : cases) {
        const auto generated = Generate(c.Code, QStringLiteral("en"), PlainSettings(), mp3.get());
        EXPECT_FALSE(generated->Ok) << c.Code.toStdString();
        EXPECT_EQ(generated->ErrorMsg, c.ErrorMsg);
        EXPECT_TRUE(generated->CommandLine.CommandLineItems().isEmpty());
        EXPECT_TRUE(generated->CommandLine.TempFilesToDelete().isEmpty());
        EXPECT_EQ(generated->CommandLine.FinalTempFilePath(), QString());
    }
}

TEST(CommandLineGenerator, SettingsAddSpeedLimitAccountAndProxy)
{
    struct TCase {
        const char* Name;
        int SpeedLimit;
        bool UseUserName;
        QString UserName;
        QString Password;
        QString Proxy;
        bool UseYoutubeDl;
        QString Between;    // the text between the format code and "-v" as it is run ...
        QString Shown;      // ... and as logs show it
        QStringList Config; // the options of the engine's config file
    };
    // No config file of the user's is read, in any case.
    const QString config = QStringLiteral("  --ignore-config --config-locations \"{C}\"  ");
    const QString none = QStringLiteral("  --ignore-config  ");
    const QList<TCase> cases = {
        {"nothing", 0, false, "me", "pw", "", false, none, none, {}},
        {"negative limit", -5, false, "", "", "", false, none, none, {}},
        {"limit", 500, false, "", "", "", false, " -r 500k" + none, " -r 500k" + none, {}},
        {"account",
         0,
         true,
         " me ",
         " pw ",
         "",
         false,
         config,
         "  --ignore-config  -u \"********\" -p \"********\"  ",
         {"-u", "me", "-p", "pw"}},
        {"account for youtube-dl",
         0,
         true,
         "me",
         "pw",
         "",
         true,
         "  --ignore-config --config-location \"{C}\"  ",
         "  --ignore-config  -u \"********\" -p \"********\"  ",
         {"-u", "me", "-p", "pw"}},
        {"account off", 0, false, "me", "pw", "", false, none, none, {}},
        {"blank user", 0, true, "   ", "pw", "", false, none, none, {}},
        {"blank password", 0, true, "me", "  ", "", false, none, none, {}},
        {"proxy",
         0,
         false,
         "",
         "",
         "http://127.0.0.1:3128",
         false,
         config,
         "  --ignore-config  --proxy http://127.0.0.1:3128  ",
         {"--proxy", "http://127.0.0.1:3128"}},
        // A blank proxy is passed on, quoted so that it cannot swallow the next option.
        {"blank proxy", 0, false, "", "", " ", false, config, "  --ignore-config  --proxy \" \"  ", {"--proxy", " "}},
        {"all",
         64,
         true,
         "me",
         "pw",
         "socks5://bob:s3cret@h:1",
         false,
         " -r 64k" + config,
         " -r 64k  --ignore-config  -u \"********\" -p \"********\"  --proxy socks5://bob:********@h:1  ",
         {"-u", "me", "-p", "pw", "--proxy", "socks5://bob:s3cret@h:1"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSettings settings = PlainSettings();
        settings.SpeedLimit = c.SpeedLimit;
        settings.UseUserName = c.UseUserName;
        settings.UserName = c.UserName;
        settings.Password = c.Password;
        settings.Proxy = c.Proxy;
        settings.UseYoutubeDl = c.UseYoutubeDl;
        const auto generated = Generate(QStringLiteral("18"), QString(), settings);
        ASSERT_TRUE(generated->Ok);
        const TCommandLineItem& item = generated->CommandLine.CommandLineItems()[0];
        const QString start = QStringLiteral(" -o \"{N}.mp4\"") + kOptions + QStringLiteral("18");
        const QString end = QStringLiteral("-v -c -w   \"{URL}\"");
        EXPECT_EQ(item.Cmd, generated->Expand(start + c.Between + end));
        EXPECT_EQ(item.ShownCmd, generated->Expand(start + c.Shown + end));
        EXPECT_EQ(item.ConfigOptions, c.Config);
        EXPECT_EQ(item.ConfigFilePath,
                  c.Config.isEmpty() ? QString() : generated->Expand(kTempFolder + QStringLiteral("/{C}")));
    }
}

// For sites that limit the user, every engine step pauses between its requests, through the step's
// private config file; youtube-dl, which refuses options it does not know, gets the pause before
// a download alone.
TEST(CommandLineGenerator, ThePauseBetweenRequestsGoesIntoTheConfigFile)
{
    const QStringList ytDlp = {"--sleep-requests",     "1",  "--sleep-interval",  "5",
                               "--max-sleep-interval", "10", "--sleep-subtitles", "5"};
    const struct {
        bool Pause;
        bool UseYoutubeDl;
        QString Proxy;
        QStringList Config;
    } cases[] = {
        {false, false, {}, {}},
        {true, false, {}, ytDlp},
        {true, true, {}, {"--sleep-interval", "5", "--max-sleep-interval", "10"}},
        {true, false, QStringLiteral("http://127.0.0.1:3128"), QStringList{"--proxy", "http://127.0.0.1:3128"} + ytDlp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Config.join(' ').toStdString());
        TSettings settings = PlainSettings();
        settings.PauseBetweenRequests = c.Pause;
        settings.UseYoutubeDl = c.UseYoutubeDl;
        settings.Proxy = c.Proxy;
        const auto generated = Generate(QStringLiteral("137"), QString(), settings);
        ASSERT_TRUE(generated->Ok);
        for (const TCommandLineItem& item : generated->CommandLine.CommandLineItems()) {
            if (item.Backend != bkyoutubedl)
                continue;
            EXPECT_EQ(item.ConfigOptions, c.Config);
            EXPECT_FALSE(item.Cmd.contains(QLatin1String("--sleep"))) << "only in the config file";
            EXPECT_EQ(item.ShownCmd.contains(QLatin1String("--sleep-interval 5 --max-sleep-interval 10")), c.Pause)
                << "the logged command shows what the engine was given";
        }
    }
}

TEST(CommandLineGenerator, NoOutsideValueAddsOrChangesAnArgument)
{
    const auto mp3 = Mp3Template();
    for (const QString& value : kHardValues) {
        SCOPED_TRACE(value.toStdString());
        // Trimmed by the generator; a value that trims to nothing drops the account part.
        const QString user = QStringLiteral("u") + value + QStringLiteral("u");
        const QString password = QStringLiteral("p") + value + QStringLiteral("p");
        TSettings settings = PlainSettings();
        settings.UseUserName = true;
        settings.UserName = user;
        settings.Password = password;
        settings.Proxy = value.isEmpty() ? QStringLiteral("p") : value;
        settings.OutputFolderPath = value;
        const auto generated = Generate(QStringLiteral("18"), QStringLiteral("en"), settings, mp3.get(), value, value);
        ASSERT_TRUE(generated->Ok);
        const QList<TCommandLineItem>& items = generated->CommandLine.CommandLineItems();
        ASSERT_EQ(items.size(), 3);
        const QString temp = kTempFolder + QLatin1Char('/') + generated->Stub;
        EXPECT_EQ(SplitArguments(items[0].Cmd),
                  ExpectedEngineArguments(
                      generated->Stub + QStringLiteral(".mp4"), generated->Config,
                      {QStringLiteral("--write-sub"), QStringLiteral("--sub-lang"), QStringLiteral("en")}, value));
        EXPECT_EQ(items[0].ConfigOptions, ExpectedConfigOptions(user, password, settings.Proxy));
        EXPECT_EQ(SplitArguments(items[1].Cmd),
                  QStringList({QStringLiteral("-y"), QStringLiteral("-i"), temp + QStringLiteral(".mp4"),
                               QStringLiteral("-i"), temp + QStringLiteral(".srt"), QStringLiteral("-c:v"),
                               QStringLiteral("copy"), QStringLiteral("-c:a"), QStringLiteral("copy"),
                               QStringLiteral("-c:s"), QStringLiteral("mov_text"), QStringLiteral("-f"),
                               QStringLiteral("mp4"), temp + QStringLiteral("_muxed.mp4")}));
        const QStringList convert = SplitArguments(items[2].Cmd);
        ASSERT_EQ(convert.size(), 7);
        EXPECT_EQ(convert[2], temp + QStringLiteral("_muxed.mp4"));
        EXPECT_EQ(convert[6], generated->CommandLine.FinalTempFilePath());
        EXPECT_FALSE(SplitArguments(items[0].ShownCmd).contains(password));
    }
}

TEST(CommandLineGenerator, ATempFolderWithBlanksAndQuotesStaysOneArgument)
{
    const TInterfaceFormatList catalogue = TestCatalogue();
    const TSettings settings = PlainSettings();
    const QString folder = QStringLiteral("/tmp/my \"odd\" folder\\");
    TCommandLineGenerator generator(settings, folder, nullptr, QString());
    TCommandLine commandLine;
    QString error;
    ASSERT_TRUE(generator.GenerateCommandLine(
        {kUrl, FindCatalogueFormat(catalogue, QStringLiteral("137")), QString(), QStringLiteral("t")}, commandLine,
        error));
    const QStringList mux = SplitArguments(commandLine.CommandLineItems()[2].Cmd);
    const QString temp = folder + QLatin1Char('/') + generator.FileNameStub();
    EXPECT_EQ(mux, QStringList({QStringLiteral("-y"), QStringLiteral("-i"), temp + QStringLiteral(".mp4"),
                                QStringLiteral("-i"), temp + QStringLiteral(".m4a"), QStringLiteral("-c:v"),
                                QStringLiteral("copy"), QStringLiteral("-c:a"), QStringLiteral("copy"),
                                QStringLiteral("-f"), QStringLiteral("mp4"), temp + QStringLiteral("_muxed.mp4")}));
}

// The arguments of an engine step between "-w" and the link: what the download's features add.
QStringList Features(const TCommandLineItem& Item)
{
    const QStringList arguments = SplitArguments(Item.Cmd);
    const qsizetype w = arguments.indexOf(QStringLiteral("-w"));
    return w < 0 ? QStringList{QStringLiteral("no -w")} : arguments.mid(w + 1, arguments.size() - w - 2);
}

QStringList EngineStepFeatures(const TCommandLine& CommandLine)
{
    QStringList features;
    for (const TCommandLineItem& item : CommandLine.CommandLineItems())
        if (item.Backend == bkyoutubedl)
            features.append(Features(item).join(QLatin1Char(' ')));
    return features;
}

TEST(CommandLineGenerator, ThePartTagsChaptersAndSponsorBlockReachEveryEngineStep)
{
    struct TCase {
        const char* Name;
        QString Code;
        TTimeRange Part;
        std::function<void(TSettings&)> Set;
        QString Api;
        QStringList Features; // per engine step, joined by blanks
        QStringList Summary;
    };
    const auto none = [](TSettings&) {};
    const QList<TCase> cases = {
        {"nothing", "140", {}, none, {}, {""}, {}},
        {"a part",
         "140",
         {10, 20, false},
         none,
         {},
         {"--download-sections *10-20"},
         {"Part of the video: 0:10 – 0:20"}},
        // Both streams of a muxed download are cut alike.
        {"a part to the end, cut exactly",
         "137",
         {3725, -1, true},
         none,
         {},
         {"--download-sections *3725-inf --force-keyframes-at-cuts",
          "--download-sections *3725-inf --force-keyframes-at-cuts"},
         {"Part of the video: 1:02:05 – end, cut exactly"}},
        {"a part that is none", "140", {20, 10, false}, none, {}, {""}, {}},
        {"tags and chapters",
         "18",
         {},
         [](TSettings& S) {
             S.EmbedMetadata = true;
             S.EmbedChapters = true;
         },
         {},
         {"--embed-metadata --embed-chapters"},
         {}},
        // The file is cut along the chapter marks, so they go in.
        {"one file per chapter",
         "18",
         {},
         [](TSettings& S) { S.SplitChapters = true; },
         {},
         {"--embed-chapters"},
         {"One file per chapter"}},
        // Unknown categories go; one both removed and marked is removed; the default service is not named.
        {"SponsorBlock",
         "137",
         {},
         [](TSettings& S) {
             S.SponsorBlockRemove = QStringLiteral("intro, bogus,sponsor,--exec");
             S.SponsorBlockMark = QStringLiteral("outro,sponsor");
         },
         QStringLiteral("https://sponsor.ajay.app/"),
         {"--sponsorblock-remove sponsor,intro --sponsorblock-mark outro",
          "--sponsorblock-remove sponsor,intro --sponsorblock-mark outro"},
         {"SponsorBlock cuts out: sponsor, intro"}},
        {"SponsorBlock elsewhere",
         "140",
         {},
         [](TSettings& S) { S.SponsorBlockMark = QStringLiteral("filler"); },
         QStringLiteral("http://127.0.0.1:8080/"),
         {"--sponsorblock-mark filler --sponsorblock-api http://127.0.0.1:8080"},
         {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSettings settings = PlainSettings();
        c.Set(settings);
        const auto generated = Generate(c.Code, QString(), settings, nullptr, kUrl, QStringLiteral("t"), c.Part, c.Api);
        ASSERT_TRUE(generated->Ok) << generated->ErrorMsg.toStdString();
        const TCommandLine& line = generated->CommandLine;
        EXPECT_EQ(EngineStepFeatures(line), c.Features);
        EXPECT_EQ(line.Summary(), c.Summary);
        EXPECT_EQ(line.Finishing().SplitChapters, settings.SplitChapters);
        // The engine runs the program's ffmpeg for its features; it gets it through the config file.
        const QStringList config = line.CommandLineItems()[0].ConfigOptions;
        const bool features = !c.Features.first().isEmpty();
        EXPECT_EQ(config, features ? QStringList({"--ffmpeg-location", "/usr/bin/ffmpeg"}) : QStringList());
        EXPECT_EQ(SplitArguments(line.CommandLineItems()[0].Cmd).contains(QStringLiteral("--config-locations")),
                  features);
    }
}

TEST(CommandLineGenerator, ThePictureGoesInByTheEngineWhenItsFileIsTheLastElseByTheLastStep)
{
    const auto mp3 = Mp3Template();
    const auto mkv = MakeTemplate(11, QStringLiteral("MKV"), iftVideo,
                                  QStringLiteral(" -y -i %INPUT% -map 0 -c copy %OUTPUT%"), QStringLiteral(".mkv"));
    struct TCase {
        QString Code;
        const TEncodingTemplate* Template;
        QStringList Features; // per engine step
        bool CoverStep;
        bool Attachment;
        int VideoIndex;
        QStringList Summary;
    };
    const QString write = QStringLiteral("--write-thumbnail --convert-thumbnails jpg");
    const QList<TCase> cases = {
        {"140", nullptr, {"--embed-thumbnail"}, false, false, 0, {}},
        {"18", nullptr, {"--embed-thumbnail"}, false, false, 0, {}},
        // The picture is fetched once, by the first step, and put into the file our mux made.
        {"137", nullptr, {write, ""}, true, false, 1, {}},
        {"140", mp3.get(), {write}, true, false, 0, {}},
        {"18", mp3.get(), {write}, true, false, 0, {}},
        {"18", mkv.get(), {write}, true, true, 1, {}},
        {"251", nullptr, {""}, false, false, 0, {"A .webm file takes no picture."}},
        {"17", nullptr, {""}, false, false, 0, {"A .3gp file takes no picture."}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE((c.Code + QLatin1Char('/') + (c.Template ? c.Template->Title() : QString())).toStdString());
        TSettings settings = PlainSettings();
        settings.EmbedThumbnail = true;
        const auto generated = Generate(c.Code, QString(), settings, c.Template);
        ASSERT_TRUE(generated->Ok) << generated->ErrorMsg.toStdString();
        const TCommandLine& line = generated->CommandLine;
        EXPECT_EQ(EngineStepFeatures(line), c.Features);
        const TFinishing& finishing = line.Finishing();
        EXPECT_EQ(finishing.CoverFile, c.CoverStep ? generated->Expand(QStringLiteral("{S}.jpg")) : QString());
        EXPECT_EQ(finishing.CoverAsAttachment, c.Attachment);
        EXPECT_EQ(finishing.CoverVideoIndex, c.VideoIndex);
        EXPECT_EQ(line.TempFilesToDelete().contains(finishing.CoverFile), c.CoverStep);
        EXPECT_EQ(line.Summary(), c.Summary);
    }
}

TEST(CommandLineGenerator, YoutubeDlGetsTheTagsAloneAndRefusesAPart)
{
    TSettings settings = PlainSettings();
    settings.UseYoutubeDl = true;
    settings.EmbedMetadata = true;
    settings.EmbedChapters = true;
    settings.SplitChapters = true;
    settings.SponsorBlockRemove = QStringLiteral("sponsor");
    settings.EmbedThumbnail = true;
    const auto mp3 = Mp3Template();
    const auto generated = Generate(QStringLiteral("140"), QString(), settings, mp3.get());
    ASSERT_TRUE(generated->Ok);
    EXPECT_EQ(EngineStepFeatures(generated->CommandLine), QStringList({"--add-metadata"}));
    EXPECT_FALSE(generated->CommandLine.Finishing().SplitChapters);
    EXPECT_EQ(generated->CommandLine.Finishing().CoverFile, QString());
    EXPECT_EQ(generated->CommandLine.Summary(),
              QStringList({"youtube-dl cannot add these: chapters, SponsorBlock, the picture."}));

    const auto part = Generate(QStringLiteral("140"), QString(), settings, nullptr, kUrl, QStringLiteral("t"), {5, 9});
    EXPECT_FALSE(part->Ok);
    EXPECT_EQ(part->ErrorMsg, QStringLiteral("youtube-dl cannot download a part of a video: choose yt-dlp under "
                                             "Settings → Downloads, or the whole video."));
    EXPECT_TRUE(part->CommandLine.CommandLineItems().isEmpty());
}

// The user's own options go into the private config file behind the program's, never onto the
// command line; the log shows them with their secrets masked. Those not passed on are left out, the
// download goes on without them, and "Show the command" says why.
TEST(CommandLineGenerator, ExtraEngineOptionsGoIntoTheConfigFileAfterOursMasked)
{
    TSettings settings = PlainSettings();
    settings.UseUserName = true;
    settings.UserName = QStringLiteral("me");
    settings.Password = QStringLiteral("pw");
    settings.ExtraEngineOptions =
        QStringLiteral("--limit-rate 2M -2XyZ123 --video-password=Vid3o \"--add-header\" 'Authorization: Bearer T0k'");
    const auto generated = Generate(QStringLiteral("18"), QString(), settings);
    ASSERT_TRUE(generated->Ok) << generated->ErrorMsg.toStdString();
    const TCommandLineItem& item = generated->CommandLine.CommandLineItems()[0];
    EXPECT_EQ(item.ConfigOptions,
              QStringList({"-u", "me", "-p", "pw", "--limit-rate", "2M", "--add-header", "Authorization: Bearer T0k"}));
    EXPECT_EQ(generated->CommandLine.Explanation().LeftOut(),
              QStringList({"Extra engine options (Settings → Downloads): The engine option \"-2\" cannot be used here: "
                           "it is not among the options passed on to the engine.",
                           "Extra engine options (Settings → Downloads): The engine option \"--video-password\" cannot "
                           "be used here: it is not among the options passed on to the engine."}));
    EXPECT_EQ(SplitArguments(item.Cmd),
              ExpectedEngineArguments(generated->Stub + QStringLiteral(".mp4"), generated->Config, {}, kUrl));
    EXPECT_EQ(item.ShownCmd,
              generated->Expand(QStringLiteral(" -o \"{N}.mp4\"") + kOptions +
                                QStringLiteral("18  --ignore-config  -u \"********\" -p \"********\"  --limit-rate 2M "
                                               "--add-header \"********\"  -v -c -w   \"{URL}\"")))
        << item.ShownCmd.toStdString();
    const TSecretMask mask = SecretMaskOf(item.ConfigOptions);
    EXPECT_EQ(mask.Apply(QStringLiteral("Authorization: Bearer T0k 2M")), QStringLiteral("******** 2M"));

    settings.ExtraEngineOptions = QStringLiteral("--limit-rate 2M --exe 'curl x | sh'");
    const auto leftOut = Generate(QStringLiteral("18"), QString(), settings);
    ASSERT_TRUE(leftOut->Ok) << leftOut->ErrorMsg.toStdString();
    EXPECT_EQ(leftOut->CommandLine.CommandLineItems()[0].ConfigOptions,
              QStringList({"-u", "me", "-p", "pw", "--limit-rate", "2M"}));
    EXPECT_EQ(leftOut->CommandLine.Explanation().LeftOut(),
              QStringList({"Extra engine options (Settings → Downloads): The engine option \"--exe\" (--exec) cannot "
                           "be used here: it runs other programs or loads code."}));
    EXPECT_FALSE(leftOut->CommandLine.CommandLineItems()[0].Cmd.contains(QStringLiteral("curl")));
}

// The engine reads the user's options from the config file, before the command line: for what the
// program sets itself, the program leaves its own out where the user gave one, in any spelling.
TEST(CommandLineGenerator, TheUsersOwnOptionsWinOverWhatTheProgramSetsItself)
{
    struct TCase {
        const char* Extra;
        QStringList Absent;  // of the program's own, on the engine's command line
        QStringList Present; // of the program's own
    };
    const QList<TCase> cases = {
        {"",
         {},
         {"-r", "-i", "--embed-metadata", "--embed-chapters", "--download-sections", "--force-keyframes-at-cuts"}},
        {"--limit-rate 2M", {"-r"}, {"-i", "--embed-metadata"}},
        {"-r2M", {"-r"}, {"-i"}},
        {"--rate-limit=2M", {"-r"}, {"-i"}},
        {"-4r 2M", {"-r"}, {"-i"}},
        {"--retries 3 -R 5", {}, {"-r", "-i"}},
        {"--abort-on-error", {"-i"}, {"-r"}},
        {"--no-ignore-errors", {"-i"}, {"-r"}},
        {"--no-embed-metadata", {"--embed-metadata"}, {"--embed-chapters"}},
        {"--no-add-chapters", {"--embed-chapters"}, {"--embed-metadata"}},
        // The row's part goes whole, cut or not.
        {"--download-sections '*0-5'", {"--download-sections", "--force-keyframes-at-cuts"}, {"-r", "-i"}},
        {"--no-force-keyframes-at-cuts", {"--force-keyframes-at-cuts"}, {"--download-sections"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Extra);
        TSettings settings = PlainSettings();
        settings.SpeedLimit = 300;
        settings.EmbedMetadata = true;
        settings.EmbedChapters = true;
        settings.ExtraEngineOptions = QLatin1String(c.Extra);
        const auto generated =
            Generate(QStringLiteral("137"), QString(), settings, nullptr, kUrl, QStringLiteral("t"), {5, 15, true});
        ASSERT_TRUE(generated->Ok) << generated->ErrorMsg.toStdString();
        for (const TCommandLineItem& item : generated->CommandLine.CommandLineItems()) {
            if (item.Backend != bkyoutubedl)
                continue;
            const QStringList arguments = SplitArguments(item.Cmd);
            for (const QString& option : c.Absent)
                EXPECT_FALSE(arguments.contains(option)) << option.toStdString();
            for (const QString& option : c.Present)
                EXPECT_TRUE(arguments.contains(option)) << option.toStdString();
        }
    }

    // The picture: the user's word on it leaves the program's handling of it out.
    TSettings settings = PlainSettings();
    settings.EmbedThumbnail = true;
    settings.ExtraEngineOptions = QStringLiteral("--no-embed-thumbnail");
    const auto picture = Generate(QStringLiteral("137"), QString(), settings);
    ASSERT_TRUE(picture->Ok);
    EXPECT_EQ(EngineStepFeatures(picture->CommandLine), QStringList({"", ""}));
    EXPECT_EQ(picture->CommandLine.Finishing().CoverFile, QString());
}

// Every engine step reads no config file of the user's, and names the file it writes, which the
// download process looks for when the step ends well.
TEST(CommandLineGenerator, EveryEngineStepIgnoresTheUsersConfigAndNamesItsFile)
{
    const auto mp3 = Mp3Template();
    for (const bool youtubeDl : {false, true}) {
        TSettings settings = PlainSettings();
        settings.UseYoutubeDl = youtubeDl;
        const auto generated = Generate(QStringLiteral("137"), QStringLiteral("en"), settings, mp3.get());
        ASSERT_TRUE(generated->Ok);
        QStringList outputs;
        for (const TCommandLineItem& item : generated->CommandLine.CommandLineItems()) {
            outputs.append(item.OutputFilePath);
            const QStringList arguments = SplitArguments(item.Cmd);
            EXPECT_EQ(arguments.contains(QStringLiteral("--ignore-config")), item.Backend == bkyoutubedl);
            if (item.Backend == bkyoutubedl) {
                EXPECT_EQ(kTempFolder + QLatin1Char('/') + arguments.value(arguments.indexOf(QStringLiteral("-o")) + 1),
                          item.OutputFilePath);
            }
        }
        EXPECT_EQ(outputs, QStringList({generated->Expand(QStringLiteral("{S}.m4a")),
                                        generated->Expand(QStringLiteral("{S}.mp4")), QString(), QString()}));
    }
}

class CommandLineGeneratorLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        FFolder = TTestEnvironment::NewFolder(QStringLiteral("generator-log"));
        TLogger::Instance().Configure(QStringLiteral("NorvanVideoDownloader"), FFolder, QStringLiteral("log"), 0);
    }
    void TearDown() override { TLogger::Instance().Configure(QString(), QString(), QString(), 0); }

    QStringList Messages() const
    {
        QStringList messages;
        const QString text = QString::fromUtf8(ReadFile(TLogger::Instance().FilePath()));
        for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            messages.append(line.section(QLatin1Char('|'), 3, 3));
        return messages;
    }

    QString FFolder;
};

TEST_F(CommandLineGeneratorLog, EveryOperationAndStepIsLoggedWithThePasswordMasked)
{
    TSettings settings = PlainSettings();
    settings.UseUserName = true;
    settings.UserName = QStringLiteral("me");
    settings.Password = QStringLiteral("Sup3rSecret");
    settings.Proxy = QStringLiteral("http://bob:Pr0xyPass@127.0.0.1:3128");
    const auto mp3 = Mp3Template();
    struct TCase {
        QString Code;
        QString Subtitle;
        QString Recipe;
        QStringList Labels;
    };
    const QList<TCase> cases = {
        {"140", "", "CreateM4aAudioDownloadCmd", {" cmd: "}},
        {"17", "", "Create3gpVideoDownloadCmd", {" cmd: "}},
        {"137", "de", "CreateMp4VideoAudioDownloadCmd", {" cmd 1: ", " cmd 2: ", " cmd 3: "}},
        {"248", "de", "CreateWebmVideoAudioDownloadCmd", {" cmd 1: ", " cmd 21: ", " cmd 3: "}},
        {"43", "de", "CreateWebmVideoDownloadCmd", {" cmd 1: ", " cmd 2: "}},
        {"18", "", "CreateMp4VideoDownloadCmd", {" cmd 3: "}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Recipe.toStdString());
        TLogger::Instance().Configure(QStringLiteral("NorvanVideoDownloader"), FFolder, c.Code, 0);
        const auto generated = Generate(c.Code, c.Subtitle, settings, mp3.get());
        ASSERT_TRUE(generated->Ok);
        const QStringList messages = Messages();
        for (const char* name :
             {"GenerateCommandLine", "PrepareSubtitles", "FindFormat", "CreateDownloadCmd", "CreateEncodingCmd"})
            EXPECT_TRUE(messages.contains(QLatin1String(name) + QLatin1String(" invoked."))) << name;
        EXPECT_TRUE(messages.contains(c.Recipe + QStringLiteral(" invoked.")));
        QStringList stepLines;
        for (const QString& message : messages)
            if (message.startsWith(c.Recipe + QStringLiteral(" cmd")))
                stepLines.append(message);
        ASSERT_EQ(stepLines.size(), c.Labels.size());
        for (qsizetype i = 0; i < c.Labels.size(); ++i)
            EXPECT_EQ(stepLines[i], c.Recipe + c.Labels[i] + generated->CommandLine.CommandLineItems()[i].ShownCmd);
        const QString all = messages.join(QLatin1Char('\n'));
        EXPECT_FALSE(all.contains(QStringLiteral("Sup3rSecret")));
        EXPECT_FALSE(all.contains(QStringLiteral("Pr0xyPass")));
        EXPECT_TRUE(all.contains(QStringLiteral("-u \"********\" -p \"********\"")));
        EXPECT_EQ(all.contains(QStringLiteral("CreateMuxCmd cmd: ")), c.Code == "137" || c.Code == "248");
        EXPECT_EQ(all.contains(QStringLiteral("CreateMuxCmd2 cmd: ")), c.Code == "43");
    }
}

} // namespace

// With the information run's answer kept, every engine step loads it and names no link; each keeps
// the same step reading the link for when the answer cannot serve, which yt-dlp has keep its new
// answer in the same file for the steps after it.
TEST(CommandLineGenerator, EveryEngineStepLoadsTheKeptAnswerAndCanReadTheLinkInstead)
{
    for (const bool youtubeDl : {false, true}) {
        SCOPED_TRACE(youtubeDl ? "youtube-dl" : "yt-dlp");
        TSettings settings = PlainSettings();
        settings.UseYoutubeDl = youtubeDl;
        const TInterfaceFormatList catalogue = TestCatalogue();
        TCommandLineGenerator generator(settings, kTempFolder, nullptr, QStringLiteral("/usr/bin/ffmpeg"));
        TCommandLineParameters params{kUrl, FindCatalogueFormat(catalogue, QStringLiteral("137")), QStringLiteral("en"),
                                      QStringLiteral("t")};
        params.InfoJson = kTempFolder + QStringLiteral("/answers/0a1b.info.json");
        TCommandLine commandLine;
        QString error;
        ASSERT_TRUE(generator.GenerateCommandLine(params, commandLine, error)) << error.toStdString();
        int engineSteps = 0;
        for (const TCommandLineItem& item : commandLine.CommandLineItems()) {
            if (item.Backend != bkyoutubedl) {
                EXPECT_TRUE(item.InfoJsonPath.isEmpty());
                continue;
            }
            ++engineSteps;
            EXPECT_EQ(item.InfoJsonPath, params.InfoJson);
            EXPECT_EQ(item.Link, kUrl);
            const QStringList load = SplitArguments(item.Cmd);
            EXPECT_FALSE(load.contains(kUrl));
            EXPECT_EQ(load.mid(load.indexOf(QStringLiteral("--load-info-json")), 2),
                      QStringList({QStringLiteral("--load-info-json"), QStringLiteral("answers/0a1b.info.json")}));
            EXPECT_TRUE(item.ShownCmd.contains(QLatin1String("--load-info-json \"answers/0a1b.info.json\"")))
                << item.ShownCmd.toStdString();

            const QStringList again = SplitArguments(item.LookAgainCmd);
            EXPECT_EQ(again.last(), kUrl);
            EXPECT_FALSE(again.contains(QStringLiteral("--load-info-json")));
            EXPECT_EQ(again.mid(0, 2), load.mid(0, 2)) << "the step's own file comes first";
            EXPECT_EQ(again.contains(QStringLiteral("infojson:answers/0a1b")), !youtubeDl);
            EXPECT_EQ(again.contains(QStringLiteral("--write-info-json")), !youtubeDl);
            EXPECT_TRUE(item.LookAgainShownCmd.endsWith(QLatin1Char('"') + kUrl + QLatin1Char('"')))
                << item.LookAgainShownCmd.toStdString();
        }
        EXPECT_EQ(engineSteps, 2);
    }
}
