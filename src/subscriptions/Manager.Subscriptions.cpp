/*
 * Owns the in-memory list of subscriptions, writes each change to the database file before it
 * changes the list, and drives the looks one at a time. Every database call goes through
 * WithDatabase on a connection of its own. Open must succeed before Usable lets any change
 * through, and Start begins the schedule. Poll asks the scheduler for the next step and either
 * starts a TSubscriptionCheckThread or arms the single-shot timer. CheckFinished takes the
 * thread's result, copies what the look found into the list, emits the signals, and polls again.
 * While FCheck is set a look is running, and Poll starts no other.
 */
#include "subscriptions/Manager.Subscriptions.h"

#include "base/Constants.General.h"
#include "base/Utils.Logger.h"
#include "model/Types.Settings.h"
#include "subscriptions/Manager.SubscriptionHost.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <algorithm>
#include <functional>

namespace {

// The timer looks at the schedule again at least this often, so a clock put forward is followed.
constexpr qint64 kLongestWaitMs = 10 * 60 * 1000;

// Runs Work on a connection of its own to the file; false when it failed, with the reason logged
// under Location and put into Failure's words for the user.
bool WithDatabase(const QString& FilePath, const char* Location, const char* Failure,
                  const std::function<void(TSubscriptionDatabase&)>& Work, QString& ErrorMsg)
{
    // A new connection is opened for each call, so no connection is held between calls.
    try {
        TSubscriptionDatabase database(FilePath);
        database.Open();
        Work(database);
        return true;
    } catch (const std::exception& E) {
        LogException(QString::fromLatin1(Location), E);
        // Failure is a translatable text whose %1 is filled with the exception's message.
        ErrorMsg = QCoreApplication::translate("TSubscriptions", Failure).arg(QString::fromUtf8(E.what()));
        return false;
    }
}

} // namespace

TSubscriptions::TSubscriptions(const QString& Folder, ISubscriptionHost& Host, TSubscriptionScheduler::TClock Clock,
                               TSubscriptionScheduler::TRandom Random, QObject* Parent)
    : QObject(Parent)
    , FFilePath(Folder + TKeptListDatabase::FileName())
    , FHost(Host)
    , FScheduler(
          Clock ? std::move(Clock) : [] { return QDateTime::currentDateTimeUtc(); },
          Random ? std::move(Random) : [] { return QRandomGenerator::global()->generateDouble(); })
{
    // Single shot: each Poll arms it afresh for the step it found.
    FTimer.setSingleShot(true);
    connect(&FTimer, &QTimer::timeout, this, &TSubscriptions::Poll);
}

TSubscriptions::~TSubscriptions()
{
    // Nothing is told any more; a look stopped here writes nothing.
    if (FCheck) {
        // Disconnecting comes first, so the thread's finished signal cannot reach CheckFinished on
        // an object being destroyed.
        FCheck->disconnect(this);
        FCheck->Stop();
        FCheck.reset();
    }
}

bool TSubscriptions::Open(QString& ErrorMsg)
{
    ErrorMsg.clear();
    // Nothing is made before the first subscription: tables of none would keep list.db when the
    // kept list is turned off. A file that cannot be asked is read below, which tells why.
    bool made = true;
    try {
        // made starts true, so when Made throws, the read below runs and its failure reaches
        // ErrorMsg.
        made = TSubscriptionDatabase::Made(FFilePath);
    } catch (const std::exception& E) {
        LogException(QStringLiteral("TSubscriptions.Open"), E);
    }
    // With no tables there are no subscriptions. The list is opened empty and no file is written.
    if (!made) {
        FItems.clear();
        FOpened = true;
        FOpenError.clear();
        emit ListChanged();
        return true;
    }
    std::vector<TSubscription> items;
    // When reading fails, FOpened is false, the list is empty, and FOpenError keeps the text that
    // Usable hands out from then on.
    FOpened = WithDatabase(
        FFilePath, "TSubscriptions.Open", QT_TRANSLATE_NOOP("TSubscriptions", "The subscriptions cannot be read: %1"),
        [&items](TSubscriptionDatabase& Database) { items = Database.ReadAll(); }, ErrorMsg);
    FItems = std::move(items);
    FOpenError = ErrorMsg;
    emit ListChanged();
    return FOpened;
}

void TSubscriptions::Start()
{
    // A second call does nothing, so Begin's start delay is set only once.
    if (FStarted)
        return;
    FStarted = true;
    FScheduler.Begin();
    Poll();
}

const TSubscription* TSubscriptions::Find(qint64 Id) const
{
    const auto found =
        std::find_if(FItems.begin(), FItems.end(), [Id](const TSubscription& Item) { return Item.Id == Id; });
    return found == FItems.end() ? nullptr : &*found;
}

TSubscription* TSubscriptions::FindItem(qint64 Id)
{
    // Find returns a pointer into FItems, which this non-const member is allowed to change.
    return const_cast<TSubscription*>(Find(Id));
}

bool TSubscriptions::Usable(QString& ErrorMsg) const
{
    ErrorMsg = FOpened ? QString() : FOpenError;
    return FOpened;
}

bool TSubscriptions::Insert(TSubscription& Subscription, QString& ErrorMsg)
{
    // An empty result from CleanLink means the text is no link that can be subscribed to.
    const QString link = TSubscription::CleanLink(Subscription.Link);
    if (link.isEmpty()) {
        ErrorMsg = QCoreApplication::translate("TSubscriptions", "\"%1\" is no link of a channel or playlist.")
                       .arg(Subscription.Link);
        return false;
    }
    // Kept links are cleaned ones, so the cleaned link is what they are compared with.
    if (std::any_of(FItems.begin(), FItems.end(), [&link](const TSubscription& Item) { return Item.Link == link; })) {
        ErrorMsg = QCoreApplication::translate("TSubscriptions", "You are subscribed to \"%1\" already.").arg(link);
        return false;
    }
    if (FItems.size() >= static_cast<size_t>(kMaxSubscriptions)) {
        ErrorMsg = QCoreApplication::translate("TSubscriptions", "The program keeps at most %n subscription(s).", "",
                                               kMaxSubscriptions);
        return false;
    }
    TSubscription item;
    item.Link = link;
    // Only the choices are copied from the caller. The link, count, and time added are set here,
    // and the rest keep their defaults.
    item.TakeChoices(Subscription);
    item.LatestCount = TSubscription::BoundedLatestCount(Subscription.LatestCount);
    item.Added = FScheduler.Now();
    // The file is written before the list, so a failure leaves both unchanged.
    if (!WithDatabase(
            FFilePath, "TSubscriptions.Insert",
            QT_TRANSLATE_NOOP("TSubscriptions", "The subscription cannot be kept: %1"),
            [&item](TSubscriptionDatabase& Database) { Database.Insert(item); }, ErrorMsg))
        return false;
    Log(QStringLiteral("TSubscriptions.Insert \"%1\" as %2").arg(item.Link).arg(item.Id), kLogInfo);
    FItems.push_back(item);
    // The caller's copy gets the Id and the cleaned link.
    Subscription = item;
    return true;
}

bool TSubscriptions::Subscribe(TSubscription Subscription, QString& ErrorMsg)
{
    if (!Usable(ErrorMsg) || !Insert(Subscription, ErrorMsg))
        return false;
    emit ListChanged();
    // The first look, which tells what is there now, comes at once.
    FScheduler.CheckNow(Subscription.Id);
    Poll();
    return true;
}

int TSubscriptions::Add(const std::vector<TSubscription>& Subscriptions, QString& ErrorMsg)
{
    ErrorMsg.clear();
    if (!Usable(ErrorMsg))
        return 0;
    int added = 0;
    // Taken by value because Insert writes the Id into it.
    for (TSubscription item : Subscriptions) {
        QString error;
        // Subscribed already: nothing is lost by passing it over.
        const QString link = TSubscription::CleanLink(item.Link);
        // For example, with three items of which one is already kept and one has a bad link, the
        // result is 1. ErrorMsg holds the bad link's message, and only the last failure's message
        // is kept.
        if (!link.isEmpty() &&
            std::any_of(FItems.begin(), FItems.end(), [&link](const TSubscription& Kept) { return Kept.Link == link; }))
            continue;
        if (Insert(item, error))
            ++added;
        else
            ErrorMsg = error;
    }
    if (added > 0) {
        emit ListChanged();
        Poll();
    }
    return added;
}

bool TSubscriptions::SetChoices(const TSubscription& Subscription, QString& ErrorMsg)
{
    if (!Usable(ErrorMsg))
        return false;
    TSubscription* item = FindItem(Subscription.Id);
    if (!item) {
        ErrorMsg = QCoreApplication::translate("TSubscriptions", "The subscription is gone.");
        return false;
    }
    TSubscription changed = *item;
    changed.TakeChoices(Subscription);
    // A changed interval after a past look moves the next look. For example, a last look at 10:00
    // with an interval changed to 7200 s gives a next look at 12:00 plus up to 359 s. With no past
    // look, NextCheck is left as it was.
    if (changed.IntervalSeconds != item->IntervalSeconds && item->LastCheck.isValid())
        changed.NextCheck = FScheduler.NextAfter(item->LastCheck, changed.IntervalSeconds);
    if (!WithDatabase(
            FFilePath, "TSubscriptions.SetChoices",
            QT_TRANSLATE_NOOP("TSubscriptions", "The subscription cannot be kept: %1"),
            [&changed](TSubscriptionDatabase& Database) { Database.WriteChoices(changed); }, ErrorMsg))
        return false;
    *item = changed;
    emit Changed(changed.Id);
    Poll();
    return true;
}

bool TSubscriptions::Remove(qint64 Id, QString& ErrorMsg)
{
    if (!Usable(ErrorMsg))
        return false;
    if (!WithDatabase(
            FFilePath, "TSubscriptions.Remove",
            QT_TRANSLATE_NOOP("TSubscriptions", "The subscription cannot be removed: %1"),
            [Id](TSubscriptionDatabase& Database) { Database.Remove(Id); }, ErrorMsg))
        return false;
    // A look at it ends soon and finds it gone.
    if (FCheck && FCheckingId == Id)
        FCheck->Stop();
    FScheduler.Forget(Id);
    FItems.erase(
        std::remove_if(FItems.begin(), FItems.end(), [Id](const TSubscription& Item) { return Item.Id == Id; }),
        FItems.end());
    emit ListChanged();
    return true;
}

bool TSubscriptions::CheckNow(qint64 Id, QString& ErrorMsg)
{
    if (!Usable(ErrorMsg))
        return false;
    if (Halted()) {
        ErrorMsg = HaltReason();
        return false;
    }
    if (!Find(Id)) {
        ErrorMsg = QCoreApplication::translate("TSubscriptions", "The subscription is gone.");
        return false;
    }
    // The subscription being looked at now is not queued again.
    if (FCheckingId != Id)
        FScheduler.CheckNow(Id);
    Poll();
    return true;
}

std::vector<TSubscriptions::TNewVideo> TSubscriptions::NewVideos(QString& ErrorMsg)
{
    ErrorMsg.clear();
    // New videos go with their subscription: without one there are none, and no file is made.
    if (!Usable(ErrorMsg) || FItems.empty())
        return {};
    std::vector<TNewVideo> videos;
    // On failure videos stays empty and ErrorMsg says why.
    WithDatabase(
        FFilePath, "TSubscriptions.NewVideos",
        QT_TRANSLATE_NOOP("TSubscriptions", "The new videos of the subscriptions cannot be read: %1"),
        [&videos](TSubscriptionDatabase& Database) { videos = Database.ReadNewVideos(); }, ErrorMsg);
    return videos;
}

bool TSubscriptions::Taken(const std::vector<std::pair<qint64, QString>>& Videos, QString& ErrorMsg)
{
    // Those not removed stay and come again at the next start: better twice than never.
    return Usable(ErrorMsg) &&
           WithDatabase(
               FFilePath, "TSubscriptions.Taken",
               QT_TRANSLATE_NOOP("TSubscriptions", "The new videos taken cannot be noted: %1"),
               [&Videos](TSubscriptionDatabase& Database) { Database.RemoveNewVideos(Videos); }, ErrorMsg);
}

void TSubscriptions::Poll()
{
    // Nothing runs before both Start and a successful Open, or while a look is running.
    if (!FStarted || !FOpened || FCheck)
        return;
    // The pause setting is read again at each Poll, so a change applies to the next step.
    const TSubscriptionScheduler::TStep step = FScheduler.Next(FItems, FHost.RunSettings().PauseBetweenRequests);
    if (step.Id != 0) {
        FTimer.stop();
        StartCheck(step.Id);
        return;
    }
    if (!step.When.isValid()) {
        FTimer.stop();
        return;
    }
    // For example, a look due in 25 minutes waits 10 minutes and then polls again. One already due
    // waits 0 ms, and the timer fires 10 ms later.
    const qint64 wait = std::clamp<qint64>(FScheduler.Now().msecsTo(step.When), 0, kLongestWaitMs);
    // A moment after it is due, so the clock says it is.
    FTimer.start(static_cast<int>(wait) + 10);
}

void TSubscriptions::StartCheck(qint64 Id)
{
    // The subscription may have been removed after Next picked it.
    const TSubscription* item = Find(Id);
    if (!item)
        return;
    TSubscriptionCheckOrder order;
    order.DatabasePath = FFilePath;
    order.EnginePath = FHost.DownloadEnginePath();
    order.TempFolder = FHost.TempFolder();
    // The settings are copied when the look starts, so later changes do not reach a running look.
    order.Settings = FHost.RunSettings();
    order.JsRuntime = FHost.JsRuntimeValue();
    order.Archived = FHost.DownloadedIds();
    order.Subscription = *item;
    order.Now = FScheduler.Now();
    // The next look is counted from this start, not from when the look ends.
    order.NextCheck = FScheduler.NextAfter(order.Now, item->IntervalSeconds);
    // Started removes Id from the asked queue, so a user's request is used once.
    FScheduler.Started(Id);
    FCheckingId = Id;
    FCheck = std::make_unique<TSubscriptionCheckThread>(std::move(order));
    // Told on this thread once the look's thread ended.
    connect(FCheck.get(), &QThread::finished, this, &TSubscriptions::CheckFinished);
    FCheck->start();
    emit CheckStarted(Id);
}

void TSubscriptions::CheckFinished()
{
    if (!FCheck)
        return;
    // finished is emitted from the thread. Waiting ensures the thread has fully ended before it is
    // destroyed.
    FCheck->wait();
    FLastResult = FCheck->Result();
    FCheck.reset();
    const qint64 id = std::exchange(FCheckingId, 0);
    FScheduler.Ended();
    const TSubscriptionCheckResult& result = FLastResult;
    TSubscription* item = FindItem(id);
    // Read before anyone is told: a listener may remove the subscription.
    const bool kept = item != nullptr;
    const bool atOnce = item && item->DownloadAtOnce;
    // A cancelled look changes nothing. Only fields the look writes are copied, so choices made
    // during the look are kept.
    if (item && result.Outcome != TSubscriptionCheckResult::TOutcome::Cancelled) {
        // What the look found; the user's choices made meanwhile stay.
        const TSubscription& found = result.Subscription;
        item->Title = found.Title;
        item->LastCheck = found.LastCheck;
        item->NextCheck = found.NextCheck;
        item->NewCount = found.NewCount;
        item->LastError = found.LastError;
        item->Baselined = found.Baselined;
        item->NewestLast = found.NewestLast;
        emit Changed(id);
    }
    emit CheckEnded(id);
    // The halt comes after CheckEnded, so listeners first see the look end and then the halt.
    if (result.Outcome == TSubscriptionCheckResult::TOutcome::RateLimited) {
        FScheduler.Halt(result.Subscription.LastError);
        Log(QStringLiteral("TSubscriptions.CheckFinished No more checks in this run: %1").arg(HaltReason()),
            kLogWarning);
        emit ChecksHalted(HaltReason());
    }
    // The new videos are passed on only if the subscription was still there when the look ended,
    // with its DownloadAtOnce as it was then.
    if (kept && !result.NewVideos.empty())
        emit NewVideosFound(id, result.NewVideos, atOnce);
    // The next look, or the timer, is arranged here, unless the schedule has been halted.
    Poll();
}
