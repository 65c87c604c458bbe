// One engine run in JSON mode over many links: dumps read as they arrive, matched to their links,
// the batch and config files private to the run.
#include "common/FakeEngine.h"
#include "common/TestEnvironment.h"
#include "common/VideoInfoFixtures.h"
#include "common/WaitFor.h"
#include "model/Types.Settings.h"
#include "process/Process.InfoAnswers.h"
#include "process/Process.VideoInfoChunkExtractor.h"
#include "process/Process.VideoInfoExtractor.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QStringList kFixedArguments = {
    QStringLiteral("--all-subs"),
    QStringLiteral("-j"),
    QStringLiteral("--no-playlist"),
    QStringLiteral("--playlist-start"),
    QStringLiteral("1"),
    QStringLiteral("--playlist-end"),
    QStringLiteral("1"),
    QStringLiteral("-i"),
    QStringLiteral("--ignore-config"),
};

QString Link(const QString& Id)
{
    return QStringLiteral("https://www.example.com/watch?v=") + Id;
}

class VideoInfoChunkExtractorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FTempDir = TTestEnvironment::NewFolder(QStringLiteral("temp"));
        FDumps = TTestEnvironment::NewFolder(QStringLiteral("dumps"));
        LogInto(TTestEnvironment::NewFolder(QStringLiteral("log")));
    }

    // A dump titled after the id; DumpId: the id the site gives the video in it.
    void AddDump(const QString& Id, const QString& DumpId)
    {
        WriteFile(FDumps + QLatin1Char('/') + Id + QStringLiteral(".json"),
                  QStringLiteral(R"({"id":"%1","fulltitle":"Title %2","formats":[{"format_id":"140"}]})")
                      .arg(DumpId, Id)
                      .toUtf8());
    }

    std::unique_ptr<TVideoInfoChunkExtractProcess> NewChunk(const QStringList& Ids,
                                                            const QString& EnginePath = TFakeEngine::Path())
    {
        QStringList links;
        for (const QString& id : Ids)
            links.append(Link(id));
        return std::make_unique<TVideoInfoChunkExtractProcess>(
            links, Ids, EnginePath, FTempDir, FSettings, FCatalogue.InterfaceFormats(), FCatalogue.KnownLangCodes());
    }

    static bool WaitUntilDone(const TVideoInfoChunkExtractProcess& Chunk)
    {
        return WaitFor([&] { return !Chunk.IsRunning(); }, 60000);
    }

    QStringList TempFiles() const { return QDir(FTempDir).entryList(QDir::Files | QDir::Hidden); }

    QString FTempDir;
    QString FDumps;
    TSettings FSettings;
    TShippedCatalogue FCatalogue;
    TFakeEngine FEngine;
};

TEST_F(VideoInfoChunkExtractorTest, EachDumpIsMatchedToItsLinkByTheLinkItNamesOrByTheId)
{
    // yt-dlp names the link it was given in every dump, and its generic extractor gives the video
    // an id of its own; youtube-dl names no such link, and the id is the listed one.
    struct TCase {
        const char* Style;
        QString DumpIdPrefix;
    };
    for (const TCase& c : {TCase{"yt-dlp", QStringLiteral("watch?v=")}, TCase{"youtube-dl", QString()}}) {
        SCOPED_TRACE(c.Style);
        const QStringList ids = {"m1", "m2", "m3", "m4", "m5"};
        for (const QString& id : ids)
            AddDump(id, c.DumpIdPrefix + id);
        // The second video fails; the third's dump cannot be read; the fourth has no title. The
        // fifth still finds its link.
        QFile::remove(FDumps + QStringLiteral("/m2.json"));
        WriteFile(FDumps + QStringLiteral("/m3.json"), R"({"id":"m3","fulltitle":)");
        WriteFile(FDumps + QStringLiteral("/m4.json"), R"({"id":"m4","formats":[{"format_id":"140"}]})");
        FEngine.SetControl(QStringLiteral("json_dir=%1\nstyle=%2\n").arg(FDumps, QLatin1String(c.Style)));
        const auto chunk = NewChunk(ids);
        chunk->Start();
        ASSERT_TRUE(WaitUntilDone(*chunk));

        QStringList read;
        for (int i = 0; i < chunk->Count(); ++i) {
            const std::unique_ptr<TVideoInfo> video = chunk->TakeVideoInfo(i);
            read.append(video ? video->Title() + QLatin1Char('@') + video->Url() : QString());
        }
        EXPECT_EQ(read, QStringList({"Title m1@" + Link("m1"), "", "", "", "Title m5@" + Link("m5")}));
        EXPECT_EQ(chunk->VideoCount(), 2);
        EXPECT_FALSE(chunk->HasVideo(0)) << "handed out once";

        // One run for all, the links in a batch file that is gone with the run.
        ASSERT_EQ(FEngine.Calls().size(), 1);
        const QStringList call = FEngine.Calls().takeLast();
        EXPECT_EQ(call.mid(0, kFixedArguments.size()), kFixedArguments);
        EXPECT_EQ(call.value(kFixedArguments.size()), QStringLiteral("-a"));
        EXPECT_EQ(call.size(), kFixedArguments.size() + 2);
        ASSERT_EQ(FEngine.Batches().size(), 1);
        EXPECT_EQ(FEngine.Batches().first(), chunk->Links());
        EXPECT_EQ(TempFiles(), QStringList());
        FEngine.SetControl(QString());
        QFile::remove(FEngine.Folder() + QStringLiteral("/calls.log"));
        QFile::remove(FEngine.Folder() + QStringLiteral("/batches.log"));
    }
}

// Warnings between the dumps are no dumps and fail nothing; once the engine said it has no
// JavaScript runtime, the videos it reads from then on carry that, the ones before do not.
TEST_F(VideoInfoChunkExtractorTest, WarningsAreLoggedAndAMissingRuntimeMarksTheVideosReadAfterIt)
{
    const QStringList ids = {"w1", "w2", "w3"};
    for (const QString& id : ids)
        AddDump(id, id);
    const QString runtime =
        QStringLiteral("WARNING: [youtube] w2: No supported JavaScript runtime could be found. Only deno is enabled");
    FEngine.SetControl(QStringLiteral("json_dir=%1\n[v=w1]\nbatch_warning=Deprecated Feature: --foo\n[v=w2]\n"
                                      "batch_warning=%2\n")
                           .arg(FDumps, runtime));
    const auto chunk = NewChunk(ids);
    chunk->Start();
    ASSERT_TRUE(WaitUntilDone(*chunk));
    QList<bool> missing;
    for (int i = 0; i < chunk->Count(); ++i) {
        const std::unique_ptr<TVideoInfo> video = chunk->TakeVideoInfo(i);
        ASSERT_TRUE(video) << i;
        missing.append(video->JsRuntimeMissing());
    }
    EXPECT_EQ(missing, (QList<bool>{false, true, true}));
    const QStringList log = LoggedEntries();
    EXPECT_EQ(log.count(QStringLiteral("warn|Engine: Deprecated Feature: --foo")), 1);
    EXPECT_EQ(log.count(QStringLiteral("warn|Engine: ") + runtime), 1);
}

TEST_F(VideoInfoChunkExtractorTest, VideosAreReadWhileTheEngineGoesOnAndAStopEndsEngineAndReading)
{
    const QString pidFile = FEngine.Folder() + QStringLiteral("/pid");
    for (const char* id : {"r1", "r2", "r3"})
        AddDump(QLatin1String(id), QLatin1String(id));
    // The engine stalls at the third link.
    FEngine.SetControl(QStringLiteral("json_dir=%1\n[v=r3]\nhang=1\npidfile=%2\n").arg(FDumps, pidFile));
    const auto chunk = NewChunk({"r1", "r2", "r3"});
    chunk->Start();
    ASSERT_TRUE(WaitFor([&] { return chunk->HasVideo(1) && !ReadFile(pidFile).trimmed().isEmpty(); }, 30000));
    EXPECT_TRUE(chunk->HasVideo(0));
    EXPECT_TRUE(chunk->IsRunning());
    const qint64 pid = ReadFile(pidFile).trimmed().toLongLong();
    ASSERT_GT(pid, 0);

    chunk->Stop();
    EXPECT_TRUE(WaitUntilDone(*chunk));
    EXPECT_TRUE(WaitFor([&] { return !QFileInfo::exists(QStringLiteral("/proc/%1/cmdline").arg(pid)); }));
    EXPECT_FALSE(chunk->HasVideo(2));
    EXPECT_EQ(chunk->TakeVideoInfo(1)->Title(), QStringLiteral("Title r2")) << "what was read stays";
    EXPECT_EQ(TempFiles(), QStringList());
}

TEST_F(VideoInfoChunkExtractorTest, AccountAndProxyReachTheRunInItsPrivateConfigFileAndTheBatchFileIsPrivateToo)
{
    FSettings.UseUserName = true;
    FSettings.UserName = QStringLiteral("Account Name");
    FSettings.Password = QStringLiteral("s3cret");
    FSettings.Proxy = QStringLiteral("http://bob:Pr0xyPass@127.0.0.1:3128");
    const QString pidFile = FEngine.Folder() + QStringLiteral("/pid");
    AddDump(QStringLiteral("p1"), QStringLiteral("p1"));
    FEngine.SetControl(QStringLiteral("json_dir=%1\n[v=p2]\nhang=1\npidfile=%2\n").arg(FDumps, pidFile));
    const auto chunk = NewChunk({"p1", "p2"});
    chunk->Start();
    ASSERT_TRUE(WaitFor([&] { return !ReadFile(pidFile).trimmed().isEmpty(); }, 30000));

    const QStringList call = FEngine.Calls().value(0);
    const QString batch = FTempDir + QLatin1Char('/') + call.value(call.indexOf(QStringLiteral("-a")) + 1);
    ASSERT_TRUE(QFileInfo::exists(batch));
    EXPECT_EQ(QFileInfo(batch).permissions() & 0x7777,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser)
        << "for nobody else";
    ASSERT_EQ(FEngine.ConfigReads().size(), 1);
    const TFakeEngine::TConfigRead config = FEngine.ConfigReads().first();
    EXPECT_EQ(config.Mode, 0600);
    EXPECT_EQ(config.Options,
              QStringList({"-u", "Account Name", "-p", "s3cret", "--proxy", "http://bob:Pr0xyPass@127.0.0.1:3128"}));
    EXPECT_EQ(call.indexOf(QStringLiteral("--config-locations")), kFixedArguments.size());
    for (const QString& argument : call)
        for (const QString& secret : {QStringLiteral("s3cret"), QStringLiteral("Pr0xyPass"), QStringLiteral("Account")})
            EXPECT_FALSE(argument.contains(secret)) << argument.toStdString();

    chunk->Stop();
    ASSERT_TRUE(WaitUntilDone(*chunk));
    EXPECT_EQ(TempFiles(), QStringList()) << "both files go with the run";
}

TEST_F(VideoInfoChunkExtractorTest, OnlyLinksTheEngineReadsBackUnchangedStandInABatchFile)
{
    const struct {
        QString Link;
        bool Fits;
    } cases[] = {
        {Link(QStringLiteral("abc")), true},
        {QStringLiteral("https://www.example.com/watch#frag"), true},
        // The engine's warnings stand among the listed ids; read back whole.
        {Link(QStringLiteral("WARNING: [generic] Falling back on generic information extractor")), true},
        {QString(), false},
        {QStringLiteral(" ") + Link(QStringLiteral("abc")), false},
        {Link(QStringLiteral("abc ")), false},
        {QStringLiteral("#") + Link(QStringLiteral("abc")), false},
        {QStringLiteral(";x"), false},
        {QStringLiteral("]x"), false},
        {QChar(0xFEFF) + Link(QStringLiteral("abc")), false},
        {Link(QStringLiteral("a #b")), false},
        {Link(QStringLiteral("a\tb")), false},
        {Link(QStringLiteral("a\rb")), false},
        {Link(QStringLiteral("a\nb")), false},
        {Link(QStringLiteral("a") + QChar(0x2028) + QStringLiteral("b")), false},
        {Link(QStringLiteral("a") + QChar(0x85) + QStringLiteral("b")), false},
        {Link(QStringLiteral("a") + QChar(0) + QStringLiteral("b")), false},
        {Link(QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b")), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TVideoInfoChunkExtractProcess::FitsBatchFile(c.Link), c.Fits) << c.Link.toStdString();
}

TEST_F(VideoInfoChunkExtractorTest, AnEngineThatCannotStartRaisesAndLeavesNoFile)
{
    FSettings.UseUserName = true;
    FSettings.UserName = QStringLiteral("name");
    FSettings.Password = QStringLiteral("password");
    const auto chunk = NewChunk({"x1", "x2"}, TTestEnvironment::Root() + QStringLiteral("/no-engine"));
    EXPECT_THROW(chunk->Start(), EProcessStartError);
    EXPECT_FALSE(chunk->IsRunning());
    EXPECT_EQ(TempFiles(), QStringList());
}

} // namespace

// The engine's answer for each video read, by a chunk or by a run of its own, is kept for the
// video's download under its link; a video that failed leaves none.
TEST_F(VideoInfoChunkExtractorTest, EachVideoReadKeepsTheEnginesAnswerForItsDownload)
{
    for (const QString id : {"k1", "k2", "k3"})
        AddDump(id, QStringLiteral("watch?v=") + id);
    QFile::remove(FDumps + QStringLiteral("/k2.json"));
    FEngine.SetControl(QStringLiteral("json_dir=%1\n").arg(FDumps));
    TInfoAnswers answers(FTempDir + QStringLiteral("/answers"));
    const TEngineRun run{TFakeEngine::Path(), FTempDir, FSettings, QString(), &answers};
    TVideoInfoChunkExtractProcess chunk({Link("k1"), Link("k2")}, {"k1", "k2"}, run, FCatalogue.InterfaceFormats(),
                                        FCatalogue.KnownLangCodes());
    chunk.Start();
    ASSERT_TRUE(WaitUntilDone(chunk));
    TVideoInfoExtractProcess single(Link("k3"), run, FCatalogue.InterfaceFormats(), FCatalogue.KnownLangCodes());
    single.Start();
    ASSERT_TRUE(WaitFor([&] { return !single.IsRunning(); }, 60000));
    EXPECT_EQ(single.ErrorMsg(), QString());

    for (const QString id : {"k1", "k3"}) {
        const QJsonObject answer = QJsonDocument::fromJson(ReadFile(answers.PathOf(Link(id)))).object();
        EXPECT_EQ(answer.value(QStringLiteral("fulltitle")).toString(), QStringLiteral("Title ") + id);
        EXPECT_EQ(answer.value(QStringLiteral("original_url")).toString(), Link(id));
        EXPECT_TRUE(TInfoAnswers::IsFresh(answers.PathOf(Link(id)), QDateTime::currentDateTimeUtc()));
    }
    EXPECT_FALSE(QFileInfo::exists(answers.PathOf(Link("k2"))));
}
