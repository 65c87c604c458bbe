/*
 * Carries out the steps the window tests share. MakeFolders fixes the three folder paths,
 * PrepareInstall fills the install folder, and StartWindow builds a TStartedMainWindow over them
 * and caches a pointer to its form. The readers reach the list, the log and the transcripts
 * through that cached form, so StartWindow must have run before any of them. FForm points into the
 * window that FWindow owns, so every place that drops the window clears FForm first.
 */
#include "common/StartedWindowTest.h"

#include "base/Utils.WaitLoop.h"
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"
#include "maintenance/Manager.LogList.h"
#include "shell/Main.Session.h"
#include "shell/ui/UI.Main.h"
#include "videolist/Manager.KeptList.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoListView.h"

#include <QComboBox>
#include <QDir>

void TStartedWindowTest::TearDown()
{
    // FForm is cleared before the window it points into is destroyed, so it never outlives that
    // window.
    FForm = nullptr;
    FWindow.reset();
}

void TStartedWindowTest::MakeFolders(const QString& Name, const QString& OutputName)
{
    FRoot = TTestEnvironment::NewFolder(Name);
    FOutput = FRoot + QLatin1Char('/') + OutputName;
    FInstall = FRoot + QStringLiteral("/install");
}

void TStartedWindowTest::PrepareInstall(const QString& EnginePath)
{
    TStartedMainWindow::PrepareInstallFolder(FInstall, EnginePath);
}

void TStartedWindowTest::StartWindow(const QString& InstallFolder)
{
    // The previous window and its session are destroyed before a new one is built over the same
    // folders.
    FForm = nullptr;
    FWindow.reset();
    // An empty InstallFolder means FInstall; e.g. StartWindow() after PrepareInstall() starts from
    // FRoot/install.
    FWindow = std::make_unique<TStartedMainWindow>(FInteraction, InstallFolder.isEmpty() ? FInstall : InstallFolder,
                                                   FRoot, FOutput);
    FForm = &FWindow->Form();
}

void TStartedWindowTest::WaitForKeptRows() const
{
    const TKeptList* kept = FForm->VideoList().KeptList();
    // A list with no kept list passes at once; otherwise the wait ends when nothing is pending and
    // no restore runs, or fails at the 30000 limit.
    ASSERT_TRUE(!kept || WaitFor([kept] { return kept->PendingCount() == 0 && !kept->Restoring(); }, 30000));
}

TVideoListModel& TStartedWindowTest::List() const
{
    return FForm->VideoList();
}

TVideoUIItem& TStartedWindowTest::Row(int I) const
{
    return List().Item(I);
}

void TStartedWindowTest::Press(int RowIndex, TVideoRowLayout::TPart Part)
{
    // The part's number goes into the failure message, so a failed press names the part it missed.
    ASSERT_TRUE(FForm->VideoListView().PressPart(RowIndex, Part)) << static_cast<int>(Part);
    // Two zero-length serves of the wait loop let the work that the press queued run before the
    // test goes on.
    TWaitLoop::ServeFor(0);
    TWaitLoop::ServeFor(0);
}

void TStartedWindowTest::Pick(QWidget& Chooser, const char* List, const QString& Text)
{
    // The combo is found by the object name List; a missing combo or a Text it lacks fails the
    // test and returns before anything is changed.
    auto* combo = Chooser.findChild<QComboBox*>(QLatin1String(List));
    ASSERT_NE(combo, nullptr);
    const int index = combo->findText(Text);
    ASSERT_GE(index, 0) << Text.toStdString();
    combo->setCurrentIndex(index);
    // The chooser is closed only after the index is set, so the close sees the new pick.
    Chooser.close();
}

QString TStartedWindowTest::LogText() const
{
    QStringList lines;
    // Only each item's message is kept, not its type; the messages are joined with newlines in the
    // log's order.
    for (const TLogItem& item : FForm->Session().Logs().Items())
        lines.append(item.Msg);
    return lines.join('\n');
}

QString TStartedWindowTest::Transcripts() const
{
    QString all;
    // Only files are read, sorted by name, so the transcripts join in a stable order; an
    // unreadable file adds nothing because ReadFile returns empty bytes.
    const QDir folder(FForm->Session().BackendOutputFolder());
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
        all += QString::fromUtf8(ReadFile(folder.filePath(name)));
    return all;
}
