// A members-only page of the loopback site through the window with the real yt-dlp: without
// cookies the log window tells the user about the Cookies setting; with "Cookies from browser:
// firefox" and a Firefox profile in the user's home, the video is added and downloaded.
#include "base/Utils.WaitLoop.h"
#include "common/EnvironmentValue.h"
#include "common/FirefoxProfile.h"
#include "common/StartedWindowTest.h"
#include "common/TestEnvironment.h"
#include "common/VideoSite.h"
#include "common/WaitFor.h"
#include "maintenance/Manager.LogList.h"
#include "process/Process.EngineErrors.h"
#include "shell/Main.Session.h"
#include "shell/ui/UI.Main.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoListView.h"
#include "videolist/ui/UI.VideoUIItem.h"

#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Each test gets its own loopback site holding one video that is served only with the member
// cookie, a home folder under the test root, and a started window.
class MembersOnlyJourney : public TStartedWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty()) << "yt-dlp is missing";
        MakeFolders(QStringLiteral("members"), QStringLiteral("Videos"));
        // HOME is pointed into the test root so that the Firefox profile written there later is
        // the one found when cookies are read from the browser.
        FHome.emplace("HOME", (FRoot + QStringLiteral("/home")).toUtf8());
        TVideoSite::TVideo video;
        video.Id = QStringLiteral("members1");
        video.Title = QStringLiteral("Members Only Video");
        // This name and value must match what the test writes into the Firefox profile, or the
        // second add would still be refused.
        video.MembersCookie = "member_session=Zk93Qx";
        FSite.AddVideo(video);
        StartWindow(QStringLiteral(NORVAN_OUTPUT_DIR));
    }

    // The messages alone, without their types.
    QStringList Logged() const
    {
        QStringList lines;
        for (const TLogItem& item : FForm->Session().Logs().Items())
            lines.append(item.Msg);
        return lines;
    }
    // The input reply is queued afresh on each call, because every add consumes the watch link it
    // answers with.
    void AddMembersVideo()
    {
        FInteraction.InputReplies = {FSite.WatchUrl(QStringLiteral("members1"))};
        FForm->A2Click();
    }

    TVideoSite FSite;
    // Put back after the window has gone.
    std::optional<TEnvironmentValue> FHome;
};

} // namespace

TEST_F(MembersOnlyJourney, WithoutCookiesTheUserIsToldWithTheBrowsersCookiesTheVideoDownloads)
{
    AddMembersVideo();
    // No row appears, because the site refuses the page without the cookie.
    EXPECT_EQ(FForm->VideoList().Count(), 0);
    const QStringList logged = Logged();
    // Exactly one log line is expected; if not, all lines are printed to show what went wrong.
    ASSERT_EQ(logged.size(), 1) << logged.join('\n').toStdString();
    // The short sign-in message comes first, then a space and the watch link, with the engine's
    // text after them.
    EXPECT_TRUE(logged[0].startsWith(TEngineErrors::kSignIn + QLatin1Char(' ') + FSite.WatchUrl("members1")))
        << logged[0].toStdString();
    EXPECT_TRUE(logged[0].contains(QStringLiteral("HTTP Error 403"))) << "the engine's own text stays";
    EXPECT_TRUE(LogWindowShown());

    // The profile holds the same cookie for the loopback host that the site demands.
    TFirefoxProfile::Write(FRoot + QStringLiteral("/home"), QStringLiteral("127.0.0.1"),
                           QStringLiteral("member_session"), QStringLiteral("Zk93Qx"));
    FWindow->ChangeSettings(QStringLiteral("CookiesFromBrowser=firefox\n"));
    // The log is cleared so that, if the second add fails, the next check prints only its lines.
    FForm->Session().Logs().Clear();
    AddMembersVideo();
    ASSERT_EQ(FForm->VideoList().Count(), 1) << Logged().join('\n').toStdString();
    TVideoUIItem& row = FForm->VideoList().Item(0);
    EXPECT_EQ(row.TitleText(), QStringLiteral("[00:00:04] Members Only Video"));
    ASSERT_TRUE(FForm->VideoListView().PressPart(0, TVideoRowLayout::TPart::DownloadBtn));
    // The download may take up to three minutes.
    ASSERT_TRUE(WaitFor([&] { return row.State() == tdsFinished; }, 180000));
    QString transcripts;
    // The backend transcripts are gathered only to explain a failure of the state check below.
    const QDir outputs(FRoot + QStringLiteral("/data/NorvanVideoDownloader/BackendOutputs"));
    for (const QString& name : outputs.entryList(QDir::Files))
        transcripts += QString::fromUtf8(ReadFile(outputs.filePath(name)));
    EXPECT_EQ(row.StateText(), QStringLiteral("Done")) << transcripts.toStdString();
    EXPECT_TRUE(row.StateHint().isEmpty());
    // Any file named after the title counts, whatever its extension.
    EXPECT_FALSE(QDir(FOutput).entryList({QStringLiteral("Members Only Video.*")}, QDir::Files).isEmpty());
}
