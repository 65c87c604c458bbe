// One look at the site per video, as a user meets it with the real engine against the local site:
// the information run's answer serves every step of the download (video, audio, subtitle), and
// the site is asked again only when the answer cannot serve.
#include "common/MediaProbe.h"
#include "common/StartedWindowTest.h"
#include "common/TestEnvironment.h"
#include "common/VideoSite.h"
#include "common/WaitFor.h"
#include "process/Process.InfoAnswers.h"
#include "shell/Main.Session.h"
#include "shell/ui/UI.Main.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoUIItem.h"
#include "windows/UI.FormatSelection.h"
#include "windows/UI.SubtitleSelection.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

using TPart = TVideoRowLayout::TPart;

class OneLookJourney : public TStartedWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty()) << "yt-dlp is missing";
        MakeFolders(QStringLiteral("one-look"), QStringLiteral("Videos"));
        // The program's own folder as the install folder: the engines come from PATH.
        StartWindow(QStringLiteral(NORVAN_OUTPUT_DIR));
    }

    int Pages() { return FSite.Server().RequestCount("/watch?v=vid001"); }
    // Downloads the row anew and waits for its end.
    void Download()
    {
        QFile::remove(FFile);
        Press(0, TPart::DownloadBtn);
        ASSERT_TRUE(WaitFor([&] { return Row(0).State() == tdsFinished; }, 180000)) << LogText().toStdString();
        EXPECT_EQ(Row(0).StateText(), QStringLiteral("Done")) << Transcripts().toStdString();
        EXPECT_EQ(Streams(FFile), QStringList({"video:h264", "audio:aac", "subtitle:mov_text"}));
    }
    QString Answer() { return FForm->Session().InfoAnswers()->PathOf(FSite.WatchUrl(QStringLiteral("vid001"))); }

    TVideoSite FSite;
    QString FFile;
};

} // namespace

TEST_F(OneLookJourney, AVideoAudioAndSubtitleDownloadAsksForThePageOnceAndAgainOnlyWhenTheAnswerCannotServe)
{
    FFile = FOutput + QStringLiteral("/Loopback Video One.mp4");
    QGuiApplication::clipboard()->setText(FSite.WatchUrl(QStringLiteral("vid001")));
    FForm->PasteBtnClick();
    ASSERT_TRUE(WaitFor([&] { return List().Count() == 1 && FForm->isEnabled(); }, 120000)) << LogText().toStdString();
    EXPECT_EQ(Pages(), 1);
    ASSERT_TRUE(QFileInfo::exists(Answer()));
    Press(0, TPart::FormatBtn);
    Pick(FForm->FormatSelectionForm(), "FormatsList", QStringLiteral("1080p MP4"));
    Press(0, TPart::SubtitleBtn);
    Pick(FForm->SubtitleSelectionForm(), "SubtitlesList", QStringLiteral("English"));

    // Audio, video with its subtitle, and the mux: the page and the manifest were read once, by the
    // information run.
    Download();
    EXPECT_EQ(Pages(), 1) << Transcripts().toStdString();
    EXPECT_EQ(FSite.Server().RequestCount("/manifest/vid001.mpd"), 1);
    EXPECT_TRUE(Transcripts().contains(QLatin1String("--load-info-json"))) << Transcripts().toStdString();

    // A stale answer (made two hours ago, as its own time says) is looked at once more, and the
    // new answer serves the step after it.
    QString answer = QString::fromUtf8(ReadFile(Answer()));
    ASSERT_TRUE(answer.contains(QLatin1String("\"epoch\": ")));
    answer.replace(QRegularExpression(QStringLiteral("\"epoch\": \\d+")),
                   QStringLiteral("\"epoch\": %1").arg(QDateTime::currentSecsSinceEpoch() - 7200));
    WriteFile(Answer(), answer.toUtf8());
    Download();
    EXPECT_EQ(Pages(), 2);

    // No answer (as for a row restored after a restart): the same.
    QFile::remove(Answer());
    Download();
    EXPECT_EQ(Pages(), 3);

    // The site refuses the kept answer's audio link once: the step runs again reading the page,
    // and its new answer serves the video step.
    const QByteArray audio = TVideoSite::Media(QStringLiteral("140.m4a"));
    const auto refused = std::make_shared<std::atomic<bool>>(false);
    FSite.Server().Route("/media/vid001/140.m4a", [audio, refused](const TLoopbackHttpServer::TRequest&, int) {
        TLoopbackHttpServer::TResponse response;
        if (!refused->exchange(true))
            return TLoopbackHttpServer::Answer("Forbidden", 403);
        response.Headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("audio/mp4")));
        response.Body = audio;
        return response;
    });
    Download();
    EXPECT_EQ(Pages(), 4) << Transcripts().toStdString();
}
