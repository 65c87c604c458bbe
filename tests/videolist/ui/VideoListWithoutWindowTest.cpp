// The list of videos runs its rows without a main window: the session and the list as the program
// makes them, the window's dialogs replaced by a small stand-in, the fake engine as yt-dlp. A video
// is added, downloaded from its row's button to "Done", and then the kept list (list.db, the real
// SQLite file) holds it as done and the archive (archive.txt) remembers it.
#include "base/Utils.Progress.h"
#include "common/FakeEngine.h"
#include "common/HeldMoves.h"
#include "common/KeptListContent.h"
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

// What only a window does for a row, answered by the test: each question is recorded and answered
// from Answers (No when none is left), each chooser records what it offered and picks Pick.
class TDialogsStandIn : public IVideoRowDialogs {
public:
    QStringList Questions;
    QList<bool> Answers;
    QStringList Opened;
    int Pick = 0;

    bool Ask(const QString& Question) override
    {
        Questions.append(Question);
        return !Answers.isEmpty() && Answers.takeFirst();
    }
    void OpenFormatSelection(const QList<TInterfaceFormat*>& Formats, int Index, TSelected Selected) override
    {
        Opened.append(QStringLiteral("format %1 of %2").arg(Index).arg(Formats.size()));
        Selected(Pick);
    }
    void OpenSubtitleSelection(const QList<TSubtitleItem>& Subtitles, int Index, TSelected Selected) override
    {
        Opened.append(QStringLiteral("subtitle %1 of %2").arg(Index).arg(Subtitles.size()));
        Selected(Pick);
    }
    void OpenEncodingSelection(const std::vector<const TEncodingTemplate*>& Templates, int Index,
                               TSelected Selected) override
    {
        Opened.append(QStringLiteral("conversion %1 of %2").arg(Index).arg(Templates.size()));
        Selected(Pick);
    }
    void OpenPartSelection(qint64 Duration, const TTimeRange& /*Part*/, TPartSelected /*Selected*/) override
    {
        Opened.append(QStringLiteral("part of %1 s").arg(Duration));
    }
    void OpenPresetSelection(const QStringList& Names, int Index, TSelected Selected) override
    {
        Opened.append(QStringLiteral("preset %1 of %2").arg(Index).arg(Names.size()));
        Selected(Pick);
    }
    void ShowCommand(const QString& Title, const QString& /*Text*/) override
    {
        Opened.append(QStringLiteral("command of ") + Title);
    }
};

class VideoListWithoutWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FRoot = TTestEnvironment::NewFolder(QStringLiteral("list-without-window"));
        FOutput = FRoot + QStringLiteral("/output");
        const QString dumps = FRoot + QStringLiteral("/dumps");
        QDir().mkpath(FOutput);
        QDir().mkpath(dumps);
        TStartedMainWindow::PrepareInstallFolder(FRoot + QStringLiteral("/install"), TFakeEngine::Path());
        TStartedMainWindow::PrepareUserFolders(FRoot, FOutput);
        WriteFile(dumps + QStringLiteral("/clip1.json"),
                  R"({"id":"clip1","extractor_key":"Youtube","fulltitle":"Title clip1","duration":5,)"
                  R"("formats":[{"format_id":"140"},{"format_id":"251"}]})");
        FEngine.SetControl(QStringLiteral("json_dir=%1\nprogress=3\nsize=2048\n").arg(dumps));
        FProgram =
            std::make_unique<TStartedProgram>(FInteraction, FRoot + QStringLiteral("/install"), QStringList(), false);
        ASSERT_FALSE(FProgram->Session().TerminateRequested());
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

    QString FRoot;
    QString FOutput;
    TFakeEngine FEngine;
    TScriptedInteraction FInteraction;
    TDialogsStandIn FDialogs;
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
    FDialogs.Pick = formats - 1;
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
    EXPECT_EQ(QFileInfo(file).path(), FOutput);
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
    EXPECT_TRUE(QFileInfo(FOutput + QStringLiteral("/Title clip1.m4a")).isFile());
    const TKeptListContent kept = TKeptListContent::Read(appData);
    ASSERT_EQ(kept.Records.size(), 1u) << kept.Notice.toStdString();
    ASSERT_TRUE(kept.Records[0].RowState().has_value());
    EXPECT_EQ(kept.Records[0].RowState()->Kind, TKeptRowState::TKind::Done);
}

} // namespace
