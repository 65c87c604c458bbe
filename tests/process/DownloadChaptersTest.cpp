#include "DownloadProcessFixture.h"

namespace {

using namespace DownloadProcessTesting;

using TChapters = QList<TFFMetadata::TChapter>;

// A 30-second video's chapters, as the engine writes them into the file of any part of it.
const TChapters kThreeChapters = {{0, 10.4, QStringLiteral("Opening")},
                                  {10.4, 20, QStringLiteral("Middle: Part")},
                                  {20, 30, QStringLiteral("Ending")}};

// The finished file's chapter marks (read by ffmpeg: the fake one copies the file, which holds
// them) cut it into one file per chapter beside it; the overwrite option applies to each.
TEST_F(DownloadProcessTest, ChaptersOfTheFinishedFileBecomeFilesOfTheirOwnBesideIt)
{
    const QString body = FEngine.Folder() + QStringLiteral("/body");
    WriteFile(body, ";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=10000\ntitle=Opening\n[CHAPTER]\n"
                    "TIMEBASE=1/1000\nSTART=10000\nEND=20000\ntitle=Middle: Part\n[CHAPTER]\nTIMEBASE=1/1000\n"
                    "START=20000\nEND=30000\ntitle=Ending\n");
    FEngine.SetControl(QStringLiteral("[*]\nbody=") + body + QLatin1Char('\n'));
    FSettings.SplitChapters = true;
    const QStringList chapters = {QStringLiteral("clip - 01 Opening.m4a"), QStringLiteral("clip - 02 Middle_ Part.m4a"),
                                  QStringLiteral("clip - 03 Ending.m4a")};
    auto process = MakeProcess(Generate(QStringLiteral("140"), QString()));
    Run(*process);
    EXPECT_EQ(
        Steps(),
        QStringList({QStringLiteral("ui:1"), QStringLiteral("state:Downloading audio [1/1]"),
                     QStringLiteral("state:Reading the chapters"), QStringLiteral("state:Cutting out chapter 1 of 3"),
                     QStringLiteral("state:Cutting out chapter 2 of 3"),
                     QStringLiteral("state:Cutting out chapter 3 of 3"), QStringLiteral("state:") + kCopying,
                     QStringLiteral("done:ok:Done: 3 chapter files in \"%1\".").arg(FOutput)}));
    EXPECT_EQ(Files(FOutput), chapters + QStringList({QStringLiteral("clip.m4a")}));
    EXPECT_EQ(process->ChapterFiles(),
              QStringList({FOutput + QLatin1Char('/') + chapters[0], FOutput + QLatin1Char('/') + chapters[1],
                           FOutput + QLatin1Char('/') + chapters[2]}));
    const QList<QStringList> calls = FEngine.Calls();
    ASSERT_EQ(calls.size(), 5);
    EXPECT_EQ(calls[3].mid(0, 5), QStringList({"-y", "-ss", "10.000", "-t", "10.000"}));
    EXPECT_EQ(Files(FTemp), QStringList());

    // Again beside the files there: each gets its index.
    FEvents = TEvents();
    auto again = MakeProcess(Generate(QStringLiteral("140"), QString()));
    Run(*again, owAddIndex);
    EXPECT_EQ(FEvents.Of(QStringLiteral("done")),
              QStringList({QStringLiteral("ok:Done: 3 chapter files in \"%1\".").arg(FOutput)}));
    EXPECT_TRUE(QFileInfo::exists(FOutput + QStringLiteral("/clip - 02 Middle_ Part_1.m4a")));
    EXPECT_EQ(Files(FOutput).size(), 8);

    // A file without chapters stays one file, and the row is told why.
    FEvents = TEvents();
    FEngine.SetControl(QString());
    auto plain = MakeProcess(Generate(QStringLiteral("140"), QString()));
    Run(*plain);
    EXPECT_EQ(FEvents.Of(QStringLiteral("done")), QStringList({QStringLiteral("ok:Done")}));
    EXPECT_EQ(plain->Notes(), QStringList({TFinishingSteps::kNoChapters}));
    EXPECT_EQ(plain->ChapterFiles(), QStringList());
    EXPECT_EQ(Files(FTemp), QStringList());
}

// The engine writes the whole video's marks into the file of a part: the file gets those of the
// part instead, counted from its start and cut at its end, and the chapters within it alone are
// cut out, each as long as its share.
TEST_F(DownloadProcessTest, APartsFileGetsItsOwnChaptersAndOnlyThoseAreCutOut)
{
    FEngine.SetControl(MarksAsTheFile(kThreeChapters));
    FSettings.SplitChapters = true;
    struct TCase {
        TTimeRange Part;
        TChapters Chapters;
        QStringList Files;
    };
    const QList<TCase> cases = {
        {{12, 22, false},
         {{0, 8, QStringLiteral("Middle: Part")}, {8, 10, QStringLiteral("Ending")}},
         {QStringLiteral("clip - 01 Middle_ Part.m4a"), QStringLiteral("clip - 02 Ending.m4a")}},
        {{5, 15, true},
         {{0, 5.4, QStringLiteral("Opening")}, {5.4, 10, QStringLiteral("Middle: Part")}},
         {QStringLiteral("clip - 01 Opening.m4a"), QStringLiteral("clip - 02 Middle_ Part.m4a")}},
        // To the end of the video, whose length tells where the part ends.
        {{25, -1, false}, {{0, 5, QStringLiteral("Ending")}}, {QStringLiteral("clip - 01 Ending.m4a")}},
        // A chapter of which the part holds less than a second is no chapter of the part.
        {{10, 20, false}, {{0.4, 10, QStringLiteral("Middle: Part")}}, {QStringLiteral("clip - 01 Middle_ Part.m4a")}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Part.Text().toStdString());
        FEvents = TEvents();
        QDir(FOutput).removeRecursively();
        QDir().mkpath(FOutput);
        QFile::remove(FEngine.Folder() + QStringLiteral("/calls.log"));
        auto process = MakeProcess(Generate(QStringLiteral("140"), QString(), nullptr, c.Part), 30);
        Run(*process);
        const int count = static_cast<int>(c.Chapters.size());
        QStringList expected = {QStringLiteral("ui:1"), QStringLiteral("state:Downloading audio [1/1]"),
                                QStringLiteral("state:Reading the chapters"),
                                QStringLiteral("state:Putting the part's chapters into the file")};
        for (int i = 1; i <= count; ++i)
            expected.append(QStringLiteral("state:Cutting out chapter %1 of %2").arg(i).arg(count));
        expected << QStringLiteral("state:") + kCopying
                 << QStringLiteral("done:ok:Done: %1 chapter file%2 in \"%3\".")
                        .arg(count)
                        .arg(count == 1 ? QString() : QStringLiteral("s"), FOutput);
        EXPECT_EQ(Steps(), expected);
        EXPECT_EQ(Files(FOutput), c.Files + QStringList({QStringLiteral("clip.m4a")}));
        // The fake ffmpeg joins its inputs: the file as the engine wrote it, then its new marks.
        EXPECT_TRUE(ReadFile(FOutput + QStringLiteral("/clip.m4a")).endsWith(TFFMetadata::Text(c.Chapters).toUtf8()));
        const QList<QStringList> calls = FEngine.Calls();
        // The download, the reading of its marks, their replacement, the cuts.
        ASSERT_EQ(calls.size(), 3 + count);
        const QStringList& marks = calls[2];
        EXPECT_EQ(marks.mid(marks.size() - 11, 10), QStringList({"-map", "0", "-dn", "-ignore_unknown", "-c", "copy",
                                                                 "-map_metadata", "0", "-map_chapters", "1"}));
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(calls[3 + i].mid(0, 5),
                      QStringList({"-y", "-ss", QString::number(c.Chapters[i].Start, 'f', 3), "-t",
                                   QString::number(c.Chapters[i].End - c.Chapters[i].Start, 'f', 3)}));
        EXPECT_EQ(Files(FTemp), QStringList());
    }
}

// Marks kept in the file without cutting it are the part's own as well; where none lies within
// the part, the file keeps none, nothing is cut and the row says why.
TEST_F(DownloadProcessTest, APartWithoutChaptersOfItsOwnKeepsNoneAndIsNotCut)
{
    struct TCase {
        const char* Name;
        bool Split;
        TChapters Marks;
        QStringList Notes;
        QStringList Tail; // of the step that puts the part's marks into the file, before its output
    };
    const TChapters outside = {{0, 10, QStringLiteral("Opening")}, {25, 30, QStringLiteral("Credits")}};
    const QList<TCase> cases = {
        {"marks kept, none cut", false, kThreeChapters, {}, {"-map_metadata", "0", "-map_chapters", "1"}},
        {"no chapter within the part",
         true,
         outside,
         {TFinishingSteps::kNoChaptersInPart},
         {"copy", "-map_chapters", "-1"}},
        {"no marks", true, {}, {TFinishingSteps::kNoChapters}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FEvents = TEvents();
        QFile::remove(FEngine.Folder() + QStringLiteral("/calls.log"));
        FEngine.SetControl(MarksAsTheFile(c.Marks));
        FSettings.EmbedChapters = true;
        FSettings.SplitChapters = c.Split;
        auto process = MakeProcess(Generate(QStringLiteral("140"), QString(), nullptr, {12, 22, false}), 30);
        Run(*process);
        EXPECT_EQ(FEvents.Of(QStringLiteral("done")), QStringList({QStringLiteral("ok:Done")}));
        EXPECT_EQ(process->Notes(), c.Notes);
        EXPECT_EQ(process->ChapterFiles(), QStringList());
        EXPECT_EQ(Files(FOutput), QStringList({QStringLiteral("clip.m4a")}));
        const QList<QStringList> calls = FEngine.Calls();
        // The download, the reading of its marks, and their replacement where it had any.
        ASSERT_EQ(calls.size(), c.Marks.isEmpty() ? 2 : 3);
        EXPECT_EQ(FEvents.All.contains(QStringLiteral("state:Putting the part's chapters into the file")),
                  !c.Marks.isEmpty());
        if (!c.Tail.isEmpty()) {
            EXPECT_EQ(calls[2].mid(calls[2].size() - 1 - c.Tail.size(), c.Tail.size()), c.Tail);
        }
        EXPECT_FALSE(FEvents.All.join('\n').contains(QStringLiteral("Cutting out")));
        EXPECT_EQ(Files(FTemp), QStringList());
        QFile::remove(FOutput + QStringLiteral("/clip.m4a"));
    }
}

// The engine counts a part first against the whole video, then hands it to ffmpeg, whose
// positions tell how much of the part is there: the bar of each step runs from 0 to 100 % of the
// part, and our own ffmpeg steps count against the part's length as well.
TEST_F(DownloadProcessTest, APartsProgressRunsFromNothingToAllOfThePart)
{
    // One update at a time, as they come from a real download.
    FEngine.SetControl(QStringLiteral("[*]\nsize=3000\nprogress=5\nprogress_delay=5\nduration=10\n"));
    QMap<int, QList<QPair<int, int>>> steps;
    OnProgress = [&](TDownloadProcess& Process, const TProgressData& Data) {
        steps[Process.CommandLine().CommandLineItemIndex()].append({Data.Progress, Data.Total});
    };
    auto process = MakeProcess(Generate(QStringLiteral("137"), QString(), nullptr, {10, 20, false}), 30);
    Run(*process);
    EXPECT_EQ(FEvents.Of(QStringLiteral("done")), QStringList({QStringLiteral("ok:Done")}));
    // A busy machine may hand two of the engine's lines over in one read: what counts is what the
    // user sees, a bar of the part (never of the whole video) that starts low, never goes back and
    // ends at all of it.
    for (const int step : {0, 1}) {
        SCOPED_TRACE(step == 0 ? "audio" : "video");
        const QList<QPair<int, int>> updates = steps.value(step);
        ASSERT_GE(updates.size(), 2);
        EXPECT_LE(updates.first().first, 200);
        EXPECT_EQ(updates.last(), qMakePair(1000, 1000));
        for (qsizetype i = 1; i < updates.size(); ++i) {
            EXPECT_EQ(updates[i].second, 1000);
            EXPECT_GE(updates[i].first, updates[i - 1].first) << "never backwards";
        }
    }
    ASSERT_FALSE(steps.value(2).isEmpty());
    int furthest = -1;
    for (const auto& [progress, total] : steps.value(2)) {
        EXPECT_EQ(total, 10) << "the mux writes the part's ten seconds";
        furthest = std::max(furthest, progress);
    }
    EXPECT_EQ(furthest, 10);
}

} // namespace
