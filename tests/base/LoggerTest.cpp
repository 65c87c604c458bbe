#include "base/Utils.Logger.h"
#include "base/Utils.Platform.h"
#include "common/FileSizeLimit.h"
#include "common/ForbiddenRights.h"
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace {

class LoggerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FFolder = TTestEnvironment::NewFolder(QStringLiteral("logs"));
        TLogger::Instance().Configure(QStringLiteral("NorvanVideoDownloader"), FFolder,
                                      QStringLiteral("2024_01_05_13_45_10"), 10);
    }
    void TearDown() override
    {
        TLogger::Instance().Configure(QString(), QString(), QString(), 0);
        TLogger::Instance().SetSecretMask(TSecretMask());
    }

    QString FilePath() const { return FFolder + QStringLiteral("/2024_01_05_13_45_10_all.nxlog"); }
    QString Content() const { return QString::fromUtf8(ReadFile(FilePath())); }
    // Entries end with CR LF; messages may carry further line breaks of their own.
    QStringList Entries() const
    {
        QStringList entries = Content().split(QStringLiteral("\r\n"));
        entries.removeLast();
        return entries;
    }

    QString FFolder;
};

} // namespace

TEST_F(LoggerTest, WritesNineFieldsPerEntryIntoTheFileOfThisStart)
{
    Log(QStringLiteral("hello world"), QStringLiteral("Info"));
    const QStringList entries = Entries();
    ASSERT_EQ(entries.size(), 1);
    const QStringList fields = entries[0].split(QLatin1Char('|'));
    ASSERT_EQ(fields.size(), 9);
    EXPECT_EQ(fields[0], QStringLiteral("NorvanVideoDownloader"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}$"))
                    .match(fields[1])
                    .hasMatch())
        << fields[1].toStdString();
    EXPECT_EQ(fields[2], QStringLiteral("info"));
    EXPECT_EQ(fields[3], QStringLiteral("hello world"));
    EXPECT_EQ(fields[4], QString::number(QCoreApplication::applicationPid()));
    EXPECT_EQ(fields[5], QString());
    EXPECT_EQ(fields[6], QString());
    EXPECT_EQ(fields[7], QString());
    EXPECT_GT(fields[8].toULongLong(), 0u);
    EXPECT_FALSE(ReadFile(FilePath()).startsWith("\xEF\xBB\xBF"));
}

// What the user did is nobody else's business: the file is the owner's alone from its first byte,
// whatever the umask, without a change of rights afterwards.
TEST_F(LoggerTest, TheFileIsReadableByItsOwnerOnlyFromItsCreationOn)
{
    if (!RunWithoutChangingRights([]() { Log(QStringLiteral("first entry"), QStringLiteral("Info")); }))
        GTEST_SKIP() << "rights cannot be forbidden here";
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(FilePath()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(Entries().size(), 1);
}

// Links reach the log in command lines, info runs and errors; the engine's messages may hold the
// account. None of it is written: the log goes out with the feedback.
TEST_F(LoggerTest, NoPasswordOfALinkAndNoSecretOfTheAccountIsWritten)
{
    TSecretMask mask;
    mask.AddPassword(QStringLiteral("q"));
    mask.AddName(QStringLiteral("AccountName"));
    TLogger::Instance().SetSecretMask(mask);
    Log(QStringLiteral("Prepare command: \"https://bob:Link5ecret@example.com/v\""), QStringLiteral("Info"));
    Log(QStringLiteral("ERROR: login as AccountName with q failed"), QStringLiteral("Error"));
    LogException(QStringLiteral("TMainForm.AddVideo"), QStringLiteral("Cannot add http://u:Other@h/v"));
    const QString content = Content();
    for (const char* secret : {"Link5ecret", "Other", "AccountName", " q "})
        EXPECT_FALSE(content.contains(QLatin1String(secret))) << secret << " in " << content.toStdString();
    EXPECT_TRUE(content.contains(QStringLiteral("https://bob:********@example.com/v"))) << content.toStdString();
    EXPECT_TRUE(content.contains(QStringLiteral("login as ******** with ******** failed"))) << content.toStdString();
    EXPECT_EQ(TLogger::Instance().Masked(QStringLiteral("q http://a:b@c")),
              QStringLiteral("******** http://a:********@c"));
}

TEST_F(LoggerTest, LevelsAreExactWordsAndOtherTextsWriteNothing)
{
    const struct {
        const char* Level;
        const char* Word;
    } cases[] = {{"Info", "info"},     {"Error", "error"}, {"Warning", "warn"}, {"info", nullptr},
                 {"WARNING", nullptr}, {"", nullptr},      {"Debug", nullptr}};
    for (const auto& c : cases)
        Log(QStringLiteral("level ") + QLatin1String(c.Level), QLatin1String(c.Level));
    QStringList words;
    for (const QString& entry : Entries())
        words << entry.section(QLatin1Char('|'), 2, 2) + QLatin1Char(':') + entry.section(QLatin1Char('|'), 3, 3);
    EXPECT_EQ(words, (QStringList{QStringLiteral("info:level Info"), QStringLiteral("error:level Error"),
                                  QStringLiteral("warn:level Warning")}));
}

TEST_F(LoggerTest, EscapesTheSeparatorAndKeepsLineBreaks)
{
    Log(QStringLiteral("a|b||c"), QStringLiteral("Warning"));
    Log(QStringLiteral("first\r\nsecond"), QStringLiteral("Info"));
    const QString content = Content();
    EXPECT_TRUE(content.contains(QStringLiteral("|warn|a-b--c|"))) << content.toStdString();
    EXPECT_TRUE(content.contains(QStringLiteral("|info|first\r\nsecond|"))) << content.toStdString();
}

TEST_F(LoggerTest, LogExceptionWritesLocationMessageAndEmptyTrace)
{
    try {
        throw std::runtime_error("disk | gone");
    } catch (const std::exception& e) {
        LogException(QStringLiteral("TMainForm.ClearTempFolder"), e);
    }
    const QStringList fields = Entries().value(0).split(QLatin1Char('|'));
    ASSERT_EQ(fields.size(), 9);
    EXPECT_EQ(fields[2], QStringLiteral("exception"));
    EXPECT_EQ(fields[3], QStringLiteral("TMainForm.ClearTempFolder disk - gone "));
    EXPECT_EQ(fields[6], QStringLiteral("none"));
}

TEST_F(LoggerTest, ConcurrentWritersNeverInterleaveWithinALine)
{
    constexpr int threads = 8;
    constexpr int perThread = 300;
    std::vector<std::thread> writers;
    for (int t = 0; t < threads; ++t)
        writers.emplace_back([t] {
            for (int i = 0; i < perThread; ++i)
                Log(QStringLiteral("writer %1 entry %2 ").arg(t).arg(i) + QString(40, QLatin1Char('x')),
                    QStringLiteral("Info"));
        });
    for (std::thread& writer : writers)
        writer.join();

    const QStringList entries = Entries();
    ASSERT_EQ(entries.size(), threads * perThread);
    const QRegularExpression line(QStringLiteral(
        "^NorvanVideoDownloader\\|[^|]+\\|info\\|writer (\\d) entry (\\d+) x{40}\\|\\d+\\|\\|\\|\\|(\\d+)$"));
    QSet<QString> seen;
    QSet<QString> threadIds;
    for (const QString& entry : entries) {
        const QRegularExpressionMatch match = line.match(entry);
        ASSERT_TRUE(match.hasMatch()) << entry.toStdString();
        seen.insert(match.captured(1) + QLatin1Char('/') + match.captured(2));
        threadIds.insert(match.captured(3));
    }
    EXPECT_EQ(seen.size(), threads * perThread);
    EXPECT_EQ(threadIds.size(), threads);
}

TEST_F(LoggerTest, AFailedAppendIsRetriedAndTheFailuresTravelWithTheEntry)
{
    // A folder where the file should be makes every open fail until it is removed. The retries
    // wait long enough for the folder to be gone before the last of them, however busy the machine.
    TLogger::Instance().Configure(QStringLiteral("NorvanVideoDownloader"), FFolder,
                                  QStringLiteral("2024_01_05_13_45_10"), 10, WaitLimit(1000));
    ASSERT_TRUE(QDir().mkpath(FilePath()));
    std::thread fixer([this] {
        QThread::msleep(120);
        QDir(FilePath()).removeRecursively();
    });
    Log(QStringLiteral("after retries"), QStringLiteral("Error"));
    fixer.join();

    const QString content = Content();
    EXPECT_TRUE(content.contains(QStringLiteral("|error|after retries|"))) << content.toStdString();
    EXPECT_TRUE(content.contains(QStringLiteral("||||%1\r\n   ###logfail: \"").arg(CurrentThreadNumericId())));
    const int failures = int(content.count(QStringLiteral("###logfail: \"")));
    EXPECT_GE(failures, 1);
    EXPECT_LE(failures, 10);
    EXPECT_TRUE(content.endsWith(QStringLiteral("\r\n")));
}

TEST_F(LoggerTest, AfterAnEntryFailedEveryAttemptTheNextOnesTryOnceUntilAWriteSucceeds)
{
    TLogger& logger = TLogger::Instance();
    logger.Configure(QStringLiteral("NorvanVideoDownloader"), FFolder, QStringLiteral("full"), 10, 1);
    const QString log = FFolder + QStringLiteral("/full_all.nxlog");
    Log(QStringLiteral("before"), QStringLiteral("Info"));
    {
        // The disk is full: no byte more fits into the log file.
        const TFileSizeLimit limit(static_cast<rlim_t>(QFileInfo(log).size()));
        EXPECT_EQ(logger.Write(QStringLiteral("info"), QStringLiteral("first"), QString()), 11);
        EXPECT_EQ(logger.Write(QStringLiteral("info"), QStringLiteral("second"), QString()), 1);
        EXPECT_EQ(logger.Write(QStringLiteral("info"), QStringLiteral("third"), QString()), 1);
    }
    EXPECT_EQ(logger.Write(QStringLiteral("info"), QStringLiteral("space again"), QString()), 1);
    EXPECT_EQ(logger.Write(QStringLiteral("info"), QStringLiteral("after"), QString()), 1);
    const QString content = QString::fromUtf8(ReadFile(log));
    EXPECT_TRUE(content.contains(QStringLiteral("|info|space again|")));
    EXPECT_FALSE(content.contains(QStringLiteral("|info|first|")));

    // A folder in the way fails every attempt, and the retries come back after a success only.
    const QString blocked = FFolder + QStringLiteral("/blocked_all.nxlog");
    logger.Configure(QStringLiteral("NorvanVideoDownloader"), FFolder, QStringLiteral("blocked"), 3, 1);
    ASSERT_TRUE(QDir().mkpath(blocked));
    EXPECT_EQ(logger.Write(QStringLiteral("info"), QStringLiteral("a"), QString()), 4);
    EXPECT_EQ(logger.Write(QStringLiteral("info"), QStringLiteral("b"), QString()), 1);
}

TEST_F(LoggerTest, AnEntryThatFailsEveryAttemptIsLostWithoutRaising)
{
    TLogger::Instance().Configure(QStringLiteral("NorvanVideoDownloader"), FFolder, QStringLiteral("blocked"), 2, 1);
    const QString blocked = FFolder + QStringLiteral("/blocked_all.nxlog");
    ASSERT_TRUE(QDir().mkpath(blocked));
    EXPECT_NO_THROW(Log(QStringLiteral("lost"), QStringLiteral("Info")));
    EXPECT_TRUE(QFileInfo(blocked).isDir());
}
