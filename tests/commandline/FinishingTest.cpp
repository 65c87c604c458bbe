#include "commandline/Commandline.Arguments.h"
#include "commandline/Commandline.Finishing.h"
#include "commandline/Commandline.SponsorBlock.h"
#include "commandline/Parse.FFMetadata.h"
#include "commandline/Types.CommandLine.h"
#include "common/TestEnvironment.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

TEST(FFMetadata, ChaptersAreReadWithTheirTimeBaseAndEscapes)
{
    const QString text = QStringLiteral(";FFMETADATA1\n"
                                        "title=Whole \\= video\n"
                                        "[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=10000\ntitle=Opening\n"
                                        "[STREAM]\ntitle=not a chapter\n"
                                        "[CHAPTER]\nTIMEBASE=1/1000000000\nSTART=10000000000\nEND=20500000000\n"
                                        "title=a\\=b\\;c\\#d\\\\e\\\nf\n"
                                        "; a comment\n"
                                        "[CHAPTER]\nTIMEBASE=1/1\nSTART=30\nEND=20\ntitle=ends before it begins\n"
                                        "[CHAPTER]\nSTART=20500\nEND=30000\n");
    const QList<TFFMetadata::TChapter> expected = {
        {0, 10, QStringLiteral("Opening")},
        {10, 20.5, QStringLiteral("a=b;c#d\\e\nf")},
        // No time base: ffmpeg's default of milliseconds.
        {20.5, 30, QString()},
    };
    EXPECT_EQ(TFFMetadata::Chapters(text), expected);
    EXPECT_EQ(TFFMetadata::Chapters(QStringLiteral(";FFMETADATA1\ntitle=x\n")), QList<TFFMetadata::TChapter>());
    EXPECT_EQ(TFFMetadata::Chapters(QString()), QList<TFFMetadata::TChapter>());

    QString many = QStringLiteral(";FFMETADATA1\n");
    for (int i = 0; i < TFFMetadata::kMaxChapters + 5; ++i)
        many += QStringLiteral("[CHAPTER]\nSTART=%1\nEND=%2\n").arg(i).arg(i + 1);
    EXPECT_EQ(TFFMetadata::Chapters(many).size(), TFFMetadata::kMaxChapters);
}

const QString kStub = QStringLiteral("{11111111-2222-3333-4444-555555555555}");

// A command line of the stub whose last step leaves Temp + "/" + the stub + Suffix, to go to Output.
TCommandLine LineLeaving(const QString& Temp, const QString& Suffix, const QString& Output)
{
    TCommandLine line;
    line.SetFileNameStub(kStub);
    line.SetFinalTempFilePath(Temp + QLatin1Char('/') + kStub + Suffix);
    line.SetFinalOutputFilePath(Output);
    return line;
}

// What is written is read back as it was, titles with ffmpeg's special characters included.
TEST(FFMetadata, ChaptersWrittenAreReadBackAsTheyWere)
{
    const QList<TFFMetadata::TChapter> chapters = {
        {0, 8.25, QStringLiteral("a=b;c#d\\e\nf")},
        {8.25, 10, QString()},
        {10, 12.5, QStringLiteral("Ending")},
    };
    const QString text = TFFMetadata::Text(chapters);
    EXPECT_TRUE(text.startsWith(QStringLiteral(";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=8250\n")));
    EXPECT_EQ(TFFMetadata::Chapters(text), chapters);
    EXPECT_EQ(TFFMetadata::Text({}), QStringLiteral(";FFMETADATA1\n"));
}

// The engine writes the whole video's marks into the file of a part: they are counted from the
// part's start and cut at its end; slivers of a chapter at the part's edges go, and marks that
// fit the part already (as an engine that writes the part's own would leave them) stay as they are.
TEST(FinishingSteps, APartsChaptersAreThoseOfTheVideoWithinIt)
{
    using TChapters = QList<TFFMetadata::TChapter>;
    const TChapters video = {
        {0, 10, QStringLiteral("A")}, {10, 20.5, QStringLiteral("B")}, {20.5, 30, QStringLiteral("C")}};
    struct TCase {
        const char* Name;
        TChapters Marks;
        TTimeRange Part;
        qint64 VideoSeconds;
        TChapters Expected;
    };
    const QList<TCase> cases = {
        {"inside one chapter", video, {12, 18, false}, 30, {{0, 6, QStringLiteral("B")}}},
        {"across two", video, {5, 15, false}, 30, {{0, 5, QStringLiteral("A")}, {5, 10, QStringLiteral("B")}}},
        {"a sliver at the end", video, {10, 21, false}, 30, {{0, 10.5, QStringLiteral("B")}}},
        {"a sliver at the start", video, {20, 25, false}, 30, {{0.5, 5, QStringLiteral("C")}}},
        {"to the end of the video", video, {25, -1, false}, 30, {{0, 5, QStringLiteral("C")}}},
        {"to the end of a video of unknown length", video, {25, -1, false}, 0, {{0, 5, QStringLiteral("C")}}},
        {"the whole video from its start", video, {0, 30, false}, 30, video},
        {"between chapters", {{0, 10, QStringLiteral("A")}, {28, 30, QStringLiteral("Z")}}, {15, 25, false}, 30, {}},
        {"marks of the part already",
         {{0, 4, QStringLiteral("B")}, {4, 10, QStringLiteral("C")}},
         {16, 26, false},
         30,
         {{0, 4, QStringLiteral("B")}, {4, 10, QStringLiteral("C")}}},
        {"no marks", {}, {5, 15, false}, 30, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TFinishingSteps::ChaptersOfPart(c.Marks, c.Part, c.VideoSeconds), c.Expected);
    }
}

// A part's file whose marks are the engine's gets the part's own before it is cut along them; the
// cuts follow those.
TEST(FinishingSteps, APartsMarksAreReplacedBeforeTheCuts)
{
    const QString temp = TTestEnvironment::NewFolder(QStringLiteral("finishing-part"));
    const QString stub = kStub;
    TCommandLine line = LineLeaving(temp, QStringLiteral(".m4a"), QStringLiteral("/out/clip.m4a"));
    line.SetPart({12, 22, false});
    line.Finishing().ChapterMarks = true;
    line.Finishing().SplitChapters = true;
    QStringList notes;
    ASSERT_TRUE(TFinishingSteps::AddNext(line, notes, 30));
    EXPECT_EQ(line.CommandLineItems().last().InfoStr, QStringLiteral("Reading the chapters"));
    WriteFile(
        line.Finishing().ChaptersFile,
        TFFMetadata::Text({{0, 10, QStringLiteral("A")}, {10, 20, QStringLiteral("B")}, {20, 30, QStringLiteral("C")}})
            .toUtf8());

    ASSERT_TRUE(TFinishingSteps::AddNext(line, notes, 30));
    const QString marks = temp + QLatin1Char('/') + stub + QStringLiteral(".partchapters.txt");
    const QString marked = temp + QLatin1Char('/') + stub + QStringLiteral("_chapters.m4a");
    EXPECT_EQ(line.CommandLineItems().last().InfoStr, QStringLiteral("Putting the part's chapters into the file"));
    EXPECT_EQ(SplitArguments(line.CommandLineItems().last().Cmd),
              QStringList({"-y", "-i", temp + "/" + stub + ".m4a", "-i", marks, "-map", "0", "-dn", "-ignore_unknown",
                           "-c", "copy", "-map_metadata", "0", "-map_chapters", "1", marked}));
    EXPECT_EQ(TFFMetadata::Chapters(QString::fromUtf8(ReadFile(marks))),
              (QList<TFFMetadata::TChapter>{{0, 8, QStringLiteral("B")}, {8, 10, QStringLiteral("C")}}));
    EXPECT_EQ(line.FinalTempFilePath(), marked);
    EXPECT_TRUE(line.TempFilesToDelete().contains(marks));

    ASSERT_TRUE(TFinishingSteps::AddNext(line, notes, 30));
    ASSERT_EQ(line.CommandLineItems().size(), 4);
    EXPECT_EQ(SplitArguments(line.CommandLineItems()[3].Cmd).mid(0, 7),
              QStringList({"-y", "-ss", "8.000", "-t", "2.000", "-i", marked}));
    EXPECT_EQ(line.ChapterFiles()[1].Target, QStringLiteral("/out/clip - 02 C.m4a"));
    EXPECT_FALSE(TFinishingSteps::AddNext(line, notes, 30));
    EXPECT_EQ(notes, QStringList());
}

// The finishing steps name their files after the stub in the temporary folder, and the chapters'
// files after the finished file, with the chapter's number and its title made safe.
TEST(FinishingSteps, CoverThenChaptersThenOneStepPerChapter)
{
    const QString temp = TTestEnvironment::NewFolder(QStringLiteral("finishing"));
    const QString stub = kStub;
    TCommandLine line = LineLeaving(temp, QStringLiteral("_muxed.mp4"), QStringLiteral("/out/My clip.mp4"));
    line.Finishing().CoverFile = temp + QLatin1Char('/') + stub + QStringLiteral(".jpg");
    line.Finishing().CoverVideoIndex = 1;
    line.Finishing().SplitChapters = true;
    QStringList notes;

    // No picture came: the note says so, and the chapters are read.
    ASSERT_TRUE(TFinishingSteps::AddNext(line, notes, 0));
    EXPECT_EQ(notes, QStringList({TFinishingSteps::kNoCover}));
    ASSERT_EQ(line.CommandLineItems().size(), 1);
    EXPECT_EQ(SplitArguments(line.CommandLineItems()[0].Cmd),
              QStringList({"-y", "-i", temp + "/" + stub + "_muxed.mp4", "-map_metadata", "0", "-map_chapters", "0",
                           "-vn", "-an", "-sn", "-dn", "-f", "ffmetadata", temp + "/" + stub + ".chapters.txt"}));
    EXPECT_EQ(line.CommandLineItems()[0].Backend, bkffmpeg);

    WriteFile(line.Finishing().ChaptersFile,
              ";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=1500\ntitle=Intro: "
              "\"part\" 1/2\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=1500\nEND=4000\n");
    ASSERT_TRUE(TFinishingSteps::AddNext(line, notes, 0));
    ASSERT_EQ(line.CommandLineItems().size(), 3);
    EXPECT_EQ(
        SplitArguments(line.CommandLineItems()[2].Cmd),
        QStringList({"-y", "-ss", "1.500", "-t", "2.500", "-i", temp + "/" + stub + "_muxed.mp4", "-map", "0", "-dn",
                     "-ignore_unknown", "-c", "copy", "-map_chapters", "-1", temp + "/" + stub + ".chapter02.mp4"}));
    EXPECT_EQ(line.CommandLineItems()[1].InfoStr, QStringLiteral("Cutting out chapter 1 of 2"));
    ASSERT_EQ(line.ChapterFiles().size(), 2);
    EXPECT_EQ(line.ChapterFiles()[0].TempFile, temp + "/" + stub + ".chapter01.mp4");
    EXPECT_EQ(line.ChapterFiles()[0].Target, QStringLiteral("/out/My clip - 01 Intro_ _part_ 1_2.mp4"));
    EXPECT_EQ(line.ChapterFiles()[1].Target, QStringLiteral("/out/My clip - 02.mp4"));
    EXPECT_FALSE(TFinishingSteps::AddNext(line, notes, 0));
    EXPECT_EQ(line.CommandLineItems().size(), 3);
    EXPECT_EQ(notes.size(), 1);
}

TEST(FinishingSteps, ThePictureGoesInAsAStreamOrAsAnAttachment)
{
    const QString temp = TTestEnvironment::NewFolder(QStringLiteral("finishing-cover"));
    const QString stub = QStringLiteral("{11111111-2222-3333-4444-555555555555}");
    for (const bool attachment : {false, true}) {
        SCOPED_TRACE(attachment);
        const QString ext = attachment ? QStringLiteral(".mkv") : QStringLiteral(".mp3");
        TCommandLine line;
        line.SetFileNameStub(stub);
        line.SetFinalTempFilePath(temp + QStringLiteral("/{99999999-2222-3333-4444-555555555555}") + ext);
        line.Finishing().CoverFile = temp + QLatin1Char('/') + stub + QStringLiteral(".jpg");
        line.Finishing().CoverAsAttachment = attachment;
        WriteFile(line.Finishing().CoverFile, "picture");
        QStringList notes;
        ASSERT_TRUE(TFinishingSteps::AddNext(line, notes, 0));
        const QString input = temp + QStringLiteral("/{99999999-2222-3333-4444-555555555555}") + ext;
        const QString output = temp + QLatin1Char('/') + stub + QStringLiteral("_cover") + ext;
        const QStringList expected =
            attachment
                ? QStringList({"-y", "-i", input, "-attach", line.Finishing().CoverFile, "-map", "0", "-dn",
                               "-ignore_unknown", "-c", "copy", "-metadata:s:t:0", "mimetype=image/jpeg",
                               "-metadata:s:t:0", "filename=cover.jpg", output})
                : QStringList({"-y", "-i", input, "-i", line.Finishing().CoverFile, "-map", "0", "-map", "1", "-dn",
                               "-ignore_unknown", "-c", "copy", "-disposition:v:0", "attached_pic", output});
        EXPECT_EQ(SplitArguments(line.CommandLineItems()[0].Cmd), expected);
        EXPECT_EQ(line.FinalTempFilePath(), output);
        EXPECT_TRUE(line.TempFilesToDelete().contains(input));
        EXPECT_EQ(notes, QStringList());
        EXPECT_FALSE(TFinishingSteps::AddNext(line, notes, 0)) << "no chapters asked for";
    }
}

TEST(SponsorBlock, AStepRunsAgainWithoutTheServiceAndEverythingElseAsItWas)
{
    const QString cmd = QStringLiteral(" -o \"{N}.m4a\" -f 140  -v -c -w  --embed-metadata --sponsorblock-remove "
                                       "sponsor,intro --sponsorblock-mark outro --sponsorblock-api \"http://h/a b\" "
                                       "-- \"-link\"");
    EXPECT_TRUE(TSponsorBlock::IsUsedBy(cmd));
    const QString without = TSponsorBlock::WithoutSponsorBlock(cmd);
    EXPECT_EQ(SplitArguments(without),
              QStringList({"-o", "{N}.m4a", "-f", "140", "-v", "-c", "-w", "--embed-metadata", "--", "-link"}));
    EXPECT_FALSE(TSponsorBlock::IsUsedBy(without));
    EXPECT_FALSE(TSponsorBlock::IsUsedBy(QStringLiteral(" -o x \"--sponsorblock-remove is a title\"")));
}

} // namespace
