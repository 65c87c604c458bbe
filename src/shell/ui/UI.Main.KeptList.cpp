#include "shell/ui/UI.Main.h"

#include "shell/ui/UI.WhenExposed.h"
#include "videolist/ui/UI.KeptRows.h"
#include "videolist/ui/UI.VideoListModel.h"

#include <QStatusBar>
#include <QTimer>
#include <QWindow>

// ---------------------------------------------------------------------------------------------
// The kept rows' coming

namespace {

// The latest the kept rows come after the window's showing, when it is not seen before.
constexpr int kKeptRowsLatestMs = 500;

} // namespace

void TMainForm::ListenToKeptRows()
{
    TKeptRows& kept = FList.KeptRows();
    connect(&kept, &TKeptRows::RestoreStarted, this,
            [this](int Count) { statusBar()->showMessage(tr("Restoring %n videos…", nullptr, Count)); });
    connect(&kept, &TKeptRows::RestoreEnded, this, [this] { statusBar()->clearMessage(); });
}

void TMainForm::RestoreKeptRowsOnceSeen()
{
    // The window comes as quickly as with an empty list; the rows follow while it is seen. A window
    // that is not on the screen (minimised, on another desktop) gets them a little later.
    FKeptRowsWatch =
        std::make_unique<TWhenExposed>([this] { QTimer::singleShot(0, this, &TMainForm::RestoreKeptRows); });
    if (QWindow* window = windowHandle())
        window->installEventFilter(FKeptRowsWatch.get());
    QTimer::singleShot(kKeptRowsLatestMs, this, &TMainForm::RestoreKeptRows);
}

void TMainForm::RestoreKeptRows()
{
    FList.KeptRows().Restore();
}
