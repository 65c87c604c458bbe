#include "maintenance/ui/UI.Feedback.h"

#include "common/LoopbackHttpServer.h"
#include "common/ScriptedInteraction.h"
#include "common/TestEnvironment.h"
#include "shell/ui/UI.Progress.h"
#include "common/TestMainWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using TIcon = IUserInteraction::TIcon;

const QString kFailed = QStringLiteral("There was a problem while sending your feedback. Please try again later.");

class FeedbackFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FPackage = TTestEnvironment::NewFolder(QStringLiteral("feedback")) + QStringLiteral("/package.zip");
        WriteFile(FPackage, QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
        FServer.Route("/api/FeedBack/FeedBack", TLoopbackHttpServer::Answer("{}"));
        TRemoteEndpoints endpoints;
        endpoints.MakerServiceBase = FServer.Url(QString());
        endpoints.FeedbackClientId = QStringLiteral("id");
        endpoints.FeedbackClientSecret = QStringLiteral("secret");
        FProgress = new TProgressForm(&FMain);
        FForm = new TFeedbackForm(FInteraction, *FProgress, QStringLiteral("Norvan Video Downloader 1.1.2.7"),
                                  endpoints, &FMain);
    }

    QLineEdit* Email() const { return FForm->findChild<QLineEdit*>(QStringLiteral("EmailEdit")); }
    QPlainTextEdit* Message() const { return FForm->findChild<QPlainTextEdit*>(QStringLiteral("MessageEdit")); }
    // What the main window does for "Send feedback" once the package is made.
    void Open()
    {
        FMain.setEnabled(false);
        FForm->SetTempZipFilePath(FPackage);
        FForm->show();
    }
    void Fill(const QString& EmailText, const QString& MessageText)
    {
        Email()->setText(EmailText);
        Message()->setPlainText(MessageText);
    }
    void Send() { QTest::mouseClick(FForm->findChild<QPushButton*>(QStringLiteral("SendBtn")), Qt::LeftButton); }
    int Posts() const { return FServer.RequestCount("/api/FeedBack/FeedBack"); }

    TTestMainWindow FMain;
    TScriptedInteraction FInteraction;
    TLoopbackHttpServer FServer;
    QString FPackage;
    TProgressForm* FProgress = nullptr;
    TFeedbackForm* FForm = nullptr;
};

TEST_F(FeedbackFormTest, OpensEmptyOverTheDisabledMainWindow)
{
    Open();
    Fill(QStringLiteral("a@example.com"), QStringLiteral("text"));
    FForm->close();
    Open();
    EXPECT_TRUE(FForm->isVisible());
    EXPECT_FALSE(FForm->isModal());
    EXPECT_EQ(FForm->windowTitle(), QStringLiteral("Feedback"));
    EXPECT_TRUE(Email()->text().isEmpty());
    EXPECT_TRUE(Message()->toPlainText().isEmpty());
    EXPECT_TRUE(FForm->isEnabled());
    EXPECT_FALSE(FMain.TakesClicks());
    QStringList labels;
    for (const QLabel* label : FForm->findChildren<QLabel*>())
        labels.append(label->text());
    EXPECT_TRUE(labels.contains(QStringLiteral("Your email:")));
    EXPECT_TRUE(labels.contains(QStringLiteral("Your message:")));
}

TEST_F(FeedbackFormTest, InputIsCheckedBeforeAnythingIsSent)
{
    const struct {
        QString Email;
        QString Message;
        QString Error;
    } cases[] = {
        {QString(), QStringLiteral("text"), QStringLiteral("Please enter your email address.")},
        {QStringLiteral("john@localhost"), QStringLiteral("text"),
         QStringLiteral("Please enter a valid email address.")},
        {QStringLiteral(" john@example.com"), QStringLiteral("text"),
         QStringLiteral("Please enter a valid email address.")},
        {QStringLiteral("john@example.com"), QString(), QStringLiteral("Please enter your message.")},
    };
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Error.toStdString());
        FInteraction.Messages.clear();
        Fill(c.Email, c.Message);
        Send();
        ASSERT_EQ(FInteraction.Messages.size(), 1);
        EXPECT_EQ(FInteraction.Messages[0].Text, c.Error);
        EXPECT_EQ(FInteraction.Messages[0].Caption, QStringLiteral("Error"));
        EXPECT_EQ(FInteraction.Messages[0].Icon, TIcon::Error);
        EXPECT_TRUE(FForm->isVisible());
    }
    EXPECT_EQ(Posts(), 0);
}

TEST_F(FeedbackFormTest, ASentFeedbackIsThankedAndTheWindowGivesTheMainWindowBack)
{
    // The answer comes late enough to see the window while it waits.
    TLoopbackHttpServer::TResponse slow = TLoopbackHttpServer::Answer("error", 500);
    slow.DelayMs = 300;
    FServer.Route("/api/FeedBack/FeedBack", slow);
    Open();
    Fill(QStringLiteral("\"John Doe\" <john@example.com>"), QStringLiteral("Line one\nLine two"));
    QString progressText;
    bool abortEnabled = true;
    bool formEnabled = true;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (progressText.isEmpty() && FProgress->isVisible() && Posts() > 0) {
            progressText = FProgress->findChild<QLabel*>(QStringLiteral("ProgressLabel"))->text();
            abortEnabled = FProgress->findChild<QPushButton*>(QStringLiteral("AbortBtn"))->isEnabled();
            formEnabled = FForm->isEnabled();
        }
    });
    watch.start(5);
    Send();
    watch.stop();

    EXPECT_EQ(progressText, QStringLiteral("Sending..."));
    EXPECT_FALSE(abortEnabled);
    EXPECT_FALSE(formEnabled);
    EXPECT_FALSE(FProgress->isVisible());
    ASSERT_EQ(Posts(), 1);
    ASSERT_EQ(FInteraction.Messages.size(), 1);
    EXPECT_EQ(FInteraction.Messages[0].Text, QStringLiteral("Thank you for your feedback!"));
    EXPECT_EQ(FInteraction.Messages[0].Caption, QStringLiteral("Success"));
    EXPECT_EQ(FInteraction.Messages[0].Icon, TIcon::Information);
    EXPECT_FALSE(FForm->isVisible());
    EXPECT_TRUE(FMain.TakesClicks());
    EXPECT_TRUE(FMain.BecomesActive());
}

TEST_F(FeedbackFormTest, AFailedSendKeepsTheInputSoTheSamePackageCanBeSentAgain)
{
    TLoopbackHttpServer::TResponse dropped;
    dropped.Drop = true;
    FServer.Route("/api/FeedBack/FeedBack", dropped);
    Open();
    Fill(QStringLiteral("john@example.com"), QStringLiteral("It broke."));
    Send();
    ASSERT_EQ(FInteraction.Messages.size(), 1);
    EXPECT_EQ(FInteraction.Messages[0].Text, kFailed);
    EXPECT_EQ(FInteraction.Messages[0].Caption, QStringLiteral("Error"));
    EXPECT_TRUE(FForm->isVisible());
    EXPECT_TRUE(FForm->isEnabled());
    EXPECT_FALSE(FMain.TakesClicks()) << "the main window stays disabled while the window is open";
    EXPECT_EQ(Email()->text(), QStringLiteral("john@example.com"));
    EXPECT_EQ(Message()->toPlainText(), QStringLiteral("It broke."));

    FServer.Route("/api/FeedBack/FeedBack", TLoopbackHttpServer::Answer("{}"));
    Send();
    ASSERT_EQ(Posts(), 2);
    EXPECT_TRUE(FServer.Requests()[0].Body.contains("UEsFBgAAAAAAAAAAAAAAAAAAAAAAAA=="));
    EXPECT_EQ(FServer.Requests()[1].Body, FServer.Requests()[0].Body);
    EXPECT_EQ(FInteraction.Messages.last().Text, QStringLiteral("Thank you for your feedback!"));
    EXPECT_TRUE(FMain.TakesClicks());
}

} // namespace
