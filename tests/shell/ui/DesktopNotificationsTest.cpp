// Notifications as the desktop meets them: the notification service named on a private session
// bus receives the program's call, and a click on the notification there comes back to the
// program; without the service nothing fails.
#ifdef NORVAN_HAS_DBUS
#include "common/FakeEngineWindowTest.h"
#include "common/PrivateSessionBus.h"
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"
#include "shell/ui/UI.DesktopNotifications.h"
#include "shell/ui/UI.Main.h"
#include "shell/ui/UI.UserInteraction.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoListView.h"
#include "videolist/ui/UI.VideoUIItem.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Stands in for the desktop's notification service, on a connection of its own.
class TFakeNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // One record per Notify call, holding its arguments and the id it returned.
    struct TCall {
        QString AppName;
        QString Summary;
        QString Body;
        QStringList Actions;
        QVariantMap Hints;
        uint Id;
    };
    // Returned by GetCapabilities; tests replace it to offer or withhold body-markup.
    QStringList Capabilities = {QStringLiteral("actions"), QStringLiteral("body")};
    QList<TCall> Calls;

public slots:
    // OfferService exports every slot, so these become the interface's bus methods.
    QStringList GetCapabilities() { return Capabilities; }
    uint Notify(const QString& AppName, uint ReplacesId, const QString& AppIcon, const QString& Summary,
                const QString& Body, const QStringList& Actions, const QVariantMap& Hints, int ExpireTimeout)
    {
        Q_UNUSED(ReplacesId);
        Q_UNUSED(AppIcon);
        Q_UNUSED(ExpireTimeout);
        // Ids are 41 plus the number of earlier calls: the first is 41, the next 42. Clearing
        // Calls starts again at 41.
        const uint id = static_cast<uint>(Calls.size()) + 41;
        Calls.append({AppName, Summary, Body, Actions, Hints, id});
        return id;
    }

signals:
    // Also exported, so emitting either one sends the matching signal from the service's
    // connection onto the bus.
    void ActionInvoked(uint Id, const QString& ActionKey);
    void NotificationClosed(uint Id, uint Reason);
};

class DesktopNotificationsTest : public TFakeEngineWindowTest {
protected:
    // One private bus is shared by the whole suite; SetUp fails each test if it did not come up.
    static void SetUpTestSuite() { FBus = std::make_unique<TPrivateSessionBus>(); }
    static void TearDownTestSuite() { FBus.reset(); }

    void SetUp() override { ASSERT_TRUE(FBus->Ready()) << "no private session bus"; }
    // The object and name are unregistered after every test, so the next test starts with no
    // service present, as the no-service test needs.
    void TearDown() override
    {
        TFakeEngineWindowTest::TearDown();
        FServiceBus.unregisterObject(TDesktopNotifications::kPath);
        FServiceBus.unregisterService(TDesktopNotifications::kService);
    }

    void OfferService()
    {
        ASSERT_TRUE(FServiceBus.isConnected());
        ASSERT_TRUE(FServiceBus.registerObject(TDesktopNotifications::kPath, &FService,
                                               QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        ASSERT_TRUE(FServiceBus.registerService(TDesktopNotifications::kService));
    }
    // Lets what is on its way on the bus arrive: a round trip to the bus comes back after it.
    static void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            // Three rounds, each a blocking call to the bus daemon followed by event processing of
            // up to 20 ms per pass.
            QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus"));
            for (int j = 0; j < 5; ++j)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
    }

    static std::unique_ptr<TPrivateSessionBus> FBus;
    // A separate named connection, so the service is a different peer from the program's own
    // sessionBus() connection.
    QDBusConnection FServiceBus =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("notification-service"));
    TFakeNotificationService FService;
    TWidgetInteraction FDesktop;
};

std::unique_ptr<TPrivateSessionBus> DesktopNotificationsTest::FBus;

TEST_F(DesktopNotificationsTest, TheServiceShowsTheNotificationAndItsClickComesBack)
{
    OfferService();
    // Holds <, > and &, which a markup-reading service would otherwise take as tags and entities.
    const QString body = QStringLiteral("/videos/<b>Tom & Jerry</b>.mp4");
    const struct {
        const char* Case;
        QStringList Capabilities;
        QString Body;
    } cases[] = {
        {"a service that reads markup gets the text escaped",
         {QStringLiteral("actions"), QStringLiteral("body"), QStringLiteral("body-markup")},
         QStringLiteral("/videos/&lt;b&gt;Tom &amp; Jerry&lt;/b&gt;.mp4")},
        {"one that does not gets it as it is", {QStringLiteral("actions"), QStringLiteral("body")}, body},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        FService.Capabilities = c.Capabilities;
        // Cleared so that first() is this case's call, and its id starts again at 41.
        FService.Calls.clear();
        // A new program asks the service anew.
        TWidgetInteraction desktop;
        int clicked = 0;
        desktop.Notify(QStringLiteral("Downloaded: Tom & <Jerry>"), body, [&] { ++clicked; });
        ASSERT_TRUE(WaitFor([&] { return !FService.Calls.isEmpty(); }));
        const TFakeNotificationService::TCall call = FService.Calls.first();
        EXPECT_EQ(call.AppName, QStringLiteral("Norvan Video Downloader"));
        EXPECT_EQ(call.Summary, QStringLiteral("Downloaded: Tom & <Jerry>")) << "the summary is plain text";
        EXPECT_EQ(call.Body, c.Body);
        EXPECT_TRUE(call.Actions.contains(QStringLiteral("default")));
        EXPECT_EQ(call.Hints.value(QStringLiteral("desktop-entry")).toString(),
                  QStringLiteral("norvan-video-downloader"));
        Settle();

        // Every program's notifications are told on the bus; only its own reach the program.
        emit FService.ActionInvoked(call.Id + 100, QStringLiteral("default"));
        Settle();
        // Id 141 is not this program's notification, so nothing may run.
        EXPECT_EQ(clicked, 0);
        emit FService.ActionInvoked(call.Id, QStringLiteral("default"));
        ASSERT_TRUE(WaitFor([&] { return clicked == 1; }));
        emit FService.ActionInvoked(call.Id, QStringLiteral("default"));
        Settle();
        // A second invoke for the same id must not run the callback again.
        EXPECT_EQ(clicked, 1) << "once";
    }

    // A notification closed unclicked has nothing to run any more.
    int clicked = 0;
    FService.Calls.clear();
    // An empty body, sent through the fixture's TWidgetInteraction rather than a fresh one.
    FDesktop.Notify(QStringLiteral("Batch finished: 1 done, 0 failed"), QString(), [&] { ++clicked; });
    ASSERT_TRUE(WaitFor([&] { return !FService.Calls.isEmpty(); }));
    Settle();
    // The notification is closed with reason 1; a later invoke for its id must then run nothing.
    emit FService.NotificationClosed(FService.Calls.first().Id, 1);
    Settle();
    emit FService.ActionInvoked(FService.Calls.first().Id, QStringLiteral("default"));
    Settle();
    EXPECT_EQ(clicked, 0);
}

TEST_F(DesktopNotificationsTest, WithoutAServiceNothingFailsAndOneThatComesLaterIsUsed)
{
    int clicked = 0;
    // Sent with no service registered on the bus; the call must not fail or run the callback.
    FDesktop.Notify(QStringLiteral("Downloaded: A"), QString(), [&] { ++clicked; });
    Settle();
    Settle();
    EXPECT_EQ(clicked, 0);
    OfferService();
    FDesktop.Notify(QStringLiteral("Downloaded: B"), QString(), [&] { ++clicked; });
    ASSERT_TRUE(WaitFor([&] { return !FService.Calls.isEmpty(); }));
    // Only B arrives, so the earlier notification is neither queued nor retried.
    ASSERT_EQ(FService.Calls.size(), 1) << "what found no service is not sent later";
    EXPECT_EQ(FService.Calls.first().Summary, QStringLiteral("Downloaded: B"));
}

// The whole way: the window in the background tells of a finished download, the service shows it,
// and its click brings the window to the front with the row selected.
TEST_F(DesktopNotificationsTest, AClickOnTheNotificationRaisesTheWindowAndSelectsTheRow)
{
    OfferService();
    StartWithFakeEngine(QStringLiteral("notify-dbus"));
    QStringList links;
    for (int i = 1; i <= 3; ++i) {
        WriteDump(QStringLiteral("n%1").arg(i),
                  QStringLiteral(R"({"id":"n%1","fulltitle":"Clip %1","duration":5,"formats":[{"format_id":"140"}]})")
                      .arg(i));
        links.append(QStringLiteral("https://www.example.com/watch?v=n%1").arg(i));
    }
    // Adds three rows from the dumps written above; the second row, index 1, is "Clip 2".
    FForm->AddVideoLinksInBatch(links);
    ASSERT_EQ(List().Count(), 3);

    // The user works in another program.
    QWidget elsewhere;
    // Another window takes the focus, so the main form is in the background when the download
    // finishes.
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    Row(1).DownloadBtnClick();
    ASSERT_TRUE(WaitFor([&] { return !FInteraction.Notifications.isEmpty(); }, 20000));
    // The window's notification goes to TScriptedInteraction; its summary, body and click callback
    // are passed on to FDesktop, so the click comes back through the bus.
    const TScriptedInteraction::TNotification shown = FInteraction.Notifications.first();
    FDesktop.Notify(shown.Summary, shown.Body, shown.Clicked);
    ASSERT_TRUE(WaitFor([&] { return !FService.Calls.isEmpty(); }));
    // The site's title set apart from the program's words.
    EXPECT_EQ(FService.Calls.first().Summary, QStringLiteral("Downloaded: \u2068Clip 2\u2069"));
    // The body is the path of the saved file under FOutput, named after the title.
    EXPECT_EQ(FService.Calls.first().Body, FOutput + QStringLiteral("/Clip 2.m4a"));
    Settle();
    emit FService.ActionInvoked(FService.Calls.first().Id, QStringLiteral("default"));
    ASSERT_TRUE(WaitFor([&] { return FForm->isActiveWindow(); }));
    EXPECT_EQ(FForm->VideoListView().SelectedRows(), QList<int>({1}));
    // The click must select row 1 and also make it the current row.
    EXPECT_EQ(FForm->VideoListView().CurrentRow(), 1);
}

} // namespace

#include "DesktopNotificationsTest.moc"
#endif
