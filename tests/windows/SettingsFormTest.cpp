// The settings window as a user meets it: opened from the main window offscreen, its controls set
// as typed or clicked, settings.ini and the catalogue in data.db read back.
#include "common/DenoRelease.h"
#include "common/EnvironmentValue.h"
#include "common/LoopbackHttpServer.h"
#include "common/ModalWindow.h"
#include "common/StartedWindowTest.h"
#include "common/TestEnvironment.h"
#include "maintenance/Manager.DownloadArchive.h"
#include "model/DataAccess.Formats.h"
#include "model/Manager.Settings.h"
#include "model/Types.Settings.h"
#include "shell/Main.Session.h"
#include "shell/ui/UI.Main.h"
#include "shell/ui/UI.Progress.h"
#include "shell/ui/UI.Skin.h"
#include "videolist/Manager.KeptList.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "windows/UI.Settings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Fixture for the settings window. Each test gets its own folders, a prepared install and a
// started main window. Helpers open the settings window through a command, find its controls by
// object name and read settings.ini back as keys.
class SettingsFormTest : public TStartedWindowTest {
protected:
    void SetUp() override
    {
        // Run in this order for every test, so each test starts its main window over freshly made
        // folders.
        MakeFolders(QStringLiteral("settings"));
        PrepareInstall();
        StartWindow();
    }
    void TearDown() override
    {
        TStartedWindowTest::TearDown();
        // The look is the application's; the next test starts light.
        TSkin::Apply(0);
    }

    // Path of settings.ini inside the running session's application data folder; every check of
    // the stored file reads this path.
    QString SettingsFile() const { return FForm->Session().Folders().AppDataFolder + QStringLiteral("settings.ini"); }
    // Titles of the interface formats as the session currently holds them, in its order; moves
    // made in the settings window show up here without a restart.
    QStringList CatalogueTitles() const
    {
        QStringList titles;
        for (const auto& entry : FForm->Session().FormatDataAccess().InterfaceFormats())
            titles.append(entry->Text());
        return titles;
    }

    // Presses the command; Act gets the settings window it opens and must close it.
    void OpenSettings(const std::function<void(TSettingsForm&)>& Act,
                      const QString& Command = QStringLiteral("SettingsBtn"))
    {
        // The command is looked up by object name. A missing or disabled command ends the helper
        // before anything is triggered, since ASSERT returns from this void function.
        QAction* action = FForm->findChild<QAction*>(Command);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        // WhenModal triggers the action and hands the modal settings window to the second
        // function. Each window is recorded in FOpened before Act runs, so a test can later see
        // whether it was deleted.
        EXPECT_TRUE(WhenModal<TSettingsForm>([action] { action->trigger(); },
                                             [&](TSettingsForm& Form) {
                                                 FOpened.append(&Form);
                                                 Act(Form);
                                             }));
    }

    template <typename T> static T* Control(TSettingsForm& Form, const char* Name)
    {
        // A missing control is reported with its name and nullptr is returned, so the failure
        // names the control the window lacks.
        T* control = Form.findChild<T*>(QLatin1String(Name));
        EXPECT_NE(control, nullptr) << Name;
        return control;
    }
    static void Click(TSettingsForm& Form, const char* Name) { Control<QPushButton>(Form, Name)->click(); }
    static QStringList Entries(QListWidget* List)
    {
        QStringList entries;
        for (int i = 0; i < List->count(); ++i)
            entries.append(List->item(i)->text());
        return entries;
    }
    static int Selected(QListWidget* List)
    {
        const QList<QListWidgetItem*> items = List->selectedItems();
        // -1 when nothing is selected; otherwise the row of the first selected item, so a test can
        // tell a cleared selection from row 0.
        return items.isEmpty() ? -1 : List->row(items.first());
    }
    // The keys of settings.ini as "Section/Key" with their values.
    QMap<QString, QString> StoredKeys() const
    {
        QMap<QString, QString> keys;
        QString section;
        // Parsed by hand: a line in brackets sets the section, and any other line holding '='
        // becomes a key. The key is the text before the first '=' and the value is everything
        // after it, so Password=p=ss word under [User] gives key User/Password with value p=ss
        // word. Lines are trimmed first, and lines with neither form are skipped.
        for (const QString& line : QString::fromUtf8(ReadFile(SettingsFile())).split(QLatin1Char('\n'))) {
            const QString text = line.trimmed();
            if (text.startsWith(QLatin1Char('[')))
                section = text.mid(1, text.size() - 2);
            else if (text.contains(QLatin1Char('=')))
                keys.insert(section + QLatin1Char('/') + text.section(QLatin1Char('='), 0, 0),
                            text.section(QLatin1Char('='), 1));
        }
        return keys;
    }

    // QPointer turns null when its window is deleted, which is how the tests see that a closed
    // settings window did not linger.
    QList<QPointer<TSettingsForm>> FOpened;
};

} // namespace

TEST_F(SettingsFormTest, CloseLeavesSettingsIniUntouchedAndEachOpeningIsAFreshWindow)
{
    // A proxy is appended to the stored file before the window opens, so the window must show what
    // is stored; the bytes read after this step are what Cancel must leave intact.
    WriteFile(SettingsFile(), ReadFile(SettingsFile()) + "Proxy=http://stored:1\n");
    const QByteArray before = ReadFile(SettingsFile());
    OpenSettings([&](TSettingsForm& Form) {
        // On opening the window shows the output folder, the stored proxy, update checks off and
        // yt-dlp as the engine.
        EXPECT_EQ(Form.windowTitle(), QStringLiteral("Settings"));
        EXPECT_EQ(Control<QLineEdit>(Form, "OutputFolderEdit")->text(), FOutput);
        EXPECT_EQ(Control<QLineEdit>(Form, "ProxyEdit")->text(), QStringLiteral("http://stored:1"));
        EXPECT_FALSE(Control<QCheckBox>(Form, "CheckUpdateBtn")->isChecked());
        EXPECT_EQ(Control<QComboBox>(Form, "DownloadEngineList")->currentText(), QStringLiteral("yt-dlp"));
        // Typed but never saved: Cancel below must drop both changes.
        Control<QLineEdit>(Form, "ProxyEdit")->setText(QStringLiteral("http://typed:2"));
        Control<QCheckBox>(Form, "CheckUpdateBtn")->setChecked(true);
        Click(Form, "CancelBtn");
    });
    // The file is the same byte for byte, and the live settings still hold the stored proxy rather
    // than the typed one.
    EXPECT_EQ(ReadFile(SettingsFile()), before);
    EXPECT_EQ(FForm->Session().SettingsManager().Settings().Proxy, QStringLiteral("http://stored:1"));

    // The menu item opens another window, which shows what is stored.
    OpenSettings(
        [&](TSettingsForm& Form) {
            EXPECT_EQ(Control<QLineEdit>(Form, "ProxyEdit")->text(), QStringLiteral("http://stored:1"));
            Form.reject();
        },
        QStringLiteral("Settings1"));
    // Two windows, one from each command, and both already deleted: each opening builds its own
    // window.
    ASSERT_EQ(FOpened.size(), 2);
    EXPECT_TRUE(FOpened[0].isNull()) << "destroyed when it closed";
    EXPECT_TRUE(FOpened[1].isNull());
    EXPECT_EQ(ReadFile(SettingsFile()), before);
}

// The pages are listed down the side, every one of them in sight at the window's first size, and a
// click on a title shows its page.
TEST_F(SettingsFormTest, ThePagesAreListedDownTheSideAndEachIsInSightAndReached)
{
    OpenSettings([&](TSettingsForm& Form) {
        auto* list = Control<QListWidget>(Form, "PageList");
        auto* pages = Control<QStackedWidget>(Form, "PageControl1");
        ASSERT_TRUE(list && pages);
        // Titles and page object names run in step, so title i must show page i; the first page
        // shown is General.
        const QStringList titles = {"General", "Format Preferences", "Downloads", "Cookies",
                                    "Files",   "SponsorBlock",       "Account",   "Presets"};
        const QStringList names = {"GeneralTab", "FormatTab",       "DownloadsTab", "CookiesTab",
                                   "FilesTab",   "SponsorBlockTab", "AccountTab",   "PresetsTab"};
        EXPECT_EQ(Entries(list), titles);
        ASSERT_EQ(pages->count(), titles.size());
        EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("GeneralTab"));
        for (int i = 0; i < list->count(); ++i) {
            SCOPED_TRACE(titles[i].toStdString());
            const QRect title = list->visualItemRect(list->item(i));
            // Each title must lie wholly inside the list's viewport and be at least as wide as its
            // text, so no title is scrolled out of sight or elided at the first size.
            EXPECT_TRUE(list->viewport()->rect().contains(title)) << "the title is not cut";
            EXPECT_GE(title.width(), list->fontMetrics().horizontalAdvance(titles[i]));
            list->setCurrentRow(i);
            EXPECT_EQ(pages->currentWidget()->objectName(), names[i]);
        }
        Click(Form, "CancelBtn");
    });
}

TEST_F(SettingsFormTest, SaveWritesEveryControlToItsKey)
{
    // FInteraction answers the folder dialog that OutputFolderBtn opens with this path.
    const QString chosen = FRoot + QStringLiteral("/chosen folder");
    const QString cookies = FRoot + QStringLiteral("/cookies.txt");
    // The cookies file is written so that it exists; a missing one is refused on Save, as a later
    // test shows.
    WriteFile(cookies, "# Netscape HTTP Cookie File\n");
    FInteraction.Folders = {chosen};
    OpenSettings([&](TSettingsForm& Form) {
        Click(Form, "OutputFolderBtn");
        EXPECT_EQ(Control<QLineEdit>(Form, "OutputFolderEdit")->text(), chosen);
        Control<QCheckBox>(Form, "CheckUpdateBtn")->setChecked(true);
        Control<QComboBox>(Form, "PreferedLangList")->setCurrentText(QStringLiteral("German"));
        Control<QSpinBox>(Form, "CpuEdit")->setValue(3);
        Control<QComboBox>(Form, "OverwriteList")->setCurrentText(QStringLiteral("Skip download"));
        Control<QCheckBox>(Form, "ShowImageBtn")->setChecked(false);
        Control<QSpinBox>(Form, "SpeedLimitEdit")->setValue(500);
        auto* stall = Control<QSpinBox>(Form, "StallMinutesEdit");
        // StallMinutes starts at 10 and may go down to 0; it is set to 3 so the stored value
        // differs from the default.
        EXPECT_EQ(stall->value(), 10) << "the default";
        EXPECT_EQ(stall->minimum(), 0) << "0 is never";
        stall->setValue(3);
        Control<QCheckBox>(Form, "UserPassBtn")->setChecked(true);
        Control<QLineEdit>(Form, "UserEdit")->setText(QStringLiteral("me"));
        Control<QLineEdit>(Form, "PasswordEdit")->setText(QStringLiteral("p=ss word"));
        Control<QLineEdit>(Form, "ProxyEdit")->setText(QStringLiteral("socks5://u:p@127.0.0.1:1080"));
        Control<QComboBox>(Form, "DownloadEngineList")->setCurrentText(QStringLiteral("youtube-dl (Default)"));
        Control<QComboBox>(Form, "SkinList")->setCurrentText(QStringLiteral("Dark"));
        Control<QComboBox>(Form, "CookiesBrowserList")->setCurrentText(QStringLiteral("vivaldi"));
        // The spaces around the profile and around the extra options are dropped on Save, as the
        // expected keys show.
        Control<QLineEdit>(Form, "CookiesProfileEdit")->setText(QStringLiteral(" Profile 1 "));
        Control<QLineEdit>(Form, "CookiesFileEdit")->setText(cookies);
        EXPECT_EQ(Control<QCheckBox>(Form, "KeepListBtn")->text(), QStringLiteral("Keep the list between starts"));
        Control<QCheckBox>(Form, "KeepListBtn")->setChecked(false);
        auto* pause = Control<QCheckBox>(Form, "PauseBtn");
        EXPECT_EQ(pause->text(), QStringLiteral("Pause between requests (for sites that limit you)"));
        EXPECT_FALSE(pause->isChecked());
        pause->setChecked(true);
        auto* channel = Control<QComboBox>(Form, "EngineChannelList");
        EXPECT_EQ(channel->currentText(), QStringLiteral("Stable"));
        EXPECT_EQ(channel->accessibleName(), QStringLiteral("Engine updates"));
        Control<QCheckBox>(Form, "EmbedChaptersBtn")->setChecked(true);
        Control<QCheckBox>(Form, "SplitChaptersBtn")->setChecked(true);
        Control<QCheckBox>(Form, "EmbedMetadataBtn")->setChecked(true);
        Control<QCheckBox>(Form, "EmbedThumbnailBtn")->setChecked(true);
        // Categories set to Remove join SponsorBlockRemove as a comma list, here sponsor then
        // music_offtopic. Those marked as a chapter go to SponsorBlockMark, and a category left at
        // Keep appears in neither.
        Control<QComboBox>(Form, "SponsorBlock_sponsor")->setCurrentText(QStringLiteral("Remove"));
        Control<QComboBox>(Form, "SponsorBlock_intro")->setCurrentText(QStringLiteral("Mark as chapter"));
        Control<QComboBox>(Form, "SponsorBlock_music_offtopic")->setCurrentText(QStringLiteral("Remove"));
        Control<QLineEdit>(Form, "ExtraEngineOptionsEdit")->setText(QStringLiteral(" --limit-rate 2M -N 4 "));
        const struct {
            const char* Name;
            const char* Text;
            bool Default;
        } switches[] = {
            {"RememberDownloadedBtn", "Remember downloaded videos", true},
            {"NotifyWhenDoneBtn", "Notify when downloads end", true},
            {"WatchClipboardBtn", "Add links copied to the clipboard", false},
        };
        // Each switch is checked for its label and its default and then flipped, so each stored
        // value is the opposite of its default: RememberDownloaded 0, NotifyWhenDone 0,
        // WatchClipboard 1.
        for (const auto& box : switches) {
            auto* control = Control<QCheckBox>(Form, box.Name);
            EXPECT_EQ(control->text(), QLatin1String(box.Text));
            EXPECT_EQ(control->isChecked(), box.Default) << box.Name << ": the default";
            control->setChecked(!box.Default);
        }
        Click(Form, "SaveBtn");
    });
    QMap<QString, QString> keys = StoredKeys();
    // The whole map is compared, so any extra key written or listed key left out fails the test.
    // Keys no control touched, such as PreferedFormatCode and DeclinedEngineUpdate, must still be
    // written. PreferedSubLang holds the code of German, Overwrite the index of Skip download,
    // SkinIndex that of Dark, and UseYoutubeDl2 is 1 for youtube-dl.
    const QMap<QString, QString> expected = {
        {"General/OutputFolderPath", chosen},
        {"General/ProcessCount", "3"},
        {"General/CheckUpdateAtStart", "1"},
        {"General/CheckBackendAtStart", "0"},
        {"General/PreferedSubLang", "de"},
        {"General/PreferedFormatCode", "140"},
        {"General/ShowImage", "0"},
        {"General/Overwrite", "2"},
        {"General/SpeedLimit", "500"},
        {"General/Proxy", "socks5://u:p@127.0.0.1:1080"},
        {"General/UseYoutubeDl2", "1"},
        {"General/SkinIndex", "1"},
        {"General/CookiesFromBrowser", "vivaldi"},
        {"General/CookiesBrowserProfile", "Profile 1"},
        {"General/CookiesFile", cookies},
        {"General/DeclinedEngineUpdate", TStartedMainWindow::kDeclinedEngine},
        {"General/KeepList", "0"},
        {"General/StallMinutes", "3"},
        {"General/DeclinedDenoInstall", ""},
        {"General/EngineChannel", "stable"},
        {"General/NightlyForNow", "0"},
        {"General/PauseBetweenRequests", "1"},
        {"General/EmbedChapters", "1"},
        {"General/SplitChapters", "1"},
        {"General/EmbedMetadata", "1"},
        {"General/EmbedThumbnail", "1"},
        {"General/SponsorBlockRemove", "sponsor,music_offtopic"},
        {"General/SponsorBlockMark", "intro"},
        {"General/ExtraEngineOptions", "--limit-rate 2M -N 4"},
        {"General/RefusedOptionsTold", ""},
        {"General/RememberDownloaded", "0"},
        {"General/NotifyWhenDone", "0"},
        {"General/WatchClipboard", "1"},
        // The language keeps what it was: the system's.
        {"General/Language", ""},
        {"User/UseUserName", "1"},
        {"User/UserName", "me"},
        // No credential store runs here: the file keeps it, readable by its owner only.
        {"User/Password", "p=ss word"},
    };
    EXPECT_EQ(keys, expected);
    // Only the group and other read bits are tested; the owner's bits are not constrained here.
    EXPECT_EQ(QFile::permissions(SettingsFile()) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    EXPECT_EQ(FForm->Session().SettingsManager().Settings().SpeedLimit, 500) << "the live settings";

    // The window shows what was saved; choosing yt-dlp writes 0.
    OpenSettings([&](TSettingsForm& Form) {
        EXPECT_EQ(Control<QComboBox>(Form, "PreferedLangList")->currentText(), QStringLiteral("German"));
        EXPECT_EQ(Control<QComboBox>(Form, "OverwriteList")->currentIndex(), 2);
        EXPECT_EQ(Control<QSpinBox>(Form, "StallMinutesEdit")->value(), 3);
        EXPECT_FALSE(Control<QCheckBox>(Form, "RememberDownloadedBtn")->isChecked());
        EXPECT_FALSE(Control<QCheckBox>(Form, "NotifyWhenDoneBtn")->isChecked());
        EXPECT_TRUE(Control<QCheckBox>(Form, "WatchClipboardBtn")->isChecked());
        EXPECT_EQ(Control<QComboBox>(Form, "SkinList")->currentIndex(), 1);
        EXPECT_TRUE(Control<QCheckBox>(Form, "PauseBtn")->isChecked());
        EXPECT_EQ(Control<QComboBox>(Form, "SponsorBlock_sponsor")->currentText(), QStringLiteral("Remove"));
        EXPECT_EQ(Control<QComboBox>(Form, "SponsorBlock_intro")->currentText(), QStringLiteral("Mark as chapter"));
        EXPECT_EQ(Control<QComboBox>(Form, "SponsorBlock_outro")->currentText(), QStringLiteral("Keep"));
        EXPECT_TRUE(Control<QCheckBox>(Form, "SplitChaptersBtn")->isChecked());
        EXPECT_EQ(Control<QLineEdit>(Form, "ExtraEngineOptionsEdit")->text(), QStringLiteral("--limit-rate 2M -N 4"));
        auto* engine = Control<QComboBox>(Form, "DownloadEngineList");
        // Index 0 is the youtube-dl entry saved above, so both option groups open disabled with a
        // tooltip that starts by saying so.
        EXPECT_EQ(engine->currentIndex(), 0);
        // youtube-dl has neither chapters nor SponsorBlock.
        for (const char* group : {"ChaptersGroup", "SponsorBlockGroup"}) {
            EXPECT_FALSE(Control<QWidget>(Form, group)->isEnabled()) << group;
            EXPECT_TRUE(Control<QWidget>(Form, group)->toolTip().startsWith(QStringLiteral("youtube-dl cannot")));
        }
        // Switching the engine enables both groups at once, before any Save.
        engine->setCurrentText(QStringLiteral("yt-dlp"));
        for (const char* group : {"ChaptersGroup", "SponsorBlockGroup"})
            EXPECT_TRUE(Control<QWidget>(Form, group)->isEnabled()) << group;
        Click(Form, "SaveBtn");
    });
    keys = StoredKeys();
    EXPECT_EQ(keys.value("General/UseYoutubeDl2"), QStringLiteral("0"));
    // Switching engines rewrites UseYoutubeDl2 to 0, and the file keeps the same number of keys,
    // none added or dropped.
    EXPECT_EQ(keys.size(), expected.size());
}

TEST_F(SettingsFormTest, ForgetDownloadedVideosEmptiesTheListAfterAQuestionAtOnce)
{
    const QString archive = FForm->Session().Folders().AppDataFolder + QStringLiteral("archive.txt");
    // Two archive entries; the question is answered No on the first click and Yes on the second,
    // in the order of FInteraction.Answers.
    WriteFile(archive, "youtube a\ngeneric b\n");
    const QByteArray settings = ReadFile(SettingsFile());
    FInteraction.Answers = {IUserInteraction::TAnswer::No, IUserInteraction::TAnswer::Yes};
    OpenSettings([&](TSettingsForm& Form) {
        auto* forget = Control<QPushButton>(Form, "ForgetDownloadedBtn");
        EXPECT_FALSE(forget->isHidden());
        EXPECT_EQ(forget->text(), QStringLiteral("Forget downloaded videos"));
        Click(Form, "ForgetDownloadedBtn");
        EXPECT_EQ(ReadFile(archive), QByteArray("youtube a\ngeneric b\n")) << "No forgets nothing";
        Click(Form, "ForgetDownloadedBtn");
        EXPECT_EQ(ReadFile(archive), QByteArray()) << "before the window closes";
        Click(Form, "CancelBtn");
    });
    // One confirmation per click, and only the first is checked for its wording; the session's
    // archive no longer knows an entry the file held.
    ASSERT_EQ(FInteraction.Messages.size(), 2);
    EXPECT_EQ(FInteraction.Messages[0].Text,
              QStringLiteral("Forget every video downloaded before? No video shows as downloaded before then, and "
                             "playlists offer all their videos again."));
    EXPECT_EQ(FInteraction.Messages[0].Caption, QStringLiteral("Confirm"));
    EXPECT_FALSE(FForm->Session().DownloadArchive().Contains(QStringLiteral("youtube a")));
    EXPECT_EQ(ReadFile(SettingsFile()), settings) << "Close keeps the settings";
}

TEST_F(SettingsFormTest, AMissingCookiesFileIsRefusedWithAClearMessage)
{
    const QByteArray before = ReadFile(SettingsFile());
    const QString missing = FRoot + QStringLiteral("/no such cookies.txt");
    OpenSettings([&](TSettingsForm& Form) {
        // The path points into the test root, but no file was written there.
        Control<QLineEdit>(Form, "CookiesFileEdit")->setText(missing);
        Click(Form, "SaveBtn");
        EXPECT_TRUE(Form.isVisible()) << "the window stays open";
        Form.reject();
    });
    // A single Error message naming the missing path, and the settings file left as it was.
    ASSERT_EQ(FInteraction.Messages.size(), 1);
    EXPECT_EQ(
        FInteraction.Messages[0].Text,
        QStringLiteral("The cookies file \"%1\" does not exist. Choose an existing file or leave the field empty.")
            .arg(missing));
    EXPECT_EQ(FInteraction.Messages[0].Caption, QStringLiteral("Error"));
    EXPECT_EQ(ReadFile(SettingsFile()), before);
}

// Options the program sets itself, that run other programs or change the file the program waits for
// are refused in every form the engine reads; the message names the option as written and why, and
// nothing is saved. The line under the field says that the engine's own config files are not read.
TEST_F(SettingsFormTest, ExtraEngineOptionsTheProgramCannotWorkWithAreRefusedByName)
{
    const QByteArray before = ReadFile(SettingsFile());
    const QString sets = QStringLiteral("the program sets it itself.");
    const QString runs = QStringLiteral("it runs other programs or loads code.");
    const QString file = QStringLiteral("it changes or removes the file the program waits for.");
    const QString notPassed = QStringLiteral("it is not among the options passed on to the engine.");
    // Each case gives the text typed into the field, how the refusal names the option, and the
    // reason given; a null Named marks the quoting error, which has its own message. Abbreviated
    // or bundled options are named as written, with the option they stand for in brackets, as
    // --exe for --exec and -ixo for -x.
    const struct {
        const char* Typed;
        const char* Named;
        QString Why;
    } cases[] = {
        {"--exec 'rm -rf ~'", "\"--exec\"", runs},
        {"--limit-rate 2M --exe=ls", "\"--exe\" (--exec)", runs},
        // What reached outside the download before only the options passed on were let through.
        {"--cache-dir ~/Videos", "\"--cache-dir\"", notPassed},
        {"--download-archive ~/.bashrc", "\"--download-archive\"", notPassed},
        {"--proxy http://u:pw@elsewhere:3128", "\"--proxy\"", notPassed},
        {"--print-traffic", "\"--print-traffic\"", notPassed},
        {"--use-postprocessor 'Exec:exec_cmd=touch /tmp/norvan-pwned'", "\"--use-postprocessor\"", runs},
        {"--netrc-cmd 'pass show site'", "\"--netrc-cmd\"", runs},
        {"-t mp3", "\"-t\"", file},
        {"--no-part", "\"--no-part\"", file},
        {"-o /tmp/x.mp4", "\"-o\"", sets},
        {"-ixo", "\"-ixo\" (-x)", file},
        {"--config-locations=/tmp/c", "\"--config-locations\"", sets},
        {"-- http://elsewhere/v", "\"--\"", QStringLiteral("the engine would take the words after it for links.")},
        {"--sponsorblock-chapter-title 'a \"b", nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        // Messages are cleared in each turn, so exactly one message belongs to each attempt.
        FInteraction.Messages.clear();
        OpenSettings([&](TSettingsForm& Form) {
            Control<QLineEdit>(Form, "ExtraEngineOptionsEdit")->setText(QLatin1String(c.Typed));
            // Told under the field as it is typed, before Save.
            auto* refusals = Control<QLabel>(Form, "ExtraEngineOptionsRefusals");
            EXPECT_FALSE(refusals->isHidden());
            EXPECT_EQ(refusals->textFormat(), Qt::PlainText);
            // The label under the field is compared only for named options; for the quoting error
            // it only has to be showing.
            if (c.Named) {
                EXPECT_EQ(
                    refusals->text(),
                    QStringLiteral("The engine option %1 cannot be used here: %2").arg(QLatin1String(c.Named), c.Why));
            }
            Click(Form, "SaveBtn");
            EXPECT_TRUE(Form.isVisible()) << "the window stays open";
            // After a refused Save the Downloads page is brought forward, both in the page stack
            // and in the list of titles, so the field at fault is in view.
            EXPECT_EQ(Control<QStackedWidget>(Form, "PageControl1")->currentWidget()->objectName(),
                      QStringLiteral("DownloadsTab"));
            EXPECT_EQ(Control<QListWidget>(Form, "PageList")->currentItem()->text(), QStringLiteral("Downloads"));
            Form.reject();
        });
        ASSERT_EQ(FInteraction.Messages.size(), 1);
        const QString text = FInteraction.Messages[0].Text;
        EXPECT_EQ(FInteraction.Messages[0].Caption, QStringLiteral("Error"));
        if (c.Named)
            EXPECT_EQ(text, QStringLiteral("Extra engine options: The engine option %1 cannot be used here: %2")
                                .arg(QLatin1String(c.Named), c.Why));
        else
            EXPECT_EQ(text, QStringLiteral("Extra engine options: A single quote is not closed."));
    }
    // None of the fifteen attempts reached the file: each window was rejected after its Save was
    // refused.
    EXPECT_EQ(ReadFile(SettingsFile()), before);
    OpenSettings([&](TSettingsForm& Form) {
        auto* note = Control<QLabel>(Form, "EngineConfigNote");
        EXPECT_EQ(note->text(), QStringLiteral("The engine's own config files are not read: put such options under "
                                               "Extra engine options."));
        EXPECT_EQ(note->textFormat(), Qt::PlainText);
        // The note shares the field's parent widget, so it is laid out beside the field.
        EXPECT_EQ(note->parentWidget(), Control<QLineEdit>(Form, "ExtraEngineOptionsEdit")->parentWidget());
        EXPECT_TRUE(Control<QLabel>(Form, "ExtraEngineOptionsRefusals")->isHidden()) << "nothing to tell";
        Form.reject();
    });

    // A settings file that holds an option no longer passed on: Settings tells it when it opens.
    FWindow->ChangeSettings(QStringLiteral("ExtraEngineOptions=--limit-rate 2M --exec 'touch x' --cache-dir x "
                                           "--rm-cache-dir --proxy x --print-traffic --test --batch-file x -k -w\n"));
    // Stored options are checked as the window opens. Only --limit-rate 2M passes, and each of the
    // other nine options gets one line of the refusal label.
    OpenSettings([&](TSettingsForm& Form) {
        auto* refusals = Control<QLabel>(Form, "ExtraEngineOptionsRefusals");
        EXPECT_FALSE(refusals->isHidden());
        EXPECT_EQ(refusals->text().section('\n', 0, 0),
                  QStringLiteral("The engine option \"--exec\" cannot be used here: ") + runs);
        // Eight line breaks for nine refused options: --exec, --cache-dir, --rm-cache-dir,
        // --proxy, --print-traffic, --test, --batch-file, -k and -w, starting with --exec as
        // written.
        EXPECT_EQ(refusals->text().count('\n'), 8);
        // Whole on the page, however many lines its reasons wrap into.
        Control<QListWidget>(Form, "PageList")->setCurrentRow(2);
        // Row 2 is the Downloads page; events are processed so its layout runs before the label's
        // height is measured.
        QCoreApplication::processEvents();
        EXPECT_TRUE(refusals->isVisible());
        EXPECT_GE(refusals->height(), refusals->heightForWidth(refusals->width()));
        // Replacing the text with an accepted option hides the label at once, without Save.
        Control<QLineEdit>(Form, "ExtraEngineOptionsEdit")->setText(QStringLiteral("--limit-rate 2M"));
        EXPECT_TRUE(refusals->isHidden());
        Form.reject();
    });
}

TEST_F(SettingsFormTest, TheRuntimeLineNamesTheRuntimeAndOffersDenoOnlyWithoutOne)
{
    OpenSettings([&](TSettingsForm& Form) {
        auto* line = Control<QLabel>(Form, "JsRuntimeLabel");
        auto* install = Control<QPushButton>(Form, "InstallDenoBtn");
        // SetJsRuntime takes the runtime's description, whether one was found, and an installer;
        // with a runtime found the install button stays hidden.
        Form.SetJsRuntime(QStringLiteral("deno 2.1.4 (/u/deno)"), true, [](bool&) { return QString(); });
        EXPECT_EQ(line->text(), QStringLiteral("JavaScript runtime: deno 2.1.4 (/u/deno)"));
        EXPECT_TRUE(install->isHidden());
        int installs = 0;
        // The installer sets Found and returns the new description; one click runs it once, and
        // the line and the button follow what it returned.
        Form.SetJsRuntime(QStringLiteral("none found"), false, [&](bool& Found) {
            ++installs;
            Found = true;
            return QStringLiteral("deno 2.2.0 (/data/deno)");
        });
        EXPECT_EQ(line->text(), QStringLiteral("JavaScript runtime: none found"));
        EXPECT_FALSE(install->isHidden());
        install->click();
        EXPECT_EQ(installs, 1);
        EXPECT_EQ(line->text(), QStringLiteral("JavaScript runtime: deno 2.2.0 (/data/deno)"));
        EXPECT_TRUE(install->isHidden());
        Form.reject();
    });
}

// The button runs the installation against the release sources, behind the progress dialog that
// takes clicks over the settings, and the line then names the deno it installed.
TEST_F(SettingsFormTest, InstallDenoInstallsTheLatestReleaseAndTheLineNamesIt)
{
    TLoopbackHttpServer server;
    // Both base addresses point at the loopback server, so the release lookup and the download are
    // both answered by it.
    const QByteArray base = server.Url(QString()).toUtf8();
    const TEnvironmentValue api("NORVAN_CODEHOSTINGAPIBASE", base);
    const TEnvironmentValue web("NORVAN_CODEHOSTINGWEBBASE", base);
    // No runtime on PATH.
    const TEnvironmentValue path("PATH", QFile::encodeName(TTestEnvironment::NewFolder(QStringLiteral("path"))));
    // Publishes release v2.1.4 on the server from a new folder, before the window is started again
    // below with this environment in force.
    TDenoRelease::Publish(server, TTestEnvironment::NewFolder(QStringLiteral("served")), QStringLiteral("v2.1.4"));
    StartWindow();
    const QString deno = FForm->Session().Folders().AppDataFolder + QStringLiteral("deno");

    OpenSettings([&](TSettingsForm& Form) {
        auto* line = Control<QLabel>(Form, "JsRuntimeLabel");
        auto* install = Control<QPushButton>(Form, "InstallDenoBtn");
        EXPECT_EQ(line->text(), QStringLiteral("JavaScript runtime: none found"));
        ASSERT_FALSE(install->isHidden());
        bool shownModal = false;
        // Polled every 2 ms during the click. The timer fires only while click() lets events run,
        // so shownModal turns true only if a visible, modal progress window with an enabled Abort
        // button was up while the install ran.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            const auto* progress = FForm->findChild<TProgressForm*>();
            if (progress && progress->isVisible() && progress->isModal() &&
                progress->findChild<QPushButton*>(QStringLiteral("AbortBtn"))->isEnabled())
                shownModal = true;
        });
        watch.start(2);

        install->click();

        EXPECT_TRUE(shownModal);
        EXPECT_EQ(line->text(), QStringLiteral("JavaScript runtime: deno 2.1.4 (%1)").arg(deno));
        EXPECT_TRUE(install->isHidden());
        // The installed file lies in the application data folder and is executable by its owner.
        EXPECT_TRUE(QFile::permissions(deno) & QFile::ExeOwner);
        Form.reject();
    });
    // The installation is also reported in the main window's log.
    EXPECT_TRUE(FWindow->LogLines().contains(QStringLiteral("0:deno v2.1.4 is installed.")))
        << FWindow->LogLines().join(QLatin1Char('\n')).toStdString();
}

TEST_F(SettingsFormTest, AnUnknownStoredLanguageSelectsNothingAndIsKeptBySave)
{
    WriteFile(SettingsFile(), ReadFile(SettingsFile()) + "PreferedSubLang=xx-unknown\n");
    OpenSettings([&](TSettingsForm& Form) {
        // A code not among the known languages selects no entry, while the list still offers more
        // than ten, led by the session's first known language.
        EXPECT_EQ(Control<QComboBox>(Form, "PreferedLangList")->currentIndex(), -1);
        EXPECT_GT(Control<QComboBox>(Form, "PreferedLangList")->count(), 10);
        EXPECT_EQ(Control<QComboBox>(Form, "PreferedLangList")->itemText(0), FForm->Session().KnownLangCodes()[0].Name);
        Click(Form, "SaveBtn");
    });
    // Save keeps the unknown code as stored instead of clearing it or writing the code of some
    // entry.
    EXPECT_EQ(StoredKeys().value("General/PreferedSubLang"), QStringLiteral("xx-unknown"));
}

TEST_F(SettingsFormTest, TheAccountFieldsFollowTheirBox)
{
    OpenSettings([&](TSettingsForm& Form) {
        auto* box = Control<QCheckBox>(Form, "UserPassBtn");
        auto* user = Control<QLineEdit>(Form, "UserEdit");
        auto* password = Control<QLineEdit>(Form, "PasswordEdit");
        // The box starts unchecked with both fields disabled; each click toggles both fields, and
        // the password is masked.
        EXPECT_FALSE(box->isChecked());
        EXPECT_FALSE(user->isEnabled());
        EXPECT_FALSE(password->isEnabled());
        box->click();
        EXPECT_TRUE(user->isEnabled());
        EXPECT_TRUE(password->isEnabled());
        EXPECT_EQ(password->echoMode(), QLineEdit::Password);
        box->click();
        EXPECT_FALSE(user->isEnabled());
        // Label10 holds the note on where the password is kept; in this test it is the file note.
        EXPECT_EQ(Control<QLabel>(Form, "Label10")->text(), TSettingsForm::kPasswordInFileNote);
        Form.reject();
    });
}

TEST_F(SettingsFormTest, TheNoteUnderThePasswordSaysWhereItIsKept)
{
    // A credential store in memory; Running false stands for a desktop without one.
    class TStore : public ISecretStore {
    public:
        bool Running = true;
        // Read answers NotFound while Running, which the cases below treat as a working store, and
        // Unavailable otherwise; Write and Remove always answer Unavailable.
        TResult Read(const QString&, QString&, QString& ErrorMsg) override
        {
            ErrorMsg = QStringLiteral("no store");
            return Running ? TResult::NotFound : TResult::Unavailable;
        }
        TResult Write(const QString&, const QString&, QString&) override { return TResult::Unavailable; }
        TResult Remove(const QString&, QString&) override { return TResult::Unavailable; }
    };
    const struct {
        bool HasStore;
        bool Running;
        QString Note;
    } cases[] = {
        {true, true, TSettingsForm::kPasswordInStoreNote},
        {true, false, TSettingsForm::kPasswordInFileNote},
        {false, false, TSettingsForm::kPasswordInFileNote},
    };
    // Each case builds its own manager over the same settings file and a window on the stack. The
    // store is handed over only when HasStore; otherwise it is freed at the end of the turn. Only
    // a running store gives the store note.
    for (const auto& c : cases) {
        auto store = std::make_unique<TStore>();
        store->Running = c.Running;
        TSettingsManager manager(SettingsFile(), TSettingsManager::CreateDefaultSettings(),
                                 c.HasStore ? std::move(store) : nullptr);
        TSettingsForm form(manager, FForm->Session().FormatDataAccess(), FInteraction,
                           FForm->Session().KnownLangCodes(), {}, FForm);
        form.show();
        EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("Label10"))->text(), c.Note);
    }
}

TEST_F(SettingsFormTest, UpAndDownMoveTheSelectedFormatInTheCatalogue)
{
    const QStringList shipped = CatalogueTitles();
    ASSERT_GT(shipped.size(), 3);
    OpenSettings([&](TSettingsForm& Form) {
        auto* list = Control<QListWidget>(Form, "PreferedFormatList");
        EXPECT_EQ(Entries(list), shipped);
        EXPECT_EQ(Selected(list), 0) << "the first entry is selected on show";

        // Up on the first title, Down with nothing selected: nothing.
        Click(Form, "MoveSelectedFormatUpBtn");
        EXPECT_EQ(Entries(list), shipped);
        EXPECT_EQ(Selected(list), 0);
        list->clearSelection();
        Click(Form, "MoveSelectedFormatDownBtn");
        EXPECT_EQ(Entries(list), shipped);

        // Down on the first: it swaps with the second, in the database and in the catalogue.
        list->setCurrentRow(0);
        Click(Form, "MoveSelectedFormatDownBtn");
        QStringList moved = shipped;
        moved.swapItemsAt(0, 1);
        EXPECT_EQ(Entries(list), moved);
        EXPECT_EQ(Selected(list), 1);
        EXPECT_EQ(CatalogueTitles(), moved);
        TFormatDataAccess fromDisk(FForm->Session().ToolPaths().DbFilePath);
        fromDisk.LoadData();
        EXPECT_EQ(fromDisk.InterfaceFormats()[0]->Text(), shipped[1]);

        // Up brings it back.
        Click(Form, "MoveSelectedFormatUpBtn");
        EXPECT_EQ(Entries(list), shipped);
        EXPECT_EQ(Selected(list), 0);

        // Down on the last title: the order stays and nothing is selected.
        list->setCurrentRow(list->count() - 1);
        Click(Form, "MoveSelectedFormatDownBtn");
        EXPECT_EQ(Entries(list), shipped);
        EXPECT_EQ(Selected(list), -1);
        Click(Form, "CancelBtn");
    });
    // Close does not undo the database.
    EXPECT_EQ(CatalogueTitles(), shipped);
}

TEST_F(SettingsFormTest, ResetAsksThenWritesTheDefaultsAndShowsTheCatalogueInIdOrder)
{
    const QStringList shipped = CatalogueTitles();
    const QByteArray before = ReadFile(SettingsFile());
    // The first Reset is answered No and the second Yes.
    FInteraction.Answers = {IUserInteraction::TAnswer::No, IUserInteraction::TAnswer::Yes};
    OpenSettings([&](TSettingsForm& Form) {
        auto* list = Control<QListWidget>(Form, "PreferedFormatList");
        // Two moves, so the stored order is no longer the Id order.
        list->setCurrentRow(0);
        Click(Form, "MoveSelectedFormatDownBtn");
        Click(Form, "MoveSelectedFormatDownBtn");
        // Two Downs carry the first title from row 0 to row 2.
        ASSERT_EQ(Entries(list).at(2), shipped[0]);
        Control<QLineEdit>(Form, "ProxyEdit")->setText(QStringLiteral("http://typed:2"));

        // No: nothing happens.
        Click(Form, "ResetBtn");
        EXPECT_EQ(ReadFile(SettingsFile()), before);
        EXPECT_EQ(Entries(list).at(2), shipped[0]);

        // Yes: the defaults, saved, and the catalogue in Id order at once; the window stays.
        Click(Form, "ResetBtn");
        // The catalogue comes back in its shipped order, which is the Id order, with row 0
        // selected. The typed proxy is cleared, and update checks and English return as defaults.
        EXPECT_EQ(Entries(list), shipped);
        EXPECT_EQ(Selected(list), 0);
        EXPECT_TRUE(Form.isVisible());
        EXPECT_EQ(Control<QLineEdit>(Form, "ProxyEdit")->text(), QString());
        EXPECT_TRUE(Control<QCheckBox>(Form, "CheckUpdateBtn")->isChecked());
        EXPECT_EQ(Control<QComboBox>(Form, "PreferedLangList")->currentText(), QStringLiteral("English"));
        Click(Form, "CancelBtn");
    });
    // One question per Reset click, and only the first is checked. The written defaults include a
    // process count equal to the machine's ideal thread count, and the catalogue keeps its Id
    // order after Cancel.
    ASSERT_EQ(FInteraction.Messages.size(), 2);
    EXPECT_EQ(FInteraction.Messages[0].Text, QStringLiteral("Reset all settings to defaults?"));
    EXPECT_EQ(FInteraction.Messages[0].Caption, QStringLiteral("Confirm"));
    EXPECT_EQ(FInteraction.Messages[0].Icon, IUserInteraction::TIcon::Question);
    EXPECT_EQ(FInteraction.Messages[0].Buttons, IUserInteraction::TButtons::YesNo);
    const QMap<QString, QString> keys = StoredKeys();
    EXPECT_EQ(keys.value("General/OutputFolderPath"), TSettingsManager::CreateDefaultSettings()->OutputFolderPath);
    EXPECT_EQ(keys.value("General/CheckUpdateAtStart"), QStringLiteral("1"));
    EXPECT_EQ(keys.value("General/ProcessCount"), QString::number(QThread::idealThreadCount()));
    EXPECT_EQ(CatalogueTitles(), shipped);
}

TEST_F(SettingsFormTest, TheSkinChangesAtOnceAndReachesTheFileOnlyBySave)
{
    const QColor light = QApplication::palette().color(QPalette::Window);
    OpenSettings([&](TSettingsForm& Form) {
        auto* skins = Control<QComboBox>(Form, "SkinList");
        EXPECT_EQ(skins->currentText(), QStringLiteral("Light"));
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
        // signal is emitted by hand to act as one.
        skins->setCurrentIndex(1);
        emit skins->activated(1);
        Click(Form, "CancelBtn");
    });
    // The look changed at once and stays after Cancel, with a window background darker than the
    // light one recorded before.
    EXPECT_EQ(FForm->SkinName(), QStringLiteral("Fluent Night (internal)"));
    EXPECT_LT(QApplication::palette().color(QPalette::Window).lightness(), light.lightness());
    EXPECT_FALSE(StoredKeys().contains(QStringLiteral("General/SkinIndex"))) << "Close kept the file as it was";
}

// The window follows the settings through the store's signal: what Save writes, and a settings.ini
// that another hand changed once it is read; Cancel changes nothing.
TEST_F(SettingsFormTest, TheWindowFollowsSavedSettingsAndNothingAfterCancel)
{
    // The kept list exists and is on before the settings window opens.
    ASSERT_NE(FForm->VideoList().KeptList(), nullptr);
    ASSERT_TRUE(FForm->VideoList().KeptList()->Enabled());
    OpenSettings([&](TSettingsForm& Form) {
        Control<QCheckBox>(Form, "KeepListBtn")->setChecked(false);
        Click(Form, "CancelBtn");
    });
    // Cancel left the kept list on; only Save turns it off.
    EXPECT_TRUE(FForm->VideoList().KeptList()->Enabled());
    OpenSettings([&](TSettingsForm& Form) {
        Control<QCheckBox>(Form, "KeepListBtn")->setChecked(false);
        Click(Form, "SaveBtn");
    });
    EXPECT_FALSE(FForm->VideoList().KeptList()->Enabled());

    // ChangeSettings writes new settings.ini content; once it is read, both the kept list and the
    // skin follow it without the settings window.
    FWindow->ChangeSettings(QStringLiteral("KeepList=1\nSkinIndex=1\n"));
    EXPECT_TRUE(FForm->VideoList().KeptList()->Enabled());
    EXPECT_EQ(FForm->SkinName(), QStringLiteral("Fluent Night (internal)"));
}

TEST_F(SettingsFormTest, TheFileTypeButtonRegistersExportFiles)
{
    // The package file is looked for under the test root and must not exist before the button is
    // pressed.
    const QString package = FRoot + QStringLiteral("/data/mime/packages/NYDFile.xml");
    ASSERT_FALSE(QFile::exists(package));
    OpenSettings([&](TSettingsForm& Form) {
        Click(Form, "AsscBtn");
        Form.reject();
    });
    // The written package claims the export files' pattern *.nvf.
    EXPECT_TRUE(QString::fromUtf8(ReadFile(package)).contains(QStringLiteral("*.nvf")));
}
