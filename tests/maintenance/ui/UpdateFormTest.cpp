/*
 * Drives the new-version window through its buttons and links, and checks what it shows and what
 * it opens. The fixture builds a TUpdateForm with a known site address and a scripted interaction
 * that records each URL the form asks to open. Show fills the form through ShowNewVersion.
 * ClickLink clicks a text inside the rendered change log as a mouse would. The cases check that
 * Download turns any link into a page on the site's own host, that only absolute links to that
 * host open from the log, and that the log loads no file or resource it names.
 */
#include "maintenance/ui/UI.Update.h"

#include "common/BaitPicture.h"
#include "common/ScriptedInteraction.h"
#include "common/TestEnvironment.h"
#include "common/TestMainWindow.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// The site the form is built with; the expected URLs below are derived from it, so changing it
// changes every case.
const QString kSite = QStringLiteral("https://www.norvan.example.com");

class UpdateFormTest : public ::testing::Test {
protected:
    // Children are found by object name, so renaming a widget in the form turns these lookups into
    // null pointers.
    QLabel* VersionLabel() const { return FForm->findChild<QLabel*>(QStringLiteral("VersionLabel")); }
    QTextBrowser* Browser() const { return FForm->findChild<QTextBrowser*>(QStringLiteral("WebBrowser1")); }
    void Click(const char* Button) const
    {
        QTest::mouseClick(FForm->findChild<QPushButton*>(QLatin1String(Button)), Qt::LeftButton);
    }
    // Fields of TUpdateData not set here keep their defaults; the default change log carries
    // markup, so a test can tell rendered text from source.
    void Show(const QString& DownloadLink, const QString& ChangeLog = QStringLiteral(
                                               "<h3>1.2.0</h3><ul><li>Faster <b>downloads</b></li><li>Fixes</li></ul>"))
    {
        TUpdateData data;
        data.VersionStr = QStringLiteral("1.2.0");
        data.DownloadLink = DownloadLink;
        data.ChangeLog = ChangeLog;
        FForm->ShowNewVersion(data);
    }
    // Clicks the link with the text Text in the change log, as the user does.
    void ClickLink(const QString& Text) const
    {
        // find selects the first occurrence of Text; a null cursor means the text is absent, and
        // the test stops.
        const QTextCursor found = Browser()->document()->find(Text);
        ASSERT_FALSE(found.isNull()) << Text.toStdString();
        QTextCursor inside = found;
        // Moves one character into the match, so the click lands inside the anchor rather than on
        // its edge.
        inside.setPosition(found.selectionStart() + 1);
        // The click goes to the viewport, the widget that receives a QTextBrowser's mouse events.
        QTest::mouseClick(Browser()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          Browser()->cursorRect(inside).center());
    }

    TTestMainWindow FMain;
    TScriptedInteraction FInteraction;
    // A raw pointer; FMain is its Qt parent and deletes it when the fixture is destroyed.
    TUpdateForm* FForm = new TUpdateForm(FInteraction, kSite, &FMain);
};

TEST_F(UpdateFormTest, ShowsTheVersionAndTheRenderedChangeLogWithoutBlockingTheMainWindow)
{
    Show(QStringLiteral("/download"));
    EXPECT_TRUE(FForm->isVisible());
    // Not modal, so the main window keeps taking clicks, which TakesClicks checks below.
    EXPECT_FALSE(FForm->isModal());
    EXPECT_EQ(FForm->windowTitle(), QStringLiteral("New Version"));
    EXPECT_EQ(VersionLabel()->text(), QStringLiteral("There is a new version: 1.2.0"));
    EXPECT_EQ(FForm->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Change log:"));
    // Rendered, not shown as source.
    const QString shown = Browser()->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("Faster downloads"))) << shown.toStdString();
    // No angle bracket in the plain text means the HTML was rendered rather than shown as source.
    EXPECT_FALSE(shown.contains(QLatin1Char('<'))) << shown.toStdString();
    EXPECT_TRUE(FMain.TakesClicks());

    // A second version replaces the first log.
    TUpdateData next;
    next.VersionStr = QStringLiteral("1.3.0");
    next.ChangeLog = QStringLiteral("<p>Only this</p>");
    FForm->ShowNewVersion(next);
    // Equality rather than containment shows that nothing of the first log remains.
    EXPECT_EQ(Browser()->toPlainText(), QStringLiteral("Only this"));
}

TEST_F(UpdateFormTest, DownloadOpensThePageOnTheMakersSiteAndCloses)
{
    // Each case pairs the link the network might give with the one URL the form must open.
    const struct {
        QString Link;
        QString Opened;
    } cases[] = {
        {QStringLiteral("/download"), kSite + QStringLiteral("/download")},
        {kSite + QStringLiteral("/download/1.2.0"), kSite + QStringLiteral("/download/1.2.0")},
        {QString(), kSite},
        // Hosts are compared, not texts.
        {QStringLiteral("HTTPS://WWW.NORVAN.EXAMPLE.COM/x"), kSite + QStringLiteral("/x")},
        {QStringLiteral("http://www.norvan.example.com/x"), QStringLiteral("http://www.norvan.example.com/x")},
        // The answer comes from the network: a link elsewhere opens the site itself.
        {QStringLiteral("https://www.norvan.example.com@evil.example/x"), kSite},
        {QStringLiteral("https://www.norvan.example.com.evil.example/x"), kSite},
        {QStringLiteral("https://elsewhere.example/x"), kSite},
        {QStringLiteral("file:///etc/passwd"), kSite},
        {QStringLiteral("javascript:alert(1)"), kSite},
        // A path that, joined to the site's address, would name another host.
        {QStringLiteral("@evil.example/x"), kSite},
        {QStringLiteral(".evil.example/x"), kSite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Link.toStdString());
        // Cleared each pass, so each case sees only the URL its own click opened.
        FInteraction.OpenedUrls.clear();
        // The same form is reused: each pass shows it again after the previous Download closed it.
        Show(c.Link);
        Click("DownloadBtn");
        // Exactly one URL. For example, a relative "/download" is joined to kSite, giving kSite
        // plus "/download", while any other host or scheme gives kSite alone.
        EXPECT_EQ(FInteraction.OpenedUrls, QStringList{c.Opened});
        // Download closes the window whatever link it opened.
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

TEST_F(UpdateFormTest, OnlyALinkToTheMakersSiteOpensAndTheLogStays)
{
    // Href goes into an anchor in the log; Opens says whether clicking it must hand exactly that
    // href to the interaction.
    const struct {
        QString Href;
        bool Opens;
    } cases[] = {
        {QStringLiteral("https://www.norvan.example.com/news"), true},
        {QStringLiteral("http://www.norvan.example.com/news?a=1#b"), true},
        {QStringLiteral("https://www.norvan.example.com@evil.example/"), false},
        {QStringLiteral("https://www.norvan.example.com.evil.example/"), false},
        {QStringLiteral("http://evil.example/"), false},
        {QStringLiteral("file:///etc/passwd"), false},
        {QStringLiteral("javascript:alert(1)"), false},
        {QStringLiteral("qrc:/x"), false},
        {QStringLiteral("/news"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Href.toStdString());
        FInteraction.OpenedUrls.clear();
        Show(QStringLiteral("/download"),
             QStringLiteral("<p>Faster downloads. <a href=\"%1\">Read more</a></p>").arg(c.Href.toHtmlEscaped()));
        ClickLink(QStringLiteral("Read more"));
        // A refused link opens nothing, not even the site. A relative "/news" is refused here,
        // unlike Download, which joins relative links to the site.
        EXPECT_EQ(FInteraction.OpenedUrls, c.Opens ? QStringList{c.Href} : QStringList());
        // The view follows no link itself: the log stays as it was.
        EXPECT_EQ(Browser()->toPlainText(), QStringLiteral("Faster downloads. Read more"));
        // An empty source shows the browser never navigated to the clicked link.
        EXPECT_TRUE(Browser()->source().isEmpty());
    }
}

TEST_F(UpdateFormTest, TheChangeLogLoadsNoFileAndNoResourceItNames)
{
    // A fresh folder holding a bait picture; bait.Opens() must stay zero through every case.
    const QString folder = TTestEnvironment::NewFolder(QStringLiteral("changelog"));
    TBaitPicture bait(folder);
    const QString path = bait.Path();
    const QString file = QUrl::fromLocalFile(path).toString();
    // A picture of Qt's own resources, which a plain text browser shows.
    const QString resource = QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-ok-16.png");
    // Ensures the resource exists, so a resource case that shows nothing means the browser refused
    // it rather than that it was missing.
    ASSERT_FALSE(QImage(resource).isNull());
    const QString previous = QDir::currentPath();
    // Makes the folder current, so the relative "bait.png" would reach the bait if the browser
    // followed it.
    ASSERT_TRUE(QDir::setCurrent(folder));
    const struct {
        const char* Case;
        QString Html;
    } cases[] = {
        {"file link", QStringLiteral("<img src=\"%1\">").arg(file)},
        {"absolute path", QStringLiteral("<img src=\"%1\">").arg(path)},
        {"relative path", QStringLiteral("<img src=\"bait.png\">")},
        {"style sheet",
         QStringLiteral("<html><head><link rel=\"stylesheet\" href=\"%1\"></head><body>x</body></html>").arg(path)},
        {"background", QStringLiteral("<p style=\"background-image: url(%1)\">x</p>").arg(path)},
        {"table background", QStringLiteral("<table background=\"%1\"><tr><td>x</td></tr></table>").arg(path)},
        {"resource", QStringLiteral("<img src=\"qrc%1\"><img src=\"%1\">").arg(resource)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Show(QStringLiteral("/download"), QStringLiteral("<p>Faster downloads</p>") + c.Html);
        // Laid out and painted, as the user sees it.
        Browser()->grab();
        // Lets any queued loading run before the open count is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(bait.Opens(), 0);
        // Each name is looked up in the document's resources; whatever is found there must be
        // neither the bait nor Qt's own picture.
        for (const QString& name : {file, path, QStringLiteral("bait.png"), QStringLiteral("qrc") + resource}) {
            const QImage shown =
                Browser()->document()->resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
            EXPECT_NE(shown, bait.Picture()) << name.toStdString();
            EXPECT_NE(shown, QImage(resource)) << name.toStdString();
        }
        // The text before the bait markup must still render.
        EXPECT_TRUE(Browser()->toPlainText().startsWith(QStringLiteral("Faster downloads")));
    }
    // Restores the working directory for later tests, then checks once more that nothing opened
    // the bait late.
    QDir::setCurrent(previous);
    EXPECT_EQ(bait.Opens(), 0);
}

} // namespace
