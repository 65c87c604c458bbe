// A members-only page of the loopback site read by the real yt-dlp with the user's cookies: from a
// Firefox profile in the user's home, and from a cookies file, both handed over in the engine's
// private config file.
#include "base/Utils.WaitLoop.h"
#include "common/FirefoxProfile.h"
#include "common/TestEnvironment.h"
#include "common/VideoInfoFixtures.h"
#include "common/VideoSite.h"
#include "common/WaitFor.h"
#include "model/Types.Settings.h"
#include "process/Process.EngineErrors.h"
#include "process/Process.VideoInfoExtractor.h"

#include <QDeadlineTimer>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

class MembersOnly : public ::testing::Test {
protected:
    void SetUp() override
    {
        FEngine = QStandardPaths::findExecutable(QStringLiteral("yt-dlp"));
        ASSERT_FALSE(FEngine.isEmpty()) << "yt-dlp is not installed";
        FTempDir = TTestEnvironment::NewFolder(QStringLiteral("temp"));
        FHome = TTestEnvironment::NewFolder(QStringLiteral("home"));
        FOldHome = qgetenv("HOME");
        // The engine looks for the browser's profile in the home it is started with.
        qputenv("HOME", FHome.toUtf8());
        TVideoSite::TVideo video;
        video.Id = QStringLiteral("members1");
        video.Title = QStringLiteral("Members Only Video");
        video.MembersCookie = "member_session=Zk93Qx";
        FSite.AddVideo(video);
    }
    void TearDown() override { qputenv("HOME", FOldHome); }

    std::unique_ptr<TVideoInfoExtractProcess> Extract()
    {
        return ExtractToEnd(FSite.WatchUrl(QStringLiteral("members1")), FEngine, FTempDir, FSettings, FCatalogue);
    }

    QString FEngine;
    QString FTempDir;
    QString FHome;
    QByteArray FOldHome;
    TSettings FSettings;
    TShippedCatalogue FCatalogue;
    TVideoSite FSite;
};

} // namespace

TEST_F(MembersOnly, WithoutCookiesTheUserIsToldAboutTheCookiesSetting)
{
    const auto extraction = Extract();
    EXPECT_TRUE(extraction->ErrorMsg().contains(QStringLiteral("HTTP Error 403")))
        << extraction->ErrorMsg().toStdString();
    EXPECT_EQ(TEngineErrors::Explain(extraction->ErrorMsg(), true), TEngineErrors::kSignIn);
}

TEST_F(MembersOnly, TheCookieOfTheFirefoxProfileOpensThePage)
{
    TFirefoxProfile::Write(FHome, QStringLiteral("127.0.0.1"), QStringLiteral("member_session"),
                           QStringLiteral("Zk93Qx"));
    FSettings.CookiesFromBrowser = QStringLiteral("firefox");
    const auto extraction = Extract();
    ASSERT_EQ(extraction->ErrorMsg(), QString());
    EXPECT_EQ(extraction->VideoInfo()->Title(), QStringLiteral("Members Only Video"));

    // Another cookie of the same name does not open it: the site checks the value.
    const QString otherHome = TTestEnvironment::NewFolder(QStringLiteral("otherhome"));
    TFirefoxProfile::Write(otherHome, QStringLiteral("127.0.0.1"), QStringLiteral("member_session"),
                           QStringLiteral("wrong"));
    qputenv("HOME", otherHome.toUtf8());
    EXPECT_EQ(TEngineErrors::Explain(Extract()->ErrorMsg(), true), TEngineErrors::kSignIn);
}

TEST_F(MembersOnly, TheCookieOfACookiesFileOpensThePage)
{
    FSettings.CookiesFile = FTempDir + QStringLiteral("/my cookies (1).txt");
    TFirefoxProfile::WriteCookiesFile(FSettings.CookiesFile, QStringLiteral("127.0.0.1"),
                                      QStringLiteral("member_session"), QStringLiteral("Zk93Qx"));
    const auto extraction = Extract();
    ASSERT_EQ(extraction->ErrorMsg(), QString());
    EXPECT_EQ(extraction->VideoInfo()->Title(), QStringLiteral("Members Only Video"));
}
