#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QProcess>
#include <QString>

// A session bus of the test's own: the program's calls never reach the desktop it runs on. The
// process connects to a session bus once and keeps that connection, so every suite of one test
// program meets the same bus: it is started by the first suite that needs it and lives until the
// process ends. While a suite holds it, the process's session bus address names it; when the suite
// is done, the address the process had before is back, so the tests after it meet no bus (the
// credential store, which is asked only where there is a bus, would otherwise wait for an answer
// under a window being shown). For the test programs built with Qt D-Bus.
class TPrivateSessionBus {
public:
    TPrivateSessionBus()
        : FOldAddress(qgetenv("DBUS_SESSION_BUS_ADDRESS"))
        , FHadAddress(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
    {
        if (!Daemon().Address.isEmpty())
            qputenv("DBUS_SESSION_BUS_ADDRESS", Daemon().Address.toUtf8());
    }
    ~TPrivateSessionBus()
    {
        if (FHadAddress)
            qputenv("DBUS_SESSION_BUS_ADDRESS", FOldAddress);
        else
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    TPrivateSessionBus(const TPrivateSessionBus&) = delete;
    TPrivateSessionBus& operator=(const TPrivateSessionBus&) = delete;

    bool Ready() const { return !Daemon().Address.isEmpty() && QDBusConnection::sessionBus().isConnected(); }

private:
    // The bus daemon of the process, started once.
    struct TDaemon {
        TDaemon()
        {
            Process.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                          QStringLiteral("--print-address=1")});
            if (Process.waitForReadyRead(30000))
                Address = QString::fromUtf8(Process.readLine()).trimmed();
        }
        ~TDaemon()
        {
            Process.kill();
            Process.waitForFinished(10000);
        }
        QProcess Process;
        QString Address;
    };
    static TDaemon& Daemon()
    {
        static TDaemon daemon;
        return daemon;
    }

    QByteArray FOldAddress;
    bool FHadAddress;
};
