#pragma once

#include "subscriptions/DataAccess.Subscriptions.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class IUserInteraction;
class TSubscriptions;
class TVideoInfoExtractProcess;
class TVideoListModel;

// Brings the new videos of the subscriptions into the list of videos: each becomes a row the way a
// link the user added does (the engine reads its information first), with its subscription's
// preset, and is then marked as taken so that it never comes twice. One at a time, without a
// progress dialog: the user may work meanwhile. A subscription that wants its videos at once has
// each row download as soon as it is in. A look that found videos is told once through the
// desktop's notifications.
//
// Rows come only after the kept rows (Begin waits for them): the kept list's rows stand first, and
// the subscriptions' looks, which write to the same file, begin only then.
class TSubscriptionRows : public QObject {
    Q_OBJECT
public:
    TSubscriptionRows(TVideoListModel& List, TSubscriptions& Subscriptions, IUserInteraction& Interaction);
    // Stops an engine run that reads a video; the videos not taken yet come at the next start.
    ~TSubscriptionRows() override;
    TSubscriptionRows(const TSubscriptionRows&) = delete;
    TSubscriptionRows& operator=(const TSubscriptionRows&) = delete;

    // What a click on a notification does (shows the window); without one the click does nothing.
    void SetShowWindow(std::function<void()> ShowWindow) { FShowWindow = std::move(ShowWindow); }
    // Once the kept rows are in (now, or when they have come): the videos an earlier run found and
    // the list did not take yet, then the looks begin.
    void Begin();
    // Videos waiting for their row, the one being read included.
    int Pending() const { return static_cast<int>(FQueue.size()) + (FReading ? 1 : 0); }

private:
    struct TWaiting {
        TSubscriptionDatabase::TNewVideo Video;
        bool DownloadAtOnce = false;
    };
    void BeginNow();
    void Found(qint64 Id, const std::vector<TSubscriptionDatabase::TNewVideo>& Videos, bool DownloadAtOnce);
    void Enqueue(const TSubscriptionDatabase::TNewVideo& Video, bool DownloadAtOnce);
    // Starts reading the next waiting video, unless one is being read.
    void ReadNext();
    // Polled while the engine reads: adds the row once it ended.
    void ReadingTick();
    void TakeRow(const TWaiting& Waiting);

    TVideoListModel& FList;
    TSubscriptions& FSubscriptions;
    IUserInteraction& FInteraction;
    std::function<void()> FShowWindow;
    bool FBegun = false;
    std::deque<TWaiting> FQueue;
    // Subscription and video id of those queued or being read: a video told twice gets one row.
    QSet<std::pair<qint64, QString>> FQueued;
    std::unique_ptr<TVideoInfoExtractProcess> FExtraction;
    std::unique_ptr<TWaiting> FReading;
    QTimer FPoll;
};
