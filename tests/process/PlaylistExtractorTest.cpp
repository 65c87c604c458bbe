// Listing a playlist or user link with the engine: what becomes an id, what the running count
// counts, what the engine is given, and a stop.
#include "base/Utils.WaitLoop.h"
#include "common/FakeEngine.h"
#include "common/TestEnvironment.h"
#include "common/UserCookiesFile.h"
#include "common/WaitFor.h"
#include "model/Types.Settings.h"
#include "process/Process.PlaylistExtractor.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

const QString kLink = QStringLiteral("https://www.example.com/playlist?list=PL1");

class PlaylistExtractorTest : public ::testing::Test {
protected:
    void SetUp() override { FTempDir = TTestEnvironment::NewFolder(QStringLiteral("temp")); }

    TPlaylistExtractProcess& NewListing(const QString& Link = kLink)
    {
        FListing = std::make_unique<TPlaylistExtractProcess>(Link, TFakeEngine::Path(), FTempDir, FSettings);
        return *FListing;
    }

    // The main window's calling order: start, then poll while serving events.
    static void WaitUntilDone(TPlaylistExtractProcess& Listing)
    {
        QDeadlineTimer deadline(WaitLimit(60000));
        TWaitLoop::WaitWhile([&] { return Listing.IsRunning(); }, 20, [&] { return deadline.hasExpired(); });
        ASSERT_FALSE(Listing.IsRunning());
    }

    QString WriteRaw(const QByteArray& Bytes)
    {
        const QString path = FEngine.Folder() + QStringLiteral("/raw.txt");
        WriteFile(path, Bytes);
        return path;
    }

    QString FTempDir;
    TSettings FSettings;
    TFakeEngine FEngine;
    std::unique_ptr<TPlaylistExtractProcess> FListing;
};

TEST_F(PlaylistExtractorTest, EveryIdLineBecomesATrimmedIdAndEveryLineIsCounted)
{
    struct TCase {
        const char* Name;
        QByteArray Raw; // what the engine prints
        int ExitCode;
        QStringList Ids;
        QStringList Messages;
        int IdCount;
        QString ErrorMsg;
    };
    const TCase cases[] = {
        {"three ids and a blank line", "id1\nid2\nid3\n\n", 0, {"id1", "id2", "id3"}, {}, 4, {}},
        {"blanks and tabs around the ids", "  id1  \n\tid2\n \n", 0, {"id1", "id2"}, {}, 3, {}},
        {"the last line without a line feed is whole", "id1\nid2", 0, {"id1", "id2"}, {}, 2, {}},
        // Errors are never ids: they are the engine's messages.
        {"an engine that prints only a warning and an error",
         "WARNING: [generic] Falling back on generic information extractor.\n"
         "ERROR: Unsupported URL: https://www.example.com/\n",
         1,
         {},
         {"ERROR: Unsupported URL: https://www.example.com/"},
         2,
         "ERROR: Unsupported URL: https://www.example.com/"},
        // Warnings are no ids, and no error either.
        {"warnings between the ids",
         "id1\nWARNING: [youtube] x: nsig extraction failed\nDeprecated Feature: y\nid2\n",
         0,
         {"id1", "id2"},
         {},
         4,
         {}},
        {"a warning after the error",
         "ERROR: [youtube] list: This playlist does not exist\nWARNING: late\n",
         1,
         {},
         {"ERROR: [youtube] list: This playlist does not exist"},
         2,
         "ERROR: [youtube] list: This playlist does not exist"},
        {"a private video between the ids",
         "id1\nERROR: [youtube] id2: Private video. Sign in if you've been granted access\nid3\n",
         1,
         {"id1", "id3"},
         {"ERROR: [youtube] id2: Private video. Sign in if you've been granted access"},
         3,
         "id3"},
        {"an error without a blank, and words that are no id",
         "ERROR:x\nsome words the engine said\nid1\n",
         0,
         {"id1"},
         {"ERROR:x", "some words the engine said"},
         3,
         {}},
        {"an engine that fails without a word", "", 2, {}, {}, 0, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FEngine.SetControl(QStringLiteral("raw=%1\nexit=%2\n").arg(WriteRaw(c.Raw)).arg(c.ExitCode));
        TPlaylistExtractProcess& listing = NewListing();
        listing.Start();
        EXPECT_TRUE(listing.IsRunning());
        WaitUntilDone(listing);
        EXPECT_EQ(listing.Ids(), c.Ids);
        EXPECT_EQ(listing.Messages(), c.Messages);
        EXPECT_EQ(listing.IdCount(), c.IdCount);
        EXPECT_EQ(listing.ErrorMsg(), c.ErrorMsg);
    }
}

TEST_F(PlaylistExtractorTest, TheEngineListsIdsWithTheAccountInAPrivateFileAndNoProxy)
{
    const QStringList fixed = {QStringLiteral("-i"), QStringLiteral("-s"), QStringLiteral("--skip-download")};
    EXPECT_EQ(TPlaylistExtractProcess::ArgumentText(kLink, false, QString()),
              QStringLiteral(" -i -s --skip-download  --ignore-config  --get-id \"") + kLink + QLatin1Char('"'));

    // Without an account: the options and the link, no config file of the user's.
    FSettings.Proxy = QStringLiteral("http://bob:Pr0xyPass@127.0.0.1:3128");
    TPlaylistExtractProcess& plain = NewListing();
    plain.Start();
    WaitUntilDone(plain);
    ASSERT_EQ(FEngine.Calls().size(), 1);
    EXPECT_EQ(FEngine.Calls()[0],
              fixed + QStringList({QStringLiteral("--ignore-config"), QStringLiteral("--get-id"), kLink}));
    EXPECT_EQ(plain.Ids(), QStringList({"fakeid00001", "fakeid00002", "fakeid00003"}));

    // With an account: a file readable by the user only, gone when the run has ended.
    for (const bool youtubeDl : {false, true}) {
        SCOPED_TRACE(youtubeDl);
        FSettings.UseUserName = true;
        FSettings.UserName = QStringLiteral(" Account Name ");
        FSettings.Password = QStringLiteral("s3cret \" --exec x");
        FSettings.UseYoutubeDl = youtubeDl;
        TPlaylistExtractProcess& listing = NewListing();
        listing.Start();
        WaitUntilDone(listing);
        const TFakeEngine::TConfigRead read = FEngine.ConfigReads().last();
        EXPECT_EQ(read.Options, QStringList({QStringLiteral("-u"), QStringLiteral("Account Name"), QStringLiteral("-p"),
                                             QStringLiteral("s3cret \" --exec x")}));
        EXPECT_EQ(read.Mode, 0600);
        EXPECT_EQ(QFileInfo(read.Path).absolutePath(), FTempDir);
        EXPECT_FALSE(QFileInfo::exists(read.Path));
        const QString flag = youtubeDl ? QStringLiteral("--config-location") : QStringLiteral("--config-locations");
        EXPECT_EQ(FEngine.Calls().last(),
                  fixed + QStringList({QStringLiteral("--ignore-config"), flag, QFileInfo(read.Path).fileName(),
                                       QStringLiteral("--get-id"), kLink}));
        EXPECT_EQ(listing.Ids().size(), 3);
    }
}

TEST_F(PlaylistExtractorTest, ALineCutByTheEndOfAReadIsJoinedNotSplitIntoTwoIds)
{
    // Each line arrives in two halves; a piece is no id.
    FEngine.SetControl(QStringLiteral("ids=8\nsplit_lines=1\nline_delay=25\n"));
    TPlaylistExtractProcess& listing = NewListing();
    listing.Start();
    WaitUntilDone(listing);
    EXPECT_EQ(listing.Ids(), QStringList({"fakeid00001", "fakeid00002", "fakeid00003", "fakeid00004", "fakeid00005",
                                          "fakeid00006", "fakeid00007", "fakeid00008"}));
    EXPECT_EQ(listing.IdCount(), 8);
}

TEST_F(PlaylistExtractorTest, ALineStillArrivingIsNoIdAndAStopLeavesItOut)
{
    // The engine prints one whole line and the start of another, then waits until it is killed.
    FEngine.SetControl(QStringLiteral("raw=%1\nhang=1\n").arg(WriteRaw("first\nsecon")));
    TPlaylistExtractProcess& listing = NewListing();
    listing.Start();
    QDeadlineTimer deadline(WaitLimit(30000));
    TWaitLoop::WaitWhile([&] { return listing.IdCount() < 2; }, 5, [&] { return deadline.hasExpired(); });
    ASSERT_EQ(listing.IdCount(), 2) << "the running count counts the line still arriving";
    EXPECT_EQ(listing.Ids(), QStringList({"first"}));

    listing.Stop();
    EXPECT_TRUE(listing.IsRunning()) << "until the end of the killed engine has been handled";
    WaitUntilDone(listing);
    EXPECT_EQ(listing.Ids(), QStringList({"first"})) << "the line the stop cut off is no id";
    EXPECT_EQ(listing.ErrorMsg(), QString()) << "a stop sets no error";
}

TEST_F(PlaylistExtractorTest, FiveThousandIdsAreCountedAsTheyArriveAndAllCollectedInOrder)
{
    FEngine.SetControl(QStringLiteral("ids=5000\n"));
    TPlaylistExtractProcess& listing = NewListing();
    listing.Start();
    int lastSeen = 0;
    bool countDecreased = false;
    QDeadlineTimer deadline(WaitLimit(120000));
    TWaitLoop::WaitWhile(
        [&] {
            countDecreased = countDecreased || listing.IdCount() < lastSeen;
            lastSeen = listing.IdCount();
            return listing.IsRunning();
        },
        20, [&] { return deadline.hasExpired(); });
    ASSERT_FALSE(listing.IsRunning());
    EXPECT_FALSE(countDecreased);
    EXPECT_EQ(listing.IdCount(), 5000);
    ASSERT_EQ(listing.Ids().size(), 5000);
    for (int i = 0; i < 5000; ++i)
        ASSERT_EQ(listing.Ids()[i], QStringLiteral("fakeid%1").arg(i + 1, 5, 10, QLatin1Char('0')));
}

TEST_F(PlaylistExtractorTest, AMissingEngineRaisesAndLeavesNoConfigFile)
{
    FSettings.UseUserName = true;
    FSettings.UserName = QStringLiteral("me");
    FSettings.Password = QStringLiteral("pw");
    TPlaylistExtractProcess listing(kLink, TTestEnvironment::Root() + QStringLiteral("/no-engine"), FTempDir,
                                    FSettings);
    EXPECT_THROW(listing.Start(), EProcessStartError);
    EXPECT_FALSE(listing.IsRunning());
    EXPECT_TRUE(QDir(FTempDir).entryList(QDir::Files).isEmpty());
}

} // namespace

// The engine writes its cookie jar back into the file it reads: it reads a copy of the user's file,
// private to the user and gone with the run, and the user's file keeps its bytes and its time.
TEST_F(PlaylistExtractorTest, CookiesAndTheRuntimeReachTheListingThroughThePrivateFile)
{
    // A path that a shell or the engine's own expansion would rewrite stays as chosen.
    const TUserCookiesFile cookies(FTempDir + QStringLiteral("/my cookies $HOME 'x'.txt"), QStringLiteral("127.0.0.1"),
                                   QStringLiteral("session"), QStringLiteral("Zk93Qx"));
    FSettings.CookiesFile = cookies.Path();
    TPlaylistExtractProcess& withFile = NewListing();
    withFile.SetJsRuntime(QStringLiteral("deno:/opt/deno dir/deno"));
    withFile.Start();
    WaitUntilDone(withFile);
    ASSERT_EQ(FEngine.ConfigReads().size(), 1);
    const QStringList options = FEngine.ConfigReads()[0].Options;
    ASSERT_EQ(options.size(), 4);
    EXPECT_EQ(options[0], QStringLiteral("--cookies"));
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\{[0-9A-F-]{36}\\}\\.cookies\\.txt$")).match(options[1]).hasMatch())
        << options[1].toStdString();
    EXPECT_EQ(options.mid(2),
              (QStringList{QStringLiteral("--js-runtimes"), QStringLiteral("deno:/opt/deno dir/deno")}));
    EXPECT_EQ(FEngine.ConfigReads()[0].Mode, 0600);
    ASSERT_EQ(FEngine.CookiesReads().size(), 1);
    EXPECT_EQ(FEngine.CookiesReads()[0].Path, FTempDir + QLatin1Char('/') + options[1]);
    EXPECT_EQ(FEngine.CookiesReads()[0].Mode, 0600);
    EXPECT_EQ(FEngine.CookiesReads()[0].Content, cookies.Bytes());
    EXPECT_EQ(cookies.Changes(), QString());
    EXPECT_EQ(QDir(FTempDir).entryList(QDir::Files), QStringList({QFileInfo(cookies.Path()).fileName()}))
        << "the copy went with the run";
    const QStringList call = FEngine.Calls().last();
    for (const QString& argument : call)
        EXPECT_FALSE(argument.contains(QStringLiteral("cookies"))) << "never on the command line";

    // A browser wins over the file.
    FSettings.CookiesFromBrowser = QStringLiteral("firefox");
    FSettings.CookiesBrowserProfile = QStringLiteral("work");
    TPlaylistExtractProcess& withBrowser = NewListing();
    withBrowser.Start();
    WaitUntilDone(withBrowser);
    EXPECT_EQ(FEngine.ConfigReads().last().Options,
              (QStringList{QStringLiteral("--cookies-from-browser"), QStringLiteral("firefox:work")}));
    EXPECT_EQ(withBrowser.Ids().size(), 3);
}

// A cookies file that cannot be read stops the run before the engine starts, and says so.
TEST_F(PlaylistExtractorTest, ACookiesFileThatCannotBeReadIsToldAndNothingRuns)
{
    FSettings.CookiesFile = FTempDir + QStringLiteral("/gone.txt");
    TPlaylistExtractProcess& listing = NewListing();
    try {
        listing.Start();
        ADD_FAILURE() << "started";
    } catch (const EProcessStartError& E) {
        EXPECT_EQ(QString::fromUtf8(E.what()),
                  QStringLiteral("Cannot read the cookies file \"%1\". No such file or directory")
                      .arg(FSettings.CookiesFile));
    }
    EXPECT_FALSE(listing.IsRunning());
    EXPECT_EQ(FEngine.Calls(), QList<QStringList>());
    EXPECT_EQ(QDir(FTempDir).entryList(QDir::Files), QStringList());
}
