// Export and import as the user meets them: the main window offscreen, videos added through the
// fake engine (previews from a loopback server), dialogs answered through the scripted seam, real
// export files and text files on disk.
#include "base/Utils.IniFile.h"
#include "base/Utils.Logger.h"
#include "base/Utils.Progress.h"
#include "base/Utils.WaitLoop.h"
#include "common/BaitPicture.h"
#include "common/FakeEngine.h"
#include "common/HandMadeZip.h"
#include "common/LoopbackHttpServer.h"
#include "common/ProgressWatch.h"
#include "common/StartedWindowTest.h"
#include "common/TestEnvironment.h"
#include "common/VideoInfoFixtures.h"
#include "common/WaitFor.h"
#include "maintenance/Manager.LogList.h"
#include "model/Manager.Settings.h"
#include "model/Types.EncodingTemplates.h"
#include "model/Types.VideoInfo.h"
#include "process/Utils.PreviewImage.h"
#include "shell/Main.Session.h"
#include "shell/Main.Startup.h"
#include "shell/ui/UI.Main.h"
#include "videolist/ui/UI.VideoItemDelegate.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoListView.h"
#include "videolist/ui/UI.VideoUIItem.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <memory>

namespace {

using TPart = TVideoRowLayout::TPart;

// Each test starts a window with the fake engine installed. The engine answers from three dumps
// whose preview pictures come from a loopback server: clip1 with a 320 x 180 picture, clip2 with a
// 160 x 90 one and clip3 with none.
class EximCommandsTest : public TStartedWindowTest {
protected:
    void SetUp() override
    {
        MakeFolders(QStringLiteral("exim"));
        FDumps = FRoot + QStringLiteral("/dumps");
        QDir().mkpath(FDumps);
        PrepareInstall(TFakeEngine::Path());
        FServer.Route("/first.jpg", TLoopbackHttpServer::Answer(EncodedPicture(QSize(320, 180), "jpeg")));
        FServer.Route("/second.jpg", TLoopbackHttpServer::Answer(EncodedPicture(QSize(160, 90), "jpeg")));
        // A title with accents, a dash and non-ASCII characters, so that an export and import that
        // lost text would show in Shown.
        AddDump(QStringLiteral("clip1"), QStringLiteral("Première vidéo – ") + QString::fromUtf8("\xE6\x97\xA5"), 65,
                QStringLiteral("/first.jpg"));
        AddDump(QStringLiteral("clip2"), QStringLiteral("Second Clip"), 30, QStringLiteral("/second.jpg"));
        // clip3 has no thumbnail, so one row is always without a preview.
        AddDump(QStringLiteral("clip3"), QStringLiteral("Third Clip without preview"), 7, QString());
        // The engine control names the dumps folder it answers from.
        FEngine.SetControl(QStringLiteral("json_dir=") + FDumps + QStringLiteral("\nprogress=3\nsize=2048\n"));
        // The window is started last, so the engine and the server are ready for the first add.
        StartWindow();
    }

    void AddDump(const QString& Id, const QString& Title, int Duration, const QString& Thumbnail)
    {
        // The two-step arg is needed because the multi-string overload takes only strings: Id and
        // Title fill %1 and %2, then Duration fills %3.
        QString json = QStringLiteral(R"({"id":"%1","fulltitle":"%2","duration":%3,"formats":[)"
                                      R"({"format_id":"140"},{"format_id":"251"},{"format_id":"18"},)"
                                      R"({"format_id":"137"},{"format_id":"248"}],)"
                                      R"("subtitles":{"en":[{"ext":"vtt"}],"de":[{"ext":"vtt"}]})")
                           .arg(Id, Title)
                           .arg(Duration);
        // The thumbnail member is optional, so the closing brace is added only at the end.
        if (!Thumbnail.isEmpty())
            json += QStringLiteral(R"(,"thumbnail":"%1")").arg(FServer.Url(Thumbnail));
        WriteFile(FDumps + QLatin1Char('/') + Id + QStringLiteral(".json"), (json + QLatin1Char('}')).toUtf8());
    }

    static QString Link(const QString& Id) { return QStringLiteral("https://www.example.com/watch?v=") + Id; }

    // Another writer's change to settings.ini: a key no download uses, and a size of its own so that
    // it shows however close in time it comes to the last write.
    void ChangeSettingsOnDisk(const QString& FormatCode)
    {
        TIniFile ini(FForm->Session().SettingsManager().SettingsFilePath());
        ASSERT_TRUE(ini.Load());
        ini.WriteString(QStringLiteral("General"), QStringLiteral("PreferedFormatCode"), FormatCode);
        ini.WriteString(QStringLiteral("General"), QStringLiteral("Padding"),
                        QString(++FSettingsChanges, QLatin1Char('x')));
        ASSERT_TRUE(ini.Save());
    }

    void AddThreeVideos()
    {
        FInteraction.InputReplies = {Link(QStringLiteral("clip1")), Link(QStringLiteral("clip2")),
                                     Link(QStringLiteral("clip3"))};
        // Each A2Click takes the next queued input reply, so the rows come in the order clip1,
        // clip2, clip3.
        for (int i = 0; i < 3; ++i)
            FForm->A2Click();
        ASSERT_EQ(List().Count(), 3) << LogLines().join('\n').toStdString();
    }

    // What a user sees of a row and what a download of it would use. (A new row offers its subtitle
    // button until its format changes; whether its format carries subtitles is what counts.)
    QStringList Shown(int I) const
    {
        const TVideoUIItem& row = Row(I);
        QStringList templates;
        for (const TEncodingTemplate* item : row.EncodingTemplates())
            templates.append(item->Title());
        // Besides the captions, the url and the full format and subtitle choices are included, so
        // a change in any list after an import shows up as a difference.
        return {row.TitleText(),
                row.FormatCaption(),
                row.SubtitleCaption(),
                row.EncodingCaption(),
                List().Info(I).DoesSelectedFormatSupportSubtitles() ? QStringLiteral("subtitles")
                                                                    : QStringLiteral("no subtitles"),
                templates.join(QLatin1Char(',')),
                List().Info(I).Url(),
                FormatChoices(List().Info(I)).join(QLatin1Char(';')),
                SubtitleChoices(List().Info(I)).join(QLatin1Char(';'))};
    }
    QByteArray Picture(int I) const
    {
        const TVideoUIItem& row = Row(I);
        // A row may keep its preview as bytes or as a file. This gives the bytes either way, so
        // rows can be compared whichever way each one holds them.
        return row.PreviewData().isEmpty() && !row.PreviewFile().isEmpty() ? ReadFile(row.PreviewFile())
                                                                           : row.PreviewData();
    }
    void ExpectMessage(const QString& Text, const QString& Caption, IUserInteraction::TIcon Icon) const
    {
        // Only the last message is checked; earlier ones are not looked at.
        ASSERT_FALSE(FInteraction.Messages.isEmpty());
        EXPECT_EQ(FInteraction.Messages.last().Text, Text);
        EXPECT_EQ(FInteraction.Messages.last().Caption, Caption);
        EXPECT_EQ(FInteraction.Messages.last().Icon, Icon);
    }
    void Trigger(const char* Command) const
    {
        QAction* action = FForm->findChild<QAction*>(QLatin1String(Command));
        // An ASSERT in a helper leaves only the helper, so the test goes on after a missing or
        // disabled action without triggering it.
        ASSERT_NE(action, nullptr) << Command;
        ASSERT_TRUE(action->isEnabled()) << Command;
        action->trigger();
    }

    QString FDumps;
    TLoopbackHttpServer FServer;
    TFakeEngine FEngine;
    // Counts the calls of ChangeSettingsOnDisk; it sets the padding length.
    int FSettingsChanges = 0;
};

} // namespace

TEST_F(EximCommandsTest, ExportThenImportGivesTheSameRowsAgainAndTheListStaysUsable)
{
    AddThreeVideos();
    // The first row downloads audio; the second converts.
    const auto& formats = List().Info(0).InterfaceFormats();
    // The index of the first format whose text starts with "Audio M4A". With none, find_if gives
    // end and the index equals the list's size.
    const int audio =
        static_cast<int>(std::find_if(formats.begin(), formats.end(),
                                      [](const auto& F) { return F->Text().startsWith(QStringLiteral("Audio M4A")); }) -
                         formats.begin());
    Row(0).HandleFormatSelected(audio);
    Row(1).HandleSubtitleSelected(0);
    ASSERT_TRUE(Row(0).HasPreview());
    ASSERT_TRUE(Row(1).HasPreview());
    ASSERT_FALSE(Row(2).HasPreview());
    QList<QStringList> before;
    for (int i = 0; i < 3; ++i)
        before.append(Shown(i));

    const QString file = FRoot + QStringLiteral("/My Lists/list.nvf");
    QDir().mkpath(FRoot + QStringLiteral("/My Lists"));
    FInteraction.FileNames = {file};
    Trigger("E3");
    // The save dialog asks for an nvf file.
    EXPECT_EQ(FInteraction.FileDialogs, QStringList({"save|Export|Norvan Video Downloader Export Files (*.nvf)|nvf"}));
    ExpectMessage(QStringLiteral("Exported your video info to file. You can import it later."),
                  QStringLiteral("Success"), IUserInteraction::TIcon::Information);
    EXPECT_TRUE(QFileInfo(file).isFile());
    EXPECT_TRUE(FForm->isEnabled());
    EXPECT_FALSE(FForm->Progress().IsProgressVisible());

    // The list is unchanged and still downloads.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Shown(i), before[i]);
    ASSERT_TRUE(FForm->VideoListView().PressPart(0, TPart::DownloadBtn));
    ASSERT_TRUE(WaitFor([&] { return Row(0).State() == tdsFinished; }, 20000));
    EXPECT_EQ(Row(0).StateText(), QStringLiteral("Done"));

    // Import: the same three rows again, behind the first three.
    const int messages = static_cast<int>(FInteraction.Messages.size());
    FInteraction.FileNames = {file};
    Trigger("I2");
    EXPECT_EQ(FInteraction.FileDialogs.last(),
              QStringLiteral("open|Import|Norvan Video Downloader Export Files (*.nvf)|"));
    ASSERT_EQ(List().Count(), 6);
    EXPECT_EQ(FInteraction.Messages.size(), messages) << "no message after a clean import";
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Shown(3 + i), before[i]);
        EXPECT_EQ(Picture(3 + i), Picture(i)) << "the picture the row showed";
        // Imported rows are numbered after the existing ones, here 3 to 5.
        EXPECT_EQ(Row(3 + i).ItemIndex(), 3 + i);
        EXPECT_EQ(Row(3 + i).StateText(), QStringLiteral("Idle"));
    }
    EXPECT_TRUE(FForm->isEnabled());

    // An imported row downloads what it shows: the audio format.
    ASSERT_TRUE(FForm->VideoListView().PressPart(3, TPart::DownloadBtn));
    ASSERT_TRUE(WaitFor([&] { return Row(3).State() == tdsFinished; }, 20000));
    EXPECT_EQ(Row(3).StateText(), QStringLiteral("Done"));
    const QStringList call = FEngine.Calls().last();
    ASSERT_TRUE(call.contains(QStringLiteral("-f")));
    // Format 140 is the audio format chosen on row 0, so the imported copy in row 3 kept the
    // choice.
    EXPECT_EQ(call.at(call.indexOf(QStringLiteral("-f")) + 1), QStringLiteral("140"));
    // Rows 0 and 3 are the same video with the same format, so both downloads write one file of
    // the same name.
    EXPECT_EQ(QDir(FOutput).entryList(QDir::Files), QStringList({List().Info(0).Title() + QStringLiteral(".m4a")}));
}

TEST_F(EximCommandsTest, AnImportAddsWhatItReadBeforeAnErrorAndThenShowsTheError)
{
    const QByteArray vi = R"({"videoInfo":{"url":"https://www.example.com/watch?v=x","title":"From a file",)"
                          R"("interfaceFormats":{"listHelper":[{"index":29,"text":"Audio M4A 128 kbps",)"
                          R"("availableFormats":{"listHelper":[]},"selectedFormatIndex":0}]},)"
                          R"("subtitles":{"listHelper":[["","No subtitles",""]]},"duration":61}})";
    const QString file = FRoot + QStringLiteral("/broken.nvf");
    // Folder 0 is complete. Folder 1 has no et entry and fails, but only after its row is added.
    // The empty pictures leave both rows without a preview.
    WriteZip(file, {{"version", "2"}, {"0/ss.jpg", ""}, {"0/et", ""}, {"0/vi", vi}, {"1/ss.jpg", ""}, {"1/vi", vi}});
    FForm->ImportFromFile(file);
    ASSERT_EQ(List().Count(), 2) << "the folder without templates still gives its video";
    // The duration of 61 seconds shows as [00:01:01].
    EXPECT_EQ(Row(1).TitleText(), QStringLiteral("[00:01:01] From a file"));
    EXPECT_EQ(Row(1).FormatCaption(), QStringLiteral("Audio M4A 128 kbps"));
    EXPECT_FALSE(Row(1).HasPreview());
    ExpectMessage(QStringLiteral("Corrupted file. No encoding params."), QStringLiteral("Error"),
                  IUserInteraction::TIcon::Error);
    EXPECT_TRUE(FForm->isEnabled());
    EXPECT_FALSE(FForm->Progress().IsProgressVisible());

    // A file that is no archive: nothing, and the archive's own words.
    WriteFile(file, "plain text");
    // A file that is not a zip adds no row.
    FForm->ImportFromFile(file);
    EXPECT_EQ(List().Count(), 2);
    EXPECT_TRUE(FInteraction.Messages.last().Text.startsWith(QStringLiteral("Cannot open \"") + file))
        << FInteraction.Messages.last().Text.toStdString();
}

TEST_F(EximCommandsTest, NothingHappensWithoutAListOrAChosenFile)
{
    // Empty list: no dialog at all.
    Trigger("E3");
    Trigger("E1");
    // With no rows, neither export opens a dialog.
    EXPECT_TRUE(FInteraction.FileDialogs.isEmpty());
    AddThreeVideos();
    // Cancelled dialogs: no file, no message, no rows.
    Trigger("E3");
    Trigger("E1");
    Trigger("I2");
    Trigger("I1");
    // No file name is queued, so each of the four dialogs gives none back.
    EXPECT_EQ(FInteraction.FileDialogs.size(), 4);
    EXPECT_TRUE(FInteraction.Messages.isEmpty());
    EXPECT_EQ(List().Count(), 3);
    // Nothing was written next to the test root.
    EXPECT_TRUE(QDir(FRoot).entryList({QStringLiteral("*.nvf"), QStringLiteral("*.txt")}, QDir::Files).isEmpty());
}

TEST_F(EximCommandsTest, LinksGoToATextFileAndComeBackThroughTheEngine)
{
    AddThreeVideos();
    const QString text = FRoot + QStringLiteral("/links.txt");
    FInteraction.FileNames = {text};
    Trigger("E1");
    EXPECT_EQ(FInteraction.FileDialogs, QStringList({"save|Export to text|Text Files (*.txt)|txt"}));
    // Every link is followed by CR LF, the last one too.
    EXPECT_EQ(ReadFile(text), (Link(QStringLiteral("clip1")) + "\r\n" + Link(QStringLiteral("clip2")) + "\r\n" +
                               Link(QStringLiteral("clip3")) + "\r\n")
                                  .toUtf8());
    EXPECT_TRUE(FInteraction.Messages.isEmpty()) << "no message after a text export";

    // Text files in three encodings; the missing video goes to the log.
    const QString links = Link(QStringLiteral("clip2")) + QStringLiteral("\r\n") + Link(QStringLiteral("missing")) +
                          QStringLiteral("\n") + Link(QStringLiteral("clip3"));
    // UTF-16 little-endian with a byte-order mark at the start.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const struct {
        const char* Case;
        QByteArray Bytes;
    } files[] = {
        {"UTF-8 without mark", links.toUtf8()},
        {"UTF-8 with mark", QByteArray("\xEF\xBB\xBF") + links.toUtf8()},
        {"UTF-16 with mark", utf16.encode(links)},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.Case);
        const int rows = List().Count();
        // The log is cleared so that the single line for the missing video can be counted exactly.
        FForm->Session().Logs().Clear();
        WriteFile(text, f.Bytes);
        FInteraction.FileNames = {text};
        Trigger("I1");
        EXPECT_EQ(FInteraction.FileDialogs.last(), QStringLiteral("open|Import from text|Text files (*.txt)|"));
        // clip2 and clip3 become rows; the missing link has no dump, so it fails and only goes to
        // the log.
        ASSERT_EQ(List().Count(), rows + 2) << LogLines().join('\n').toStdString();
        EXPECT_EQ(List().Info(rows).Url(), Link(QStringLiteral("clip2")));
        EXPECT_EQ(List().Info(rows + 1).Url(), Link(QStringLiteral("clip3")));
        ASSERT_EQ(LogLines().size(), 1);
        EXPECT_TRUE(LogLines().first().endsWith(QLatin1Char(' ') + Link(QStringLiteral("missing"))));
    }
}

TEST_F(EximCommandsTest, AnExportFileNamedAtStartIsImportedOnceWhenNoStartupCheckWill)
{
    AddThreeVideos();
    const QString file = FRoot + QStringLiteral("/start.nvf");
    FInteraction.FileNames = {file};
    Trigger("E3");
    ASSERT_TRUE(QFileInfo(file).isFile());
    // The first window is closed so that the programs started below own the user folders alone.
    FWindow.reset();

    // Both start-up checks off: imported once the window is shown. The list of the window before is
    // not kept, so that the rows are the file's alone.
    const auto start = [&](const QByteArray& Checks) {
        TStartedMainWindow::PrepareUserFolders(FRoot, FOutput);
        WriteFile(FRoot + QStringLiteral("/data/NorvanVideoDownloader/settings.ini"),
                  "[General]\nOutputFolderPath=" + FOutput.toUtf8() + "\nKeepList=0\n" + Checks);
        // The file goes in as a command-line argument and is kept as the start file until it is
        // imported.
        auto program = std::make_unique<TStartedProgram>(FInteraction, FInstall, QStringList{file});
        EXPECT_EQ(program->Session().ParamProjectFile().Path(), file);
        program->Form().show();
        return program;
    };
    {
        const std::unique_ptr<TStartedProgram> program = start("CheckUpdateAtStart=0\nCheckBackendAtStart=0\n");
        TMainForm* form = &program->Form();
        ASSERT_TRUE(WaitFor([&] { return form->VideoList().Count() == 3; }));
        EXPECT_EQ(form->VideoList().Info(2).Title(), QStringLiteral("Third Clip without preview"));
        EXPECT_TRUE(form->Session().ParamProjectFile().Path().isEmpty()) << "imported once";
        // The path was cleared by the first import, so calling again adds nothing.
        form->ImportParamProjectFile();
        EXPECT_EQ(form->VideoList().Count(), 3);
    }
    // With a start-up check the check's end imports it.
    {
        const std::unique_ptr<TStartedProgram> program = start("CheckUpdateAtStart=0\nCheckBackendAtStart=1\n");
        TMainForm* form = &program->Form();
        // With the backend check on, 100 ms pass and nothing is imported, because the import waits
        // for the check's end.
        TWaitLoop::ServeFor(100);
        EXPECT_EQ(form->VideoList().Count(), 0);
        EXPECT_EQ(form->Session().ParamProjectFile().Path(), file);
        // Called directly, as the end of the check would call it: three rows, and the path is
        // cleared.
        form->ImportParamProjectFile();
        EXPECT_EQ(form->VideoList().Count(), 3);
        EXPECT_TRUE(form->Session().ParamProjectFile().Path().isEmpty());
    }
    // Gives the process-wide logger an empty configuration again after the started programs.
    TLogger::Instance().Configure(QString(), QString(), QString(), 0);
}

TEST_F(EximCommandsTest, AnExportFileHandedOverByASecondStartIsImportedAtOnceOrAfterTheRunningOperation)
{
    AddThreeVideos();
    // The upper-case suffix is accepted too, as the six rows show.
    const QString file = FRoot + QStringLiteral("/handed.NVF");
    FInteraction.FileNames = {file};
    Trigger("E3");
    ASSERT_TRUE(QFileInfo(file).isFile());

    // Only the first argument is used. With nothing running, the import happens at once: 3 + 3
    // rows.
    FForm->JvAppInstances1CmdLineReceived({file, QStringLiteral("ignored")});
    EXPECT_EQ(List().Count(), 6) << "at once";
    EXPECT_TRUE(FForm->Session().ParamProjectFile().Path().isEmpty());

    // While another operation shows its progress, the import waits for its end.
    FForm->Progress().ShowProgress(true, QStringLiteral("Adding video..."), true, IProgress::TBarStyle::Marquee);
    FForm->JvAppInstances1CmdLineReceived({file});
    // After 300 ms there are still six rows, so the import is waiting.
    TWaitLoop::ServeFor(300);
    EXPECT_EQ(List().Count(), 6);
    EXPECT_TRUE(FForm->Progress().IsProgressVisible());
    // Hiding the progress lets the waiting import run: 6 + 3 = 9 rows.
    FForm->Progress().ShowProgress(false, QString(), false, IProgress::TBarStyle::Normal);
    EXPECT_TRUE(WaitFor([&] { return List().Count() == 9; }));
    EXPECT_TRUE(FForm->isEnabled());
}

namespace {

// The "vi" text of a video of the shipped catalogue's "Audio M4A 128 kbps", with more members.
QByteArray ViOf(const QString& Title, const QByteArray& More = QByteArray())
{
    // The title is also the id in the url. More goes in before the two closing braces, so it must
    // start with a comma, as the formats and subtitles text in the long-lists test does.
    return (QStringLiteral(R"({"videoInfo":{"url":"https://www.example.com/watch?v=%1","title":"%1",)"
                           R"("interfaceFormats":{"listHelper":[{"index":29,"text":"Audio M4A 128 kbps",)"
                           R"("availableFormats":{"listHelper":[]},"selectedFormatIndex":0}]},"duration":61)")
                .arg(Title)
                .toUtf8() +
            More + "}}");
}

// An export file in Folder of Videos videos V0, V1, ... that share one picture of PictureSize.
QString LargeExport(const QString& Folder, int Videos, QSize PictureSize)
{
    // The version entry comes first. Then each video gets its picture, an empty et and its vi
    // under its own folder number, all sharing the same picture bytes.
    std::vector<TZipEntry> entries = {{"version", "2"}};
    const QByteArray picture = EncodedPicture(PictureSize, "jpeg");
    for (int i = 0; i < Videos; ++i) {
        entries.push_back({QStringLiteral("%1/ss.jpg").arg(i), picture});
        entries.push_back({QStringLiteral("%1/et").arg(i), ""});
        entries.push_back({QStringLiteral("%1/vi").arg(i), ViOf(QStringLiteral("V%1").arg(i))});
    }
    // The count is in the file name, so exports of different sizes do not overwrite each other.
    const QString file = Folder + QStringLiteral("/large%1.nvf").arg(Videos);
    WriteZip(file, entries);
    return file;
}

} // namespace

TEST_F(EximCommandsTest, PicturesThatAreNotSmallJpegPngOrWebpLeaveTheirRowWithoutPreviewAndTheLogSaysWhy)
{
    // The bait file counts how often it is opened. The SVG names its path, so any opening of that
    // path while a preview is handled shows up in Opens.
    TBaitPicture bait(FRoot);
    const QString secret = bait.Path();
    const QByteArray small = EncodedPicture(QSize(84, 47), "jpeg");
    const QString notOurs = QStringLiteral("The picture is neither JPEG, PNG nor WebP.");
    const struct {
        const char* Title;
        QByteArray Picture;
        QString Why;
    } videos[] = {
        {"Huge", PngHeaderClaiming(QSize(20000, 20000)),
         "The picture of 20000 x 20000 pixels is larger than 4096 x 4096 pixels."},
        {"Svg", SvgNaming(secret), notOurs},
        {"Gif", SmallGif(), notOurs},
        {"Bmp", EncodedPicture(QSize(84, 47), "bmp"), notOurs},
        {"Jpeg", small, ""},
        {"Png", EncodedPicture(QSize(320, 180), "png"), ""},
        {"Webp", EncodedPicture(QSize(84, 47), "webp"), ""},
    };
    std::vector<TZipEntry> entries = {{"version", "2"}};
    for (int i = 0; i < 7; ++i) {
        entries.push_back({QStringLiteral("%1/ss.jpg").arg(i), videos[i].Picture});
        entries.push_back({QStringLiteral("%1/et").arg(i), ""});
        entries.push_back({QStringLiteral("%1/vi").arg(i), ViOf(QLatin1String(videos[i].Title))});
    }
    const QString file = FRoot + QStringLiteral("/pictures.nvf");
    WriteZip(file, entries);
    FForm->ImportFromFile(file);
    ASSERT_EQ(List().Count(), 7);
    EXPECT_TRUE(FInteraction.Messages.isEmpty()) << "a picture never refuses its video";
    // Repaints the view, so the painting of the rows has run before the log and the bait count are
    // checked.
    FForm->VideoListView().viewport()->repaint();
    const QString log = QString::fromUtf8(ReadFile(TLogger::Instance().FilePath()));
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(videos[i].Title);
        EXPECT_EQ(Row(i).TitleText(), QStringLiteral("[00:01:01] ") + QLatin1String(videos[i].Title));
        if (videos[i].Why.isEmpty()) {
            ASSERT_TRUE(Row(i).HasPreview());
            const QPixmap shown = TVideoItemDelegate::Preview(Row(i));
            EXPECT_FALSE(shown.isNull());
            // A kept preview is at most 89 pixels wide as drawn, however large the picture was;
            // the PNG was 320 wide.
            EXPECT_LE(shown.width(), 89);
        } else {
            EXPECT_FALSE(Row(i).HasPreview());
            EXPECT_TRUE(log.contains(QStringLiteral("The preview of https://www.example.com/watch?v=%1 is refused. %2")
                                         .arg(QLatin1String(videos[i].Title), videos[i].Why)))
                << log.right(2000).toStdString();
        }
    }
    EXPECT_EQ(Row(4).PreviewData(), small) << "a small picture is kept as it came";
    // The 320 x 180 PNG is kept as a JPEG copy of 84 x 47, which keeps the shape: 320/180 ≈ 1.78
    // and 84/47 ≈ 1.79.
    EXPECT_EQ(TPreviewImage::FormatOf(Row(5).PreviewData()), QByteArray("jpeg")) << "a larger one as a small copy";
    QString error;
    EXPECT_EQ(TPreviewImage::Read(Row(5).PreviewData(), QSize(), error).size(), QSize(84, 47));
    // Zero opens means the path named inside the SVG was never opened.
    EXPECT_EQ(bait.Opens(), 0) << "the file the SVG names was never opened";
    EXPECT_TRUE(FForm->isEnabled());
}

TEST_F(EximCommandsTest, LongListsAreRefusedWithTheLimitNamedAndSubtitleCodesThatAreNoLanguageAreLeftOut)
{
    QByteArray formats = R"(,"interfaceFormats":{"listHelper":[)";
    // 200000 format entries, far over the limit of 10000 that the message names.
    for (int i = 0; i < 200000; ++i)
        formats += i == 0 ? R"({"index":29})" : R"(,{"index":29})";
    formats += "]}";
    const QByteArray subtitles = R"(,"subtitles":{"listHelper":[["","No subtitles",""],)"
                                 R"(["../../../../../tmp/planted","Planted","vtt"],["en","English","vtt"]]},)"
                                 R"("selectedSubtitleIndex":1)";
    const QString file = FRoot + QStringLiteral("/lists.nvf");
    WriteZip(file, {{"version", "2"},
                    {"0/ss.jpg", ""},
                    {"0/et", ""},
                    {"0/vi", ViOf(QStringLiteral("Many"), formats)},
                    {"1/ss.jpg", ""},
                    {"1/et", ""},
                    {"1/vi", ViOf(QStringLiteral("Codes"), subtitles)}});
    FForm->ImportFromFile(file);
    // Video 0 is refused whole. Video 1, "Codes", is the only row and comes first.
    ASSERT_EQ(List().Count(), 1);
    ExpectMessage(QStringLiteral("Video 0 of the file has more than 10000 formats."), QStringLiteral("Error"),
                  IUserInteraction::TIcon::Error);
    EXPECT_EQ(SubtitleChoices(List().Info(0)), QStringList({"/No subtitles/", "en/English/vtt"}));
    // selectedSubtitleIndex 1 pointed at the entry that was left out, so the row falls back to "No
    // subtitles".
    EXPECT_EQ(Row(0).SubtitleCaption(), QStringLiteral("No subtitles")) << "the chosen entry was left out";
    EXPECT_TRUE(QString::fromUtf8(ReadFile(TLogger::Instance().FilePath()))
                    .contains(QStringLiteral("the subtitles ../../../../../tmp/planted of "
                                             "https://www.example.com/watch?v=Codes are no known language")));
    EXPECT_TRUE(FForm->isEnabled());
}

TEST_F(EximCommandsTest, AnImportOfTenThousandRowsParsesTheSettingsOnceAndSeesTheirChangeOnDisk)
{
    const int videos = 10000;
    // 8 x 8 pictures keep a 10000-video zip small.
    const QString file = LargeExport(FRoot, videos, QSize(8, 8));

    // Changed by another hand since the program read it: the first row reads it again, no row after.
    ChangeSettingsOnDisk(QStringLiteral("22"));
    const qint64 reads = FForm->Session().SettingsManager().ReadCount();
    FForm->ImportFromFile(file);
    ASSERT_EQ(List().Count(), videos);
    // The first row finds the file changed and reads it once; the 9999 rows after it use what was
    // read.
    EXPECT_EQ(FForm->Session().SettingsManager().ReadCount() - reads, 1);
    EXPECT_EQ(FForm->Session().SettingsManager().Settings().PreferedFormatCode, QStringLiteral("22"));
}

TEST_F(EximCommandsTest, AnImportShowsAbortAndStopsSoonAfterItKeepingItsRows)
{
    const int videos = 2000;
    const QString file = LargeExport(FRoot, videos, QSize(84, 47));

    // An unchanged settings.ini is not parsed again, however many rows an import adds.
    const qint64 reads = FForm->Session().SettingsManager().ReadCount();
    FForm->ImportFromFile(file);
    ASSERT_EQ(List().Count(), videos);
    EXPECT_EQ(FForm->Session().SettingsManager().ReadCount() - reads, 0);
    FInteraction.Answers = {IUserInteraction::TAnswer::Yes};
    // Clearing asks for confirmation; the queued Yes lets it empty the list before the second
    // import.
    FForm->C1Click();
    ASSERT_EQ(List().Count(), 0);
    FInteraction.Messages.clear();

    // Abort once some hundred rows are in.
    bool abortEnabled = false;
    int rowsAtAbort = -1;
    QElapsedTimer sinceAbort;
    // Runs on each progress text. It waits for 200 rows, then clicks Abort once; rowsAtAbort set
    // to a value of 0 or more blocks later clicks. It also records whether Abort was enabled.
    TProgressWatch watch(*FForm, [&](const QString&) {
        if (rowsAtAbort >= 0 || List().Count() < 200)
            return;
        auto* abort = FForm->findChild<QPushButton*>(QStringLiteral("AbortBtn"));
        ASSERT_NE(abort, nullptr);
        abortEnabled = abort->isEnabled();
        rowsAtAbort = List().Count();
        sinceAbort.start();
        abort->click();
    });
    FForm->ImportFromFile(file);
    // The time from the click to the return of ImportFromFile, which returns only when the import
    // ends.
    const qint64 stoppedAfter = sinceAbort.elapsed();
    ASSERT_GE(rowsAtAbort, 200) << watch.Texts.join('\n').toStdString();
    EXPECT_TRUE(abortEnabled);
    // The rows already added stay. Some more may come in before the import sees the abort.
    EXPECT_GE(List().Count(), rowsAtAbort) << "the rows added before the abort stay";
    EXPECT_LT(List().Count(), videos);
    EXPECT_LT(stoppedAfter, 10000) << "a generous limit for an end that takes well under a second";
    EXPECT_TRUE(FInteraction.Messages.isEmpty()) << "no message after an abort";
    EXPECT_FALSE(FForm->Progress().IsProgressVisible());
    EXPECT_TRUE(FForm->isEnabled());
    // The last row is V(n - 1), so the kept rows are the file's first n in order, with no gap.
    EXPECT_EQ(Row(List().Count() - 1).TitleText(), QStringLiteral("[00:01:01] V%1").arg(List().Count() - 1));
}

TEST_F(EximCommandsTest, LinksAddedInBatchReadTheSettingsOnceForAllTheirRowsAndAgainOnlyAfterAChange)
{
    ChangeSettingsOnDisk(QStringLiteral("18"));
    const qint64 reads = FForm->Session().SettingsManager().ReadCount();
    FForm->AddVideoLinksInBatch({Link(QStringLiteral("clip1")), Link(QStringLiteral("clip2")),
                                 Link(QStringLiteral("clip3")), Link(QStringLiteral("clip1"))});
    ASSERT_EQ(List().Count(), 4) << LogLines().join('\n').toStdString();
    EXPECT_EQ(FForm->Session().SettingsManager().ReadCount() - reads, 1);
    FInteraction.InputReplies = {Link(QStringLiteral("clip2"))};
    FForm->A2Click();
    ASSERT_EQ(List().Count(), 5);
    // A single link with no change on disk reads nothing new.
    EXPECT_EQ(FForm->Session().SettingsManager().ReadCount() - reads, 1) << "nothing changed on disk";
    // A single link after a change on disk reads them afresh.
    ChangeSettingsOnDisk(QStringLiteral("137"));
    FInteraction.InputReplies = {Link(QStringLiteral("clip3"))};
    FForm->A2Click();
    ASSERT_EQ(List().Count(), 6);
    // One more read after the change, and its value 137 is seen.
    EXPECT_EQ(FForm->Session().SettingsManager().ReadCount() - reads, 2);
    EXPECT_EQ(FForm->Session().SettingsManager().Settings().PreferedFormatCode, QStringLiteral("137"));
}
