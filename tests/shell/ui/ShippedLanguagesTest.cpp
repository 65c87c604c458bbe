// The languages the program ships, as a user of each meets the main window: no text of ours left in
// English (a failed row's reason included, the engine's own words as the engine wrote them), and
// counted texts in each language's plural forms.
#include "common/ComboEntries.h"
#include "common/FakeEngineWindowTest.h"
#include "common/PseudoTranslation.h"
#include "common/ShippedLanguage.h"
#include "common/StartedWindowTest.h"
#include "maintenance/Manager.Presets.h"
#include "maintenance/Types.EximData.h"
#include "model/Types.KeptRowState.h"
#include "model/Types.PresetList.h"
#include "model/Types.VideoInfo.h"
#include "process/Process.Downloader.h"
#include "process/Process.EngineConfigFile.h"
#include "process/Process.RowTexts.h"
#include "shell/Main.Session.h"
#include "shell/ui/UI.Main.h"
#include "subscriptions/ui/UI.Subscribe.h"
#include "subscriptions/ui/UI.Subscriptions.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoRowLayout.h"
#include "videolist/ui/UI.VideoUIItem.h"
#include "windows/UI.EncodingSelection.h"
#include "windows/UI.SubtitleSelection.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>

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

namespace {

// Rows as the engine gives them, with every chooser set: what the row shows then comes from data
// (the format catalogue, the conversion templates, the languages' names).
class ShippedLanguagesDataTest : public TFakeEngineWindowTest {
protected:
    void SetUp() override
    {
        StartWithFakeEngine(QStringLiteral("shipped-languages-data"));
        WriteDump(QStringLiteral("clip1"),
                  QStringLiteral(R"({"id":"clip1","fulltitle":"A clip","duration":65,"formats":[)"
                                 R"({"format_id":"140"},{"format_id":"251"},{"format_id":"18"},)"
                                 R"({"format_id":"137"},{"format_id":"248"}],"subtitles":{)"
                                 R"("en":[{"ext":"vtt"}],"de":[{"ext":"vtt"}],"fr":[{"ext":"vtt"}],)"
                                 R"("ar":[{"ext":"vtt"}],"zh-Hans":[{"ext":"vtt"}]}})"));
        FInteraction.InputReplies = {QStringLiteral("https://www.example.com/watch?v=clip1"),
                                     QStringLiteral("https://www.example.com/watch?v=clip1")};
        FForm->A2Click();
        FForm->A2Click();
        ASSERT_EQ(List().Count(), 2) << LogText().toStdString();
        // The first: a video with German subtitles and a conversion; the second: audio, no
        // subtitles, not converted.
        TVideoUIItem& first = Row(0);
        first.HandleSubtitleSelected(SubtitleIndex(0, QStringLiteral("de")));
        ASSERT_GT(first.EncodingTemplates().size(), 1u);
        first.HandleEncodingSelected(1);
        TVideoUIItem& second = Row(1);
        for (size_t i = 0; i < List().Info(1).InterfaceFormats().size(); ++i)
            if (List().Info(1).InterfaceFormats()[i]->InterfaceFormatType() == iftAudio) {
                second.HandleFormatSelected(static_cast<int>(i));
                break;
            }
        second.HandleSubtitleSelected(0);
        FForm->resize(1000, FForm->height());
        Settle();
    }

    int SubtitleIndex(int RowIndex, const QString& Code) const
    {
        const QList<TSubtitleItem>& subtitles = List().Info(RowIndex).Subtitles();
        for (qsizetype i = 0; i < subtitles.size(); ++i)
            if (subtitles[i].Code == Code)
                return static_cast<int>(i);
        return -1;
    }
    // The entries of a chooser's list.
    static QStringList Entries(QWidget& Chooser, const char* ListName)
    {
        const auto* list = Chooser.findChild<QComboBox*>(QLatin1String(ListName));
        return list ? ComboEntries(*list) : QStringList();
    }
    // The buttons of the rows whose captions are drawn cut, as "row: caption".
    QStringList CutCaptions() const
    {
        QStringList cut;
        const TVideoListView& view = FForm->VideoListView();
        for (int i = 0; i < List().Count(); ++i)
            for (const TPart part : TVideoRowLayout::kButtons) {
                if (!TVideoRowLayout::IsVisible(Row(i), part))
                    continue;
                const QString caption = TVideoRowLayout::Caption(Row(i), part);
                if (TVideoRowLayout::FittedCaption(caption, view.PartRect(i, part), view.fontMetrics()) != caption)
                    cut.append(QStringLiteral("%1: %2").arg(i).arg(caption));
            }
        return cut;
    }
    // The tool bar's buttons left out for want of room, and the status bar's texts cut.
    QStringList CutBars() const
    {
        QStringList cut;
        const auto* toolBar = FForm->findChild<QToolBar*>(QStringLiteral("TopToolBar"));
        for (QAction* action : toolBar->actions())
            if (QWidget* button = toolBar->widgetForAction(action);
                button && action->isVisible() && !action->isSeparator())
                if (!button->isVisible() || button->width() < button->sizeHint().width())
                    cut.append(action->text());
        for (const QLabel* panel : FForm->statusBar()->findChildren<QLabel*>())
            if (panel->isVisible() &&
                panel->contentsRect().width() < panel->fontMetrics().horizontalAdvance(panel->text()))
                cut.append(panel->text());
        return cut;
    }
};

} // namespace

TEST_F(ShippedLanguagesDataTest, InEachLanguageTheRowsChoicesAndTheChoosersListsAreTranslatedAndWhole)
{
    const struct {
        const char* Language;
        QString German;
    } expected[] = {
        {"de", QStringLiteral("Deutsch")},   {"fr", QStringLiteral("allemand")},  {"es", QStringLiteral("alemán")},
        {"pt_BR", QStringLiteral("alemão")}, {"ar", QStringLiteral("الألمانية")},
    };
    ASSERT_EQ(std::size(expected), static_cast<size_t>(TShippedLanguage::Languages().size()));
    QStringList englishNames;
    for (const TSubtitleItem& subtitle : List().Info(0).Subtitles())
        englishNames.append(subtitle.DisplayName);
    for (const auto& language : expected) {
        SCOPED_TRACE(language.Language);
        const TShippedLanguage shipped(QString::fromUtf8(language.Language));
        ASSERT_EQ(shipped.ErrorMsg(), QString());
        // Laid out as the program lays out the language: Arabic from the right.
        QGuiApplication::setLayoutDirection(QLocale(QString::fromUtf8(language.Language)).textDirection());
        Settle();
        QStringList captions;
        for (int i = 0; i < List().Count(); ++i)
            for (const TPart part : TVideoRowLayout::kButtons)
                captions.append(TVideoRowLayout::Caption(Row(i), part));
        EXPECT_EQ(shipped.English(captions).join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_EQ(Row(0).SubtitleCaption(), language.German);
        EXPECT_FALSE(Row(0).PresetCaption().contains(QStringLiteral("Video (best)")))
            << Row(0).PresetCaption().toStdString();

        // The choosers' lists: the languages by their names in this language, the conversions.
        Press(0, TPart::SubtitleBtn);
        const QStringList subtitles = Entries(FForm->SubtitleSelectionForm(), "SubtitlesList");
        FForm->SubtitleSelectionForm().close();
        ASSERT_EQ(subtitles.size(), englishNames.size());
        EXPECT_EQ(shipped.English(subtitles).join(QLatin1Char('\n')).toStdString(), "");
        for (const QString& entry : subtitles)
            EXPECT_FALSE(englishNames.contains(entry)) << entry.toStdString();
        for (const int row : {0, 1}) {
            Press(row, TPart::EncodingBtn);
            const QStringList templates = Entries(FForm->EncodingSelectionForm(), "EncodingTemplateList");
            FForm->EncodingSelectionForm().close();
            EXPECT_FALSE(templates.isEmpty());
            EXPECT_EQ(shipped.English(templates).join(QLatin1Char('\n')).toStdString(), "");
        }

        // At the default width no caption is cut; at the narrowest the buttons' are still whole,
        // and a cut chooser says its whole choice in its tooltip and to a screen reader.
        EXPECT_EQ(CutCaptions().join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_EQ(CutBars().join(QLatin1Char('\n')).toStdString(), "");
        // Pictures of the rows to look at, when asked for.
        if (const QString shots = qEnvironmentVariable("NORVAN_SCREENSHOT_DIR"); !shots.isEmpty()) {
            EXPECT_TRUE(FForm->grab().save(
                QDir(shots).filePath(QStringLiteral("rows-%1.png").arg(QLatin1String(language.Language)))));
        }
        FForm->resize(FForm->minimumWidth(), FForm->height());
        Settle();
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&FForm->VideoListView());
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < List().Count(); ++i)
            for (const TPart part : TVideoRowLayout::kButtons) {
                if (!TVideoRowLayout::IsVisible(Row(i), part))
                    continue;
                const QString caption = TVideoRowLayout::Caption(Row(i), part);
                const QRect rect = FForm->VideoListView().PartRect(i, part);
                if (TVideoRowLayout::FittedCaption(caption, rect, FForm->VideoListView().fontMetrics()) == caption)
                    continue;
                EXPECT_TRUE(TVideoRowLayout::IsChooser(part)) << caption.toStdString() << ": only choosers get cut";
                EXPECT_TRUE(TVideoRowLayout::ToolTip(Row(i), part).contains(caption.toHtmlEscaped()))
                    << caption.toStdString();
                QStringList names;
                for (int c = 0; c < list->child(i)->childCount(); ++c)
                    names.append(list->child(i)->child(c)->text(QAccessible::Name));
                EXPECT_TRUE(names.join(QLatin1Char('\n')).contains(caption)) << caption.toStdString();
            }
        FForm->resize(1000, FForm->height());
        Settle();
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    TPseudoTranslation::ServeLanguageChange();
    EXPECT_EQ(Row(0).SubtitleCaption(), QStringLiteral("German"));
    EXPECT_EQ(Row(1).EncodingCaption(), QStringLiteral("Do not convert"));
}
