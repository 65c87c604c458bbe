// Subscriptions looked at by the real yt-dlp on the loopback site: a channel of a thousand videos
// that grows, loses a video and gets it back, a list whose newest come last, Shorts, and a site
// that limits the requests it takes.
#include "common/TestEnvironment.h"
#include "common/VideoSite.h"
#include "common/WaitFor.h"
#include "model/Types.Settings.h"
#include "subscriptions/DataAccess.Subscriptions.h"
#include "subscriptions/Manager.SubscriptionHost.h"
#include "subscriptions/Manager.Subscriptions.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

class TEngineHost : public ISubscriptionHost {
public:
    QString DownloadEnginePath() const override { return Engine; }
    const QString& TempFolder() const override { return Temp; }
    const TSettings& RunSettings() const override { return Settings; }
    QString JsRuntimeValue() const override { return QString(); }
    QSet<QString> DownloadedIds() override { return {}; }

    QString Engine = QStandardPaths::findExecutable(QStringLiteral("yt-dlp"));
    QString Temp = TTestEnvironment::NewFolder(QStringLiteral("temp"));
    TSettings Settings;
};

class SubscriptionCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(FHost.Engine.isEmpty()) << "yt-dlp is not installed";
        FStore = std::make_unique<TSubscriptions>(
            TTestEnvironment::NewFolder(QStringLiteral("user")) + QLatin1Char('/'), FHost, [this] { return FNow; });
        QString error;
        ASSERT_TRUE(FStore->Open(error)) << error.toStdString();
        QObject::connect(FStore.get(), &TSubscriptions::NewVideosFound,
                         [this](qint64, const std::vector<TSubscriptionDatabase::TNewVideo>& Videos, bool) {
                             FTold.push_back(Videos);
                         });
        QObject::connect(FStore.get(), &TSubscriptions::CheckEnded, [this](qint64) { ++FEnded; });
        FStore->Start();
    }

    qint64 Subscribe(const QString& Link, bool Shorts = false)
    {
        TSubscription item;
        item.Link = Link;
        item.TakeShorts = Shorts;
        const int ended = FEnded;
        QString error;
        // Once the pause after the last look is over.
        FNow = FNow.addSecs(60);
        EXPECT_TRUE(FStore->Subscribe(item, error)) << error.toStdString();
        EXPECT_TRUE(WaitFor([&] { return FEnded > ended; }, 120000));
        EXPECT_EQ(FStore->Items().back().LastError, QString());
        return FStore->Items().back().Id;
    }
    // "Check now" once the pause after the last look is over; what it told of.
    QStringList CheckNow(qint64 Id)
    {
        const int ended = FEnded;
        const size_t told = FTold.size();
        QString error;
        EXPECT_TRUE(FStore->CheckNow(Id, error)) << error.toStdString();
        FNow = FNow.addSecs(60);
        FStore->Poll();
        EXPECT_TRUE(WaitFor([&] { return FEnded > ended; }, 120000));
        QStringList ids;
        if (FTold.size() > told) {
            EXPECT_EQ(FTold.size(), told + 1) << "one notice a look";
            for (const auto& video : FTold.back())
                ids.append(video.Id);
        }
        return ids;
    }
    QSet<QString> Seen(qint64 Id) const
    {
        TSubscriptionDatabase database(FStore->FilePath());
        database.Open();
        return database.ReadSeen(Id);
    }

    TVideoSite FSite;
    TEngineHost FHost;
    QDateTime FNow = QDateTime(QDate(2025, 6, 1), QTime(12, 0), Qt::UTC);
    std::unique_ptr<TSubscriptions> FStore;
    std::vector<std::vector<TSubscriptionDatabase::TNewVideo>> FTold;
    int FEnded = 0;
};

TEST_F(SubscriptionCheck, AThousandVideoChannelIsSeenInOneListingAndOnlyWhatIsNewComesAfter)
{
    TVideoSite::TChannel& channel =
        FSite.AddChannel(QStringLiteral("thousand"), QStringLiteral("t"), 1000, QStringLiteral("Channel video"));
    const QStringList before = channel.Ids();
    const qint64 id = Subscribe(FSite.FeedUrl(QStringLiteral("thousand")));
    EXPECT_EQ(channel.Listings(), 1);
    EXPECT_EQ(FStore->LastResult().EngineRuns, 1);
    EXPECT_EQ(Seen(id), QSet<QString>(before.begin(), before.end()));
    EXPECT_TRUE(FTold.empty());
    EXPECT_EQ(FStore->Items().back().Title, QStringLiteral("thousand"));
    // A listing reads no video's page.
    EXPECT_EQ(FSite.Server().RequestCount("/watch?v=t0001"), 0);
    EXPECT_EQ(FSite.Server().RequestCount("/watch?v=t1000"), 0);

    // Three come: those three, newest first, with the links of their pages.
    QStringList added = channel.Add(3);
    std::reverse(added.begin(), added.end());
    EXPECT_EQ(CheckNow(id), added);
    EXPECT_EQ(FTold.back()[0].Link, FSite.WatchUrl(added[0]));
    EXPECT_EQ(FTold.back()[0].Title, QStringLiteral("Channel video 1003"));
    EXPECT_EQ(channel.Listings(), 2);
    EXPECT_EQ(FStore->LastResult().EngineRuns, 1);
    EXPECT_TRUE(FStore->LastResult().StoppedEarly);
    EXPECT_EQ(FStore->Items().back().NewCount, 3);

    // A video taken out and put back is no new one.
    channel.Remove(added[1]);
    EXPECT_EQ(CheckNow(id), QStringList());
    channel.Restore(added[1]);
    EXPECT_EQ(CheckNow(id), QStringList());
    EXPECT_EQ(FStore->Items().back().NewCount, 0);

    // The site limits the requests it takes: said in words, and no look after it in this run.
    channel.SetLimited(true);
    EXPECT_EQ(CheckNow(id), QStringList());
    EXPECT_EQ(FStore->LastResult().Outcome, TSubscriptionCheckResult::TOutcome::RateLimited);
    const QString error = FStore->Items().back().LastError;
    EXPECT_TRUE(error.startsWith(QStringLiteral("The site takes no more requests for now"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("429"))) << error.toStdString();
    const int listings = channel.Listings();
    QString refused;
    EXPECT_FALSE(FStore->CheckNow(id, refused));
    EXPECT_EQ(refused, error);
    FNow = FNow.addDays(2);
    FStore->Poll();
    EXPECT_EQ(FStore->Checking(), 0);
    EXPECT_EQ(channel.Listings(), listings);
}

TEST_F(SubscriptionCheck, AListWhoseNewestComeLastIsReadToItsEndAndShortsArePassedOver)
{
    TVideoSite::TChannel& podcast =
        FSite.AddChannel(QStringLiteral("podcast"), QStringLiteral("p"), 30, QStringLiteral("Episode"), true, true);
    const qint64 id = Subscribe(FSite.FeedUrl(QStringLiteral("podcast")));
    // The dates of the items said so.
    EXPECT_TRUE(FStore->Items().back().NewestLast);
    const QStringList episodes = podcast.Add(2);
    podcast.Add(1, true);
    EXPECT_EQ(CheckNow(id), episodes);
    EXPECT_FALSE(FStore->LastResult().StoppedEarly);

    // A channel that takes Shorts.
    TVideoSite::TChannel& clips =
        FSite.AddChannel(QStringLiteral("clips"), QStringLiteral("c"), 5, QStringLiteral("Clip"));
    const qint64 shorts = Subscribe(FSite.FeedUrl(QStringLiteral("clips")), true);
    const QStringList short1 = clips.Add(1, true);
    EXPECT_EQ(CheckNow(shorts), short1);
    EXPECT_EQ(FTold.back()[0].Link, FSite.Server().Url(QStringLiteral("/shorts/") + short1[0]));
}

} // namespace
