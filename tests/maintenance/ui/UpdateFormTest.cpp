#include "maintenance/ui/UI.Update.h"

#include "common/ScriptedInteraction.h"
#include "common/TestMainWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

const QString kSite = QStringLiteral("https://www.norvan.example.com");

class UpdateFormTest : public ::testing::Test {
protected:
    QLabel* VersionLabel() const { return FForm->findChild<QLabel*>(QStringLiteral("VersionLabel")); }
    QTextBrowser* Browser() const { return FForm->findChild<QTextBrowser*>(QStringLiteral("WebBrowser1")); }
    void Click(const char* Button) const
    {
        QTest::mouseClick(FForm->findChild<QPushButton*>(QLatin1String(Button)), Qt::LeftButton);
    }
    void Show(const QString& DownloadLink)
    {
        TUpdateData data;
        data.VersionStr = QStringLiteral("1.2.0");
        data.DownloadLink = DownloadLink;
        data.ChangeLog = QStringLiteral("<h3>1.2.0</h3><ul><li>Faster <b>downloads</b></li><li>Fixes</li></ul>");
        FForm->ShowNewVersion(data);
    }

    TTestMainWindow FMain;
    TScriptedInteraction FInteraction;
    TUpdateForm* FForm = new TUpdateForm(FInteraction, kSite, &FMain);
};

TEST_F(UpdateFormTest, ShowsTheVersionAndTheRenderedChangeLogWithoutBlockingTheMainWindow)
{
    Show(QStringLiteral("/download"));
    EXPECT_TRUE(FForm->isVisible());
    EXPECT_FALSE(FForm->isModal());
    EXPECT_EQ(FForm->windowTitle(), QStringLiteral("New Version"));
    EXPECT_EQ(VersionLabel()->text(), QStringLiteral("There is a new version: 1.2.0"));
    EXPECT_EQ(FForm->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Change log:"));
    // Rendered, not shown as source.
    const QString shown = Browser()->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("Faster downloads"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QLatin1Char('<'))) << shown.toStdString();
    EXPECT_TRUE(FMain.TakesClicks());

    // A second version replaces the first log.
    TUpdateData next;
    next.VersionStr = QStringLiteral("1.3.0");
    next.ChangeLog = QStringLiteral("<p>Only this</p>");
    FForm->ShowNewVersion(next);
    EXPECT_EQ(Browser()->toPlainText(), QStringLiteral("Only this"));
}

TEST_F(UpdateFormTest, DownloadOpensThePageOnTheMakersSiteAndCloses)
{
    const struct {
        QString Link;
        QString Opened;
    } cases[] = {
        {QStringLiteral("/download"), kSite + QStringLiteral("/download")},
        {kSite + QStringLiteral("/download/1.2.0"), kSite + QStringLiteral("/download/1.2.0")},
        {QString(), kSite},
        // Compared as written: anything else is taken as a path on the site.
        {QStringLiteral("HTTPS://WWW.NORVAN.EXAMPLE.COM/x"),
         kSite + QStringLiteral("HTTPS://WWW.NORVAN.EXAMPLE.COM/x")},
        {QStringLiteral("https://elsewhere.example/x"), kSite + QStringLiteral("https://elsewhere.example/x")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Link.toStdString());
        FInteraction.OpenedUrls.clear();
        Show(c.Link);
        Click("DownloadBtn");
        EXPECT_EQ(FInteraction.OpenedUrls, QStringList{c.Opened});
        EXPECT_FALSE(FForm->isVisible());
    }
}

TEST_F(UpdateFormTest, CancelClosesWithoutOpeningAnything)
{
    Show(QStringLiteral("/download"));
    Click("CancelBtn");
    EXPECT_FALSE(FForm->isVisible());
    EXPECT_TRUE(FInteraction.OpenedUrls.isEmpty());
}

TEST_F(UpdateFormTest, ALinkInTheChangeLogOpensInTheBrowserAndTheLogStays)
{
    Show(QStringLiteral("/download"));
    emit Browser()->anchorClicked(QUrl(QStringLiteral("https://www.norvan.example.com/news")));
    emit Browser()->anchorClicked(QUrl(QStringLiteral("file:///etc/hostname")));
    EXPECT_EQ(FInteraction.OpenedUrls, QStringList{QStringLiteral("https://www.norvan.example.com/news")});
    EXPECT_TRUE(Browser()->toPlainText().contains(QStringLiteral("Faster downloads")));
}

} // namespace
