// The kept list as a user meets it after a crash: the real program on a real X server, killed with
// SIGKILL and started again, driven through the accessibility bus with the real yt-dlp and the
// loopback video site.
#include "AccessibleRun.h"
#include "common/KeptListContent.h"
#include "common/TestEnvironment.h"
#include "common/VideoSite.h"
#include "maintenance/Exim.Records.h"
#include "maintenance/Types.EximData.h"
#include "model/Types.VideoInfo.h"
#include "videolist/DataAccess.KeptList.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

QString KeptFile(const QString& Root)
{
    return Root + QStringLiteral("/data/NorvanVideoDownloader/list.db");
}

// Where the part of the file asked for begins ("Range: bytes=N-"); 0 for the whole file.
qsizetype RangeStart(const TLoopbackHttpServer::TRequest& Request)
{
    const QByteArray range = Request.Headers.value("range");
    if (!range.startsWith("bytes=") || !range.endsWith('-'))
        return 0;
    return range.mid(6, range.size() - 7).toLongLong();
}

TEST(KeptListJourney, ThreeRowsComeBackWithTheirTitlesAndChoicesAfterAKill)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty()) << "yt-dlp is missing";
    TVideoSite site;
    const QString root = TTestEnvironment::NewFolder(QStringLiteral("kept-rows"));
    QStringList args{KeptFile(root), QStringLiteral("rows")};
    for (const char* id : {"vid001", "vid002", "vid003"})
        args << site.WatchUrl(QLatin1String(id));
    args = {args[0], args[1],
            args[2], QStringLiteral("Loopback Video One"),
            args[3], QStringLiteral("Loopback Video Two"),
            args[4], QStringLiteral("Loopback Video Three")};
    QString transcript;
    const int result =
        RunAccessible(UserEnvironment(root), QString(), QStringLiteral("drive-kept-list.py"), args, transcript);
    EXPECT_EQ(result, 0) << transcript.toStdString();
    // The first row's preset came back with it, marked as changed by the format picked on the row.
    EXPECT_TRUE(transcript.contains(
        QStringLiteral("after: [('[00:00:04] Loopback Video One', ['Preset: Video (best) (changed)', 'Format: ")))
        << transcript.toStdString();
}

TEST(KeptListJourney, ADownloadKilledHalfWayIsFinishedByTheRowsNextDownload)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty()) << "yt-dlp is missing";
    TVideoSite site;
    const TVideoSite::TVideo video = TVideoSite::AudioOnly(QStringLiteral("resume1"), QStringLiteral("Resumed Video"));
    site.AddVideo(video);
    // The first answer crawls, so that the program is killed with a part of the file on disk; a later
    // one serves the range asked for, as real sites do.
    const QByteArray media = TVideoSite::Media(QStringLiteral("140.m4a"));
    site.Server().Route("/media/resume1/140.m4a", [media](const TLoopbackHttpServer::TRequest& Request, int Count) {
        TLoopbackHttpServer::TResponse response;
        response.Headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("audio/mp4")));
        const qsizetype from = RangeStart(Request);
        if (from > 0 && from < media.size()) {
            response.Status = 206;
            response.Body = media.mid(from);
            response.Headers.append(qMakePair(
                QByteArray("Content-Range"),
                QStringLiteral("bytes %1-%2/%3").arg(from).arg(media.size() - 1).arg(media.size()).toLatin1()));
            return response;
        }
        response.Body = media;
        if (Count == 1) {
            response.ChunkSize = 16384;
            response.ChunkDelayMs = 5000;
        }
        return response;
    });
    const QString root = TTestEnvironment::NewFolder(QStringLiteral("kept-resume"));
    QString transcript;
    const int result = RunAccessible(
        UserEnvironment(root), QString(), QStringLiteral("drive-kept-list.py"),
        {KeptFile(root), QStringLiteral("resume"), site.WatchUrl(video.Id), video.Title, root + QStringLiteral("/tmp")},
        transcript);
    EXPECT_EQ(result, 0) << transcript.toStdString();
    // The second download asked for the rest of the file only.
    QList<qsizetype> ranges;
    for (const TLoopbackHttpServer::TRequest& request : site.Server().Requests())
        if (request.Target == "/media/resume1/140.m4a")
            ranges.append(RangeStart(request));
    ASSERT_EQ(ranges.size(), 2) << transcript.toStdString();
    EXPECT_EQ(ranges[0], 0);
    EXPECT_GT(ranges[1], 0);
    EXPECT_LT(ranges[1], media.size());
    EXPECT_GT(QFileInfo(root + QStringLiteral("/Videos/Resumed Video.m4a")).size(), media.size() / 2)
        << transcript.toStdString();
}

// The start that lost a kept row for good: 120 kept rows and an archive.txt with a byte that is no
// UTF-8. Every row comes back, the archive's notice is the only box and comes once they are all in,
// and list.db holds all 120 after the program ended.
TEST(KeptListJourney, ADamagedArchiveAtStartShowsEveryKeptRowAndOnlyItsNotice)
{
    const QString root = TTestEnvironment::NewFolder(QStringLiteral("kept-archive"));
    const QProcessEnvironment env = UserEnvironment(root);
    const QString folder = QFileInfo(KeptFile(root)).path() + QLatin1Char('/');
    constexpr int kRows = 120;
    QStringList titles;
    {
        TKeptListBatch batch;
        for (int i = 0; i < kRows; ++i) {
            TVideoInfo video;
            video.SetUrl(QStringLiteral("https://www.example.com/watch?v=bulk%1").arg(i));
            video.SetTitle(QStringLiteral("Bulk clip %1").arg(i));
            titles.append(video.Title());
            batch.Inserted.push_back({i + 1, i + 1, TEximRecords::Prepare(TEximData({}, {}, video)), QString()});
        }
        TKeptListDatabase database(KeptFile(root));
        database.Open();
        database.Write(batch);
    }
    WriteFile(folder + QStringLiteral("archive.txt"), "youtube bulk1\nyoutube bulk\xff"
                                                      "2\n");
    QString transcript;
    const int result = RunAccessible(
        env, QString(), QStringLiteral("drive-kept-list.py"),
        {KeptFile(root), QStringLiteral("damaged-archive"), QString::number(kRows), titles.last()}, transcript);
    EXPECT_EQ(result, 0) << transcript.toStdString();
    EXPECT_TRUE(transcript.contains(QStringLiteral("told with 120 rows in the list: The list of videos downloaded "
                                                   "before could not be read: It is not text.")))
        << transcript.toStdString();
    EXPECT_TRUE(transcript.contains(QStringLiteral("\nended"))) << transcript.toStdString();
    QStringList kept;
    for (const TEximData& record : TKeptListContent::Read(folder).Records)
        kept.append(record.VideoInfo()->Title());
    EXPECT_EQ(kept, titles);
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("archive.txt.broken-*")}, QDir::Files).size(), 1);
}

} // namespace
