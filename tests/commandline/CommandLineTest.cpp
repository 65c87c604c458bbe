#include "commandline/Types.CommandLine.h"
#include "common/TestEnvironment.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

TEST(CommandLineItem, ResetClearsEveryFieldAndMarksNoContainer)
{
    TCommandLineItem item;
    item.Backend = bkffmpeg;
    item.Cmd = QStringLiteral(" -y");
    item.FileToDeleteAfter = QStringLiteral("a");
    item.TempOutputFormat = tofMp4; // 0, the value Reset must not leave behind
    item.InfoStr = QStringLiteral("Muxing [3/3]");
    item.TempSubtitleFilePath = QStringLiteral("a.vtt");
    item.SubtitleFilePath = QStringLiteral("a.srt");
    item.Reset();
    EXPECT_EQ(item.Backend, bkyoutubedl);
    EXPECT_EQ(static_cast<int>(item.TempOutputFormat), 255);
    EXPECT_TRUE(IsInvalidMarker(item.TempOutputFormat));
    EXPECT_TRUE(item.Cmd.isEmpty() && item.FileToDeleteAfter.isEmpty() && item.InfoStr.isEmpty() &&
                item.TempSubtitleFilePath.isEmpty() && item.SubtitleFilePath.isEmpty());
}

TEST(CommandLine, StartsEmptyAndClearsItsTempFilesIgnoringMissingOnes)
{
    TCommandLine commandLine;
    EXPECT_TRUE(commandLine.CommandLineItems().isEmpty());
    EXPECT_TRUE(commandLine.TempFilesToDelete().isEmpty());
    EXPECT_EQ(commandLine.CommandLineItemIndex(), -1);
    EXPECT_FALSE(commandLine.IsDone());
    EXPECT_FALSE(commandLine.DoEncoding());
    EXPECT_EQ(commandLine.ListIndex(), 0);
    EXPECT_TRUE(commandLine.FinalOutputFilePath().isEmpty() && commandLine.FinalTempFilePath().isEmpty());

    const QString folder = TTestEnvironment::NewFolder(QStringLiteral("clear"));
    const QString existing = folder + QStringLiteral("/a.m4a");
    WriteFile(existing, "audio");
    const QString partial = folder + QStringLiteral("/b.webm");
    WriteFile(partial + QStringLiteral(".part"), "half");
    commandLine.AddTempFileToDelete(folder + QStringLiteral("/missing.mp4"));
    commandLine.AddTempFileToDelete(existing);
    commandLine.AddTempFileToDelete(partial);
    commandLine.ClearTempFiles();
    EXPECT_FALSE(QFileInfo::exists(existing));
    EXPECT_FALSE(QFileInfo::exists(partial + QStringLiteral(".part"))) << "what the engine left in its place";
}

} // namespace
