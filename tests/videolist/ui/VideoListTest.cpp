// The video list as a user meets it: the real main window offscreen, the fake engine as yt-dlp and
// ffmpeg, dialogs answered through the scripted seam.
#include "base/Utils.Logger.h"
#include "base/Utils.Progress.h"
#include "common/DropOn.h"
#include "common/FakeEngine.h"
#include "common/LoopbackHttpServer.h"
#include "common/ProgressWatch.h"
#include "common/ShippedLanguage.h"
#include "common/StartedWindowTest.h"
#include "common/TestEnvironment.h"
#include "common/VideoInfoFixtures.h"
#include "common/WaitFor.h"
#include "maintenance/Manager.LogList.h"
#include "maintenance/ui/UI.Log.h"
#include "model/Manager.Settings.h"
#include "model/Types.EncodingTemplates.h"
#include "model/Types.VideoInfo.h"
#include "process/Process.Downloader.h"
#include "shell/Main.Session.h"
#include "shell/Main.Startup.h"
#include "shell/ui/UI.BatchAdd.h"
#include "shell/ui/UI.Main.h"
#include "videolist/ui/UI.VideoItemDelegate.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoListView.h"
#include "videolist/ui/UI.VideoRowLayout.h"
#include "videolist/ui/UI.VideoUIItem.h"
#include "windows/UI.EncodingSelection.h"
#include "windows/UI.FormatSelection.h"
#include "windows/UI.SubtitleSelection.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using TPart = TVideoRowLayout::TPart;

class VideoListTest : public TStartedWindowTest {
protected:
    void SetUp() override
    {
        MakeFolders(QStringLiteral("list"));
        FDumps = FRoot + QStringLiteral("/dumps");
        QDir().mkpath(FDumps);
        PrepareInstall(TFakeEngine::Path());
        AddDump(QStringLiteral("clip1"), QStringLiteral("First Clip"), 65);
        AddDump(QStringLiteral("clip2"), QStringLiteral("Second Clip"), 30);
        AddDump(QStringLiteral("clip3"), QStringLiteral("Third Clip"), 7);
        FEngine.SetControl(QStringLiteral("json_dir=") + FDumps + QStringLiteral("\nprogress=3\nsize=2048\n"));
        StartWindow();
    }

    // A dump the fake engine answers for the link of Id: a title, a length, formats of every kind
    // the catalogue knows, English and German subtitles.
    void AddDump(const QString& Id, const QString& Title, int Duration)
    {
        const QByteArray json = QStringLiteral(R"({"id":"%1","fulltitle":"%2","duration":%3,"formats":[)"
                                               R"({"format_id":"140"},{"format_id":"251"},{"format_id":"18"},)"
                                               R"({"format_id":"137"},{"format_id":"248"}],)"
                                               R"("subtitles":{"en":[{"ext":"vtt"}],"de":[{"ext":"vtt"}]}})")
                                    .arg(Id, Title)
                                    .arg(Duration)
                                    .toUtf8();
        WriteFile(FDumps + QLatin1Char('/') + Id + QStringLiteral(".json"), json);
    }

    static QString Link(const QString& Id) { return QStringLiteral("https://www.example.com/watch?v=") + Id; }

    // Presses a row's button as a click does and serves events until it was handled.
    void Press(int RowIndex, TPart Part)
    {
        ASSERT_TRUE(FForm->VideoListView().PressPart(RowIndex, Part));
        TWaitLoop::ServeFor(0);
        TWaitLoop::ServeFor(0);
    }

    bool WaitUntilFinished(int RowIndex, int TimeoutMs = 20000) const
    {
        return WaitFor([&] { return RowIndex < List().Count() && Row(RowIndex).State() == tdsFinished; }, TimeoutMs);
    }

    QString FDumps;
    TFakeEngine FEngine;
};

TEST_F(VideoListTest, APastedLinkBecomesARowWithItsPreselectedChoices)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("  ") + Link(QStringLiteral("clip1")) + QStringLiteral("\n"));
    FForm->PasteBtnClick();
    ASSERT_EQ(List().Count(), 1) << LogLines().join('\n').toStdString();
    const TVideoUIItem& row = Row(0);
    EXPECT_EQ(row.TitleText(), QStringLiteral("[00:01:05] First Clip"));
    EXPECT_EQ(row.FormatCaption(), QStringLiteral("1080p MP4")) << "the catalogue's first format the video offers";
    EXPECT_EQ(row.SubtitleCaption(), QStringLiteral("English")) << "the preferred language";
    EXPECT_EQ(row.EncodingCaption(), QStringLiteral("Do not convert"));
    EXPECT_EQ(row.StateText(), QStringLiteral("Idle"));
    EXPECT_EQ(row.StateImg(), siIdle);
    EXPECT_EQ(row.ItemIndex(), 0);
    EXPECT_EQ(List().Info(0).Url(), Link(QStringLiteral("clip1"))) << "the link as trimmed";
    EXPECT_TRUE(FForm->isEnabled()) << "the progress dialog closed and gave the window back";
    EXPECT_FALSE(FForm->Progress().IsProgressVisible());

    // The same link again: a second, identical row. Text that is no link: nothing.
    FForm->PasteBtnClick();
    QGuiApplication::clipboard()->setText(QStringLiteral("just some words"));
    FForm->PasteBtnClick();
    EXPECT_EQ(Titles(), QStringList({"[00:01:05] First Clip", "[00:01:05] First Clip"}));
    EXPECT_TRUE(LogLines().isEmpty());
}

// Links copied from a text file, one a line: each is a video, added in order under one progress
// dialog, as a batch adds them; lines that are no link are left out, and the log window shows
// once for what failed.
TEST_F(VideoListTest, SeveralPastedLinksAreEachAVideoUnderOneProgress)
{
    const QString missing = Link(QStringLiteral("missing"));
    QGuiApplication::clipboard()->setText(Link(QStringLiteral("clip2")) + QStringLiteral("\r\nsome words\n  ") +
                                          Link(QStringLiteral("clip1")) + QStringLiteral("  \n\n") + missing +
                                          QStringLiteral("\r") + Link(QStringLiteral("clip3")) + QStringLiteral("\n"));
    int logWindowShown = 0;
    const TProgressWatch watch(*FForm, [&](const QString&) {
        if (LogWindowShown())
            ++logWindowShown;
    });
    FForm->PasteBtnClick();
    EXPECT_EQ(Titles(), QStringList({"[00:00:30] Second Clip", "[00:01:05] First Clip", "[00:00:07] Third Clip"}));
    EXPECT_EQ(watch.Texts, QStringList({"Adding videos from clipboard...", "Adding 1 of 4", "Adding 2 of 4",
                                        "Adding 3 of 4", "Adding 4 of 4"}));
    EXPECT_EQ(logWindowShown, 0) << "the log window waits for the end";
    const QStringList logs = LogLines();
    ASSERT_EQ(logs.size(), 1) << logs.join('\n').toStdString();
    EXPECT_TRUE(logs.first().endsWith(QLatin1Char(' ') + missing)) << logs.first().toStdString();
    EXPECT_TRUE(LogWindowShown());
    EXPECT_TRUE(FForm->isEnabled());
    EXPECT_FALSE(FForm->Progress().IsProgressVisible());
}

TEST_F(VideoListTest, TheInputBoxAndTheBatchDialogAddTheirLinksAndFailuresGoToTheLog)
{
    // An answer that is no link is ignored without a word.
    FInteraction.InputReplies = {QStringLiteral("not a link"), Link(QStringLiteral("clip2"))};
    FForm->A2Click();
    EXPECT_EQ(List().Count(), 0);
    FForm->A2Click();
    EXPECT_EQ(Titles(), QStringList({"[00:00:30] Second Clip"}));

    // The batch dialog: three lines, the second names a video the engine cannot find.
    FForm->A3Click();
    TBatchAddForm& batch = *FForm->findChild<TBatchAddForm*>();
    EXPECT_TRUE(batch.isVisible());
    EXPECT_FALSE(FForm->isEnabled());
    EXPECT_EQ(batch.windowTitle(), QStringLiteral("Add Video Links in Batch"));
    const QString missing = Link(QStringLiteral("missing"));
    batch.findChild<QPlainTextEdit*>(QStringLiteral("LinksMemo"))
        ->setPlainText(Link(QStringLiteral("clip1")) + "\n" + missing + "\n" + Link(QStringLiteral("clip3")) + "\n");
    batch.findChild<QPushButton*>(QStringLiteral("AddBtn"))->click();
    ASSERT_TRUE(WaitFor([&] { return List().Count() == 3 && FForm->isEnabled(); }));
    EXPECT_EQ(Titles(), QStringList({"[00:00:30] Second Clip", "[00:01:05] First Clip", "[00:00:07] Third Clip"}));
    const QStringList logs = LogLines();
    ASSERT_EQ(logs.size(), 1) << logs.join('\n').toStdString();
    EXPECT_TRUE(logs.first().startsWith(QStringLiteral("1:"))) << "an error line";
    EXPECT_TRUE(logs.first().endsWith(QLatin1Char(' ') + missing)) << logs.first().toStdString();
    EXPECT_TRUE(LogWindowShown());
    // Row indexes follow the list.
    for (int i = 0; i < List().Count(); ++i)
        EXPECT_EQ(Row(i).ItemIndex(), i);
}

// The log package (the log files and the transcripts) goes to the maker with the feedback: it holds
// neither the account (name or password) nor the password of a link the user added, wherever the
// program wrote them (commands, errors, what the engine echoed); the log window hides them too.
TEST_F(VideoListTest, TheFilesOfTheLogPackageHoldNoAccountAndNoPasswordOfALink)
{
    FWindow->ChangeSettings(QStringLiteral("[User]\nUseUserName=1\nUserName=AccountName\nPassword=Sup3rSecret\n"));
    FEngine.SetControl(QStringLiteral("json_dir=") + FDumps +
                       QStringLiteral("\nprogress=3\nsize=2048\nstdout_before=[site] Logging in as AccountName "
                                      "via https://viewer:L1nkPass@www.example.com/\\n\n"));
    FInteraction.InputReplies = {QStringLiteral("https://viewer:L1nkPass@www.example.com/watch?v=clip1"),
                                 QStringLiteral("https://viewer:L1nkPass@www.example.com/watch?v=missing")};
    FForm->A2Click();
    FForm->A2Click();
    ASSERT_EQ(List().Count(), 1) << LogLines().join('\n').toStdString();
    Press(0, TPart::DownloadBtn);
    ASSERT_TRUE(WaitUntilFinished(0));

    QString written;
    for (const QString& name :
         QDir(FForm->Session().Folders().AppDataFolder).entryList({QStringLiteral("*.nxlog")}, QDir::Files))
        written += QString::fromUtf8(ReadFile(FForm->Session().Folders().AppDataFolder + name));
    const QStringList transcripts =
        QDir(FForm->Session().BackendOutputFolder()).entryList({QStringLiteral("*.txt")}, QDir::Files);
    ASSERT_FALSE(transcripts.isEmpty());
    for (const QString& name : transcripts)
        written += QString::fromUtf8(ReadFile(FForm->Session().BackendOutputFolder() + name));
    EXPECT_TRUE(written.contains(QStringLiteral("https://viewer:********@www.example.com/watch?v=missing")))
        << "the failed link is still named";
    EXPECT_TRUE(written.contains(QStringLiteral("-u \"********\" -p \"********\""))) << "an account was used";
    for (const char* secret : {"AccountName", "Sup3rSecret", "L1nkPass"})
        EXPECT_FALSE(written.contains(QLatin1String(secret))) << secret;
    for (const QString& line : LogLines())
        EXPECT_FALSE(line.contains(QStringLiteral("L1nkPass"))) << line.toStdString();
}

TEST_F(VideoListTest, AnAbortStopsTheEngineAndAddsNothing)
{
    FEngine.SetControl(QStringLiteral("json_dir=") + FDumps + QStringLiteral("\nhang=1\npidfile=") + FRoot +
                       QStringLiteral("/engine.pid\n"));
    // The user presses Abort while the engine hangs.
    QTimer::singleShot(600, [&] { FForm->Progress().SetAbortCurrentProgress(true); });
    QGuiApplication::clipboard()->setText(Link(QStringLiteral("clip1")));
    FForm->PasteBtnClick();
    EXPECT_EQ(List().Count(), 0);
    EXPECT_TRUE(LogLines().isEmpty()) << "an abort is no failure";
    EXPECT_TRUE(FForm->isEnabled());
    const qint64 pid = ReadFile(FRoot + QStringLiteral("/engine.pid")).trimmed().toLongLong();
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(WaitFor([&] { return !QFileInfo::exists(QStringLiteral("/proc/%1/cmdline").arg(pid)); }, 5000))
        << "the engine was stopped";
}

TEST_F(VideoListTest, ARowDownloadsStopsAndIsDeletedThroughItsButtons)
{
    FInteraction.InputReplies = {Link(QStringLiteral("clip1")), Link(QStringLiteral("clip2")),
                                 Link(QStringLiteral("clip3"))};
    for (int i = 0; i < 3; ++i)
        FForm->A2Click();
    ASSERT_EQ(List().Count(), 3);

    // The audio format downloads in one step, slowly enough to be seen downloading.
    FEngine.SetControl(QStringLiteral("json_dir=") + FDumps + QStringLiteral("\nprogress=5\nprogress_delay=100\n"));
    const auto& formats = List().Info(0).InterfaceFormats();
    Row(0).HandleFormatSelected(
        static_cast<int>(std::find_if(formats.begin(), formats.end(),
                                      [](const auto& F) { return F->Text().startsWith(QStringLiteral("Audio M4A")); }) -
                         formats.begin()));
    Press(0, TPart::DownloadBtn);
    EXPECT_EQ(Row(0).Look(), usDownloading);
    EXPECT_TRUE(Row(0).StopBtnVisible());
    EXPECT_FALSE(Row(0).DeleteBtnEnabled());
    EXPECT_FALSE(Row(0).FormatBtnEnabled());
    ASSERT_TRUE(WaitUntilFinished(0));
    EXPECT_EQ(Row(0).StateText(), QStringLiteral("Done"));
    EXPECT_EQ(Row(0).StateImg(), siSuccess);
    EXPECT_EQ(Row(0).ProgressPosition(), Row(0).ProgressMaximum());
    EXPECT_EQ(Row(0).Look(), usNormal);
    EXPECT_TRUE(QFileInfo(FOutput + QStringLiteral("/First Clip.m4a")).isFile());

    // Delete asks first; No keeps the row, Yes removes it and the rows behind move up.
    FInteraction.Answers = {IUserInteraction::TAnswer::No, IUserInteraction::TAnswer::Yes};
    Press(1, TPart::DeleteBtn);
    EXPECT_EQ(List().Count(), 3);
    Press(1, TPart::DeleteBtn);
    ASSERT_EQ(Titles(), QStringList({"[00:01:05] First Clip", "[00:00:07] Third Clip"}));
    EXPECT_EQ(FInteraction.Messages.last().Text, QStringLiteral("Are you sure you want to delete this?"));
    EXPECT_EQ(Row(1).ItemIndex(), 1);

    // The row that moved up converts against its own video's length (7 s), not the one it replaced.
    FEngine.SetControl(QStringLiteral("json_dir=") + FDumps + QStringLiteral("\nduration=7\nprogress=3\n"));
    const auto& templates = Row(1).EncodingTemplates();
    const auto mp3 = std::find_if(templates.begin(), templates.end(), [](const TEncodingTemplate* T) {
        return T->Title().startsWith(QStringLiteral("MP3"));
    });
    ASSERT_NE(mp3, templates.end());
    Row(1).HandleEncodingSelected(static_cast<int>(mp3 - templates.begin()));
    QList<int> totals;
    QObject::connect(&List(), &QAbstractItemModel::dataChanged, [&](const QModelIndex& Index) {
        if (Index.row() == 1 && Row(1).StateText().startsWith(QStringLiteral("Converting")))
            totals.append(Row(1).ProgressMaximum());
    });
    Press(1, TPart::DownloadBtn);
    ASSERT_TRUE(WaitUntilFinished(1));
    EXPECT_EQ(Row(1).StateText(), QStringLiteral("Done"));
    ASSERT_FALSE(totals.isEmpty());
    EXPECT_EQ(totals.last(), 7);
    EXPECT_TRUE(QFileInfo(FOutput + QStringLiteral("/Third Clip.mp3")).isFile());

    // Stop: the normal look at once, the end later.
    FEngine.SetControl(QStringLiteral("json_dir=") + FDumps + QStringLiteral("\nhang=1\n"));
    Press(0, TPart::DownloadBtn);
    ASSERT_TRUE(WaitFor([&] { return Row(0).StopBtnVisible() && Row(0).State() == tdsDownloading; }));
    FInteraction.Answers = {IUserInteraction::TAnswer::Yes};
    Press(0, TPart::StopBtn);
    EXPECT_EQ(Row(0).Look(), usNormal);
    ASSERT_TRUE(WaitUntilFinished(0));
    EXPECT_EQ(Row(0).StateText(), QStringLiteral("Stopped by user"));
    EXPECT_EQ(Row(0).StateImg(), siFailed);
}

TEST_F(VideoListTest, DeletingADownloadingRowEndsItsEngineAndNothingReachesTheRow)
{
    FInteraction.InputReplies = {Link(QStringLiteral("clip1")), Link(QStringLiteral("clip2"))};
    FForm->A2Click();
    FForm->A2Click();
    FEngine.SetControl(QStringLiteral("json_dir=") + FDumps + QStringLiteral("\nhang=1\npidfile=") + FRoot +
                       QStringLiteral("/download.pid\n"));
    Press(0, TPart::DownloadBtn);
    ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(FRoot + QStringLiteral("/download.pid")); }));
    const qint64 pid = ReadFile(FRoot + QStringLiteral("/download.pid")).trimmed().toLongLong();
    FForm->VideoList().Remove(0);
    ASSERT_EQ(Titles(), QStringList({"[00:00:30] Second Clip"}));
    EXPECT_TRUE(WaitFor([&] { return !QFileInfo::exists(QStringLiteral("/proc/%1/cmdline").arg(pid)); }, 5000));
    TWaitLoop::ServeFor(100);
    EXPECT_EQ(Row(0).StateText(), QStringLiteral("Idle")) << "the other row heard nothing";
}

TEST_F(VideoListTest, TheChoosersChangeTheRowThatOpenedThem)
{
    FInteraction.InputReplies = {Link(QStringLiteral("clip1")), Link(QStringLiteral("clip2"))};
    FForm->A2Click();
    FForm->A2Click();

    // Format: the main window waits while the chooser is open; a pick changes the row at once.
    Press(0, TPart::FormatBtn);
    TFormatSelectionForm& formats = FForm->FormatSelectionForm();
    EXPECT_TRUE(formats.isVisible());
    EXPECT_FALSE(FForm->isEnabled());
    auto* list = formats.findChild<QComboBox*>(QStringLiteral("FormatsList"));
    ASSERT_NE(list, nullptr);
    const int audio = list->findText(QStringLiteral("Audio M4A 128 kbps"));
    ASSERT_GE(audio, 0);
    Row(0).HandleEncodingSelected(1);
    list->setCurrentIndex(audio);
    EXPECT_EQ(Row(0).FormatCaption(), QStringLiteral("Audio M4A 128 kbps"));
    EXPECT_EQ(List().Info(0).SelectedFormat()->Text(), QStringLiteral("Audio M4A 128 kbps")) << "the video's choice";
    EXPECT_FALSE(Row(0).SubtitleBtnEnabled()) << "an audio file carries no subtitles";
    EXPECT_EQ(Row(0).EncodingCaption(), QStringLiteral("Do not convert")) << "reset by every format change";
    for (const TEncodingTemplate* entry : Row(0).EncodingTemplates())
        EXPECT_NE(entry->InterfaceFormatType(), iftVideo) << "audio formats offer audio conversions only";
    formats.close();
    EXPECT_TRUE(FForm->isEnabled());

    // The same chooser opened by the second row changes that row only.
    Press(1, TPart::FormatBtn);
    list->setCurrentIndex(list->findText(QStringLiteral("1080p WebM")));
    formats.close();
    EXPECT_EQ(Row(0).FormatCaption(), QStringLiteral("Audio M4A 128 kbps"));
    EXPECT_EQ(Row(1).FormatCaption(), QStringLiteral("1080p WebM"));

    // Subtitle and conversion.
    Press(1, TPart::SubtitleBtn);
    auto* subtitles = FForm->SubtitleSelectionForm().findChild<QComboBox*>(QStringLiteral("SubtitlesList"));
    subtitles->setCurrentIndex(subtitles->findText(QStringLiteral("German")));
    FForm->SubtitleSelectionForm().close();
    EXPECT_EQ(Row(1).SubtitleCaption(), QStringLiteral("German"));
    EXPECT_EQ(List().Info(1).Subtitles()[List().Info(1).SelectedSubtitleIndex()].DisplayName, QStringLiteral("German"));
    Press(1, TPart::EncodingBtn);
    auto* encodings = FForm->EncodingSelectionForm().findChild<QComboBox*>(QStringLiteral("EncodingTemplateList"));
    encodings->setCurrentIndex(encodings->count() - 1);
    FForm->EncodingSelectionForm().close();
    EXPECT_EQ(Row(1).EncodingCaption(), Row(1).EncodingTemplates().back()->Title());
    EXPECT_TRUE(FForm->isEnabled());
}

TEST_F(VideoListTest, ALinkDroppedOnTheListIsAddedAfterTheDropMenu)
{
    TVideoListView& view = FForm->VideoListView();
    auto drop = [&](const QString& Text) {
        QMimeData data;
        data.setUrls({QUrl(Text)});
        return DropOn(*view.viewport(), data, Qt::CopyAction | Qt::LinkAction, QPoint(50, 50)).has_value();
    };
    EXPECT_TRUE(drop(Link(QStringLiteral("clip3"))));
    EXPECT_EQ(FForm->DroppedUrl(), Link(QStringLiteral("clip3")));
    auto* menu = FForm->findChild<QMenu*>(QStringLiteral("DropMenu"));
    EXPECT_TRUE(menu->isVisible());
    menu->close();
    TWaitLoop::ServeFor(700);
    EXPECT_EQ(List().Count(), 0) << "a drop menu closed without a choice adds nothing";

    // A later drop replaces the remembered link; "As Single Video" adds it after the delay.
    EXPECT_TRUE(drop(Link(QStringLiteral("clip2"))));
    FForm->findChild<QAction*>(QStringLiteral("AsSingleVideo1"))->trigger();
    ASSERT_TRUE(WaitFor([&] { return List().Count() == 1; }));
    EXPECT_EQ(Titles(), QStringList({"[00:00:30] Second Clip"}));
}

TEST_F(VideoListTest, ButtonsAreHitWherePaintedAndAScreenReaderCanReadAndPressThem)
{
    FInteraction.InputReplies = {Link(QStringLiteral("clip1"))};
    FForm->A2Click();
    ASSERT_EQ(List().Count(), 1);
    TVideoListView& view = FForm->VideoListView();
    const QRect row = view.visualRect(List().index(0));
    ASSERT_TRUE(row.isValid());
    for (const TPart part : TVideoRowLayout::kButtons) {
        if (!TVideoRowLayout::IsVisible(Row(0), part))
            continue;
        const QRect rect = view.PartRect(0, part);
        EXPECT_TRUE(row.contains(rect)) << static_cast<int>(part);
        int hit = -1;
        EXPECT_EQ(view.HitTest(rect.center(), hit), part) << static_cast<int>(part);
        EXPECT_EQ(hit, 0);
    }

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 1);
    QAccessibleInterface* item = list->child(0);
    EXPECT_EQ(item->text(QAccessible::Name), QStringLiteral("[00:01:05] First Clip"));
    EXPECT_EQ(item->text(QAccessible::Description), QStringLiteral("Idle"));
    QAccessibleInterface* download = nullptr;
    QStringList names;
    for (int i = 0; i < item->childCount(); ++i) {
        QAccessibleInterface* part = item->child(i);
        names.append(part->text(QAccessible::Name));
        if (part->text(QAccessible::Name) == QStringLiteral("Download"))
            download = part;
    }
    EXPECT_TRUE(names.contains(QStringLiteral("Format: 1080p MP4"))) << names.join('|').toStdString();
    ASSERT_NE(download, nullptr);
    EXPECT_EQ(download->role(), QAccessible::Button);
    EXPECT_EQ(download->text(QAccessible::Description), QStringLiteral("Download this video"));
    auto* action = download->actionInterface();
    ASSERT_NE(action, nullptr);
    action->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(WaitUntilFinished(0));
    EXPECT_EQ(item->text(QAccessible::Description), QStringLiteral("Done"));
}

TEST_F(VideoListTest, WhatTheEngineCannotGiveIsLoggedWithTheLinkAndAddsNothing)
{
    WriteFile(FDumps + QStringLiteral("/noformats.json"), R"({"fulltitle":"Nothing to get","formats":[]})");
    WriteFile(FDumps + QStringLiteral("/notitle.json"), R"({"formats":[{"format_id":"140"}]})");
    const struct {
        const char* Id;
        const char* Error;
    } cases[] = {
        {"noformats", "Unable to extract formats."},
        {"notitle", "Unable to get video title"},
        {"missing", "ERROR: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Id);
        FForm->Session().Logs().Clear();
        if (FForm->findChild<TLogForm*>())
            FForm->findChild<TLogForm*>()->close();
        QGuiApplication::clipboard()->setText(Link(QLatin1String(c.Id)));
        FForm->PasteBtnClick();
        EXPECT_EQ(List().Count(), 0);
        ASSERT_EQ(LogLines().size(), 1);
        EXPECT_TRUE(LogLines().first().startsWith(QStringLiteral("1:") + QLatin1String(c.Error)))
            << LogLines().first().toStdString();
        EXPECT_TRUE(LogLines().first().endsWith(QLatin1Char(' ') + Link(QLatin1String(c.Id))));
        EXPECT_TRUE(LogWindowShown());
        EXPECT_TRUE(FForm->isEnabled());
    }
}

TEST_F(VideoListTest, ALinkWithQuotesAndBlanksReachesTheEngineAsOneArgument)
{
    const QString link = QStringLiteral("https://www.example.com/watch?v=clip1&x=\"a b\" --exec rm");
    QGuiApplication::clipboard()->setText(link);
    FForm->PasteBtnClick();
    const QList<QStringList> calls = FEngine.Calls();
    ASSERT_FALSE(calls.isEmpty());
    EXPECT_EQ(calls.first().last(), link) << calls.first().join('|').toStdString();
    EXPECT_FALSE(calls.first().contains(QStringLiteral("--exec")));
}

TEST_F(VideoListTest, AnEngineThatCannotStartStillGivesTheWindowBack)
{
    // youtube-dl is chosen but nowhere to be found.
    WriteFile(FRoot + QStringLiteral("/data/NorvanVideoDownloader/settings.ini"),
              ("[General]\nOutputFolderPath=" + FOutput + "\nUseYoutubeDl2=1\n").toUtf8());
    FForm->Session().SettingsManager().Load();
    // Told once in the log list with the link, as any video that could not be added; of several
    // links none is tried after it.
    const struct {
        const char* Name;
        QStringList Links;
    } cases[] = {
        {"one link", {Link(QStringLiteral("clip1"))}},
        {"three links", {Link(QStringLiteral("clip1")), Link(QStringLiteral("clip2")), Link(QStringLiteral("clip3"))}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FForm->Session().Logs().Clear();
        QGuiApplication::clipboard()->setText(c.Links.join(QLatin1Char('\n')));
        FForm->PasteBtnClick();
        EXPECT_TRUE(FForm->isEnabled());
        EXPECT_FALSE(FForm->Progress().IsProgressVisible());
        EXPECT_EQ(List().Count(), 0);
        ASSERT_EQ(LogLines().size(), 1) << LogLines().join('\n').toStdString();
        EXPECT_TRUE(LogLines().first().endsWith(QLatin1Char(' ') + c.Links.first()))
            << LogLines().first().toStdString();
        EXPECT_TRUE(LogWindowShown());
    }
}

TEST_F(VideoListTest, APreviewThatCannotBeReadGivesARowWithoutPicture)
{
    TLoopbackHttpServer server;
    server.Route("/good.jpg", TLoopbackHttpServer::Answer(EncodedPicture(QSize(320, 180), "jpeg")));
    server.Route("/bad.jpg", TLoopbackHttpServer::Answer("<html>not a picture</html>"));
    for (const char* id : {"good", "bad"})
        WriteFile(FDumps + QLatin1Char('/') + QLatin1String(id) + QStringLiteral(".json"),
                  QStringLiteral(R"({"fulltitle":"%1","formats":[{"format_id":"140"}],"thumbnail":"%2"})")
                      .arg(QLatin1String(id), server.Url(QLatin1Char('/') + QLatin1String(id) + QStringLiteral(".jpg")))
                      .toUtf8());
    FInteraction.InputReplies = {Link(QStringLiteral("good")), Link(QStringLiteral("bad"))};
    FForm->A2Click();
    FForm->A2Click();
    ASSERT_EQ(List().Count(), 2) << LogLines().join('\n').toStdString();
    EXPECT_TRUE(Row(0).HasPreview());
    EXPECT_FALSE(TVideoItemDelegate::Preview(Row(0)).isNull());
    EXPECT_LE(TVideoItemDelegate::Preview(Row(0)).width(), 89);
    EXPECT_FALSE(Row(1).HasPreview()) << "the row is added without picture";
    // Painting both rows does not stumble over the missing picture.
    FForm->VideoListView().viewport()->repaint();
}

TEST_F(VideoListTest, ClosingTheWindowWhileRowsDownloadLeavesNoEngineRunning)
{
    FInteraction.InputReplies = {Link(QStringLiteral("clip1"))};
    FForm->A2Click();
    FEngine.SetControl(QStringLiteral("json_dir=") + FDumps + QStringLiteral("\nhang=1\npidfile=") + FRoot +
                       QStringLiteral("/download.pid\ngrandchild_pidfile=") + FRoot +
                       QStringLiteral("/grandchild.pid\n"));
    Press(0, TPart::DownloadBtn);
    ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(FRoot + QStringLiteral("/grandchild.pid")); }));
    const qint64 engine = ReadFile(FRoot + QStringLiteral("/download.pid")).trimmed().toLongLong();
    const qint64 grandchild = ReadFile(FRoot + QStringLiteral("/grandchild.pid")).trimmed().toLongLong();
    FWindow->Close();
    for (const qint64 pid : {engine, grandchild})
        EXPECT_TRUE(WaitFor([&] { return !QFileInfo::exists(QStringLiteral("/proc/%1/cmdline").arg(pid)); }, 5000))
            << pid;
}

} // namespace

namespace {

// The built-in conversion is the program's own words: the row, its accessible caption and the
// conversion chooser show it in the language of the moment, and the row keeps it in English.
TEST_F(VideoListTest, TheBuiltInConversionIsShownInTheLanguageOfTheMoment)
{
    QGuiApplication::clipboard()->setText(Link(QStringLiteral("clip1")));
    FForm->PasteBtnClick();
    ASSERT_EQ(List().Count(), 1) << LogLines().join('\n').toStdString();
    const QString english = TVideoRowLayout::Caption(Row(0), TVideoRowLayout::TPart::EncodingBtn);
    ASSERT_EQ(english, QStringLiteral("Do not convert"));
    for (const QString& language : TShippedLanguage::Languages()) {
        SCOPED_TRACE(language.toStdString());
        const TShippedLanguage shipped(language);
        ASSERT_EQ(shipped.ErrorMsg(), QString());
        const QString caption = TVideoRowLayout::Caption(Row(0), TVideoRowLayout::TPart::EncodingBtn);
        EXPECT_NE(caption, english);
        EXPECT_FALSE(shipped.IsEnglish(caption)) << caption.toStdString();
        if (language == QLatin1String("de")) {
            EXPECT_EQ(caption, QStringLiteral("Nicht umwandeln"));
        }
        TEncodingSelectionForm chooser(FForm);
        chooser.PopulateList(Row(0).EncodingTemplates(), 0);
        auto* list = chooser.findChild<QComboBox*>(QStringLiteral("EncodingTemplateList"));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->itemText(0), caption);
        EXPECT_EQ(Row(0).EncodingTemplates().front()->Title(), english) << "kept in English";
    }
    EXPECT_EQ(TVideoRowLayout::Caption(Row(0), TVideoRowLayout::TPart::EncodingBtn), english);
}

} // namespace
