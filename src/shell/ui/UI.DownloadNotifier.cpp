#include "shell/ui/UI.DownloadNotifier.h"

#include "base/Utils.BidiIsolate.h"
#include "base/Utils.UserInteraction.h"
#include "model/Types.Settings.h"
#include "model/Types.VideoInfo.h"
#include "shell/Main.Session.h"
#include "videolist/Manager.BatchModeLaunch.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoUIItem.h"

#include <QApplication>

#include <utility>

TDownloadNotifier::TDownloadNotifier(TVideoListModel& List, IUserInteraction& Interaction)
    : FList(List)
    , FInteraction(Interaction)
{
}

void TDownloadNotifier::SetWindow(QWidget* Window, TShowRow ShowRow)
{
    FWindow = Window;
    FShowRow = std::move(ShowRow);
}

bool TDownloadNotifier::InBackground(const QWidget& Window)
{
    // One of the program's windows in front (a chooser, a dialog) counts as the program.
    for (const QWidget* active = QApplication::activeWindow(); active; active = active->parentWidget())
        if (active->window() == &Window)
            return false;
    return true;
}

void TDownloadNotifier::DownloadEnded(int Index, TDownloadEnd How, bool InBatch)
{
    if (Index < 0 || Index >= FList.Count() || !FWindow || !FList.Session().Settings().NotifyWhenDone ||
        !InBackground(*FWindow))
        return;
    const TVideoUIItem& item = FList.Item(Index);
    // The window may be gone when the notification is clicked.
    const QPointer<QWidget> window(FWindow);
    const auto show = [window, showRow = FShowRow](quint64 Serial) {
        return [window, showRow, Serial] {
            if (window && showRow)
                showRow(Serial);
        };
    };
    if (InBatch) {
        // A batch tells of its end, not of each of its rows; one stopped by the user ends quietly.
        const TBatchModeLaunchManager& batch = FList.BatchModeLaunchManager();
        if (batch.IsBatchDownloadMode() || !batch.IsFinished())
            return;
        FInteraction.Notify(tr("Batch finished: %1 done, %2 failed").arg(batch.SuccessCount()).arg(batch.ErrorCount()),
                            batch.SkippedCount() > 0 ? tr("%n skipped", nullptr, batch.SkippedCount()) : QString(),
                            show(0));
        return;
    }
    // The site's title and the engine's reason keep their own direction inside ours.
    const QString title = BidiIsolate(item.Video().Title());
    if (How == deDone)
        FInteraction.Notify(tr("Downloaded: %1").arg(title), item.FinishedFile(), show(item.Serial()));
    else if (How == deFailed)
        FInteraction.Notify(tr("Download failed: %1 \u2014 %2").arg(title, BidiIsolate(item.ShownStateText())),
                            BidiIsolate(item.StateHint()), show(item.Serial()));
}
