// Outside text (names from files, titles, server answers, engine and log messages) in the real
// widgets that show it: markup stays literal, and no file that it names is read. The text names a
// bait picture, so a widget that took it for rich text would open that file.
#include "common/BaitPicture.h"
#include "common/HandMadeZip.h"
#include "common/StartedMainWindow.h"
#include "common/TestEnvironment.h"
#include "common/TestMainWindow.h"
#include "common/WaitFor.h"
#include "maintenance/Manager.LogList.h"
#include "maintenance/Types.Update.h"
#include "maintenance/ui/UI.Log.h"
#include "maintenance/ui/UI.Update.h"
#include "shell/ui/UI.Main.h"
#include "shell/ui/UI.Progress.h"
#include "shell/ui/UI.UserInteraction.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoListView.h"

#include <QApplication>
#include <QHelpEvent>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// What a label shows of its text: rich text rendered (as Qt guesses it for AutoText), plain text
// as it stands.
QString ShownText(const QLabel& Label)
{
    const QString text = Label.text();
    const bool rich =
        Label.textFormat() == Qt::RichText || (Label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (!rich)
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// Runs Open, which shows a modal dialog and waits for it; Inspect gets the dialog once it is up,
// after which it is closed.
void WithModalDialog(const std::function<void()>& Open, const std::function<void(QDialog&)>& Inspect)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || seen)
            return;
        seen = true;
        Inspect(*dialog);
        dialog->reject();
    });
    poll.start();
    Open();
    EXPECT_TRUE(seen) << "no modal dialog was shown";
}

// The tool tip on screen, if any.
QLabel* ShownToolTip()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return qobject_cast<QLabel*>(widget);
    return nullptr;
}

class OutsideTextTest : public ::testing::Test {
protected:
    // A label showed Outside: laid out and painted, it shows the text as written and read no file.
    void ExpectLiteral(QLabel* Label, const QString& Outside)
    {
        ASSERT_NE(Label, nullptr);
        Label->window()->grab();
        QCoreApplication::processEvents();
        EXPECT_EQ(NewOpens(), 0);
        EXPECT_EQ(ShownText(*Label), Outside);
    }
    // The opens of the bait since the last call, so that each case answers for its own.
    int NewOpens()
    {
        const int before = FKnownOpens;
        FKnownOpens = FBait.Opens();
        return FKnownOpens - before;
    }

    QString FFolder = TTestEnvironment::NewFolder(QStringLiteral("outside"));
    TBaitPicture FBait{FFolder};
    int FKnownOpens = 0;
    TTestMainWindow FMain;
    TWidgetInteraction FInteraction;
};

TEST_F(OutsideTextTest, EveryWidgetThatShowsOutsideTextKeepsItsMarkupLiteral)
{
    // Markup before the first line break, so that Qt would take it for rich text.
    const QStringList texts = {
        QStringLiteral("<img src=\"%1\"> and <b>bold</b> &amp; more").arg(FBait.Path()),
        QStringLiteral("<b>x</b>"),
        QStringLiteral("&lt;i&gt; is written <i>"),
    };
    FInteraction.SetParentWindow(&FMain);
    TLogList logs;
    TLogForm logForm(logs, FInteraction, &FMain);
    TProgressForm progress(&FMain);
    TUpdateForm update(FInteraction, QStringLiteral("https://www.norvan.example.com"), &FMain);

    const struct {
        const char* Widget;
        std::function<void(const QString&)> Show;
    } cases[] = {
        {"message box",
         [&](const QString& Text) {
             WithModalDialog(
                 [&] {
                     FInteraction.MessageBox(Text, QStringLiteral("Error"), IUserInteraction::TIcon::Error,
                                             IUserInteraction::TButtons::Ok);
                 },
                 [&](QDialog& Dialog) {
                     auto* box = qobject_cast<QMessageBox*>(&Dialog);
                     ASSERT_NE(box, nullptr);
                     EXPECT_EQ(box->textFormat(), Qt::PlainText);
                     EXPECT_EQ(box->text(), Text);
                     ExpectLiteral(box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")), Text);
                 });
         }},
        {"input box prompt",
         [&](const QString& Text) {
             QString value = QStringLiteral("https://a");
             WithModalDialog([&] { FInteraction.InputBox(QStringLiteral("Enter video link"), Text, value); },
                             [&](QDialog& Dialog) {
                                 ASSERT_NE(qobject_cast<QInputDialog*>(&Dialog), nullptr);
                                 ExpectLiteral(Dialog.findChild<QLabel*>(), Text);
                             });
         }},
        {"progress text",
         [&](const QString& Text) {
             progress.ShowProgress(true, Text, true, IProgress::TBarStyle::Normal);
             ExpectLiteral(progress.findChild<QLabel*>(QStringLiteral("ProgressLabel")), Text);
             progress.SetProgressText(Text + QStringLiteral(" again"));
             ExpectLiteral(progress.findChild<QLabel*>(QStringLiteral("ProgressLabel")),
                           Text + QStringLiteral(" again"));
             progress.ShowProgress(false, QString(), false, IProgress::TBarStyle::Normal);
         }},
        {"version of a new version",
         [&](const QString& Text) {
             TUpdateData data;
             data.VersionStr = Text;
             update.ShowNewVersion(data);
             ExpectLiteral(update.findChild<QLabel*>(QStringLiteral("VersionLabel")),
                           QStringLiteral("There is a new version: ") + Text);
             update.close();
         }},
        {"log window tool tip",
         [&](const QString& Text) {
             logs.Add(Text, ltError);
             logForm.show();
             auto* list = logForm.findChild<QTreeView*>(QStringLiteral("LogList"));
             ASSERT_NE(list, nullptr);
             const QRect cell = list->visualRect(list->model()->index(logs.Count() - 1, 1));
             ASSERT_TRUE(cell.isValid());
             QHelpEvent help(QEvent::ToolTip, cell.center(), list->viewport()->mapToGlobal(cell.center()));
             QApplication::sendEvent(list->viewport(), &help);
             ASSERT_TRUE(WaitFor([] { return ShownToolTip() != nullptr; }));
             ExpectLiteral(ShownToolTip(), Text);
             QToolTip::hideText();
             logForm.close();
         }},
    };
    for (const auto& c : cases)
        for (const QString& text : texts) {
            SCOPED_TRACE(std::string(c.Widget) + ": " + text.toStdString());
            c.Show(text);
        }
    EXPECT_EQ(FBait.Opens(), 0);
}

// The way of the report: an export file whose entry name holds markup, opened in the program,
// refused with the real error box; then one whose title holds markup, shown in its row.
TEST_F(OutsideTextTest, AnExportFileWithMarkupInANameOrATitleShowsItLiterally)
{
    const QString install = FFolder + QStringLiteral("/install");
    TStartedMainWindow::PrepareInstallFolder(install);
    TStartedMainWindow window(FInteraction, install, FFolder, FFolder + QStringLiteral("/output"));
    TMainForm& form = window.Form();
    FInteraction.SetParentWindow(&form);
    form.show();

    const QString entry = QStringLiteral("<img src=%1>/../x").arg(FBait.Path());
    const QString title = QStringLiteral("<img src=\"%1\"><b>Clip</b>").arg(FBait.Path());
    const std::vector<TZipEntry> video = OneVideoExport(title);
    const QString hostileName = FFolder + QStringLiteral("/name.nvf");
    std::vector<TZipEntry> entries = video;
    entries.push_back({entry, "x"});
    WriteZip(hostileName, entries);
    const QString hostileTitle = FFolder + QStringLiteral("/title.nvf");
    WriteZip(hostileTitle, video);

    QString shown;
    WithModalDialog([&] { form.ImportFromFile(hostileName); },
                    [&](QDialog& Dialog) {
                        auto* box = qobject_cast<QMessageBox*>(&Dialog);
                        ASSERT_NE(box, nullptr);
                        EXPECT_EQ(box->windowTitle(), QStringLiteral("Error"));
                        QLabel* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                        ASSERT_NE(label, nullptr);
                        box->grab();
                        shown = ShownText(*label);
                    });
    EXPECT_TRUE(shown.contains(QLatin1Char('"') + entry + QLatin1Char('"'))) << shown.toStdString();
    EXPECT_EQ(FBait.Opens(), 0);
    EXPECT_EQ(form.VideoList().Count(), 0);

    form.ImportFromFile(hostileTitle);
    ASSERT_EQ(form.VideoList().Count(), 1);
    const QModelIndex row = form.VideoList().index(0);
    EXPECT_EQ(row.data(Qt::DisplayRole).toString(), QStringLiteral("[00:00:00] ") + title);
    EXPECT_EQ(row.data(Qt::AccessibleTextRole).toString(), QStringLiteral("[00:00:00] ") + title);
    form.grab();
    QCoreApplication::processEvents();
    EXPECT_EQ(FBait.Opens(), 0);
}

} // namespace
