// Presets on rows: a new row follows the default one, the Preset chooser of a row (its button, F6,
// the row menu, a screen reader) and of a selection, "(changed)" once a row changes a choice of
// its own, "Part of the video" on a selection, "Show the command"; and the row's choosers readable
// at the window's first width and at its narrowest.
// The real main window offscreen, the fake engine as yt-dlp, the shipped catalogue.
#include "common/FakeEngineWindowTest.h"
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"
#include "maintenance/Manager.Presets.h"
#include "model/Types.PresetList.h"
#include "shell/Main.Session.h"
#include "shell/ui/UI.Main.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoListView.h"
#include "videolist/ui/UI.VideoUIItem.h"
#include "windows/UI.CommandView.h"
#include "windows/UI.FormatSelection.h"
#include "windows/UI.PresetSelection.h"
#include "windows/UI.VideoPart.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

using TPart = TVideoRowLayout::TPart;

// Five videos with formats of their own; the fourth offers only audio, the fifth none.
constexpr const char* kFormats[] = {
    R"({"format_id":"137"},{"format_id":"22"},{"format_id":"140"})",
    R"({"format_id":"18"},{"format_id":"140"})",
    R"({"format_id":"137"},{"format_id":"248"},{"format_id":"251"})",
    R"({"format_id":"140"},{"format_id":"251"})",
    R"({"format_id":"135"},{"format_id":"22"})",
};
constexpr int kDurations[] = {5, 40, 5, 12, 30};

class RowPresetTest : public TFakeEngineWindowTest {
protected:
    void SetUp() override
    {
        StartWithFakeEngine(QStringLiteral("row-presets"));
        QStringList links;
        for (int i = 0; i < 5; ++i) {
            WriteDump(QStringLiteral("v%1").arg(i),
                      QStringLiteral(R"({"id":"v%1","fulltitle":"Video %1","duration":%2,"formats":[%3]})")
                          .arg(i)
                          .arg(kDurations[i])
                          .arg(QLatin1String(kFormats[i])));
            links.append(QStringLiteral("https://www.example.com/watch?v=v%1").arg(i));
        }
        FForm->AddVideoLinksInBatch(links);
        ASSERT_EQ(List().Count(), 5) << LogLines().join('\n').toStdString();
        FocusList();
    }

    QComboBox* PresetList() const
    {
        TPresetSelectionForm& form = FForm->PresetSelectionForm();
        EXPECT_TRUE(form.isVisible());
        return form.findChild<QComboBox*>(QStringLiteral("PresetsList"));
    }
    // Picks a preset by name in the open chooser.
    void Pick(const QString& Name)
    {
        QComboBox* list = PresetList();
        ASSERT_NE(list, nullptr);
        const int index = list->findText(Name);
        ASSERT_GE(index, 0) << Name.toStdString();
        list->setCurrentIndex(index);
    }
    QStringList Captions(QString (TVideoUIItem::*Caption)() const) const
    {
        QStringList captions;
        for (int i = 0; i < List().Count(); ++i)
            captions.append((Row(i).*Caption)());
        return captions;
    }
    QStringList FormatCaptions() const
    {
        QStringList captions;
        for (int i = 0; i < List().Count(); ++i)
            captions.append(Row(i).FormatCaption());
        return captions;
    }
    QStringList PresetCaptions() const { return Captions(&TVideoUIItem::PresetCaption); }
    // Chooses Item in the current row's menu.
    void ChooseInMenu(const char* Item)
    {
        Key(Qt::Key_Menu);
        QMenu* menu = View().findChild<QMenu*>(QStringLiteral("RowMenu"));
        ASSERT_NE(menu, nullptr);
        QAction* action = menu->findChild<QAction*>(QLatin1String(Item));
        ASSERT_NE(action, nullptr) << Item;
        action->trigger();
        TWaitLoop::ServeFor(0);
    }
    // The lines "Show the command" shows for the current row; the window closed after.
    QStringList ShownCommand()
    {
        ChooseInMenu("RowShowCommand");
        TCommandViewForm& form = FForm->CommandViewForm();
        EXPECT_TRUE(form.isVisible());
        const QStringList lines = form.Text().split(QLatin1Char('\n'));
        form.close();
        FocusList();
        return lines;
    }
    static QStringList Starting(const QStringList& Lines, const QString& Start)
    {
        QStringList found;
        for (const QString& line : Lines)
            if (line.startsWith(Start))
                found.append(line);
        return found;
    }
    // What a screen reader hears of a part of row RowIndex: its name ("Preset: Audio only").
    QStringList ReaderNames(int RowIndex) const
    {
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&View());
        QStringList names;
        if (!list)
            return names;
        for (int i = 0; i < list->child(RowIndex)->childCount(); ++i)
            names.append(list->child(RowIndex)->child(i)->text(QAccessible::Name));
        return names;
    }
};

TEST_F(RowPresetTest, ANewRowFollowsTheDefaultPresetAndF6ChoosesAnotherWhichAChangeOfItsOwnMarks)
{
    const QString video = QStringLiteral("Video (best)");
    EXPECT_EQ(PresetCaptions(), QStringList({video, video, video, video, video}));
    // The row of an audio-only video keeps its audio: the preset's kind is not there to take.
    EXPECT_EQ(FormatCaptions(), QStringList({"1080p MP4", "360p MP4 (single file)", "1080p MP4", "Audio M4A 128 kbps",
                                             "720p MP4 (single file)"}));
    EXPECT_TRUE(ReaderNames(0).contains(QStringLiteral("Preset: Video (best)")))
        << ReaderNames(0).join('|').toStdString();

    // F6 on the current row opens the chooser with the presets, the row's own marked.
    Key(Qt::Key_F6);
    QComboBox* list = PresetList();
    ASSERT_NE(list, nullptr);
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names.append(list->itemText(i));
    EXPECT_EQ(names, QStringList({"Video (best)", "Audio only", "Video 720p with subtitles"}));
    EXPECT_EQ(list->currentText(), video);
    Pick(QStringLiteral("Audio only"));
    EXPECT_EQ(Row(0).PresetCaption(), QStringLiteral("Audio only"));
    EXPECT_EQ(Row(0).FormatCaption(), QStringLiteral("Audio M4A 128 kbps"));
    EXPECT_EQ(Row(1).PresetCaption(), video) << "only the current row";
    EXPECT_TRUE(ReaderNames(0).contains(QStringLiteral("Preset: Audio only")));
    FForm->PresetSelectionForm().close();

    // A format of the row's own: the preset stays, marked as changed, and the download follows
    // the row's format.
    FocusList();
    Key(Qt::Key_F2);
    QComboBox* formats = FForm->FormatSelectionForm().findChild<QComboBox*>(QStringLiteral("FormatsList"));
    ASSERT_NE(formats, nullptr);
    formats->setCurrentIndex(formats->findText(QStringLiteral("720p MP4 (single file)")));
    FForm->FormatSelectionForm().close();
    EXPECT_EQ(Row(0).PresetCaption(), QStringLiteral("Audio only (changed)"));
    EXPECT_EQ(Row(0).RowPreset().Changed, TRowChoices(TRowChoice::Format));

    // Taking a preset again forgets the row's own choices.
    FocusList();
    Key(Qt::Key_F6);
    Pick(QStringLiteral("Video (best)"));
    Pick(QStringLiteral("Audio only"));
    EXPECT_EQ(Row(0).PresetCaption(), QStringLiteral("Audio only"));
    EXPECT_EQ(Row(0).FormatCaption(), QStringLiteral("Audio M4A 128 kbps"));
    FForm->PresetSelectionForm().close();
}

TEST_F(RowPresetTest, TheRowMenuOffersThePresetChooserUnderF6)
{
    Key(Qt::Key_Menu);
    QMenu* menu = View().findChild<QMenu*>(QStringLiteral("RowMenu"));
    ASSERT_NE(menu, nullptr);
    QAction* preset = menu->findChild<QAction*>(QStringLiteral("RowPreset"));
    ASSERT_NE(preset, nullptr);
    EXPECT_TRUE(preset->isEnabled());
    EXPECT_EQ(preset->shortcut(), QKeySequence(Qt::Key_F6));
    preset->trigger();
    TWaitLoop::ServeFor(0);
    EXPECT_TRUE(FForm->PresetSelectionForm().isVisible());
    Pick(QStringLiteral("Video 720p with subtitles"));
    EXPECT_EQ(Row(0).PresetCaption(), QStringLiteral("Video 720p with subtitles"));
    EXPECT_EQ(Row(0).FormatCaption(), QStringLiteral("720p MP4 (single file)")) << "the 720p the video offers";
    FForm->PresetSelectionForm().close();
}

// Five rows with different formats take one preset at once, each its nearest: a row without audio
// keeps its video.
TEST_F(RowPresetTest, ASelectionTakesOnePresetEachRowItsNearestMatch)
{
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_F6);
    Pick(QStringLiteral("Audio only"));
    EXPECT_EQ(FormatCaptions(), QStringList({"Audio M4A 128 kbps", "Audio M4A 128 kbps", "Audio WebM Opus 160 kbps",
                                             "Audio M4A 128 kbps", "720p MP4 (single file)"}));
    const QString audio = QStringLiteral("Audio only");
    EXPECT_EQ(PresetCaptions(), QStringList({audio, audio, audio, audio, audio}));
    FForm->PresetSelectionForm().close();
}

// "Part of the video" on a selection: offered up to the longest video; each row takes what it has
// of the part (to its end), a row shorter than its start the whole video.
TEST_F(RowPresetTest, PartOfTheVideoOnASelectionSetsThePartOfEverySelectedRow)
{
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_F5);
    TVideoPartForm& form = FForm->VideoPartForm();
    ASSERT_TRUE(form.isVisible());
    auto* from = form.findChild<QLineEdit*>(QStringLiteral("FromEdit"));
    auto* to = form.findChild<QLineEdit*>(QStringLiteral("ToEdit"));
    ASSERT_NE(from, nullptr);
    ASSERT_NE(to, nullptr);
    from->setText(QStringLiteral("0:10"));
    to->setText(QStringLiteral("0:35"));
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("OkBtn")), Qt::LeftButton);
    TWaitLoop::ServeFor(0);
    QStringList parts;
    for (int i = 0; i < List().Count(); ++i)
        parts.append(Row(i).PartCaption());
    // 5 s, 40 s, 5 s, 12 s, 30 s long.
    EXPECT_EQ(parts, QStringList({"Whole video", "0:10 – 0:35", "Whole video", "0:10 – end", "0:10 – end"}));
}

// The command shown names who set each part: the preset, then the row once it chose on its own,
// and an option that the extra options set again.
TEST_F(RowPresetTest, ShowTheCommandNamesTheLayerThatSetEachPartAndAnOptionSetTwice)
{
    Key(Qt::Key_F6);
    Pick(QStringLiteral("Audio only"));
    FForm->PresetSelectionForm().close();
    FocusList();
    QStringList lines = ShownCommand();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("yt-dlp "))) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.first().contains(QStringLiteral("-f 140"))) << lines.first().toStdString();
    EXPECT_EQ(Starting(lines, QStringLiteral("Preset \"Audio only\" · Format: ")).size(), 1)
        << lines.join('\n').toStdString();
    EXPECT_EQ(Starting(lines, QStringLiteral("This row · Format: ")).size(), 0);
    EXPECT_EQ(Starting(lines, QStringLiteral("Set twice: ")).size(), 0);

    Key(Qt::Key_F2);
    QComboBox* formats = FForm->FormatSelectionForm().findChild<QComboBox*>(QStringLiteral("FormatsList"));
    ASSERT_NE(formats, nullptr);
    formats->setCurrentIndex(formats->findText(QStringLiteral("720p MP4 (single file)")));
    FForm->FormatSelectionForm().close();
    FocusList();
    FWindow->ChangeSettings(QStringLiteral("ExtraEngineOptions=--ignore-errors\n"));
    lines = ShownCommand();
    EXPECT_EQ(Starting(lines, QStringLiteral("This row · Format: ")).size(), 1) << lines.join('\n').toStdString();
    EXPECT_EQ(Starting(lines, QStringLiteral("Preset \"Audio only\" · Format: ")).size(), 0);
    EXPECT_EQ(Starting(lines, QStringLiteral("Set twice: ")).size(), 1) << lines.join('\n').toStdString();
}

// A playlist asks how to download its videos, the default preset offered; its rows take the one
// chosen. Cancelled, it adds nothing.
TEST_F(RowPresetTest, APlaylistsQuestionOffersThePresetsAndItsRowsTakeTheOneChosen)
{
    const QString ids = FRoot + QStringLiteral("/ids.txt");
    WriteFile(ids, "v0\nv1\nv3\n");
    SetEngine(QStringLiteral("[--get-id]\nids_file=%1\n").arg(ids));
    const struct {
        const char* Reply;
        QStringList Presets;
    } cases[] = {
        {"Audio only", {"Audio only", "Audio only", "Audio only"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Reply);
        FForm->VideoList().Clear();
        FInteraction.ChoiceQuestions.clear();
        FInteraction.ChoiceReplies = {QLatin1String(c.Reply)};
        FInteraction.InputReplies = {QStringLiteral("https://www.youtube.com/playlist?list=PL")};
        FForm->N1Click();
        EXPECT_EQ(FInteraction.ChoiceQuestions,
                  QStringList({"Download these 3 videos with:|Video (best);Audio only;Video 720p with subtitles|0"}));
        EXPECT_EQ(PresetCaptions(), c.Presets);
    }
    EXPECT_EQ(List().Count(), 0);
    FInteraction.ChoiceReplies = {QStringLiteral("Audio only")};
    FInteraction.InputReplies = {QStringLiteral("https://www.youtube.com/playlist?list=PL")};
    FForm->N1Click();
    EXPECT_EQ(FormatCaptions(), QStringList({"Audio M4A 128 kbps", "Audio M4A 128 kbps", "Audio M4A 128 kbps"}));
}

// At the width the window first opens with and at the narrowest it allows, the choosers of a row
// lie side by side between the title and the buttons, none over another or over a button; each
// shows its caption whole, or cut with the whole caption in its tooltip.
TEST_F(RowPresetTest, EveryChooserOfARowIsReadableAtTheFirstWidthAndAtTheNarrowest)
{
    Key(Qt::Key_F6);
    Pick(QStringLiteral("Video 720p with subtitles"));
    FForm->PresetSelectionForm().close();
    EXPECT_EQ(FForm->width(), 1000) << "the first width, without a placement kept";
    for (const int width : {1000, FForm->minimumWidth()}) {
        SCOPED_TRACE(width);
        FForm->resize(width, FForm->height());
        TWaitLoop::ServeFor(0);
        ASSERT_EQ(FForm->width(), width);
        const QRect viewport = View().viewport()->rect();
        // The list lays its rows out anew a moment after its size changed.
        ASSERT_TRUE(WaitFor([&] { return View().PartRect(0, TPart::DeleteBtn).right() <= viewport.right(); }));
        QList<QRect> taken;
        for (const TPart button : {TPart::DownloadBtn, TPart::DeleteBtn})
            taken.append(View().PartRect(0, button));
        for (const TPart chooser : TVideoRowLayout::kChoosers) {
            const QString caption = TVideoRowLayout::Caption(Row(0), chooser);
            SCOPED_TRACE(caption.toStdString());
            const QRect box = View().PartRect(0, chooser);
            EXPECT_GE(box.left(), viewport.left());
            EXPECT_LE(box.right(), viewport.right());
            for (const QRect& other : taken)
                EXPECT_FALSE(box.intersects(other));
            taken.append(box);
            const bool whole = View().fontMetrics().horizontalAdvance(caption) <= box.width() - 12;
            if (width == 1000 && chooser != TPart::PresetBtn) {
                EXPECT_TRUE(whole) << "a usual caption shows whole at the first width";
            }
            if (!whole) {
                QHelpEvent help(QEvent::ToolTip, box.center(), View().viewport()->mapToGlobal(box.center()));
                QCoreApplication::sendEvent(View().viewport(), &help);
                EXPECT_TRUE(QToolTip::text().contains(caption)) << QToolTip::text().toStdString();
                QToolTip::hideText();
            }
        }
    }
}

} // namespace
