// Many links' information fetched by a few engine runs at once, each over a chunk of the links,
// and handed out in link order.
#include "common/FakeEngine.h"
#include "common/HeldPicture.h"
#include "common/LoopbackHttpServer.h"
#include "common/TestEnvironment.h"
#include "common/VideoInfoFixtures.h"
#include "common/WaitFor.h"
#include "model/Types.Settings.h"
#include "process/Process.VideoInfoExtractPool.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

namespace {

QString Link(const QString& Id)
{
    return QStringLiteral("https://www.example.com/watch?v=") + Id;
}

bool Gone(qint64 Pid)
{
    return !QFileInfo::exists(QStringLiteral("/proc/%1/cmdline").arg(Pid));
}

class VideoInfoExtractPoolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FTempDir = TTestEnvironment::NewFolder(QStringLiteral("temp"));
        FDumps = TTestEnvironment::NewFolder(QStringLiteral("dumps"));
        LogInto(TTestEnvironment::NewFolder(QStringLiteral("log")));
    }

    // The engine answers each id with a dump titled after it.
    QStringList Links(const QStringList& Ids)
    {
        QStringList links;
        for (const QString& id : Ids) {
            WriteFile(FDumps + QLatin1Char('/') + id + QStringLiteral(".json"),
                      QStringLiteral(R"({"id":"%1","fulltitle":"Title %1","formats":[{"format_id":"140"}]})")
                          .arg(id)
                          .toUtf8());
            links.append(Link(id));
        }
        return links;
    }

    TVideoInfoExtractPool::TFactory Factory(const QString& EnginePath = TFakeEngine::Path())
    {
        return [this, EnginePath](const QString& VideoLink) {
            return std::make_unique<TVideoInfoExtractProcess>(
                VideoLink, EnginePath, FTempDir, FSettings, FCatalogue.InterfaceFormats(), FCatalogue.KnownLangCodes());
        };
    }
    TVideoInfoExtractPool::TChunkFactory ChunkFactory(const QString& EnginePath = TFakeEngine::Path())
    {
        return [this, EnginePath](const QStringList& Links, const QStringList& Ids) {
            return std::make_unique<TVideoInfoChunkExtractProcess>(Links, Ids, EnginePath, FTempDir, FSettings,
                                                                   FCatalogue.InterfaceFormats(),
                                                                   FCatalogue.KnownLangCodes());
        };
    }
    std::unique_ptr<TVideoInfoExtractPool> NewPool(const QStringList& Ids, int ParallelCount)
    {
        return std::make_unique<TVideoInfoExtractPool>(Ids, Links(Ids), ParallelCount, Factory(), ChunkFactory());
    }

    // The calls that ran the engine for Link alone.
    int OwnRuns(const QString& VideoLink) const
    {
        int count = 0;
        for (const QStringList& call : FEngine.Calls())
            count += call.last() == VideoLink ? 1 : 0;
        return count;
    }

    // The links of each chunk's run, by their first link: the runs start at once, in any order.
    QList<QStringList> Batches() const
    {
        QList<QStringList> batches = FEngine.Batches();
        std::sort(batches.begin(), batches.end(),
                  [](const QStringList& Left, const QStringList& Right) { return Left.value(0) < Right.value(0); });
        return batches;
    }

    static bool Never() { return false; }

    QString FTempDir;
    QString FDumps;
    TSettings FSettings;
    TShippedCatalogue FCatalogue;
    TFakeEngine FEngine;
};

TEST_F(VideoInfoExtractPoolTest, ChunksThatFinishOutOfOrderStillHandTheVideosOutInTheOrderOfTheLinks)
{
    // The first chunk waits before its last video until the second chunk is over.
    const QString go = FEngine.Folder() + QStringLiteral("/go");
    FEngine.SetControl(QStringLiteral("json_dir=%1\n[v=a3]\nwait_for=%2\n").arg(FDumps, go));
    const QStringList ids = {"a1", "a2", "a3", "a4", "a5", "a6"};
    const auto pool = NewPool(ids, 2);
    EXPECT_EQ(pool->ChunkSize(), 3);
    QStringList handedOut;
    bool secondChunkOverFirst = false;
    for (int i = 0; i < pool->Count(); ++i) {
        std::optional<TExtractedVideo> video = pool->Take(i, 5, [&] {
            if (i == 2 && !secondChunkOverFirst && pool->RunningCount() == 1) {
                secondChunkOverFirst = true;
                WriteFile(go, QByteArray());
            }
            return false;
        });
        ASSERT_TRUE(video);
        EXPECT_EQ(video->ErrorMsg, QString());
        ASSERT_TRUE(video->VideoInfo);
        handedOut.append(video->VideoInfo->Title() + QLatin1Char('@') + video->VideoInfo->Url());
    }
    QStringList expected;
    for (const QString& id : ids)
        expected.append(QStringLiteral("Title %1@%2").arg(id, Link(id)));
    EXPECT_EQ(handedOut, expected);
    EXPECT_TRUE(secondChunkOverFirst) << "the first chunk was the last to end";
    EXPECT_EQ(Batches(), QList<QStringList>({Links(ids.mid(0, 3)), Links(ids.mid(3))}));
    EXPECT_EQ(FEngine.Calls().size(), 2) << "two engine runs for six videos";
    EXPECT_EQ(pool->RunCount(), 2);
    EXPECT_EQ(pool->MostRunning(), 2);
}

TEST_F(VideoInfoExtractPoolTest, AVideoThatFailsInTheMiddleOfAChunkGetsARunOfItsOwnAndTheEnginesOwnErrorText)
{
    const QStringList ids = {"b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8 #x"};
    const QStringList links = Links(ids);
    // b2 fails on the site; b3's dump cannot be read; b6 has no title; the last link would be cut
    // short in a batch file, so it goes alone from the start (and fails, as it would alone).
    QFile::remove(FDumps + QStringLiteral("/b2.json"));
    WriteFile(FDumps + QStringLiteral("/b3.json"), R"({"id":"b3","fulltitle":)");
    WriteFile(FDumps + QStringLiteral("/b6.json"), R"({"id":"b6","formats":[{"format_id":"140"}]})");
    QFile::remove(FDumps + QStringLiteral("/b8 #x.json"));
    FEngine.SetControl(QStringLiteral("json_dir=%1\n").arg(FDumps));
    TVideoInfoExtractPool pool(ids, links, 2, Factory(), ChunkFactory());

    const QString notFound = QStringLiteral("ERROR: [generic] Unable to download webpage: HTTP Error 404");
    const QStringList expected = {"Title b1", notFound,   "Error when getting video title.",
                                  "Title b4", "Title b5", "Unable to get video title",
                                  "Title b7", notFound};
    for (int i = 0; i < pool.Count(); ++i) {
        SCOPED_TRACE(ids[i].toStdString());
        std::optional<TExtractedVideo> video = pool.Take(i, 5, &Never);
        ASSERT_TRUE(video);
        if (expected[i].startsWith(QStringLiteral("Title"))) {
            EXPECT_EQ(video->ErrorMsg, QString());
            EXPECT_EQ(video->VideoInfo->Title(), expected[i]);
        } else {
            EXPECT_TRUE(video->ErrorMsg.startsWith(expected[i])) << video->ErrorMsg.toStdString();
        }
    }
    EXPECT_EQ(Batches(), QList<QStringList>({links.mid(0, 4), links.mid(4, 3)}));
    // Each failing link alone: its run, and the second one that a failed run gets.
    for (const int i : {1, 2, 5, 7})
        EXPECT_EQ(OwnRuns(links[i]), 2) << ids[i].toStdString();
    EXPECT_EQ(OwnRuns(links[0]), 0);
    EXPECT_LE(pool.MostRunning(), 2);
}

TEST_F(VideoInfoExtractPoolTest, AChunkWhoseEngineIsKilledFromOutsideLeavesItsUnreadLinksToRunsOfTheirOwn)
{
    // The first chunk's engine waits before its second video, where it is killed.
    const QString pidFile = FEngine.Folder() + QStringLiteral("/k2.pid");
    FEngine.SetControl(QStringLiteral("json_dir=%1\n[v=k2]\nbatch_delay=60000\npidfile=%2\n").arg(FDumps, pidFile));
    const QStringList ids = {"k1", "k2", "k3", "k4", "k5", "k6"};
    const QStringList links = Links(ids);
    const auto pool = NewPool(ids, 2);
    ASSERT_EQ(pool->Take(0, 5, &Never)->VideoInfo->Title(), QStringLiteral("Title k1"));
    qint64 pid = 0;
    std::optional<TExtractedVideo> second = pool->Take(1, 5, [&] {
        if (pid == 0) {
            pid = ReadFile(pidFile).trimmed().toLongLong();
            if (pid > 0)
                ::kill(static_cast<pid_t>(pid), SIGKILL);
        }
        return false;
    });
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(Gone(pid));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->ErrorMsg, QString());
    EXPECT_EQ(second->VideoInfo->Title(), QStringLiteral("Title k2"));
    for (int i = 2; i < pool->Count(); ++i)
        EXPECT_EQ(pool->Take(i, 5, &Never)->VideoInfo->Title(), QStringLiteral("Title ") + ids[i]);
    EXPECT_EQ(OwnRuns(links[1]), 1);
    EXPECT_EQ(OwnRuns(links[2]), 1);
    EXPECT_EQ(OwnRuns(links[3]), 0) << "the second chunk read its own";
    EXPECT_EQ(FEngine.Batches().size(), 2);
}

TEST_F(VideoInfoExtractPoolTest, AnAbortInTheMiddleEndsEveryEngineAndEveryReading)
{
    // The first chunk's engine stalls at its third video; the second chunk's reading waits for a
    // preview that the site holds back.
    TLoopbackHttpServer server;
    THeldPicture held(server, "/held.jpg");
    const QString pidFile = FEngine.Folder() + QStringLiteral("/c3.pid");
    FEngine.SetControl(QStringLiteral("json_dir=%1\n[v=c03]\nhang=1\npidfile=%2\n").arg(FDumps, pidFile));
    QStringList ids;
    for (int i = 1; i <= 20; ++i)
        ids.append(QStringLiteral("c%1").arg(i, 2, 10, QLatin1Char('0')));
    const auto pool = NewPool(ids, 2);
    WriteFile(FDumps + QStringLiteral("/c12.json"),
              QStringLiteral(R"({"id":"c12","fulltitle":"Title c12","thumbnail":"%1"})").arg(held.Url()).toUtf8());
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(pool->Take(i, 5, &Never));
    // The user aborts while the window waits for the third video.
    EXPECT_FALSE(pool->Take(2, 5, [&] { return held.Asked() && !ReadFile(pidFile).trimmed().isEmpty(); }));
    const qint64 pid = ReadFile(pidFile).trimmed().toLongLong();
    ASSERT_GT(pid, 0);
    EXPECT_EQ(pool->RunningCount(), 2);
    pool->Stop();
    EXPECT_TRUE(WaitFor([&] { return pool->RunningCount() == 0; }, 30000));
    EXPECT_TRUE(WaitFor([&] { return Gone(pid); }));
    EXPECT_FALSE(held.Released()) << "the reading did not wait for the site";
    EXPECT_FALSE(pool->Take(2, 5, &Never)) << "nothing is handed out after a stop";
}

// Behind a link that hangs, the videos fetched ahead wait in memory: the pool goes only so far.
TEST_F(VideoInfoExtractPoolTest, BehindAHangingLinkThePoolFetchesOnlySoFarAhead)
{
    FEngine.SetControl(QStringLiteral("json_dir=%1\n[v=slow0]\nhang=1\n").arg(FDumps));
    QStringList ids = {QStringLiteral("slow0")};
    for (int i = 1; i < 200; ++i)
        ids.append(QStringLiteral("fast%1").arg(i));
    const auto pool = NewPool(ids, 2);
    ASSERT_LT(pool->Lookahead(), ids.size());
    // Without a bound the second place would stay busy until every link was fetched.
    int looksAfterSecondEnded = 0;
    EXPECT_FALSE(pool->Take(0, 5, [&] {
        looksAfterSecondEnded += FEngine.Batches().size() == 2 && pool->RunningCount() == 1 ? 1 : 0;
        return looksAfterSecondEnded > 20;
    }));
    qsizetype fetched = 0;
    for (const QStringList& batch : FEngine.Batches())
        fetched += batch.size();
    EXPECT_EQ(FEngine.Batches().size(), 2);
    EXPECT_EQ(fetched, pool->Lookahead());
    EXPECT_EQ(FEngine.Calls().size(), 2);
    pool->Stop();
}

TEST_F(VideoInfoExtractPoolTest, FiveThousandIdsGoThroughFewEngineRunsAndComeOutInOrder)
{
    // One dump for every link, as a site whose videos all look alike: the link it names tells them apart.
    WriteFile(FDumps + QStringLiteral("/same.json"),
              R"({"id":"same","fulltitle":"Same","formats":[{"format_id":"140"}]})");
    FEngine.SetControl(QStringLiteral("json=%1/same.json\n").arg(FDumps));
    QStringList ids;
    QStringList links;
    for (int i = 0; i < 5000; ++i) {
        ids.append(QStringLiteral("id%1").arg(i, 4, 10, QLatin1Char('0')));
        links.append(Link(ids.last()));
    }
    TVideoInfoExtractPool pool(ids, links, 2, Factory(), ChunkFactory());
    QStringList handedOut;
    for (int i = 0; i < pool.Count(); ++i) {
        std::optional<TExtractedVideo> video = pool.Take(i, 5, &Never);
        ASSERT_TRUE(video && video->VideoInfo) << i;
        handedOut.append(video->VideoInfo->Url());
    }
    EXPECT_TRUE(handedOut == links);
    const int runs = (5000 + pool.ChunkSize() - 1) / pool.ChunkSize();
    EXPECT_EQ(pool.ChunkSize(), pool.Lookahead() / 2);
    EXPECT_EQ(pool.RunCount(), runs);
    EXPECT_EQ(FEngine.Calls().size(), runs) << "no link needed a run of its own";
    QStringList batched;
    for (const QStringList& batch : Batches())
        batched += batch;
    EXPECT_TRUE(batched == links) << "each link in one batch, in order; " << batched.size() << " batched";
    EXPECT_LE(pool.MostRunning(), 2);
}

TEST_F(VideoInfoExtractPoolTest, AnEngineThatCannotStartFailsAtTheLinksOwnPlaces)
{
    FEngine.SetControl(QStringLiteral("json_dir=%1\n").arg(FDumps));
    const QStringList ids = {"one1", "two2", "three3", "four4"};
    const QStringList links = Links(ids);
    const QString missingEngine = TTestEnvironment::Root() + QStringLiteral("/no-engine");
    // No chunk can start, so each link goes alone; the second link's engine cannot start either.
    TVideoInfoExtractPool pool(
        ids, links, 2,
        [&](const QString& VideoLink) {
            return Factory(VideoLink == links[1] ? missingEngine : TFakeEngine::Path())(VideoLink);
        },
        ChunkFactory(missingEngine));
    EXPECT_EQ(pool.Take(0, 5, &Never)->VideoInfo->Title(), QStringLiteral("Title one1"));
    EXPECT_THROW(pool.Take(1, 5, &Never), EProcessStartError);
    EXPECT_EQ(pool.Take(2, 5, &Never)->VideoInfo->Title(), QStringLiteral("Title three3"));
    EXPECT_EQ(pool.Take(3, 5, &Never)->VideoInfo->Title(), QStringLiteral("Title four4"));
    EXPECT_TRUE(FEngine.Batches().isEmpty());
}

} // namespace
