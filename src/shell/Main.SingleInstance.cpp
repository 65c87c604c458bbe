#include "shell/Main.SingleInstance.h"

#include "maintenance/Utils.Logger.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QThread>

namespace {

// A hand-over is a short list of paths; anything larger is not one of ours.
constexpr qint64 kMaxMessageBytes = 1 << 20;
constexpr int kHandOverTimeoutMs = 900;

} // namespace

TSingleInstance::TSingleInstance(const QString& Key, QObject* Parent)
    : QObject(Parent)
{
    const QByteArray hash = QCryptographicHash::hash(Key.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    const QString name = QStringLiteral("norvan-video-downloader-") + QString::fromLatin1(hash);
#ifdef Q_OS_WIN
    FServerName = name;
    FLockPath = QDir::tempPath() + QLatin1Char('/') + name + QStringLiteral(".lock");
#else
    // A socket path must fit into the 108 bytes of a socket address; a long TMPDIR would not.
    FServerName = QDir::tempPath() + QLatin1Char('/') + name;
    if (QFile::encodeName(FServerName).size() > 100)
        FServerName = QStringLiteral("/tmp/") + name;
    FLockPath = FServerName + QStringLiteral(".lock");
#endif
}

TSingleInstance::~TSingleInstance()
{
    if (FServer)
        FServer->close();
}

bool TSingleInstance::Start(const QStringList& Args)
{
    FLock = std::make_unique<QLockFile>(FLockPath);
    // A lock left by a crashed instance is recognised by its dead process, not by its age.
    FLock->setStaleLockTime(0);
    if (!FLock->tryLock(0)) {
        if (HandOver(Args))
            return false;
        // The holder did not answer in time; it may have died just now.
        if (!FLock->tryLock(0))
            return false;
    }
    QLocalServer::removeServer(FServerName);
    FServer = std::make_unique<QLocalServer>();
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(FServer.get(), &QLocalServer::newConnection, this, &TSingleInstance::HandleConnection);
    if (!FServer->listen(FServerName))
        Log(QStringLiteral("TSingleInstance.Start cannot listen: ") + FServer->errorString(), kLogError);
    return true;
}

bool TSingleInstance::HandOver(const QStringList& Args)
{
    const QDeadlineTimer deadline(kHandOverTimeoutMs);
    QLocalSocket socket;
    // The first instance may still be setting up its server.
    while (true) {
        socket.connectToServer(FServerName);
        if (socket.waitForConnected(static_cast<int>(qMax<qint64>(1, deadline.remainingTime()))))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    const QByteArray message = QJsonDocument(QJsonArray::fromStringList(Args)).toJson(QJsonDocument::Compact);
    socket.write(message);
    const bool written = socket.waitForBytesWritten(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())));
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(100);
    return written;
}

void TSingleInstance::HandleConnection()
{
    while (QLocalSocket* socket = FServer->nextPendingConnection()) {
        socket->setParent(this);
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [socket, buffer] {
            buffer->append(socket->readAll());
            if (buffer->size() > kMaxMessageBytes) {
                buffer->clear();
                socket->abort();
            }
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            socket->deleteLater();
            const QJsonDocument document = QJsonDocument::fromJson(*buffer);
            if (!document.isArray())
                return;
            QStringList args;
            for (const QJsonValue& value : document.array())
                if (value.isString())
                    args.append(value.toString());
            emit CmdLineReceived(args);
        });
    }
}
