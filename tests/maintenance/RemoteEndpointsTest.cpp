#include "common/TestEnvironment.h"
#include "maintenance/Constants.Remote.h"

#include <gtest/gtest.h>

namespace {

// Every address can be moved without a new build: by a file beside the program, or, before that,
// by the environment (which is how the tests reach their servers on 127.0.0.1).
TEST(RemoteEndpoints, DefaultsGiveWayToTheFileAndTheFileToTheEnvironment)
{
    const QString install = TTestEnvironment::NewFolder(QStringLiteral("install"));
    const TRemoteEndpoints defaults = TRemoteEndpoints::Read(install);
    EXPECT_EQ(defaults.WatchLink(QStringLiteral("abc")), QStringLiteral("https://www.youtube.com/watch?v=abc"));
    EXPECT_TRUE(defaults.CodeHostingApiBase.startsWith(QStringLiteral("https://")));
    // The nightly builds have a release source of their own.
    EXPECT_TRUE(defaults.YtDlpNightlyApiBase.startsWith(QStringLiteral("https://")));
    EXPECT_NE(defaults.YtDlpNightlyApiBase, defaults.CodeHostingApiBase);
    EXPECT_EQ(defaults.SponsorBlockApi, QStringLiteral("https://sponsor.ajay.app")) << "the engine's own";

    WriteFile(install + QStringLiteral("/endpoints.ini"),
              "[Endpoints]\nWatchPageBase=http://127.0.0.1:8080/\nFeedbackClientId=from-file\n"
              "YtDlpNightlyWebBase=http://127.0.0.1:8080/nightly/\nSponsorBlockApi=http://127.0.0.1:9090/\n");
    qputenv("NORVAN_FEEDBACKCLIENTID", "from-environment");
    const TRemoteEndpoints moved = TRemoteEndpoints::Read(install);
    qunsetenv("NORVAN_FEEDBACKCLIENTID");
    EXPECT_EQ(moved.WatchLink(QStringLiteral("x")), QStringLiteral("http://127.0.0.1:8080/watch?v=x"));
    EXPECT_EQ(moved.FeedbackClientId, QStringLiteral("from-environment"));
    EXPECT_EQ(moved.MakerSiteBase, defaults.MakerSiteBase);
    EXPECT_EQ(moved.YtDlpNightlyWebBase, QStringLiteral("http://127.0.0.1:8080/nightly"));
    EXPECT_EQ(moved.SponsorBlockApi, QStringLiteral("http://127.0.0.1:9090"));
}

} // namespace
