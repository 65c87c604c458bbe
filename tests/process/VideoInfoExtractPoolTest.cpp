// Many links' information fetched by several engines at once and handed out in link order.
#include "common/FakeEngine.h"
#include "common/TestEnvironment.h"
#include "common/VideoInfoFixtures.h"
#include "common/WaitFor.h"
#include "model/Types.Settings.h"
#include "process/Process.VideoInfoExtractPool.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

QString Link(const QString& Id)
{
    return QStringLiteral("https://www.example.com/watch?v=") + Id;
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

    static bool Never() { return false; }

    QString FTempDir;
    QString FDumps;
    TSettings FSettings;
    TShippedCatalogue FCatalogue;
    TFakeEngine FEngine;
};

TEST_F(VideoInfoExtractPoolTest, AHangingLinkKeepsItsPlaceWhileTheOthersAreFetchedAndAStopEndsAllAtOnce)
{
    const QString pidFile = FEngine.Folder() + QStringLiteral("/slow.pid");
    FEngine.SetControl(QStringLiteral("json_dir=%1\n[v=slow1]\nhang=1\npidfile=%2\n").arg(FDumps, pidFile));
    TVideoInfoExtractPool pool(Links({"slow1", "fast2", "fast3", "fast4", "fast5"}), 2, Factory());

    // The first link never ends; the others go through the second place one after the other.
    for (int i = 1; i < 5; ++i) {
        const auto extraction = pool.Take(i, 5, &Never);
        ASSERT_NE(extraction, nullptr);
        EXPECT_FALSE(extraction->IsRunning());
        EXPECT_EQ(extraction->ErrorMsg(), QString());
        EXPECT_EQ(extraction->VideoInfo()->Title(), QStringLiteral("Title fast%1").arg(i + 1));
        EXPECT_LE(pool.RunningCount(), 2);
    }
    EXPECT_EQ(pool.RunningCount(), 1) << "the hanging one";
    EXPECT_EQ(pool.MostRunning(), 2) << "never more engines than places";

    // The user gives up on the first link: nothing is handed out, and the stop ends its engine.
    int looks = 0;
    EXPECT_EQ(pool.Take(0, 5, [&] { return ++looks > 3; }), nullptr);
    const qint64 pid = ReadFile(pidFile).trimmed().toLongLong();
    ASSERT_GT(pid, 0);
    pool.Stop();
    EXPECT_TRUE(WaitFor([&] { return pool.RunningCount() == 0; }));
    EXPECT_TRUE(WaitFor([&] { return !QFileInfo::exists(QStringLiteral("/proc/%1/cmdline").arg(pid)); }));
    EXPECT_EQ(pool.Take(0, 5, &Never), nullptr) << "a stopped link is not handed out";
}

// Behind a link that hangs, the videos fetched ahead wait in memory: the pool goes only so far.
TEST_F(VideoInfoExtractPoolTest, BehindAHangingLinkThePoolFetchesOnlySoFarAhead)
{
    FEngine.SetControl(QStringLiteral("json_dir=%1\n[v=slow0]\nhang=1\n").arg(FDumps));
    QStringList ids = {QStringLiteral("slow0")};
    for (int i = 1; i < 200; ++i)
        ids.append(QStringLiteral("fast%1").arg(i));
    TVideoInfoExtractPool pool(Links(ids), 2, Factory());
    ASSERT_LT(pool.Lookahead(), ids.size());
    // Without a bound the second place would stay busy until every link was fetched.
    EXPECT_EQ(pool.Take(0, 5, [&] { return pool.RunningCount() == 1 && FEngine.Calls().size() > 1; }), nullptr);
    EXPECT_EQ(FEngine.Calls().size(), pool.Lookahead());
    pool.Stop();
}

TEST_F(VideoInfoExtractPoolTest, LinksComeOutInTheirOrderWhateverTheOrderTheirEnginesEnd)
{
    // The second link fails twice: its end runs the engine a second time, synchronously, inside
    // the event that reported the first end. The first link ends last.
    FEngine.SetControl(QStringLiteral("json_dir=%1\n[v=late1]\ndelay=400\n").arg(FDumps));
    const QStringList links = Links({"late1", "missing2", "early3"});
    QFile::remove(FDumps + QStringLiteral("/missing2.json"));
    TVideoInfoExtractPool pool(links, 3, Factory());
    QStringList handedOut;
    for (int i = 0; i < 3; ++i) {
        const auto extraction = pool.Take(i, 5, &Never);
        ASSERT_NE(extraction, nullptr);
        handedOut.append(extraction->VideoInfo() ? extraction->VideoInfo()->Url() : QString());
        if (i == 1)
            EXPECT_TRUE(extraction->ErrorMsg().startsWith(QStringLiteral("ERROR: [generic] Unable to download")))
                << extraction->ErrorMsg().toStdString();
        else
            EXPECT_EQ(extraction->ErrorMsg(), QString());
    }
    EXPECT_EQ(handedOut, links);
    int missingCalls = 0;
    for (const QStringList& call : FEngine.Calls())
        missingCalls += call.last() == links[1] ? 1 : 0;
    EXPECT_EQ(missingCalls, 2) << "the failing link was tried a second time";
}

TEST_F(VideoInfoExtractPoolTest, AnEngineThatCannotStartFailsAtItsOwnPlaceOnly)
{
    FEngine.SetControl(QStringLiteral("json_dir=%1\n").arg(FDumps));
    const QStringList links = Links({"one1", "two2", "three3"});
    const QString missingEngine = TTestEnvironment::Root() + QStringLiteral("/no-engine");
    TVideoInfoExtractPool pool(links, 2, [&](const QString& VideoLink) {
        return Factory(VideoLink == links[1] ? missingEngine : TFakeEngine::Path())(VideoLink);
    });
    EXPECT_EQ(pool.Take(0, 5, &Never)->VideoInfo()->Title(), QStringLiteral("Title one1"));
    EXPECT_THROW(pool.Take(1, 5, &Never), EProcessStartError);
    EXPECT_EQ(pool.Take(2, 5, &Never)->VideoInfo()->Title(), QStringLiteral("Title three3"));
}

} // namespace
