// What the window tells the desktop when downloads end while the user works elsewhere: the real
// main window offscreen, the fake engine as yt-dlp, the notifications taken by the scripted seam
// (the notification service itself is DesktopNotificationsTest's).
#include "common/FakeEngineWindowTest.h"
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"
#include "shell/ui/UI.Main.h"
#include "videolist/Manager.BatchModeLaunch.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoListView.h"
#include "videolist/ui/UI.VideoUIItem.h"

#include <QAction>
#include <QDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class DownloadNotificationsTest : public TFakeEngineWindowTest {
protected:
    void SetUp() override
    {
        StartWithFakeEngine(QStringLiteral("notify"));
        QStringList links;
        for (int i = 1; i <= 3; ++i) {
            WriteDump(
                QStringLiteral("n%1").arg(i),
                QStringLiteral(R"({"id":"n%1","fulltitle":"Clip %1","duration":5,"formats":[{"format_id":"140"}]})")
                    .arg(i));
            links.append(QStringLiteral("https://www.example.com/watch?v=n%1").arg(i));
        }
        FForm->AddVideoLinksInBatch(links);
        ASSERT_EQ(List().Count(), 3);
    }

    // The user works in another program.
    void WorkElsewhere()
    {
        FElsewhere.show();
        FElsewhere.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&FElsewhere));
        ASSERT_TRUE(FForm->InBackground());
    }
    void Download(int RowIndex)
    {
        Row(RowIndex).DownloadBtnClick();
        ASSERT_TRUE(WaitFor([&] { return Row(RowIndex).State() == tdsFinished; }, 20000));
    }
    QStringList Summaries() const
    {
        QStringList summaries;
        for (const auto& notification : FInteraction.Notifications)
            summaries.append(notification.Summary);
        return summaries;
    }

    QWidget FElsewhere;
};

TEST_F(DownloadNotificationsTest, ADownloadThatEndsInTheBackgroundIsToldAndItsClickShowsTheRow)
{
    WorkElsewhere();
    Download(1);
    // The site's title and the engine's words are isolated from the program's own.
    ASSERT_EQ(Summaries(), QStringList({QStringLiteral("Downloaded: \u2068Clip 2\u2069")}));
    EXPECT_EQ(FInteraction.Notifications[0].Body, FOutput + QStringLiteral("/Clip 2.m4a"));

    SetEngine(QStringLiteral("exit=1\nstderr_after=ERROR: [youtube] n3: Video unavailable\\n\n"));
    Download(2);
    ASSERT_EQ(Summaries().size(), 2);
    EXPECT_EQ(Summaries()[1],
              QStringLiteral("Download failed: \u2068Clip 3\u2069 \u2014 \u2068") + Row(2).StateText() + QChar(0x2069));
    EXPECT_EQ(FInteraction.Notifications[1].Body, QChar(0x2068) + Row(2).StateHint() + QChar(0x2069));
    EXPECT_FALSE(Row(2).StateHint().isEmpty()) << "the engine's own words";

    // A stop is the user's own doing.
    SetEngine(QStringLiteral("hang=1\n"));
    Row(0).DownloadBtnClick();
    ASSERT_TRUE(WaitFor([&] { return Row(0).State() == tdsDownloading; }));
    Row(0).Stop();
    ASSERT_TRUE(WaitFor([&] { return Row(0).State() == tdsFinished; }));
    EXPECT_EQ(Summaries().size(), 2);

    // The click brings the window to the front with the row of the notification selected.
    FInteraction.Notifications[0].Clicked();
    ASSERT_TRUE(WaitFor([&] { return FForm->isActiveWindow(); }));
    EXPECT_EQ(FForm->VideoListView().SelectedRows(), QList<int>({1}));
    EXPECT_EQ(FForm->VideoListView().CurrentRow(), 1);
    // A row that went meanwhile: the window still comes.
    WorkElsewhere();
    FForm->VideoList().Remove(2);
    FInteraction.Notifications[1].Clicked();
    ASSERT_TRUE(WaitFor([&] { return FForm->isActiveWindow(); }));
}

TEST_F(DownloadNotificationsTest, ABatchIsToldOnceAtItsEnd)
{
    WorkElsewhere();
    SetEngine(QStringLiteral("[v=n2]\nexit=1\n"));
    FWindow->ChangeSettings(QStringLiteral("ProcessCount=2\n"));
    FForm->findChild<QAction*>(QStringLiteral("DownloadAllBtn"))->trigger();
    ASSERT_TRUE(WaitFor([&] { return !FForm->VideoList().IsBatchDownloadMode(); }, 30000));
    TWaitLoop::ServeFor(0);
    ASSERT_EQ(Summaries(), QStringList({"Batch finished: 2 done, 1 failed"}));
    EXPECT_EQ(FInteraction.Notifications[0].Body, QString());
    FInteraction.Notifications[0].Clicked();
    EXPECT_TRUE(WaitFor([&] { return FForm->isActiveWindow(); }));
}

TEST_F(DownloadNotificationsTest, NothingIsToldWhileTheWindowIsInFrontOrTheSettingIsOff)
{
    FForm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FForm));
    Download(0);
    EXPECT_TRUE(FInteraction.Notifications.isEmpty()) << "the user sees it";

    FWindow->ChangeSettings(QStringLiteral("NotifyWhenDone=0\n"));
    WorkElsewhere();
    Download(1);
    EXPECT_TRUE(FInteraction.Notifications.isEmpty());
}

} // namespace
