// The kept answers of the information runs: private, named by their link, serving while their
// media links do, and never more of them than the limit holds.
#include "process/Process.InfoAnswers.h"

#include "common/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

TEST(InfoAnswers, AnAnswerServesUntilItsLinksExpireElseForAnHour)
{
    // The moment every freshness case is measured from, in seconds since the epoch, UTC.
    const QDateTime made = QDateTime::fromSecsSinceEpoch(1765000000, Qt::UTC);
    // In the first case, the query link expires 21600 seconds after made and the path link 7200
    // seconds after, so the earlier, 7200, less the margin is expected. In the second, the
    // engine's epoch lies 1000 seconds before made, so the fresh span starts then. The third has
    // no epoch and no expiry read from its link, so made itself starts the span.
    const struct {
        const char* Name;
        QByteArray Json;
        qint64 Until; // seconds after made
    } cases[] = {
        {"the earliest of the links' expiries, less the margin",
         R"({"id": "a", "formats": [{"url": "https://r1.example/videoplayback?expire=1765021600&ip=1"},
             {"url": "https://r2.example/videoplayback/expire/1765007200/sig/x"}], "epoch": 1765000000})",
         7200 - TInfoAnswers::kExpiryMarginSeconds},
        {"the engine's time of the answer", R"({"id": "a", "formats": [], "epoch": 1764999000})",
         TInfoAnswers::kFreshSeconds - 1000},
        {"the file's time", R"({"id": "a", "formats": [{"url": "https://site.example/a.mp4?expires=no"}]})",
         TInfoAnswers::kFreshSeconds},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // FreshUntil takes the answer's text and the time its file was made, and returns when the
        // answer stops serving.
        EXPECT_EQ(TInfoAnswers::FreshUntil(c.Json, made), made.addSecs(c.Until));
    }

    // An answer's file is judged by its content and its time: one made two hours ago is stale.
    const QString folder = TTestEnvironment::NewFolder(QStringLiteral("answers-fresh"));
    const QString path = folder + QStringLiteral("/a.info.json");
    // The file was just written, so its modification time is about now and IsFresh accepts it.
    WriteFile(path, R"({"id": "a"})");
    const QDateTime now = QDateTime::currentDateTimeUtc();
    EXPECT_TRUE(TInfoAnswers::IsFresh(path, now));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Setting the modification time two hours back lets the test see a stale answer without
    // waiting.
    ASSERT_TRUE(file.setFileTime(now.addSecs(-2 * 3600), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_FALSE(TInfoAnswers::IsFresh(path, now));
    // A file that does not exist is never fresh.
    EXPECT_FALSE(TInfoAnswers::IsFresh(folder + QStringLiteral("/none.info.json"), now));
}

TEST(InfoAnswers, AnswersArePrivateNamedByTheirLinkAndGoWithTheStore)
{
    // The store's folder lies one level below the new test folder, so the test can see the store
    // create and later remove it.
    const QString folder = TTestEnvironment::NewFolder(QStringLiteral("answers-store")) + QStringLiteral("/answers");
    // A crash's leftovers are no answers of this run.
    WriteFile(folder + QStringLiteral("/old.info.json"), "{}");
    const QString link = QStringLiteral("https://site.example/watch?v=a");
    {
        // Building the store clears what an earlier run left in its folder.
        TInfoAnswers answers(folder);
        EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/old.info.json")));
        EXPECT_TRUE(answers.Keep(link, R"({"id": "a"})"));
        const QString path = answers.PathOf(link);
        EXPECT_TRUE(path.startsWith(folder + QLatin1Char('/')));
        EXPECT_TRUE(path.endsWith(QLatin1String(".info.json")));
        // Different links give different paths, even when one only adds a character to the other.
        EXPECT_NE(path, answers.PathOf(link + QLatin1Char('b')));
        EXPECT_EQ(ReadFile(path), QByteArray(R"({"id": "a"})"));
        // Neither group nor others may read them.
        EXPECT_EQ(QFileInfo(path).permissions() & 0x0077, 0);
        // 0x0077 covers every group and other bit of QFile::Permissions. Like the file, the folder
        // must have all of them clear.
        EXPECT_EQ(QFileInfo(folder).permissions() & 0x0077, 0);
        answers.Forget(link);
        EXPECT_FALSE(QFileInfo::exists(path));
        EXPECT_TRUE(answers.Keep(link, R"({"id": "a"})"));
        // ForgetAll removes every kept answer, and Keep still works afterwards.
        answers.ForgetAll();
        EXPECT_FALSE(QFileInfo::exists(path));
        EXPECT_TRUE(answers.Keep(link, R"({"id": "a"})"));
    }
    // Destroying the store removes its folder, together with the answer kept last inside it.
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST(InfoAnswers, PastTheLimitStaleAnswersGoFirstThenNoneIsKept)
{
    const QString folder = TTestEnvironment::NewFolder(QStringLiteral("answers-limit")) + QStringLiteral("/answers");
    const QByteArray answer(400, 'x');
    // The store is given a limit of 1000. With 400-byte answers, two fit (800), and a third would
    // bring the total to 1200.
    TInfoAnswers answers(folder, 1000);
    const auto link = [](int Number) { return QStringLiteral("https://site.example/v/%1").arg(Number); };
    EXPECT_TRUE(answers.Keep(link(1), answer));
    EXPECT_TRUE(answers.Keep(link(2), answer));
    EXPECT_FALSE(answers.Keep(link(3), answer));
    // A refused answer leaves no file behind.
    EXPECT_FALSE(QFileInfo::exists(answers.PathOf(link(3))));
    // The first answer's time is over: it makes room.
    QFile first(answers.PathOf(link(1)));
    ASSERT_TRUE(first.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        first.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-2 * 3600), QFileDevice::FileModificationTime));
    first.close();
    // Keep now drops the stale first answer, which brings the total to 400, and then the third
    // fits. The fresh second answer stays.
    EXPECT_TRUE(answers.Keep(link(3), answer));
    EXPECT_FALSE(QFileInfo::exists(answers.PathOf(link(1))));
    EXPECT_TRUE(QFileInfo::exists(answers.PathOf(link(2))));
}
