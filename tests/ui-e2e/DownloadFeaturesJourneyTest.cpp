// What a user asks of each download, in the window with the real yt-dlp and ffmpeg against the
// loopback site: a part of the video set with F5, one file per chapter, tags and the cover picture
// (also through a conversion), SponsorBlock, and an engine option the program cannot work with
// refused in the settings window. The files are checked with ffprobe.
#include "common/EnvironmentValue.h"
#include "common/MediaProbe.h"
#include "common/StartedWindowTest.h"
#include "common/TestEnvironment.h"
#include "common/VideoSite.h"
#include "common/WaitFor.h"
#include "maintenance/Manager.LogList.h"
#include "process/Process.Downloader.h"
#include "shell/Main.Session.h"
#include "shell/ui/UI.Main.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoListView.h"
#include "videolist/ui/UI.VideoUIItem.h"
#include "windows/UI.EncodingSelection.h"
#include "windows/UI.FormatSelection.h"
#include "windows/UI.Settings.h"
#include "windows/UI.VideoPart.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using TPart = TVideoRowLayout::TPart;

class DownloadFeaturesJourney : public TStartedWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty()) << "yt-dlp is missing";
        MakeFolders(QStringLiteral("features-journey"), QStringLiteral("Videos"));
        FSite.AddVideo(TVideoSite::Chaptered(QStringLiteral("chap30"), kTitle));
        // A stand-in SponsorBlock service, which the endpoints name.
        FService.Route("/api/skipSegments", TLoopbackHttpServer::Answer("[]", 200));
        FServiceAddress =
            std::make_unique<TEnvironmentValue>("NORVAN_SPONSORBLOCKAPI", FService.Url(QStringLiteral("/")).toUtf8());
        // The program's own folder as the install folder: the engines come from PATH.
        StartWindow(QStringLiteral(NORVAN_OUTPUT_DIR));
    }

    // Downloads the row and waits for its end; its state text.
    QString Download()
    {
        QDir(FForm->Session().BackendOutputFolder()).removeRecursively();
        QDir().mkpath(FForm->Session().BackendOutputFolder());
        Press(0, TPart::DownloadBtn);
        EXPECT_TRUE(WaitFor([&] { return Row(0).State() == tdsFinished; }, 180000)) << Row(0).StateText().toStdString();
        return Row(0).StateText();
    }
    // The settings window as the toolbar opens it; Act works it and closes it.
    void InSettings(const std::function<void(TSettingsForm&)>& Act)
    {
        bool reached = false;
        QTimer::singleShot(0, FForm, [&] {
            auto* form = qobject_cast<TSettingsForm*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr) << "no settings window";
            reached = true;
            Act(*form);
            if (form->isVisible())
                form->reject();
        });
        FForm->findChild<QAction*>(QStringLiteral("SettingsBtn"))->trigger();
        EXPECT_TRUE(reached);
    }
    template <typename T> static T* Control(QWidget& Window, const char* Name)
    {
        T* control = Window.findChild<T*>(QLatin1String(Name));
        EXPECT_NE(control, nullptr) << Name;
        return control;
    }
    QString Output(const QString& Name) const { return FOutput + QLatin1Char('/') + Name; }

    const QString kTitle = QStringLiteral("Chaptered Video");
    // The row names a video of a page with an author after both, and so do its files.
    const QString kName = QStringLiteral("Site Uploader - Chaptered Video");
    TVideoSite FSite;
    TLoopbackHttpServer FService;
    std::unique_ptr<TEnvironmentValue> FServiceAddress;
};

TEST_F(DownloadFeaturesJourney, APartChaptersTagsCoverAndSponsorBlockAsTheUserSetsThem)
{
    FInteraction.InputReplies = {FSite.WatchUrl(QStringLiteral("chap30"))};
    FForm->A2Click();
    ASSERT_EQ(List().Count(), 1) << LogText().toStdString();
    EXPECT_EQ(Row(0).TitleText(), QStringLiteral("[00:00:30] ") + kName);

    // A 10-second part of the 30-second video, set with F5 on the row: H.264 and its sound.
    Press(0, TPart::FormatBtn);
    Pick(FForm->FormatSelectionForm(), "FormatsList", QStringLiteral("1080p MP4"));
    FForm->VideoListView().setFocus();
    FForm->VideoListView().setCurrentIndex(List().index(0));
    QTest::keyClick(&FForm->VideoListView(), Qt::Key_F5);
    TWaitLoop::ServeFor(0);
    TVideoPartForm& part = FForm->VideoPartForm();
    ASSERT_TRUE(part.isVisible());
    Control<QLineEdit>(part, "FromEdit")->setText(QStringLiteral("0:20"));
    Control<QLineEdit>(part, "ToEdit")->setText(QStringLiteral("0:10"));
    Control<QPushButton>(part, "OkBtn")->click();
    EXPECT_EQ(part.ErrorText(), QStringLiteral("The end 0:10 must come after the start 0:20."));
    Control<QLineEdit>(part, "FromEdit")->setText(QStringLiteral("0:10"));
    Control<QLineEdit>(part, "ToEdit")->setText(QStringLiteral("0:20"));
    Control<QPushButton>(part, "OkBtn")->click();
    ASSERT_FALSE(part.isVisible());
    EXPECT_EQ(TVideoRowLayout::Caption(Row(0), TPart::PartBtn), QStringLiteral("0:10 – 0:20"));
    ASSERT_EQ(Download(), QStringLiteral("Done")) << Transcripts().toStdString();
    EXPECT_EQ(Row(0).StateHint(), QStringLiteral("Part of the video: 0:10 – 0:20"));
    EXPECT_EQ(Streams(Output(kName + QStringLiteral(".mp4"))), QStringList({"video:h264", "audio:aac"}));
    EXPECT_NEAR(DurationSeconds(Output(kName + QStringLiteral(".mp4"))), 10, 0.6);

    // An option the program cannot work with is refused by its name, and nothing is saved.
    const QString settingsFile = FForm->Session().Folders().AppDataFolder + QStringLiteral("settings.ini");
    const QByteArray before = ReadFile(settingsFile);
    InSettings([&](TSettingsForm& Form) {
        Control<QLineEdit>(Form, "ExtraEngineOptionsEdit")->setText(QStringLiteral("--exec 'echo done'"));
        Control<QPushButton>(Form, "SaveBtn")->click();
        EXPECT_TRUE(Form.isVisible());
    });
    ASSERT_FALSE(FInteraction.Messages.isEmpty());
    EXPECT_TRUE(FInteraction.Messages.last().Text.contains(QStringLiteral("\"--exec\" cannot be used here")))
        << FInteraction.Messages.last().Text.toStdString();
    EXPECT_EQ(ReadFile(settingsFile), before);

    // One file per chapter, the tags and the picture, and SponsorBlock's sponsors cut out.
    InSettings([&](TSettingsForm& Form) {
        Control<QCheckBox>(Form, "SplitChaptersBtn")->setChecked(true);
        Control<QCheckBox>(Form, "EmbedMetadataBtn")->setChecked(true);
        Control<QCheckBox>(Form, "EmbedThumbnailBtn")->setChecked(true);
        Control<QComboBox>(Form, "SponsorBlock_sponsor")->setCurrentText(QStringLiteral("Remove"));
        Control<QPushButton>(Form, "SaveBtn")->click();
        EXPECT_FALSE(Form.isVisible());
    });

    // The whole video again, as an M4A: the engine's file is the finished one.
    Press(0, TPart::PartBtn);
    Control<QPushButton>(part, "WholeBtn")->click();
    EXPECT_EQ(Row(0).PartCaption(), QStringLiteral("Whole video"));
    Press(0, TPart::FormatBtn);
    Pick(FForm->FormatSelectionForm(), "FormatsList", QStringLiteral("Audio M4A 128 kbps"));
    const QStringList chapters = {kName + QStringLiteral(" - 01 Opening"), kName + QStringLiteral(" - 02 Middle Part"),
                                  kName + QStringLiteral(" - 03 Ending")};
    for (const QString& conversion : {QStringLiteral("Do not convert"), QStringLiteral("AAC (M4A) 192 kbps")}) {
        SCOPED_TRACE(conversion.toStdString());
        Press(0, TPart::EncodingBtn);
        Pick(FForm->EncodingSelectionForm(), "EncodingTemplateList", conversion);
        const QString done = Download();
        EXPECT_EQ(done, QStringLiteral("Done: 3 chapter files in \"%1\". SponsorBlock was not applied.").arg(FOutput))
            << Transcripts().toStdString();
        const QString whole = Output(kName + QStringLiteral(".m4a"));
        const QMap<QString, QString> tags = Tags(whole);
        EXPECT_EQ(tags.value(QStringLiteral("title")), kTitle);
        EXPECT_EQ(tags.value(QStringLiteral("artist")), QStringLiteral("Site Uploader"));
        EXPECT_EQ(CoverPictures(whole), 1);
        EXPECT_NEAR(DurationSeconds(whole), 30, 0.6);
        for (const QString& chapter : chapters) {
            EXPECT_NEAR(DurationSeconds(Output(chapter + QStringLiteral(".m4a"))), 10, 0.6) << chapter.toStdString();
            EXPECT_EQ(CoverPictures(Output(chapter + QStringLiteral(".m4a"))), 1) << chapter.toStdString();
        }
        // The tooltip tells what the download did and what the engine left out.
        EXPECT_EQ(Row(0).StateHint().split(QLatin1Char('\n')),
                  QStringList({"SponsorBlock cuts out: sponsor", "One file per chapter",
                               "SponsorBlock is not supported for Generic"}));
        EXPECT_TRUE(Transcripts().contains(
            QStringLiteral("--sponsorblock-remove sponsor --sponsorblock-api http://127.0.0.1:%1")
                .arg(FService.Port())))
            << Transcripts().toStdString();
    }
    EXPECT_EQ(
        QDir(FOutput).entryList(QDir::Files, QDir::Name),
        QStringList({chapters[0] + ".m4a", chapters[1] + ".m4a", chapters[2] + ".m4a", kName + ".m4a", kName + ".mp4"}))
        << "the second download replaced the first one's files";
    EXPECT_EQ(LogText(), QString());
}

} // namespace
