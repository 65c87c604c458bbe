#include "base/Utils.TcpReach.h"

#include "base/Utils.Downloader.h"

#include <QUrl>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_WIN
using TSocket = SOCKET;
constexpr TSocket kNoSocket = INVALID_SOCKET;
void CloseSocket(TSocket Socket)
{
    closesocket(Socket);
}
int PollSocket(WSAPOLLFD* Fd, int TimeoutMs)
{
    return WSAPoll(Fd, 1, TimeoutMs);
}
using TPollFd = WSAPOLLFD;
bool InProgress()
{
    return WSAGetLastError() == WSAEWOULDBLOCK;
}
void NonBlocking(TSocket Socket)
{
    u_long on = 1;
    ioctlsocket(Socket, FIONBIO, &on);
}
#else
using TSocket = int;
constexpr TSocket kNoSocket = -1;
void CloseSocket(TSocket Socket)
{
    ::close(Socket);
}
int PollSocket(pollfd* Fd, int TimeoutMs)
{
    return ::poll(Fd, 1, TimeoutMs);
}
using TPollFd = pollfd;
bool InProgress()
{
    return errno == EINPROGRESS;
}
void NonBlocking(TSocket Socket)
{
    ::fcntl(Socket, F_SETFL, ::fcntl(Socket, F_GETFL) | O_NONBLOCK);
}
#endif

// Closes what it holds when it goes.
class TSocketHolder {
public:
    explicit TSocketHolder(TSocket Socket)
        : FSocket(Socket)
    {
    }
    ~TSocketHolder()
    {
        if (FSocket != kNoSocket)
            CloseSocket(FSocket);
    }
    TSocketHolder(const TSocketHolder&) = delete;
    TSocketHolder& operator=(const TSocketHolder&) = delete;
    TSocket Get() const { return FSocket; }

private:
    TSocket FSocket;
};

// Connects to one address within TimeoutMs; the error number of the failure, 0 on success.
int ConnectTo(const addrinfo& Address, int TimeoutMs)
{
    const TSocketHolder socket(::socket(Address.ai_family, Address.ai_socktype, Address.ai_protocol));
    if (socket.Get() == kNoSocket)
        return errno == 0 ? -1 : errno;
    NonBlocking(socket.Get());
    if (::connect(socket.Get(), Address.ai_addr, static_cast<int>(Address.ai_addrlen)) == 0)
        return 0;
    if (!InProgress())
        return errno == 0 ? -1 : errno;
    TPollFd fd{};
    fd.fd = socket.Get();
    fd.events = POLLOUT;
    const int ready = PollSocket(&fd, TimeoutMs);
    if (ready == 0)
        return ETIMEDOUT;
    int error = 0;
    socklen_t length = sizeof(error);
    if (ready < 0 || ::getsockopt(socket.Get(), SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &length) != 0)
        return errno == 0 ? -1 : errno;
    return error;
}

} // namespace

bool TTcpReach::Reach(const QString& Host, quint16 Port, std::chrono::milliseconds Timeout, QString& ErrorMsg)
{
    ErrorMsg.clear();
#ifdef Q_OS_WIN
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
#endif
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* addresses = nullptr;
    const QByteArray host = QUrl::toAce(Host);
    const QByteArray port = QByteArray::number(Port);
    if (host.isEmpty() || ::getaddrinfo(host.constData(), port.constData(), &hints, &addresses) != 0) {
        ErrorMsg = QStringLiteral("the name %1 is not known").arg(Host);
        return false;
    }
    int error = -1;
    for (const addrinfo* address = addresses; address != nullptr && error != 0; address = address->ai_next)
        error = ConnectTo(*address, static_cast<int>(Timeout.count()));
    ::freeaddrinfo(addresses);
    if (error == 0)
        return true;
    ErrorMsg = error == ETIMEDOUT ? QStringLiteral("no answer within %1 seconds").arg(Timeout.count() / 1000)
               : error > 0        ? QString::fromLocal8Bit(std::strerror(error))
                                  : QStringLiteral("no connection");
    return false;
}

bool TTcpReach::ProxyAddress(const QString& Proxy, QString& Host, quint16& Port)
{
    QString address;
    QString user;
    QString password;
    TDownloader::SplitProxy(Proxy, address, user, password);
    if (!address.contains(QLatin1String("://")))
        address.prepend(QStringLiteral("http://"));
    const QUrl url(address, QUrl::StrictMode);
    Host = url.host();
    const QString scheme = url.scheme().toLower();
    const int usual = scheme.startsWith(QLatin1String("socks")) ? 1080 : scheme == QLatin1String("https") ? 443 : 80;
    Port = static_cast<quint16>(url.port(usual));
    return url.isValid() && !Host.isEmpty();
}
