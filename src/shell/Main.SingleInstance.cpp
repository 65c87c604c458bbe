/*
 * Keeps one running instance per key and passes the arguments of later starts to it. A lock file
 * decides which process runs: Start returns true for the lock holder, which then listens, and
 * false for a later start, which has tried to send its arguments and should exit. The meeting
 * point is a local socket: a named pipe through QLocalServer on Windows, otherwise a Unix domain
 * socket in a private runtime folder, with each peer checked to be the same user. A message is a
 * compact JSON array of strings that is complete when the sender closes its end, and Received
 * turns it into CmdLineReceived.
 */
#include "shell/Main.SingleInstance.h"

#include "base/Utils.Logger.h"
#include "base/Utils.Platform.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSocketNotifier>
#include <QThread>

#ifdef Q_OS_WIN
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

// A hand-over is a short list of paths; anything larger is not one of ours.
constexpr qint64 kMaxMessageBytes = 1 << 20;
// One budget for a whole hand-over: the connect retries, the sending and the wait for the reader
// all draw on the same deadline.
constexpr int kHandOverTimeoutMs = 900;

#ifndef Q_OS_WIN
// Reads errno, so it must be called right after the failing call, before anything else can change
// it.
QString SystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// True when the process at the other end of a connected local socket runs as this user.
bool PeerIsThisUser(int Socket)
{
    // A getsockopt that fails counts as another user, so the connection is refused.
    ucred peer{};
    socklen_t size = sizeof(peer);
    return ::getsockopt(Socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

bool SocketAddress(const QString& Path, sockaddr_un& Address)
{
    const QByteArray path = QFile::encodeName(Path);
    Address = sockaddr_un{};
    Address.sun_family = AF_UNIX;
    // sun_path needs room for the terminating zero, which the zeroed Address already supplies.
    // With a 108-byte sun_path, a 107-byte path fits and a 108-byte one is refused.
    if (path.size() >= static_cast<qsizetype>(sizeof(Address.sun_path)))
        return false;
    std::memcpy(Address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    return true;
}

// Waits until Socket is ready for Events or the deadline passed.
bool WaitFor(int Socket, short Events, const QDeadlineTimer& Deadline)
{
    pollfd entry{Socket, Events, 0};
    // An expired deadline gives 0, so poll checks once without blocking.
    const int timeout = static_cast<int>(qMax<qint64>(0, Deadline.remainingTime()));
    // Hang-up and error count as ready, so the caller's next send or recv sees the end at once
    // instead of waiting out the deadline.
    return ::poll(&entry, 1, timeout) == 1 && (entry.revents & (Events | POLLHUP | POLLERR)) != 0;
}
#endif

} // namespace

TSingleInstance::TSingleInstance(const QString& Key, QObject* Parent)
    : QObject(Parent)
    , FKey(Key)
{
    // The same key always gives the same name, and the first 16 hex digits of its SHA-1 keep the
    // name short enough for a pipe name or a socket path.
    const QByteArray hash = QCryptographicHash::hash(Key.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    const QString name = QStringLiteral("norvan-video-downloader-") + QString::fromLatin1(hash);
#ifdef Q_OS_WIN
    // Pipe names are per machine; the server admits the same user only.
    FServerName = name;
    FLockPath = QDir::tempPath() + QLatin1Char('/') + name + QStringLiteral(".lock");
#else
    // On failure the folder is empty and FErrorMsg says why; the empty FServerName then makes
    // Start run this instance alone.
    const QString folder = PrivateRuntimeFolder(FErrorMsg);
    if (!folder.isEmpty()) {
        FServerName = folder + QLatin1Char('/') + name;
        FLockPath = FServerName + QStringLiteral(".lock");
    }
#endif
}

TSingleInstance::~TSingleInstance()
{
#ifdef Q_OS_WIN
    if (FServer)
        FServer->close();
#else
    // Each notifier goes before its descriptor closes, so nothing watches a closed descriptor; the
    // socket file is unlinked only by the instance that listened.
    for (auto& [socket, connection] : FConnections) {
        connection.Notifier.reset();
        ::close(socket);
    }
    FConnections.clear();
    FListenerNotifier.reset();
    if (FListener >= 0) {
        ::close(FListener);
        ::unlink(QFile::encodeName(FServerName).constData());
    }
#endif
}

bool TSingleInstance::Start(const QStringList& Args)
{
    // Without a private folder there is no safe place to meet; this start runs on its own.
    if (FServerName.isEmpty()) {
        Log(QStringLiteral("TSingleInstance.Start runs without the hand-over of later starts: ") + FErrorMsg,
            kLogError);
        return true;
    }
    FLock = std::make_unique<QLockFile>(FLockPath);
    // A lock left by a crashed instance is recognised by its dead process, not by its age.
    FLock->setStaleLockTime(0);
    // tryLock(0) returns at once. If the holder is still alive after a failed hand-over, this
    // start also returns false and does not run.
    if (!FLock->tryLock(0)) {
        if (HandOver(Args))
            return false;
        // The holder did not answer in time; it may have died just now.
        if (!FLock->tryLock(0))
            return false;
    }
    // A failed Listen still lets this instance run; only later starts cannot reach it.
    if (!Listen())
        Log(QStringLiteral("TSingleInstance.Start cannot listen: ") + FErrorMsg, kLogError);
    return true;
}

void TSingleInstance::Received(const QByteArray& Message)
{
    // Anything but a JSON array is dropped, and elements that are not strings are skipped, so an
    // empty array emits an empty list.
    const QJsonDocument document = QJsonDocument::fromJson(Message);
    if (!document.isArray())
        return;
    QStringList args;
    for (const QJsonValue& value : document.array())
        if (value.isString())
            args.append(value.toString());
    emit CmdLineReceived(args);
}

#ifdef Q_OS_WIN

bool TSingleInstance::Listen()
{
    // Only the lock holder gets here, so a server name left by a crashed instance can be removed.
    QLocalServer::removeServer(FServerName);
    FServer = std::make_unique<QLocalServer>();
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(FServer.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = FServer->nextPendingConnection()) {
            socket->setParent(this);
            // One buffer per connection, shared by both handlers and freed with the last of them.
            auto buffer = std::make_shared<QByteArray>();
            connect(socket, &QLocalSocket::readyRead, this, [socket, buffer] {
                buffer->append(socket->readAll());
                // Past the limit the socket is aborted, so the oversized message is never parsed
                // as a whole.
                if (buffer->size() > kMaxMessageBytes) {
                    buffer->clear();
                    socket->abort();
                }
            });
            connect(socket, &QLocalSocket::disconnected, this, [this, socket, buffer] {
                // The last bytes can come with the close, so they are read before Received.
                // deleteLater is used because this runs inside the socket's own signal.
                buffer->append(socket->readAll());
                socket->deleteLater();
                Received(*buffer);
            });
        }
    });
    if (FServer->listen(FServerName))
        return true;
    FErrorMsg = FServer->errorString();
    return false;
}

bool TSingleInstance::HandOver(const QStringList& Args)
{
    // The connect is retried every 20 ms until the deadline, because the holder of the lock may
    // not be listening yet.
    const QDeadlineTimer deadline(kHandOverTimeoutMs);
    QLocalSocket socket;
    // The first instance may still be setting up its server.
    while (true) {
        socket.connectToServer(FServerName);
        // At least 1 ms, so each wait stays short and bounded even when the deadline has run out.
        if (socket.waitForConnected(static_cast<int>(qMax<qint64>(1, deadline.remainingTime()))))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    socket.write(QJsonDocument(QJsonArray::fromStringList(Args)).toJson(QJsonDocument::Compact));
    const bool written = socket.waitForBytesWritten(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())));
    socket.disconnectFromServer();
    // A short extra wait for the close, outside the hand-over deadline.
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(100);
    return written;
}

#else

bool TSingleInstance::Listen()
{
    sockaddr_un address{};
    if (!SocketAddress(FServerName, address)) {
        FErrorMsg = QStringLiteral("The socket path \"%1\" is too long.").arg(FServerName);
        return false;
    }
    // Only the holder of the lock gets here, so a socket file left behind is a dead one.
    ::unlink(address.sun_path);
    // Non-blocking, so AcceptConnections can loop until accept4 has nothing left.
    FListener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (FListener < 0 || ::bind(FListener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(FListener, 8) != 0) {
        FErrorMsg = SystemError();
        if (FListener >= 0)
            ::close(FListener);
        FListener = -1;
        return false;
    }
    FListenerNotifier = std::make_unique<QSocketNotifier>(FListener, QSocketNotifier::Read);
    connect(FListenerNotifier.get(), &QSocketNotifier::activated, this, [this] { AcceptConnections(); });
    return true;
}

void TSingleInstance::AcceptConnections()
{
    for (;;) {
        // The loop drains every pending connection; any failure, including none left, ends it.
        const int socket = ::accept4(FListener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (socket < 0)
            return;
        // A peer of another user is closed before any of its data is read.
        if (!PeerIsThisUser(socket)) {
            Log(QStringLiteral("TSingleInstance refused a connection of another user."), kLogWarning);
            ::close(socket);
            continue;
        }
        // The descriptor is the key; it stays unique while the connection is open.
        TConnection& connection = FConnections[socket];
        connection.Notifier = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
        connect(connection.Notifier.get(), &QSocketNotifier::activated, this,
                [this, socket] { ReadConnection(socket); });
    }
}

void TSingleInstance::ReadConnection(int Socket)
{
    const auto found = FConnections.find(Socket);
    if (found == FConnections.end())
        return;
    QByteArray& buffer = found->second.Buffer;
    char chunk[4096];
    for (;;) {
        const ssize_t count = ::read(Socket, chunk, sizeof(chunk));
        if (count > 0) {
            buffer.append(chunk, count);
            // A message over the limit is closed without being delivered.
            if (buffer.size() > kMaxMessageBytes) {
                CloseConnection(Socket);
                return;
            }
            continue;
        }
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        // An interrupted read is retried. A read error other than EAGAIN closes the connection
        // without delivering, while end of file (count 0) delivers.
        if (count < 0 && errno == EINTR)
            continue;
        // The sender closed its end: the message is complete.
        const QByteArray message = buffer;
        const bool complete = count == 0;
        CloseConnection(Socket);
        if (complete)
            Received(message);
        return;
    }
}

void TSingleInstance::CloseConnection(int Socket)
{
    const auto found = FConnections.find(Socket);
    if (found == FConnections.end())
        return;
    // Inside its own signal the notifier must outlive the emission.
    found->second.Notifier->setEnabled(false);
    // May run inside the notifier's own activated signal, so it is disabled and deleted later
    // rather than destroyed now.
    found->second.Notifier.release()->deleteLater();
    FConnections.erase(found);
    ::close(Socket);
}

// Returns true only when the whole message went to a peer of this user within the deadline. The
// final wait for the reader does not change the result.
bool TSingleInstance::HandOver(const QStringList& Args)
{
    sockaddr_un address{};
    if (!SocketAddress(FServerName, address))
        return false;
    const QDeadlineTimer deadline(kHandOverTimeoutMs);
    int socket = -1;
    // The first instance may still be setting up its server.
    for (;;) {
        socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (socket >= 0 && ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0)
            break;
        if (socket >= 0)
            ::close(socket);
        socket = -1;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    // Only a program of this user hears which files are handed over.
    bool written = PeerIsThisUser(socket);
    if (written) {
        ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
        const QByteArray message = QJsonDocument(QJsonArray::fromStringList(Args)).toJson(QJsonDocument::Compact);
        qsizetype sent = 0;
        while (written && sent < message.size()) {
            const ssize_t count =
                ::send(socket, message.constData() + sent, static_cast<size_t>(message.size() - sent), MSG_NOSIGNAL);
            if (count > 0)
                sent += count;
            else if (count < 0 && (errno == EAGAIN || errno == EINTR))
                written = WaitFor(socket, POLLOUT, deadline);
            else
                written = false;
        }
        ::shutdown(socket, SHUT_WR);
        // The running instance closes its end once it has read everything.
        char rest = 0;
        // Waits until the reader closes its end or the deadline passes, so the process does not
        // exit before its message was read.
        while (written && WaitFor(socket, POLLIN, deadline) && ::recv(socket, &rest, 1, 0) > 0) {
        }
    }
    ::close(socket);
    return written;
}

#endif
