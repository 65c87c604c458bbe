#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <QStringList>

#include <map>
#include <memory>

class QSocketNotifier;
#ifdef Q_OS_WIN
class QLocalServer;
#endif

// One running program per user and per-user data folder. A second start hands its command-line
// arguments to the running one over a local socket and ends.
//
// The lock and the socket lie in the user's private runtime folder, so no other user can plant a
// lock that stops the program or listen for the file names a second start hands over; each end of
// a connection also checks that the other end belongs to the same user.
class TSingleInstance : public QObject {
    Q_OBJECT
public:
    // Key identifies the instance scope; the per-user data folder is used.
    explicit TSingleInstance(const QString& Key, QObject* Parent = nullptr);
    ~TSingleInstance() override;

    // True when this process is the first: it then listens for later starts (or, when no private
    // folder can be had, runs without the hand-over; ErrorMsg says why). False when another
    // instance runs; Args were handed to it and this process should end.
    bool Start(const QStringList& Args);

    QString ServerName() const { return FServerName; }
    const QString& ErrorMsg() const { return FErrorMsg; }

signals:
    void CmdLineReceived(const QStringList& Args);

private:
    bool Listen();
    bool HandOver(const QStringList& Args);
    // The hand-over is complete: decode it and tell the program.
    void Received(const QByteArray& Message);

    QString FKey;
    QString FServerName;
    QString FLockPath;
    QString FErrorMsg;
    std::unique_ptr<QLockFile> FLock;
#ifdef Q_OS_WIN
    std::unique_ptr<QLocalServer> FServer;
#else
    void AcceptConnections();
    void ReadConnection(int Socket);
    void CloseConnection(int Socket);

    struct TConnection {
        std::unique_ptr<QSocketNotifier> Notifier;
        QByteArray Buffer;
    };
    int FListener = -1;
    std::unique_ptr<QSocketNotifier> FListenerNotifier;
    std::map<int, TConnection> FConnections;
#endif
};
