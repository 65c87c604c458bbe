#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QStringList>

#include <memory>

// One running program per per-user data folder. A second start hands its command-line
// arguments to the running one over a local socket that only the same user can open.
class TSingleInstance : public QObject {
    Q_OBJECT
public:
    // Key identifies the instance scope; the per-user data folder is used.
    explicit TSingleInstance(const QString& Key, QObject* Parent = nullptr);
    ~TSingleInstance() override;

    // True when this process is the first: it then listens for later starts.
    // False when another instance runs; Args were handed to it and this process should end.
    bool Start(const QStringList& Args);

    QString ServerName() const { return FServerName; }

signals:
    void CmdLineReceived(const QStringList& Args);

private:
    void HandleConnection();
    bool HandOver(const QStringList& Args);

    QString FServerName;
    QString FLockPath;
    std::unique_ptr<QLockFile> FLock;
    std::unique_ptr<QLocalServer> FServer;
};
