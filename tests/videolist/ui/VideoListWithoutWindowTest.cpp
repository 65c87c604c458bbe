// The list of videos runs its rows without a main window: the session and the list as the program
// makes them, the window's dialogs replaced by a small stand-in, the fake engine as yt-dlp. A video
// is added, downloaded from its row's button to "Done", and then the kept list (list.db, the real
// SQLite file) holds it as done and the archive (archive.txt) remembers it.
#include "base/Utils.Progress.h"
#include "common/FakeEngine.h"
#include "common/FakeEngineFolders.h"
#include "common/HeldMoves.h"
#include "common/KeptListContent.h"
#include "common/RecordingDialogs.h"
#include "common/ScriptedInteraction.h"
#include "common/StartedMainWindow.h"
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"
#include "maintenance/Manager.LogList.h"
#include "maintenance/Types.EximData.h"
#include "model/Types.VideoInfo.h"
#include "shell/Main.Session.h"
#include "videolist/Manager.KeptList.h"
#include "videolist/ui/UI.VideoListIntake.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoRowDialogs.h"
#include "videolist/ui/UI.VideoUIItem.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

class VideoListWithoutWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FFolders.PrepareUserFolders();
        FFolders.WritePlainDump(QStringLiteral("clip1"));
        FEngine.SetControl(FFolders.DumpsRule() + QStringLiteral("progress=3\nsize=2048\n"));
        FProgram = std::make_unique<TStartedProgram>(FInteraction, FFolders.Install, QStringList(), false);
        ASSERT_FALSE(FProgram->Session().TerminateRequested());
        FDialogs.PickAtOnce = 0;
        List().SetDialogs(&FDialogs);
    }
    void TearDown() override { FProgram.reset(); }

    TVideoListModel& List() const { return FProgram->List(); }
    // Adds the video of Link as the list's next row, through the list's intake as the window's Add
    // Link does.
    void Add(const QString& Link)
    {
        TUnseenProgress progress;
        const TVideoListIntake::TResult added = TVideoListIntake(List()).AddLinks({Link}, progress);
        ASSERT_EQ(added.Added, 1) << FProgram->Session().Logs().Count();
    }

    TFakeEngineFolders FFolders{QStringLiteral("list-without-window")};
    TFakeEngine FEngine;
    TScriptedInteraction FInteraction;
    TRecordingDialogs FDialogs;
    std::unique_ptr<TStartedProgram> FProgram;
};

TEST_F(VideoListWithoutWindowTest, ADownloadFromTheRowsButtonEndsDoneKeptAndRemembered)
{
    Add(QStringLiteral("https://www.youtube.com/watch?v=clip1"));
    ASSERT_EQ(List().Count(), 1);
    TVideoUIItem& row = List().Item(0);
    EXPECT_FALSE(row.DownloadedBefore());

    // The row's choosers and questions reach the stand-in: a pick sets the row, No keeps it.
    const int formats = static_cast<int>(row.Video().InterfaceFormats().size());
    ASSERT_GE(formats, 1);
    const int chosen = row.Video().SelectedFormatIndex();
    FDialogs.PickAtOnce = formats - 1;
    row.FormatBtnClick();
    EXPECT_EQ(FDialogs.Opened, QStringList{QStringLiteral("format %1 of %2").arg(chosen).arg(formats)});
    EXPECT_EQ(row.Video().SelectedFormatIndex(), formats - 1);
    row.DeleteBtnClick();
    EXPECT_EQ(FDialogs.Questions, QStringList{QStringLiteral("Are you sure you want to delete this?")});
    ASSERT_EQ(List().Count(), 1) << "No keeps the row";

    struct TEnd {
        int Index;
        TDownloadEnd How;
        bool InBatch;
    };
    QList<TEnd> ended;
    QObject::connect(&List(), &TVideoListModel::DownloadEnded, &List(),
                     [&ended](int Index, TDownloadEnd How, bool InBatch) {
                         ended.append({Index, How, InBatch});
                     });
    row.DownloadBtnClick();
    ASSERT_TRUE(WaitFor([&] { return row.State() == tdsFinished; }, 20000));
    ASSERT_EQ(row.StateText(), QStringLiteral("Done"));
    const QString file = row.FinishedFile();
    EXPECT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
    EXPECT_EQ(QFileInfo(file).path(), FFolders.Output);
    // The end is told once, not as one of a batch.
    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended[0].Index, 0);
    EXPECT_EQ(ended[0].How, deDone);
    EXPECT_FALSE(ended[0].InBatch);

    // The archive remembers the video, and its row shows so.
    const QString appData = FProgram->Session().Folders().AppDataFolder;
    EXPECT_EQ(ReadFile(appData + QStringLiteral("archive.txt")), QByteArray("youtube clip1\n"));
    EXPECT_TRUE(row.DownloadedBefore());
    EXPECT_TRUE(FProgram->Session().DownloadedBefore(row.Video()));

    // The kept list holds the row as done once the program ended.
    ASSERT_NE(List().KeptList(), nullptr);
    ASSERT_TRUE(WaitFor([&] { return !List().KeptList()->Busy(); }, 20000));
    FProgram.reset();
    const TKeptListContent kept = TKeptListContent::Read(appData);
    ASSERT_EQ(kept.Records.size(), 1u) << kept.Notice.toStdString();
    EXPECT_EQ(kept.Records[0].VideoInfo()->Title(), QStringLiteral("Title clip1"));
    ASSERT_TRUE(kept.Records[0].RowState().has_value());
    EXPECT_EQ(kept.Records[0].RowState()->Kind, TKeptRowState::TKind::Done);
    EXPECT_EQ(kept.Records[0].RowState()->Message, QStringLiteral("Done"));
    EXPECT_EQ(kept.Records[0].RowState()->OutputFile, file);
    EXPECT_EQ(kept.Records[0].VideoInfo()->SelectedFormatIndex(), formats - 1);
    EXPECT_TRUE(FInteraction.Messages.isEmpty()) << FInteraction.Messages.first().Text.toStdString();
}

// A program without a window that ends while a finished file is still on its way to the output
// folder waits for it: the file arrives and the kept list keeps its row as done.
TEST_F(VideoListWithoutWindowTest, AFileStillOnItsWayWhenTheProgramEndsArrivesAndIsKeptDone)
{
    Add(QStringLiteral("https://www.youtube.com/watch?v=clip1"));
    ASSERT_EQ(List().Count(), 1);
    const QString appData = FProgram->Session().Folders().AppDataFolder;
    THeldMoves held(FProgram->Session().FileMoves());
    List().Item(0).DownloadBtnClick();
    ASSERT_TRUE(WaitFor([&] { return FProgram->Session().FileMoves().Count() == 1; }, 30000));
    ASSERT_TRUE(WaitFor([&] { return !List().KeptList()->Busy(); }, 20000));
    // Let go while the end of the program waits for it.
    QTimer::singleShot(200, [&held] { held.Release(); });
    FProgram.reset();
    EXPECT_FALSE(held.Fired()) << "the end of the program served events while it waited";
    EXPECT_TRUE(QFileInfo(FFolders.Output + QStringLiteral("/Title clip1.m4a")).isFile());
    const TKeptListContent kept = TKeptListContent::Read(appData);
    ASSERT_EQ(kept.Records.size(), 1u) << kept.Notice.toStdString();
    ASSERT_TRUE(kept.Records[0].RowState().has_value());
    EXPECT_EQ(kept.Records[0].RowState()->Kind, TKeptRowState::TKind::Done);
}

} // namespace
