#include "commandline/Types.CommandLine.h"
#include "common/EngineArguments.h"
#include "common/FakeEngine.h"
#include "common/RecordingDialogs.h"
#include "common/ScriptedInteraction.h"
#include "common/TestDownloadContext.h"
#include "common/TestDownloadHost.h"
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"
#include "model/Types.EncodingTemplates.h"
#include "process/Process.Downloader.h"
#include "videolist/ui/UI.VideoRowDialogs.h"
#include "videolist/ui/UI.VideoRowHost.h"
#include "videolist/ui/UI.VideoRowLayout.h"
#include "videolist/ui/UI.VideoUIItem.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// What a row asks of its list, recorded; the window's dialogs are the recording ones, whose
// questions go to the scripted user.
class TTestRowHost : public IVideoRowHost, public TRecordingDialogs {
public:
    TTestDownloadHost Downloads;
    TScriptedInteraction User;
    bool BatchMode = false;
    QList<int> Changed;
    QList<int> Deleted;
    QStringList Log;
    // Each end a row reported: "<row>:<how>".
    QStringList Ended;

    IDownloadHost& DownloadHost() override { return Downloads; }
    IUserInteraction& Interaction() override { return User; }
    IVideoRowDialogs& Dialogs() override { return *this; }
    bool Ask(const QString& Question) override
    {
        return User.MessageBox(Question, QStringLiteral("Confirm"), IUserInteraction::TIcon::Question,
                               IUserInteraction::TButtons::YesNo) == IUserInteraction::TAnswer::Yes;
    }
    void DeleteVideoUIItem(int Index) override { Deleted.append(Index); }
    bool IsBatchDownloadMode() const override { return BatchMode; }
    void DownloadEnded(int ItemIndex, TDownloadEnd How) override
    {
        static const char* const kHow[] = {"done", "failed", "stopped", "skipped", "limited"};
        Ended.append(QStringLiteral("%1:%2").arg(ItemIndex).arg(QLatin1String(kHow[How])));
    }
    void AddToLog(const QString& Msg, TLogType LogType) override
    {
        Log.append(QString::number(LogType) + QLatin1Char(':') + Msg);
    }
    void RowChanged(int ItemIndex) override { Changed.append(ItemIndex); }
};

class VideoRowTest : public ::testing::Test {
protected:
    const QStringList kFormats = {QStringLiteral("1080p MP4"), QStringLiteral("Audio M4A 128 kbps"),
                                  QStringLiteral("720p WebM")};

    std::unique_ptr<TVideoUIItem> MakeRow(qint32 Format = 0, qint32 Subtitle = 0)
    {
        auto video = FContext.Video(kFormats);
        video->SetSelectedFormatIndex(Format);
        video->SetSelectedSubtitleIndex(Subtitle);
        auto row = std::make_unique<TVideoUIItem>(FHost, FContext.Context(), std::move(video));
        row->SetItemIndex(4);
        FHost.Changed.clear();
        return row;
    }
    // Picks entry Index in the chooser the row opens with its button.
    void Choose(TVideoUIItem& Row, void (TVideoUIItem::*Button)(), int Index)
    {
        (Row.*Button)();
        ASSERT_TRUE(FHost.Selected);
        FHost.Selected(Index);
    }
    QStringList OfferedTitles(TInterfaceFormatType Type) const
    {
        QStringList titles;
        for (const TEncodingTemplate* entry : FContext.Context().Templates.OfferedTemplates(Type))
            titles.append(entry->Title());
        return titles;
    }
    static QStringList Titles(const std::vector<const TEncodingTemplate*>& Templates)
    {
        QStringList titles;
        for (const TEncodingTemplate* entry : Templates)
            titles.append(entry->Title());
        return titles;
    }

    // The row's download runs the fake engine as yt-dlp and as ffmpeg; no video has a known length.
    void UseFakeEngine()
    {
        FHost.Downloads.EnginePath = TFakeEngine::Path();
        FHost.Downloads.FFmpegPath = FEngine.FFmpegPath();
        FHost.Downloads.OutputsFolder = TTestEnvironment::NewFolder(QStringLiteral("row-outputs"));
        QDir().mkpath(FContext.Settings().Settings().OutputFolderPath);
    }
    // Presses the row's Download and waits for the download's end.
    void DownloadToTheEnd(TVideoUIItem& Row)
    {
        Row.DownloadBtnClick();
        ASSERT_EQ(Row.State(), tdsDownloading) << FHost.Log.join('\n').toStdString();
        ASSERT_TRUE(WaitFor([&] { return Row.State() != tdsDownloading; }));
    }

    TTestDownloadContext FContext{TTestEnvironment::NewFolder(QStringLiteral("row"))};
    TTestRowHost FHost;
    TFakeEngine FEngine;
};

TEST_F(VideoRowTest, ANewRowShowsItsVideosTitleChoicesAndTheTemplatesOfItsFormat)
{
    const auto row = MakeRow(1, 2);
    EXPECT_EQ(row->TitleText(), QStringLiteral("[00:01:05] Row Clip"));
    EXPECT_EQ(row->FormatCaption(), QStringLiteral("Audio M4A 128 kbps"));
    EXPECT_EQ(row->SubtitleCaption(), QStringLiteral("German"));
    EXPECT_EQ(Titles(row->EncodingTemplates()), OfferedTitles(iftAudio));
    EXPECT_EQ(row->EncodingCaption(), OfferedTitles(iftAudio).first());
    EXPECT_EQ(row->StateText(), TVideoUIItem::kIdle);
}

// The engine had no JavaScript runtime while it read the video, and the video came without a video
// stream of its own (the best ones are such), as without a runtime: the row says formats may be
// missing and where to look. With such a stream, or without the engine's word, the row is idle.
TEST_F(VideoRowTest, ARowOfAVideoReadWithoutRuntimeAndWithoutAVideoStreamNotesMissingFormats)
{
    const struct {
        QStringList Formats;
        bool RuntimeMissing;
        QString State;
    } cases[] = {
        {{QStringLiteral("720p MP4 (single file)"), QStringLiteral("Audio M4A 128 kbps")},
         true,
         QStringLiteral("formats may be missing: see Settings → JavaScript runtime")},
        {{QStringLiteral("Audio M4A 128 kbps")},
         true,
         QStringLiteral("formats may be missing: see Settings → JavaScript runtime")},
        {{QStringLiteral("720p MP4 (single file)"), QStringLiteral("1080p MP4")}, true, TVideoUIItem::kIdle},
        {{QStringLiteral("720p MP4 (single file)"), QStringLiteral("Audio M4A 128 kbps")}, false, TVideoUIItem::kIdle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Formats.join(QStringLiteral(", ")).toStdString() + (c.RuntimeMissing ? " without runtime" : ""));
        auto video = FContext.Video(c.Formats);
        video->SetJsRuntimeMissing(c.RuntimeMissing);
        const TVideoUIItem row(FHost, FContext.Context(), std::move(video));
        EXPECT_EQ(row.StateText(), c.State);
        EXPECT_EQ(row.StateImg(), siIdle);
    }
}

TEST_F(VideoRowTest, AChoiceOutOfRangeFallsBackToTheFirstEntryWhichTheDownloadUses)
{
    const auto row = MakeRow(7, -3);
    EXPECT_EQ(row->Video().SelectedFormatIndex(), 0);
    EXPECT_EQ(row->Video().SelectedSubtitleIndex(), 0);
    EXPECT_EQ(row->FormatCaption(), QStringLiteral("1080p MP4"));
    EXPECT_EQ(row->SubtitleCaption(), QStringLiteral("No subtitles"));
    QString error;
    ASSERT_TRUE(row->PrepareCommandline(error)) << error.toStdString();
    EXPECT_TRUE(StepOptionValues(row->CommandLine(), QStringLiteral("-f")).contains(QStringLiteral("137")));
}

TEST_F(VideoRowTest, PickingAFormatChangesTheVideoTheCaptionTheSubtitleButtonAndTheTemplates)
{
    struct TCase {
        int Pick;
        QString Caption;
        bool Subtitles;
        TInterfaceFormatType Kind;
    };
    const QList<TCase> cases = {
        {1, QStringLiteral("Audio M4A 128 kbps"), false, iftAudio},
        {2, QStringLiteral("720p WebM"), true, iftVideo},
        {0, QStringLiteral("1080p MP4"), true, iftVideo},
    };
    const auto row = MakeRow();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Caption.toStdString());
        // Another conversion first: a format change offers the first template of its kind again.
        Choose(*row, &TVideoUIItem::EncodingBtnClick, 1);
        FHost.Changed.clear();
        Choose(*row, &TVideoUIItem::FormatBtnClick, c.Pick);
        EXPECT_EQ(FHost.ChooserEntries, kFormats);
        EXPECT_EQ(row->Video().SelectedFormatIndex(), c.Pick);
        EXPECT_EQ(row->FormatCaption(), c.Caption);
        EXPECT_EQ(row->SubtitleBtnEnabled(), c.Subtitles);
        EXPECT_EQ(Titles(row->EncodingTemplates()), OfferedTitles(c.Kind));
        EXPECT_EQ(row->SelectedEncodingIndex(), 0);
        EXPECT_EQ(row->EncodingCaption(), OfferedTitles(c.Kind).first());
        EXPECT_TRUE(!FHost.Changed.isEmpty() && FHost.Changed.count(4) == FHost.Changed.size())
            << "the row repaints itself only";
    }
    // The chooser opens at the current choice.
    row->FormatBtnClick();
    EXPECT_EQ(FHost.ChooserIndex, 0);
}

TEST_F(VideoRowTest, PickingASubtitleChangesTheVideoAndTheCaption)
{
    const auto row = MakeRow();
    Choose(*row, &TVideoUIItem::SubtitleBtnClick, 1);
    EXPECT_EQ(FHost.ChooserEntries, QStringList({"No subtitles", "English", "German"}));
    EXPECT_EQ(row->Video().SelectedSubtitleIndex(), 1);
    EXPECT_EQ(row->SubtitleCaption(), QStringLiteral("English"));
    row->SubtitleBtnClick();
    EXPECT_EQ(FHost.ChooserIndex, 1);
}

TEST_F(VideoRowTest, TheDownloadIsPreparedFromWhatTheChoosersPicked)
{
    const auto row = MakeRow();
    Choose(*row, &TVideoUIItem::FormatBtnClick, 2);
    Choose(*row, &TVideoUIItem::SubtitleBtnClick, 2);
    QString error;
    ASSERT_TRUE(row->PrepareCommandline(error)) << error.toStdString();
    EXPECT_TRUE(StepOptionValues(row->CommandLine(), QStringLiteral("-f")).contains(QStringLiteral("247")));
    EXPECT_EQ(StepOptionValues(row->CommandLine(), QStringLiteral("--sub-lang")), QStringList{QStringLiteral("de")});
    EXPECT_EQ(row->CommandLine().ListIndex(), 4);
    EXPECT_FALSE(row->CommandLine().DoEncoding());

    // A conversion adds its step.
    Choose(*row, &TVideoUIItem::EncodingBtnClick, static_cast<int>(row->EncodingTemplates().size()) - 1);
    ASSERT_TRUE(row->PrepareCommandline(error)) << error.toStdString();
    EXPECT_TRUE(row->CommandLine().DoEncoding());
}

// The part chooser shows the video's length and the part; a part set is shown, kept, continues no
// earlier download's files and reaches the engine; the finished row's tooltip tells it.
TEST_F(VideoRowTest, APartPickedIsShownKeptAndDownloaded)
{
    UseFakeEngine();
    const auto row = MakeRow(1);
    row->Video().SetDuration(30);
    row->SetResumeStub(QStringLiteral("{11111111-2222-3333-4444-555555555555}"));
    EXPECT_EQ(row->PartCaption(), QStringLiteral("Whole video"));
    EXPECT_TRUE(row->PartBtnEnabled());
    EXPECT_EQ(TVideoRowLayout::Hint(*row, TVideoRowLayout::TPart::PartBtn), TVideoUIItem::kPartHint);
    row->PartBtnClick();
    EXPECT_EQ(FHost.PartDuration, 30);
    EXPECT_EQ(FHost.PartShown, TTimeRange());
    ASSERT_TRUE(FHost.PickPart);
    FHost.Changed.clear();
    FHost.PickPart({10, 20, false});
    EXPECT_EQ(row->Part(), (TTimeRange{10, 20, false}));
    EXPECT_EQ(TVideoRowLayout::Caption(*row, TVideoRowLayout::TPart::PartBtn), QStringLiteral("0:10 – 0:20"));
    EXPECT_EQ(FHost.Changed, QList<int>({4}));
    EXPECT_EQ(row->ResumeStub(), QString()) << "other bytes than the interrupted download's";
    EXPECT_EQ(row->KeptState().Part, (TTimeRange{10, 20, false}));

    DownloadToTheEnd(*row);
    EXPECT_EQ(StepOptionValues(row->CommandLine(), QStringLiteral("--download-sections")), QStringList({"*10-20"}));
    EXPECT_EQ(row->StateText(), QStringLiteral("Done"));
    EXPECT_EQ(row->StateHint(), QStringLiteral("Part of the video: 0:10 – 0:20"));

    // Opened again, it shows the part; a row made from the kept state has it back.
    row->PartBtnClick();
    EXPECT_EQ(FHost.PartShown, (TTimeRange{10, 20, false}));
    const auto restored = MakeRow(1);
    restored->RestoreKeptState(row->KeptState());
    EXPECT_EQ(restored->Part(), (TTimeRange{10, 20, false}));
}

TEST_F(VideoRowTest, YoutubeDlCannotCutSoThePartChooserIsOffAndSaysWhy)
{
    TSettings& settings = FContext.Settings().Settings();
    settings.UseYoutubeDl = true;
    FContext.Settings().Save();
    const auto row = MakeRow(1);
    EXPECT_FALSE(row->PartBtnEnabled());
    EXPECT_FALSE(TVideoRowLayout::IsEnabled(*row, TVideoRowLayout::TPart::PartBtn));
    EXPECT_EQ(
        TVideoRowLayout::Hint(*row, TVideoRowLayout::TPart::PartBtn),
        QStringLiteral("youtube-dl cannot download a part of a video: choose yt-dlp under Settings → Downloads."));
    row->PartBtnClick();
    EXPECT_FALSE(FHost.PickPart) << "nothing opened";
    // A part kept from before the engine changed is refused with the reason, not downloaded whole.
    row->HandlePartSelected({5, 9, false});
    QString error;
    EXPECT_FALSE(row->PrepareCommandline(error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("youtube-dl cannot download a part of a video")))
        << error.toStdString();
    settings.UseYoutubeDl = false;
    FContext.Settings().Save();
    EXPECT_TRUE(row->PartBtnEnabled());
}

TEST_F(VideoRowTest, AFailedPreparationIsLoggedAndTheDownloadButtonStartsNothing)
{
    const auto row = MakeRow();
    row->Video().SetSelectedFormatIndex(-1);
    row->DownloadBtnClick();
    EXPECT_EQ(FHost.Log, QStringList({"0:Prepare command failed with error (2) Unkown format selected ",
                                      "1:(2) Unkown format selected "}));
    EXPECT_EQ(row->State(), tdsIdle);
    EXPECT_EQ(row->Look(), usNormal);
}

TEST_F(VideoRowTest, APickAfterTheRowIsGoneReachesNothing)
{
    auto row = MakeRow();
    row->FormatBtnClick();
    const IVideoRowDialogs::TSelected pick = FHost.Selected;
    row.reset();
    FHost.Changed.clear();
    pick(1);
    EXPECT_TRUE(FHost.Changed.isEmpty());
}

TEST_F(VideoRowTest, DeleteAsksFirstAndHandsTheRowsIndexToTheHost)
{
    const auto row = MakeRow();
    FHost.User.Answers = {IUserInteraction::TAnswer::No, IUserInteraction::TAnswer::Yes};
    row->DeleteBtnClick();
    EXPECT_TRUE(FHost.Deleted.isEmpty());
    row->DeleteBtnClick();
    EXPECT_EQ(FHost.Deleted, QList<int>({4}));
    EXPECT_EQ(FHost.User.Messages.last().Text, QStringLiteral("Are you sure you want to delete this?"));
}

TEST_F(VideoRowTest, InABatchTheDownloadButtonDoesNothing)
{
    const auto row = MakeRow();
    FHost.BatchMode = true;
    row->DownloadBtnClick();
    EXPECT_TRUE(FHost.Log.isEmpty());
    EXPECT_TRUE(row->CommandLine().CommandLineItems().isEmpty()) << "nothing was prepared";
    EXPECT_EQ(row->State(), tdsIdle);
}

TEST_F(VideoRowTest, ADoneRowShowsAFullBarWhateverItsStepsReported)
{
    struct TCase {
        const char* Name;
        bool Convert;
        const char* Engine;
    };
    const TCase cases[] = {
        {"the engine's progress lines", false, "progress=4\n"},
        // ffmpeg's progress counts against the video's length, which is not known here.
        {"a conversion of a video of unknown length", true, "progress=4\nduration=3\n"},
    };
    UseFakeEngine();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FEngine.SetControl(QString::fromUtf8(c.Engine));
        const auto row = MakeRow(1);
        if (c.Convert)
            Choose(*row, &TVideoUIItem::EncodingBtnClick, static_cast<int>(row->EncodingTemplates().size()) - 1);
        DownloadToTheEnd(*row);
        EXPECT_EQ(row->StateText(), QStringLiteral("Done"));
        EXPECT_EQ(row->StateImg(), siSuccess);
        EXPECT_GT(row->ProgressMaximum(), 0);
        EXPECT_EQ(row->ProgressPosition(), row->ProgressMaximum());

        // Another try starts from an empty bar.
        FEngine.SetControl(QStringLiteral("progress=200\nprogress_delay=100\n"));
        row->DownloadBtnClick();
        EXPECT_EQ(row->ProgressPosition(), 0);
        row->Stop();
        ASSERT_TRUE(WaitFor([&] { return row->State() != tdsDownloading; }));
    }
}

TEST_F(VideoRowTest, AFailedOrStoppedRowOffersDownloadAgainWhichStartsFromTheFirstStep)
{
    UseFakeEngine();
    const auto row = MakeRow(1);
    // Download, then a conversion; the conversion (the engine's second call) fails.
    Choose(*row, &TVideoUIItem::EncodingBtnClick, static_cast<int>(row->EncodingTemplates().size()) - 1);
    FEngine.SetControl(QStringLiteral("[call=2]\nexit=1\n"));
    DownloadToTheEnd(*row);
    const auto expectNormalLook = [&](const QString& Text) {
        EXPECT_EQ(row->StateText(), Text);
        EXPECT_EQ(row->StateImg(), siFailed);
        EXPECT_EQ(row->Look(), usNormal);
        EXPECT_TRUE(row->DownloadBtnVisible());
        EXPECT_FALSE(row->StopBtnVisible());
        EXPECT_TRUE(row->DeleteBtnEnabled());
        EXPECT_TRUE(row->FormatBtnEnabled());
        EXPECT_TRUE(row->SubtitleBtnEnabled());
        EXPECT_TRUE(row->EncodingBtnEnabled());
    };
    expectNormalLook(QStringLiteral("Download failed."));
    ASSERT_EQ(FEngine.Calls().size(), 2);

    DownloadToTheEnd(*row);
    EXPECT_EQ(row->StateText(), QStringLiteral("Done"));
    const QList<QStringList> calls = FEngine.Calls();
    ASSERT_EQ(calls.size(), 4);
    const auto isDownload = [](const QStringList& Call) {
        return Call.contains(QStringLiteral("-f")) && !Call.contains(QStringLiteral("-map"));
    };
    EXPECT_TRUE(isDownload(calls[0]) && !isDownload(calls[1]));
    EXPECT_TRUE(isDownload(calls[2])) << "the engine's download again, not only the failed conversion";

    // A stop likewise, once its end is in.
    FEngine.SetControl(QStringLiteral("progress=200\nprogress_delay=100\n"));
    row->DownloadBtnClick();
    ASSERT_TRUE(WaitFor([&] { return FEngine.Calls().size() == 5; }));
    FHost.User.Answers = {IUserInteraction::TAnswer::Yes};
    row->StopBtnClick();
    ASSERT_TRUE(WaitFor([&] { return row->State() == tdsFinished; }));
    expectNormalLook(QStringLiteral("Stopped by user"));

    // In a batch a failed row waits in the queued look for the batch's end.
    FEngine.SetControl(QStringLiteral("exit=1\n"));
    FHost.BatchMode = true;
    QString error;
    ASSERT_TRUE(row->PrepareCommandline(error)) << error.toStdString();
    row->Download();
    ASSERT_TRUE(WaitFor([&] { return row->State() == tdsFinished; }));
    EXPECT_EQ(row->StateText(), QStringLiteral("Download failed."));
    EXPECT_EQ(row->Look(), usQueued);
    EXPECT_EQ(row->StateImg(), siFailed);
    // Every download told its end once, with the row's index.
    EXPECT_EQ(FHost.Ended, QStringList({"4:failed", "4:done", "4:stopped", "4:failed"}));
}

// A download that ended without its file in the output folder is a failure also in a batch, where
// the row waits in the queued look.
TEST_F(VideoRowTest, InABatchAFileThatCouldNotBeMovedIsShownAsAFailure)
{
    UseFakeEngine();
    const QString output = FContext.Settings().Settings().OutputFolderPath;
    ASSERT_TRUE(QDir(output).removeRecursively());
    WriteFile(output, "a file where the output folder should be");
    const auto row = MakeRow(1);
    FHost.BatchMode = true;
    QString error;
    ASSERT_TRUE(row->PrepareCommandline(error)) << error.toStdString();
    row->Download();
    ASSERT_TRUE(WaitFor([&] { return row->State() == tdsFinished; }));
    EXPECT_TRUE(row->StateText().startsWith(TDownloadProcess::kMoveFailed)) << row->StateText().toStdString();
    EXPECT_EQ(row->StateImg(), siFailed);
    EXPECT_EQ(row->Look(), usQueued);
    EXPECT_EQ(FHost.Ended, QStringList({"4:failed"}));
}

// A download whose engine hangs without a sign of life fails with the time it waited and shows
// Download again, which continues the files the stalled try left: the engine gets the same names.
// The row keeps them between starts as well.
TEST_F(VideoRowTest, AStalledDownloadFailsAndDownloadAgainContinuesItsFiles)
{
    UseFakeEngine();
    FContext.Settings().Settings().StallMinutes = 1;
    FContext.Settings().Save();
    FEngine.SetControl(QStringLiteral("[*]\nsize=10000\nprogress=10\nstall_after=3\n"));
    const auto row = MakeRow(1);
    QString error;
    ASSERT_TRUE(row->PrepareCommandline(error)) << error.toStdString();
    EXPECT_EQ(row->CommandLine().StallSeconds(), 60) << "the minute of the settings";
    // A minute is long for a test: the same end after a second.
    row->CommandLine().SetStallSeconds(1);
    const QString stub = row->CommandLine().FileNameStub();
    row->Download();
    ASSERT_TRUE(WaitFor([&] { return row->State() == tdsFinished; }));
    EXPECT_EQ(row->StateText(), QStringLiteral("No progress for 1 second."));
    EXPECT_EQ(row->StateImg(), siFailed);
    EXPECT_TRUE(row->DownloadBtnVisible());
    EXPECT_EQ(FHost.Ended, QStringList({"4:failed"}));
    EXPECT_EQ(row->ResumeStub(), stub);
    EXPECT_TRUE(
        QFileInfo::exists(FContext.Context().TempFolder + QLatin1Char('/') + stub + QStringLiteral(".m4a.part")));

    // The kept list brings the row back with its files.
    const TKeptRowState kept = row->KeptState();
    EXPECT_EQ(kept.Kind, TKeptRowState::TKind::Failed);
    EXPECT_EQ(kept.PartialStub, stub);
    const auto restored = MakeRow(1);
    restored->RestoreKeptState(kept);
    EXPECT_EQ(restored->ResumeStub(), stub);

    FEngine.SetControl(QStringLiteral("[*]\nsize=10000\n"));
    DownloadToTheEnd(*row);
    EXPECT_EQ(row->StateText(), QStringLiteral("Done"));
    const QStringList call = FEngine.Calls().last();
    EXPECT_EQ(call.value(call.indexOf(QStringLiteral("-o")) + 1), stub + QStringLiteral(".m4a"));
    EXPECT_EQ(row->ResumeStub(), QString());
}

// A finished file that cannot reach the output folder (here: removed before the move) is kept in
// the per-user folder; Open Folder shows it there, also once the row came back from the kept list.
TEST_F(VideoRowTest, OpenFolderShowsAFileKeptBecauseItCouldNotBeMoved)
{
    UseFakeEngine();
    const auto row = MakeRow(1);
    ASSERT_TRUE(QDir(FContext.Settings().Settings().OutputFolderPath).removeRecursively());
    DownloadToTheEnd(*row);
    const QString kept = FContext.Context().KeptFilesFolder + QStringLiteral("Row Clip.m4a");
    EXPECT_EQ(row->StateText(), TDownloadProcess::kMoveFailed + QStringLiteral(" It was kept as \"%1\".").arg(kept));
    EXPECT_TRUE(QFileInfo(kept).isFile());
    ASSERT_TRUE(row->OpenFolderEnabled());
    row->OpenFolderClick();
    EXPECT_EQ(FHost.User.ShownFiles, QStringList({kept}));

    const TKeptRowState state = row->KeptState();
    EXPECT_EQ(state.OutputFile, kept);
    const auto restored = MakeRow(1);
    restored->RestoreKeptState(state);
    ASSERT_TRUE(restored->OpenFolderEnabled());
    restored->OpenFolderClick();
    EXPECT_EQ(FHost.User.ShownFiles, QStringList({kept, kept}));
}

} // namespace
