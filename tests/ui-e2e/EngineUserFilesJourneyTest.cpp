// The engine works for the program alone, in the window with the real yt-dlp against the loopback
// site, as a user who also uses the engine in a terminal meets it: a personal config of the engine
// changes nothing, the cookies file keeps its bytes, options that run programs or change the file
// are refused in the settings by name, an option that makes the engine skip the video is told in
// the engine's words, and a secret header reaches no log, transcript or log package.
#include "base/Utils.WaitLoop.h"
#include "common/StartedWindowTest.h"
#include "common/TestEnvironment.h"
#include "common/UserCookiesFile.h"
#include "common/VideoSite.h"
#include "common/WaitFor.h"
#include "process/Process.Downloader.h"
#include "shell/Main.Session.h"
#include "shell/ui/UI.Main.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoUIItem.h"
#include "windows/UI.Settings.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using TPart = TVideoRowLayout::TPart;

class EngineUserFilesJourney : public TStartedWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty()) << "yt-dlp is missing";
        MakeFolders(QStringLiteral("user-files-journey"), QStringLiteral("Videos"));
        FSite.AddVideo(TVideoSite::AudioOnly(QStringLiteral("aud001"), kTitle));
        // The user's own config of the engine, kept for the terminal.
        FElsewhere = TTestEnvironment::NewFolder(QStringLiteral("elsewhere"));
        WriteFile(PersonalConfig(), QStringLiteral("-o '%1/%(title)s.%(ext)s'\n--download-archive '%1/archive.txt'\n"
                                                   "--quiet\n")
                                        .arg(FElsewhere)
                                        .toUtf8());
        StartWindow(QStringLiteral(NORVAN_OUTPUT_DIR));
    }
    void TearDown() override
    {
        TStartedWindowTest::TearDown();
        QFile::remove(PersonalConfig());
    }
    static QString PersonalConfig()
    {
        return QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/yt-dlp/config");
    }

    // Downloads the row afresh and waits for its end; its state text.
    QString Download()
    {
        QFile::remove(Output());
        Press(0, TPart::DownloadBtn);
        EXPECT_TRUE(WaitFor([&] { return Row(0).State() == tdsFinished; }, 180000)) << Row(0).StateText().toStdString();
        return Row(0).StateText();
    }
    // Types Extra into the settings' extra engine options and saves; the message the window showed,
    // empty when it saved and closed.
    QString SaveExtraOptions(const QString& Extra, const QString& CookiesFile = QString())
    {
        const qsizetype shown = FInteraction.Messages.size();
        bool reached = false;
        QTimer::singleShot(0, FForm, [&] {
            auto* form = qobject_cast<TSettingsForm*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr) << "no settings window";
            reached = true;
            form->findChild<QLineEdit*>(QStringLiteral("ExtraEngineOptionsEdit"))->setText(Extra);
            if (!CookiesFile.isEmpty())
                form->findChild<QLineEdit*>(QStringLiteral("CookiesFileEdit"))->setText(CookiesFile);
            form->findChild<QPushButton*>(QStringLiteral("SaveBtn"))->click();
            if (form->isVisible())
                form->reject();
        });
        FForm->findChild<QAction*>(QStringLiteral("SettingsBtn"))->trigger();
        EXPECT_TRUE(reached);
        return FInteraction.Messages.size() > shown ? FInteraction.Messages.last().Text : QString();
    }
    QString Output() const { return FOutput + QLatin1Char('/') + kTitle + QStringLiteral(".m4a"); }

    const QString kTitle = QStringLiteral("Loopback Audio");
    TVideoSite FSite;
    QString FElsewhere;
};

TEST_F(EngineUserFilesJourney, TheEngineWorksForTheProgramAloneAsTheUserMeetsIt)
{
    FInteraction.InputReplies = {FSite.WatchUrl(QStringLiteral("aud001"))};
    FForm->A2Click();
    ASSERT_EQ(List().Count(), 1) << LogText().toStdString();

    // The personal config points elsewhere, keeps an archive and silences the console: the file
    // lands in the output folder all the same, and nothing lands where the config points.
    ASSERT_EQ(Download(), QStringLiteral("Done")) << Transcripts().toStdString();
    EXPECT_TRUE(QFileInfo::exists(Output()));
    EXPECT_EQ(QDir(FElsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

    // The user's cookies file: byte for byte and by its time the same after a download.
    const TUserCookiesFile cookies(FRoot + QStringLiteral("/my cookies.txt"), QStringLiteral("127.0.0.1"),
                                   QStringLiteral("session"), QStringLiteral("Zk93Qx"));
    ASSERT_EQ(SaveExtraOptions(QString(), cookies.Path()), QString());
    ASSERT_EQ(Download(), QStringLiteral("Done")) << Transcripts().toStdString();
    EXPECT_EQ(cookies.Changes(), QString());

    // What runs programs or changes the file is refused by its name, and nothing runs it.
    const QString touched = FRoot + QStringLiteral("/touched");
    const struct {
        QString Typed;
        QString Named;
    } refused[] = {
        {QStringLiteral("--use-postprocessor 'Exec:exec_cmd=touch %1'").arg(touched),
         QStringLiteral("\"--use-postprocessor\"")},
        {QStringLiteral("--netrc-cmd 'touch %1'").arg(touched), QStringLiteral("\"--netrc-cmd\"")},
        {QStringLiteral("-t mp3"), QStringLiteral("\"-t\"")},
        {QStringLiteral("--no-part"), QStringLiteral("\"--no-part\"")},
        // What reaches outside the download: a folder deleted, a file written, traffic dumped.
        {QStringLiteral("--cache-dir '%1' --rm-cache-dir").arg(FRoot), QStringLiteral("\"--cache-dir\"")},
        {QStringLiteral("--download-archive '%1/.bashrc'").arg(FRoot), QStringLiteral("\"--download-archive\"")},
        {QStringLiteral("--ppa 'ffmpeg_o:-f data %1/x.desktop'").arg(FRoot), QStringLiteral("\"--ppa\"")},
        {QStringLiteral("--print-traffic"), QStringLiteral("\"--print-traffic\"")},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.Typed.toStdString());
        const QString message = SaveExtraOptions(c.Typed);
        EXPECT_TRUE(message.startsWith(QStringLiteral("Extra engine options: The engine option ") + c.Named +
                                       QStringLiteral(" cannot be used here: ")))
            << message.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(touched));

    // What users set for speed and retries still downloads.
    ASSERT_EQ(SaveExtraOptions(QStringLiteral("--limit-rate 5M --retries 3")), QString());
    ASSERT_EQ(Download(), QStringLiteral("Done")) << Transcripts().toStdString();
    EXPECT_TRUE(QFileInfo::exists(Output()));
    EXPECT_TRUE(QFileInfo::exists(FRoot)) << "nothing was deleted";

    // The engine skips a file larger than the user allows, and ends well: the row says why.
    ASSERT_EQ(SaveExtraOptions(QStringLiteral("--max-filesize 1k")), QString());
    const QString skipped = Download();
    EXPECT_TRUE(skipped.startsWith(QStringLiteral("[download] File is larger than max-filesize (")))
        << skipped.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Output()));

    // A token in a header: the download goes through, and no log, transcript or package holds it.
    ASSERT_EQ(SaveExtraOptions(QStringLiteral("--add-headers \"Authorization: Bearer SECRET\"")), QString());
    ASSERT_EQ(Download(), QStringLiteral("Done")) << Transcripts().toStdString();
    const TSession& session = FForm->Session();
    const QByteArray packed = PackedLogs(session.Folders().AppDataFolder, session.BackendOutputFolder());
    EXPECT_TRUE(packed.contains("--add-headers")) << "the package holds the transcripts";
    EXPECT_FALSE(packed.contains("SECRET"));
    EXPECT_FALSE(Transcripts().contains(QStringLiteral("SECRET")));
    EXPECT_FALSE(LogText().contains(QStringLiteral("SECRET")));
    EXPECT_EQ(cookies.Changes(), QString());
}

} // namespace
