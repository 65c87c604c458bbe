/*
 * Checks the log window over a log list. It covers the tree view's model, watched by a model
 * tester for the window's whole life, its two columns and level icons, and the selection of the
 * last row on show. It also checks that rows follow entries added or cleared while the window is
 * open, that saving writes a semicolon-separated file through the scripted file dialog, and that a
 * question comes before clearing. Helpers find widgets by object name and read model cells by row,
 * column and role. ExpectedFile rebuilds the saved file from the list so it can be compared byte
 * for byte.
 */
#include "maintenance/ui/UI.Log.h"

#include "common/ScriptedInteraction.h"
#include "common/TestEnvironment.h"
#include "common/TestMainWindow.h"
#include "maintenance/Manager.LogList.h"
#include "maintenance/ui/UI.LogListModel.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

using TIcon = IUserInteraction::TIcon;
using TButtons = IUserInteraction::TButtons;
using TAnswer = IUserInteraction::TAnswer;

// QIcon has no equality, so icons are compared as 16x16 images.
QImage IconImage(const QIcon& Icon)
{
    return Icon.pixmap(16, 16).toImage();
}

class LogFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Stops the test at once if the window has no list named LogList, since every helper below
        // uses it.
        ASSERT_NE(List(), nullptr);
        // Checks every signal and answer of the model for as long as the window lives.
        new QAbstractItemModelTester(List()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal, FForm);
    }

    QTreeView* List() const { return FForm->findChild<QTreeView*>(QStringLiteral("LogList")); }
    QAbstractItemModel* Model() const { return List()->model(); }
    QPushButton* Button(const char* Name) const { return FForm->findChild<QPushButton*>(QLatin1String(Name)); }
    QVariant Cell(int Row, int Column, int Role = Qt::DisplayRole) const
    {
        return Model()->data(Model()->index(Row, Column), Role);
    }
    // selectedRows gives one index per fully selected row, so this lists the selected row numbers.
    QList<int> SelectedRows() const
    {
        QList<int> rows;
        for (const QModelIndex& index : List()->selectionModel()->selectedRows())
            rows.append(index.row());
        return rows;
    }
    // One entry of each level, in the order information, error, warning, so that row number and
    // level value coincide in the icon test.
    void AddThree()
    {
        FLogs.Add(QStringLiteral("Clearing temp folder..."), ltInfo);
        FLogs.Add(QStringLiteral("Unable to extract title. https://example.org/v"), ltError);
        FLogs.Add(QStringLiteral("File exists, skipped."), ltWarning);
    }
    // The file as it should be: one line per entry, CR LF after each, nothing else.
    QByteArray ExpectedFile() const
    {
        // Indexed by the entry's level value, so the order must follow it: information 0, error 1,
        // warning 2, as the icon test checks.
        static const QStringList levels = {QStringLiteral("Info;"), QStringLiteral("Error;"),
                                           QStringLiteral("Warning;")};
        QByteArray content;
        // Each line is the date text, a semicolon, the level with its own semicolon, the message
        // as it stands, then CR LF, all encoded as UTF-8.
        for (const TLogItem& item : FLogs.Items())
            content += (TLogListModel::DateText(item.Date) + QLatin1Char(';') + levels.at(item.LogType) + item.Msg +
                        QStringLiteral("\r\n"))
                           .toUtf8();
        return content;
    }

    // The list outlives the window that shows it, as in the program.
    TLogList FLogs;
    TScriptedInteraction FInteraction;
    TTestMainWindow FMain;
    TLogForm* FForm = new TLogForm(FLogs, FInteraction, &FMain);
};

TEST_F(LogFormTest, IsASizeableReportOfDateAndMessageThatLeavesTheMainWindowUsable)
{
    EXPECT_EQ(FForm->windowTitle(), QStringLiteral("Logs"));
    EXPECT_EQ(Button("OkBtn")->text(), QStringLiteral("Close"));
    EXPECT_EQ(Button("SaveBtn")->text(), QStringLiteral("Save"));
    EXPECT_EQ(Button("ClearBtn")->text(), QStringLiteral("Clear"));
    EXPECT_EQ(Model()->columnCount(), 2);
    EXPECT_EQ(Model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Date"));
    EXPECT_EQ(Model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Message"));
    // The two columns start at these fixed widths.
    EXPECT_EQ(List()->columnWidth(0), 150);
    EXPECT_EQ(List()->columnWidth(1), 525);
    // No expand decoration, since the rows have no children.
    EXPECT_FALSE(List()->rootIsDecorated());
    EXPECT_EQ(List()->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(List()->editTriggers(), QAbstractItemView::NoEditTriggers);

    FForm->show();
    EXPECT_FALSE(FForm->isModal());
    EXPECT_LT(FForm->minimumSize().width(), FForm->maximumSize().width()) << "sizeable";
    // Unlike the about and feedback windows, this one leaves the main window enabled.
    EXPECT_TRUE(FMain.isEnabled());
    EXPECT_TRUE(FMain.TakesClicks());
    QTest::mouseClick(Button("OkBtn"), Qt::LeftButton);
    EXPECT_FALSE(FForm->isVisible());
}

TEST_F(LogFormTest, AnEmptyLogShowsNoRowsSelectsNothingAndSavesAnEmptyFile)
{
    FForm->show();
    EXPECT_EQ(Model()->rowCount(), 0);
    EXPECT_FALSE(List()->selectionModel()->hasSelection());
    // With no rows, there is nothing to make current.
    EXPECT_FALSE(List()->currentIndex().isValid());

    const QString path = TTestEnvironment::NewFolder(QStringLiteral("save")) + QStringLiteral("/logs.csv");
    // The scripted interaction answers the next save dialog with this path.
    FInteraction.FileNames = {path};
    QTest::mouseClick(Button("SaveBtn"), Qt::LeftButton);
    EXPECT_TRUE(FInteraction.Messages.isEmpty());
    ASSERT_TRUE(QFileInfo::exists(path));
    // An empty log still writes a file, of zero bytes.
    EXPECT_EQ(QFileInfo(path).size(), 0);
}

// Each row shows its entry's date, message and level icon; showing selects the last row.
TEST_F(LogFormTest, ShowsEveryEntryWithItsLevelIconAndSelectsTheLastOne)
{
    AddThree();
    FForm->show();
    ASSERT_EQ(Model()->rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        const TLogItem& item = FLogs.Items().at(row);
        EXPECT_EQ(Cell(row, 0).toString(), TLogListModel::DateText(item.Date)) << row;
        EXPECT_EQ(Cell(row, 1).toString(), item.Msg) << row;
        // The state image role holds the level value, which equals the row here because of
        // AddThree's order.
        EXPECT_EQ(Cell(row, 0, TLogListModel::StateImageRole).toInt(), row) << "information, error, warning";
    }
    const QStyle* style = QApplication::style();
    const QImage information = IconImage(style->standardIcon(QStyle::SP_MessageBoxInformation));
    const QImage error = IconImage(style->standardIcon(QStyle::SP_MessageBoxCritical));
    const QImage warning = IconImage(style->standardIcon(QStyle::SP_MessageBoxWarning));
    // Guards against a style that draws the icons alike, which would make the comparisons below
    // prove nothing.
    ASSERT_NE(information, error);
    ASSERT_NE(error, warning);
    EXPECT_EQ(IconImage(Cell(0, 0, Qt::DecorationRole).value<QIcon>()), information);
    EXPECT_EQ(IconImage(Cell(1, 0, Qt::DecorationRole).value<QIcon>()), error);
    EXPECT_EQ(IconImage(Cell(2, 0, Qt::DecorationRole).value<QIcon>()), warning);

    // Showing selects the last row, makes it current and scrolls it into view.
    EXPECT_EQ(SelectedRows(), QList<int>({2}));
    EXPECT_EQ(List()->currentIndex().row(), 2);
    EXPECT_TRUE(List()->viewport()->rect().intersects(List()->visualRect(Model()->index(2, 0))));
}

TEST_F(LogFormTest, TheLastRowIsScrolledIntoViewInALongLog)
{
    // Five hundred rows are more than the view can show, so the first row must be scrolled out.
    for (int i = 0; i < 500; ++i)
        FLogs.Add(QStringLiteral("Added video %1.").arg(i), ltInfo);
    FForm->show();
    EXPECT_EQ(SelectedRows(), QList<int>({499}));
    // The centre of the last row lies in the viewport, and no part of the first row does.
    EXPECT_TRUE(List()->viewport()->rect().contains(List()->visualRect(Model()->index(499, 1)).center()));
    EXPECT_FALSE(List()->viewport()->rect().intersects(List()->visualRect(Model()->index(0, 1))));
}

// The date and time in the user's short date and long time format.
TEST_F(LogFormTest, TheDateIsTheShortDateAndTheLongTime)
{
    // A time past noon with non-zero minutes and seconds; only ':45:10' is checked, because the
    // hour may be written on a 12- or 24-hour clock.
    const QDateTime date(QDate(2024, 1, 5), QTime(13, 45, 10));
    const QLocale locale = QLocale::system();
    const QString text = TLogListModel::DateText(date);
    EXPECT_TRUE(text.startsWith(locale.toString(date.date(), QLocale::ShortFormat) + QLatin1Char(' ')))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(":45:10"))) << text.toStdString();
}

TEST_F(LogFormTest, EntriesAddedOrClearedWhileTheWindowIsOpenShowAtOnce)
{
    FLogs.Add(QStringLiteral("first"), ltInfo);
    FForm->show();
    ASSERT_EQ(Model()->rowCount(), 1);

    // Added while the window is open, with no refresh call in between.
    FLogs.Add(QStringLiteral("second"), ltError);
    FLogs.Add(QStringLiteral("third"), ltWarning);
    ASSERT_EQ(Model()->rowCount(), 3);
    EXPECT_EQ(Cell(1, 1).toString(), QStringLiteral("second"));
    EXPECT_EQ(Cell(2, 0, TLogListModel::StateImageRole).toInt(), 2);
    EXPECT_TRUE(List()->visualRect(Model()->index(2, 1)).isValid()) << "the view has the new rows";

    // Clearing the list empties the model and leaves no selection behind.
    FLogs.Clear();
    EXPECT_EQ(Model()->rowCount(), 0);
    EXPECT_FALSE(List()->selectionModel()->hasSelection());
    FLogs.Add(QStringLiteral("after the clear"), ltInfo);
    ASSERT_EQ(Model()->rowCount(), 1);
    EXPECT_EQ(Cell(0, 1).toString(), QStringLiteral("after the clear"));
}

// Messages go out unchanged: a ";" makes more fields, a line break stays, UTF-8 without a
// byte-order mark; an existing file is replaced.
TEST_F(LogFormTest, SaveWritesOneLinePerEntryWithTheMessageUnchanged)
{
    AddThree();
    // Semicolons inside a message, non-ASCII text and an embedded line feed must all go out
    // unchanged.
    FLogs.Add(QStringLiteral("Format: mp4; subtitles: en;de"), ltInfo);
    FLogs.Add(QString::fromUtf8("Grüße – 日本語 ✓"), ltWarning);
    FLogs.Add(QStringLiteral("two\nlines"), ltError);
    FForm->show();
    const QString path = TTestEnvironment::NewFolder(QStringLiteral("save")) + QStringLiteral("/logs.csv");
    // A longer existing file must be replaced as a whole, leaving none of its trailing bytes.
    WriteFile(path, "an older file that is longer than nothing");
    FInteraction.FileNames = {path};

    QTest::mouseClick(Button("SaveBtn"), Qt::LeftButton);
    EXPECT_TRUE(FInteraction.Messages.isEmpty());
    const QByteArray content = ReadFile(path);
    EXPECT_EQ(content, ExpectedFile());
    // No UTF-8 byte-order mark at the start.
    EXPECT_FALSE(content.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(content).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 7) << "six entries and the end of the last line";
    EXPECT_TRUE(lines.at(0).endsWith(QStringLiteral(";Info;Clearing temp folder...")));
    EXPECT_TRUE(lines.at(1).endsWith(QStringLiteral(";Error;Unable to extract title. https://example.org/v")));
    EXPECT_TRUE(lines.at(2).endsWith(QStringLiteral(";Warning;File exists, skipped.")));
    // The line reads date;Info;Format: mp4; subtitles: en;de and so splits into five fields: the
    // message's two semicolons add two to the usual three.
    EXPECT_EQ(lines.at(3).split(QLatin1Char(';')).size(), 5);
    // The line feed inside the message stays, since only CR LF ends a line.
    EXPECT_TRUE(lines.at(5).endsWith(QStringLiteral(";Error;two\nlines")));
    EXPECT_TRUE(lines.at(6).isEmpty());
}

TEST_F(LogFormTest, AFileThatCannotBeWrittenShowsTheReasonAndACancelWritesNothing)
{
    AddThree();
    FForm->show();
    const QString folder = TTestEnvironment::NewFolder(QStringLiteral("save"));
    // The folder does not exist, so the file cannot be created.
    const QString missing = folder + QStringLiteral("/no-such-folder/logs.csv");
    FInteraction.FileNames = {missing};
    QTest::mouseClick(Button("SaveBtn"), Qt::LeftButton);
    ASSERT_EQ(FInteraction.Messages.size(), 1);
    EXPECT_EQ(FInteraction.Messages.at(0).Caption, QStringLiteral("Error"));
    EXPECT_EQ(FInteraction.Messages.at(0).Icon, TIcon::Error);
    EXPECT_EQ(FInteraction.Messages.at(0).Buttons, TButtons::Ok);
    EXPECT_TRUE(FInteraction.Messages.at(0).Text.contains(missing)) << FInteraction.Messages.at(0).Text.toStdString();
    // A failed save leaves no file behind.
    EXPECT_FALSE(QFileInfo::exists(missing));

    // Cancelled: no file dialog answer, nothing written, nothing shown.
    QTest::mouseClick(Button("SaveBtn"), Qt::LeftButton);
    // FileNames is now empty, so the dialog answers nothing, which the form takes as a cancel.
    EXPECT_EQ(FInteraction.Messages.size(), 1);
    EXPECT_TRUE(QDir(folder).isEmpty());
}

TEST_F(LogFormTest, ClearAsksFirstAndNoKeepsEveryEntry)
{
    AddThree();
    FForm->show();
    // Answers are used in order: No for the first click, Yes for the second.
    FInteraction.Answers = {TAnswer::No, TAnswer::Yes};

    QTest::mouseClick(Button("ClearBtn"), Qt::LeftButton);
    ASSERT_EQ(FInteraction.Messages.size(), 1);
    EXPECT_EQ(FInteraction.Messages.at(0).Text, QStringLiteral("Clear all logs?"));
    EXPECT_EQ(FInteraction.Messages.at(0).Caption, QStringLiteral("Confirm"));
    EXPECT_EQ(FInteraction.Messages.at(0).Icon, TIcon::Question);
    EXPECT_EQ(FInteraction.Messages.at(0).Buttons, TButtons::YesNo);
    // No keeps every entry, in the list and in the model.
    EXPECT_EQ(FLogs.Count(), 3);
    EXPECT_EQ(Model()->rowCount(), 3);

    QTest::mouseClick(Button("ClearBtn"), Qt::LeftButton);
    EXPECT_EQ(FInteraction.Messages.size(), 2);
    // Yes clears the list, and the model follows.
    EXPECT_EQ(FLogs.Count(), 0);
    EXPECT_EQ(Model()->rowCount(), 0);
}

} // namespace
