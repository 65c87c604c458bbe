// Settings → Presets as a user meets it: the settings window opened from the main window offscreen,
// the page's buttons and fields used as clicked and typed, presets.json read back.
#include "common/ModalWindow.h"
#include "common/ShippedLanguage.h"
#include "common/StartedWindowTest.h"
#include "common/TestEnvironment.h"
#include "maintenance/Manager.Presets.h"
#include "model/Types.PresetList.h"
#include "shell/Main.Session.h"
#include "shell/ui/UI.Main.h"
#include "windows/UI.PresetsPage.h"
#include "windows/UI.Settings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

using TAnswer = IUserInteraction::TAnswer;

class PresetsPageTest : public TStartedWindowTest {
protected:
    // Folders, then the install, then the window: the window starts on the prepared install.
    void SetUp() override
    {
        MakeFolders(QStringLiteral("presets-page"));
        PrepareInstall();
        StartWindow();
    }

    // Opens the settings window on its Presets page, listed as Caption; Act gets the page, and the
    // window closes after.
    void OnPresetsPage(const std::function<void(TPresetsPage&)>& Act,
                       const QString& Caption = QStringLiteral("Presets"))
    {
        QAction* action = FForm->findChild<QAction*>(QStringLiteral("SettingsBtn"));
        ASSERT_NE(action, nullptr);
        // The modal settings window is opened by the action, and the lambda runs while it is open.
        // An ASSERT inside only leaves the lambda, and WhenModal's own result is checked as well.
        EXPECT_TRUE(WhenModal<TSettingsForm>([action] { action->trigger(); },
                                             [&](TSettingsForm& Form) {
                                                 auto* pages = Form.findChild<QListWidget*>();
                                                 auto* page =
                                                     Form.findChild<TPresetsPage*>(QStringLiteral("PresetsTab"));
                                                 ASSERT_NE(page, nullptr);
                                                 ASSERT_NE(pages, nullptr);
                                                 // Caption is the page's name in the current
                                                 // language, for example "Vorlagen" in German.
                                                 EXPECT_FALSE(pages->findItems(Caption, Qt::MatchExactly).isEmpty());
                                                 Act(*page);
                                                 Form.close();
                                             }));
    }
    // EXPECT rather than ASSERT, so a missing control is reported by name and the test goes on.
    template <typename T> static T* Control(TPresetsPage& Page, const char* Name)
    {
        T* control = Page.findChild<T*>(QLatin1String(Name));
        EXPECT_NE(control, nullptr) << Name;
        return control;
    }
    static void Click(TPresetsPage& Page, const char* Name) { Control<QPushButton>(Page, Name)->click(); }
    // The list texts in order, with the default marked by " (default)".
    static QStringList Entries(TPresetsPage& Page)
    {
        QStringList entries;
        auto* list = Control<QListWidget>(Page, "PresetsList");
        for (int i = 0; i < list->count(); ++i)
            entries.append(list->item(i)->text());
        return entries;
    }
    const TPresetList& Presets() const { return FForm->Session().Presets().List(); }
    // The presets as the file keeps them, read by a store of its own.
    TPresetList FromFile() const
    {
        // A second store on the same path, loaded in English, shows what is on disk apart from the
        // session's copy in memory.
        TPresetStore store(FForm->Session().Presets().FilePath());
        QString notice;
        EXPECT_TRUE(store.Load(QStringLiteral("en"), notice)) << notice.toStdString();
        return store.List();
    }
};

TEST_F(PresetsPageTest, APresetIsAddedSetDuplicatedMadeTheDefaultAndDeletedEachWrittenAtOnce)
{
    OnPresetsPage([&](TPresetsPage& Page) {
        EXPECT_EQ(Entries(Page), QStringList({"Video (best) (default)", "Audio only", "Video 720p with subtitles"}));
        // No file exists while only the built-in presets are present.
        EXPECT_FALSE(QFileInfo::exists(FForm->Session().Presets().FilePath())) << "the built-in ones need no file";

        Click(Page, "AddPresetBtn");
        EXPECT_EQ(Entries(Page).last(), QStringLiteral("New preset"));
        Control<QLineEdit>(Page, "PresetNameEdit")->setText(QStringLiteral("Music"));
        // The third kind together with the M4A container is stored as the format "Best audio M4A".
        Control<QComboBox>(Page, "PresetKindList")->setCurrentIndex(2);
        auto* containers = Control<QComboBox>(Page, "PresetContainerList");
        containers->setCurrentIndex(containers->findText(QStringLiteral("M4A")));
        Control<QCheckBox>(Page, "PresetNoSubtitlesCheck")->setChecked(true);
        Click(Page, "SavePresetBtn");
        const TPreset* music = Presets().FindByName(QStringLiteral("Music"));
        ASSERT_NE(music, nullptr);
        ASSERT_TRUE(music->Format.has_value());
        EXPECT_EQ(music->Format->Text(), QStringLiteral("Best audio M4A"));
        // Ticking "no subtitles" stores an empty language list, which is not the same as leaving
        // the languages unset.
        EXPECT_EQ(music->SubtitleLanguages, std::optional<QStringList>(QStringList()));
        EXPECT_EQ(FromFile(), Presets()) << "written at once";
        // The file must not be readable by group or others.
        EXPECT_EQ(QFileInfo(FForm->Session().Presets().FilePath()).permissions() &
                      (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                  0);

        Click(Page, "DefaultPresetBtn");
        EXPECT_EQ(Presets().DefaultId(), music->Id);
        EXPECT_TRUE(Entries(Page).contains(QStringLiteral("Music (default)")));
        Click(Page, "DuplicatePresetBtn");
        // The copy is named with " (copy)" after the original and becomes the selected preset.
        EXPECT_EQ(Page.SelectedId(), Presets().FindByName(QStringLiteral("Music (copy)"))->Id);

        // Refused, with the reason, and nothing changes: a name taken, an option the engine must not get.
        const TPresetList before = Presets();
        const struct {
            const char* Field;
            const char* Value;
        } refused[] = {{"PresetNameEdit", "music"}, {"PresetOptionsEdit", "--exec 'rm -rf ~'"}};
        // For each refused value: one message, the same list in memory and on disk, and the field
        // restored so that the next case starts from a valid form.
        for (const auto& c : refused) {
            SCOPED_TRACE(c.Value);
            FInteraction.Messages.clear();
            auto* edit = Control<QLineEdit>(Page, c.Field);
            const QString was = edit->text();
            edit->setText(QLatin1String(c.Value));
            Click(Page, "SavePresetBtn");
            ASSERT_EQ(FInteraction.Messages.size(), 1);
            EXPECT_EQ(Presets(), before);
            EXPECT_EQ(FromFile(), before);
            edit->setText(was);
        }

        // Delete asks first; No keeps it.
        FInteraction.Answers = {TAnswer::No};
        Click(Page, "DeletePresetBtn");
        EXPECT_NE(Presets().FindByName(QStringLiteral("Music (copy)")), nullptr);
        FInteraction.Answers = {TAnswer::Yes};
        Click(Page, "DeletePresetBtn");
        EXPECT_EQ(Presets().FindByName(QStringLiteral("Music (copy)")), nullptr);
        EXPECT_EQ(FromFile(), Presets());
    });
}

TEST_F(PresetsPageTest, ExportAndImportGoThroughOneFileAndAnImportAddsOnlyWhatIsNew)
{
    // The space in the file name is part of what is tested.
    const QString file = FRoot + QStringLiteral("/my presets.json");
    OnPresetsPage([&](TPresetsPage& Page) {
        Click(Page, "AddPresetBtn");
        Control<QLineEdit>(Page, "PresetNameEdit")->setText(QStringLiteral("Lectures"));
        Click(Page, "SavePresetBtn");
        // The scripted answer stands for the save dialog's chosen path.
        FInteraction.FileNames = {file};
        Click(Page, "ExportPresetsBtn");
        ASSERT_TRUE(QFileInfo::exists(file));

        // The same file again adds nothing; one with a preset not here adds it.
        FInteraction.Messages.clear();
        FInteraction.FileNames = {file};
        Click(Page, "ImportPresetsBtn");
        ASSERT_EQ(FInteraction.Messages.size(), 1);
        EXPECT_EQ(FInteraction.Messages[0].Text, QStringLiteral("The file holds no preset that is not here already."));
        // Lectures is removed through the store itself and not through the page, so the exported
        // file now holds a preset that is missing here.
        TPresetList list = Presets();
        QString error;
        ASSERT_TRUE(list.Remove(Presets().FindByName(QStringLiteral("Lectures"))->Id, error));
        ASSERT_TRUE(FForm->Session().Presets().Save(list, error)) << error.toStdString();
        FInteraction.Messages.clear();
        FInteraction.FileNames = {file};
        Click(Page, "ImportPresetsBtn");
        ASSERT_EQ(FInteraction.Messages.size(), 1);
        EXPECT_EQ(FInteraction.Messages[0].Text, QStringLiteral("Imported: Lectures"));
        EXPECT_TRUE(Entries(Page).contains(QStringLiteral("Lectures")));

        // A file that is no presets file is refused with the reason, and nothing changes.
        WriteFile(FRoot + QStringLiteral("/other.json"), QByteArray("{\"not\":\"presets\"}"));
        const TPresetList before = Presets();
        FInteraction.Messages.clear();
        FInteraction.FileNames = {FRoot + QStringLiteral("/other.json")};
        Click(Page, "ImportPresetsBtn");
        ASSERT_EQ(FInteraction.Messages.size(), 1);
        EXPECT_TRUE(FInteraction.Messages[0].Text.startsWith(QStringLiteral("The presets could not be imported: ")))
            << FInteraction.Messages[0].Text.toStdString();
        EXPECT_EQ(Presets(), before);
    });
}

} // namespace

// A built-in preset is shown in the language of the moment and stays English in the file while
// the user keeps its name, so it follows the next language too.
TEST_F(PresetsPageTest, ABuiltInPresetSavedUnderItsShownNameKeepsItsEnglishName)
{
    // German stays the language of the moment for the whole test.
    const TShippedLanguage german(QStringLiteral("de"));
    ASSERT_EQ(german.ErrorMsg(), QString());
    OnPresetsPage(
        [&](TPresetsPage& Page) {
            EXPECT_EQ(Entries(Page).first(), QStringLiteral("Video (beste Qualität) (Standard)"));
            Control<QListWidget>(Page, "PresetsList")->setCurrentRow(0);
            EXPECT_EQ(Control<QLineEdit>(Page, "PresetNameEdit")->text(), QStringLiteral("Video (beste Qualität)"));
            // Only the subtitles change while the shown German name is kept, so the file records
            // the English built-in name.
            Control<QCheckBox>(Page, "PresetNoSubtitlesCheck")->setChecked(true);
            Click(Page, "SavePresetBtn");
            EXPECT_EQ(FromFile().Find(TPresetList::kVideoBestId)->Name, QStringLiteral("Video (best)"));
            EXPECT_EQ(FromFile().Find(TPresetList::kVideoBestId)->SubtitleLanguages,
                      std::optional<QStringList>(QStringList()));

            // A new name typed by the user replaces the built-in one in the file.
            Control<QLineEdit>(Page, "PresetNameEdit")->setText(QStringLiteral("Beste Videos"));
            Click(Page, "SavePresetBtn");
            EXPECT_EQ(FromFile().Find(TPresetList::kVideoBestId)->Name, QStringLiteral("Beste Videos"));
        },
        QStringLiteral("Vorlagen"));
}
