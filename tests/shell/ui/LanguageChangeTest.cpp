// A change of language reaches the open main window at once (its menus, commands, status bar and
// the rows it paints), and the language the settings choose is the one the program takes, its
// layout mirrored for a language written from the right.
#include "common/PseudoTranslation.h"
#include "common/StartedWindowTest.h"
#include "common/TestEnvironment.h"
#include "maintenance/Types.EximData.h"
#include "model/Types.Settings.h"
#include "model/Types.SettingsChange.h"
#include "model/Types.VideoInfo.h"
#include "shell/ui/UI.BatchAdd.h"
#include "shell/ui/UI.InterfaceLanguage.h"
#include "shell/ui/UI.Main.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoRowLayout.h"
#include "videolist/ui/UI.VideoUIItem.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>

#include <gtest/gtest.h>

#include <iterator>

namespace {

using TPart = TVideoRowLayout::TPart;

class LanguageChangeTest : public TStartedWindowTest {
protected:
    void SetUp() override
    {
        MakeFolders(QStringLiteral("language"));
        PrepareInstall();
        StartWindow();
        auto video = std::make_unique<TVideoInfo>();
        video->SetTitle(QStringLiteral("A clip"));
        TEximData record(std::move(video), QByteArray());
        List().AddImportedVideo(record);
    }

    // What the window shows beside its widgets' texts: its commands and its menus' titles, each with
    // its name.
    QStringList CommandTexts() const
    {
        QStringList texts;
        for (const QAction* action : FForm->findChildren<QAction*>())
            if (!action->isSeparator() && !action->objectName().isEmpty())
                texts.append(action->objectName() + QStringLiteral(": ") + action->text());
        for (const QMenu* menu : FForm->findChildren<QMenu*>())
            if (!menu->title().isEmpty())
                texts.append(menu->objectName() + QStringLiteral(": ") + menu->title());
        return texts;
    }
    // What a row shows of its own: its buttons' names and hints and its state.
    QStringList RowTexts() const
    {
        QStringList texts;
        for (const TPart part : {TPart::FormatBtn, TPart::PartBtn, TPart::DownloadBtn, TPart::DeleteBtn})
            texts << TVideoRowLayout::Name(part) << TVideoRowLayout::Hint(Row(0), part);
        texts << TVideoRowLayout::Caption(Row(0), TPart::StateLabel);
        return texts;
    }
};

QStringList Matching(const QStringList& Texts, bool Pseudo)
{
    QStringList found;
    for (const QString& text : Texts)
        if (TPseudoTranslation::IsPseudo(text) == Pseudo)
            found.append(text);
    return found;
}

} // namespace

TEST_F(LanguageChangeTest, TheOpenMainWindowAndItsRowsTakeANewLanguageAtOnceAndTheOldOneBack)
{
    FForm->BatchAddForm();
    ASSERT_FALSE(CommandTexts().isEmpty());
    {
        TPseudoTranslation pseudo;
        ASSERT_EQ(pseudo.ErrorMsg(), QString());
        TPseudoTranslation::ServeLanguageChange();
        // The program's name and version are no words to translate.
        const QStringList kept{FForm->windowTitle(), FForm->StatusText(0)};
        EXPECT_EQ(TPseudoTranslation::UntranslatedTexts(*FForm, kept).join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_EQ(Matching(CommandTexts(), false).join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_EQ(Matching(RowTexts(), false).join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_TRUE(TPseudoTranslation::IsPseudo(FForm->StatusText(1))) << FForm->StatusText(1).toStdString();
        // The row keeps its state as it was; only its showing changed.
        EXPECT_EQ(Row(0).StateText(), TVideoUIItem::kIdle);
    }
    TPseudoTranslation::ServeLanguageChange();
    EXPECT_EQ(TPseudoTranslation::PseudoTexts(*FForm).join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(Matching(CommandTexts(), true).join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(Matching(RowTexts(), true).join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(TVideoRowLayout::Caption(Row(0), TPart::StateLabel), TVideoUIItem::kIdle);
    EXPECT_TRUE(FForm->StatusText(1).startsWith(QStringLiteral("0 active download(s), Speed: ")));
}

// The rows paint a site's title isolated, so that its direction cannot reorder the row; what the
// row keeps (and the kept list, export files and the engine get) stays as the site gave it.
TEST_F(LanguageChangeTest, ARowShowsTheSitesTitleIsolatedAndKeepsItAsGiven)
{
    auto video = std::make_unique<TVideoInfo>();
    const QString hebrew = QStringLiteral("\u05E9\u05DC\u05D5\u05DD 2024");
    video->SetTitle(hebrew);
    TEximData record(std::move(video), QByteArray());
    List().AddImportedVideo(record);
    const TVideoUIItem& row = Row(List().Count() - 1);
    EXPECT_EQ(row.TitleText(), QStringLiteral("[00:00:00] ") + hebrew);
    EXPECT_EQ(row.ShownTitleText(), QStringLiteral("[00:00:00] \u2068") + hebrew + QChar(0x2069));
}

// Laid out from the right, a row is mirrored as Qt mirrors its widgets, and a click finds each part
// where it is painted.
TEST_F(LanguageChangeTest, ARowLaidOutFromTheRightIsMirroredAndFoundWhereItIsPainted)
{
    const QRect row(0, 0, 800, TVideoRowLayout::kRowHeight);
    // A row fitted to longer captions than the narrowest.
    TVideoRowLayout::TFit column;
    column.Column = TVideoRowLayout::kMinColumnWidth + 20;
    column.Choosers = {150, 90, 70, 100, 110};
    const TPart parts[] = {TPart::Preview,    TPart::Title,       TPart::FormatBtn, TPart::PartBtn,
                           TPart::StateLabel, TPart::ProgressBar, TPart::DeleteBtn};
    QList<QRect> leftToRight;
    for (const TPart part : parts)
        leftToRight.append(TVideoRowLayout::PartRect(part, row, column));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    for (size_t i = 0; i < std::size(parts); ++i) {
        const QRect mirrored = TVideoRowLayout::PartRect(parts[i], row, column);
        EXPECT_EQ(mirrored.right(), row.right() - (leftToRight[static_cast<qsizetype>(i)].left() - row.left())) << i;
        EXPECT_EQ(mirrored.size(), leftToRight[static_cast<qsizetype>(i)].size()) << i;
        EXPECT_EQ(TVideoRowLayout::PartAt(Row(0), row, column, mirrored.center()), parts[i]) << i;
    }
    EXPECT_GT(TVideoRowLayout::PartRect(TPart::Preview, row, column).left(),
              TVideoRowLayout::PartRect(TPart::DeleteBtn, row, column).right());
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(TVideoRowLayout::PartRect(TPart::Preview, row, column), leftToRight[0]);
}

// The language of the settings, through the catalogues of a folder: Arabic mirrors the layout, a
// language the folder lacks falls back, and a field that did not change loads nothing.
TEST(InterfaceLanguage, TakesTheLanguageOfTheSettingsAndMirrorsTheLayoutForOneWrittenFromTheRight)
{
    const QString folder = TTestEnvironment::NewFolder(QStringLiteral("interface-language"));
    // The pseudo-translation stands in for Arabic's catalogue.
    ASSERT_TRUE(QFile::copy(QStringLiteral(NORVAN_PSEUDO_QM), folder + QStringLiteral("/norvan_ar.qm")));
    const auto translated = [] {
        return TPseudoTranslation::IsPseudo(QCoreApplication::translate("TMainForm", "Paste Link"));
    };
    TSettings before;
    TInterfaceLanguage language(folder);
    const QString system = language.Language();
    ASSERT_FALSE(system.isEmpty());

    const struct {
        const char* Setting;
        const char* Language;
        Qt::LayoutDirection Direction;
    } cases[] = {
        {"ar", "ar", Qt::RightToLeft},
        {"en", "en", Qt::LeftToRight},
        {"ar", "ar", Qt::RightToLeft},
        // Not there: the system's language or English.
        {"de", nullptr, Qt::LeftToRight},
    };
    for (const auto& c : cases) {
        TSettings after = before;
        after.Language = QString::fromUtf8(c.Setting);
        language.FollowSettings(TSettingsChange(before, after, true));
        const QString expected = c.Language ? QString::fromUtf8(c.Language) : system;
        EXPECT_EQ(language.Language(), expected) << c.Setting;
        EXPECT_EQ(QGuiApplication::layoutDirection(),
                  expected == QStringLiteral("ar") ? Qt::RightToLeft : Qt::LeftToRight)
            << c.Setting;
        EXPECT_EQ(translated(), expected == QStringLiteral("ar")) << c.Setting;
        before = after;
    }
    // Another field changed: the language stays, also when the settings' language is not the one
    // shown (it changed nothing here).
    TSettings after = before;
    after.SkinIndex = 1;
    language.Apply(QStringLiteral("ar"));
    language.FollowSettings(TSettingsChange(before, after, true));
    EXPECT_EQ(language.Language(), QStringLiteral("ar"));
    language.Apply(QStringLiteral("en"));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_FALSE(translated());
}
