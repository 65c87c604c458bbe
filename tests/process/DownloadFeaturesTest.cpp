/*
 * Tests that download settings reach the engine. The part range, metadata, chapters and
 * SponsorBlock options go on each command line, while the login and extra options go into a config
 * file readable by its owner alone. Secret values are masked in the transcripts. Other tests cover
 * SponsorBlock outcomes, where the engine leaves it out or the service cannot be reached and the
 * step reruns without it. The last test covers embedding the preview picture, or noting that none
 * came. Each test sets FSettings and the fake engine's control text, runs a generated process, and
 * checks events, engine calls, notes and leftover files.
 */
#include "DownloadProcessFixture.h"

namespace {

using namespace DownloadProcessTesting;

// The part, the tags, the chapters and SponsorBlock reach every engine step of a muxed download;
// the user's own options come last in the private config file, and no transcript shows their secret.
TEST_F(DownloadProcessTest, TheFeaturesReachTheEngineAndTheUsersOptionsComeLastInItsConfigFile)
{
    FSettings.EmbedMetadata = true;
    FSettings.EmbedChapters = true;
    FSettings.SponsorBlockRemove = QStringLiteral("sponsor,selfpromo");
    FSettings.UseUserName = true;
    FSettings.UserName = QStringLiteral("viewer");
    FSettings.Password = QStringLiteral("pw1");
    // The header value is quoted, so the config is expected to hold it as one word without the
    // quotes.
    FSettings.ExtraEngineOptions = QStringLiteral("--limit-rate 2M --add-header 'X-Token: T0kenValue'");
    // The part from 10 to 20 with its flag set appears below as "*10-20" followed by
    // --force-keyframes-at-cuts.
    auto process = MakeProcess(Generate(QStringLiteral("137"), QString(), nullptr, {10, 20, true}));
    Run(*process);
    EXPECT_EQ(FEvents.Of(QStringLiteral("done")), QStringList({QStringLiteral("ok:Done")}));

    const QList<QStringList> calls = EngineCalls();
    // Format 137 gives two engine calls, the audio and the video download; the mux is not among
    // the engine calls.
    ASSERT_EQ(calls.size(), 2);
    for (const QStringList& call : calls) {
        const qsizetype w = call.indexOf(QStringLiteral("-w"));
        ASSERT_GE(w, 0);
        // Everything after -w is the feature options in a fixed order, with the link last.
        EXPECT_EQ(call.mid(w + 1),
                  QStringList({"--download-sections", "*10-20", "--force-keyframes-at-cuts", "--embed-metadata",
                               "--embed-chapters", "--sponsorblock-remove", "sponsor,selfpromo", kUrl}));
    }
    const QList<TFakeEngine::TConfigRead> configs = FEngine.ConfigReads();
    ASSERT_EQ(configs.size(), 2);
    for (const TFakeEngine::TConfigRead& config : configs) {
        EXPECT_EQ(config.Options, QStringList({"-u", "viewer", "-p", "pw1", "--ffmpeg-location", FHost.FFmpegPath,
                                               "--limit-rate", "2M", "--add-header", "X-Token: T0kenValue"}));
        // No group or other permission bits, so only the owner can read a file that holds the
        // login.
        EXPECT_EQ(config.Mode & 077, 0);
    }
    const QString transcripts = Transcripts();
    // The header value shows as asterisks within quotes, while the rate limit stays readable.
    EXPECT_TRUE(transcripts.contains(QStringLiteral("--limit-rate 2M --add-header \"********\"")))
        << transcripts.toStdString();
    for (const char* secret : {"T0kenValue", "pw1", "viewer"})
        EXPECT_FALSE(transcripts.contains(QLatin1String(secret))) << secret;
    EXPECT_EQ(Files(FTemp), QStringList());
}

TEST_F(DownloadProcessTest, SponsorBlockTheEngineLeftOutIsNotedAndTheDownloadEndsWell)
{
    // The control section applies only to calls with --sponsorblock-mark, and has the engine print
    // that it cannot apply SponsorBlock here.
    FEngine.SetControl(QStringLiteral(
        "[--sponsorblock-mark]\nstdout_before=[SponsorBlock] SponsorBlock is not supported for Generic\\n\n"));
    for (const bool asked : {true, false}) {
        SCOPED_TRACE(asked);
        FEvents = TEvents();
        // With no marking asked, the option never reaches the engine, so the section never fires
        // and no note is made.
        FSettings.SponsorBlockMark = asked ? QStringLiteral("intro") : QString();
        auto process = MakeProcess(Generate(QStringLiteral("137"), QString()));
        Run(*process);
        EXPECT_EQ(FEvents.Of(QStringLiteral("done")),
                  QStringList(
                      {asked ? QStringLiteral("ok:Done. SponsorBlock was not applied.") : QStringLiteral("ok:Done")}));
        EXPECT_EQ(process->Notes(),
                  asked ? QStringList({QStringLiteral("SponsorBlock is not supported for Generic")}) : QStringList());
    }
}

// The service is asked before the engine downloads; when it cannot be reached, the step runs again
// without it, and so do the engine's steps after it.
TEST_F(DownloadProcessTest, AnUnreachableSponsorBlockServiceIsLeftOutInsteadOfFailingTheDownload)
{
    const QString error =
        QStringLiteral("ERROR: Postprocessing: Unable to communicate with SponsorBlock API: <urlopen error [Errno 111] "
                       "Connection refused>");
    FEngine.SetControl(QStringLiteral("[--sponsorblock-remove]\nexit=1\nprogress=2\nstderr_after=") + error +
                       QStringLiteral("\\n\n"));
    FSettings.SponsorBlockRemove = QStringLiteral("sponsor");
    auto process = MakeProcess(Generate(QStringLiteral("137"), QString()));
    Run(*process);
    // Audio appears twice, the failed try and its rerun, and the step count stays at three.
    EXPECT_EQ(Steps(), QStringList({QStringLiteral("ui:1"), QStringLiteral("state:Downloading audio [1/3]"),
                                    QStringLiteral("state:Downloading audio [1/3]"),
                                    QStringLiteral("state:Downloading video [2/3]"),
                                    QStringLiteral("state:Muxing [3/3]"), QStringLiteral("state:") + kCopying,
                                    QStringLiteral("done:ok:Done. SponsorBlock was not applied.")}));
    // The fixed note comes first, then the engine's own error line.
    EXPECT_EQ(process->Notes(), QStringList({TDownloadProcess::kSponsorBlockUnreachable, error}));
    const QList<QStringList> calls = EngineCalls();
    ASSERT_EQ(calls.size(), 3);
    // Only the first call carries the option; the rerun and the video step go without it.
    EXPECT_TRUE(calls[0].contains(QStringLiteral("--sponsorblock-remove")));
    for (const QStringList& call : calls.mid(1)) {
        EXPECT_FALSE(call.contains(QStringLiteral("--sponsorblock-remove")));
        EXPECT_EQ(call.last(), kUrl);
    }
    EXPECT_EQ(Files(FOutput), QStringList({QStringLiteral("clip.mp4")}));
    EXPECT_EQ(Files(FTemp), QStringList());

    // Any other failure still fails the download.
    FEvents = TEvents();
    // An exit code of 1 without the unreachable message is an ordinary failure, and no rerun
    // happens.
    FEngine.SetControl(QStringLiteral("[--sponsorblock-remove]\nexit=1\n"));
    auto failing = MakeProcess(Generate(QStringLiteral("140"), QString()));
    Run(*failing);
    EXPECT_EQ(FEvents.Of(QStringLiteral("done")), QStringList({QStringLiteral("failed:Download failed.")}));
}

// Our own steps after the engine's drop the picture the engine could put in: it fetches the picture
// beside its file, and the last step puts it into the finished one. Without a picture the download
// still ends well.
TEST_F(DownloadProcessTest, ThePictureIsPutInByTheLastStepOrNotedWhenNoneCame)
{
    // A conversion to mp3 adds our own step after the download; that step drops any picture the
    // engine put in, so a further step must put it back.
    TEncodingTemplate mp3;
    mp3.SetInterfaceFormatType(iftAudio);
    mp3.SetCommandLine(QStringLiteral(" -y -i %INPUT% -vn %OUTPUT%"));
    mp3.SetOutputExtension(QStringLiteral(".mp3"));
    FSettings.EmbedThumbnail = true;
    auto process = MakeProcess(Generate(QStringLiteral("140"), QString(), &mp3));
    Run(*process);
    EXPECT_EQ(Steps().mid(1, 3),
              QStringList({QStringLiteral("state:Downloading audio [1/2]"), QStringLiteral("state:Converting [2/2]"),
                           QStringLiteral("state:Putting the preview picture into the file")}));
    EXPECT_EQ(FEvents.Of(QStringLiteral("done")), QStringList({QStringLiteral("ok:Done")}));
    // The fake ffmpeg joins its inputs: the converted file, then the picture.
    EXPECT_TRUE(ReadFile(FOutput + QStringLiteral("/clip.mp3")).endsWith("picture"));
    const QStringList cover = FEngine.Calls().last();
    // The cover call maps the converted file and the picture, copies the streams, and marks the
    // first video stream as the attached picture; the output path follows.
    EXPECT_EQ(cover.mid(cover.size() - 11, 10), QStringList({"-map", "0", "-map", "1", "-dn", "-ignore_unknown", "-c",
                                                             "copy", "-disposition:v:0", "attached_pic"}));
    EXPECT_EQ(Files(FTemp), QStringList());

    FEvents = TEvents();
    // With thumbnail=0 the fake engine fetches no picture, so the cover step is skipped.
    FEngine.SetControl(QStringLiteral("[*]\nthumbnail=0\n"));
    auto without = MakeProcess(Generate(QStringLiteral("140"), QString(), &mp3));
    Run(*without);
    EXPECT_FALSE(FEvents.All.contains(QStringLiteral("state:Putting the preview picture into the file")));
    EXPECT_EQ(FEvents.Of(QStringLiteral("done")), QStringList({QStringLiteral("ok:Done")}));
    EXPECT_EQ(without->Notes(), QStringList({TFinishingSteps::kNoCover}));
    // The file is exactly the 1024 bytes of conversion output, with nothing added.
    EXPECT_EQ(ReadFile(FOutput + QStringLiteral("/clip.mp3")), QByteArray(1024, 'x'));
    EXPECT_EQ(Files(FTemp), QStringList());
}

} // namespace
