#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

// The desktop's notifications: the freedesktop notification service on the session bus. A
// notification offers its default action, and a click on it runs what it was given. Without a
// session bus or the service nothing is shown and nothing fails. The body is outside text: it is
// escaped for the services that read markup in it, and sent as it is to the others.
class TDesktopNotifications : public QObject {
    Q_OBJECT
public:
    explicit TDesktopNotifications(QObject* Parent = nullptr);
    ~TDesktopNotifications() override;

    void Notify(const QString& Summary, const QString& Body, std::function<void()> Clicked);

    static const QString kService;
    static const QString kPath;
    static const QString kInterface;

private slots:
    void ActionInvoked(uint Id, const QString& Action);
    void NotificationClosed(uint Id, uint Reason);

private:
    struct TPending {
        QString Summary;
        QString Body;
        std::function<void()> Clicked;
    };
    // Asks the service once whether it reads markup, then sends what waited for the answer.
    void AskCapabilities();
    void Send(const TPending& Notification);

    enum class TMarkup { Unknown, Asking, Plain, Markup };
    TMarkup FMarkup = TMarkup::Unknown;
    QList<TPending> FWaiting;
    // What a click on each notification shown does, by the service's id of it.
    QHash<uint, std::function<void()>> FClicked;
    bool FListening = false;
};
