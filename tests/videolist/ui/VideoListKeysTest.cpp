// The video list worked by the keyboard alone: the current row, its frame, the keys that press its
// buttons, its menu and what a screen reader hears. The real main window offscreen, the fake engine
// as yt-dlp, dialogs answered through the scripted seam.
#include "common/FakeEngine.h"
#include "common/StartedWindowTest.h"
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"
#include "shell/ui/UI.Main.h"
#include "videolist/ui/UI.VideoItemDelegate.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoListView.h"
#include "videolist/ui/UI.VideoUIItem.h"
#include "windows/UI.EncodingSelection.h"
#include "windows/UI.FormatSelection.h"
#include "windows/UI.SubtitleSelection.h"
#include "windows/UI.VideoPart.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using TPart = TVideoRowLayout::TPart;
using TAnswer = IUserInteraction::TAnswer;

class VideoListKeysTest : public TStartedWindowTest {
protected:
    void SetUp() override
    {
        MakeFolders(QStringLiteral("keys"));
        FDumps = FRoot + QStringLiteral("/dumps");
        QDir().mkpath(FDumps);
        PrepareInstall(TFakeEngine::Path());
        StartWindow();
        SetEngine(QStringLiteral("progress=3\nsize=2048\n"));
    }

    void SetEngine(const QString& Rules)
    {
        FEngine.SetControl(QStringLiteral("json_dir=") + FDumps + QLatin1Char('\n') + Rules);
    }
    static QString Link(int I) { return QStringLiteral("https://www.example.com/watch?v=clip%1").arg(I); }
    // Rows "Clip 1" .. "Clip Count": of one audio format (a download is one step into "Clip N.m4a"),
    // or of a video format with subtitles, which every chooser serves.
    void AddRows(int Count, bool Video = false)
    {
        const QString formats = Video
                                    ? QStringLiteral(R"([{"format_id":"137"},{"format_id":"18"},{"format_id":"140"}],)"
                                                     R"("subtitles":{"en":[{"ext":"vtt"}],"de":[{"ext":"vtt"}]})")
                                    : QStringLiteral(R"([{"format_id":"140"}])");
        QStringList links;
        for (int i = 1; i <= Count; ++i) {
            WriteFile(FDumps + QStringLiteral("/clip%1.json").arg(i),
                      QStringLiteral(R"({"id":"clip%1","fulltitle":"Clip %1","duration":5,"formats":%2})")
                          .arg(i)
                          .arg(formats)
                          .toUtf8());
            links.append(Link(i));
        }
        FForm->AddVideoLinksInBatch(links);
        ASSERT_EQ(List().Count(), Count) << LogLines().join('\n').toStdString();
    }

    TVideoListView& View() const { return FForm->VideoListView(); }
    // The list takes the focus as Tab gives it in the active window.
    void FocusList()
    {
        FForm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FForm));
        View().clearFocus();
        ASSERT_FALSE(View().hasFocus());
        QTest::keyClick(FForm, Qt::Key_Tab);
        ASSERT_TRUE(View().hasFocus()) << "the list is in the tab chain";
    }
    // A key on the list, and the press it made handled.
    void Key(int KeyCode, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&View(), static_cast<Qt::Key>(KeyCode), Modifiers);
        TWaitLoop::ServeFor(0);
        TWaitLoop::ServeFor(0);
    }
    QMenu* RowMenu() const
    {
        QMenu* menu = View().findChild<QMenu*>(QStringLiteral("RowMenu"));
        return menu && menu->isVisible() ? menu : nullptr;
    }
    // The menu's items as "name:e" (enabled) or "name:-".
    QStringList MenuItems() const
    {
        QStringList items;
        if (QMenu* menu = RowMenu())
            for (const QAction* action : menu->actions())
                if (!action->isSeparator())
                    items.append(action->objectName() +
                                 (action->isEnabled() ? QStringLiteral(":e") : QStringLiteral(":-")));
        return items;
    }
    void Choose(const char* Item)
    {
        QMenu* menu = RowMenu();
        ASSERT_NE(menu, nullptr);
        QAction* action = menu->findChild<QAction*>(QLatin1String(Item));
        ASSERT_NE(action, nullptr) << Item;
        action->trigger();
        menu->close();
        TWaitLoop::ServeFor(0);
        TWaitLoop::ServeFor(0);
    }
    bool WaitUntilFinished(int RowIndex) const
    {
        return WaitFor([&] { return RowIndex < List().Count() && Row(RowIndex).State() == tdsFinished; }, 20000);
    }
    // Whether the left edge of row RowIndex, as the list paints it now, shows the focus frame.
    bool Framed(int RowIndex) const
    {
        const QImage image = View().viewport()->grab().toImage();
        const QRect frame = TVideoItemDelegate::FocusFrame(View().visualRect(List().index(RowIndex)));
        const QColor highlight = View().palette().color(QPalette::Highlight);
        return image.pixelColor(frame.left(), frame.center().y()) == highlight &&
               image.pixelColor(frame.center().x(), frame.top()) == highlight;
    }

    QString FDumps;
    TFakeEngine FEngine;
};

TEST_F(VideoListKeysTest, KeysMoveTheCurrentRowIntoViewAndOnlyTheFocusedListFramesIt)
{
    AddRows(30);
    FocusList();
    EXPECT_EQ(View().CurrentRow(), 0) << "the focus brings the first row";
    const int page = View().viewport()->height() / TVideoRowLayout::kRowHeight;
    ASSERT_GE(page, 2);
    const struct {
        int Key;
        int Row;
    } steps[] = {
        {Qt::Key_Down, 1}, {Qt::Key_Down, 2},           {Qt::Key_Up, 1},
        {Qt::Key_End, 29}, {Qt::Key_Home, 0},           {Qt::Key_PageDown, page - 1},
        {Qt::Key_End, 29}, {Qt::Key_PageUp, 30 - page},
    };
    for (const auto& step : steps) {
        Key(step.Key);
        const QRect row = View().visualRect(List().index(View().CurrentRow()));
        // Page keys move by whole rows in the page; a part of a row may show at the other edge.
        if (step.Key == Qt::Key_PageDown || step.Key == Qt::Key_PageUp)
            EXPECT_NEAR(View().CurrentRow(), step.Row, 1) << step.Key;
        else
            EXPECT_EQ(View().CurrentRow(), step.Row) << step.Key;
        EXPECT_TRUE(View().viewport()->rect().contains(row)) << step.Key << " brings the row into view";
    }

    Key(Qt::Key_Home);
    Key(Qt::Key_Down);
    EXPECT_TRUE(Framed(1));
    EXPECT_FALSE(Framed(0));
    EXPECT_FALSE(Framed(2));
    View().clearFocus();
    EXPECT_FALSE(Framed(1)) << "a list without the focus shows no current row";
    EXPECT_EQ(View().CurrentRow(), 1);
}

TEST_F(VideoListKeysTest, EnterDownloadsTheCurrentRowAndOnARunningRowAsksToStop)
{
    AddRows(2);
    QDir().mkpath(FOutput);
    FocusList();
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    ASSERT_TRUE(WaitUntilFinished(1));
    EXPECT_EQ(Row(1).StateText(), QStringLiteral("Done"));
    EXPECT_TRUE(QFileInfo(FOutput + QStringLiteral("/Clip 2.m4a")).isFile());
    EXPECT_EQ(Row(0).State(), tdsIdle) << "only the current row";

    SetEngine(QStringLiteral("hang=1\n"));
    Key(Qt::Key_Up);
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_TRUE(WaitFor([&] { return Row(0).StopBtnVisible() && Row(0).State() == tdsDownloading; }));
    FInteraction.Answers = {TAnswer::No};
    Key(Qt::Key_Return);
    ASSERT_EQ(FInteraction.Messages.size(), 1);
    EXPECT_EQ(FInteraction.Messages.last().Text, QStringLiteral("Are you sure you want to stop this download?"));
    EXPECT_EQ(Row(0).State(), tdsDownloading) << "No keeps it running";
    FInteraction.Answers = {TAnswer::Yes};
    Key(Qt::Key_Return);
    EXPECT_EQ(Row(0).Look(), usNormal);
    ASSERT_TRUE(WaitUntilFinished(0));
    EXPECT_EQ(Row(0).StateText(), QStringLiteral("Stopped by user"));
}

TEST_F(VideoListKeysTest, DeleteAsksFirstAndRemovesTheCurrentRow)
{
    AddRows(3);
    FocusList();
    Key(Qt::Key_Down);
    FInteraction.Answers = {TAnswer::No, TAnswer::Yes};
    Key(Qt::Key_Delete);
    EXPECT_EQ(List().Count(), 3);
    ASSERT_EQ(FInteraction.Messages.size(), 1);
    EXPECT_EQ(FInteraction.Messages.last().Text, QStringLiteral("Are you sure you want to delete this?"));
    Key(Qt::Key_Delete);
    EXPECT_EQ(Titles(), QStringList({"[00:00:05] Clip 1", "[00:00:05] Clip 3"}));
}

TEST_F(VideoListKeysTest, FunctionKeysOpenTheChoosersOfTheCurrentRowOnlyWhenTheyCanBePressed)
{
    AddRows(2, true);
    const struct {
        int Key;
        std::function<QWidget&()> Chooser;
        const char* List;
        std::function<QString(const TVideoUIItem&)> Caption;
    } cases[] = {
        {Qt::Key_F2, [&]() -> QWidget& { return FForm->FormatSelectionForm(); }, "FormatsList",
         [](const TVideoUIItem& Item) { return Item.FormatCaption(); }},
        {Qt::Key_F3, [&]() -> QWidget& { return FForm->SubtitleSelectionForm(); }, "SubtitlesList",
         [](const TVideoUIItem& Item) { return Item.SubtitleCaption(); }},
        {Qt::Key_F4, [&]() -> QWidget& { return FForm->EncodingSelectionForm(); }, "EncodingTemplateList",
         [](const TVideoUIItem& Item) { return Item.EncodingCaption(); }},
    };
    for (const auto& entry : cases) {
        FocusList();
        Key(Qt::Key_End);
        Key(entry.Key);
        QWidget& chooser = entry.Chooser();
        ASSERT_TRUE(chooser.isVisible()) << entry.Key;
        auto* box = chooser.findChild<QComboBox*>(QLatin1String(entry.List));
        ASSERT_NE(box, nullptr) << entry.List;
        ASSERT_GE(box->count(), 2) << entry.List;
        const QString first = entry.Caption(Row(0));
        box->setCurrentIndex(box->currentIndex() == 0 ? 1 : 0);
        chooser.close();
        EXPECT_EQ(entry.Caption(Row(1)), box->currentText()) << "the current row's chooser";
        EXPECT_EQ(entry.Caption(Row(0)), first);
    }

    // An audio format carries no subtitles: F3 has nothing to open.
    FocusList();
    Key(Qt::Key_Home);
    Key(Qt::Key_F2);
    auto* formats = FForm->FormatSelectionForm().findChild<QComboBox*>(QStringLiteral("FormatsList"));
    formats->setCurrentIndex(formats->findText(QStringLiteral("Audio M4A 128 kbps")));
    FForm->FormatSelectionForm().close();
    ASSERT_FALSE(Row(0).SubtitleBtnEnabled());
    FocusList();
    Key(Qt::Key_F3);
    EXPECT_FALSE(FForm->SubtitleSelectionForm().isVisible());
}

TEST_F(VideoListKeysTest, TheRowMenuOffersWhatTheRowsButtonsDo)
{
    AddRows(3);
    QDir().mkpath(FOutput);
    FocusList();
    Key(Qt::Key_Return);
    ASSERT_TRUE(WaitUntilFinished(0));

    // A finished row: its file can be shown; the menu key and Shift+F10 both open the menu.
    Key(Qt::Key_Menu);
    EXPECT_EQ(MenuItems(),
              QStringList({"RowDownload:e", "RowPreset:e", "RowFormat:e", "RowPart:e", "RowSubtitle:e",
                           "RowConversion:e", "RowOpenFolder:e", "RowShowCommand:e", "RowCopyLink:e", "RowDelete:e"}));
    Choose("RowOpenFolder");
    EXPECT_EQ(FInteraction.ShownFiles, QStringList({FOutput + QStringLiteral("/Clip 1.m4a")}));
    EXPECT_EQ(RowMenu(), nullptr);

    // The file gone, its folder opens; the folder gone too, there is nothing to open.
    QFile::remove(FOutput + QStringLiteral("/Clip 1.m4a"));
    Key(Qt::Key_Menu);
    Choose("RowOpenFolder");
    EXPECT_EQ(FInteraction.OpenedUrls, QStringList({FOutput}));
    QDir(FOutput).removeRecursively();
    Key(Qt::Key_Menu);
    EXPECT_EQ(MenuItems(),
              QStringList({"RowDownload:e", "RowPreset:e", "RowFormat:e", "RowPart:e", "RowSubtitle:e",
                           "RowConversion:e", "RowOpenFolder:-", "RowShowCommand:e", "RowCopyLink:e", "RowDelete:e"}));
    if (QMenu* menu = RowMenu())
        menu->close();
    QDir().mkpath(FOutput);

    // An idle row has no file; Copy Link copies its link.
    Key(Qt::Key_Down);
    Key(Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(MenuItems(),
              QStringList({"RowDownload:e", "RowPreset:e", "RowFormat:e", "RowPart:e", "RowSubtitle:e",
                           "RowConversion:e", "RowOpenFolder:-", "RowShowCommand:e", "RowCopyLink:e", "RowDelete:e"}));
    Choose("RowCopyLink");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Link(2));
    // The choosers are in it as well.
    Key(Qt::Key_Menu);
    Choose("RowFormat");
    ASSERT_TRUE(FForm->FormatSelectionForm().isVisible());
    FForm->FormatSelectionForm().close();

    // A running row: Stop instead of Download, and no Delete; Stop asks as the button does.
    SetEngine(QStringLiteral("hang=1\n"));
    Key(Qt::Key_Return);
    ASSERT_TRUE(WaitFor([&] { return Row(1).StopBtnVisible() && Row(1).State() == tdsDownloading; }));
    Key(Qt::Key_Menu);
    EXPECT_EQ(MenuItems(),
              QStringList({"RowStop:e", "RowPreset:-", "RowFormat:-", "RowPart:-", "RowSubtitle:-", "RowConversion:-",
                           "RowOpenFolder:-", "RowShowCommand:e", "RowCopyLink:e", "RowDelete:-"}));
    FInteraction.Answers = {TAnswer::Yes};
    Choose("RowStop");
    EXPECT_EQ(FInteraction.Messages.last().Text, QStringLiteral("Are you sure you want to stop this download?"));
    ASSERT_TRUE(WaitUntilFinished(1));

    // A right click opens the menu of the row under the mouse and makes it current.
    const QPoint inRow = View().PartRect(2, TPart::Title).center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, inRow, View().viewport()->mapToGlobal(inRow));
    QCoreApplication::sendEvent(View().viewport(), &click);
    EXPECT_EQ(View().CurrentRow(), 2);
    Choose("RowCopyLink");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Link(3));

    // A window that waits for an operation takes no item of a menu still open.
    const qsizetype asked = FInteraction.Messages.size();
    Key(Qt::Key_Menu);
    FForm->setEnabled(false);
    Choose("RowDelete");
    EXPECT_EQ(FInteraction.Messages.size(), asked);
    EXPECT_EQ(List().Count(), 3);
    EXPECT_FALSE(View().ShowRowMenu(0, QPoint()));
    FForm->setEnabled(true);
}

// What the reader is told as the keyboard moves is heard on the accessibility bus in the journey of
// tests/ui-e2e: the offscreen platform delivers no accessibility event.
TEST_F(VideoListKeysTest, AScreenReaderFindsTheCurrentRowFocused)
{
    AddRows(3);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&View());
    ASSERT_NE(list, nullptr);
    FocusList();
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    QAccessibleInterface* current = list->child(2);
    EXPECT_EQ(current->text(QAccessible::Name), QStringLiteral("[00:00:05] Clip 3"));
    EXPECT_EQ(list->focusChild(), current);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(list->child(i)->state().focusable) << i;
        EXPECT_EQ(list->child(i)->state().focused, i == 2) << i;
    }
    View().clearFocus();
    EXPECT_FALSE(current->state().focused) << "a list without the focus has no focused row";
    EXPECT_NE(list->focusChild(), current);
}

// F5 opens "Part of the video" for the current row: a bad or reversed time is refused in the window,
// which stays open; the part set shows beside the format and is downloaded. With youtube-dl the key
// and the menu's item do nothing, and the item says why.
TEST_F(VideoListKeysTest, F5SetsThePartOfTheVideoWhichTheRowShowsAndDownloads)
{
    AddRows(2);
    QDir().mkpath(FOutput);
    FocusList();
    Key(Qt::Key_End);
    Key(Qt::Key_F5);
    TVideoPartForm& form = FForm->VideoPartForm();
    ASSERT_TRUE(form.isVisible());
    EXPECT_FALSE(FForm->isEnabled()) << "the window waits for the part";
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("LengthLabel"))->text(),
              QStringLiteral("The video is 0:05 long."));
    auto* from = form.findChild<QLineEdit*>(QStringLiteral("FromEdit"));
    auto* to = form.findChild<QLineEdit*>(QStringLiteral("ToEdit"));
    const struct {
        const char* From;
        const char* To;
        const char* Error;
    } refused[] = {
        {"0:01", "0:09", "The end 0:09 lies beyond the end of the video, which is 0:05 long."},
        {"0:03", "0:02", "The end 0:02 must come after the start 0:03."},
        {"1", "0:04", "The start \"1\" is not a time: write it as h:mm:ss or m:ss."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.Error);
        from->setText(QLatin1String(c.From));
        to->setText(QLatin1String(c.To));
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("OkBtn")), Qt::LeftButton);
        EXPECT_EQ(form.ErrorText(), QLatin1String(c.Error));
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(Row(1).Part(), TTimeRange());
    }
    from->setText(QStringLiteral("0:01"));
    to->setText(QStringLiteral("0:04"));
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("OkBtn")), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(FForm->isEnabled());
    EXPECT_EQ(Row(1).PartCaption(), QStringLiteral("0:01 – 0:04"));
    EXPECT_EQ(Row(0).PartCaption(), QStringLiteral("Whole video"));
    // Beside the format, for the eye and for a screen reader.
    const QRect format = View().PartRect(1, TPart::FormatBtn);
    const QRect part = View().PartRect(1, TPart::PartBtn);
    EXPECT_EQ(part.top(), format.top());
    EXPECT_EQ(part.left(), format.right() + 5);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&View());
    ASSERT_NE(list, nullptr);
    QStringList names;
    for (int i = 0; i < list->child(1)->childCount(); ++i)
        names.append(list->child(1)->child(i)->text(QAccessible::Name));
    EXPECT_TRUE(names.contains(QStringLiteral("Part: 0:01 – 0:04"))) << names.join('|').toStdString();

    FocusList();
    Key(Qt::Key_Return);
    ASSERT_TRUE(WaitUntilFinished(1));
    EXPECT_EQ(Row(1).StateText(), QStringLiteral("Done"));
    EXPECT_EQ(Row(1).StateHint(), QStringLiteral("Part of the video: 0:01 – 0:04"));
    // A screen reader hears it as the state text's description.
    QString description;
    for (int i = 0; i < list->child(1)->childCount(); ++i)
        if (list->child(1)->child(i)->text(QAccessible::Name) == QStringLiteral("Done"))
            description = list->child(1)->child(i)->text(QAccessible::Description);
    EXPECT_EQ(description, QStringLiteral("Part of the video: 0:01 – 0:04"));
    const QStringList call = FEngine.Calls().last();
    EXPECT_EQ(call.mid(call.indexOf(QStringLiteral("--download-sections")), 2),
              QStringList({"--download-sections", "*1-4"}));

    // youtube-dl cannot cut: F5 opens nothing, and the menu's item is off with the reason.
    FWindow->ChangeSettings(QStringLiteral("UseYoutubeDl2=1\n"));
    FocusList();
    Key(Qt::Key_F5);
    EXPECT_FALSE(form.isVisible());
    Key(Qt::Key_Menu);
    EXPECT_EQ(MenuItems().value(3), QStringLiteral("RowPart:-"));
    QMenu* menu = RowMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->findChild<QAction*>(QStringLiteral("RowPart"))->toolTip(), TVideoUIItem::kPartOffHint);
    menu->close();
}

} // namespace
