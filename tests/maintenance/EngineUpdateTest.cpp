// The engine update against release sources served on 127.0.0.1: small shell scripts stand in for
// the engines, so what gets installed can be run and asked for its version.
#include "UpdateTestHost.h"
#include "base/Utils.Downloader.h"
#include "base/Utils.Logger.h"
#include "base/Utils.Methods.h"
#include "common/LoopbackHttpServer.h"
#include "common/TestEnvironment.h"
#include "maintenance/Constants.Remote.h"
#include "maintenance/Manager.EngineUpdate.h"
#include "maintenance/Manager.UpdateChecks.h"
#include "maintenance/Manager.UpdateChecksHost.h"
#include "maintenance/Types.Update.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <gtest/gtest.h>

namespace {

using TResponse = TLoopbackHttpServer::TResponse;

// Builds a shell script that prints Version and nothing more. Once it is written as an engine,
// VersionOf can read back which build sits at a path. The version is put in unquoted, so callers
// pass only texts without shell-special characters.
QByteArray EngineScript(const QString& Version)
{
    return "#!/bin/sh\necho " + Version.toUtf8() + "\n";
}

// Gives the lowercase hex SHA-256 of Bytes, 64 characters long. Publish and PublishNightly list
// checksums in this form, and the tests compare against it.
QByteArray Sha256(const QByteArray& Bytes)
{
    return QCryptographicHash::hash(Bytes, QCryptographicHash::Sha256).toHex();
}

class EngineUpdateTest : public ::testing::Test {
protected:
    // Each test gets a new root folder. FSystem holds engines found outside the per-user folder,
    // kept apart from FAppData so tests can check that the updater writes only into FAppData.
    void SetUp() override
    {
        FRoot = TTestEnvironment::NewFolder(QStringLiteral("engines"));
        FSystem = FRoot + QStringLiteral("/system/");
        QDir().mkpath(FSystem);
        FreshCase();
        // Points the shared logger into the test root so update runs can log there. TearDown
        // resets it with empty values because the logger is a process-wide instance that outlives
        // the fixture.
        TLogger::Instance().Configure(QStringLiteral("test"), FRoot, QStringLiteral("log"), 0);
        // Every remote base points at the one loopback server, so each request the updater makes
        // is answered by routes this fixture sets. The nightly bases get their own prefixes so
        // nightly and stable routes never share a target.
        const QString base = FServer.Url(QString());
        FEndpoints.YoutubeDlSiteBase = base;
        FEndpoints.CodeHostingApiBase = base;
        FEndpoints.CodeHostingWebBase = base;
        FEndpoints.YtDlpNightlyApiBase = base + QStringLiteral("/nightly-api");
        FEndpoints.YtDlpNightlyWebBase = base + QStringLiteral("/nightly");
    }
    // Called after every test so a later test, or other code in the process, does not log into a
    // folder that the environment may remove.
    void TearDown() override { TLogger::Instance().Configure(QString(), QString(), QString(), 0); }

    // An empty per-user folder and a host that has seen nothing yet.
    void FreshCase()
    {
        // Runs in SetUp and again at the top of each table case, so no installed copy, recorded
        // message, answer or progress text carries over. FServer and its routes persist, which is
        // why tests read request counts as differences.
        FAppData = TTestEnvironment::NewFolder(QStringLiteral("appdata")) + QLatin1Char('/');
        FHost = TRecordingEngineHost();
    }

    // Turns the engine enum into its slot in FHost.Paths, where a test says where the updater
    // finds the engine.
    static int Index(TEngine Engine) { return static_cast<int>(Engine); }
    // The asset name depends on the platform, as PublishedBuildsFollowThePlatform shows. Routes
    // are therefore built from it rather than from a fixed name.
    static QString Asset(TEngine Engine) { return TEngineUpdater::AssetName(Engine); }

    // Where the published build of Version lies on the server.
    static QByteArray DownloadTarget(TEngine Engine, const QString& Version)
    {
        // youtube-dl builds lie under /downloads/<version>/<asset>, yt-dlp builds under the
        // release download path. For example, yt-dlp 1.2.3 with asset yt-dlp_linux gives
        // /yt-dlp/yt-dlp/releases/download/1.2.3/yt-dlp_linux.
        return (Engine == TEngine::YoutubeDl ? QStringLiteral("/downloads/%1/%2")
                                             : QStringLiteral("/yt-dlp/yt-dlp/releases/download/%1/%2"))
            .arg(Version, Asset(Engine))
            .toUtf8();
    }
    static QByteArray ChecksumTarget(TEngine Engine, const QString& Version)
    {
        // youtube-dl lists checksums in one versions.json for all its releases, while yt-dlp has a
        // SHA2-256SUMS file per release. Counting requests on this target tells whether the
        // updater got as far as verifying.
        return Engine == TEngine::YoutubeDl
                   ? QByteArray("/update/versions.json")
                   : QStringLiteral("/yt-dlp/yt-dlp/releases/download/%1/SHA2-256SUMS").arg(Version).toUtf8();
    }

    // Publishes Version as the latest release of Engine with Body as its build and Checksum as
    // the SHA-256 its project lists for it (the body's own when empty).
    void Publish(TEngine Engine, const QString& Version, const QByteArray& Body, QByteArray Checksum = {})
    {
        // The test uses isNull rather than isEmpty. The default argument is null and means the
        // body's own digest, while callers can still pass a mismatching digest on purpose.
        if (Checksum.isNull())
            Checksum = Sha256(Body);
        FServer.Route(DownloadTarget(Engine, Version), TLoopbackHttpServer::Answer(Body));
        // youtube-dl needs two routes: LATEST_VERSION gives the version as plain text, and
        // versions.json pairs the build's link with Checksum under "bin". The "exe" entry carries
        // another digest, so reading the wrong entry would fail verification.
        if (Engine == TEngine::YoutubeDl) {
            FServer.Route("/update/LATEST_VERSION", TLoopbackHttpServer::Answer(Version.toUtf8()));
            const QByteArray link = FServer.Url(QString::fromUtf8(DownloadTarget(Engine, Version))).toUtf8();
            FServer.Route("/update/versions.json",
                          TLoopbackHttpServer::Answer(R"({"latest": ")" + Version.toUtf8() + R"(", "versions": {")" +
                                                      Version.toUtf8() + R"(": {"bin": [")" + link + R"(", ")" +
                                                      Checksum + R"("], "exe": [")" + link + R"(.exe", ")" +
                                                      Sha256("other") + R"("]}}})"));
        } else {
            // The yt-dlp release JSON carries the version both in tag_name and as the last path
            // part of html_url. The nightly route and the failure cases further down give only
            // html_url, and the updater still reads a tag from it.
            FServer.Route(
                "/repos/yt-dlp/yt-dlp/releases/latest",
                TLoopbackHttpServer::Answer(R"({"tag_name": ")" + Version.toUtf8() +
                                            R"(", "html_url": "https://example.org/yt-dlp/yt-dlp/releases/tag/)" +
                                            Version.toUtf8() + R"("})"));
            // The sums file also lists yt-dlp.exe and yt-dlp with other digests. The updater must
            // take the line whose name equals the asset exactly, or verification fails.
            FServer.Route(ChecksumTarget(Engine, Version),
                          TLoopbackHttpServer::Answer(Sha256("other") + "  yt-dlp.exe\n" + Checksum + "  " +
                                                      Asset(Engine).toUtf8() + "\n" + Sha256("zip") + "  yt-dlp\n"));
        }
    }

    // Publishes Tag as the latest of yt-dlp's nightly builds, as their own repository does.
    void PublishNightly(const QString& Tag, const QByteArray& Body, QByteArray Checksum = {})
    {
        if (Checksum.isNull())
            Checksum = Sha256(Body);
        // The nightly API answers with html_url alone, its last segment being Tag. The build and a
        // one-line sums file are served under /nightly/releases/download/<Tag>/.
        FServer.Route("/nightly-api/releases/latest",
                      TLoopbackHttpServer::Answer(
                          R"({"html_url": "https://example.org/yt-dlp/yt-dlp-nightly-builds/releases/tag/)" +
                          Tag.toUtf8() + R"("})"));
        const QByteArray folder = "/nightly/releases/download/" + Tag.toUtf8() + '/';
        FServer.Route(folder + Asset(TEngine::YtDlp).toUtf8(), TLoopbackHttpServer::Answer(Body));
        FServer.Route(folder + "SHA2-256SUMS",
                      TLoopbackHttpServer::Answer(Checksum + "  " + Asset(TEngine::YtDlp).toUtf8() + "\n"));
    }

    // Builds a new updater for each call over the shared host, endpoints and per-user folder, with
    // default network options and the default size cap. The result is CheckEngine's, which the
    // tests expect to be true unless the user aborts.
    bool Check(TEngine Engine, bool AbortAllowed = true)
    {
        TEngineUpdater updater(FHost, FEndpoints, FAppData, TNetworkOptions());
        return updater.CheckEngine(Engine, AbortAllowed);
    }

    QString FRoot;
    // Ends with a slash so engine names can be appended directly, as in FAppData + name.
    QString FAppData;
    QString FSystem;
    // One server per test. Routes set for a target are replaced by later Route calls for the same
    // target, which the cases rely on when they re-serve a path.
    TLoopbackHttpServer FServer;
    TRemoteEndpoints FEndpoints;
    // Records log lines, progress texts, installs, questions and answers. Paths and Answers are
    // inputs that each case sets after FreshCase.
    TRecordingEngineHost FHost;
};

// Asset names are pinned only on x86_64 Linux. The URLs are checked on every platform because the
// expected values are built from Asset.
TEST_F(EngineUpdateTest, PublishedBuildsFollowThePlatform)
{
    TEngineUpdater updater(FHost, FEndpoints, FAppData, TNetworkOptions());
    const QString base = FServer.Url(QString());
#if defined(Q_OS_LINUX)
    if (QSysInfo::currentCpuArchitecture() == QLatin1String("x86_64")) {
        EXPECT_EQ(Asset(TEngine::YtDlp), QStringLiteral("yt-dlp_linux"));
    }
    EXPECT_EQ(Asset(TEngine::YoutubeDl), QStringLiteral("youtube-dl"));
    EXPECT_EQ(TEngineUpdater::ExecutableName(TEngine::YtDlp), QStringLiteral("yt-dlp"));
#endif
    // DownloadUrl joins the base, the release path, the version and the asset, which is the same
    // layout DownloadTarget uses to route the build.
    EXPECT_EQ(updater.DownloadUrl(TEngine::YtDlp, QStringLiteral("2023.03.04")),
              base + QStringLiteral("/yt-dlp/yt-dlp/releases/download/2023.03.04/") + Asset(TEngine::YtDlp));
    EXPECT_EQ(updater.DownloadUrl(TEngine::YoutubeDl, QStringLiteral("2021.12.17")),
              base + QStringLiteral("/downloads/2021.12.17/") + Asset(TEngine::YoutubeDl));
    // The latest-version source differs per engine: a JSON API for yt-dlp and a plain text file
    // for youtube-dl.
    EXPECT_EQ(updater.LatestVersionUrl(TEngine::YtDlp), base + QStringLiteral("/repos/yt-dlp/yt-dlp/releases/latest"));
    EXPECT_EQ(updater.LatestVersionUrl(TEngine::YoutubeDl), base + QStringLiteral("/update/LATEST_VERSION"));
}

TEST_F(EngineUpdateTest, AnEqualVersionIsUpToDateAndNothingIsDownloaded)
{
    // Printed is what the local script echoes. The expected local message shows Published instead,
    // because the local text is trimmed and lower-cased before use. For example, "  X  " becomes
    // "X", and "-RC" becomes "-rc".
    const struct {
        TEngine Engine;
        QString Printed; // by the local engine
        QString Published;
        bool AbortAllowed;
    } cases[] = {
        {TEngine::YtDlp, QStringLiteral("  2023.03.04  "), QStringLiteral("2023.03.04"), true},
        {TEngine::YoutubeDl, QStringLiteral("2021.12.17"), QStringLiteral("2021.12.17"), false},
        // The local text is lower-cased first.
        {TEngine::YoutubeDl, QStringLiteral("2021.12.17-RC"), QStringLiteral("2021.12.17-rc"), false},
    };
    for (const auto& c : cases) {
        const QString name = TEngineUpdater::EngineName(c.Engine);
        SCOPED_TRACE(name.toStdString() + " " + c.Printed.toStdString());
        FreshCase();
        const QString local = FSystem + name;
        WriteExecutable(local, EngineScript(c.Printed));
        FHost.Paths[Index(c.Engine)] = local;
        // The published build prints "new". If it were installed, the install list and the
        // per-user folder would show it.
        Publish(c.Engine, c.Published, EngineScript(QStringLiteral("new")));

        EXPECT_TRUE(Check(c.Engine, c.AbortAllowed));

        // Exactly three messages, with no download line, mean the check ended at the comparison.
        EXPECT_EQ(FHost.Messages(), (QStringList{QStringLiteral("Local %1 version: ").arg(name) + c.Published,
                                                 QStringLiteral("Remote %1 version: ").arg(name) + c.Published,
                                                 QStringLiteral("%1 is up to date").arg(name)}));
        EXPECT_EQ(FHost.ProgressDialog.Texts, (QStringList{QStringLiteral("Checking %1 update").arg(name),
                                                           QStringLiteral("%1 is up to date.").arg(name)}));
        // AbortAllowed reaches the progress dialog once, so the list holds one entry equal to the
        // case's flag.
        EXPECT_EQ(FHost.ProgressDialog.AbortAllowed, QList<bool>{c.AbortAllowed});
        // No request for the build target proves nothing was downloaded, not merely that nothing
        // was installed.
        EXPECT_EQ(FServer.RequestCount(DownloadTarget(c.Engine, c.Published)), 0);
        EXPECT_TRUE(FHost.Installed.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(FAppData + name));
    }
}

// The one on PATH is never touched: the new build goes into the per-user folder and runs from
// then on; a later release replaces that copy in place.
TEST_F(EngineUpdateTest, ANewerVersionIsDownloadedCheckedAndInstalledInThePerUserFolder)
{
    const struct {
        TEngine Engine;
        QString Local;
        QString First;  // a newer release
        QString Second; // newer still
    } cases[] = {
        {TEngine::YtDlp, QStringLiteral("2023.03.04"), QStringLiteral("2023.11.16"), QStringLiteral("2024.01.01")},
        {TEngine::YoutubeDl, QStringLiteral("2021.12.17"), QStringLiteral("2021.12.17.1"),
         QStringLiteral("2022.01.01")},
        // A local text that is no version cannot be older than anything.
        {TEngine::YtDlp, QStringLiteral("custom-build"), QStringLiteral("2021.06.06"), QStringLiteral("2021.06.07")},
    };
    for (const auto& c : cases) {
        const QString name = TEngineUpdater::EngineName(c.Engine);
        SCOPED_TRACE(name.toStdString());
        FreshCase();
        // The engine first lies in FSystem. After the first update, FHost.EnginePath returns the
        // per-user copy, so the second pass compares against that copy's version.
        const QString system = FSystem + name;
        WriteExecutable(system, EngineScript(c.Local));
        FHost.Paths[Index(c.Engine)] = system;
        const QString target = FAppData + name;

        // Two releases in turn. The first creates the per-user copy and the second overwrites it
        // in place, so Installed ends with two entries.
        for (const QString& version : {c.First, c.Second}) {
            SCOPED_TRACE(version.toStdString());
            // Logs and progress are reset between passes so message indexes refer to this pass
            // alone. Installed is kept so its count can be checked after both passes.
            FHost.Logs.clear();
            FHost.ProgressDialog = TRecordingProgress();
            Publish(c.Engine, version, EngineScript(version));
            // The sums request count is read before the check so that exactly one checksum fetch
            // per update can be asserted.
            const int sumsAsked = FServer.RequestCount(ChecksumTarget(c.Engine, version));

            EXPECT_TRUE(Check(c.Engine));

            EXPECT_TRUE(FHost.Errors().isEmpty()) << FHost.Errors().join(QLatin1Char('\n')).toStdString();
            ASSERT_FALSE(FHost.Installed.isEmpty());
            EXPECT_EQ(FHost.Installed.last(), target);
            EXPECT_EQ(FHost.EnginePath(c.Engine), target);
            // The new copy runs and prints the published version, has the owner execute bit,
            // leaves no .tmp beside it, and is the only file in the folder, hidden ones included.
            EXPECT_EQ(VersionOf(target), version);
            EXPECT_TRUE(QFile::permissions(target) & QFile::ExeOwner);
            EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral(".tmp")));
            EXPECT_EQ(QDir(FAppData).entryList(QDir::Files | QDir::Hidden), QStringList{name});
            // The copy in FSystem still holds its original script byte for byte.
            EXPECT_EQ(ReadFile(system), EngineScript(c.Local));
            EXPECT_EQ(FServer.RequestCount(ChecksumTarget(c.Engine, version)), sumsAsked + 1);
            // At least four messages: local version, remote version, the download line at index 2,
            // then the closing success line.
            ASSERT_GE(FHost.Messages().size(), 4);
            EXPECT_EQ(FHost.Messages()[2], QStringLiteral("Downloading latest %1 version").arg(name));
            EXPECT_EQ(FHost.Messages().last(), QStringLiteral("%1 is updated to latest version.").arg(name));
            EXPECT_TRUE(FHost.ProgressDialog.Texts.contains(QStringLiteral("Downloading the update...")));
            EXPECT_EQ(FHost.ProgressDialog.Texts.last(), QStringLiteral("%1 is updated to latest version.").arg(name));
            EXPECT_EQ(FHost.ProgressDialog.Positions.last(), 100);
        }
        EXPECT_EQ(FHost.Installed.size(), 2);
    }
}

// Declining an older release still counts as a completed check. The warning names both texts as
// they were read.
TEST_F(EngineUpdateTest, AnOlderReleaseIsNotInstalled)
{
    // Ordering is numeric, not textual. For example, 1.10.0 against 1.9.9 compares 10 with 9, a
    // fourth field makes a release newer than the same three fields, a leading v is ignored, and a
    // pre-release ranks below its release.
    const struct {
        TEngine Engine;
        QString Local;
        QString Published;
    } cases[] = {
        {TEngine::YtDlp, QStringLiteral("2023.03.04"), QStringLiteral("2021.06.06")},
        {TEngine::YoutubeDl, QStringLiteral("2021.12.17"), QStringLiteral("2021.12.16")},
        {TEngine::YtDlp, QStringLiteral("2025.11.12.1"), QStringLiteral("2025.11.12")},
        {TEngine::YtDlp, QStringLiteral("v1.10.0"), QStringLiteral("1.9.9")},
        {TEngine::YtDlp, QStringLiteral("1.2.3"), QStringLiteral("1.2.3-rc.1")},
    };
    for (const auto& c : cases) {
        const QString name = TEngineUpdater::EngineName(c.Engine);
        SCOPED_TRACE((c.Local + QStringLiteral(" over ") + c.Published).toStdString());
        FreshCase();
        // The local engine sits in the per-user folder, so an install would overwrite it.
        // VersionOf at the end shows it was left alone.
        const QString local = FAppData + name;
        WriteExecutable(local, EngineScript(c.Local));
        FHost.Paths[Index(c.Engine)] = local;
        Publish(c.Engine, c.Published, EngineScript(c.Published));

        EXPECT_TRUE(Check(c.Engine));

        EXPECT_EQ(
            FHost.Messages(),
            (QStringList{QStringLiteral("Local %1 version: ").arg(name) + c.Local,
                         QStringLiteral("Remote %1 version: ").arg(name) + c.Published,
                         QStringLiteral("The published %1 %2 is older than the installed %3; it is not installed.")
                             .arg(name, c.Published, c.Local)}));
        // The refusal is logged at warning level, and the progress dialog still ends on the
        // up-to-date text.
        EXPECT_EQ(FHost.Logs.last().first, ltWarning);
        EXPECT_EQ(FHost.ProgressDialog.Texts.last(), QStringLiteral("%1 is up to date.").arg(name));
        EXPECT_EQ(FServer.RequestCount(DownloadTarget(c.Engine, c.Published)), 0);
        EXPECT_TRUE(FHost.Installed.isEmpty());
        EXPECT_EQ(VersionOf(local), c.Local);
    }
}

// These texts later become part of download links. IsVersion is the gate that keeps path parts,
// queries, blanks and line ends out of them, as WithoutAVersionOnBothSidesNothingIsDownloaded
// checks over the network.
TEST_F(EngineUpdateTest, VersionsAreToldAndOrderedByTheirNumbers)
{
    for (const char* text :
         {"2025.11.12", "2025.11.12.1", "2023.11.16.000127", "1.2", "1.2.3", "v1.2.3", "1.2.3-rc.1", "2021.12.17-rc"})
        EXPECT_TRUE(TEngineUpdater::IsVersion(QString::fromLatin1(text))) << text;
    // The refused texts show the limits: a lone number, a word, any slash, dot pair, percent sign,
    // question mark, blank or line end, five fields, a ten-digit field, an empty or markup
    // pre-release part, and an overly long pre-release.
    for (const char* text : {"", "2025", "latest", "2025.11.12/../../x", "..", "2025.11.12\n", " 2025.11.12",
                             "2025.11.12?x=1", "2025.11.12%2F..", "1.2.3.4.5", "1.2.3-", "1.2.3-rc..1", "1.2.3-<b>",
                             "1234567890.1", "1.2.3-aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"})
        EXPECT_FALSE(TEngineUpdater::IsVersion(QString::fromLatin1(text))) << text;

    // Order is only a sign. Each case is also run reversed and expects the negated value, so the
    // comparison has to be antisymmetric.
    const struct {
        const char* Left;
        const char* Right;
        int Order;
    } cases[] = {
        {"2021.12.17", "2021.06.06", 1},
        {"2021.06.06", "2021.12.17", -1},
        {"2025.11.12.1", "2025.11.12", 1},
        {"2025.11.12", "2025.11.12.0", 0},
        {"1.10.0", "1.9.9", 1},
        {"v1.2.3", "1.2.3", 0},
        {"1.2.3-rc.1", "1.2.3", -1},
        {"1.2.3-rc.2", "1.2.3-rc.10", -1},
        {"1.2.3-rc", "1.2.3-rc.1", -1},
        {"1.2.3-RC", "1.2.3-rc", 0},
        {"1.2.3-1", "1.2.3-alpha", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Left) + " " + c.Right);
        EXPECT_EQ(TEngineUpdater::CompareVersions(QString::fromLatin1(c.Left), QString::fromLatin1(c.Right)), c.Order);
        EXPECT_EQ(TEngineUpdater::CompareVersions(QString::fromLatin1(c.Right), QString::fromLatin1(c.Left)), -c.Order);
    }
}

TEST_F(EngineUpdateTest, ABuildLargerThanTheLimitIsCutOffAndNotInstalled)
{
    const QString version = QStringLiteral("2024.01.01");
    // The build is more than 5000 bytes and the updater is given a cap of 4096, so only the cap
    // can stop it.
    const QByteArray build = EngineScript(version) + QByteArray(5000, '#');
    // The same build is served once with Content-Length and once without, so the cap has to hold
    // both when the size is announced and when it only shows while reading.
    for (const bool withLength : {true, false}) {
        SCOPED_TRACE(withLength ? "announced" : "not announced");
        FreshCase();
        const QString target = FAppData + QStringLiteral("yt-dlp");
        WriteExecutable(target, EngineScript(QStringLiteral("2023.03.04")));
        FHost.Paths[Index(TEngine::YtDlp)] = target;
        Publish(TEngine::YtDlp, version, build);
        TResponse large = TLoopbackHttpServer::Answer(build);
        large.SendContentLength = withLength;
        FServer.Route(DownloadTarget(TEngine::YtDlp, version), large);
        const int asked = FServer.RequestCount(DownloadTarget(TEngine::YtDlp, version));

        // The fifth constructor argument is the byte cap, which overrides kMaxEngineBytes for this
        // updater.
        TEngineUpdater updater(FHost, FEndpoints, FAppData, TNetworkOptions(), 4096);
        EXPECT_TRUE(updater.CheckEngine(TEngine::YtDlp, true));

        ASSERT_EQ(FHost.Errors().size(), 1) << FHost.Messages().join(QLatin1Char('\n')).toStdString();
        // Only the start of the size figure is matched, so the unit the message uses is not fixed
        // by this test.
        EXPECT_TRUE(FHost.Errors()[0].contains(QStringLiteral("larger than 4"))) << FHost.Errors()[0].toStdString();
        // Given up at once: no second attempt, no checksum, the old engine in place and no leftover.
        EXPECT_EQ(FServer.RequestCount(DownloadTarget(TEngine::YtDlp, version)), asked + 1);
        // The checksum source is not asked, because verification comes after a complete download.
        EXPECT_EQ(FServer.RequestCount(ChecksumTarget(TEngine::YtDlp, version)), 0);
        EXPECT_TRUE(FHost.Installed.isEmpty());
        EXPECT_EQ(VersionOf(target), QStringLiteral("2023.03.04"));
        // No partial file is left beside the old engine, hidden ones included.
        EXPECT_EQ(QDir(FAppData).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("yt-dlp")});
    }
    // The default limit leaves room for every real build.
    EXPECT_EQ(TEngineUpdater::kMaxEngineBytes, 200 * 1024 * 1024);
}

TEST_F(EngineUpdateTest, ABuildThatIsNotThePublishedOneLeavesTheOldExecutable)
{
    const QString version = QStringLiteral("2024.01.01");
    struct TCase {
        const char* Name;
        TEngine Engine;
        std::function<void()> Serve;
        // This is a part of the single error line. In the cut-connection case it is empty, which
        // any error text contains, so that case only checks that exactly one error is reported.
        QString Error; // part of the one error line
    };
    const TCase cases[] = {
        {"bad checksum", TEngine::YtDlp,
         [&] { Publish(TEngine::YtDlp, version, EngineScript(version), Sha256("forged")); },
         QStringLiteral("does not match its published checksum")},
        {"bad checksum of youtube-dl", TEngine::YoutubeDl,
         [&] { Publish(TEngine::YoutubeDl, version, EngineScript(version), Sha256("forged")); },
         QStringLiteral("does not match its published checksum")},
        {"no checksum for this build", TEngine::YtDlp,
         [&] {
             // The sums file lists a matching digest, but only under yt-dlp.exe. The updater
             // matches lines by asset name, not by digest, so it finds no checksum for this build.
             Publish(TEngine::YtDlp, version, EngineScript(version));
             FServer.Route(ChecksumTarget(TEngine::YtDlp, version),
                           TLoopbackHttpServer::Answer(Sha256(EngineScript(version)) + "  yt-dlp.exe\n"));
         },
         QStringLiteral("No published checksum")},
        {"no checksum file", TEngine::YtDlp,
         [&] {
             Publish(TEngine::YtDlp, version, EngineScript(version));
             // A missing sums file gives the same error as a missing line: the build cannot be
             // verified, so it is not installed.
             FServer.Route(ChecksumTarget(TEngine::YtDlp, version), TLoopbackHttpServer::Answer("Not Found", 404));
         },
         QStringLiteral("No published checksum")},
        {"404", TEngine::YtDlp,
         [&] {
             Publish(TEngine::YtDlp, version, EngineScript(version));
             FServer.Route(DownloadTarget(TEngine::YtDlp, version),
                           TLoopbackHttpServer::Answer("<html>Not Found</html>", 404));
         },
         QStringLiteral("HTTP status 404")},
        {"cut connection", TEngine::YtDlp,
         [&] {
             Publish(TEngine::YtDlp, version, EngineScript(version));
             // Five bytes are sent while the full script length is announced, so the body ends
             // early.
             TResponse cut = TLoopbackHttpServer::Answer(EngineScript(version).left(5));
             cut.AnnouncedLength = EngineScript(version).size();
             FServer.Route(DownloadTarget(TEngine::YtDlp, version), cut);
         },
         QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString name = TEngineUpdater::EngineName(c.Engine);
        FreshCase();
        // The per-user copy of an earlier update.
        const QString target = FAppData + name;
        WriteExecutable(target, EngineScript(QStringLiteral("2023.03.04")));
        FHost.Paths[Index(c.Engine)] = target;
        // Serve runs after FreshCase and after the old copy is written, so its routes replace
        // those of earlier cases for the same targets.
        c.Serve();

        EXPECT_TRUE(Check(c.Engine));

        ASSERT_EQ(FHost.Errors().size(), 1) << FHost.Messages().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(FHost.Errors()[0].contains(c.Error)) << FHost.Errors()[0].toStdString();
        EXPECT_TRUE(FHost.Installed.isEmpty());
        EXPECT_EQ(VersionOf(target), QStringLiteral("2023.03.04"));
        EXPECT_EQ(QDir(FAppData).entryList(QDir::Files | QDir::Hidden), QStringList{name});
        // The last message must not claim an update, whatever the failure.
        EXPECT_FALSE(FHost.Messages().last().contains(QStringLiteral("updated")));
    }
}

TEST_F(EngineUpdateTest, AnAbortDuringTheDownloadEndsItAndLeavesTheExecutable)
{
    const QString version = QStringLiteral("2024.01.01");
    Publish(TEngine::YtDlp, version, EngineScript(version));
    // About twenty seconds of body, unless the download is stopped.
    TResponse slow = TLoopbackHttpServer::Answer(QByteArray(4 * 1024 * 1024, '#'));
    slow.ChunkSize = 4096;
    slow.ChunkDelayMs = 20;
    FServer.Route(DownloadTarget(TEngine::YtDlp, version), slow);
    const QString target = FAppData + QStringLiteral("yt-dlp");
    WriteExecutable(target, EngineScript(QStringLiteral("2023.03.04")));
    FHost.Paths[Index(TEngine::YtDlp)] = target;
    // Aborts only once the build has been requested and at least one progress position has been
    // reported. This places the abort inside the download rather than at the version check.
    FHost.ProgressDialog.AbortWhen = [&] {
        return FServer.RequestCount(DownloadTarget(TEngine::YtDlp, version)) > 0 &&
               !FHost.ProgressDialog.Positions.isEmpty();
    };

    // An abort is the one case in these tests where the check returns false.
    EXPECT_FALSE(Check(TEngine::YtDlp));

    EXPECT_TRUE(FHost.Installed.isEmpty());
    EXPECT_EQ(VersionOf(target), QStringLiteral("2023.03.04"));
    // Stopped, not finished: no complete download lies beside the executable.
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral(".tmp")));
    // The checksum is never fetched, and no error is logged, because a user's abort is not
    // reported as a failure.
    EXPECT_EQ(FServer.RequestCount(ChecksumTarget(TEngine::YtDlp, version)), 0);
    EXPECT_TRUE(FHost.Errors().isEmpty());
}

TEST_F(EngineUpdateTest, WithoutAVersionOnBothSidesNothingIsDownloaded)
{
    struct TCase {
        const char* Name;
        TEngine Engine;
        // An empty script means nothing is written, yet Paths still points at the file, so the
        // updater is pointed at a missing engine.
        QByteArray LocalScript; // empty: no executable at all
        std::function<void()> Serve;
    };
    // The remote side is valid here, so in the first three cases only the local version can be
    // missing.
    const auto publishYtDlp = [this] {
        Publish(TEngine::YtDlp, QStringLiteral("2024.01.01"), EngineScript(QStringLiteral("2024.01.01")));
    };
    const TCase cases[] = {
        {"missing engine", TEngine::YtDlp, QByteArray(), publishYtDlp},
        {"engine fails", TEngine::YtDlp, "#!/bin/sh\necho broken >&2\nexit 2\n", publishYtDlp},
        {"engine prints nothing", TEngine::YtDlp, "#!/bin/sh\necho\n", publishYtDlp},
        {"an error answer of the API", TEngine::YtDlp, EngineScript(QStringLiteral("2023.03.04")),
         [this] {
             FServer.Route("/repos/yt-dlp/yt-dlp/releases/latest",
                           TLoopbackHttpServer::Answer(R"({"message": "Not Found"})", 404));
         }},
        {"release without a tag", TEngine::YtDlp, EngineScript(QStringLiteral("2023.03.04")),
         [this] {
             FServer.Route("/repos/yt-dlp/yt-dlp/releases/latest", TLoopbackHttpServer::Answer(R"({"html_url": ""})"));
         }},
        {"no JSON", TEngine::YtDlp, EngineScript(QStringLiteral("2023.03.04")),
         [this] { FServer.Route("/repos/yt-dlp/yt-dlp/releases/latest", TLoopbackHttpServer::Answer("<html>")); }},
        // A published text that is no version never becomes part of a link.
        {"a tag that climbs out of its folder", TEngine::YtDlp, EngineScript(QStringLiteral("2023.03.04")),
         [this] {
             FServer.Route("/repos/yt-dlp/yt-dlp/releases/latest",
                           TLoopbackHttpServer::Answer(R"({"html_url": "https://example.org/releases/tag/.."})"));
         }},
        {"a tag with a query", TEngine::YtDlp, EngineScript(QStringLiteral("2023.03.04")),
         [this] {
             FServer.Route("/repos/yt-dlp/yt-dlp/releases/latest",
                           TLoopbackHttpServer::Answer(
                               R"({"html_url": "https://example.org/releases/tag/2024.01.01?x=../../evil"})"));
         }},
        {"a version text with a path", TEngine::YoutubeDl, EngineScript(QStringLiteral("2021.12.17")),
         [this] { FServer.Route("/update/LATEST_VERSION", TLoopbackHttpServer::Answer("2022.01.01/../../evil")); }},
        {"a version text with a line break inside", TEngine::YoutubeDl, EngineScript(QStringLiteral("2021.12.17")),
         [this] { FServer.Route("/update/LATEST_VERSION", TLoopbackHttpServer::Answer("2022.01.01\nevil\n")); }},
        {"nothing received", TEngine::YoutubeDl, EngineScript(QStringLiteral("2021.12.17")),
         [this] {
             TResponse drop;
             // The server closes the connection without any answer, so no version text arrives at
             // all.
             drop.Drop = true;
             FServer.Route("/update/LATEST_VERSION", drop);
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString name = TEngineUpdater::EngineName(c.Engine);
        FreshCase();
        // The local path is built from the case name with hyphens, so cases never share a file.
        const QString local = FSystem + QString::fromLatin1(c.Name).replace(QLatin1Char(' '), QLatin1Char('-'));
        if (!c.LocalScript.isEmpty())
            WriteExecutable(local, c.LocalScript);
        FHost.Paths[Index(c.Engine)] = local;
        c.Serve();
        // Requests from earlier cases are skipped by starting the scan at this count.
        const int requestsBefore = static_cast<int>(FServer.Requests().size());

        EXPECT_TRUE(Check(c.Engine));

        EXPECT_EQ(FHost.Errors(), QStringList{QStringLiteral("Version info extracted is invalid.")});
        EXPECT_TRUE(FHost.Messages()[0].startsWith(QStringLiteral("Local %1 version: ").arg(name)));
        EXPECT_TRUE(FHost.Messages()[1].startsWith(QStringLiteral("Remote %1 version: ").arg(name)));
        // Only the latest-version source was asked (the downloader tries three times).
        const QByteArray source = c.Engine == TEngine::YoutubeDl ? QByteArray("/update/LATEST_VERSION")
                                                                 : QByteArray("/repos/yt-dlp/yt-dlp/releases/latest");
        // Every later request must go to the latest-version source, which proves no build or
        // checksum was asked for.
        for (qsizetype i = requestsBefore; i < FServer.Requests().size(); ++i)
            EXPECT_EQ(FServer.Requests()[i].Target, source);
        EXPECT_TRUE(FHost.Installed.isEmpty());
    }
}

// youtube-dl's site publishes its version as a text file: blanks and the line end around it are no
// part of the version.
TEST_F(EngineUpdateTest, ThePublishedYoutubeDlVersionIsReadWithoutTheBlanksAndLineEndsAroundIt)
{
    const struct {
        const char* Published;
        const char* Local;
        bool Updated;
    } cases[] = {
        {"2021.12.17\n", "2021.12.17", false},
        {"  2021.12.17\r\n\r\n", "2021.12.17", false},
        {"\t2022.01.01 \n", "2021.12.17", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Published);
        FreshCase();
        const QString local = FSystem + QStringLiteral("youtube-dl");
        WriteExecutable(local, EngineScript(QLatin1String(c.Local)));
        FHost.Paths[Index(TEngine::YoutubeDl)] = local;
        // The expected version is the raw text with blanks and line ends removed at both ends. For
        // example, "\t1.2.3 \n" becomes "1.2.3".
        const QString version = TrimBlanks(QString::fromLatin1(c.Published)).toString();
        Publish(TEngine::YoutubeDl, version, EngineScript(version));
        // This runs after Publish, so it replaces the plain version text Publish served with the
        // raw one carrying blanks.
        FServer.Route("/update/LATEST_VERSION", TLoopbackHttpServer::Answer(c.Published));

        EXPECT_TRUE(Check(TEngine::YoutubeDl));

        EXPECT_TRUE(FHost.Errors().isEmpty()) << FHost.Errors().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(FHost.Messages().value(1), QStringLiteral("Remote youtube-dl version: ") + version);
        // After an update, EnginePath returns the per-user copy. Otherwise it returns the local
        // one. Either way, VersionOf shows what will run.
        EXPECT_EQ(VersionOf(FHost.EnginePath(TEngine::YoutubeDl)), c.Updated ? version : QLatin1String(c.Local));
    }
}

// The local "-RC" is lower-cased to "-rc" while the published text keeps "-RC". The texts differ,
// so the check is not up to date. CompareVersions ranks them equal, not older, so the download
// goes ahead.
TEST_F(EngineUpdateTest, AnUpperCaseLetterInThePublishedVersionMakesItDiffer)
{
    const QString local = FSystem + QStringLiteral("youtube-dl");
    WriteExecutable(local, EngineScript(QStringLiteral("2021.12.17-RC")));
    FHost.Paths[Index(TEngine::YoutubeDl)] = local;
    Publish(TEngine::YoutubeDl, QStringLiteral("2021.12.17-RC"), EngineScript(QStringLiteral("2021.12.17-RC")));

    EXPECT_TRUE(Check(TEngine::YoutubeDl, false));

    EXPECT_EQ(FHost.Messages()[0], QStringLiteral("Local youtube-dl version: 2021.12.17-rc"));
    EXPECT_EQ(FHost.Messages()[2], QStringLiteral("Downloading latest youtube-dl version"));
    EXPECT_EQ(VersionOf(FAppData + QStringLiteral("youtube-dl")), QStringLiteral("2021.12.17-RC"));
}

TEST_F(EngineUpdateTest, PublishedChecksumsAreReadAsTheProjectsWriteThem)
{
    const QByteArray sum = Sha256("build");
    const QString asset = Asset(TEngine::YtDlp);
    const struct {
        QString Text;
        QString Expected;
    } cases[] = {
        {QString::fromUtf8(sum + "  ") + asset + QStringLiteral("\n"), QString::fromUtf8(sum)},
        {QString::fromUtf8(sum.toUpper() + " *") + asset + QStringLiteral("\r\n"), QString::fromUtf8(sum)},
        {QString::fromUtf8(sum + "  ") + asset + QStringLiteral(".zip\n"), QString()},
        {QStringLiteral("abc  ") + asset + QStringLiteral("\n"), QString()},
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        EXPECT_EQ(TEngineUpdater::PublishedChecksum(TEngine::YtDlp, c.Text, QStringLiteral("1")), c.Expected);
    }
}

TEST_F(EngineUpdateTest, AFailedRenameKeepsTheOldExecutableAndTheDownload)
{
    const QString downloaded = FAppData + QStringLiteral("yt-dlp.tmp");
    WriteFile(downloaded, EngineScript(QStringLiteral("new")));
    // A folder that is not empty cannot be replaced by a file.
    const QString target = FAppData + QStringLiteral("yt-dlp");
    // Writing keep makes the target a non-empty folder, so the rename onto it cannot succeed.
    WriteFile(target + QStringLiteral("/keep"), "old");
    QString error;
    // On failure the error names the target, the folder keeps its content, and the download stays
    // where it was.
    EXPECT_FALSE(TReleaseDownload::InstallExecutable(downloaded, target, error));
    EXPECT_TRUE(error.contains(target)) << error.toStdString();
    EXPECT_EQ(ReadFile(target + QStringLiteral("/keep")), QByteArray("old"));
    EXPECT_TRUE(QFileInfo::exists(downloaded));
}

} // namespace

// The main window as the chain of update checks meets it: what the engine update asks goes to the
// recording host; the rest is recorded in order, with whether the progress dialog still showed.
class TRecordingChecksHost : public IUpdateChecksHost {
public:
    // Holds references only, so the engine host and the endpoints must outlive this object.
    TRecordingChecksHost(TRecordingEngineHost& Engine, const TRemoteEndpoints& Remote)
        : FEngine(Engine)
        , FRemote(Remote)
    {
    }
    // Each event the chain reports goes in call order. Record adds whether the dialog was visible
    // at that moment.
    QStringList Events;

    // Progress, log, engine paths, installs and questions are forwarded to the recording engine
    // host, so both hosts share one record.
    IProgress& Progress() override { return FEngine.Progress(); }
    void AddToLog(const QString& Msg, TLogType LogType) override { FEngine.AddToLog(Msg, LogType); }
    QString EnginePath(TEngine Engine) const override { return FEngine.EnginePath(Engine); }
    void EngineInstalled(TEngine Engine, const QString& Path) override { FEngine.EngineInstalled(Engine, Path); }
    bool AskYesNo(const QString& Question) override { return FEngine.AskYesNo(Question); }
    const TRemoteEndpoints& Endpoints() override { return FRemote; }
    TNetworkOptions NetworkOptions() const override { return {}; }
    // Nightly and ForNow are plain inputs a test sets before running the chain. LeaveNightlyForNow
    // is the only code here that changes them.
    bool NightlyEngine() const override { return Nightly; }
    bool Nightly = false;
    bool NightlyForNow() const override { return ForNow; }
    bool ForNow = false;
    // Always clears ForNow. Nightly stays on only when the user chose not to go back. For example,
    // Nightly true with BackToStable false records "nightly for good" and keeps the nightly
    // channel.
    void LeaveNightlyForNow(bool BackToStable) override
    {
        ForNow = false;
        Nightly = Nightly && !BackToStable;
        Record(BackToStable ? QStringLiteral("back to stable") : QStringLiteral("nightly for good"));
    }
    void ShowNewVersion(const TUpdateData& Info) override { Record(QStringLiteral("new ") + Info.VersionStr); }
    void RaiseMainWindow() override { Record(QStringLiteral("raise")); }
    void UpdateChecksFinished() override { Record(QStringLiteral("finished")); }

private:
    // Visible is read at the moment of the call, so the suffix tells whether an event came before
    // or after the dialog closed.
    void Record(const QString& Event)
    {
        Events.append(Event + (FEngine.ProgressDialog.Visible ? QStringLiteral(" (dialog shown)") : QString()));
    }
    TRecordingEngineHost& FEngine;
    const TRemoteEndpoints& FRemote;
};

TEST_F(EngineUpdateTest, TheChainOfChecksEndsOnceWithTheDialogClosed)
{
    // The captions are the progress texts that start each check. Their order shows which checks of
    // the chain ran.
    const QString youtubeDl = QStringLiteral("Checking youtube-dl update");
    const QString ytDlp = QStringLiteral("Checking yt-dlp update");
    const QString program = QStringLiteral("Checking program update...");
    enum class TStart { Program, YoutubeDl, YtDlp };
    const struct {
        const char* Name;
        TStart Start;
        QByteArray Maker; // the maker's latest version
        bool AbortFirstEngine;
        QStringList Captions;
        QStringList Events;
    } cases[] = {
        {"menu", TStart::YoutubeDl, {}, false, {youtubeDl, ytDlp}, {"raise", "finished"}},
        {"yt-dlp alone", TStart::YtDlp, {}, false, {ytDlp}, {"raise", "finished"}},
        {"abort skips yt-dlp", TStart::YoutubeDl, {}, true, {youtubeDl}, {"raise", "finished"}},
        {"start, program current", TStart::Program, "1.1.2", false, {program, youtubeDl, ytDlp}, {"raise", "finished"}},
        // A new program ends the chain at once; its window comes while the dialog still shows.
        {"start, program new",
         TStart::Program,
         "9.9.9",
         false,
         {program},
         {"new 9.9.9 (dialog shown)", "finished (dialog shown)"}},
    };
    // The maker service is routed once for all cases. Each case replaces the /version/latest/1
    // answer.
    FEndpoints.MakerServiceBase = FServer.Url(QString());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FreshCase();
        for (const TEngine engine : {TEngine::YoutubeDl, TEngine::YtDlp}) {
            const QString local = FSystem + TEngineUpdater::EngineName(engine);
            // Both engines print the version they are published at, so the engine checks find them
            // up to date and the chain moves on without downloads.
            WriteExecutable(local, EngineScript(QStringLiteral("2021.12.17")));
            FHost.Paths[Index(engine)] = local;
            Publish(engine, QStringLiteral("2021.12.17"), EngineScript(QStringLiteral("new")));
        }
        FServer.Route("/version/latest/1", TLoopbackHttpServer::Answer(R"({"VersionStr":")" + c.Maker + R"("})"));
        // The dialog aborts as soon as the first message is logged. The youtube-dl check ends
        // there, and the captions show yt-dlp was skipped.
        if (c.AbortFirstEngine)
            FHost.ProgressDialog.AbortWhen = [this] { return FHost.Messages().size() >= 1; };
        TRecordingChecksHost host(FHost, FEndpoints);
        TUpdateChecks checks(host, FAppData);

        // The chain can start at the program check, at youtube-dl, or at yt-dlp. Starting at
        // yt-dlp runs it alone.
        if (c.Start == TStart::Program)
            checks.CheckProgramUpdate(true);
        else if (c.Start == TStart::YoutubeDl)
            checks.CheckYoutubeDlUpdate(true);
        else
            checks.CheckYtDlpUpdate(true);

        QStringList captions;
        for (const QString& text : FHost.ProgressDialog.Texts)
            if (text.startsWith(QStringLiteral("Checking")))
                captions.append(text);
        EXPECT_EQ(captions, c.Captions);
        EXPECT_EQ(host.Events, c.Events);
        // Whatever the entry point or outcome, the dialog ends closed.
        EXPECT_FALSE(FHost.ProgressDialog.Visible);
    }
}

// The nightly channel takes the builds of the nightly repository with every check of a release:
// its published SHA-256, a tag that looks like a version, the size cap, and no older build than the
// one installed. The stable release source is not asked.
TEST_F(EngineUpdateTest, TheNightlyChannelTakesTheNightlyBuildsWithTheSameChecks)
{
    // The nightly tag has four fields, the last one long. IsVersion accepts it as a version.
    const QString nightly = QStringLiteral("2026.12.02.233102");
    const struct {
        const char* Name;
        QString Local;
        QString Tag;
        QByteArray Checksum; // null: the build's own
        qint64 MaxBytes;
        QString Installed; // empty: nothing
        QString Error;
    } cases[] = {
        {"a newer nightly build",
         QStringLiteral("2026.12.01"),
         nightly,
         {},
         TEngineUpdater::kMaxEngineBytes,
         nightly,
         {}},
        {"an older nightly build", QStringLiteral("2026.12.03"), nightly, {}, TEngineUpdater::kMaxEngineBytes, {}, {}},
        {"a build that is not the published one",
         QStringLiteral("2026.12.01"),
         nightly,
         Sha256("other"),
         TEngineUpdater::kMaxEngineBytes,
         {},
         QStringLiteral("The downloaded yt-dlp_linux does not match its published checksum; it is not installed.")},
        {"a tag that is no version",
         QStringLiteral("2026.12.01"),
         QStringLiteral("nightly"),
         {},
         TEngineUpdater::kMaxEngineBytes,
         {},
         QStringLiteral("Version info extracted is invalid.")},
        {"a build over the cap", QStringLiteral("2026.12.01"), nightly, {}, 10, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FreshCase();
        const QString local = FAppData + QStringLiteral("yt-dlp");
        WriteExecutable(local, EngineScript(c.Local));
        FHost.Paths[Index(TEngine::YtDlp)] = local;
        // A newer stable release is published too. Any use of the stable source would show as an
        // extra request or as that version being installed.
        Publish(TEngine::YtDlp, QStringLiteral("2027.01.01"), EngineScript(QStringLiteral("2027.01.01")));
        PublishNightly(c.Tag, EngineScript(c.Tag), c.Checksum);
        const int stableAsked = FServer.RequestCount("/repos/yt-dlp/yt-dlp/releases/latest");

        // A cap of 10 bytes in the last case is smaller than any script, so that build is cut off.
        TEngineUpdater updater(FHost, FEndpoints, FAppData, TNetworkOptions(), c.MaxBytes);
        // SetChannel(true) switches this updater to the nightly sources for the checks that
        // follow.
        updater.SetChannel(true);
        EXPECT_TRUE(updater.CheckEngine(TEngine::YtDlp, true));

        EXPECT_EQ(FServer.RequestCount("/repos/yt-dlp/yt-dlp/releases/latest"), stableAsked);
        // The remote message shows the tag even when it is not a version, before the check refuses
        // it.
        EXPECT_EQ(FHost.Messages().value(1), QStringLiteral("Remote yt-dlp version: ") + c.Tag);
        EXPECT_EQ(VersionOf(local), c.Installed.isEmpty() ? c.Local : c.Installed);
        EXPECT_EQ(FHost.Installed.size(), c.Installed.isEmpty() ? 0 : 1);
        // Three outcomes: a named error, the older-build warning as the last message (only when
        // nothing was installed and the cap is the default), or one error for the cut-off build.
        if (!c.Error.isEmpty()) {
            EXPECT_EQ(FHost.Errors(), QStringList{c.Error});
        } else if (c.Installed.isEmpty() && c.MaxBytes == TEngineUpdater::kMaxEngineBytes) {
            EXPECT_EQ(FHost.Messages().last(),
                      QStringLiteral("The published yt-dlp %1 is older than the installed %2; it is not installed.")
                          .arg(c.Tag, c.Local));
        } else if (c.Installed.isEmpty()) {
            EXPECT_EQ(FHost.Errors().size(), 1) << "the cut-off build is named";
        }
        // Nightly checks never ask the user anything.
        EXPECT_TRUE(FHost.Questions.isEmpty());
    }
}

// Going back from the nightly builds to the stable channel is the one downgrade there is, and only
// once the user agreed; a routine check of the stable channel leaves a newer nightly build alone.
TEST_F(EngineUpdateTest, BackToStableOffersTheOlderStableReleaseAndAsksFirst)
{
    // The installed nightly build is newer than the latest stable release. Reaching stable
    // therefore means installing an older version.
    const QString installed = QStringLiteral("2026.12.02.233102");
    const QString stable = QStringLiteral("2026.12.01");
    const QString question =
        QStringLiteral("Go back to the stable yt-dlp 2026.12.01? The installed yt-dlp "
                       "2026.12.02.233102 is a nightly build, newer than the latest stable release.");
    const struct {
        const char* Name;
        bool BackToStable;
        QList<bool> Answers;
        bool Installed;
    } cases[] = {
        {"back to stable, yes", true, {true}, true},
        {"back to stable, no", true, {false}, false},
        {"a routine check", false, {true}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FreshCase();
        const QString local = FAppData + QStringLiteral("yt-dlp");
        WriteExecutable(local, EngineScript(installed));
        FHost.Paths[Index(TEngine::YtDlp)] = local;
        // Answers queues the replies AskYesNo gives, one per question, in order.
        FHost.Answers = c.Answers;
        Publish(TEngine::YtDlp, stable, EngineScript(stable));
        PublishNightly(installed, EngineScript(installed));
        TRecordingChecksHost host(FHost, FEndpoints);
        TUpdateChecks checks(host, FAppData);

        // The second argument asks to go back to stable. Without it, an older stable release is
        // not installed.
        checks.CheckYtDlpUpdate(true, c.BackToStable);

        EXPECT_EQ(FHost.Questions, c.BackToStable ? QStringList{question} : QStringList());
        EXPECT_EQ(VersionOf(local), c.Installed ? stable : installed);
        // host.Nightly is false, so the nightly source is not asked in any of these cases.
        EXPECT_EQ(FServer.RequestCount("/nightly-api/releases/latest"), 0);
        EXPECT_TRUE(FHost.Errors().isEmpty());
        EXPECT_EQ(host.Events, (QStringList{QStringLiteral("raise"), QStringLiteral("finished")}));
    }
}

// The nightly builds chosen for now: once the stable releases have caught up (a release of the
// nightly build's day or later), the check offers the way back and installs the stable release on
// yes. Chosen for good, or not caught up yet, nothing is asked.
TEST_F(EngineUpdateTest, WhenTheStableReleasesCatchUpTheWayBackIsOffered)
{
    // The nightly build is installed while the channel is nightly. ForNow decides whether the
    // check looks for stable releases that have caught up.
    const QString nightly = QStringLiteral("2026.08.18.232834");
    const QString question = QStringLiteral("The stable yt-dlp %1 has caught up with the nightly build "
                                            "2026.08.18.232834 you switched to for now. Go back to the stable "
                                            "releases?");
    const struct {
        const char* Name;
        bool ForNow;
        QString Stable;
        QList<bool> Answers;
        bool Asked;
        QString Installed;
        QStringList Events;
    } cases[] = {
        {"caught up, yes",
         true,
         QStringLiteral("2026.08.19"),
         {true},
         true,
         QStringLiteral("2026.08.19"),
         {"back to stable (dialog shown)", "raise", "finished"}},
        {"caught up, no",
         true,
         QStringLiteral("2026.08.19"),
         {false},
         true,
         nightly,
         {"nightly for good (dialog shown)", "raise", "finished"}},
        {"the same day",
         true,
         QStringLiteral("2026.08.18"),
         {true},
         true,
         QStringLiteral("2026.08.18"),
         {"back to stable (dialog shown)", "raise", "finished"}},
        {"not yet", true, QStringLiteral("2026.08.17"), {true}, false, nightly, {"raise", "finished"}},
        {"nightly for good", false, QStringLiteral("2026.08.19"), {true}, false, nightly, {"raise", "finished"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FreshCase();
        const QString local = FAppData + QStringLiteral("yt-dlp");
        WriteExecutable(local, EngineScript(nightly));
        FHost.Paths[Index(TEngine::YtDlp)] = local;
        FHost.Answers = c.Answers;
        // The stable release date varies per case. The "same day" case shows that a stable release
        // whose three fields equal the nightly's first three already counts as caught up.
        Publish(TEngine::YtDlp, c.Stable, EngineScript(c.Stable));
        PublishNightly(nightly, EngineScript(nightly));
        TRecordingChecksHost host(FHost, FEndpoints);
        host.Nightly = true;
        host.ForNow = c.ForNow;
        TUpdateChecks checks(host, FAppData);
        const int stableAsked = FServer.RequestCount("/repos/yt-dlp/yt-dlp/releases/latest");

        checks.CheckYtDlpUpdate(true);

        // The question is asked at most once, naming the stable version, and only when the nightly
        // was chosen for now and stable has caught up.
        EXPECT_EQ(FHost.Questions, c.Asked ? QStringList{question.arg(c.Stable)} : QStringList());
        EXPECT_EQ(VersionOf(local), c.Installed);
        // Leaving the nightly channel is recorded while the dialog still shows, before the window
        // is raised and the chain finishes.
        EXPECT_EQ(host.Events, c.Events);
        // The stable source is asked once when the nightly was chosen for now, to see whether it
        // caught up, and not at all when the nightly was chosen for good.
        EXPECT_EQ(FServer.RequestCount("/repos/yt-dlp/yt-dlp/releases/latest") - stableAsked, c.ForNow ? 1 : 0);
        EXPECT_TRUE(FHost.Errors().isEmpty()) << FHost.Errors().join('\n').toStdString();
    }
}
