#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>

// A session bus of the test's own: the program's calls never reach the desktop it runs on. It must
// be made before the process first uses the session bus, so the tests of one program share one.
// For the test programs built with Qt D-Bus.
class TPrivateSessionBus {
public:
    TPrivateSessionBus()
    {
        FDaemon.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (FDaemon.waitForReadyRead(30000))
            FAddress = QString::fromUtf8(FDaemon.readLine()).trimmed();
        if (!FAddress.isEmpty())
            qputenv("DBUS_SESSION_BUS_ADDRESS", FAddress.toUtf8());
    }
    ~TPrivateSessionBus()
    {
        FDaemon.kill();
        FDaemon.waitForFinished(10000);
    }
    TPrivateSessionBus(const TPrivateSessionBus&) = delete;
    TPrivateSessionBus& operator=(const TPrivateSessionBus&) = delete;

    bool Ready() const { return !FAddress.isEmpty() && QDBusConnection::sessionBus().isConnected(); }

private:
    QProcess FDaemon;
    QString FAddress;
};
