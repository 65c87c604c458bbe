// The program's window as a user meets it, with the real yt-dlp and ffmpeg and the loopback video
// site: links added by paste, input box, batch dialog and drop, choices made in the choosers,
// rows downloaded with their buttons, and the files checked with ffprobe.
#include "base/Utils.Logger.h"
#include "common/DropOn.h"
#include "common/MediaProbe.h"
#include "common/ShippedLanguage.h"
#include "common/StartedWindowTest.h"
#include "common/TestEnvironment.h"
#include "common/VideoSite.h"
#include "common/WaitFor.h"
#include "maintenance/Manager.LogList.h"
#include "model/Types.EncodingTemplates.h"
#include "model/Types.IntefaceFormat.h"
#include "shell/Main.Session.h"
#include "shell/Main.Startup.h"
#include "shell/ui/UI.BatchAdd.h"
#include "shell/ui/UI.Main.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoListView.h"
#include "videolist/ui/UI.VideoUIItem.h"
#include "windows/UI.EncodingSelection.h"
#include "windows/UI.FormatSelection.h"
#include "windows/UI.SubtitleSelection.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

using TPart = TVideoRowLayout::TPart;

class UserJourney : public TStartedWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty()) << "yt-dlp is missing";
        MakeFolders(QStringLiteral("journey"), QStringLiteral("Videos"));
        for (const auto& [id, seconds] : {std::pair{"dur9", 9}, std::pair{"dur7", 7}}) {
            TVideoSite::TVideo video;
            video.Id = QLatin1String(id);
            video.Title = QStringLiteral("Clip of %1 seconds").arg(seconds);
            video.DurationSeconds = seconds;
            FSite.AddVideo(video);
        }
        // The program's own folder as the install folder: the engines come from PATH.
        StartWindow(QStringLiteral(NORVAN_OUTPUT_DIR));
    }

    bool Finished(int RowIndex) const
    {
        return WaitFor([&] { return RowIndex < List().Count() && Row(RowIndex).State() == tdsFinished; }, 180000);
    }

    TVideoSite FSite;
};

TEST_F(UserJourney, AddChooseDownloadDeleteAndDropWithTheRealEngine)
{
    // Paste, the input box and the batch dialog.
    QGuiApplication::clipboard()->setText(FSite.WatchUrl(QStringLiteral("vid001")));
    FForm->PasteBtnClick();
    FInteraction.InputReplies = {FSite.WatchUrl(QStringLiteral("dur9"))};
    FForm->A2Click();
    FForm->A3Click();
    auto* batch = FForm->findChild<TBatchAddForm*>();
    ASSERT_NE(batch, nullptr);
    batch->findChild<QPlainTextEdit*>(QStringLiteral("LinksMemo"))
        ->setPlainText(FSite.WatchUrl(QStringLiteral("dur7")));
    batch->findChild<QPushButton*>(QStringLiteral("AddBtn"))->click();
    ASSERT_TRUE(WaitFor([&] { return List().Count() == 3 && FForm->isEnabled(); }, 120000)) << LogText().toStdString();
    EXPECT_EQ(Row(0).TitleText(), QStringLiteral("[00:00:04] Loopback Video One"));
    EXPECT_EQ(Row(1).TitleText(), QStringLiteral("[00:00:09] Clip of 9 seconds"));
    EXPECT_EQ(Row(2).TitleText(), QStringLiteral("[00:00:07] Clip of 7 seconds"));
    EXPECT_TRUE(Row(0).HasPreview());
    EXPECT_EQ(LogText(), QString());

    // The first row: H.264 video muxed with its sound and English captions.
    Press(0, TPart::FormatBtn);
    Pick(FForm->FormatSelectionForm(), "FormatsList", QStringLiteral("1080p MP4"));
    Press(0, TPart::SubtitleBtn);
    Pick(FForm->SubtitleSelectionForm(), "SubtitlesList", QStringLiteral("English"));
    EXPECT_EQ(Row(0).EncodingCaption(), QStringLiteral("Do not convert"));
    Press(0, TPart::DownloadBtn);
    ASSERT_TRUE(Finished(0));
    EXPECT_EQ(Row(0).StateText(), QStringLiteral("Done")) << LogText().toStdString();
    EXPECT_EQ(Streams(FOutput + QStringLiteral("/Loopback Video One.mp4")),
              QStringList({"video:h264", "audio:aac", "subtitle:mov_text"}));

    // The middle row goes; the last moves up and converts against its own length.
    FInteraction.Answers = {IUserInteraction::TAnswer::Yes};
    Press(1, TPart::DeleteBtn);
    ASSERT_EQ(List().Count(), 2);
    EXPECT_EQ(Row(1).TitleText(), QStringLiteral("[00:00:07] Clip of 7 seconds"));
    Press(1, TPart::FormatBtn);
    Pick(FForm->FormatSelectionForm(), "FormatsList", QStringLiteral("Audio M4A 128 kbps"));
    Press(1, TPart::EncodingBtn);
    Pick(FForm->EncodingSelectionForm(), "EncodingTemplateList", QStringLiteral("MP3 192 kbps"));
    QList<int> conversionTotals;
    QObject::connect(&List(), &QAbstractItemModel::dataChanged, [&](const QModelIndex& Index) {
        if (Index.row() == 1 && Row(1).StateText().startsWith(QStringLiteral("Converting")))
            conversionTotals.append(Row(1).ProgressMaximum());
    });
    Press(1, TPart::DownloadBtn);
    ASSERT_TRUE(Finished(1));
    EXPECT_EQ(Row(1).StateText(), QStringLiteral("Done"));
    ASSERT_FALSE(conversionTotals.isEmpty());
    EXPECT_EQ(conversionTotals.last(), 7);
    EXPECT_EQ(Streams(FOutput + QStringLiteral("/Clip of 7 seconds.mp3")), QStringList({"audio:mp3"}));

    // A link dropped on the list, added as one video.
    QMimeData data;
    data.setUrls({QUrl(FSite.WatchUrl(QStringLiteral("vid002")))});
    ASSERT_TRUE(DropOn(*FForm->VideoListView().viewport(), data));
    FForm->findChild<QAction*>(QStringLiteral("AsSingleVideo1"))->trigger();
    ASSERT_TRUE(WaitFor([&] { return List().Count() == 3; }, 60000)) << LogText().toStdString();
    EXPECT_EQ(Row(2).TitleText(), QStringLiteral("[00:00:04] Loopback Video Two"));
}

// A German user pastes a link: the row speaks German, its captions whole, and the subtitle picked
// by its German name is the one muxed.
TEST_F(UserJourney, AGermanUsersRowIsInGermanWholeAndDownloadsWhatItShows)
{
    const TShippedLanguage german(QStringLiteral("de"));
    ASSERT_EQ(german.ErrorMsg(), QString());
    FForm->resize(1000, FForm->height());
    QGuiApplication::clipboard()->setText(FSite.WatchUrl(QStringLiteral("vid001")));
    FForm->PasteBtnClick();
    ASSERT_TRUE(WaitFor([&] { return List().Count() == 1 && FForm->isEnabled(); }, 120000)) << LogText().toStdString();
    Press(0, TPart::FormatBtn);
    Pick(FForm->FormatSelectionForm(), "FormatsList", QStringLiteral("1080p MP4"));
    Press(0, TPart::SubtitleBtn);
    Pick(FForm->SubtitleSelectionForm(), "SubtitlesList", QStringLiteral("Englisch"));
    EXPECT_EQ(Row(0).SubtitleCaption(), QStringLiteral("Englisch"));
    EXPECT_EQ(Row(0).EncodingCaption(), QStringLiteral("Nicht umwandeln"));
    EXPECT_EQ(TVideoRowLayout::Caption(Row(0), TPart::DownloadBtn), QStringLiteral("Herunterladen"));
    const TVideoListView& view = FForm->VideoListView();
    for (const TPart part : TVideoRowLayout::kButtons) {
        const QString caption = TVideoRowLayout::Caption(Row(0), part);
        if (TVideoRowLayout::IsVisible(Row(0), part)) {
            EXPECT_EQ(TVideoRowLayout::FittedCaption(caption, view.PartRect(0, part), view.fontMetrics()), caption);
        }
    }
    if (const QString shots = qEnvironmentVariable("NORVAN_SCREENSHOT_DIR"); !shots.isEmpty()) {
        EXPECT_TRUE(FForm->grab().save(QDir(shots).filePath(QStringLiteral("journey-de.png"))));
    }
    Press(0, TPart::DownloadBtn);
    ASSERT_TRUE(Finished(0));
    EXPECT_EQ(Row(0).StateText(), QStringLiteral("Done")) << "kept in English";
    EXPECT_EQ(Streams(FOutput + QStringLiteral("/Loopback Video One.mp4")),
              QStringList({"video:h264", "audio:aac", "subtitle:mov_text"}));
}

// The site goes away half way through the file: the row fails with the engine's reason and offers
// Download again; once the site is back, that Download brings the whole file.
TEST_F(UserJourney, ARowThatFailedWhenTheSiteWentAwayDownloadsAgainOnceItIsBack)
{
    const TVideoSite::TVideo video = TVideoSite::AudioOnly(QStringLiteral("gone1"), QStringLiteral("Site Gone Video"));
    FSite.AddVideo(video);
    const QByteArray media = TVideoSite::Media(QStringLiteral("140.m4a"));
    const auto up = std::make_shared<std::atomic<bool>>(false);
    FSite.Server().Route("/media/gone1/140.m4a", [media, up](const TLoopbackHttpServer::TRequest&, int Count) {
        TLoopbackHttpServer::TResponse response;
        response.Headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("audio/mp4")));
        response.Body = media;
        if (*up)
            return response;
        // Half the file, then the connection closes; from then on the site answers nothing.
        if (Count == 1) {
            response.Body = media.left(media.size() / 2);
            response.AnnouncedLength = media.size();
        } else {
            response.Drop = true;
        }
        return response;
    });
    FInteraction.InputReplies = {FSite.WatchUrl(video.Id)};
    FForm->A2Click();
    ASSERT_EQ(List().Count(), 1) << LogText().toStdString();

    // What the engine wrote, for a failure's message.
    const auto transcripts = [&] { return Transcripts().toStdString(); };
    Press(0, TPart::DownloadBtn);
    ASSERT_TRUE(Finished(0));
    EXPECT_EQ(Row(0).StateText(), QStringLiteral("Download failed.")) << transcripts();
    EXPECT_EQ(Row(0).StateImg(), siFailed);
    EXPECT_TRUE(Row(0).StateHint().startsWith(QStringLiteral("ERROR: [download] Got error: Remote end closed")))
        << Row(0).StateHint().toStdString() << transcripts();
    EXPECT_TRUE(Row(0).DownloadBtnVisible());
    EXPECT_FALSE(Row(0).StopBtnVisible());
    const QString file = FOutput + QStringLiteral("/Site Gone Video.m4a");
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_GT(FSite.Server().RequestCount("/media/gone1/140.m4a"), 1) << "the engine tried again before it gave up";

    *up = true;
    Press(0, TPart::DownloadBtn);
    ASSERT_TRUE(WaitFor([&] { return Row(0).State() == tdsFinished && Row(0).StateImg() == siSuccess; }, 180000))
        << Row(0).StateText().toStdString() << " " << Row(0).StateHint().toStdString();
    EXPECT_EQ(Row(0).StateText(), QStringLiteral("Done"));
    EXPECT_TRUE(Row(0).DownloadBtnVisible());
    // The engine rewrites the container of an .m4a file: the length tells that it is whole.
    EXPECT_EQ(Streams(file), QStringList({"audio:aac"}));
    EXPECT_NEAR(DurationSeconds(file), video.DurationSeconds, 0.2);
}

} // namespace
