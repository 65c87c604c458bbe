// Presets as a user meets them, with the real yt-dlp and ffmpeg against the loopback site: a preset
// "Audio only" made in Settings → Presets, a playlist's question that offers the presets, the preset
// chosen on three selected rows downloading M4A files, and "Show the command" naming the preset.
#include "common/EnvironmentValue.h"
#include "common/MediaProbe.h"
#include "common/StartedWindowTest.h"
#include "common/TestEnvironment.h"
#include "common/VideoSite.h"
#include "common/WaitFor.h"
#include "maintenance/Manager.Presets.h"
#include "model/Types.PresetList.h"
#include "shell/Main.Session.h"
#include "shell/ui/UI.Main.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoListView.h"
#include "videolist/ui/UI.VideoUIItem.h"
#include "windows/UI.CommandView.h"
#include "windows/UI.PresetSelection.h"
#include "windows/UI.PresetsPage.h"
#include "windows/UI.Settings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using TPart = TVideoRowLayout::TPart;

class PresetsJourney : public TStartedWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty()) << "yt-dlp is missing";
        MakeFolders(QStringLiteral("presets-journey"), QStringLiteral("Videos"));
        // The ids a listing gives are watch pages of the site.
        FWatchBase =
            std::make_unique<TEnvironmentValue>("NORVAN_WATCHPAGEBASE", FSite.Server().Url(QString()).toUtf8());
        // The program's own folder as the install folder: the engines come from PATH.
        StartWindow(QStringLiteral(NORVAN_OUTPUT_DIR));
    }
    template <typename T> static T* Control(QWidget& Window, const char* Name)
    {
        T* control = Window.findChild<T*>(QLatin1String(Name));
        EXPECT_NE(control, nullptr) << Name;
        return control;
    }
    void Key(int KeyCode, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&FForm->VideoListView(), static_cast<Qt::Key>(KeyCode), Modifiers);
        TWaitLoop::ServeFor(0);
        TWaitLoop::ServeFor(0);
    }
    QStringList PresetCaptions() const
    {
        QStringList captions;
        for (int i = 0; i < List().Count(); ++i)
            captions.append(Row(i).PresetCaption());
        return captions;
    }

    TVideoSite FSite;
    std::unique_ptr<TEnvironmentValue> FWatchBase;
};

TEST_F(PresetsJourney, AnAudioPresetMadeInSettingsTakenByAPlaylistsRowsDownloadsM4aFiles)
{
    // Settings → Presets: the built-in "Audio only" goes, one of the user's takes its name.
    bool reached = false;
    QTimer::singleShot(0, FForm, [&] {
        auto* form = qobject_cast<TSettingsForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr) << "no settings window";
        reached = true;
        auto* page = form->findChild<TPresetsPage*>(QStringLiteral("PresetsTab"));
        ASSERT_NE(page, nullptr);
        auto* list = Control<QListWidget>(*page, "PresetsList");
        list->setCurrentRow(1);
        Control<QPushButton>(*page, "DeletePresetBtn")->click();
        Control<QPushButton>(*page, "AddPresetBtn")->click();
        Control<QLineEdit>(*page, "PresetNameEdit")->setText(QStringLiteral("Audio only"));
        Control<QComboBox>(*page, "PresetKindList")->setCurrentIndex(2);
        auto* containers = Control<QComboBox>(*page, "PresetContainerList");
        containers->setCurrentIndex(containers->findText(QStringLiteral("M4A")));
        Control<QCheckBox>(*page, "PresetNoSubtitlesCheck")->setChecked(true);
        Control<QPushButton>(*page, "SavePresetBtn")->click();
        form->reject();
    });
    FForm->findChild<QAction*>(QStringLiteral("SettingsBtn"))->trigger();
    ASSERT_TRUE(reached);
    const TPreset* audio = FForm->Session().Presets().List().FindByName(QStringLiteral("Audio only"));
    ASSERT_NE(audio, nullptr);
    EXPECT_NE(audio->Id, TPresetList::kAudioOnlyId) << "the user's own";

    // The playlist asks how to download its videos; its rows take the preset chosen.
    FInteraction.InputReplies = {FSite.FeedUrl(QStringLiteral("channel"))};
    FInteraction.ChoiceReplies = {QStringLiteral("Video 720p with subtitles")};
    FForm->findChild<QAction*>(QStringLiteral("N1"))->trigger();
    ASSERT_EQ(List().Count(), 3) << LogText().toStdString();
    EXPECT_EQ(FInteraction.ChoiceQuestions,
              QStringList({"Download these 3 videos with:|Video (best);Video 720p with subtitles;Audio only|0"}));
    const QString video720 = QStringLiteral("Video 720p with subtitles");
    EXPECT_EQ(PresetCaptions(), QStringList({video720, video720, video720}));

    // The three rows selected take "Audio only" at once, and download as the selection.
    FForm->VideoListView().setFocus();
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_F6);
    QComboBox* presets = Control<QComboBox>(FForm->PresetSelectionForm(), "PresetsList");
    ASSERT_NE(presets, nullptr);
    presets->setCurrentIndex(presets->findText(QStringLiteral("Audio only")));
    FForm->PresetSelectionForm().close();
    const QString audioCaption = QStringLiteral("Audio only");
    EXPECT_EQ(PresetCaptions(), QStringList({audioCaption, audioCaption, audioCaption}));

    // Its command names the preset that set the format.
    FForm->VideoListView().setFocus();
    FForm->VideoListView().setCurrentIndex(List().index(0));
    Row(0).ShowCommandClick();
    const QString command = FForm->CommandViewForm().Text();
    EXPECT_TRUE(command.contains(QStringLiteral("Preset \"Audio only\" · Format: "))) << command.toStdString();
    FForm->CommandViewForm().close();

    FForm->VideoListView().setFocus();
    Key(Qt::Key_A, Qt::ControlModifier);
    Press(0, TPart::DownloadBtn);
    ASSERT_TRUE(WaitFor(
        [&] {
            for (int i = 0; i < List().Count(); ++i)
                if (Row(i).State() != tdsFinished)
                    return false;
            return true;
        },
        300000))
        << LogText().toStdString();
    for (int i = 0; i < List().Count(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(Row(i).StateText(), QStringLiteral("Done")) << Transcripts().toStdString();
        const QString file = Row(i).FinishedFile();
        EXPECT_TRUE(file.endsWith(QStringLiteral(".m4a"))) << file.toStdString();
        EXPECT_EQ(Streams(file), QStringList({"audio:aac"})) << file.toStdString();
    }
}

} // namespace
