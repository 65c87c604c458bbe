#include "common/LoopbackHttpServer.h"

#include <QHostAddress>
#include <QMutexLocker>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Any code without its own phrase here gets the word "Status", which still makes a well-formed
// status line.
QByteArray ReasonPhrase(int Status)
{
    switch (Status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

TLoopbackHttpServer::TResponse TLoopbackHttpServer::Answer(const QByteArray& Body, int Status)
{
    TResponse response;
    response.Status = Status;
    response.Body = Body;
    return response;
}

// The context moves to the thread before it starts. The blocking call returns only after listen,
// so FPort is set before the constructor ends. Port 0 lets the system choose a free port; if
// listening fails, serverPort gives 0.
TLoopbackHttpServer::TLoopbackHttpServer()
    : FThread(std::make_unique<QThread>())
    , FContext(std::make_unique<QObject>())
{
    FContext->moveToThread(FThread.get());
    FThread->start();
    QMetaObject::invokeMethod(
        FContext.get(),
        [this]() {
            FServer = new QTcpServer(); // freed on its own thread by the destructor
            // FServer as the receiver's context makes Accept run on the server thread.
            QObject::connect(FServer, &QTcpServer::newConnection, FServer, [this]() { Accept(); });
            FServer->listen(QHostAddress::LocalHost, 0);
            FPort = FServer->serverPort();
        },
        Qt::BlockingQueuedConnection);
}

// The server is deleted on the thread it lives on, before that thread stops. The context object
// goes only after the thread has ended.
TLoopbackHttpServer::~TLoopbackHttpServer()
{
    QMetaObject::invokeMethod(
        FContext.get(), [this]() { delete FServer; }, Qt::BlockingQueuedConnection);
    FThread->quit();
    FThread->wait();
    FContext.reset(); // its thread has ended
}

QString TLoopbackHttpServer::Url(const QString& Target) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(FPort).arg(Target);
}

QString TLoopbackHttpServer::ProxyUrl(const QString& Account) const
{
    const QString account = Account.isEmpty() ? QString() : Account + QLatin1Char('@');
    return QStringLiteral("http://") + account + QStringLiteral("127.0.0.1:%1").arg(FPort);
}

void TLoopbackHttpServer::Route(const QByteArray& Target, const TResponse& Response)
{
    // The fixed answer is wrapped in a handler that ignores the request and the count.
    Route(Target, [Response](const TRequest&, int) { return Response; });
}

void TLoopbackHttpServer::Route(const QByteArray& Target, const THandler& Handler)
{
    QMutexLocker lock(&FLock);
    // A later route for the same target replaces the earlier one. The lock is needed because Serve
    // reads the map on the server thread.
    FHandlers[Target] = Handler;
}

void TLoopbackHttpServer::Redirect(const QByteArray& From, const QString& ToUrl, int Status)
{
    TResponse response;
    response.Status = Status;
    response.Headers.append(qMakePair(QByteArray("Location"), ToUrl.toUtf8()));
    response.Body = "moved";
    Route(From, response);
}

QList<TLoopbackHttpServer::TRequest> TLoopbackHttpServer::Requests() const
{
    QMutexLocker lock(&FLock);
    // Returns a copy taken under the lock, so the test can read it while requests keep coming.
    return FRequests;
}

int TLoopbackHttpServer::RequestCount(const QByteArray& Target) const
{
    QMutexLocker lock(&FLock);
    int count = 0;
    for (const TRequest& request : FRequests)
        count += request.Target == Target ? 1 : 0;
    return count;
}

void TLoopbackHttpServer::Accept()
{
    // Drains every pending connection, since one newConnection signal may stand for several.
    while (QTcpSocket* socket = FServer->nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The buffer and flags live in shared pointers so they persist between readyRead calls on
        // the same connection.
        auto buffer = std::make_shared<QByteArray>();
        auto served = std::make_shared<bool>(false);
        auto continued = std::make_shared<bool>(false);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer, served, continued]() {
            if (*served)
                return; // one request per connection; the rest is ignored
            buffer->append(socket->readAll());
            // Not HTTP (a TLS handshake, say): answer in plain text, as a plain server does.
            if (!buffer->isEmpty() && (buffer->at(0) < 'A' || buffer->at(0) > 'Z')) {
                *served = true;
                socket->write("HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
                return;
            }
            // Until the blank line after the headers arrives, the data stays in the buffer for the
            // next readyRead.
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            // Splitting on '\n' leaves a '\r' at each line's end, which trimmed removes. "GET /x
            // HTTP/1.1" gives the method "GET" and the target "/x".
            const QList<QByteArray> lines = buffer->left(end).split('\n');
            TRequest request;
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            request.Method = first.value(0);
            request.Target = first.value(1);
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                // colon > 0 skips lines without a name. In Headers a repeated name keeps its last
                // value; HeaderNames keeps every name with its case.
                if (colon > 0) {
                    request.HeaderNames.append(lines[i].left(colon).trimmed());
                    request.Headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
                }
            }
            // The body, when one is announced, is read whole before the answer.
            const qint64 length = request.Headers.value("content-length", "0").toLongLong();
            // With the headers ending at 100 and a length of 10, the body is complete at 114
            // bytes. "100 Continue" goes out at most once per connection.
            if (buffer->size() < end + 4 + length) {
                if (!*continued && request.Headers.value("expect").toLower() == "100-continue") {
                    *continued = true;
                    socket->write("HTTP/1.1 100 Continue\r\n\r\n");
                }
                return;
            }
            // served is set before Serve, so later data on this connection is ignored.
            request.Body = buffer->mid(end + 4, length);
            *served = true;
            Serve(socket, request);
        });
    }
}

// The count includes this request, because it is logged first. The handler is called after the
// lock is released, so a handler that blocks does not hold up Route or Requests on the test's
// thread.
void TLoopbackHttpServer::Serve(QTcpSocket* Socket, const TRequest& Request)
{
    THandler handler;
    int count = 0;
    {
        QMutexLocker lock(&FLock);
        FRequests.append(Request);
        for (const TRequest& request : FRequests)
            count += request.Target == Request.Target ? 1 : 0;
        handler = FHandlers.value(Request.Target);
    }
    TResponse response;
    if (handler) {
        response = handler(Request, count);
    } else {
        response.Status = 404;
        response.Body = "<html><body><h1>404 Not Found</h1></body></html>";
        response.Headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/html")));
    }
    // The socket is the timer's context: if it is gone before the delay ends, nothing is sent. A
    // delay of 0 still goes through the event loop.
    QTimer::singleShot(response.DelayMs, Socket, [Socket, response]() {
        if (response.Drop) {
            // Drop aborts the connection without writing a single byte.
            Socket->abort();
            return;
        }
        // "Connection: close" always goes out, matching the one request served per connection.
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.Status) + ' ' + ReasonPhrase(response.Status) +
                          "\r\nConnection: close\r\n";
        for (const auto& [name, value] : response.Headers)
            head += name + ": " + value + "\r\n";
        // A non-negative AnnouncedLength replaces the body's size, for example announcing 1000 for
        // a body of 10 bytes.
        if (response.SendContentLength)
            head +=
                "Content-Length: " +
                QByteArray::number(response.AnnouncedLength >= 0 ? response.AnnouncedLength : response.Body.size()) +
                "\r\n";
        head += "\r\n";
        Socket->write(head);
        SendBody(Socket, response.Body, 0, response.ChunkSize, response.ChunkDelayMs);
    });
}

// With no chunk size, the body goes out whole and the connection closes. A 10-byte body in chunks
// of 4 goes out as bytes 0–3, 4–7 and 8–9; after the third piece next is 12, which is past the
// end, so the connection closes.
void TLoopbackHttpServer::SendBody(QTcpSocket* Socket, const QByteArray& Body, qsizetype Offset, int ChunkSize,
                                   int DelayMs)
{
    if (ChunkSize <= 0) {
        Socket->write(Body);
        Socket->disconnectFromHost();
        return;
    }
    Socket->write(Body.mid(Offset, ChunkSize));
    const qsizetype next = Offset + ChunkSize;
    if (next >= Body.size()) {
        Socket->disconnectFromHost();
        return;
    }
    // The socket is the timer's context: a client that hangs up ends the sending.
    QTimer::singleShot(DelayMs, Socket, [Socket, Body, next, ChunkSize, DelayMs]() {
        SendBody(Socket, Body, next, ChunkSize, DelayMs);
    });
}

// The zeroed address has port 0, so bind takes a free port, and getsockname writes that port back
// into the address the connects below use. The listener never accepts.
TUnansweredPort::TUnansweredPort()
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    FListener = socket(AF_INET, SOCK_STREAM, 0);
    // A queue of one: the connections below fill it.
    bool ready = FListener >= 0 && bind(FListener, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                 listen(FListener, 0) == 0 &&
                 getsockname(FListener, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    // Each nonblocking connect counts when it completes at once or is in progress (EINPROGRESS).
    // Any other failure leaves the port at 0.
    for (int i = 0; ready && i < 3; ++i) {
        const int queued = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ready = queued >= 0;
        if (ready) {
            // The socket is kept before connecting, so the destructor closes it even when the
            // connect fails.
            FQueued.append(queued);
            ready = connect(queued, reinterpret_cast<sockaddr*>(&address), length) == 0 || errno == EINPROGRESS;
        }
    }
    // Port stays 0 when the port could not be made.
    if (ready)
        FPort = ntohs(address.sin_port);
}

TUnansweredPort::~TUnansweredPort()
{
    for (const int queued : FQueued)
        close(queued);
    if (FListener >= 0)
        close(FListener);
}

// When the port could not be made, the link carries port 0.
QString TUnansweredPort::Url(const QString& Target) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(FPort).arg(Target);
}
