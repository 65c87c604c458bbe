/*
 * Tests PrepareCommandLine, which turns a video's chosen format and subtitle, an optional
 * conversion template, an optional resume stub and a download context into a TCommandLine of
 * engine steps. Each test builds its video through the fixture's TTestDownloadContext, whose
 * context supplies the catalogue, templates and settings. The tests then read the result back
 * through StepOptionValues, SplitArguments and the command line's own accessors. A refused
 * preparation returns null and writes its message into the error string, so the tests check both
 * together.
 */
#include "commandline/Commandline.Arguments.h"
#include "commandline/Commandline.Prepare.h"
#include "commandline/Types.CommandLine.h"
#include "common/EngineArguments.h"
#include "common/TestDownloadContext.h"
#include "common/TestEnvironment.h"
#include "model/Types.EncodingTemplates.h"
#include "model/Types.Settings.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Every test in this fixture builds its videos and its context from one test folder made under the
// name "prepare".
class PrepareCommandLineTest : public ::testing::Test {
protected:
    TTestDownloadContext FContext{TTestEnvironment::NewFolder(QStringLiteral("prepare"))};

    static QStringList Formats(const TCommandLine& CommandLine)
    {
        // These are the -f values of the prepared command; the tests look for the expected code
        // with contains, since a muxed download can carry more than one format.
        return StepOptionValues(CommandLine, QStringLiteral("-f"));
    }

    // A video read from an export file: its format is its own copy that names the engine format
    // only by the code (the file keeps neither its file type nor its container).
    static std::unique_ptr<TVideoInfo> ImportedVideo(const QString& Code)
    {
        auto video = std::make_unique<TVideoInfo>();
        video->SetUrl(QStringLiteral("https://www.example.com/watch?v=imported"));
        video->SetTitle(QStringLiteral("Imported"));
        auto entry = std::make_unique<TInterfaceFormat>();
        auto format = std::make_unique<TFormat>();
        format->SetFormatCode(Code);
        // The copy says audio, but a later test expects at least two steps for code 137, which
        // shows that the catalogue's file type decides and this copy's does not.
        format->SetFileType(ftAudio);
        format->SetTempOutputFormat(tofMp4);
        entry->MutableAvailableFormats().push_back(std::move(format));
        video->InterfaceFormats().push_back(std::move(entry));
        // Once the video is marked as imported, preparation has to find the code in the catalogue
        // and cannot rely on this format object.
        video->SetFromExportFile(true);
        return video;
    }
};

TEST_F(PrepareCommandLineTest, TheChosenFormatAndSubtitleReachTheEngineArguments)
{
    // Code is the engine format expected in -f for the format shown as Format; SubLang is the
    // --sub-lang value expected for the subtitle index Subtitle.
    struct TCase {
        QString Format;
        qint32 Subtitle;
        QString Code;
        QString SubLang; // empty: no subtitle option
    };
    const QList<TCase> cases = {
        {QStringLiteral("Audio M4A 128 kbps"), 0, QStringLiteral("140"), QString()},
        {QStringLiteral("1080p MP4"), 2, QStringLiteral("137"), QStringLiteral("de")},
        {QStringLiteral("720p WebM"), 1, QStringLiteral("247"), QStringLiteral("en")},
    };
    // Each case makes a new video, so the format and subtitle chosen in one case cannot carry into
    // the next.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Format.toStdString());
        const auto video =
            FContext.Video({QStringLiteral("360p MP4 (single file)"), QStringLiteral("Audio M4A 128 kbps"),
                            QStringLiteral("1080p MP4"), QStringLiteral("720p WebM")});
        // The format is picked by its display text, so the case does not depend on the order in
        // which the fixture lists the formats.
        for (size_t i = 0; i < video->InterfaceFormats().size(); ++i)
            if (video->InterfaceFormats()[i]->Text() == c.Format)
                video->SetSelectedFormatIndex(static_cast<qint32>(i));
        // In these cases, index 0 gives no --sub-lang option, index 1 gives en and index 2 gives
        // de.
        video->SetSelectedSubtitleIndex(c.Subtitle);
        QString error;
        // Passing nullptr as the template means there is no conversion, so only the download steps
        // are made.
        const auto commandLine = PrepareCommandLine(*video, nullptr, FContext.Context(), error);
        ASSERT_TRUE(commandLine) << error.toStdString();
        EXPECT_TRUE(Formats(*commandLine).contains(c.Code)) << Formats(*commandLine).join(' ').toStdString();
        EXPECT_EQ(StepOptionValues(*commandLine, QStringLiteral("--sub-lang")),
                  c.SubLang.isEmpty() ? QStringList() : QStringList{c.SubLang});
        // The video's URL must be the last word of the first step, after all of its options.
        EXPECT_EQ(SplitArguments(commandLine->CommandLineItems().first().Cmd).last(), video->Url());
    }
}

TEST_F(PrepareCommandLineTest, TheConversionTemplateAddsItsStep)
{
    const auto video = FContext.Video({QStringLiteral("Audio M4A 128 kbps")});
    // The MP3 template is looked up by its title; the test stops at the next line if the context
    // has no such template.
    const TEncodingTemplate* mp3 = nullptr;
    for (const auto& entry : FContext.Context().Templates.Templates())
        if (entry->Title() == QStringLiteral("MP3 192 kbps"))
            mp3 = entry.get();
    ASSERT_NE(mp3, nullptr);
    QString error;
    // The same video is prepared twice, without and then with the template, so the conversion is
    // the only difference between the two results.
    const auto plain = PrepareCommandLine(*video, nullptr, FContext.Context(), error);
    const auto converted = PrepareCommandLine(*video, mp3, FContext.Context(), error);
    ASSERT_TRUE(plain && converted) << error.toStdString();
    EXPECT_FALSE(plain->DoEncoding());
    EXPECT_TRUE(converted->DoEncoding());
    // Encoding adds exactly one step to the plain command.
    EXPECT_EQ(converted->CommandLineItems().size(), plain->CommandLineItems().size() + 1);
}

TEST_F(PrepareCommandLineTest, AnImportedVideoFindsItsFormatInTheCatalogueByTheWholeCode)
{
    struct TCase {
        QString Code;
        QString ErrorMsg; // empty: prepared
    };
    // 137 is in the catalogue and 999 is not; 14 is the start of 140, which the first test shows
    // the context knows, and it must still fail because only a whole-code match counts.
    const QList<TCase> cases = {
        {QStringLiteral("137"), QString()},
        {QStringLiteral("999"), QStringLiteral("(2) Unkown format selected 999")},
        {QStringLiteral("14"), QStringLiteral("(2) Unkown format selected 14")}, // whole text only
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Code.toStdString());
        const auto video = ImportedVideo(c.Code);
        QString error;
        const auto commandLine = PrepareCommandLine(*video, nullptr, FContext.Context(), error);
        EXPECT_EQ(error, c.ErrorMsg);
        // A null result and a non-empty error must come together, and a prepared command must come
        // with no error.
        EXPECT_EQ(commandLine != nullptr, c.ErrorMsg.isEmpty());
        // The command must carry the imported code itself in -f, and it must have more than one
        // step even though the copy says audio.
        if (commandLine) {
            EXPECT_TRUE(Formats(*commandLine).contains(c.Code)) << Formats(*commandLine).join(' ').toStdString();
            // Video only: the catalogue's file type decides, not the copy's (audio).
            EXPECT_GE(commandLine->CommandLineItems().size(), 2);
        }
    }
}

// The runtime is found after start: each preparation asks the context for it, and the engine reads
// it from its config file, which the command then names.
TEST_F(PrepareCommandLineTest, TheRuntimeOfThePreparationReachesTheEngineConfigFile)
{
    const auto video = FContext.Video({QStringLiteral("1080p MP4")});
    video->SetSelectedFormatIndex(0);
    // A copy of the context is used, so the replaced JsRuntime callback stays within this test.
    TDownloadContext context = FContext.Context();
    QString runtime;
    // The callback captures runtime by reference, so every change made to runtime in the loop is
    // seen by the next preparation.
    context.JsRuntime = [&runtime] { return runtime; };
    // The cases run empty, then set, then empty again; the third case shows that a later
    // preparation drops the runtime and does not keep the earlier one.
    const QStringList cases[] = {{}, {QStringLiteral("deno:/opt/deno dir/deno")}, {}};
    for (const QStringList& expected : cases) {
        // value(0) gives an empty string for the empty list, which means no runtime.
        runtime = expected.value(0);
        SCOPED_TRACE(runtime.toStdString());
        QString error;
        const auto commandLine = PrepareCommandLine(*video, nullptr, context, error);
        ASSERT_TRUE(commandLine) << error.toStdString();
        const TCommandLineItem& step = commandLine->CommandLineItems().first();
        // With a runtime, the first step's config options are exactly --js-runtimes followed by
        // that value; without one, they are empty.
        const QStringList options =
            expected.isEmpty() ? QStringList() : QStringList{QStringLiteral("--js-runtimes"), expected[0]};
        EXPECT_EQ(step.ConfigOptions, options);
        // --config-locations appears on the command only when there is a runtime to write into the
        // config file.
        EXPECT_EQ(StepOptionValues(*commandLine, QStringLiteral("--config-locations")).isEmpty(), expected.isEmpty());
    }
}

TEST_F(PrepareCommandLineTest, AVideoWithoutAChosenFormatIsRefused)
{
    const auto video = FContext.Video({QStringLiteral("1080p MP4")});
    // An index of -1 means that no format is chosen.
    video->SetSelectedFormatIndex(-1);
    QString error;
    EXPECT_FALSE(PrepareCommandLine(*video, nullptr, FContext.Context(), error));
    // The expected message is the unknown-format text followed by an empty code.
    EXPECT_EQ(error, QStringLiteral("(2) Unkown format selected "));
}

TEST_F(PrepareCommandLineTest, AResumedDownloadNamesItsTemporaryFilesAfterTheStubItContinues)
{
    const auto video = FContext.Video({QStringLiteral("1080p MP4")});
    const QString stub = QStringLiteral("{0A1B2C3D-4E5F-4061-8293-A4B5C6D7E8F9}");
    QString error;
    // The stub goes in as the fifth argument, and the final temporary file and every config file
    // must take their names from it.
    const auto resumed = PrepareCommandLine(*video, nullptr, FContext.Context(), error, stub);
    ASSERT_TRUE(resumed) << error.toStdString();
    EXPECT_EQ(resumed->FileNameStub(), stub);
    EXPECT_TRUE(QFileInfo(resumed->FinalTempFilePath()).fileName().startsWith(stub))
        << resumed->FinalTempFilePath().toStdString();
    // Only steps that have a config file are checked; steps without one have an empty path.
    for (const TCommandLineItem& item : resumed->CommandLineItems()) {
        if (!item.ConfigFilePath.isEmpty()) {
            EXPECT_TRUE(QFileInfo(item.ConfigFilePath).fileName().startsWith(stub));
        }
    }
    // Without one every download gets temporary files of its own.
    const auto first = PrepareCommandLine(*video, nullptr, FContext.Context(), error);
    // Two fresh preparations of the same video must each get a non-empty stub of their own, and
    // that stub must differ from the resumed one.
    const auto second = PrepareCommandLine(*video, nullptr, FContext.Context(), error);
    ASSERT_TRUE(first && second) << error.toStdString();
    EXPECT_FALSE(first->FileNameStub().isEmpty());
    EXPECT_NE(first->FileNameStub(), stub);
    EXPECT_NE(first->FileNameStub(), second->FileNameStub());
    EXPECT_TRUE(QFileInfo(first->FinalTempFilePath()).fileName().startsWith(first->FileNameStub()));
}

// The stall limit of the settings, in minutes, reaches the download as seconds (a negative one
// reads as never), and the kept-files folder of the run comes with it.
TEST_F(PrepareCommandLineTest, TheStallLimitAndTheKeptFilesFolderReachTheCommandLine)
{
    const auto video = FContext.Video({QStringLiteral("1080p MP4")});
    video->SetSelectedFormatIndex(0);
    // The copy carries the kept-files folder, which must come back unchanged from
    // KeptFilesFolder().
    TDownloadContext context = FContext.Context();
    context.KeptFilesFolder = QStringLiteral("/home/user/.local/share/NorvanVideoDownloader/Kept files/");
    // Minutes times 60: 10 gives 600 and 1 gives 60, while 0 and the negative -3 both give 0.
    const std::pair<int, qint64> cases[] = {{10, 600}, {1, 60}, {0, 0}, {-3, 0}};
    for (const auto& [minutes, seconds] : cases) {
        SCOPED_TRACE(minutes);
        // The setting is changed on the fixture's shared settings, and the expected seconds depend
        // on the copied context seeing that change.
        FContext.Settings().Settings().StallMinutes = minutes;
        QString error;
        const auto commandLine = PrepareCommandLine(*video, nullptr, context, error);
        ASSERT_TRUE(commandLine) << error.toStdString();
        EXPECT_EQ(commandLine->StallSeconds(), seconds);
        EXPECT_EQ(commandLine->KeptFilesFolder(), context.KeptFilesFolder);
    }
}

} // namespace
