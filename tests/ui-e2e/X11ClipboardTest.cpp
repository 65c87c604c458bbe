// The X clipboard read over a connection of its own, up to a limit: a real X server (Xvfb) whose
// clipboard xclip holds, as another program holds it.
#include "base/Utils.X11Clipboard.h"
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// Runs a real X server shared by the whole suite and, per test, an xclip process that owns its
// clipboard, then reads that clipboard through TX11Clipboard and checks both the result and the
// text.
class X11ClipboardTest : public ::testing::Test {
protected:
    // Runs once before any test. If Xvfb prints no display number in time, FDisplay stays empty
    // and SetUp then fails each test with its own message.
    static void SetUpTestSuite()
    {
        FServer = std::make_unique<QProcess>();
        // The server writes its display number where -displayfd says: here its standard output.
        FServer->start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp"), QStringLiteral("-noreset")});
        // The first line read, such as "99", becomes ":99", the display name that xcb and xclip
        // take.
        if (FServer->waitForReadyRead(WaitLimit(30000)))
            FDisplay = QStringLiteral(":") + QString::fromLatin1(FServer->readLine()).trimmed();
        // DISPLAY is only overwritten when a number was read.
        if (!FDisplay.isEmpty())
            qputenv("DISPLAY", FDisplay.toLatin1());
    }
    static void TearDownTestSuite()
    {
        // Killed and waited for, so the server is gone before the process goes on.
        FServer->kill();
        FServer->waitForFinished(WaitLimit(10000));
        FServer.reset();
    }
    void SetUp() override
    {
        ASSERT_TRUE(TX11Clipboard::Available());
        ASSERT_FALSE(FDisplay.isEmpty()) << "Xvfb did not start";
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty()) << "xclip is missing";
    }
    // Ending xclip after each test keeps a finished test's holder from still owning the clipboard
    // in the next one.
    void TearDown() override { Release(); }

    // xclip holds Text on the clipboard, in the foreground, until it is ended.
    void Hold(const QByteArray& Text)
    {
        // Any earlier holder ends first, so only the new xclip can own the clipboard.
        Release();
        // Merging the channels lets readAll below see xclip's message whichever channel it writes
        // to.
        FHolder.setProcessChannelMode(QProcess::MergedChannels);
        FHolder.start(QStringLiteral("xclip"), {QStringLiteral("-display"), FDisplay, QStringLiteral("-selection"),
                                                QStringLiteral("clipboard"), QStringLiteral("-quiet")});
        ASSERT_TRUE(FHolder.waitForStarted(WaitLimit(10000)));
        FHolder.write(Text);
        // Closing its input tells xclip the text is complete, after which it claims the clipboard.
        FHolder.closeWriteChannel();
        // It says so once it owns the clipboard.
        QByteArray said;
        ASSERT_TRUE(WaitFor(
            [&] {
                // The message is collected across polls, since it can arrive in parts.
                said += FHolder.readAll();
                return said.contains("Waiting for selection requests");
            },
            20000))
            << said.toStdString();
        // xclip says so before its claim has left its buffer for the server: a read at once can
        // still find no owner.
        ASSERT_TRUE(WaitFor([] { return ClipboardOwner() != XCB_NONE; }, 20000)) << "xclip never owned the clipboard";
    }
    // Opens a connection of its own on each call and gives XCB_NONE when connecting, interning the
    // atom or asking for the owner fails, so the caller's wait simply asks again.
    static xcb_window_t ClipboardOwner()
    {
        const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
            xcb_connect(FDisplay.toLatin1().constData(), nullptr), &xcb_disconnect);
        if (xcb_connection_has_error(connection.get()))
            return XCB_NONE;
        // The length passed to xcb leaves out the terminating null.
        const char name[] = "CLIPBOARD";
        // xcb returns replies allocated with malloc, so std::free releases them.
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
            xcb_intern_atom_reply(connection.get(), xcb_intern_atom(connection.get(), 0, sizeof(name) - 1, name),
                                  nullptr),
            &std::free);
        if (!atom)
            return XCB_NONE;
        const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
            xcb_get_selection_owner_reply(connection.get(), xcb_get_selection_owner(connection.get(), atom->atom),
                                          nullptr),
            &std::free);
        return owner ? owner->owner : XCB_NONE;
    }
    void Release()
    {
        // Checking the state first makes a second Release, such as TearDown after a test's own
        // Release, do nothing.
        if (FHolder.state() != QProcess::NotRunning) {
            FHolder.kill();
            FHolder.waitForFinished(WaitLimit(10000));
        }
    }
    static TX11Clipboard::TResult Read(qsizetype MaxBytes, QByteArray& Text)
    {
        QString error;
        const TX11Clipboard::TResult result = TX11Clipboard::ReadText(MaxBytes, WaitLimit(10000), {}, Text, error);
        // EXPECT rather than ASSERT because this function returns a value; a failure is reported
        // with its error and still returned for the caller's comparison.
        EXPECT_TRUE(result != TX11Clipboard::TResult::Failed) << error.toStdString();
        return result;
    }

    static std::unique_ptr<QProcess> FServer;
    static QString FDisplay;
    QProcess FHolder;
};

std::unique_ptr<QProcess> X11ClipboardTest::FServer;
QString X11ClipboardTest::FDisplay;

TEST_F(X11ClipboardTest, ATextIsReadWholeUpToTheLimitAndGivenUpBeyondIt)
{
    const qsizetype megabyte = 1024 * 1024;
    const struct {
        const char* Case;
        QByteArray Text;
        qsizetype Max;
        TX11Clipboard::TResult Result;
    } cases[] = {
        {"a link", "https://www.example.com/watch?v=abc", 1024, TX11Clipboard::TResult::Text},
        {"UTF-8 as it is", "Gr\xc3\xbc\xc3\x9f\x65 \xe6\x97\xa5\xe6\x9c\xac", 1024, TX11Clipboard::TResult::Text},
        {"exactly the limit", QByteArray(1000, 'a'), 1000, TX11Clipboard::TResult::Text},
        {"one byte over it", QByteArray(1001, 'a'), 1000, TX11Clipboard::TResult::TooLarge},
        // Larger texts come in pieces, after their size was announced.
        {"in pieces within the limit", QByteArray(3 * megabyte, 'b') + "end", 4 * megabyte,
         TX11Clipboard::TResult::Text},
        {"in pieces beyond the limit", QByteArray(64 * megabyte, 'c'), megabyte, TX11Clipboard::TResult::TooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Hold(c.Text);
        // Starting from "left over" shows that the read replaces the buffer: with the text on
        // success, empty on TooLarge.
        QByteArray text("left over");
        EXPECT_EQ(Read(c.Max, text), c.Result);
        EXPECT_EQ(text, c.Result == TX11Clipboard::TResult::Text ? c.Text : QByteArray());
    }
}

TEST_F(X11ClipboardTest, AClipboardWithoutOwnerHoldsNoText)
{
    Hold("https://www.example.com/watch?v=abc");
    Release();
    QByteArray text;
    // Once xclip is killed the clipboard has no owner, which reads as NoText rather than Failed.
    EXPECT_EQ(Read(1024, text), TX11Clipboard::TResult::NoText);
    EXPECT_TRUE(text.isEmpty());
}

} // namespace
