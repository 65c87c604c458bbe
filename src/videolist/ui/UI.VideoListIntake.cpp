/*
 * Turns links or ids into rows through the session's engine runs and counts the outcome in a
 * TResult. AddLinks reads one link at a time and waits on each run while watching the progress
 * dialog's abort. AddIds hands all ids to a pool that reads several at once and takes the results
 * back strictly in id order. Both pass each result through Take, which asks the list to add the
 * row and logs the error with the link when it cannot. An engine that throws while starting, or
 * inside the pool, stops the whole intake.
 */
#include "videolist/ui/UI.VideoListIntake.h"

#include "base/Utils.Progress.h"
#include "base/Utils.WaitLoop.h"
#include "maintenance/Constants.Remote.h"
#include "model/Types.Settings.h"
#include "process/Process.VideoInfoChunkExtractor.h"
#include "process/Process.VideoInfoExtractPool.h"
#include "process/Process.VideoInfoExtractor.h"
#include "shell/Main.Session.h"
#include "shell/Main.VideoReads.h"
#include "videolist/ui/UI.VideoListModel.h"

#include <algorithm>
#include <exception>
#include <optional>

TVideoListIntake::TVideoListIntake(TVideoListModel& List)
    : FList(List)
{
}

void TVideoListIntake::Tell(const QString& Error, const QString& Link)
{
    FList.Session().LogAddError(Error, Link);
}

std::unique_ptr<TVideoInfoExtractProcess> TVideoListIntake::StartReading(const QString& Link)
{
    std::unique_ptr<TVideoInfoExtractProcess> reading = FList.Session().Reads().NewVideoInfoExtraction(Link);
    // Start may throw; its message is logged with the link, and the null return is what callers
    // treat as the engine failing.
    try {
        reading->Start();
    } catch (const std::exception& E) {
        Tell(QString::fromUtf8(E.what()), Link);
        return nullptr;
    }
    return reading;
}

bool TVideoListIntake::TakeRow(TVideoInfoExtractProcess& Reading, const QString& Link, const QString& PresetId)
{
    return Take(Reading.TakeResult(), Link, PresetId);
}

bool TVideoListIntake::Take(TExtractedVideo Extracted, const QString& Link, const QString& PresetId)
{
    QString error;
    // On failure, AddExtractedVideo fills error, and that text is what gets logged.
    if (FList.AddExtractedVideo(std::move(Extracted), error, PresetId))
        return true;
    Tell(error, Link);
    return false;
}

TVideoListIntake::TResult TVideoListIntake::AddLinks(const QStringList& Links, IProgress& Progress,
                                                     const QString& PresetId)
{
    TResult result;
    const int count = static_cast<int>(Links.size());
    for (int i = 0; i < count; ++i) {
        // Abort is checked before each link, so the links after an abort are never read.
        if (Progress.AbortCurrentProgress()) {
            result.Aborted = true;
            break;
        }
        // The text and bar move only when there is more than one link; at the second of five links
        // they show "Adding 2 of 5" and 2/5.
        if (count > 1) {
            Progress.SetProgressText(tr("Adding %1 of %2").arg(i + 1).arg(count));
            Progress.SetProgress(i + 1, count);
        }
        const std::unique_ptr<TVideoInfoExtractProcess> reading = StartReading(Links[i]);
        // An engine that cannot start counts as one failure and ends the loop, so no further link
        // is tried.
        if (!reading) {
            ++result.Failed;
            result.EngineFailed = true;
            break;
        }
        // The run is polled every 200 while it runs. A false return means the abort fired: the run
        // is stopped, and that link counts as neither added nor failed.
        if (!TWaitLoop::WaitWhile([&] { return reading->IsRunning(); }, 200,
                                  [&] { return Progress.AbortCurrentProgress(); })) {
            reading->Stop();
            result.Aborted = true;
            break;
        }
        if (TakeRow(*reading, Links[i], PresetId))
            ++result.Added;
        else
            ++result.Failed;
    }
    return result;
}

TVideoListIntake::TResult TVideoListIntake::AddIds(const QStringList& Ids, IProgress& Progress, const QString& PresetId)
{
    TResult result;
    const int count = static_cast<int>(Ids.size());
    // An empty list returns at once, before any pool is built.
    if (count == 0)
        return result;
    TSession& session = FList.Session();
    QStringList links;
    for (const QString& id : Ids)
        links.append(session.Endpoints().WatchLink(id));
    // A few engine runs, several at once, each read many videos; the rows still come in the order
    // of the ids, each as soon as it and all before it are known.
    TVideoInfoExtractPool pool(
        Ids, links, std::max(2, session.Settings().ProcessCount),
        [&session](const QString& VideoLink) { return session.Reads().NewVideoInfoExtraction(VideoLink); },
        [&session](const QStringList& Links, const QStringList& LinkIds) {
            return session.Reads().NewVideoInfoChunkExtraction(Links, LinkIds);
        });
    const auto aborted = [&Progress] { return Progress.AbortCurrentProgress(); };
    for (int i = 0; i < count; ++i) {
        TWaitLoop::ServeFor(0);
        if (aborted()) {
            result.Aborted = true;
            break;
        }
        Progress.SetProgressText(tr("Adding %1 of %2").arg(i + 1).arg(count));
        // The bar shows the rows already done (i), while the text names the row being waited for
        // (i + 1).
        Progress.SetProgress(i, count);
        std::optional<TExtractedVideo> extracted;
        try {
            // The pool waits for row i in steps of 20 while checking aborted. It throws on an
            // engine failure and returns an empty optional when it gave up.
            extracted = pool.Take(i, 20, aborted);
        } catch (const std::exception& E) {
            Tell(QString::fromUtf8(E.what()), links[i]);
            ++result.Failed;
            result.EngineFailed = true;
            break;
        }
        // An abort noticed right after a row arrived discards that row as well.
        if (!extracted || aborted()) {
            result.Aborted = true;
            break;
        }
        // The link is left empty here, so a row that cannot be added is logged without a link.
        if (Take(std::move(*extracted), QString(), PresetId))
            ++result.Added;
        else
            ++result.Failed;
    }
    // An abort ends every engine run at once.
    pool.Stop();
    return result;
}
