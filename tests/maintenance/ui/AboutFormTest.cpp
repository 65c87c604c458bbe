#include "maintenance/ui/UI.About.h"

#include "common/ScriptedInteraction.h"
#include "common/TestMainWindow.h"

#include <QDate>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kSite = QStringLiteral("https://www.norvan.example.com");
const QString kVersionText = QStringLiteral("Norvan Video Downloader 1.1.2.7");

class AboutFormTest : public ::testing::Test {
protected:
    // Looks labels up by object name, so these tests depend on the names the form gives its
    // widgets.
    QString Text(const char* Label) const { return FForm->findChild<QLabel*>(QLatin1String(Label))->text(); }
    // What the main window does for "About".
    void Open()
    {
        // The form, not the caller, must enable the main window again when it closes; the closing
        // test checks exactly that.
        FMain.setEnabled(false);
        FForm->show();
    }

    TTestMainWindow FMain;
    TScriptedInteraction FInteraction;
    TAboutForm* FForm = new TAboutForm(FInteraction, kVersionText, kSite, &FMain);
};

TEST(AboutNotice, TheYearsRunFrom2018ToTheCurrentYear)
{
    // A year equal to the first year gives that year alone; a later year gives a range from the
    // first year to it.
    EXPECT_EQ(TAboutForm::CopyrightNotice(2018), QStringLiteral("Copyright \u00A9 2018 Norvan"));
    EXPECT_EQ(TAboutForm::CopyrightNotice(2025), QStringLiteral("Copyright \u00A9 2018-2025 Norvan"));
}

TEST_F(AboutFormTest, ShowsVersionNoticeAndLicenceOverTheDisabledMainWindow)
{
    Open();
    EXPECT_TRUE(FForm->isVisible());
    EXPECT_FALSE(FForm->isModal());
    EXPECT_TRUE(FForm->isEnabled());
    EXPECT_FALSE(FMain.TakesClicks());
    EXPECT_EQ(FForm->windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(Text("VersionLabel"), kVersionText);
    EXPECT_EQ(Text("CopyrightLabel"), TAboutForm::CopyrightNotice(QDate::currentDate().year()));
    const auto* memo = FForm->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_TRUE(memo->toPlainText().contains(QStringLiteral("Norvan Video Downloader")));
    EXPECT_TRUE(memo->toPlainText().contains(TAboutForm::CopyrightNotice(QDate::currentDate().year())));
    EXPECT_EQ(FForm->findChild<QPushButton*>(QStringLiteral("CloseBtn"))->text(), QStringLiteral("Close"));
}

TEST_F(AboutFormTest, HomepageOpensTheProductPage)
{
    Open();
    auto* link = FForm->findChild<QLabel*>(QStringLiteral("HomepageLinkLabel"));
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    // Emitting the signal skips the mouse. The form must turn the anchor into the product page
    // under the site it was given and pass it to the interaction's URL opener.
    emit link->linkActivated(QStringLiteral("homepage"));
    EXPECT_EQ(FInteraction.OpenedUrls,
              QStringList{kSite + QStringLiteral("/product/detail/1/norvan-video-downloader")});
}

TEST_F(AboutFormTest, ClosingInAnyWayGivesTheMainWindowBack)
{
    const struct {
        const char* Name;
        std::function<void(TAboutForm&)> Close;
    } ways[] = {
        {"Close button",
         [](TAboutForm& Form) {
             QTest::mouseClick(Form.findChild<QPushButton*>(QStringLiteral("CloseBtn")), Qt::LeftButton);
         }},
        {"title bar", [](TAboutForm& Form) { Form.close(); }},
        {"Escape", [](TAboutForm& Form) { QTest::keyClick(&Form, Qt::Key_Escape); }},
    };
    // One form is reopened for each way, so each close must leave it able to open again.
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Name);
        Open();
        ASSERT_FALSE(FMain.TakesClicks());
        way.Close(*FForm);
        EXPECT_FALSE(FForm->isVisible());
        EXPECT_TRUE(FMain.TakesClicks());
        EXPECT_TRUE(FMain.BecomesActive());
    }
}

} // namespace
