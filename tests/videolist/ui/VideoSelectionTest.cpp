// Several rows at once: selected with the mouse and the keys as in any list, their choosers set
// from one pick, Download and Delete for all of them. The real main window offscreen, the fake
// engine as yt-dlp, the shipped catalogue, dialogs answered through the scripted seam.
#include "common/ComboEntries.h"
#include "common/FakeEngineWindowTest.h"
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"
#include "maintenance/Manager.LogList.h"
#include "shell/Main.Session.h"
#include "shell/ui/UI.Main.h"
#include "videolist/Manager.BatchModeLaunch.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoListView.h"
#include "videolist/ui/UI.VideoUIItem.h"
#include "windows/UI.EncodingSelection.h"
#include "windows/UI.FormatSelection.h"
#include "windows/UI.SubtitleSelection.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using TPart = TVideoRowLayout::TPart;
using TAnswer = IUserInteraction::TAnswer;

// The rows of a playlist, each with formats and subtitles of its own: engine format codes and
// subtitle languages as the site offers them.
struct TRowVideo {
    // Both strings are spliced into a video's dump by SetUp: Formats inside the JSON formats
    // array, Subtitles inside the subtitles object, so an empty Subtitles gives that video no
    // subtitles.
    const char* Formats;
    const char* Subtitles;
};
// SetUp reads exactly five entries, and entry i becomes row i. Every expected list below is in
// this row order.
constexpr TRowVideo kPlaylist[] = {
    {R"({"format_id":"137"},{"format_id":"22"},{"format_id":"140"})", R"("en":[{"ext":"vtt"}],"de":[{"ext":"vtt"}])"},
    {R"({"format_id":"18"},{"format_id":"140"})", ""},
    {R"({"format_id":"137"},{"format_id":"248"},{"format_id":"251"})",
     R"("en-GB":[{"ext":"vtt"}],"fr":[{"ext":"vtt"}])"},
    {R"({"format_id":"140"},{"format_id":"251"})", R"("de":[{"ext":"vtt"}])"},
    {R"({"format_id":"135"},{"format_id":"22"})", R"("en-US":[{"ext":"vtt"}])"},
};

class VideoSelectionTest : public TFakeEngineWindowTest {
protected:
    // The engine is started before any dump is written or link added. After that, all five videos
    // come in through one batch add.
    void SetUp() override
    {
        StartWithFakeEngine(QStringLiteral("selection"));
        QStringList links;
        for (int i = 0; i < 5; ++i) {
            // For i = 1 this writes dump "v1" with id "v1", title "Video 1", the formats 18 and
            // 140 and an empty subtitles object. The duration of 5 is why titles read "[00:00:05]
            // Video 1" at the end.
            WriteDump(QStringLiteral("v%1").arg(i),
                      QStringLiteral(R"({"id":"v%1","fulltitle":"Video %1","duration":5,)"
                                     R"("formats":[%2],"subtitles":{%3}})")
                          .arg(i)
                          .arg(QLatin1String(kPlaylist[i].Formats), QLatin1String(kPlaylist[i].Subtitles)));
            // The link carries the same index as its dump name, so link i and dump i describe one
            // video.
            links.append(QStringLiteral("https://www.example.com/watch?v=v%1").arg(i));
        }
        FForm->AddVideoLinksInBatch(links);
        // A missing row would shift every index below, so SetUp stops here and prints the log to
        // show what the engine reported.
        ASSERT_EQ(List().Count(), 5) << LogLines().join('\n').toStdString();
        // Key() presses reach the view only while the list has focus.
        FocusList();
    }

    // A click on a part of row RowIndex.
    void Click(int RowIndex, TPart Part, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        // Aims at the centre of the part's rectangle, so the click hits that button or label and
        // not the row's edge.
        QTest::mouseClick(View().viewport(), Qt::LeftButton, Modifiers, View().PartRect(RowIndex, Part).center());
        // Lets queued reactions to the click finish before the caller checks anything.
        Settle();
    }
    QComboBox* ChooserList(QWidget& Chooser, const char* Name) const
    {
        // The chooser window must already be shown by the key, button or menu that opened it. The
        // combo is then found by object name and is null if absent, which callers assert.
        EXPECT_TRUE(Chooser.isVisible()) << Name;
        return Chooser.findChild<QComboBox*>(QLatin1String(Name));
    }
    static QStringList Entries(const QComboBox& Box) { return ComboEntries(Box); }
    // What a chooser of each row shows.
    QStringList Captions(const std::function<QString(const TVideoUIItem&)>& Caption) const
    {
        QStringList captions;
        // One caption per row, row 0 first, so expectations compare whole lists against the
        // playlist order.
        for (int i = 0; i < List().Count(); ++i)
            captions.append(Caption(Row(i)));
        return captions;
    }
    QStringList FormatCaptions() const { return Captions(&TVideoUIItem::FormatCaption); }
    QStringList SubtitleCaptions() const { return Captions(&TVideoUIItem::SubtitleCaption); }
    QStringList EncodingCaptions() const { return Captions(&TVideoUIItem::EncodingCaption); }
};

TEST_F(VideoSelectionTest, RowsAreSelectedWithTheMouseAndTheKeysAsInAnyListAndAReaderHearsIt)
{
    // The view's accessibility interface is what a screen reader queries. It must report the list
    // as multi-selectable.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&View());
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->state().multiSelectable);
    const auto selected = [&] { return View().SelectedRows(); };
    // Child i of the accessible list stands for row i. Each child must be selectable, and the
    // indices of the selected ones must match the view's own selection.
    const auto readerSelected = [&] {
        QList<int> rows;
        for (int i = 0; i < list->childCount(); ++i) {
            EXPECT_TRUE(list->child(i)->state().selectable) << i;
            if (list->child(i)->state().selected)
                rows.append(i);
        }
        return rows;
    };

    // Each step runs on the state left by the one before it. Row 0 is current at the start, which
    // is why Down gives row 1.
    const struct {
        const char* Step;
        std::function<void()> Do;
        QList<int> Selected;
        int Current;
    } steps[] = {
        {"Down", [&] { Key(Qt::Key_Down); }, {1}, 1},
        {"Shift+Down", [&] { Key(Qt::Key_Down, Qt::ShiftModifier); }, {1, 2}, 2},
        {"Shift+Down again", [&] { Key(Qt::Key_Down, Qt::ShiftModifier); }, {1, 2, 3}, 3},
        {"a click", [&] { Click(0, TPart::Title); }, {0}, 0},
        {"Ctrl+click", [&] { Click(2, TPart::StateLabel, Qt::ControlModifier); }, {0, 2}, 2},
        {"Ctrl+click on a selected row", [&] { Click(0, TPart::Preview, Qt::ControlModifier); }, {2}, 0},
        {"Shift+click", [&] { Click(4, TPart::Title, Qt::ShiftModifier); }, {0, 1, 2, 3, 4}, 4},
        {"a click on a button keeps the selection",
         [&] {
             // The Delete button asks first; answering No keeps all five rows, so the selection
             // can be checked unchanged.
             FInteraction.Answers = {TAnswer::No};
             Click(1, TPart::DeleteBtn);
         },
         {0, 1, 2, 3, 4},
         4},
        {"a click", [&] { Click(3, TPart::Title); }, {3}, 3},
        {"Ctrl+A", [&] { Key(Qt::Key_A, Qt::ControlModifier); }, {0, 1, 2, 3, 4}, 3},
    };
    // The trace names the failing step, because the steps share one fixture and an early slip
    // shows up in later steps.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Step);
        step.Do();
        EXPECT_EQ(selected(), step.Selected);
        EXPECT_EQ(View().CurrentRow(), step.Current);
        // The view's selection and what the reader hears are checked against the same expected
        // rows.
        EXPECT_EQ(readerSelected(), step.Selected);
    }
}

TEST_F(VideoSelectionTest, FiveRowsTakeOneFormatChoiceAtOnceEachItsNearestOfTheSameKind)
{
    // Each row starts with the first format of the catalogue's order it offers.
    EXPECT_EQ(FormatCaptions(), QStringList({"1080p MP4", "360p MP4 (single file)", "1080p MP4", "Audio M4A 128 kbps",
                                             "720p MP4 (single file)"}));
    // Down makes row 1 current, Ctrl+A then selects all five rows, and F2 opens the format chooser
    // for that selection.
    Key(Qt::Key_Down);
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_F2);
    QComboBox* formats = ChooserList(FForm->FormatSelectionForm(), "FormatsList");
    ASSERT_NE(formats, nullptr);
    // The entries are the union of all five rows' formats, so a format shared by several rows
    // appears once.
    EXPECT_EQ(Entries(*formats),
              QStringList({"1080p MP4", "1080p WebM", "720p MP4 (single file)", "480p MP4", "360p MP4 (single file)",
                           "Audio M4A 128 kbps", "Audio WebM Opus 160 kbps"}))
        << "what any of them offers, in the preferred order";
    // The chooser shows the current row's format even though row 0 is first in the selection.
    EXPECT_EQ(formats->currentText(), QStringLiteral("360p MP4 (single file)")) << "the current row's choice";

    // Each pick applies to every selected row, and each pick starts from the captions the previous
    // pick left. With 480p: row 0 lacks it and takes 720p, row 2 takes 1080p WebM, row 4 has it,
    // and the audio-only row 3 stays as it was.
    const struct {
        const char* Pick;
        QStringList Captions;
    } picks[] = {
        // A row without the format takes the nearest of its kind; the audio row keeps its own.
        {"480p MP4",
         {"720p MP4 (single file)", "360p MP4 (single file)", "1080p WebM", "Audio M4A 128 kbps", "480p MP4"}},
        {"1080p MP4",
         {"1080p MP4", "360p MP4 (single file)", "1080p MP4", "Audio M4A 128 kbps", "720p MP4 (single file)"}},
        // An audio pick: the row without audio keeps its video.
        {"Audio WebM Opus 160 kbps",
         {"Audio M4A 128 kbps", "Audio M4A 128 kbps", "Audio WebM Opus 160 kbps", "Audio WebM Opus 160 kbps",
          "720p MP4 (single file)"}},
    };
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.Pick);
        // Setting the index is the pick itself: the captions change right away, with no OK step.
        formats->setCurrentIndex(formats->findText(QLatin1String(pick.Pick)));
        EXPECT_EQ(FormatCaptions(), pick.Captions);
        // The video's own choice is what a download takes.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Row(i).Video().SelectedFormat()->Text(), pick.Captions[i]) << i;
    }
    // Row 2 holds the Opus audio format after the last pick.
    EXPECT_FALSE(Row(2).SubtitleBtnEnabled()) << "an audio format carries no subtitles, as for one row";
    EXPECT_EQ(Row(2).EncodingCaption(), QStringLiteral("Do not convert"));
    FForm->FormatSelectionForm().close();

    // A row that downloads takes no choice, and what only it offers is not offered.
    SetEngine(QStringLiteral("hang=1\n"));
    Click(1, TPart::Title);
    Click(1, TPart::DownloadBtn);
    ASSERT_TRUE(WaitFor([&] { return Row(1).State() == tdsDownloading; }));
    // Ctrl+A selects the downloading row too, which shows that it is skipped, not left out of the
    // selection.
    Key(Qt::Key_A, Qt::ControlModifier);
    // Row 0's Format button reopens the same chooser, so the combo pointer fetched earlier is
    // still the one to use.
    Click(0, TPart::FormatBtn);
    // Row 1, the only row offering 360p, is downloading, so 360p drops out of the union.
    EXPECT_FALSE(Entries(*formats).contains(QStringLiteral("360p MP4 (single file)")));
    formats->setCurrentIndex(formats->findText(QStringLiteral("1080p WebM")));
    FForm->FormatSelectionForm().close();
    // Row 1 keeps its audio format although it was selected, and row 0 takes its nearest match,
    // 1080p MP4.
    EXPECT_EQ(FormatCaptions(), QStringList({"1080p MP4", "Audio M4A 128 kbps", "1080p WebM",
                                             "Audio WebM Opus 160 kbps", "720p MP4 (single file)"}));
    Row(1).Stop();
}

TEST_F(VideoSelectionTest, SubtitlesAndConversionsForTheSelectionFromItsButtonsAndItsMenu)
{
    // Rows 0, 2 and 4: video formats with subtitles of one language in three forms.
    Click(0, TPart::Title);
    Click(2, TPart::Title, Qt::ControlModifier);
    Click(4, TPart::Title, Qt::ControlModifier);
    // Only row 0 starts with a language; every other row has "No subtitles".
    EXPECT_EQ(SubtitleCaptions(),
              QStringList({"English", "No subtitles", "No subtitles", "No subtitles", "No subtitles"}));
    // The Subtitle button of row 2, a selected row, opens the chooser for all three selected rows.
    Click(2, TPart::SubtitleBtn);
    QComboBox* subtitles = ChooserList(FForm->SubtitleSelectionForm(), "SubtitlesList");
    ASSERT_NE(subtitles, nullptr);
    // The entries are the union of rows 0, 2 and 4, with "No subtitles" kept first and the rest
    // sorted.
    EXPECT_EQ(Entries(*subtitles), QStringList({"No subtitles", "English", "English (United Kingdom)",
                                                "English (United States)", "French", "German"}))
        << "sorted by name";
    // Picking English gives row 0 en, row 2 en-GB and row 4 en-US.
    subtitles->setCurrentIndex(subtitles->findText(QStringLiteral("English")));
    EXPECT_EQ(SubtitleCaptions(), QStringList({"English", "No subtitles", "English (United Kingdom)", "No subtitles",
                                               "English (United States)"}))
        << "each its own variant of the language; the rows not selected stay";
    // Row 3 offers German but is not selected, so only row 0 takes it.
    subtitles->setCurrentIndex(subtitles->findText(QStringLiteral("German")));
    EXPECT_EQ(SubtitleCaptions(), QStringList({"German", "No subtitles", "English (United Kingdom)", "No subtitles",
                                               "English (United States)"}))
        << "a row without the language keeps its choice";
    FForm->SubtitleSelectionForm().close();

    // The conversions of an audio row and a video row, from the row menu.
    Click(3, TPart::Title);
    Click(0, TPart::Title, Qt::ControlModifier);
    // The menu opens at row 3's title, a selected row, so its actions cover rows 3 and 0.
    ASSERT_TRUE(View().ShowRowMenu(3, View().viewport()->mapToGlobal(View().PartRect(3, TPart::Title).center())));
    auto* menu = View().findChild<QMenu*>(QStringLiteral("RowMenu"));
    ASSERT_NE(menu, nullptr);
    menu->findChild<QAction*>(QStringLiteral("RowConversion"))->trigger();
    // The menu is closed and events settled so that the encoding chooser opened by the action is
    // shown before it is looked up.
    menu->close();
    Settle();
    QComboBox* templates = ChooserList(FForm->EncodingSelectionForm(), "EncodingTemplateList");
    ASSERT_NE(templates, nullptr);
    EXPECT_TRUE(Entries(*templates).contains(QStringLiteral("MKV (no re-encoding)"))) << "the video row's";
    // MKV goes only to row 0, the video row; row 3 stays at "Do not convert".
    templates->setCurrentIndex(templates->findText(QStringLiteral("MKV (no re-encoding)")));
    EXPECT_EQ(EncodingCaptions(), QStringList({"MKV (no re-encoding)", "Do not convert", "Do not convert",
                                               "Do not convert", "Do not convert"}))
        << "an audio row does not offer it and keeps its own";
    // MP3 is offered for both rows, so both take it.
    templates->setCurrentIndex(templates->findText(QStringLiteral("MP3 320 kbps")));
    EXPECT_EQ(EncodingCaptions(),
              QStringList({"MP3 320 kbps", "Do not convert", "Do not convert", "MP3 320 kbps", "Do not convert"}));
    FForm->EncodingSelectionForm().close();
}

TEST_F(VideoSelectionTest, DownloadAndDeleteActOnTheSelectionWithOneQuestion)
{
    // Allows only one download at a time.
    FWindow->ChangeSettings(QStringLiteral("ProcessCount=1\n"));
    // These engine settings let the downloads report progress over time, so two of them could
    // overlap if the limit allowed it.
    SetEngine(QStringLiteral("progress=20\nprogress_delay=20\n"));
    Click(1, TPart::Title);
    Click(3, TPart::Title, Qt::ControlModifier);
    int most = 0;
    // Every model change counts the rows that are downloading, and `most` keeps the highest count
    // seen.
    QObject::connect(&List(), &QAbstractItemModel::dataChanged, [&] {
        int running = 0;
        for (int i = 0; i < List().Count(); ++i)
            running += Row(i).State() == tdsDownloading ? 1 : 0;
        most = std::max(most, running);
    });
    // Cleared so that the summary line checked below can only come from this batch.
    FForm->Session().Logs().Clear();
    // Return downloads the selected rows 1 and 3.
    Key(Qt::Key_Return);
    ASSERT_TRUE(FForm->VideoList().IsBatchDownloadMode()) << "the selected rows download as a batch";
    EXPECT_FALSE(Row(0).DeleteBtnEnabled()) << "no row goes while a batch knows its rows by their places";
    // The wait allows up to 60 seconds for both rows to finish one after the other.
    ASSERT_TRUE(WaitFor([&] { return !FForm->VideoList().IsBatchDownloadMode(); }, 60000));
    EXPECT_EQ(most, 1) << "no more at once than the settings allow";
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Row(i).State(), i == 1 || i == 3 ? tdsFinished : tdsIdle) << i;
    EXPECT_EQ(Row(1).StateText(), QStringLiteral("Done"));
    EXPECT_EQ(Row(3).StateText(), QStringLiteral("Done"));
    // The summary line reports two successful downloads, one for each selected row.
    EXPECT_TRUE(LogLines().contains(QStringLiteral("0:  Successful downloads 2.")))
        << LogLines().join('\n').toStdString();
    EXPECT_TRUE(Row(0).DeleteBtnEnabled());

    Click(0, TPart::Title);
    Click(2, TPart::Title, Qt::ControlModifier);
    Click(4, TPart::Title, Qt::ControlModifier);
    FInteraction.Answers = {TAnswer::No};
    // The Delete key acts on the three selected rows.
    Key(Qt::Key_Delete);
    ASSERT_EQ(FInteraction.Messages.size(), 1);
    // The count in the question is the number of selected rows.
    EXPECT_EQ(FInteraction.Messages[0].Text, QStringLiteral("Are you sure you want to delete these 3 videos?"));
    EXPECT_EQ(FInteraction.Messages[0].Caption, QStringLiteral("Confirm"));
    EXPECT_EQ(List().Count(), 5);
    FInteraction.Answers = {TAnswer::Yes};
    // The Delete button of a selected row acts on the whole selection.
    Click(2, TPart::DeleteBtn);
    // The second message is the only new one: one question covered all three rows.
    EXPECT_EQ(FInteraction.Messages.size(), 2) << "one question for all";
    EXPECT_EQ(Titles(), QStringList({"[00:00:05] Video 1", "[00:00:05] Video 3"}));
}

} // namespace
