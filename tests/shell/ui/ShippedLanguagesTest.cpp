// The languages the program ships, as a user of each meets the main window: no text of ours left in
// English (a failed row's reason included, the engine's own words as the engine wrote them), and
// counted texts in each language's plural forms.
#include "common/PseudoTranslation.h"
#include "common/ShippedLanguage.h"
#include "common/StartedWindowTest.h"
#include "maintenance/Manager.Presets.h"
#include "maintenance/Types.EximData.h"
#include "maintenance/Types.KeptRowState.h"
#include "model/Types.PresetList.h"
#include "model/Types.VideoInfo.h"
#include "process/Process.Downloader.h"
#include "process/Process.EngineConfigFile.h"
#include "process/Process.RowTexts.h"
#include "shell/Main.Session.h"
#include "shell/ui/UI.Main.h"
#include "shell/ui/UI.VideoListModel.h"
#include "shell/ui/UI.VideoRowLayout.h"
#include "shell/ui/UI.VideoUIItem.h"
#include "windows/UI.Subscribe.h"
#include "windows/UI.Subscriptions.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

using TPart = TVideoRowLayout::TPart;

const QString kEngineError = QStringLiteral("ERROR: [generic] abc: Unable to download webpage: HTTP Error 404");

class ShippedLanguagesTest : public TStartedWindowTest {
protected:
    void SetUp() override
    {
        MakeFolders(QStringLiteral("shipped-languages"));
        PrepareInstall();
        StartWindow();
        // Rows as the kept list brings them back: idle, failed for the program's reasons and for
        // the engine's, and done with its chapter files.
        const QStringList messages = {
            QString(),
            TDownloadProcess::StallMessage(600),
            TRowTexts::English(
                TEngineConfigFile::kCookiesUnreadable,
                {QStringLiteral("/home/u/c.txt"), QString::fromUtf8(TEngineConfigFile::kCookiesTooLarge)}),
            kEngineError,
            TRowTexts::English(TDownloadProcess::kDoneChapterFiles, {QStringLiteral("\"/home/u/Videos\"")}, 3),
        };
        for (const QString& message : messages) {
            auto video = std::make_unique<TVideoInfo>();
            video->SetTitle(QStringLiteral("A clip"));
            TEximData record(std::move(video), QByteArray());
            List().AddImportedVideo(record);
            if (message.isEmpty())
                continue;
            TKeptRowState state;
            state.Kind =
                message.startsWith(QStringLiteral("Done")) ? TKeptRowState::TKind::Done : TKeptRowState::TKind::Failed;
            state.Message = message;
            Row(List().Count() - 1).RestoreKeptState(state);
        }
    }

    // The captions of the window's commands and menus.
    QStringList CommandTexts() const
    {
        QStringList texts;
        for (const QAction* action : FForm->findChildren<QAction*>())
            if (!action->isSeparator())
                texts.append(action->text());
        for (const QMenu* menu : FForm->findChildren<QMenu*>())
            texts.append(menu->title());
        return texts;
    }
    // What the rows show of their own: buttons' names, hints and captions, and their state.
    QStringList RowTexts() const
    {
        QStringList texts;
        for (int i = 0; i < List().Count(); ++i) {
            for (const TPart part : {TPart::FormatBtn, TPart::PartBtn, TPart::DownloadBtn, TPart::DeleteBtn})
                texts << TVideoRowLayout::Name(part) << TVideoRowLayout::Hint(Row(i), part);
            for (const TPart part : {TPart::PresetBtn, TPart::FormatBtn, TPart::SubtitleBtn, TPart::EncodingBtn,
                                     TPart::PartBtn, TPart::StateLabel})
                texts << TVideoRowLayout::Caption(Row(i), part);
        }
        return texts;
    }
};

} // namespace

TEST_F(ShippedLanguagesTest, InEachLanguageTheWindowItsCommandsAndItsRowsShowNoEnglish)
{
    ASSERT_GE(TShippedLanguage::Languages().size(), 5);
    FForm->BatchAddForm();
    TSubscriptionsForm& subscriptions = FForm->SubscriptionsForm();
    for (const QString& language : TShippedLanguage::Languages()) {
        SCOPED_TRACE(language.toStdString());
        const TShippedLanguage shipped(language);
        ASSERT_EQ(shipped.ErrorMsg(), QString());
        const QStringList kept{FForm->windowTitle(), FForm->StatusText(0)};
        EXPECT_EQ(shipped.EnglishTexts(*FForm, kept).join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_EQ(shipped.English(CommandTexts()).join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_EQ(shipped.English(RowTexts()).join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_FALSE(shipped.IsEnglish(FForm->StatusText(1))) << FForm->StatusText(1).toStdString();
        // The subscriptions' windows.
        EXPECT_EQ(shipped.EnglishTexts(subscriptions).join(QLatin1Char('\n')).toStdString(), "");
        TSubscribeForm subscribe(FForm->Session().Subscriptions(), FForm->Session().Presets().List(), FForm);
        subscribe.ForNew(QString());
        EXPECT_EQ(
            shipped.EnglishTexts(subscribe, {QStringLiteral("https://...")}).join(QLatin1Char('\n')).toStdString(), "");
        // The reasons were shown, in the language's words with the values in their places.
        const QString cookies = TVideoRowLayout::Caption(Row(2), TPart::StateLabel);
        EXPECT_TRUE(cookies.contains(QStringLiteral("/home/u/c.txt")) && cookies.contains(QStringLiteral("64")))
            << cookies.toStdString();
        EXPECT_TRUE(TVideoRowLayout::Caption(Row(1), TPart::StateLabel).contains(QStringLiteral("10")));
        EXPECT_TRUE(TVideoRowLayout::Caption(Row(4), TPart::StateLabel).contains(QStringLiteral("/home/u/Videos")));
        // The engine's words as it wrote them.
        EXPECT_EQ(TVideoRowLayout::Caption(Row(3), TPart::StateLabel), kEngineError);
        // What the row keeps stays English.
        EXPECT_EQ(Row(1).StateText(), QStringLiteral("No progress for 10 minutes."));
    }
    TPseudoTranslation::ServeLanguageChange();
    EXPECT_EQ(TVideoRowLayout::Caption(Row(1), TPart::StateLabel), QStringLiteral("No progress for 10 minutes."));
}

// The subscriptions' windows show no text of ours that missed tr().
TEST_F(ShippedLanguagesTest, TheSubscriptionsWindowsShowNoTextOutsideTr)
{
    TPseudoTranslation pseudo;
    ASSERT_EQ(pseudo.ErrorMsg(), QString());
    TPseudoTranslation::ServeLanguageChange();
    TSubscriptionsForm& subscriptions = FForm->SubscriptionsForm();
    EXPECT_EQ(TPseudoTranslation::UntranslatedTexts(subscriptions).join(QLatin1Char('\n')).toStdString(), "");
    TSubscribeForm subscribe(FForm->Session().Subscriptions(), FForm->Session().Presets().List(), FForm);
    subscribe.ForNew(QString());
    // Its standard buttons are Qt's, which Qt's own catalogue translates.
    EXPECT_EQ(TPseudoTranslation::UntranslatedTexts(subscribe, {QStringLiteral("OK"), QStringLiteral("Cancel")})
                  .join(QLatin1Char('\n'))
                  .toStdString(),
              "");
}

// The counted texts of the status bar, the batch and a row take the plural form each language's
// rule picks for the count (Arabic has six), as the language's file writes it.
TEST(ShippedLanguagePlurals, EachCountTakesItsLanguagesForm)
{
    const struct {
        const char* Language;
        // The form for 0, 1, 2, 5, 11, 21 and 101.
        int Forms[7];
    } languages[] = {
        {"de", {1, 0, 1, 1, 1, 1, 1}},
        {"fr", {0, 0, 1, 1, 1, 1, 1}},
        {"ar", {0, 1, 2, 3, 4, 4, 5}},
    };
    const int counts[] = {0, 1, 2, 5, 11, 21, 101};
    const struct {
        const char* Context;
        const char* Source;
    } texts[] = {
        {"TMainForm", "%n active download(s), Speed: %1/s"},
        {"TMainForm", "Found %n videos"},
        {"TMainForm", "Download these %n videos with:"},
        {"TVideoRow", TDownloadProcess::kNoProgressMinutes},
    };
    for (const auto& language : languages) {
        const TShippedLanguage shipped(QString::fromUtf8(language.Language));
        ASSERT_EQ(shipped.ErrorMsg(), QString()) << language.Language;
        for (const auto& text : texts) {
            const QStringList forms = shipped.Forms(QString::fromUtf8(text.Context), QString::fromUtf8(text.Source));
            ASSERT_GT(forms.size(), *std::max_element(std::begin(language.Forms), std::end(language.Forms)))
                << language.Language << ": " << text.Source;
            for (size_t i = 0; i < std::size(counts); ++i) {
                const QString expected =
                    QString(forms[language.Forms[i]]).replace(QStringLiteral("%n"), QString::number(counts[i]));
                EXPECT_EQ(QCoreApplication::translate(text.Context, text.Source, nullptr, counts[i]), expected)
                    << language.Language << ": " << text.Source << " " << counts[i];
            }
        }
    }
    TPseudoTranslation::ServeLanguageChange();
}
