#pragma once

#include "common/LoopbackHttpServer.h"
#include "common/VideoInfoFixtures.h"
#include "common/WaitFor.h"

#include <QDeadlineTimer>
#include <QSize>
#include <QThread>

#include <atomic>
#include <memory>

// A preview that the site holds back until the test lets it go, as a stalled host would: the
// answer waits on the server's thread, so a reader that waits for it is seen waiting. What is
// held is let go at the latest with this object (or after a minute).
class THeldPicture {
public:
    THeldPicture(TLoopbackHttpServer& Server, const QByteArray& Target)
        : FUrl(Server.Url(QString::fromUtf8(Target)))
    {
        Server.Route(Target, [State = FState](const TLoopbackHttpServer::TRequest&, int) {
            State->Asked = true;
            const QDeadlineTimer limit(WaitLimit(60000));
            while (!State->Released && !limit.hasExpired())
                QThread::msleep(5);
            return TLoopbackHttpServer::Answer(EncodedPicture(QSize(320, 180), "jpeg"));
        });
    }
    ~THeldPicture() { Release(); }
    THeldPicture(const THeldPicture&) = delete;
    THeldPicture& operator=(const THeldPicture&) = delete;

    const QString& Url() const { return FUrl; }
    // Whether a request for it has come since the last Reset.
    bool Asked() const { return FState->Asked; }
    bool Released() const { return FState->Released; }
    void Release() { FState->Released = true; }
    // Holds the next request back again.
    void Reset()
    {
        FState->Asked = false;
        FState->Released = false;
    }

private:
    struct TState {
        std::atomic<bool> Asked = false;
        std::atomic<bool> Released = false;
    };
    // Shared with the server's handler, which may outlive this object.
    std::shared_ptr<TState> FState = std::make_shared<TState>();
    QString FUrl;
};
