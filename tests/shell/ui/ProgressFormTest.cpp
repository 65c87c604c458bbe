/*
 * Tests for the progress dialog, driven through the IProgress interface as the program's
 * operations use it. ShowProgress shows or hides the dialog and, with it, disables or re-enables
 * the main window; SetProgress and SetProgressStyle drive the bar, and SetProgressText drives the
 * label. The Abort button only raises a flag that the running operation polls, so the operation
 * itself must clear the flag before it starts and hide the dialog when it ends. TProgressScope
 * pairs showing with hiding, so that a thrown exception still closes the dialog.
 */
#include "shell/ui/UI.Progress.h"

#include "base/Utils.Progress.h"
#include "base/Utils.WaitLoop.h"
#include "common/TestMainWindow.h"
#include "common/WaitFor.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using TBarStyle = IProgress::TBarStyle;

// Finds the dialog's parts by object name, so renaming a widget in the form breaks these lookups.
class ProgressFormTest : public ::testing::Test {
protected:
    QLabel* Label() const { return FForm->findChild<QLabel*>(QStringLiteral("ProgressLabel")); }
    QPushButton* AbortBtn() const { return FForm->findChild<QPushButton*>(QStringLiteral("AbortBtn")); }
    QProgressBar* Bar() const { return FForm->findChild<QProgressBar*>(QStringLiteral("ProgressBar")); }
    // A QProgressBar whose minimum and maximum are both 0 draws a busy indicator, which is how the
    // marquee style shows.
    bool IsMarquee() const { return Bar()->minimum() == 0 && Bar()->maximum() == 0; }

    // Declared before FForm on purpose: members are built in declaration order, so the main window
    // exists when the form is parented to it.
    TTestMainWindow FMain;
    // Owned by the main window, as in the program.
    TProgressForm* FForm = new TProgressForm(&FMain);
    // The tests call through the interface, as the program's operations do, and use FForm only for
    // what the interface does not offer.
    IProgress& FProgress = *FForm;
};

TEST_F(ProgressFormTest, IsASmallFixedDialogWithoutCloseBoxCentredOnTheMainWindow)
{
    ASSERT_NE(Label(), nullptr);
    ASSERT_NE(AbortBtn(), nullptr);
    ASSERT_NE(Bar(), nullptr);
    EXPECT_EQ(FForm->windowTitle(), QStringLiteral("Progress"));
    EXPECT_EQ(AbortBtn()->text(), QStringLiteral("Abort"));
    // The equal minimum and maximum make the dialog fixed at 419 by 58 pixels.
    EXPECT_EQ(FForm->minimumSize(), QSize(419, 58));
    EXPECT_EQ(FForm->maximumSize(), QSize(419, 58));
    EXPECT_FALSE(FForm->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(FForm->windowFlags() & Qt::WindowSystemMenuHint);

    FProgress.ShowProgress(true, QStringLiteral("Adding video..."), true, TBarStyle::Normal);
    EXPECT_FALSE(FForm->isModal());
    EXPECT_EQ(FForm->size(), QSize(419, 58));
    // Abort at the top right, the bar along the bottom.
    EXPECT_GT(AbortBtn()->geometry().left(), FForm->width() / 2);
    EXPECT_LT(AbortBtn()->geometry().bottom(), Bar()->geometry().top());
    EXPECT_GT(Bar()->width(), FForm->width() * 9 / 10);
    EXPECT_GE(Bar()->geometry().top(), FForm->height() / 2);
    const QPoint offset = FForm->frameGeometry().center() - FMain.frameGeometry().center();
    // Centred on the main window within 2 pixels in total, which allows for rounding when the two
    // sizes differ by an odd number.
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
}

// While an operation runs only the dialog reacts; afterwards the main window takes the user's
// clicks again and is in front. Hiding ignores the other arguments and leaves the bar normal.
TEST_F(ProgressFormTest, ShowingDisablesTheMainWindowAndHidingGivesItBackActiveWithANormalBar)
{
    FProgress.ShowProgress(true, QStringLiteral("Adding video..."), true, TBarStyle::Marquee);
    EXPECT_TRUE(FProgress.IsProgressVisible());
    EXPECT_TRUE(FForm->isVisible());
    EXPECT_FALSE(FMain.isEnabled());
    EXPECT_FALSE(FMain.TakesClicks());
    EXPECT_TRUE(AbortBtn()->isEnabled()) << "the dialog stays usable over the disabled main window";
    EXPECT_EQ(Label()->text(), QStringLiteral("Adding video..."));
    EXPECT_TRUE(IsMarquee());
    EXPECT_EQ(FForm->ProgressStyle(), TBarStyle::Marquee);

    // The text, abort and style arguments are passed with other values to show that hiding ignores
    // them.
    FProgress.ShowProgress(false, QStringLiteral("ignored"), false, TBarStyle::Marquee);
    EXPECT_FALSE(FProgress.IsProgressVisible());
    EXPECT_TRUE(FMain.isEnabled());
    EXPECT_TRUE(FMain.BecomesActive());
    EXPECT_TRUE(FMain.TakesClicks());
    // Although Marquee was passed when hiding, the bar comes back with a range, ready for the next
    // operation.
    EXPECT_FALSE(IsMarquee());
    EXPECT_EQ(FForm->ProgressStyle(), TBarStyle::Normal);
    EXPECT_TRUE(AbortBtn()->isEnabled());
    EXPECT_TRUE(Label()->text().isEmpty());
}

// Two clicks land while the operation waits: the first raises the flag, the second leaves it
// raised, the dialog stays until the operation closes it, and the operation ends once.
TEST_F(ProgressFormTest, AbortPressedTwiceKeepsTheFlagAndTheOperationEndsOnce)
{
    int ends = 0;
    bool visibleAfterClicks = false;
    const auto operation = [&]() {
        // The flag must be cleared before showing, or an earlier Abort would end this operation at
        // once.
        FProgress.SetAbortCurrentProgress(false);
        FProgress.ShowProgress(true, QStringLiteral("Adding videos in batch..."), true, TBarStyle::Normal);
        // The zero-delay timer fires only once the wait below serves events, so both clicks land
        // while the operation is still waiting.
        QTimer::singleShot(0, FForm, [&]() {
            QTest::mouseClick(AbortBtn(), Qt::LeftButton);
            QTest::mouseClick(AbortBtn(), Qt::LeftButton);
            visibleAfterClicks = FProgress.IsProgressVisible();
        });
        // The wait condition never ends by itself, so only the raised abort flag can end it.
        TWaitLoop::WaitWhile([]() { return true; }, 10, [&]() { return FProgress.AbortCurrentProgress(); });
        ++ends;
        FProgress.ShowProgress(false, QString(), false, TBarStyle::Normal);
    };
    operation();
    // Lets any queued events run before the checks, so a late reaction to the second click would
    // show up here.
    TWaitLoop::ServeFor(0);

    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(visibleAfterClicks) << "Abort does not close the dialog";
    EXPECT_TRUE(FProgress.AbortCurrentProgress());
    EXPECT_FALSE(FProgress.IsProgressVisible());
    EXPECT_TRUE(FMain.isEnabled());
}

TEST_F(ProgressFormTest, ReopenedAfterAnAbortShowsAbortEnabledAndAnEmptyBar)
{
    FProgress.ShowProgress(true, QStringLiteral("Adding videos in batch..."), true, TBarStyle::Normal);
    FProgress.SetProgress(2, 5);
    EXPECT_EQ(Bar()->value(), 2);
    QTest::mouseClick(AbortBtn(), Qt::LeftButton);
    ASSERT_TRUE(FProgress.AbortCurrentProgress());
    FProgress.ShowProgress(false, QString(), false, TBarStyle::Normal);
    // Hiding resets the position from 2 back to 0 and clears the label, so the next operation
    // starts empty.
    EXPECT_EQ(Bar()->value(), 0);
    EXPECT_TRUE(Label()->text().isEmpty());

    // An operation without abort, then the dialog closes and Abort is offered again.
    FProgress.SetAbortCurrentProgress(false);
    FProgress.ShowProgress(true, QStringLiteral("Checking for updates..."), false, TBarStyle::Marquee);
    EXPECT_FALSE(AbortBtn()->isEnabled());
    // QTest clicks on a disabled button emit no click, so the flag stays down.
    QTest::mouseClick(AbortBtn(), Qt::LeftButton);
    EXPECT_FALSE(FProgress.AbortCurrentProgress()) << "a disabled Abort cannot raise the flag";
    FProgress.ShowProgress(false, QString(), false, TBarStyle::Normal);
    // isEnabledTo looks only at the button up to the form, not at its parents, so this holds while
    // the dialog is hidden.
    EXPECT_TRUE(AbortBtn()->isEnabledTo(FForm));

    FProgress.SetAbortCurrentProgress(false);
    FProgress.ShowProgress(true, QStringLiteral("Adding video..."), true, TBarStyle::Normal);
    EXPECT_TRUE(AbortBtn()->isEnabled());
    EXPECT_FALSE(IsMarquee());
    EXPECT_EQ(Bar()->value(), 0);
    EXPECT_EQ(Label()->text(), QStringLiteral("Adding video..."));
}

TEST_F(ProgressFormTest, TheBarTakesTheMaximumBeforeThePositionAndKeepsThemThroughTheMarquee)
{
    FProgress.ShowProgress(true, QStringLiteral("Adding videos in batch..."), true, TBarStyle::Normal);
    FProgress.SetProgress(1, 10);
    // QProgressBar ignores a value outside its range, so setting 15 while the maximum is still 10
    // would keep the old value; the maximum of 20 has to go in first.
    FProgress.SetProgress(15, 20);
    EXPECT_EQ(Bar()->maximum(), 20);
    EXPECT_EQ(Bar()->value(), 15) << "a position beyond the old maximum needs the new one first";

    FProgress.SetProgressStyle(TBarStyle::Marquee);
    EXPECT_TRUE(IsMarquee());
    // The marquee keeps 16 of 20 and shows it again when the style returns to Normal.
    FProgress.SetProgress(16, 20);
    EXPECT_TRUE(IsMarquee()) << "a position does not end the marquee";
    FProgress.SetProgressStyle(TBarStyle::Normal);
    EXPECT_EQ(Bar()->maximum(), 20);
    EXPECT_EQ(Bar()->value(), 16);

    FProgress.SetProgressText(QStringLiteral("Adding 3 of 20"));
    EXPECT_EQ(Label()->text(), QStringLiteral("Adding 3 of 20"));
}

// Showing again while shown (a new text for the same operation) keeps the dialog usable.
TEST_F(ProgressFormTest, ShowingAgainWhileShownKeepsAbortUsable)
{
    FProgress.ShowProgress(true, QStringLiteral("Exporting..."), true, TBarStyle::Normal);
    FProgress.ShowProgress(true, QStringLiteral("Exporting 2..."), true, TBarStyle::Normal);
    EXPECT_TRUE(AbortBtn()->isEnabled());
    QTest::mouseClick(AbortBtn(), Qt::LeftButton);
    EXPECT_TRUE(FProgress.AbortCurrentProgress());
}

// Only the running operation closes the dialog: neither the window manager nor Escape.
TEST_F(ProgressFormTest, TheUserCannotCloseIt)
{
    FProgress.ShowProgress(true, QStringLiteral("Adding video..."), true, TBarStyle::Marquee);
    // close() returns false because the close request is refused and the dialog stays up.
    EXPECT_FALSE(FForm->close());
    EXPECT_TRUE(FProgress.IsProgressVisible());
    // Escape would reject a plain QDialog, but here it leaves the dialog and the disabled main
    // window as they were.
    QTest::keyClick(FForm, Qt::Key_Escape);
    EXPECT_TRUE(FProgress.IsProgressVisible());
    EXPECT_FALSE(FMain.isEnabled());
    EXPECT_EQ(Label()->text(), QStringLiteral("Adding video..."));
}

} // namespace

// A long operation that throws must not leave the main window disabled behind a dialog; a scope
// that only closes leaves the showing to the work inside it.
TEST_F(ProgressFormTest, TheScopeOfAnOperationClosesTheDialogAlsoWhenTheWorkThrows)
{
    FMain.show();
    // The flag is raised before the scope opens, so the check inside the scope shows that the
    // scope clears it.
    FProgress.SetAbortCurrentProgress(true);
    try {
        const TProgressScope scope(FProgress, QStringLiteral("Importing"), true, TBarStyle::Normal);
        EXPECT_TRUE(FForm->isVisible());
        EXPECT_FALSE(FMain.isEnabled());
        EXPECT_FALSE(FProgress.AbortCurrentProgress()) << "an earlier Abort reached a new operation";
        EXPECT_EQ(Label()->text(), QStringLiteral("Importing"));
        // The exception leaves the scope early, and the scope's destructor still has to hide the
        // dialog and enable the main window.
        throw std::runtime_error("work failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(FForm->isVisible());
    EXPECT_TRUE(FMain.isEnabled());

    {
        // Built from the interface alone, this scope does not show the dialog; it only hides it on
        // exit, whoever showed it.
        const TProgressScope closing(FProgress);
        EXPECT_FALSE(FForm->isVisible()) << "a closing scope showed the dialog";
        // The work inside the scope shows the dialog itself, and the scope still closes it when
        // the block ends.
        FProgress.ShowProgress(true, QStringLiteral("Checking yt-dlp update"), false, TBarStyle::Marquee);
        EXPECT_FALSE(FMain.isEnabled());
    }
    EXPECT_FALSE(FForm->isVisible());
    EXPECT_TRUE(FMain.isEnabled());
}
