// Videos downloaded before: a finished download goes into archive.txt, rows of its video show the
// mark, and a playlist visited again offers to leave them out before they are read. The real main
// window offscreen, the fake engine as yt-dlp, dialogs answered through the scripted seam.
#include "common/FakeEngineWindowTest.h"
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"
#include "maintenance/Manager.LogList.h"
#include "shell/Main.Session.h"
#include "shell/ui/UI.Main.h"
#include "videolist/ui/UI.VideoItemDelegate.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoListView.h"
#include "videolist/ui/UI.VideoUIItem.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QImage>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

using TPart = TVideoRowLayout::TPart;
using TAnswer = IUserInteraction::TAnswer;

class DownloadedBeforeTest : public TFakeEngineWindowTest {
protected:
    void SetUp() override
    {
        // Starts the window on the fake engine, then writes five dumps pl1 to pl5 for the tests to
        // add. Each dump carries an extractor key, and the archive lines the tests expect, such as
        // "youtube pl1", are built from that key and the id.
        StartWithFakeEngine(QStringLiteral("downloaded-before"));
        // Videos of one audio format, named by the engine as the site's extractor names them.
        for (int i = 1; i <= 5; ++i)
            WriteDump(QStringLiteral("pl%1").arg(i),
                      QStringLiteral(R"({"id":"pl%1","extractor_key":"Youtube","fulltitle":"Title pl%1","duration":5,)"
                                     R"("formats":[{"format_id":"140"}]})")
                          .arg(i));
    }

    static QString Link(const QString& Id) { return QStringLiteral("https://www.youtube.com/watch?v=") + Id; }
    // All ids go in one batch call, and repeats are kept. The first test adds pl1 twice and gets
    // two rows of the same video.
    void AddRows(const QStringList& Ids)
    {
        QStringList links;
        for (const QString& id : Ids)
            links.append(Link(id));
        FForm->AddVideoLinksInBatch(links);
    }
    // Tests write this file directly to seed what was downloaded before, and read it back to see
    // what a finished download added.
    QString ArchiveFile() const { return FForm->Session().Folders().AppDataFolder + QStringLiteral("archive.txt"); }
    // One flag per row, in list order. After pl1 is downloaded, the rows pl1, pl2, pl1 give {true,
    // false, true}.
    QList<bool> Marks() const
    {
        QList<bool> marks;
        for (int i = 0; i < List().Count(); ++i)
            marks.append(Row(i).DownloadedBefore());
        return marks;
    }
    void Download(int RowIndex)
    {
        Row(RowIndex).DownloadBtnClick();
        // A stopped or failed download also ends in tdsFinished, so the state text below is what
        // tells a done download apart. The log is printed when it is not done.
        ASSERT_TRUE(WaitFor([&] { return Row(RowIndex).State() == tdsFinished; }, 20000));
        ASSERT_EQ(Row(RowIndex).StateText(), QStringLiteral("Done")) << LogLines().join('\n').toStdString();
    }
    // The links the information runs of the engine were given since the calls and batch files
    // counted in Since, in order of the links.
    struct TCount {
        qsizetype Calls;
        qsizetype Batches;
    };
    // A snapshot of how many engine calls and batch files there were, so that LinksRead looks only
    // at what came after it.
    TCount Count() const { return {FEngine.Calls().size(), FEngine.Batches().size()}; }
    // Takes the last argument of each later call that has -j and ends in an https link, plus every
    // link of each later batch file. Sorting makes the result the same however the window split
    // the links between single calls and batches.
    QStringList LinksRead(const TCount& Since) const
    {
        QStringList links;
        for (const QStringList& call : FEngine.Calls().mid(Since.Calls))
            if (call.contains(QStringLiteral("-j")) && call.last().startsWith(QStringLiteral("https://")))
                links.append(call.last());
        for (const QStringList& batch : FEngine.Batches().mid(Since.Batches))
            links += batch;
        links.sort();
        return links;
    }
    // Lists a playlist of the ids through "Add Playlist / User".
    void AddPlaylist(const QStringList& Ids)
    {
        // The ids go one per line with a final newline. The engine is told to answer --get-id with
        // that file, and the playlist link is queued as the reply to the input dialog N1Click
        // opens.
        const QString ids = FRoot + QStringLiteral("/ids.txt");
        WriteFile(ids, Ids.join(QLatin1Char('\n')).toUtf8() + '\n');
        SetEngine(QStringLiteral("[--get-id]\nids_file=%1\n").arg(ids));
        FInteraction.InputReplies = {QStringLiteral("https://www.youtube.com/playlist?list=PL")};
        FForm->N1Click();
    }
};

TEST_F(DownloadedBeforeTest, ADoneDownloadIsRememberedAndEveryRowOfItsVideoShowsTheMark)
{
    AddRows({QStringLiteral("pl1"), QStringLiteral("pl2"), QStringLiteral("pl1")});
    ASSERT_EQ(List().Count(), 3);
    EXPECT_EQ(Marks(), QList<bool>({false, false, false}));
    Download(0);
    // The first row is pl1, so its download writes one line built from the extractor key and the
    // id.
    EXPECT_EQ(ReadFile(ArchiveFile()), QByteArray("youtube pl1\n")) << "the line the engines write";
    // Neither the group nor others may read the list of downloaded videos.
    EXPECT_EQ(QFile::permissions(ArchiveFile()) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    EXPECT_EQ(Marks(), QList<bool>({true, false, true}));

    // Added again: the mark at once, and Download works as always.
    AddRows({QStringLiteral("pl1")});
    ASSERT_EQ(List().Count(), 4);
    EXPECT_TRUE(Row(3).DownloadedBefore());
    // The file is removed so that it comes back only if the second download really runs and is not
    // skipped because the video is known.
    QFile::remove(FOutput + QStringLiteral("/Title pl1.m4a"));
    Download(3);
    EXPECT_TRUE(QFileInfo::exists(FOutput + QStringLiteral("/Title pl1.m4a")));
    EXPECT_EQ(ReadFile(ArchiveFile()), QByteArray("youtube pl1\n")) << "a video is remembered once";
    // No call gives the engine the archive option, so the engine never skips a known video; the
    // program keeps the list itself.
    for (const QStringList& call : FEngine.Calls())
        EXPECT_FALSE(call.contains(QStringLiteral("--download-archive"))) << call.join(' ').toStdString();

    // What the user sees and hears of the mark: a tick over the preview, its tooltip, and a text.
    TVideoListView& view = FForm->VideoListView();
    // Scrolls row 3 into view, because the grab below only holds painted, visible rows.
    view.scrollTo(List().index(3));
    const QRect shown = view.PartRect(3, TPart::DownloadedMark);
    ASSERT_TRUE(view.viewport()->rect().contains(shown));
    const QImage image = view.viewport()->grab().toImage();
    // The pixel is compared with the palette's highlight colour rather than a fixed colour, so the
    // check follows the style in use.
    EXPECT_EQ(image.pixelColor(shown.center() + QPoint(0, shown.height() / 3)),
              view.palette().color(QPalette::Highlight));
    QHelpEvent tip(QEvent::ToolTip, shown.center(), view.viewport()->mapToGlobal(shown.center()));
    QCoreApplication::sendEvent(view.viewport(), &tip);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Downloaded before"));
    // Hides the tooltip so that it does not linger into the checks that follow.
    QToolTip::hideText();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(list, nullptr);
    // Collects the names of a row's StaticText children in child order; other roles, such as
    // buttons, are skipped.
    const auto texts = [&](int RowIndex) {
        QStringList names;
        QAccessibleInterface* row = list->child(RowIndex);
        for (int i = 0; i < row->childCount(); ++i)
            if (row->child(i)->role() == QAccessible::StaticText)
                names.append(row->child(i)->text(QAccessible::Name));
        return names;
    };
    EXPECT_EQ(texts(3), QStringList({"[00:00:05] Title pl1", "Downloaded before", "Done"}));
    // An unmarked row has only its title and its state; the mark's text is absent, not empty.
    EXPECT_EQ(texts(1), QStringList({"[00:00:05] Title pl2", "Idle"}));
}

TEST_F(DownloadedBeforeTest, APlaylistOffersToLeaveOutWhatWasDownloadedBeforeItIsRead)
{
    // Two of the five playlist ids are seeded as known, which gives the "2 of these" in the
    // question.
    WriteFile(ArchiveFile(), "youtube pl2\nyoutube pl4\n");
    const struct {
        const char* Case;
        TAnswer Answer;
        QStringList Read;
        QList<bool> Marks;
    } cases[] = {
        {"Yes", TAnswer::Yes, {Link("pl1"), Link("pl3"), Link("pl5")}, {false, false, false}},
        {"No",
         TAnswer::No,
         {Link("pl1"), Link("pl2"), Link("pl3"), Link("pl4"), Link("pl5")},
         {false, true, false, true, false}},
    };
    // Each case clears the list and the messages and queues one answer, so the cases do not see
    // each other's rows or questions.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        FForm->VideoList().Clear();
        FInteraction.Messages.clear();
        FInteraction.Answers = {c.Answer};
        const TCount before = Count();
        AddPlaylist({"pl1", "pl2", "pl3", "pl4", "pl5"});
        ASSERT_EQ(FInteraction.Messages.size(), 1);
        EXPECT_EQ(FInteraction.Messages[0].Text,
                  QStringLiteral("2 of these videos were downloaded before. Leave them out?"));
        EXPECT_EQ(FInteraction.Messages[0].Caption, QStringLiteral("Question"));
        // With Yes, only pl1, pl3 and pl5 reach the engine. With No, all five are read, and the
        // rows of pl2 and pl4 carry the mark.
        EXPECT_EQ(LinksRead(before), c.Read) << "left out before their information is read";
        EXPECT_EQ(List().Count(), c.Read.size());
        EXPECT_EQ(Marks(), c.Marks);
    }

    // Nothing known: nothing is asked.
    FInteraction.Messages.clear();
    AddPlaylist({"pl1", "pl3"});
    EXPECT_TRUE(FInteraction.Messages.isEmpty());
}

TEST_F(DownloadedBeforeTest, KeptRowsComeBackMarkedAndADamagedListIsSetAside)
{
    AddRows({QStringLiteral("pl1"), QStringLiteral("pl2"), QStringLiteral("pl3")});
    // Row 1 is pl2, so the archive then holds pl2 alone.
    Download(1);
    // The engine, given the file by the user, added a video too.
    QFile file(ArchiveFile());
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("youtube pl3\n");
    file.close();
    // The restart brings back the kept rows, and their marks come from the file as it is now: pl2
    // from the download and pl3 from the appended line.
    StartWindow();
    WaitForKeptRows();
    ASSERT_EQ(List().Count(), 3);
    EXPECT_EQ(Marks(), QList<bool>({false, true, true}));

    // A file that is no list of ours is set aside at the next start, with a message; nothing is lost.
    WriteFile(ArchiveFile(), QByteArray("youtube pl1\n\0\0binary", 20));
    FInteraction.Messages.clear();
    StartWindow();
    WaitForKeptRows();
    ASSERT_EQ(List().Count(), 3);
    // The damaged file was moved aside, so no video counts as known, not even pl1, whose line it
    // held.
    EXPECT_EQ(Marks(), QList<bool>({false, false, false}));
    ASSERT_EQ(FInteraction.Messages.size(), 1);
    EXPECT_TRUE(FInteraction.Messages[0].Text.startsWith(
        QStringLiteral("The list of videos downloaded before could not be read: It is not text. It was set aside")));
    EXPECT_EQ(FInteraction.Messages[0].Icon, IUserInteraction::TIcon::Warning);
    const QStringList aside =
        QDir(FForm->Session().Folders().AppDataFolder).entryList({QStringLiteral("archive.txt.broken-*")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    // The set-aside copy keeps every byte, NULs included.
    EXPECT_EQ(ReadFile(FForm->Session().Folders().AppDataFolder + aside.first()),
              QByteArray("youtube pl1\n\0\0binary", 20));
    Download(0);
    // The first download after the damage starts a new list holding only its own line.
    EXPECT_EQ(ReadFile(ArchiveFile()), QByteArray("youtube pl1\n"));
    EXPECT_TRUE(Row(0).DownloadedBefore());
}

TEST_F(DownloadedBeforeTest, WithoutRememberingNothingIsWrittenMarkedOrAsked)
{
    WriteFile(ArchiveFile(), "youtube pl2\n");
    FWindow->ChangeSettings(QStringLiteral("RememberDownloaded=0\n"));
    AddRows({QStringLiteral("pl1"), QStringLiteral("pl2")});
    // Row 0 is pl1, downloaded while remembering is off.
    Download(0);
    EXPECT_EQ(ReadFile(ArchiveFile()), QByteArray("youtube pl2\n"));
    EXPECT_EQ(Marks(), QList<bool>({false, false}));
    FInteraction.Messages.clear();
    AddPlaylist({"pl2", "pl3"});
    EXPECT_TRUE(FInteraction.Messages.isEmpty());
    // Both playlist ids become rows, because nothing was asked: pl1, pl2, pl2, pl3.
    EXPECT_EQ(List().Count(), 4);

    // Remembering again: the rows show what the list holds at once.
    FWindow->ChangeSettings(QString());
    // Rows 1 and 2 are pl2, the seeded line. pl1 stays unmarked because its download happened
    // while remembering was off.
    EXPECT_EQ(Marks(), QList<bool>({false, true, true, false}));
    QString error;
    // Forgetting empties the file and clears every mark at once.
    ASSERT_TRUE(FForm->VideoList().ForgetDownloaded(error)) << error.toStdString();
    EXPECT_EQ(Marks(), QList<bool>({false, false, false, false}));
    EXPECT_EQ(ReadFile(ArchiveFile()), QByteArray());
}

} // namespace
