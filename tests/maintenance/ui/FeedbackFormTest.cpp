/*
 * Checks the feedback window against a loopback HTTP server. Input is validated before anything is
 * posted, and the post runs under the progress dialog with Abort enabled. Success thanks the user
 * and closes the window, while a failure or abort keeps the input and package for another try. It
 * also checks the list of files in the package, the option to leave the logs out, and that the
 * temporary package is deleted once the window is done. The fixture points the endpoints at the
 * server, whose feedback route answers an empty JSON object unless a test reroutes it, and makes
 * both forms children of the test main window.
 */
#include "maintenance/ui/UI.Feedback.h"

#include "base/Utils.Methods.h"
#include "common/LoopbackHttpServer.h"
#include "common/ScriptedInteraction.h"
#include "common/TestEnvironment.h"
#include "common/TestMainWindow.h"
#include "shell/ui/UI.Progress.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using TIcon = IUserInteraction::TIcon;

const QString kFailed = QStringLiteral("There was a problem while sending your feedback. Please try again later.");

class FeedbackFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FPackage = TTestEnvironment::NewFolder(QStringLiteral("feedback")) + QStringLiteral("/package.zip");
        // A fixed 22-byte package; the retry test compares the posted bodies with each other
        // rather than with this content.
        WriteFile(FPackage, QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
        // Tests that need a slow, failing or silent service replace this route before sending.
        FServer.Route("/api/FeedBack/FeedBack", TLoopbackHttpServer::Answer("{}"));
        TRemoteEndpoints endpoints;
        // An empty path gives the server's base address; the form adds the feedback path to it,
        // which is the route counted by Posts.
        endpoints.MakerServiceBase = FServer.Url(QString());
        endpoints.FeedbackClientId = QStringLiteral("id");
        endpoints.FeedbackClientSecret = QStringLiteral("secret");
        // The feedback form shows its send through this dialog, which the tests inspect while the
        // post waits.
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
        // The package path is handed over before showing, in the order the main window uses.
        FForm->SetTempZipFilePath(FPackage);
        FForm->show();
    }
    void Fill(const QString& EmailText, const QString& MessageText)
    {
        Email()->setText(EmailText);
        Message()->setPlainText(MessageText);
    }
    // The click returns only once the send has ended, with the event loop running meanwhile, which
    // is what lets the tests' timers watch the dialog and press Abort during it.
    void Send() { QTest::mouseClick(FForm->findChild<QPushButton*>(QStringLiteral("SendBtn")), Qt::LeftButton); }
    QCheckBox* SendLogs() const { return FForm->findChild<QCheckBox*>(QStringLiteral("SendLogsBox")); }
    QStringList Listed() const
    {
        QStringList lines;
        const auto* list = FForm->findChild<QListWidget*>(QStringLiteral("PackageList"));
        // A missing list yields no lines rather than a crash, so a wrong widget name shows up as a
        // failed comparison.
        for (int i = 0; list && i < list->count(); ++i)
            lines.append(list->item(i)->text());
        return lines;
    }
    // The package as the main window makes it, of a log and a transcript.
    static QString RealPackage()
    {
        // Two entries of 700 and 3000 bytes; the second name carries markup to show that names are
        // listed as plain text.
        return PackLogs(QStringLiteral("log_all.nxlog"), 700, QStringLiteral("<b>clip.txt"), 3000);
    }
    // Counts the requests that reached the feedback route, whatever answer they got.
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
    // Closing after typing and opening again must leave both fields empty.
    FForm->close();
    Open();
    EXPECT_TRUE(FForm->isVisible());
    EXPECT_FALSE(FForm->isModal());
    EXPECT_EQ(FForm->windowTitle(), QStringLiteral("Feedback"));
    EXPECT_TRUE(Email()->text().isEmpty());
    EXPECT_TRUE(Message()->toPlainText().isEmpty());
    EXPECT_TRUE(FForm->isEnabled());
    // The main window stays disabled while the feedback window is open.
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
    // Opened once: each rejected case leaves the window open, and the next case overwrites both
    // fields.
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Error.toStdString());
        // Cleared per case, so exactly one error message is expected for each.
        FInteraction.Messages.clear();
        Fill(c.Email, c.Message);
        Send();
        ASSERT_EQ(FInteraction.Messages.size(), 1);
        EXPECT_EQ(FInteraction.Messages[0].Text, c.Error);
        EXPECT_EQ(FInteraction.Messages[0].Caption, QStringLiteral("Error"));
        EXPECT_EQ(FInteraction.Messages[0].Icon, TIcon::Error);
        EXPECT_TRUE(FForm->isVisible());
    }
    // No rejected input reached the server.
    EXPECT_EQ(Posts(), 0);
}

TEST_F(FeedbackFormTest, ASentFeedbackIsThankedAndTheWindowGivesTheMainWindowBack)
{
    // The answer comes late enough to see the window while it waits.
    TLoopbackHttpServer::TResponse slow = TLoopbackHttpServer::Answer("error", 500);
    // Even an HTTP 500 with a non-JSON body is expected to end in thanks below; the 300 ms delay
    // gives the watch timer many 5 ms ticks in which to see the dialog.
    slow.DelayMs = 300;
    FServer.Route("/api/FeedBack/FeedBack", slow);
    Open();
    Fill(QStringLiteral("\"John Doe\" <john@example.com>"), QStringLiteral("Line one\nLine two"));
    QString progressText;
    bool abortEnabled = true;
    bool formEnabled = true;
    QTimer watch;
    // Records once, at the first tick where the dialog is visible and the server already holds the
    // request, so the values are those of the waiting send.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (progressText.isEmpty() && FProgress->isVisible() && Posts() > 0) {
            progressText = FProgress->findChild<QLabel*>(QStringLiteral("ProgressLabel"))->text();
            abortEnabled = FProgress->findChild<QPushButton*>(QStringLiteral("AbortBtn"))->isEnabled();
            formEnabled = FForm->isEnabled();
        }
    });
    watch.start(5);
    Send();
    // Stopped only after Send returns, which is after the answer has arrived.
    watch.stop();

    EXPECT_EQ(progressText, QStringLiteral("Sending..."));
    EXPECT_TRUE(abortEnabled);
    // The feedback window is disabled while its post is under way.
    EXPECT_FALSE(formEnabled);
    EXPECT_FALSE(FProgress->isVisible());
    ASSERT_EQ(Posts(), 1);
    ASSERT_EQ(FInteraction.Messages.size(), 1);
    EXPECT_EQ(FInteraction.Messages[0].Text, QStringLiteral("Thank you for your feedback!"));
    EXPECT_EQ(FInteraction.Messages[0].Caption, QStringLiteral("Success"));
    EXPECT_EQ(FInteraction.Messages[0].Icon, TIcon::Information);
    // On success the window closes, and the main window is both enabled and activated again.
    EXPECT_FALSE(FForm->isVisible());
    EXPECT_TRUE(FMain.TakesClicks());
    EXPECT_TRUE(FMain.BecomesActive());
}

TEST_F(FeedbackFormTest, AFailedSendKeepsTheInputSoTheSamePackageCanBeSentAgain)
{
    TLoopbackHttpServer::TResponse dropped;
    // A dropped connection gives no answer at all, which the form reports with kFailed.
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

    // The service answers again, and the same window sends the kept input and package.
    FServer.Route("/api/FeedBack/FeedBack", TLoopbackHttpServer::Answer("{}"));
    Send();
    ASSERT_EQ(Posts(), 2);
    EXPECT_TRUE(FServer.Requests()[0].Body.contains("UEsFBgAAAAAAAAAAAAAAAAAAAAAAAA=="));
    // The retry posts a body identical to the failed one, so nothing was lost or changed between
    // the attempts.
    EXPECT_EQ(FServer.Requests()[1].Body, FServer.Requests()[0].Body);
    EXPECT_EQ(FInteraction.Messages.last().Text, QStringLiteral("Thank you for your feedback!"));
    EXPECT_TRUE(FMain.TakesClicks());
}

TEST_F(FeedbackFormTest, TheWindowSaysWhatGoesWithTheMessageAndLetsTheLogsStayHome)
{
    // A package with real entries replaces the small fixed one.
    FPackage = RealPackage();
    Open();
    // Names as plain text, each with its size.
    EXPECT_EQ(Listed(), (QStringList{QStringLiteral("log_all.nxlog (%1)").arg(FormatFileSize(700)),
                                     QStringLiteral("<b>clip.txt (%1)").arg(FormatFileSize(3000))}));
    const auto* note = FForm->findChild<QLabel*>(QStringLiteral("PackageNoteLabel"));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(),
              QStringLiteral("These files hold the links and titles of your videos and the names of your folders."));
    // Plain text keeps the note from being read as markup.
    EXPECT_EQ(note->textFormat(), Qt::PlainText);
    ASSERT_NE(SendLogs(), nullptr);
    EXPECT_EQ(SendLogs()->text(), QStringLiteral("Send the logs"));
    // Logs go out unless the user unticks the box.
    EXPECT_TRUE(SendLogs()->isChecked());

    // Left out, the message goes alone.
    SendLogs()->setChecked(false);
    Fill(QStringLiteral("john@example.com"), QStringLiteral("No logs, please."));
    Send();
    ASSERT_EQ(Posts(), 1);
    // The body is JSON; with the box unticked, its zipFileContent field is empty apart from
    // whitespace.
    const QJsonObject body = QJsonDocument::fromJson(FServer.Requests().last().Body).object();
    EXPECT_EQ(body.value(QStringLiteral("zipFileContent")).toString().trimmed(), QString());
    EXPECT_EQ(FInteraction.Messages.last().Text, QStringLiteral("Thank you for your feedback!"));

    // The next feedback sends them again unless told otherwise.
    FPackage = RealPackage();
    // A new package is needed because the successful send deleted the last one; reopening ticks
    // the box again.
    Open();
    EXPECT_TRUE(SendLogs()->isChecked());
    Fill(QStringLiteral("john@example.com"), QStringLiteral("With logs."));
    // Read before sending, because a successful send deletes the package file.
    const QByteArray package = ReadFile(FPackage);
    Send();
    ASSERT_EQ(Posts(), 2);
    const QJsonObject second = QJsonDocument::fromJson(FServer.Requests().last().Body).object();
    // zipFileContent carries the package in Base64; decoded, it must match the file byte for byte.
    EXPECT_EQ(QByteArray::fromBase64(second.value(QStringLiteral("zipFileContent")).toString().trimmed().toLatin1()),
              package);
}

TEST_F(FeedbackFormTest, ThePackageIsDeletedOnceTheWindowIsDone)
{
    const struct {
        const char* Name;
        std::function<void()> Finish;
    } cases[] = {
        {"sent",
         [this] {
             Fill(QStringLiteral("john@example.com"), QStringLiteral("text"));
             Send();
         }},
        {"Cancel",
         [this] { QTest::mouseClick(FForm->findChild<QPushButton*>(QStringLiteral("CancelBtn")), Qt::LeftButton); }},
        {"closed", [this] { FForm->close(); }},
    };
    // Each case makes its own package, since the previous case deleted the last one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FPackage = RealPackage();
        Open();
        c.Finish();
        EXPECT_FALSE(FForm->isVisible());
        EXPECT_FALSE(QFile::exists(FPackage));
        // The form also forgets the path, so no later step refers to the deleted file.
        EXPECT_TRUE(FForm->TempZipFilePath().isEmpty());
    }

    // A failed send keeps it for the next try; the window's end takes it.
    TLoopbackHttpServer::TResponse dropped;
    dropped.Drop = true;
    FServer.Route("/api/FeedBack/FeedBack", dropped);
    FPackage = RealPackage();
    Open();
    Fill(QStringLiteral("john@example.com"), QStringLiteral("text"));
    Send();
    EXPECT_TRUE(FForm->isVisible());
    EXPECT_TRUE(QFile::exists(FPackage));
    // Destroying the window is its end here, and the kept package goes with it; FForm is nulled so
    // nothing touches the freed form again.
    delete FForm;
    FForm = nullptr;
    EXPECT_FALSE(QFile::exists(FPackage));
}

TEST_F(FeedbackFormTest, AbortEndsASendToAStalledServiceAndKeepsTheInput)
{
    TLoopbackHttpServer::TResponse stalled = TLoopbackHttpServer::Answer("{}");
    // A two-minute delay, far longer than the test is willing to wait.
    stalled.DelayMs = 120000;
    FServer.Route("/api/FeedBack/FeedBack", stalled);
    Open();
    Fill(QStringLiteral("john@example.com"), QStringLiteral("Is anyone there?"));
    QTimer abort;
    // Presses Abort once the post is on the server and the button is enabled; the timer is stopped
    // first, so it presses only once.
    QObject::connect(&abort, &QTimer::timeout, [&] {
        auto* button = FProgress->findChild<QPushButton*>(QStringLiteral("AbortBtn"));
        if (FProgress->isVisible() && Posts() > 0 && button->isEnabled()) {
            abort.stop();
            QTest::mouseClick(button, Qt::LeftButton);
        }
    });
    abort.start(5);
    QElapsedTimer took;
    took.start();
    Send();
    // Far sooner than the service's two minutes.
    EXPECT_LT(took.elapsed(), 60000);
    EXPECT_FALSE(abort.isActive()) << "the Abort button was never there to press";
    EXPECT_FALSE(FProgress->isVisible());
    // An abort shows neither thanks nor the failure message.
    EXPECT_TRUE(FInteraction.Messages.isEmpty());
    EXPECT_TRUE(FForm->isVisible());
    EXPECT_TRUE(FForm->isEnabled());
    EXPECT_EQ(Email()->text(), QStringLiteral("john@example.com"));
    EXPECT_EQ(Message()->toPlainText(), QStringLiteral("Is anyone there?"));
    // The package stays for another try, and the single post was never repeated.
    EXPECT_TRUE(QFile::exists(FPackage));
    EXPECT_EQ(Posts(), 1);
}

} // namespace
