#include "base/Utils.TcpReach.h"
#include "common/FakeEngine.h"
#include "common/LoopbackHttpServer.h"
#include "common/TestEnvironment.h"
#include "maintenance/Manager.EngineHealth.h"
#include "maintenance/Threads.EngineHealthProbe.h"
#include "model/Types.Settings.h"
#include "process/Process.EngineErrors.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QUrl>

#include <gtest/gtest.h>

using TLevel = THealthLine::TLevel;
using TFix = THealthLine::TFix;

namespace {

const QDate kToday(2026, 12, 14);

TEngineHeader CurrentHeader()
{
    return TEngineHeader::Read({
        QStringLiteral("[debug] yt-dlp version stable@2026.12.01 from yt-dlp/yt-dlp [8a1b2c3d4] (zip)"),
        QStringLiteral("[debug] Python 3.13.5 (CPython x86_64 64bit) - Linux"),
        QStringLiteral("[debug] exe versions: ffmpeg 7.1.1-1 (setts), ffprobe 7.1.1-1"),
        QStringLiteral("[debug] Optional libraries: curl_cffi-0.11.4, yt_dlp_ejs-0.3.2"),
        QStringLiteral("[debug] JS runtimes: deno-2.5.6, node-20.19.2 (unsupported)"),
        QStringLiteral("[debug] Request Handlers: urllib, requests, curl_cffi"),
        QStringLiteral("[debug] [youtube] [pot] PO Token Providers: bgutil:http-1.2.2 (external)"),
    });
}

TEngineHealth::TFacts Facts(const TEngineHeader& Header, const QString& Output)
{
    TEngineHealth::TFacts facts;
    facts.EngineName = QStringLiteral("yt-dlp");
    facts.EnginePath = QStringLiteral("/home/alice/.local/share/NorvanVideoDownloader/yt-dlp");
    facts.Header = Header;
    facts.Today = kToday;
    facts.OutputFolder = Output;
    return facts;
}

// "Topic:level:fix,fix" for each line.
QStringList Summary(const QList<THealthLine>& Lines)
{
    QStringList summary;
    for (const THealthLine& line : Lines) {
        QStringList fixes;
        for (const TFix fix : line.Fixes)
            fixes.append(QString::number(static_cast<int>(fix)));
        summary.append(
            QStringLiteral("%1:%2:%3").arg(line.Topic).arg(static_cast<int>(line.Level)).arg(fixes.join(',')));
    }
    return summary;
}

} // namespace

TEST(EngineHealth, ACurrentEngineIsGreenAndAnOldOneRedWithItsFixes)
{
    const QString output = TTestEnvironment::NewFolder(QStringLiteral("health-output"));
    // Good 0, Warning 1, Bad 2; fixes: update 0, nightly 1, deno 2, cookies 3.
    EXPECT_EQ(Summary(TEngineHealth::Lines(Facts(CurrentHeader(), output))),
              QStringList({"Download engine:0:", "Python:0:", "JavaScript runtime:0:", "Runtimes found:0:",
                           "Challenge solver:0:", "Impersonation:0:", "Proof-of-origin tokens:0:", "ffmpeg:0:",
                           "ffprobe:0:", "Output folder:0:", "Cookies:0:"}));

    // This machine's engine of 2023: years behind, no runtimes named, no impersonation.
    const TEngineHeader old = TEngineHeader::Read(
        {QStringLiteral("[debug] yt-dlp version stable@2023.03.04 [392389b7d] (debian*)"),
         QStringLiteral("[debug] Python 3.11.2 (CPython x86_64 64bit) - Linux"),
         QStringLiteral("[debug] exe versions: ffmpeg 5.1.9-0 (setts), ffprobe 5.1.9-0"),
         QStringLiteral("[debug] Optional libraries: Cryptodome-3.11.0, brotli-1.0.9, websockets-10.4")});
    const QList<THealthLine> lines = TEngineHealth::Lines(Facts(old, output));
    EXPECT_EQ(Summary(lines), QStringList({"Download engine:2:0,1", "Python:0:", "JavaScript runtime:1:0",
                                           "Runtimes found:0:", "Impersonation:1:", "Proof-of-origin tokens:0:",
                                           "ffmpeg:0:", "ffprobe:0:", "Output folder:0:", "Cookies:0:"}));
    EXPECT_TRUE(lines[0].Text.contains(QLatin1String("more than half a year ago"))) << lines[0].Text.toStdString();

    // Two months behind is worth a look; on the nightly builds already there is no switching.
    TEngineHealth::TFacts nightly =
        Facts(TEngineHeader::Read({QStringLiteral("[debug] yt-dlp version nightly@2026.09.01.010203")}), output);
    nightly.Nightly = true;
    EXPECT_EQ(Summary(TEngineHealth::Lines(nightly)).first(), QStringLiteral("Download engine:1:0"));
}

TEST(EngineHealth, MissingPiecesAreNamedWithWhatFixesThem)
{
    const QString output = TTestEnvironment::NewFolder(QStringLiteral("health-missing"));
    TEngineHeader header = CurrentHeader();
    header.Runtimes = {QStringLiteral("node-20.19.2 (unsupported)")};
    header.Ffmpeg.clear();
    EXPECT_EQ(Summary(TEngineHealth::Lines(Facts(header, output))).mid(2, 6),
              QStringList({"JavaScript runtime:2:2", "Runtimes found:0:", "Challenge solver:0:", "Impersonation:0:",
                           "Proof-of-origin tokens:0:", "ffmpeg:2:"}));
    header.Runtimes.clear();
    header.Libraries.clear();
    EXPECT_EQ(Summary(TEngineHealth::Lines(Facts(header, output))).mid(2, 3),
              QStringList({"JavaScript runtime:1:2", "Runtimes found:0:", "Challenge solver:1:0"}));

    // An engine that did not run says why; nothing of it is guessed.
    TEngineHealth::TFacts broken = Facts(TEngineHeader(), output);
    broken.RunError = QStringLiteral("it could not be started");
    const QList<THealthLine> lines = TEngineHealth::Lines(broken);
    EXPECT_EQ(Summary(lines), QStringList({"Download engine:2:0", "Output folder:0:", "Cookies:0:"}));
    EXPECT_TRUE(lines[0].Text.endsWith(QLatin1String("it could not be started")));

    // youtube-dl takes no runtime and has no nightly builds.
    TEngineHealth::TFacts youtubeDl =
        Facts(TEngineHeader::Read({QStringLiteral("[debug] youtube-dl version 2021.12.17"),
                                   QStringLiteral("[debug] exe versions: ffmpeg 5.1, ffprobe 5.1")}),
              output);
    youtubeDl.EngineName = QStringLiteral("youtube-dl");
    EXPECT_EQ(Summary(TEngineHealth::Lines(youtubeDl)),
              QStringList({"Download engine:2:0", "ffmpeg:0:", "ffprobe:0:", "Output folder:0:", "Cookies:0:"}));

    // An output folder not made yet counts by the folder it will be made in; one that can never be
    // made (a file stands in its way) or none at all is red.
    EXPECT_EQ(TEngineHealth::Lines(Facts(CurrentHeader(), output + QStringLiteral("/not/yet"))).value(9).Level,
              TLevel::Good);
    WriteFile(output + QStringLiteral("/a-file"), "x");
    EXPECT_EQ(TEngineHealth::Lines(Facts(CurrentHeader(), output + QStringLiteral("/a-file/Videos"))).value(9).Level,
              TLevel::Bad);
    EXPECT_EQ(TEngineHealth::Lines(Facts(CurrentHeader(), QString())).value(9).Level, TLevel::Bad);
}

// The cookies are counted and their expiry read; no value reaches the page or the report.
TEST(EngineHealth, TheCookiesAreCountedNeverShown)
{
    const QString folder = TTestEnvironment::NewFolder(QStringLiteral("health-cookies"));
    const QString file = folder + QStringLiteral("/cookies.txt");
    const qint64 future = QDateTime(kToday.addYears(1), QTime(0, 0)).toSecsSinceEpoch();
    WriteFile(file, QByteArray("# Netscape HTTP Cookie File\n"
                               ".example.com\tTRUE\t/\tTRUE\t1600000000\tSID\tSECRETVALUE1\n"
                               "#HttpOnly_.example.com\tTRUE\t/\tTRUE\t") +
                        QByteArray::number(future) + "\tHSID\tSECRETVALUE2\n");
    TEngineHealth::TFacts facts = Facts(CurrentHeader(), folder);
    facts.CookiesFile = file;
    const QList<THealthLine> lines = TEngineHealth::Lines(facts);
    const THealthLine& cookies = lines.last();
    EXPECT_EQ(cookies.Level, TLevel::Warning);
    EXPECT_EQ(cookies.Fixes, QList<TFix>({TFix::Cookies}));
    EXPECT_TRUE(cookies.Text.endsWith(QLatin1String(": 2 cookies, 1 of them expired"))) << cookies.Text.toStdString();
    const QString report = TEngineHealth::Report(lines, QDir::homePath(), QStringLiteral("alice"));
    EXPECT_FALSE(report.contains(QLatin1String("SECRETVALUE")));

    facts.CookiesFile = folder + QStringLiteral("/missing.txt");
    EXPECT_EQ(TEngineHealth::Lines(facts).last().Level, TLevel::Bad);
    facts.CookiesFile.clear();
    facts.CookiesBrowser = QStringLiteral("firefox");
    EXPECT_EQ(TEngineHealth::Lines(facts).last().Text, QStringLiteral("from the browser firefox"));
}

// Only the cookies of the failed link's site count for it: its host's and those of the domains
// above it, not a neighbour's that ends the same.
TEST(EngineHealth, TheCookiesOfTheFailedLinksSiteAreCountedApart)
{
    const QString folder = TTestEnvironment::NewFolder(QStringLiteral("health-site-cookies"));
    const QString file = folder + QStringLiteral("/cookies.txt");
    const QByteArray future = QByteArray::number(QDateTime(kToday.addYears(1), QTime(0, 0)).toSecsSinceEpoch());
    WriteFile(file, "# Netscape HTTP Cookie File\n"
                    ".site.example\tTRUE\t/\tTRUE\t1600000000\tOLD\tA\n"
                    "#HttpOnly_www.site.example\tFALSE\t/\tTRUE\t" +
                        future +
                        "\tSID\tB\n"
                        "othersite.example\tFALSE\t/\tTRUE\t" +
                        future + "\tX\tC\n");
    TEngineHealth::TFacts facts = Facts(CurrentHeader(), folder);
    facts.CookiesFile = file;
    const struct {
        const char* Link;
        const char* Ends;
        TLevel Level;
    } cases[] = {
        {"https://www.site.example/watch?v=1", "; 2 for www.site.example, 1 of them expired", TLevel::Warning},
        {"https://m.othersite.example/v/1", "; 1 for m.othersite.example, 0 of them expired", TLevel::Good},
        {"https://ite.example/v/1", "; 0 for ite.example, 0 of them expired", TLevel::Bad},
        {"", ": 3 cookies, 1 of them expired", TLevel::Warning},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Link);
        facts.Link = QString::fromUtf8(c.Link);
        const THealthLine cookies = TEngineHealth::Lines(facts).last();
        EXPECT_TRUE(cookies.Text.endsWith(QString::fromUtf8(c.Ends))) << cookies.Text.toStdString();
        EXPECT_EQ(cookies.Level, c.Level);
    }
}

// The verdict of a test names what the engine read, or the known sign in the user's words with
// its fix; an unknown failure shows the engine's own words.
TEST(EngineHealth, ALinkTestSaysWhatTheEngineReadOrWhyItFailed)
{
    const THealthLine good = TEngineHealth::LinkTestLine(QStringLiteral("Clip"), 7, QString(), true);
    EXPECT_EQ(good.Level, TLevel::Good);
    EXPECT_EQ(good.Text, QStringLiteral("the engine reads it: \"Clip\", 7 formats; a download would start"));
    const struct {
        const char* Error;
        const char* Begins;
        QList<TFix> Fixes;
    } cases[] = {
        {"ERROR: [youtube] abc: Sign in to confirm you're not a bot. Use --cookies-from-browser",
         "The site wants you to confirm",
         {TFix::UpdateEngine, TFix::Cookies}},
        {"ERROR: unable to download video data: HTTP Error 403: Forbidden", "", {TFix::UpdateEngine, TFix::Cookies}},
        {"ERROR: [youtube] abc: Unable to extract uploader id", "", {TFix::UpdateEngine}},
        {"ERROR: [generic] nothing here: HTTP Error 404: Not Found", "ERROR: [generic]", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Error);
        const QString error = QString::fromUtf8(c.Error);
        const THealthLine line = TEngineHealth::LinkTestLine(QString(), 0, error, true);
        EXPECT_EQ(line.Level, TLevel::Bad);
        EXPECT_EQ(line.Fixes, c.Fixes);
        EXPECT_TRUE(line.Text.startsWith(QString::fromUtf8(c.Begins))) << line.Text.toStdString();
        // Explained or not, the engine's own words stay in view.
        EXPECT_TRUE(line.Text.contains(error)) << line.Text.toStdString();
        EXPECT_EQ(line.Text != error, !TEngineErrors::Explain(error, true).isEmpty());
    }
}

// The page's look: the engine runs with the runtime the downloads get, every runtime is found,
// the proxy is reached or named as unreachable, never with its account.
TEST(EngineHealth, TheLookJudgesTheHandedRuntimeFindsEveryOneAndReachesTheProxy)
{
    TFakeEngine engine;
    engine.SetControl(QStringLiteral("stderr_before=[debug] yt-dlp version stable@2026.12.01 from yt-dlp/yt-dlp "
                                     "(zip)\\n[debug] JS runtimes: deno-2.5.6\\n\n"));
    const QString runtimes = TTestEnvironment::NewFolder(QStringLiteral("health-runtimes"));
    const QString deno = runtimes + QStringLiteral("/deno");
    WriteFile(deno, "#!/bin/sh\necho 'deno 2.5.6 (stable)'\n");
    QFile::setPermissions(deno, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    TLoopbackHttpServer proxy;
    const QString proxyLink = QStringLiteral("http://alice:s3cret@127.0.0.1:%1").arg(QUrl(proxy.Url(QString())).port());

    TEngineHealthProbe probe({TFakeEngine::Path(),
                              QStringLiteral("deno:") + deno,
                              {runtimes},
                              {QStringLiteral("deno"), QStringLiteral("node")},
                              QString(),
                              proxyLink});
    probe.start();
    ASSERT_TRUE(probe.wait(60000));
    const TEngineHealth::TProbed& probed = probe.Probed();
    EXPECT_EQ(probed.Header.Version, QStringLiteral("2026.12.01"));
    ASSERT_EQ(probed.Runtimes.size(), 1);
    EXPECT_EQ(probed.Runtimes[0].Path, deno);
    EXPECT_EQ(probed.ProxyError, QString());
    const QStringList call = engine.Calls().value(0);
    EXPECT_EQ(call.mid(call.indexOf(QStringLiteral("--js-runtimes")), 2),
              QStringList({QStringLiteral("--js-runtimes"), QStringLiteral("deno:") + deno}));

    TSettings settings;
    settings.Proxy = proxyLink;
    TEngineHealth::TFacts facts =
        TEngineHealth::FactsOf(settings, TFakeEngine::Path(), QStringLiteral("deno 2.5.6"), probed);
    facts.Today = kToday;
    const QList<THealthLine> lines = TEngineHealth::Lines(facts);
    const QString report = TEngineHealth::Report(lines, QDir::homePath(), QString());
    EXPECT_TRUE(report.contains(QStringLiteral("[ok] Runtimes found: handed to the engine: deno 2.5.6; on this "
                                               "computer: deno 2.5.6 (%1)")
                                    .arg(deno)))
        << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("[ok] Proxy: http://127.0.0.1:%1 answers").arg(QUrl(proxyLink).port())))
        << report.toStdString();
    EXPECT_FALSE(report.contains(QLatin1String("s3cret")));
    EXPECT_FALSE(report.contains(QLatin1String("alice")));

    // A port nobody listens on is refused, and said so.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    QString error;
    EXPECT_FALSE(TTcpReach::Reach(QStringLiteral("127.0.0.1"), port, std::chrono::seconds(20), error));
    EXPECT_FALSE(error.isEmpty());
    facts.ProxyError = error;
    const THealthLine proxyLine = TEngineHealth::Lines(facts).at(lines.size() - 2);
    EXPECT_EQ(proxyLine.Level, TLevel::Bad);
    EXPECT_TRUE(proxyLine.Text.endsWith(QStringLiteral("cannot be reached: ") + error)) << proxyLine.Text.toStdString();
}

TEST(EngineHealth, AProxyIsReachedAtItsHostAndItsSchemesUsualPort)
{
    const struct {
        const char* Proxy;
        bool Valid;
        const char* Host;
        quint16 Port;
    } cases[] = {
        {"socks5://user:pa%40ss@proxy.example:9050", true, "proxy.example", 9050},
        {"socks5h://proxy.example", true, "proxy.example", 1080},
        {"http://10.0.0.1", true, "10.0.0.1", 80},
        {"https://proxy.example", true, "proxy.example", 443},
        {"proxy.example:3128", true, "proxy.example", 3128},
        {"http://[::1]:8080", true, "::1", 8080},
        {"", false, "", 0},
        {"http://", false, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Proxy);
        QString host;
        quint16 port = 0;
        EXPECT_EQ(TTcpReach::ProxyAddress(QString::fromUtf8(c.Proxy), host, port), c.Valid);
        if (c.Valid) {
            EXPECT_EQ(host, QString::fromUtf8(c.Host));
            EXPECT_EQ(port, c.Port);
        }
    }
}

TEST(EngineHealth, TheReportShowsTheHomeFolderAsATildeAndNoUserName)
{
    const QList<THealthLine> lines = {
        {TLevel::Good,
         QStringLiteral("Download engine"),
         QStringLiteral("yt-dlp 2026.12.01, /home/alice/bin/yt-dlp"),
         {}},
        {TLevel::Warning, QStringLiteral("Output folder"), QStringLiteral("/media/alice/disk/Videos, 1 GB free"), {}},
        {TLevel::Bad, QStringLiteral("Cookies"), QStringLiteral("/home/alicex/c.txt cannot be read"), {}},
        {TLevel::Good, QStringLiteral("Python"), QStringLiteral("/home/alice"), {}},
    };
    EXPECT_EQ(TEngineHealth::Report(lines, QStringLiteral("/home/alice/"), QStringLiteral("alice")),
              QStringLiteral("[ok] Download engine: yt-dlp 2026.12.01, ~/bin/yt-dlp\n"
                             "[!] Output folder: /media/<user>/disk/Videos, 1 GB free\n"
                             "[x] Cookies: /home/alicex/c.txt cannot be read\n"
                             "[ok] Python: ~"));
}
