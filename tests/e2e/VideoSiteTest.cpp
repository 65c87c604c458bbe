// The loopback site must read as the real engine sees a video site; every end-to-end test
// builds on it.
#include "common/VideoSite.h"
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

struct TRun {
    int ExitCode = -1;
    QByteArray Out;
    QByteArray Err;
};

TRun RunEngine(const QStringList& Args)
{
    TRun run;
    const QString engine = QStandardPaths::findExecutable(QStringLiteral("yt-dlp"));
    if (engine.isEmpty())
        return run;
    QProcess process;
    process.start(engine, Args);
    // The site serves on its own thread, so a blocking wait here is fine.
    if (!process.waitForFinished(WaitLimit(120000)))
        return run;
    run.ExitCode = process.exitCode();
    run.Out = process.readAllStandardOutput();
    run.Err = process.readAllStandardError();
    return run;
}

QStringList FormatIds(const QJsonObject& Dump)
{
    QStringList ids;
    for (const QJsonValue& format : Dump.value(QStringLiteral("formats")).toArray())
        ids << format.toObject().value(QStringLiteral("format_id")).toString();
    ids.sort();
    return ids;
}

} // namespace

TEST(VideoSite, TheRealEngineReadsPagesManifestsCaptionsAndFeeds)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty()) << "yt-dlp is not installed";
    TVideoSite site;

    const TRun one = RunEngine({QStringLiteral("-j"), site.WatchUrl(QStringLiteral("vid001"))});
    ASSERT_EQ(one.ExitCode, 0) << one.Err.toStdString();
    const QJsonObject dump = QJsonDocument::fromJson(one.Out.trimmed()).object();
    EXPECT_EQ(dump.value(QStringLiteral("title")).toString(), QStringLiteral("Loopback Video One"));
    EXPECT_EQ(dump.value(QStringLiteral("duration")).toDouble(), 4.0);
    EXPECT_EQ(dump.value(QStringLiteral("thumbnail")).toString(), site.ThumbnailUrl(QStringLiteral("vid001")));
    EXPECT_EQ(FormatIds(dump), (QStringList{QStringLiteral("137"), QStringLiteral("140"), QStringLiteral("18"),
                                            QStringLiteral("22"), QStringLiteral("248"), QStringLiteral("251")}));
    const QJsonObject subtitles = dump.value(QStringLiteral("subtitles")).toObject();
    EXPECT_EQ(subtitles.keys(), (QStringList{QStringLiteral("de"), QStringLiteral("en")}));
    EXPECT_EQ(
        subtitles.value(QStringLiteral("en")).toArray().first().toObject().value(QStringLiteral("ext")).toString(),
        QStringLiteral("vtt"));

    const TRun three = RunEngine({QStringLiteral("-j"), site.WatchUrl(QStringLiteral("vid003"))});
    ASSERT_EQ(three.ExitCode, 0) << three.Err.toStdString();
    const QJsonObject ld = QJsonDocument::fromJson(three.Out.trimmed()).object();
    EXPECT_EQ(ld.value(QStringLiteral("uploader")).toString(), QStringLiteral("Site Uploader"));
    EXPECT_EQ(ld.value(QStringLiteral("fulltitle")).toString(), QStringLiteral("Loopback Video Three"));
    EXPECT_EQ(FormatIds(ld).size(), 6);

    const TRun feed = RunEngine({QStringLiteral("-i"), QStringLiteral("-s"), QStringLiteral("--skip-download"),
                                 QStringLiteral("--get-id"), site.FeedUrl(QStringLiteral("channel"))});
    ASSERT_EQ(feed.ExitCode, 0) << feed.Err.toStdString();
    EXPECT_EQ(QString::fromUtf8(feed.Out).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              (QStringList{QStringLiteral("vid001"), QStringLiteral("vid002"), QStringLiteral("vid003")}));

    // A missing video is an engine error with exit code 1, as for a real site.
    const TRun missing = RunEngine({QStringLiteral("-j"), site.WatchUrl(QStringLiteral("nothing"))});
    EXPECT_EQ(missing.ExitCode, 1);
}
