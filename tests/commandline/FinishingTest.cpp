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

// The finishing steps name their files after the stub in the temporary folder, and the chapters'
// files after the finished file, with the chapter's number and its title made safe.
TEST(FinishingSteps, CoverThenChaptersThenOneStepPerChapter)
{
    const QString temp = TTestEnvironment::NewFolder(QStringLiteral("finishing"));
    const QString stub = QStringLiteral("{11111111-2222-3333-4444-555555555555}");
    TCommandLine line;
    line.SetFileNameStub(stub);
    line.SetFinalTempFilePath(temp + QLatin1Char('/') + stub + QStringLiteral("_muxed.mp4"));
    line.SetFinalOutputFilePath(QStringLiteral("/out/My clip.mp4"));
    line.Finishing().CoverFile = temp + QLatin1Char('/') + stub + QStringLiteral(".jpg");
    line.Finishing().CoverVideoIndex = 1;
    line.Finishing().SplitChapters = true;
    QStringList notes;

    // No picture came: the note says so, and the chapters are read.
    ASSERT_TRUE(TFinishingSteps::AddNext(line, notes));
    EXPECT_EQ(notes, QStringList({TFinishingSteps::kNoCover}));
    ASSERT_EQ(line.CommandLineItems().size(), 1);
    EXPECT_EQ(SplitArguments(line.CommandLineItems()[0].Cmd),
              QStringList({"-y", "-i", temp + "/" + stub + "_muxed.mp4", "-map_metadata", "0", "-map_chapters", "0",
                           "-vn", "-an", "-sn", "-dn", "-f", "ffmetadata", temp + "/" + stub + ".chapters.txt"}));
    EXPECT_EQ(line.CommandLineItems()[0].Backend, bkffmpeg);

    WriteFile(line.Finishing().ChaptersFile,
              ";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=1500\ntitle=Intro: "
              "\"part\" 1/2\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=1500\nEND=4000\n");
    ASSERT_TRUE(TFinishingSteps::AddNext(line, notes));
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
    EXPECT_FALSE(TFinishingSteps::AddNext(line, notes));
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
        ASSERT_TRUE(TFinishingSteps::AddNext(line, notes));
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
        EXPECT_FALSE(TFinishingSteps::AddNext(line, notes)) << "no chapters asked for";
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
