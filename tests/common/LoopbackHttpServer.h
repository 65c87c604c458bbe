#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>

class QObject;
class QThread;
class QTcpServer;
class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for the tests of HTTP clients. It serves on a thread of
// its own, so a client may block the test's thread while it waits for the answer. Every answer
// closes its connection.
//
// It also stands in for an HTTP proxy: a client sends it the whole link ("http://host/path") as
// the request's target, which Route and Requests take as they take a path, with the proxy's
// account in the header "proxy-authorization".
class TLoopbackHttpServer {
public:
    struct TResponse {
        int Status = 200;
        QByteArray Body;
        QList<QPair<QByteArray, QByteArray>> Headers;
        bool SendContentLength = true; // false: the body ends where the connection closes
        qint64 AnnouncedLength = -1;   // a Content-Length other than the body's size
        int DelayMs = 0;               // before the status line; a stall when longer than the test
        int ChunkSize = 0;             // > 0: the body goes out in pieces of this size ...
        int ChunkDelayMs = 0;          // ... this far apart (a trickle with pieces of a byte)
        bool Drop = false;             // close the connection without an answer
    };
    struct TRequest {
        QByteArray Method;
        QByteArray Target;                    // path and query
        QMap<QByteArray, QByteArray> Headers; // names in lower case
        QList<QByteArray> HeaderNames;        // as sent, in their order
        QByteArray Body;                      // as long as its Content-Length says
    };
    // Count: how many requests for this target arrived so far, this one included.
    using THandler = std::function<TResponse(const TRequest& Request, int Count)>;

    // A plain answer with the given body.
    static TResponse Answer(const QByteArray& Body, int Status = 200);

    TLoopbackHttpServer();
    ~TLoopbackHttpServer();
    TLoopbackHttpServer(const TLoopbackHttpServer&) = delete;
    TLoopbackHttpServer& operator=(const TLoopbackHttpServer&) = delete;

    quint16 Port() const { return FPort; }
    // "http://127.0.0.1:<port>" followed by Target.
    QString Url(const QString& Target) const;
    // This server as a proxy link, with Account ("user:password", percent-encoded) when given.
    QString ProxyUrl(const QString& Account = QString()) const;

    // Answers for one target (path and query, exactly); unknown targets get a 404 page.
    void Route(const QByteArray& Target, const TResponse& Response);
    void Route(const QByteArray& Target, const THandler& Handler);
    void Redirect(const QByteArray& From, const QString& ToUrl, int Status = 302);

    QList<TRequest> Requests() const;
    int RequestCount(const QByteArray& Target) const;

private:
    void Accept();
    void Serve(QTcpSocket* Socket, const TRequest& Request);
    static void SendBody(QTcpSocket* Socket, const QByteArray& Body, qsizetype Offset, int ChunkSize, int DelayMs);

    std::unique_ptr<QThread> FThread;
    std::unique_ptr<QObject> FContext; // lives on FThread; runs the set-up and the tear-down there
    QTcpServer* FServer = nullptr;     // lives on FThread, deleted there
    quint16 FPort = 0;
    mutable QMutex FLock;
    QMap<QByteArray, THandler> FHandlers;
    QList<TRequest> FRequests;
};

// A port on 127.0.0.1 at which a connection is never made: its listening queue is full and nobody
// takes from it, so the system drops every further attempt to connect, as an unreachable host does.
class TUnansweredPort {
public:
    TUnansweredPort();
    ~TUnansweredPort();
    TUnansweredPort(const TUnansweredPort&) = delete;
    TUnansweredPort& operator=(const TUnansweredPort&) = delete;

    // 0 when the system gave no such port.
    quint16 Port() const { return FPort; }
    // "http://127.0.0.1:<port>" followed by Target.
    QString Url(const QString& Target) const;

private:
    int FListener = -1;
    QList<int> FQueued; // the connections that fill the queue
    quint16 FPort = 0;
};
