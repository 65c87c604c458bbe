// Links copied to the clipboard in other programs become rows while the setting is on: the real
// main window offscreen with the in-process clipboard, the fake engine as yt-dlp. The X clipboard
// itself is read in the accessibility journey of tests/ui-e2e.
#include "common/FakeEngineWindowTest.h"
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"
#include "shell/Manager.ClipboardWatch.h"
#include "shell/ui/UI.Main.h"
#include "shell/ui/UI.Progress.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoListView.h"
#include "videolist/ui/UI.VideoUIItem.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QStatusBar>

#include <gtest/gtest.h>

namespace {

TEST(ClipboardLinks, AreTheHttpLinesOfACopyEachOnceOrNone)
{
    const struct {
        const char* Text;
        QStringList Links;
    } cases[] = {
        {"https://a.example/watch?v=1", {"https://a.example/watch?v=1"}},
        {"  http://a.example/x  \r\n\r\nHTTPS://b.example/y\nhttps://a.example/x\n",
         {"http://a.example/x", "HTTPS://b.example/y", "https://a.example/x"}},
        {"https://a.example/1\nhttps://a.example/1", {"https://a.example/1"}},
        {"see https://a.example/1", {}},
        {"https://a.example/1\nand some words", {}},
        {"www.example.com/watch", {}},
        {"ftp://a.example/file", {}},
        {"https://", {}},
        {"https://a.example/with space", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(TClipboardWatch::LinksOf(QString::fromUtf8(c.Text)), c.Links);
    }
}

class ClipboardWatchTest : public TFakeEngineWindowTest {
protected:
    void SetUp() override
    {
        StartWithFakeEngine(QStringLiteral("clipboard"));
        for (int i = 1; i <= 4; ++i)
            WriteDump(
                QStringLiteral("c%1").arg(i),
                QStringLiteral(R"({"id":"c%1","fulltitle":"Copied %1","duration":5,"formats":[{"format_id":"140"}]})")
                    .arg(i));
        QGuiApplication::clipboard()->clear();
        FWindow->ChangeSettings(QStringLiteral("WatchClipboard=1\n"));
    }

    static QString Link(int I) { return QStringLiteral("https://www.example.com/watch?v=c%1").arg(I); }
    // Another program copies Text.
    static void Copy(const QString& Text) { QGuiApplication::clipboard()->setText(Text); }
    bool WaitForRows(int Count) const
    {
        return WaitFor([&] { return List().Count() >= Count && !FForm->Progress().IsProgressVisible(); });
    }
    // Events served a while: what a copy would start has started.
    static void Settle()
    {
        for (int i = 0; i < 20; ++i)
            TWaitLoop::ServeFor(5);
    }
    QString Note() const { return FForm->statusBar()->currentMessage(); }
};

TEST_F(ClipboardWatchTest, LinksCopiedElsewhereAreAddedOnceEachWithANote)
{
    Copy(Link(1));
    ASSERT_TRUE(WaitForRows(1));
    EXPECT_EQ(Titles(), QStringList({"[00:00:05] Copied 1"}));
    EXPECT_EQ(Note(), QStringLiteral("Added the link copied to the clipboard."));

    // Several lines at once, one of them twice: each link once.
    Copy(Link(2) + QStringLiteral("\n") + Link(3) + QStringLiteral("\n") + Link(2) + QStringLiteral("\n"));
    ASSERT_TRUE(WaitForRows(3));
    Settle();
    EXPECT_EQ(Titles(), QStringList({"[00:00:05] Copied 1", "[00:00:05] Copied 2", "[00:00:05] Copied 3"}));
    EXPECT_EQ(Note(), QStringLiteral("Added 2 of 2 links copied to the clipboard."));

    // One copy told twice is one copy; text that is no list of links is left alone.
    const qsizetype calls = FEngine.Calls().size();
    emit QGuiApplication::clipboard()->dataChanged();
    Copy(QStringLiteral("Some words, and https://www.example.com/watch?v=c4 in them"));
    Settle();
    EXPECT_EQ(List().Count(), 3);
    EXPECT_EQ(FEngine.Calls().size(), calls) << "nothing was read";

    // A link that cannot be added is logged; the note says so.
    Copy(QStringLiteral("https://www.example.com/watch?v=missing"));
    Settle();
    ASSERT_TRUE(WaitFor([&] { return Note().startsWith(QStringLiteral("The link copied")); }));
    EXPECT_EQ(Note(), QStringLiteral("The link copied to the clipboard was not added. The log tells why."));
    EXPECT_EQ(List().Count(), 3);
    EXPECT_FALSE(LogWindowShown()) << "no window comes up in front of the program the user works in";
}

TEST_F(ClipboardWatchTest, TheProgramsOwnCopiesAndHugeTextsAreLeftAlone)
{
    Copy(Link(1));
    ASSERT_TRUE(WaitForRows(1));
    // Copy Link of the row menu.
    ASSERT_TRUE(FForm->VideoListView().ShowRowMenu(0, QPoint()));
    auto* menu = FForm->VideoListView().findChild<QMenu*>(QStringLiteral("RowMenu"));
    ASSERT_NE(menu, nullptr);
    menu->findChild<QAction*>(QStringLiteral("RowCopyLink"))->trigger();
    menu->close();
    Settle();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Link(1));
    EXPECT_EQ(List().Count(), 1);

    Copy(QString(TClipboardWatch::kMaxTextBytes + 1, QLatin1Char('x')));
    Settle();
    EXPECT_EQ(Note(), QStringLiteral("The clipboard holds more than 1 MB of text; it was not read for links."));
    QStringList many;
    for (int i = 0; i <= TClipboardWatch::kMaxLinks; ++i)
        many.append(QStringLiteral("https://www.example.com/watch?v=n%1").arg(i));
    const qsizetype calls = FEngine.Calls().size();
    Copy(many.join(QLatin1Char('\n')));
    Settle();
    EXPECT_EQ(Note(), QStringLiteral("The clipboard holds more than 1000 links; they were not added."));
    EXPECT_EQ(FEngine.Calls().size(), calls);
    EXPECT_EQ(List().Count(), 1);
}

TEST_F(ClipboardWatchTest, ALinkCopiedWhileTheWindowIsBusyWaitsAndNothingIsAddedWithTheSettingOff)
{
    // The window waits for a dialog: the link is added once it is closed.
    FForm->setEnabled(false);
    Copy(Link(1));
    Settle();
    EXPECT_EQ(List().Count(), 0);
    FForm->setEnabled(true);
    ASSERT_TRUE(WaitForRows(1));

    FWindow->ChangeSettings(QStringLiteral("WatchClipboard=0\n"));
    Copy(Link(2));
    Settle();
    EXPECT_EQ(List().Count(), 1);
    // Turned on again, what the clipboard holds is no new copy.
    FWindow->ChangeSettings(QStringLiteral("WatchClipboard=1\n"));
    Settle();
    EXPECT_EQ(List().Count(), 1);
    Copy(Link(3));
    ASSERT_TRUE(WaitForRows(2));
    EXPECT_EQ(Titles(), QStringList({"[00:00:05] Copied 1", "[00:00:05] Copied 3"}));
}

} // namespace
