// The settings window and the language: its texts go through tr(), and Settings → General lists the
// languages, keeping the one chosen in settings.ini.
#include "base/Utils.IniFile.h"
#include "base/Utils.LanguageChoice.h"
#include "base/Utils.TranslationLoader.h"
#include "common/ModalWindow.h"
#include "common/PseudoTranslation.h"
#include "common/ShippedLanguage.h"
#include "common/StartedWindowTest.h"
#include "maintenance/Types.EximData.h"
#include "model/Manager.Settings.h"
#include "model/Types.Settings.h"
#include "model/Types.VideoInfo.h"
#include "shell/Main.Session.h"
#include "shell/ui/UI.Main.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoListView.h"
#include "videolist/ui/UI.VideoRowLayout.h"
#include "videolist/ui/UI.VideoUIItem.h"
#include "windows/UI.Settings.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

class SettingsLanguageTest : public TStartedWindowTest {
protected:
    void SetUp() override
    {
        MakeFolders(QStringLiteral("settings-language"));
        PrepareInstall();
        StartWindow();
    }

    // Opens Settings; Act gets the window and must close it.
    void OpenSettings(const std::function<void(TSettingsForm&)>& Act)
    {
        QAction* action = FForm->findChild<QAction*>(QStringLiteral("SettingsBtn"));
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(WhenModal<TSettingsForm>([action] { action->trigger(); }, Act));
    }
    static QComboBox* LanguageList(TSettingsForm& Form)
    {
        auto* list = Form.findChild<QComboBox*>(QStringLiteral("LanguageList"));
        EXPECT_NE(list, nullptr);
        return list;
    }
    static void Click(TSettingsForm& Form, const char* Name)
    {
        Form.findChild<QPushButton*>(QLatin1String(Name))->click();
    }
    // [General] Language as settings.ini holds it.
    QString StoredLanguage() const
    {
        TIniFile ini(FForm->Session().Folders().AppDataFolder + QStringLiteral("settings.ini"));
        ini.Load();
        return ini.ReadString(QStringLiteral("General"), QStringLiteral("Language"), QStringLiteral("(none)"));
    }
};

} // namespace

// Made under the pseudo-translation, the window shows no text of ours that missed tr().
TEST_F(SettingsLanguageTest, EveryTextOfTheWindowGoesThroughTr)
{
    TPseudoTranslation pseudo;
    ASSERT_EQ(pseudo.ErrorMsg(), QString());
    OpenSettings([&](TSettingsForm& Form) {
        // What stays as it is: a button's dots, an example of options and the form of a proxy's address.
        const QStringList kept{QStringLiteral("..."), QStringLiteral("--limit-rate 2M --embed-subs"),
                               QStringLiteral("http://user:password@host:port")};
        EXPECT_EQ(TPseudoTranslation::UntranslatedTexts(Form, kept).join(QLatin1Char('\n')).toStdString(), "");
        Click(Form, "CancelBtn");
    });
}

// In each language the program ships, every page of the window shows none of its texts in English.
TEST_F(SettingsLanguageTest, InEachShippedLanguageNoEnglishIsLeft)
{
    ASSERT_GE(TShippedLanguage::Languages().size(), 5);
    const QStringList kept{QStringLiteral("..."), QStringLiteral("--limit-rate 2M --embed-subs"),
                           QStringLiteral("http://user:password@host:port")};
    for (const QString& language : TShippedLanguage::Languages()) {
        const TShippedLanguage shipped(language);
        ASSERT_EQ(shipped.ErrorMsg(), QString()) << language.toStdString();
        OpenSettings([&](TSettingsForm& Form) {
            EXPECT_EQ(shipped.EnglishTexts(Form, kept).join(QLatin1Char('\n')).toStdString(), "")
                << language.toStdString();
            Click(Form, "CancelBtn");
        });
    }
    TPseudoTranslation::ServeLanguageChange();
}

// Every language by its own name after the system's; what is chosen is kept, one this build lacks
// too, rather than lost at the next save.
TEST_F(SettingsLanguageTest, TheListOffersTheSystemsThenEachLanguageByItsOwnNameAndKeepsTheChoice)
{
    const auto entries = [](QComboBox* List) {
        QStringList texts;
        for (int i = 0; i < List->count(); ++i)
            texts.append(List->itemText(i) + QLatin1Char('=') + List->itemData(i).toString());
        return texts;
    };
    QStringList offered{QStringLiteral("System default=")};
    for (const QString& language : TTranslationLoader::AvailableLanguagesIn())
        offered.append(LanguageNativeName(language) + QLatin1Char('=') + language);
    ASSERT_TRUE(offered.contains(QStringLiteral("English=en")));
    OpenSettings([&](TSettingsForm& Form) {
        QComboBox* list = LanguageList(Form);
        EXPECT_EQ(entries(list), offered);
        EXPECT_EQ(list->currentIndex(), 0);
        list->setCurrentIndex(list->findData(QStringLiteral("en")));
        Click(Form, "SaveBtn");
    });
    EXPECT_EQ(StoredLanguage(), QStringLiteral("en"));
    EXPECT_EQ(FForm->Session().SettingsManager().Settings().Language, QStringLiteral("en"));

    // Stored by a build that has it.
    TSettingsManager& store = FForm->Session().SettingsManager();
    store.Settings().Language = QStringLiteral("xx_YY");
    store.Save();
    OpenSettings([&](TSettingsForm& Form) {
        QComboBox* list = LanguageList(Form);
        EXPECT_EQ(list->currentData().toString(), QStringLiteral("xx_YY"));
        EXPECT_EQ(list->count(), offered.size() + 1);
        Click(Form, "SaveBtn");
    });
    EXPECT_EQ(StoredLanguage(), QStringLiteral("xx_YY"));
    OpenSettings([&](TSettingsForm& Form) {
        LanguageList(Form)->setCurrentIndex(0);
        Click(Form, "SaveBtn");
    });
    EXPECT_EQ(StoredLanguage(), QString());
}

// A language chosen in Settings turns the open main window at once, menus and rows; Arabic mirrors
// it, and a row's Latin title keeps its own order inside the right-to-left row. With
// NORVAN_SCREENSHOT_DIR set, the window is saved there in each language, for the eye.
TEST_F(SettingsLanguageTest, ALanguageChosenTurnsTheOpenWindowAtOnceAndArabicMirrorsIt)
{
    auto video = std::make_unique<TVideoInfo>();
    video->SetTitle(QStringLiteral("Big Buck Bunny (2008) - 1080p"));
    TEximData record(std::move(video), QByteArray());
    List().AddImportedVideo(record);
    const auto commandTexts = [this] {
        QStringList texts;
        for (const QMenu* menu : FForm->findChildren<QMenu*>())
            texts.append(menu->title());
        for (const QAction* action : FForm->findChildren<QAction*>())
            texts.append(action->text());
        return texts;
    };
    const QString shots = qEnvironmentVariable("NORVAN_SCREENSHOT_DIR");
    for (const char* language : {"fr", "ar", "de"}) {
        SCOPED_TRACE(language);
        OpenSettings([&](TSettingsForm& Form) {
            QComboBox* list = LanguageList(Form);
            list->setCurrentIndex(list->findData(QString::fromUtf8(language)));
            Click(Form, "SaveBtn");
        });
        TPseudoTranslation::ServeLanguageChange();
        const bool arabic = QLatin1String(language) == QLatin1String("ar");
        EXPECT_EQ(FForm->layoutDirection(), arabic ? Qt::RightToLeft : Qt::LeftToRight);
        const TShippedLanguage shipped(QString::fromUtf8(language));
        EXPECT_EQ(shipped.English(commandTexts()).join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_EQ(shipped.English({TVideoRowLayout::Caption(Row(0), TVideoRowLayout::TPart::StateLabel)}),
                  QStringList());
        // The title isolated, so the row's direction cannot reorder it; the picture on the row's
        // leading side: the right in Arabic.
        EXPECT_EQ(Row(0).ShownTitleText(), QStringLiteral("[00:00:00] \u2068Big Buck Bunny (2008) - 1080p\u2069"));
        const QRect row = FForm->VideoListView().visualRect(FForm->VideoListView().Model().index(0));
        const QRect preview = FForm->VideoListView().PartRect(0, TVideoRowLayout::TPart::Preview);
        EXPECT_EQ(preview.center().x() > row.center().x(), arabic);
        if (!shots.isEmpty()) {
            const QString file = QDir(shots).filePath(QStringLiteral("main-%1.png").arg(QLatin1String(language)));
            EXPECT_TRUE(FForm->grab().save(file));
        }
    }
    OpenSettings([&](TSettingsForm& Form) {
        LanguageList(Form)->setCurrentIndex(LanguageList(Form)->findData(QStringLiteral("en")));
        Click(Form, "SaveBtn");
    });
    TPseudoTranslation::ServeLanguageChange();
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}
