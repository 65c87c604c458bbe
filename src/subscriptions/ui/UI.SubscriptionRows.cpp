#include "subscriptions/ui/UI.SubscriptionRows.h"

#include "base/Utils.BidiIsolate.h"
#include "base/Utils.Logger.h"
#include "base/Utils.UserInteraction.h"
#include "process/Process.VideoInfoExtractor.h"
#include "shell/Main.Session.h"
#include "subscriptions/Manager.Subscriptions.h"
#include "videolist/ui/UI.KeptRows.h"
#include "videolist/ui/UI.VideoListIntake.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoUIItem.h"

#include <exception>

namespace {

// How often a running read of a video is looked at, as the window's adding does.
constexpr int kPollMs = 100;

} // namespace

TSubscriptionRows::TSubscriptionRows(TVideoListModel& List, TSubscriptions& Subscriptions,
                                     IUserInteraction& Interaction)
    : FList(List)
    , FSubscriptions(Subscriptions)
    , FInteraction(Interaction)
{
    FPoll.setInterval(kPollMs);
    connect(&FPoll, &QTimer::timeout, this, &TSubscriptionRows::ReadingTick);
    connect(&FSubscriptions, &TSubscriptions::NewVideosFound, this, &TSubscriptionRows::Found);
}

TSubscriptionRows::~TSubscriptionRows()
{
    FPoll.stop();
    if (FExtraction && FExtraction->IsRunning())
        FExtraction->Stop();
}

void TSubscriptionRows::Begin()
{
    if (FBegun)
        return;
    FBegun = true;
    TKeptRows& kept = FList.KeptRows();
    if (!kept.RowsToCome()) {
        BeginNow();
        return;
    }
    connect(&kept, &TKeptRows::RestoreEnded, this, &TSubscriptionRows::BeginNow, Qt::SingleShotConnection);
}

void TSubscriptionRows::BeginNow()
{
    QString error;
    const std::vector<TSubscriptionDatabase::TNewVideo> waiting = FSubscriptions.NewVideos(error);
    // Subscriptions that could not be read were told of already.
    if (!error.isEmpty())
        Log(QStringLiteral("TSubscriptionRows.Begin ") + error, kLogError);
    for (const TSubscriptionDatabase::TNewVideo& video : waiting) {
        const TSubscription* subscription = FSubscriptions.Find(video.Subscription);
        Enqueue(video, subscription && subscription->DownloadAtOnce);
    }
    FSubscriptions.Start();
    ReadNext();
}

void TSubscriptionRows::Found(qint64 Id, const std::vector<TSubscriptionDatabase::TNewVideo>& Videos,
                              bool DownloadAtOnce)
{
    for (const TSubscriptionDatabase::TNewVideo& video : Videos)
        Enqueue(video, DownloadAtOnce);
    const TSubscription* subscription = FSubscriptions.Find(Id);
    const QString name = !subscription                   ? QString()
                         : subscription->Title.isEmpty() ? subscription->Link
                                                         : subscription->Title;
    // The notification is no modal box: it is fine within the look's signal.
    FInteraction.Notify(tr("%n new video(s) from %1", "", static_cast<int>(Videos.size())).arg(BidiIsolate(name)),
                        QString(), [show = FShowWindow] {
                            if (show)
                                show();
                        });
    ReadNext();
}

void TSubscriptionRows::Enqueue(const TSubscriptionDatabase::TNewVideo& Video, bool DownloadAtOnce)
{
    const std::pair<qint64, QString> key{Video.Subscription, Video.Id};
    if (FQueued.contains(key))
        return;
    FQueued.insert(key);
    FQueue.push_back(TWaiting{Video, DownloadAtOnce});
}

void TSubscriptionRows::ReadNext()
{
    if (FReading || FQueue.empty())
        return;
    FReading = std::make_unique<TWaiting>(std::move(FQueue.front()));
    FQueue.pop_front();
    FExtraction = TVideoListIntake(FList).StartReading(FReading->Video.Link);
    if (!FExtraction) {
        // The engine cannot run (the log list says why): the video stays new and comes again at
        // the next start.
        FQueued.remove({FReading->Video.Subscription, FReading->Video.Id});
        FReading.reset();
        ReadNext();
        return;
    }
    FPoll.start();
}

void TSubscriptionRows::ReadingTick()
{
    if (!FExtraction || FExtraction->IsRunning())
        return;
    FPoll.stop();
    const std::unique_ptr<TWaiting> waiting = std::move(FReading);
    TakeRow(*waiting);
    FExtraction.reset();
    // Taken also when its information could not be read: the log says so, and a video that fails
    // would otherwise come at every start.
    QString takenError;
    if (!FSubscriptions.Taken({{waiting->Video.Subscription, waiting->Video.Id}}, takenError))
        FList.Session().AddToLog(takenError, ltError);
    FQueued.remove({waiting->Video.Subscription, waiting->Video.Id});
    ReadNext();
}

void TSubscriptionRows::TakeRow(const TWaiting& Waiting)
{
    // The preset as the subscription names it now; a preset gone means the default one.
    const TSubscription* subscription = FSubscriptions.Find(Waiting.Video.Subscription);
    const QString presetId = subscription ? subscription->PresetId : QString();
    if (!TVideoListIntake(FList).TakeRow(*FExtraction, Waiting.Video.Link, presetId))
        return;
    Log(QStringLiteral("TSubscriptionRows.TakeRow %1 of subscription %2")
            .arg(Waiting.Video.Id)
            .arg(Waiting.Video.Subscription),
        kLogInfo);
    if (Waiting.DownloadAtOnce)
        FList.Item(FList.Count() - 1).DownloadBtnClick();
}
