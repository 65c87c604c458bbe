/*
 * Makes one look at a subscription away from the window's thread. Work reads the ids seen before
 * and closes the database, then has List run the engine once over the link and hand each whole
 * output line to a TSubscriptionSift. Work then turns the exit code, the time taken and the error
 * lines into an outcome and an error in words, and Write keeps everything with one WriteCheck
 * call. The sift being done, the time limit and a stop request all end the engine run through the
 * runner's stop callback. FResult starts as the ordered subscription and each step changes it in
 * place.
 */
#include "subscriptions/Threads.SubscriptionCheck.h"

#include "base/Constants.General.h"
#include "base/Utils.Logger.h"
#include "base/Utils.Methods.h"
#include "commandline/Commandline.Arguments.h"
#include "process/Process.EngineConfigFile.h"
#include "process/Process.EngineErrors.h"
#include "process/Process.EngineWarnings.h"
#include "process/Process.FlatListing.h"
#include "process/Process.SyncConsoleRunner.h"
#include "subscriptions/Utils.SubscriptionSift.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <utility>

namespace {

// Hands the whole lines of a text that arrives piece by piece to Take; a line that grows past the
// longest entry a listing has is dropped whole.
class TLineSplitter {
public:
    // Text may end in the middle of a line: the part after its last line end stays in FLine and is
    // joined to the start of the next Text. Example: "a\nb" and then "c\n" hand over "a", then
    // "bc".
    template <typename TTake> void Read(const QString& Text, TTake&& Take)
    {
        qsizetype start = 0;
        for (qsizetype end = Text.indexOf(QLatin1Char('\n')); end >= 0; end = Text.indexOf(QLatin1Char('\n'), start)) {
            Append(QStringView(Text).mid(start, end - start));
            // A line that grew too long is still ended at its line end, so the next line starts
            // empty and is not dropped with it.
            if (!FTooLong)
                Take(FLine);
            FLine.clear();
            FTooLong = false;
            start = end + 1;
        }
        Append(QStringView(Text).mid(start));
    }
    // The last line, when the text ended without a line end.
    template <typename TTake> void Finish(TTake&& Take)
    {
        // An empty remainder is no line. The state is reset so the splitter starts fresh if it is
        // used again.
        if (!FTooLong && !FLine.isEmpty())
            Take(FLine);
        FLine.clear();
        FTooLong = false;
    }

private:
    void Append(QStringView Piece)
    {
        if (FTooLong)
            return;
        // Once the limit is passed, what was gathered is freed and the check above skips every
        // further piece up to the line end.
        if (FLine.size() + Piece.size() > TFlatListing::kMaxLineBytes) {
            FTooLong = true;
            FLine.clear();
            return;
        }
        FLine += Piece;
    }

    QString FLine;
    bool FTooLong = false;
};

} // namespace

// The result starts as the ordered subscription with the outcome Cancelled, so a Work that returns
// early still hands back a whole subscription.
TSubscriptionCheckThread::TSubscriptionCheckThread(TSubscriptionCheckOrder Order)
    : TWorkerThread(QStringLiteral("TSubscriptionCheckThread.Execute"))
    , FOrder(std::move(Order))
{
    FResult.Subscription = FOrder.Subscription;
}

// Asks the work to stop and waits for the thread, so FOrder and FResult are not destroyed while
// Work still uses them.
TSubscriptionCheckThread::~TSubscriptionCheckThread()
{
    Stop();
    wait();
}

// True once the engine ran, whatever its exit code. ExitCode, Errors and TimedOut tell how it
// ended, and Work judges that.
bool TSubscriptionCheckThread::List(TSubscriptionSift& Sift, int& ExitCode, QStringList& Errors, bool& TimedOut,
                                    QString& ErrorMsg)
{
    const TSettings& settings = FOrder.Settings;
    // The account and the cookies must not stand on a command line every local user can read.
    const QStringList options = EngineListingConfigOptions(settings, FOrder.JsRuntime);
    TEngineConfigFile configFile;
    // A config file is made only when there are options to keep off the command line. Its random
    // name keeps two looks from sharing one, and the bare name is enough since the engine runs in
    // TempFolder.
    const QString configName = options.isEmpty() ? QString() : CreateGuidStr() + QStringLiteral(".conf");
    if (!configName.isEmpty() &&
        !configFile.Create(IncludeTrailingPathDelimiter(FOrder.TempFolder) + configName, options, ErrorMsg))
        return false;
    const QString arguments =
        TFlatListing::ArgumentText(FOrder.Subscription.Link, settings.UseYoutubeDl, configName, kMaxListed);
    Log(QStringLiteral("TSubscriptionCheckThread.List \"%1\"%2").arg(FOrder.EnginePath, MaskSecrets(arguments)),
        kLogInfo);
    TLineSplitter output;
    TLineSplitter errors;
    const auto takeEntry = [&](const QString& Line) {
        TListedEntry entry;
        // Entries that arrive after the sift is done are not parsed, and a line that is no entry
        // is dropped.
        if (!Sift.Done() && TFlatListing::ParseEntry(Line.toUtf8(), entry))
            Sift.Take(entry);
    };
    const auto takeError = [&](const QString& Line) {
        // Warning lines go to the log and blank lines are dropped. Only the rest count as errors
        // to be explained.
        if (!TEngineWarnings::LogWarningIn(Line) && !TrimBlanks(Line).isEmpty())
            Errors.append(Line);
    };
    // What the runner says when the engine does not start at all.
    QString notStarted;
    QElapsedTimer clock;
    clock.start();
    ExitCode = TSyncConsoleRunner::ExecuteUntil(
        QuoteArgument(FOrder.EnginePath) + arguments, [&](const QString& Text) { output.Read(Text, takeEntry); },
        [&](const QString& Text) {
            // Only the last piece of error output is kept. It is checked below for the runner's
            // own start-failure words.
            notStarted = Text;
            errors.Read(Text, takeError);
        },
        [&] {
            // Besides ending the run, the check records whether the limit was passed, so Work can
            // tell a timeout from a failure. Example: 15 minutes makes a limit of 900000 ms.
            TimedOut = clock.elapsed() > qint64(kTimeLimitMinutes) * 60 * 1000;
            return Sift.Done() || TimedOut || StopRequested();
        },
        FOrder.TempFolder);
    // A run counts as not started only when the start-failure code comes with the runner's
    // message. An engine that ran and ended otherwise is judged by Work.
    if (ExitCode == TSyncConsoleRunner::kStartFailedExitCode && notStarted.startsWith(QLatin1String("Cannot start"))) {
        ErrorMsg = notStarted;
        return false;
    }
    // The remainders are flushed only after a run, so a last entry without a line end still
    // reaches the sift.
    ++FResult.EngineRuns;
    output.Finish(takeEntry);
    errors.Finish(takeError);
    return true;
}

void TSubscriptionCheckThread::Work()
{
    Log(QStringLiteral("TSubscriptionCheckThread.Work invoked."), kLogInfo);
    QElapsedTimer clock;
    clock.start();
    TSubscription& subscription = FResult.Subscription;
    TSubscriptionDatabase database(FOrder.DatabasePath);
    QSet<QString> seen;
    try {
        database.Open();
        seen = database.ReadSeen(subscription.Id);
    } catch (const std::exception& E) {
        FResult.Outcome = TSubscriptionCheckResult::TOutcome::Failed;
        subscription.LastError =
            QCoreApplication::translate("TSubscriptionCheck", "The subscriptions cannot be read: %1")
                .arg(QString::fromUtf8(E.what()));
        return;
    }
    // Closed before the listing, which may take up to the time limit, so the file is not held
    // meanwhile. Write opens it anew.
    database.Close();

    // A subscription that is not baselined yet makes this look its baseline.
    const bool baseline = !subscription.Baselined;
    TSubscriptionSift::TOptions options;
    options.Baseline = baseline;
    options.LatestCount = subscription.LatestCount;
    options.TakeShorts = subscription.TakeShorts;
    options.TakeLivestreams = subscription.TakeLivestreams;
    options.NewestLast = subscription.NewestLast;
    TSubscriptionSift sift(options, seen, FOrder.Archived);
    int exitCode = 0;
    QStringList errors;
    bool timedOut = false;
    QString startError;
    const bool started = List(sift, exitCode, errors, timedOut, startError);
    FResult.Listed = sift.Listed();
    FResult.StoppedEarly = sift.Done();
    // A stop counts only if the sift had not finished. A stop that came after the sift was done
    // keeps the result and writes it.
    if (StopRequested() && !sift.Done()) {
        FResult.Outcome = TSubscriptionCheckResult::TOutcome::Cancelled;
        return;
    }

    // From here the look was made, failed or not: its times come from the order and the old error
    // is cleared.
    subscription.LastCheck = FOrder.Now;
    subscription.NextCheck = FOrder.NextCheck;
    subscription.LastError.clear();
    FResult.Outcome = TSubscriptionCheckResult::TOutcome::Done;
    // Stopped by the program among known ones, the engine ends by a kill.
    const bool failed = !started || timedOut || (exitCode != 0 && !sift.Done());
    // The reasons are tried in order: not started, timed out, then the engine's own words.
    if (!started) {
        subscription.LastError =
            QCoreApplication::translate("TSubscriptionCheck", "The download engine could not be started: %1")
                .arg(startError);
    } else if (timedOut) {
        subscription.LastError = QCoreApplication::translate(
            "TSubscriptionCheck", "The listing took longer than %n minute(s) and was stopped.", "", kTimeLimitMinutes);
    } else if (failed) {
        // The engine's error lines become one text, or the exit code in words when they give none.
        FResult.EngineText = TEngineErrors::EngineErrorText(errors);
        if (FResult.EngineText.isEmpty())
            FResult.EngineText = QStringLiteral("Exit code %1").arg(exitCode);
        const QString explained = TEngineErrors::Explain(FResult.EngineText, true);
        // A rate limit is the only explanation that changes the outcome. It stays RateLimited
        // below, while any other failure becomes Failed.
        if (explained == TEngineErrors::kRateLimited) {
            FResult.Outcome = TSubscriptionCheckResult::TOutcome::RateLimited;
            subscription.LastError =
                QCoreApplication::translate("TSubscriptionCheck",
                                            "The site takes no more requests for now (%1). No subscription is checked "
                                            "again until the program starts anew.")
                    .arg(FResult.EngineText);
        } else if (!explained.isEmpty()) {
            subscription.LastError = QCoreApplication::translate("TSubscriptionCheck", "%1 The engine said: %2")
                                         .arg(explained, FResult.EngineText);
        } else {
            subscription.LastError =
                QCoreApplication::translate("TSubscriptionCheck", "The listing failed: %1").arg(FResult.EngineText);
        }
    }
    if (failed && FResult.Outcome == TSubscriptionCheckResult::TOutcome::Done)
        FResult.Outcome = TSubscriptionCheckResult::TOutcome::Failed;

    QStringList newlySeen;
    // A baseline that failed marks nothing: part of a list taken as known would come back as new.
    if (!failed || !baseline) {
        // A later look that failed still keeps the new videos it found before the failure. Finish
        // also picks a baseline's latest videos and its order.
        sift.Finish();
        newlySeen = sift.NewlySeen();
        for (const TListedEntry& entry : sift.NewVideos())
            FResult.NewVideos.push_back({subscription.Id, entry.Id, entry.Link, entry.Title, FOrder.Now});
        if (!sift.ListTitle().isEmpty())
            subscription.Title = sift.ListTitle();
    }
    if (!failed) {
        // Only a look that did not fail ends the baseline and fixes the list's order, so a failed
        // baseline is made again next time.
        subscription.Baselined = true;
        subscription.NewestLast = sift.NewestLast();
        // A listing that named only lists of its own and no video gets words telling the user to
        // pick one of them.
        if (sift.Listed() == 0 && sift.Nested() > 0)
            subscription.LastError = QCoreApplication::translate(
                "TSubscriptionCheck", "This link lists playlists rather than videos: subscribe to one of them, "
                                      "such as the channel's videos.");
    }
    // NewCount counts this look's videos only, not those of earlier looks still waiting in the
    // database.
    subscription.NewCount = static_cast<int>(FResult.NewVideos.size());
    // Write runs after a failure too, so the times and the error are kept, and so is what a later
    // look found.
    Write(newlySeen);
    FResult.Milliseconds = clock.elapsed();
    Log(QStringLiteral(
            "TSubscriptionCheckThread.Work \"%1\": %2 listed, %3 new, %4 known, stopped early: %5, %6 ms. %7")
            .arg(subscription.Link)
            .arg(sift.Listed())
            .arg(FResult.NewVideos.size())
            .arg(sift.Known())
            .arg(FResult.StoppedEarly ? QStringLiteral("yes") : QStringLiteral("no"))
            .arg(FResult.Milliseconds)
            .arg(subscription.LastError),
        subscription.LastError.isEmpty() ? kLogInfo : kLogWarning);
}

// A false WriteCheck cancels the result and drops its new videos, so nothing is told of a look
// that was not kept.
void TSubscriptionCheckThread::Write(const QStringList& Seen)
{
    try {
        TSubscriptionDatabase database(FOrder.DatabasePath);
        database.Open();
        // A save of the kept list may hold the file for a while; the look waits for it here.
        database.SetBusyTimeout(30000);
        if (!database.WriteCheck(FResult.Subscription, Seen, FResult.NewVideos)) {
            FResult.Outcome = TSubscriptionCheckResult::TOutcome::Cancelled;
            FResult.NewVideos.clear();
        }
    } catch (const std::exception& E) {
        // Nothing was written: the next look finds the same videos again.
        const QString error =
            QCoreApplication::translate("TSubscriptionCheck", "What the check found could not be kept: %1")
                .arg(QString::fromUtf8(E.what()));
        TSubscription& subscription = FResult.Subscription;
        // The site's limit still holds for the rest of the run.
        if (FResult.Outcome == TSubscriptionCheckResult::TOutcome::RateLimited) {
            // The outcome stays RateLimited, so looks are still halted, and the write error
            // follows the site's words.
            subscription.LastError += QLatin1Char(' ') + error;
        } else {
            FResult.Outcome = TSubscriptionCheckResult::TOutcome::Failed;
            subscription.LastError = error;
        }
        // With nothing kept, no new video is told and the count drops to zero.
        FResult.NewVideos.clear();
        subscription.NewCount = 0;
    }
}

// Marks the look failed with Message and drops any new videos it held.
void TSubscriptionCheckThread::WorkFailed(const QString& Message)
{
    FResult.Outcome = TSubscriptionCheckResult::TOutcome::Failed;
    FResult.NewVideos.clear();
    FResult.Subscription.LastError =
        QCoreApplication::translate("TSubscriptionCheck", "The check failed: %1").arg(Message);
}
