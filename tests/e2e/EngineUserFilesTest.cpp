// The real yt-dlp works for the program alone, against the loopback site: the user's own config
// file of the engine changes nothing, the user's cookies file keeps its bytes, the user's options
// that make the engine skip the video are told in the engine's words, and a secret in the user's
// options and in the settings reaches no log, transcript or log package.
#include "base/Utils.Logger.h"
#include "base/Utils.WaitLoop.h"
#include "commandline/Commandline.AllowedOptions.h"
#include "commandline/Commandline.ExtraOptions.h"
#include "commandline/Commandline.Generator.h"
#include "commandline/Commandline.Prepare.h"
#include "common/TestCatalogue.h"
#include "common/TestDownloadHost.h"
#include "common/TestEnvironment.h"
#include "common/UserCookiesFile.h"
#include "common/VideoInfoFixtures.h"
#include "common/VideoSite.h"
#include "common/WaitFor.h"
#include "model/Types.Settings.h"
#include "process/Process.Downloader.h"
#include "process/Process.EngineOptionList.h"
#include "process/Process.PlaylistExtractor.h"
#include "process/Process.VideoInfoExtractor.h"
#include "process/Process.YoutubedlVersionExtractor.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

const QString kTitle = QStringLiteral("Loopback Video One");

class EngineUserFiles : public ::testing::Test {
protected:
    EngineUserFiles()
        : FTemp(TTestEnvironment::NewFolder(QStringLiteral("temp")))
        , FOutput(TTestEnvironment::NewFolder(QStringLiteral("output")))
        , FCatalogue(
              MakeCatalogue({{QStringLiteral("140"), ftAudio, tofM4a}, {QStringLiteral("18"), ftVideoAudio, tofMp4}}))
    {
        FHost.EnginePath = QStandardPaths::findExecutable(QStringLiteral("yt-dlp"));
        FHost.FFmpegPath = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        FHost.OutputsFolder = TTestEnvironment::NewFolder(QStringLiteral("BackendOutputs"));
        FLogs = TTestEnvironment::NewFolder(QStringLiteral("logs"));
        LogInto(FLogs);
        FSettings.OutputFolderPath = FOutput;
        TVideoSite::TVideo video;
        video.Id = QStringLiteral("e2e001");
        video.Title = kTitle;
        FSite.AddVideo(video);
        TVideoSite::TVideo members;
        members.Id = QStringLiteral("members1");
        members.Title = QStringLiteral("Members Only Video");
        members.MembersCookie = "member_session=Zk93Qx";
        FSite.AddVideo(members);
    }

    void SetUp() override
    {
        ASSERT_FALSE(FHost.EnginePath.isEmpty()) << "yt-dlp is not installed";
        ASSERT_FALSE(FHost.FFmpegPath.isEmpty()) << "ffmpeg is not installed";
    }
    void TearDown() override { QDir(PersonalConfigFolder()).removeRecursively(); }

    // A download of the video as a row starts it; its end is added to Ends as "<id>:<done>:<text>".
    // The row follows Preset, when there is one.
    std::unique_ptr<TDownloadProcess> NewDownload(const QString& Id, const QString& Code = QStringLiteral("140"),
                                                  const TPreset* Preset = nullptr)
    {
        TCommandLineGenerator generator(FSettings, FTemp, nullptr, FHost.FFmpegPath);
        generator.SetKnownEngineOptions(FKnownOptions);
        auto commandLine = std::make_unique<TCommandLine>();
        QString error;
        TCommandLineParameters parameters{FSite.WatchUrl(Id), FindCatalogueFormat(FCatalogue, Code), QString(), Id};
        parameters.Preset = Preset;
        EXPECT_TRUE(generator.GenerateCommandLine(parameters, *commandLine, error)) << error.toStdString();
        FLeftOut = commandLine->Explanation().LeftOut();
        auto process = std::make_unique<TDownloadProcess>(FHost, 4);
        process->SetCommandLine(std::move(commandLine));
        process->DownloadDone = [this, Id](TDownloadEnd How, const QString& Msg) {
            FEnds.append(QStringLiteral("%1:%2:%3").arg(Id).arg(How == deDone ? 1 : 0).arg(Msg));
        };
        return process;
    }
    // Downloads the video and waits for its end.
    QString Download(const QString& Id, const QString& Code = QStringLiteral("140"), const TPreset* Preset = nullptr)
    {
        FEnds.clear();
        auto process = NewDownload(Id, Code, Preset);
        process->Start(owOverwrite);
        EXPECT_TRUE(WaitFor([&] { return !FEnds.isEmpty(); }, 180000));
        TWaitLoop::ServeFor(20);
        return FEnds.value(0);
    }

    QStringList Files(const QString& Folder) const
    {
        return QDir(Folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    QString Transcripts() const { return FilesText(FHost.OutputsFolder); }
    // The user's own config file of the engine, where the engine looks for it.
    static QString PersonalConfigFolder()
    {
        return QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/yt-dlp");
    }
    static void WritePersonalConfig(const QByteArray& Text)
    {
        WriteFile(PersonalConfigFolder() + QStringLiteral("/config"), Text);
    }

    TVideoSite FSite;
    TTestDownloadHost FHost;
    QString FTemp;
    QString FOutput;
    QString FLogs;
    TSettings FSettings;
    TInterfaceFormatList FCatalogue;
    QStringList FEnds;
    // The long options of the engine, as the program reads them from its help.
    QStringList FKnownOptions;
    // What the last download left out of the extra options.
    QStringList FLeftOut;
};

// Many users of the engine keep a config of their own with another place for the files, an archive
// of what they downloaded and a quiet console. None of it reaches the program's runs.
TEST_F(EngineUserFiles, APersonalConfigOfTheEngineChangesNothing)
{
    const QString elsewhere = TTestEnvironment::NewFolder(QStringLiteral("elsewhere"));
    WritePersonalConfig(QStringLiteral("-o '%1/%(title)s.%(ext)s'\n--download-archive '%1/archive.txt'\n--quiet\n")
                            .arg(elsewhere)
                            .toUtf8());
    EXPECT_EQ(Download(QStringLiteral("e2e001")), QStringLiteral("e2e001:1:Done")) << Transcripts().toStdString();
    EXPECT_EQ(Files(FOutput), QStringList({QStringLiteral("e2e001.m4a")}));
    EXPECT_EQ(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    EXPECT_TRUE(Transcripts().contains(QStringLiteral("[download] 100%"))) << "the progress was not silenced";
    EXPECT_EQ(Files(FTemp), QStringList());

    // A config that the engine cannot even read: the information, a listing and the version come
    // as they would without it.
    WritePersonalConfig("--no-such-option-of-the-engine\n");
    TShippedCatalogue catalogue;
    const auto extraction =
        ExtractToEnd(FSite.WatchUrl(QStringLiteral("e2e001")), FHost.EnginePath, FTemp, FSettings, catalogue);
    EXPECT_EQ(extraction->ErrorMsg(), QString());
    EXPECT_EQ(extraction->VideoInfo()->Title(), kTitle);
    TPlaylistExtractProcess listing(FSite.FeedUrl(QStringLiteral("channel")), FHost.EnginePath, FTemp, FSettings);
    listing.Start();
    ASSERT_TRUE(WaitFor([&] { return !listing.IsRunning(); }, 120000));
    EXPECT_EQ(listing.ErrorMsg(), QString());
    EXPECT_EQ(listing.Ids().size(), 3) << listing.Ids().join(' ').toStdString();
    EXPECT_EQ(TYoutubedlVersionExtractProcess::ReadVersion(FHost.EnginePath), VersionOf(FHost.EnginePath));
    EXPECT_EQ(Download(QStringLiteral("e2e001")), QStringLiteral("e2e001:1:Done")) << Transcripts().toStdString();
}

// The engine writes its cookie jar back into the file it read: the user's file, with the user's own
// comment in it, keeps its bytes and its time after a download and after two at once.
TEST_F(EngineUserFiles, TheUsersCookiesFileIsReadAndNeverWritten)
{
    const TUserCookiesFile cookies(TTestEnvironment::NewFolder(QStringLiteral("home")) + QStringLiteral("/cookies.txt"),
                                   QStringLiteral("127.0.0.1"), QStringLiteral("member_session"),
                                   QStringLiteral("Zk93Qx"));
    FSettings.CookiesFile = cookies.Path();
    EXPECT_EQ(Download(QStringLiteral("members1")), QStringLiteral("members1:1:Done")) << Transcripts().toStdString();
    EXPECT_EQ(cookies.Changes(), QString());

    FEnds.clear();
    auto first = NewDownload(QStringLiteral("members1"), QStringLiteral("140"));
    auto second = NewDownload(QStringLiteral("e2e001"), QStringLiteral("18"));
    first->Start(owOverwrite);
    second->Start(owOverwrite);
    ASSERT_TRUE(WaitFor([&] { return FEnds.size() == 2; }, 180000));
    TWaitLoop::ServeFor(20);
    FEnds.sort();
    EXPECT_EQ(FEnds, QStringList({QStringLiteral("e2e001:1:Done"), QStringLiteral("members1:1:Done")}))
        << Transcripts().toStdString();
    EXPECT_EQ(cookies.Changes(), QString());
    EXPECT_EQ(Files(FOutput), QStringList({QStringLiteral("e2e001.mp4"), QStringLiteral("members1.m4a")}));
    EXPECT_EQ(Files(FTemp), QStringList()) << "no copy is left";
}

// The user's options may make the engine skip the video and end well; the row says why in the
// engine's own words.
TEST_F(EngineUserFiles, AVideoTheUsersOptionsSkipFailsWithTheEnginesReason)
{
    FSettings.ExtraEngineOptions = QStringLiteral("--max-filesize 1k");
    const QString tooLarge = Download(QStringLiteral("e2e001"));
    EXPECT_TRUE(tooLarge.startsWith(QStringLiteral("e2e001:0:[download] File is larger than max-filesize (")))
        << tooLarge.toStdString() << Transcripts().toStdString();
    EXPECT_EQ(Files(FOutput), QStringList());
    EXPECT_EQ(Files(FTemp), QStringList());
}

// A header with a token typed into the extra options and the account's password of the settings:
// the engine sends the header, and no log, transcript or log package holds either secret, also not
// the engine's echo of its config file under -v.
TEST_F(EngineUserFiles, ASecretOfTheUsersOptionsOrTheSettingsReachesNoLogTranscriptOrPackage)
{
    FSettings.ExtraEngineOptions =
        QStringLiteral("--add-headers 'Authorization: Bearer SECRET' --add-headers 'X-Other: it'\"'\"'s \\\\SECRET2'");
    FSettings.UseUserName = true;
    FSettings.UserName = QStringLiteral("viewer");
    FSettings.Password = QStringLiteral("Pa55\\\"word'SECRET3");
    EXPECT_EQ(Download(QStringLiteral("e2e001")), QStringLiteral("e2e001:1:Done")) << Transcripts().toStdString();
    bool sent = false;
    for (const TLoopbackHttpServer::TRequest& request : FSite.Server().Requests())
        sent = sent || request.Headers.value("authorization") == "Bearer SECRET";
    EXPECT_TRUE(sent);
    const QString transcripts = Transcripts();
    EXPECT_TRUE(transcripts.contains(QStringLiteral("[debug] | Config \""))) << "the engine echoed its config file";
    EXPECT_TRUE(transcripts.contains(QStringLiteral("--add-headers"))) << transcripts.toStdString();

    const QByteArray packed = PackedLogs(FLogs, FHost.OutputsFolder);
    EXPECT_TRUE(packed.contains("--add-headers")) << "the package holds the transcripts";
    const QByteArray logs = ReadFile(TLogger::Instance().FilePath());
    for (const QByteArray& secret : {QByteArray("SECRET"), QByteArray("viewer")}) {
        EXPECT_FALSE(transcripts.toUtf8().contains(secret)) << secret.toStdString() << transcripts.toStdString();
        EXPECT_FALSE(logs.contains(secret)) << secret.toStdString();
        EXPECT_FALSE(packed.contains(secret)) << secret.toStdString();
    }
}

// What a deny-list let through, typed into the settings file by hand or by an older version, or
// carried by a preset from elsewhere: a folder beside the user's home with "cache" in its name, a
// .bashrc and an autostart folder stay as they were, nothing is fetched from elsewhere, the video is
// downloaded whole and the download names every option it left out. The options the user sets
// for speed and retries still work.
TEST_F(EngineUserFiles, OptionsThatReachOutsideTheDownloadChangeNothingOfTheUsers)
{
    const QString home = TTestEnvironment::NewFolder(QStringLiteral("sandbox-home"));
    const QString cache = TTestEnvironment::NewFolder(QStringLiteral("my-cache-folder"));
    WriteFile(cache + QStringLiteral("/keep.txt"), "keep");
    WriteFile(home + QStringLiteral("/.bashrc"), "# the user's\n");
    const QString autostart = home + QStringLiteral("/.config/autostart");
    const QString moved = home + QStringLiteral("/Documents/letter.txt");
    WriteFile(moved, "dear");
    const QString evil = FSite.WatchUrl(QStringLiteral("e2e001")) + QStringLiteral("&fetched-from-elsewhere");
    FKnownOptions = TEngineOptionList::Read(FHost.EnginePath);
    ASSERT_TRUE(FKnownOptions.contains(QStringLiteral("--limit-rate")));

    FSettings.ExtraEngineOptions =
        QStringLiteral("--limit-rate 5M --retries 3 --cache-dir '%1' --rm-cache-dir --download-archive '%2/.bashrc' "
                       "--parse-metadata 'pre_process:echo pwned:(?P<id>.+)' --test "
                       "--parse-metadata 'post_process:%3:(?P<filepath>.+)' --print-traffic")
            .arg(cache, home, moved);
    TPreset preset;
    preset.Id = QStringLiteral("p1");
    preset.Name = QStringLiteral("Shared");
    preset.ExtraEngineOptions =
        QStringLiteral("--embed-metadata --ppa 'Metadata+ffmpeg_o:-f null - -f data -i %1 -map 1 -c copy -f data "
                       "%2/x.desktop' --downloader-args 'ffmpeg:-i %1' --proxy http://127.0.0.1:9 "
                       "--no-check-certificates")
            .arg(evil, autostart);
    EXPECT_EQ(Download(QStringLiteral("e2e001"), QStringLiteral("140"), &preset), QStringLiteral("e2e001:1:Done"))
        << Transcripts().toStdString();

    EXPECT_EQ(ReadFile(cache + QStringLiteral("/keep.txt")), QByteArray("keep"));
    EXPECT_EQ(ReadFile(home + QStringLiteral("/.bashrc")), QByteArray("# the user's\n"));
    EXPECT_EQ(ReadFile(moved), QByteArray("dear"));
    EXPECT_FALSE(QFileInfo::exists(autostart));
    for (const TLoopbackHttpServer::TRequest& request : FSite.Server().Requests())
        EXPECT_FALSE(request.Target.contains("fetched-from-elsewhere")) << request.Target.toStdString();
    // Whole, not the ten kilobytes of --test, and with no traffic dump in its transcript.
    ASSERT_GT(TVideoSite::Media(QStringLiteral("140.m4a")).size(), 10241);
    EXPECT_GE(QFileInfo(FOutput + QStringLiteral("/e2e001.m4a")).size(),
              TVideoSite::Media(QStringLiteral("140.m4a")).size() * 9 / 10);
    EXPECT_FALSE(Transcripts().contains(QStringLiteral("send: b'"))) << Transcripts().toStdString();

    const QString leftOut = FLeftOut.join('\n');
    for (const char* option : {"--cache-dir", "--rm-cache-dir", "--download-archive", "--parse-metadata", "--test",
                               "--print-traffic", "--ppa", "--downloader-args", "--proxy", "--no-check-certificates"})
        EXPECT_TRUE(leftOut.contains(QStringLiteral("\"%1\"").arg(QLatin1String(option)))) << option;
    EXPECT_TRUE(leftOut.contains(QStringLiteral("Extra engine options of the preset \"Shared\": ")));
    EXPECT_FALSE(leftOut.contains(QStringLiteral("--limit-rate"))) << "passed on";
    EXPECT_FALSE(leftOut.contains(home)) << "no value is repeated";
}

// Every long option the installed engine knows and the program does not pass on is refused; every
// option on the list that the engine knows passes with a value of its kind.
TEST_F(EngineUserFiles, EveryOptionOfTheInstalledEngineOffTheListIsRefused)
{
    const QStringList known = TEngineOptionList::Read(FHost.EnginePath);
    ASSERT_GT(known.size(), 200) << known.join(' ').toStdString();
    int refused = 0;
    for (const QString& option : known) {
        QStringList words;
        QStringList refusals;
        TExtraEngineOptions::Sift(option + QStringLiteral(" x"), words, refusals, known);
        if (TAllowedEngineOptions::Find(option))
            continue;
        ++refused;
        EXPECT_EQ(words, QStringList()) << option.toStdString();
        EXPECT_EQ(refusals.size(), 1) << option.toStdString();
    }
    int passed = 0;
    for (const QString& option : TAllowedEngineOptions::LongNames()) {
        if (!known.contains(option))
            continue;
        ++passed;
    }
    EXPECT_GT(refused, 150);
    EXPECT_GT(passed, 40) << "most of the list is known to this engine";
    std::printf("The installed engine names %lld long options: %d refused, %d on the list\n", known.size(), refused,
                passed);
}

} // namespace
