/*
 * Tests the batch-add dialog on a test main window, with a scripted interaction that records
 * message boxes instead of showing them. SetUp hooks OnAddLinks so each test sees which lines were
 * handed over. It also records whether the dialog was already hidden, with the main window
 * re-enabled, at that moment. Open does what the main window does before showing the dialog. Drop
 * sends a drag-and-drop to the text box's viewport. The tests cover the wording, the error on an
 * empty box, the splitting of lines, emptying on each show, every way of closing, and the drop
 * actions taken or refused.
 */
#include "shell/ui/UI.BatchAdd.h"

#include "common/DropOn.h"
#include "common/ScriptedInteraction.h"
#include "common/TestEnvironment.h"
#include "common/TestMainWindow.h"

#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

using TIcon = IUserInteraction::TIcon;
using TButtons = IUserInteraction::TButtons;

class BatchAddFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The state is taken inside the callback, so FClosedBeforeHandOver is true only if hiding
        // and re-enabling happen before OnAddLinks runs, not after it.
        FForm->OnAddLinks = [this](const QStringList& Lines) {
            FHandedOver = Lines;
            FClosedBeforeHandOver = !FForm->isVisible() && FMain.isEnabled();
        };
    }

    // Both lookups go by object name and return null if a name changes; the first test asserts
    // they are found.
    QPlainTextEdit* Memo() const { return FForm->findChild<QPlainTextEdit*>(QStringLiteral("LinksMemo")); }
    QPushButton* AddBtn() const { return FForm->findChild<QPushButton*>(QStringLiteral("AddBtn")); }
    // What the main window does for "Add Links in Batch".
    void Open()
    {
        // The test disables the main window itself, as the caller does; each way of closing the
        // form must enable it again.
        FMain.setEnabled(false);
        FForm->setWindowTitle(QStringLiteral("Add Video Links in Batch"));
        FForm->show();
    }
    void ClickAdd() { QTest::mouseClick(AddBtn(), Qt::LeftButton); }
    // A drag that enters the text box and is dropped there, as Qt delivers it to the box's
    // viewport; whether the drop was taken, and with which action.
    std::optional<Qt::DropAction> Drop(QMimeData& Data, Qt::DropActions Actions)
    {
        // A QPlainTextEdit is a scroll area whose drag and drop events reach its viewport, not the
        // edit widget itself.
        return DropOn(*Memo()->viewport(), Data, Actions);
    }

    TTestMainWindow FMain;
    TScriptedInteraction FInteraction;
    // Parented to FMain, which deletes it; FMain and FInteraction are declared first, so both
    // exist when this initializer runs.
    TBatchAddForm* FForm = new TBatchAddForm(FInteraction, &FMain);
    // Empty until OnAddLinks runs, which tells "never handed over" apart from an empty list.
    std::optional<QStringList> FHandedOver;
    bool FClosedBeforeHandOver = false;
};

TEST_F(BatchAddFormTest, AsksForOneLinkPerLineAndLeavesTheMainWindowDisabledWhileOpen)
{
    ASSERT_NE(Memo(), nullptr);
    ASSERT_NE(AddBtn(), nullptr);
    // findChild returns the first QLabel found, so adding another label to the form could change
    // which text is checked.
    const auto* label = FForm->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Please enter links below, one link per line."));
    EXPECT_EQ(AddBtn()->text(), QStringLiteral("Add"));
    EXPECT_FALSE(Memo()->accessibleName().isEmpty());

    Open();
    // Not modal: the main window is blocked by being disabled, while the dialog itself stays
    // usable.
    EXPECT_FALSE(FForm->isModal());
    EXPECT_EQ(FForm->windowTitle(), QStringLiteral("Add Video Links in Batch"));
    EXPECT_FALSE(FMain.TakesClicks());
    EXPECT_TRUE(Memo()->isEnabled()) << "the dialog stays usable over the disabled main window";
    EXPECT_TRUE(AddBtn()->isEnabled());
}

TEST_F(BatchAddFormTest, AddWithoutLinesShowsTheMessageAndTheDialogStays)
{
    Open();
    ClickAdd();
    // Exactly one message, recorded by the scripted interaction; the dialog stays open and nothing
    // is handed over.
    ASSERT_EQ(FInteraction.Messages.size(), 1);
    EXPECT_EQ(FInteraction.Messages.at(0).Text, QStringLiteral("Please add links first."));
    EXPECT_EQ(FInteraction.Messages.at(0).Caption, QStringLiteral("Error"));
    EXPECT_EQ(FInteraction.Messages.at(0).Icon, TIcon::Error);
    EXPECT_EQ(FInteraction.Messages.at(0).Buttons, TButtons::Ok);
    EXPECT_TRUE(FForm->isVisible());
    EXPECT_FALSE(FMain.isEnabled());
    EXPECT_FALSE(FHandedOver.has_value());
}

// The lines as a text box lists them: no trimming, blank lines kept, but a final line break adds
// no empty line.
TEST_F(BatchAddFormTest, AddClosesAndHandsOverTheLinesAsTyped)
{
    // Example: "…/1\n\n  …/2 \n\n" gives four lines: "…/1", "", "  …/2 " and "". Only the last
    // line break yields no empty line, so a single "\n" gives one empty string.
    const struct {
        QString Text;
        QStringList Lines;
    } cases[] = {
        {QStringLiteral("https://a.example/1"), {QStringLiteral("https://a.example/1")}},
        {QStringLiteral("https://a.example/1\nhttps://a.example/2\n"),
         {QStringLiteral("https://a.example/1"), QStringLiteral("https://a.example/2")}},
        {QStringLiteral("https://a.example/1\n\n  https://a.example/2 \n\n"),
         {QStringLiteral("https://a.example/1"), QString(), QStringLiteral("  https://a.example/2 "), QString()}},
        {QStringLiteral("\n"), {QString()}},
        {QStringLiteral("   "), {QStringLiteral("   ")}},
        {QStringLiteral("not a link"), {QStringLiteral("not a link")}},
    };
    for (const auto& entry : cases) {
        // The fixture lives for the whole loop, so the recorded state is cleared before each case.
        FHandedOver.reset();
        FClosedBeforeHandOver = false;
        Open();
        Memo()->setPlainText(entry.Text);
        ClickAdd();
        ASSERT_TRUE(FHandedOver.has_value()) << entry.Text.toStdString();
        EXPECT_EQ(*FHandedOver, entry.Lines) << entry.Text.toStdString();
        EXPECT_TRUE(FClosedBeforeHandOver) << "closed, and the main window enabled, before the hand-over";
        EXPECT_FALSE(FForm->isVisible());
        EXPECT_TRUE(FMain.isEnabled());
        EXPECT_TRUE(FInteraction.Messages.isEmpty());
    }
    // Checked once after the loop, on the window left by the last Add.
    EXPECT_TRUE(FMain.BecomesActive());
}

TEST_F(BatchAddFormTest, TypedLinesReachTheMainWindowAsTyped)
{
    Open();
    QTest::keyClicks(Memo(), QStringLiteral("https://a.example/watch?v=1"));
    QTest::keyClick(Memo(), Qt::Key_Return);
    // Two Returns end the first line and leave an empty line between the two links.
    QTest::keyClick(Memo(), Qt::Key_Return);
    QTest::keyClicks(Memo(), QStringLiteral(" www.b.example "));
    ClickAdd();
    ASSERT_TRUE(FHandedOver.has_value());
    EXPECT_EQ(*FHandedOver, QStringList({QStringLiteral("https://a.example/watch?v=1"), QString(),
                                         QStringLiteral(" www.b.example ")}));
}

TEST_F(BatchAddFormTest, TheTextBoxIsEmptiedEachTimeTheDialogShows)
{
    Open();
    Memo()->setPlainText(QStringLiteral("https://a.example/1"));
    // Cleared both after a plain close and after Add, so the text box cannot carry old text into
    // the next showing.
    FForm->close();
    Open();
    EXPECT_TRUE(Memo()->toPlainText().isEmpty());

    Memo()->setPlainText(QStringLiteral("https://a.example/2"));
    ClickAdd();
    Open();
    EXPECT_TRUE(Memo()->toPlainText().isEmpty());
}

TEST_F(BatchAddFormTest, EveryWayOfClosingGivesTheMainWindowBackInFront)
{
    // Each entry is a label for the failure message and an action that closes the open dialog.
    const std::vector<std::pair<const char*, std::function<void()>>> closes = {
        {"title bar", [this]() { FForm->close(); }},
        {"Escape", [this]() { QTest::keyClick(FForm, Qt::Key_Escape); }},
        {"Add",
         [this]() {
             Memo()->setPlainText(QStringLiteral("https://a.example/1"));
             ClickAdd();
         }},
    };
    for (const auto& [how, close] : closes) {
        Open();
        // Open disabled the main window; each close below must give it back enabled, active and
        // clickable.
        EXPECT_FALSE(FMain.isEnabled()) << how;
        close();
        EXPECT_FALSE(FForm->isVisible()) << how;
        EXPECT_TRUE(FMain.isEnabled()) << how;
        EXPECT_TRUE(FMain.BecomesActive()) << how;
        EXPECT_TRUE(FMain.TakesClicks()) << how;
    }
}

// A link dropped on the text box becomes a line of its own below what is there, exactly as the
// source wrote it; text that is blank after trimming adds nothing.
TEST_F(BatchAddFormTest, ADroppedLinkIsAppendedAsANewLine)
{
    // QMimeData cannot be copied, so each case owns its data through a unique_ptr built by these
    // helpers.
    const auto uriList = [](const QByteArray& Bytes) {
        auto data = std::make_unique<QMimeData>();
        data->setData(QStringLiteral("text/uri-list"), Bytes);
        return data;
    };
    const auto plainText = [](const QString& Text) {
        auto data = std::make_unique<QMimeData>();
        data->setText(Text);
        return data;
    };
    const struct {
        const char* What;
        QString Before;
        std::unique_ptr<QMimeData> Data;
        QString After;
    } cases[] = {
        {"into an empty box", QString(), uriList("https://v.example/watch?v=1\r\n"),
         QStringLiteral("https://v.example/watch?v=1")},
        {"below a line", QStringLiteral("https://a.example/1"), uriList("https://v.example/watch?v=1\r\n"),
         QStringLiteral("https://a.example/1\nhttps://v.example/watch?v=1")},
        {"below a final line break", QStringLiteral("https://a.example/1\n"), uriList("https://v.example/2\r\n"),
         QStringLiteral("https://a.example/1\nhttps://v.example/2")},
        {"percent escapes as written", QString(), uriList("https://v.example/a%20b?q=%C3%BC\r\n"),
         QStringLiteral("https://v.example/a%20b?q=%C3%BC")},
        {"each link of a list, comments skipped", QString(),
         uriList("# dragged from a browser\r\nhttps://v.example/1\r\nhttps://v.example/2\r\n"),
         QStringLiteral("https://v.example/1\nhttps://v.example/2")},
        {"plain text", QStringLiteral("https://a.example/1"), plainText(QStringLiteral("www.v.example/3")),
         QStringLiteral("https://a.example/1\nwww.v.example/3")},
        {"blank text adds nothing", QStringLiteral("https://a.example/1"), plainText(QStringLiteral(" \t ")),
         QStringLiteral("https://a.example/1")},
    };
    for (const auto& entry : cases) {
        Open();
        Memo()->setPlainText(entry.Before);
        // Copy and Move are both offered, and Copy must be the one chosen. "Below a final line
        // break": "…/1\n" plus a dropped "…/2" gives "…/1\n…/2", with no blank line between them.
        EXPECT_EQ(Drop(*entry.Data, Qt::CopyAction | Qt::MoveAction), Qt::CopyAction) << entry.What;
        EXPECT_EQ(Memo()->toPlainText(), entry.After) << entry.What;
        // Closing gives the main window back before the next Open disables it again.
        FForm->close();
    }
}

TEST_F(BatchAddFormTest, TakesCopyAndLinkDropsOnly)
{
    Open();
    QMimeData link;
    link.setData(QStringLiteral("text/uri-list"), "https://v.example/1\r\n");
    // With only Link offered, the drop is taken as a Link and the URL is still appended.
    EXPECT_EQ(Drop(link, Qt::LinkAction), Qt::LinkAction);
    EXPECT_EQ(Memo()->toPlainText(), QStringLiteral("https://v.example/1"));

    // With only Move offered, the drop is refused, so Drop returns no action.
    EXPECT_FALSE(Drop(link, Qt::MoveAction).has_value()) << "a link is never moved away from its source";
    QMimeData image;
    image.setData(QStringLiteral("image/png"), "\x89PNG");
    // Data that is neither a URI list nor text is refused and the box keeps its text.
    EXPECT_FALSE(Drop(image, Qt::CopyAction).has_value());
    EXPECT_EQ(Memo()->toPlainText(), QStringLiteral("https://v.example/1"));
}

} // namespace
