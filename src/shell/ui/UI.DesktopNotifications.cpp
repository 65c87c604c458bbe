/*
 * Sends desktop notifications over the session bus when the build has D-Bus support. Notify queues
 * each notification in FWaiting. The first one asks the service for its capabilities, and the
 * answer decides whether bodies are escaped before Send delivers everything queued. Send keeps the
 * click callback under the id the service returns. The ActionInvoked and NotificationClosed
 * signals, subscribed on the first Notify, then run or drop it. Without a connected bus nothing is
 * queued.
 */
#include "shell/ui/UI.DesktopNotifications.h"

#include "base/Constants.General.h"
#include "base/Utils.Logger.h"

#include <utility>

#ifdef NORVAN_HAS_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

const QString TDesktopNotifications::kService = QStringLiteral("org.freedesktop.Notifications");
const QString TDesktopNotifications::kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString TDesktopNotifications::kInterface = QStringLiteral("org.freedesktop.Notifications");

namespace {

// How long the service may take to answer: the window never waits for it.
constexpr int kAnswerMs = 5000;
const QString kDefaultAction = QStringLiteral("default");

} // namespace

TDesktopNotifications::TDesktopNotifications(QObject* Parent)
    : QObject(Parent)
{
}

TDesktopNotifications::~TDesktopNotifications() = default;

void TDesktopNotifications::Notify(const QString& Summary, const QString& Body, std::function<void()> Clicked)
{
#ifdef NORVAN_HAS_DBUS
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // The two bus signals are subscribed only once, on the first notification sent while the bus
    // is connected.
    if (!FListening) {
        FListening = true;
        bus.connect(QString(), kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                    SLOT(ActionInvoked(uint, QString)));
        bus.connect(QString(), kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                    SLOT(NotificationClosed(uint, uint)));
    }
    FWaiting.append({Summary, Body, std::move(Clicked)});
    // While an answer is pending (Asking), new notifications only wait in FWaiting, and the reply
    // sends them all.
    if (FMarkup == TMarkup::Unknown)
        AskCapabilities();
    if (FMarkup == TMarkup::Plain || FMarkup == TMarkup::Markup) {
        // std::exchange leaves FWaiting empty once everything in it has been sent.
        for (const TPending& notification : std::exchange(FWaiting, {}))
            Send(notification);
    }
#else
    Q_UNUSED(Summary);
    Q_UNUSED(Body);
    Q_UNUSED(Clicked);
#endif
}

void TDesktopNotifications::AskCapabilities()
{
#ifdef NORVAN_HAS_DBUS
    // Set before the call, so Notify does not ask again while this call is pending.
    FMarkup = TMarkup::Asking;
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("GetCapabilities"));
    // The watcher is a child of this object, and deleteLater in its handler frees it after an
    // answer, an error or a timeout.
    auto* answer = new QDBusPendingCallWatcher(bus.asyncCall(call, kAnswerMs), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this, answer] {
        answer->deleteLater();
        const QDBusPendingReply<QStringList> reply = *answer;
        if (reply.isError()) {
            // No service: what waited is dropped, and the next notification asks again.
            Log(QStringLiteral("TDesktopNotifications ") + reply.error().message(), kLogInfo);
            FMarkup = TMarkup::Unknown;
            FWaiting.clear();
            return;
        }
        // A service that lists body-markup gets escaped bodies; any other service gets them
        // unchanged.
        FMarkup = reply.value().contains(QStringLiteral("body-markup")) ? TMarkup::Markup : TMarkup::Plain;
        for (const TPending& notification : std::exchange(FWaiting, {}))
            Send(notification);
    });
#endif
}

void TDesktopNotifications::Send(const TPending& Notification)
{
#ifdef NORVAN_HAS_DBUS
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("norvan-video-downloader"));
    const QString body = FMarkup == TMarkup::Markup ? Notification.Body.toHtmlEscaped() : Notification.Body;
    // Arguments follow the notification spec's Notify: app name, replaces id 0 for a new
    // notification, no icon, summary, body, actions as key and label pairs, hints, and timeout -1
    // for the server's default.
    call << kProgramTitle << 0u << QString() << Notification.Summary << body
         << QStringList{kDefaultAction, tr("Show", "the action of a notification: show the row")} << hints << -1;
    auto* answer = new QDBusPendingCallWatcher(bus.asyncCall(call, kAnswerMs), this);
    // The callback is copied into the lambda because Notification does not outlive this call.
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this, answer, Clicked = Notification.Clicked] {
        answer->deleteLater();
        const QDBusPendingReply<uint> reply = *answer;
        if (reply.isError()) {
            Log(QStringLiteral("TDesktopNotifications ") + reply.error().message(), kLogInfo);
            return;
        }
        // A notification without a callback is not kept, so a click on it does nothing.
        if (Clicked)
            FClicked.insert(reply.value(), Clicked);
    });
#else
    Q_UNUSED(Notification);
#endif
}

void TDesktopNotifications::ActionInvoked(uint Id, const QString& Action)
{
    // Every program's notifications are told on the bus; only ours are in the table.
    const auto found = FClicked.constFind(Id);
    if (found == FClicked.constEnd() || Action != kDefaultAction)
        return;
    // The callback is copied and removed before the call, so each click runs it at most once.
    const std::function<void()> clicked = found.value();
    FClicked.remove(Id);
    clicked();
}

void TDesktopNotifications::NotificationClosed(uint Id, uint Reason)
{
    Q_UNUSED(Reason);
    // A closed notification can no longer be clicked, so its callback is dropped whatever the
    // reason.
    FClicked.remove(Id);
}
