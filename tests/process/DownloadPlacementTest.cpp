#include "DownloadProcessFixture.h"
#include "common/FileSizeLimit.h"

#include <optional>

namespace {

using namespace DownloadProcessTesting;

// The temporary folder and the kept files on another volume than the output folder: a move into
// the output folder copies, which a file size limit makes run out of room, while keeping a file
// is a rename there, which the limit does not touch. Not valid without such a volume.
class TSecondVolume {
public:
    explicit TSecondVolume(const QString& Output)
        : FTemp(kShm + QStringLiteral("/norvan-XXXXXX"))
        , FKept(kShm + QStringLiteral("/norvan-kept-XXXXXX"))
        , FValid(QFileInfo(kShm).isDir() && QStorageInfo(kShm).device() != QStorageInfo(Output).device() &&
                 FTemp.isValid() && FKept.isValid())
    {
    }
    bool Valid() const { return FValid; }
    QString Temp() const { return FTemp.path(); }
    // Made by the process when it needs it.
    QString KeptFiles() const { return FKept.path() + QStringLiteral("/Kept files"); }

private:
    static inline const QString kShm = QStringLiteral("/dev/shm");
    QTemporaryDir FTemp;
    QTemporaryDir FKept;
    bool FValid;
};

TEST_F(DownloadProcessTest, TheOverwriteOptionDecidesAboutAnExistingFile)
{
    struct TCase {
        TOverwrite Overwrite;
        QStringList Existing;
        QStringList Steps;
        QStringList Output;
        QString Changed; // the file that gets the new content
    };
    const QStringList done = {QStringLiteral("state:") + kCopying, QStringLiteral("done:ok:Done")};
    const QList<TCase> cases = {
        {owOverwrite, {"clip.mp4"}, done, {"clip.mp4"}, "clip.mp4"},
        {owAddIndex, {"clip.mp4", "clip_1.mp4"}, done, {"clip.mp4", "clip_1.mp4", "clip_2.mp4"}, "clip_2.mp4"},
        {owAddIndex, {}, done, {"clip.mp4"}, "clip.mp4"},
        {owSkip, {"clip.mp4"}, {"state:" + kCopying, "skipped:"}, {"clip.mp4"}, ""},
        {owSkip, {}, done, {"clip.mp4"}, "clip.mp4"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Overwrite));
        SCOPED_TRACE(c.Existing.join(' ').toStdString());
        FEvents = TEvents();
        QDir(FOutput).removeRecursively();
        QDir().mkpath(FOutput);
        for (const QString& name : c.Existing)
            WriteFile(FOutput + QLatin1Char('/') + name, "old");
        FEngine.SetControl(QString());
        QFile::remove(FEngine.Folder() + QStringLiteral("/calls.log"));
        auto process = MakeProcess(Generate(QStringLiteral("18"), QString()));
        Run(*process, c.Overwrite);

        QStringList steps = Steps();
        if (!steps.isEmpty() && steps.first() == QLatin1String("ui:1"))
            steps = steps.mid(2); // the download itself: ui:1 and its step
        EXPECT_EQ(steps, c.Steps);
        EXPECT_EQ(Files(FOutput), c.Output);
        for (const QString& name : c.Output)
            EXPECT_EQ(ReadFile(FOutput + QLatin1Char('/') + name) == "old", name != c.Changed) << name.toStdString();
        const bool skipped = c.Changed.isEmpty();
        EXPECT_EQ(process->State(), skipped ? tdsSkipped : tdsFinished);
        EXPECT_EQ(FEngine.Calls().isEmpty(), skipped) << "a skip runs nothing";
        if (!skipped) {
            EXPECT_EQ(process->CommandLine().FinalOutputFilePath(), FOutput + QLatin1Char('/') + c.Changed);
        }
        EXPECT_EQ(Files(FTemp), QStringList());
    }
}

// The finished file is the whole download: when it cannot reach the output folder it is kept in
// a folder of the user's own, out of reach of the clean-up of the temporary folder (and of a
// reboot that empties it), and the message says where.
TEST_F(DownloadProcessTest, AFileThatCannotBeMovedIsKeptAndTheMessageNamesIt)
{
    struct TCase {
        const char* Name;
        std::function<void()> Prepare; // after generation
        QString Kept;
    };
    const QString missing = FOutput + QStringLiteral("/missing/deeper");
    const QList<TCase> cases = {
        {"output folder missing", [&]() { FSettings.OutputFolderPath = missing; }, QStringLiteral("clip.mp4")},
        {"target is a folder that cannot be deleted",
         [&]() {
             FSettings.OutputFolderPath = FOutput;
             QDir().mkpath(FOutput + QStringLiteral("/clip.mp4/inside"));
         },
         QStringLiteral("clip_1.mp4")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FEvents = TEvents();
        c.Prepare();
        auto process = MakeProcess(Generate(QStringLiteral("18"), QString()));
        Run(*process);
        const QString kept = FKeptFiles + c.Kept;
        EXPECT_EQ(FEvents.Of(QStringLiteral("done")),
                  QStringList({QStringLiteral("failed:") + TDownloadProcess::kMoveFailed +
                               QStringLiteral(" It was kept as \"%1\".").arg(kept)}));
        EXPECT_TRUE(FEvents.All.last().startsWith(QLatin1String("done:"))) << "the end is the last event";
        EXPECT_GT(QFileInfo(kept).size(), 0) << "the downloaded file is where the message says";
        EXPECT_EQ(process->KeptFile(), kept);
        EXPECT_EQ(QFileInfo(FKeptFiles).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther),
                  QFile::Permissions())
            << "the folder is its owner's alone";
        EXPECT_EQ(Files(FTemp), QStringList()) << "the other temporary files are gone";
        EXPECT_FALSE(QFileInfo(missing).exists());
    }
    EXPECT_TRUE(QFileInfo(FOutput + QStringLiteral("/clip.mp4/inside")).isDir());
}

// A name the file system refuses fails only at the move, after the whole download: titles of many
// bytes per letter are shortened at a letter, keeping the extension, also with an index added;
// control characters do not reach the name.
TEST_F(DownloadProcessTest, LongTitlesAndControlCharactersGiveANameTheFileSystemTakes)
{
    const QString chinese = QString(120, QChar(0x4E2D));  // 360 bytes in UTF-8
    const QString cyrillic = QString(150, QChar(0x0416)); // 300 bytes
    const QString emoji = QString(70, QChar(0xD83D)).replace(QChar(0xD83D), QStringLiteral("\U0001F600"));
    for (const QString& title : {chinese, cyrillic, emoji}) {
        SCOPED_TRACE(title.left(3).toStdString());
        QDir(FOutput).removeRecursively();
        QDir().mkpath(FOutput);
        FTitle = title;
        for (const TOverwrite overwrite : {owOverwrite, owAddIndex}) {
            FEvents = TEvents();
            auto process = MakeProcess(Generate(QStringLiteral("18"), QString()));
            Run(*process, overwrite);
            EXPECT_EQ(FEvents.Of(QStringLiteral("done")), QStringList({QStringLiteral("ok:Done")}));
        }
        const QStringList names = Files(FOutput);
        ASSERT_EQ(names.size(), 2);
        for (const QString& name : names) {
            EXPECT_LE(QFile::encodeName(name).size(), 255);
            EXPECT_TRUE(name.endsWith(QStringLiteral(".mp4")));
            EXPECT_TRUE(
                title.startsWith(name.left(name.indexOf(QLatin1Char('_')) < 0 ? name.size() - 4 : name.indexOf('_'))))
                << "cut between letters";
        }
        EXPECT_TRUE(names.filter(QStringLiteral("_1.mp4")).size() == 1) << names.join(' ').toStdString();
    }

    FEvents = TEvents();
    FTitle = QStringLiteral("line\nbreak\ttab\x01nul");
    FTitle.append(QChar(0));
    FTitle.append(QStringLiteral("end"));
    auto process = MakeProcess(Generate(QStringLiteral("18"), QString()));
    Run(*process);
    EXPECT_EQ(Files(FOutput).filter(QStringLiteral("line")),
              QStringList({QStringLiteral("line_break_tab_nul_end.mp4")}));
}

TEST_F(DownloadProcessTest, AFullDiskDuringTheMoveLeavesNoPartialFileAndKeepsTheDownload)
{
    // A move between two volumes copies; the file size limit makes that copy run out of room.
    const TSecondVolume volume(FOutput);
    if (!volume.Valid())
        GTEST_SKIP() << "needs a second volume";
    FTemp = volume.Temp();
    const QString keptFiles = volume.KeptFiles() + QLatin1Char('/');
    FEngine.SetControl(QStringLiteral("[*]\nsize=200000\n"));
    auto commandLine = Generate(QStringLiteral("18"), QString());
    commandLine->SetKeptFilesFolder(keptFiles);
    auto process = MakeProcess(std::move(commandLine));
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    OnState = [](const QString& State) {
        if (State == kCopying) {
            rlimit small{65536, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &small);
        }
    };
    Run(*process);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    const QString kept = keptFiles + QStringLiteral("clip.mp4");
    EXPECT_EQ(FEvents.Of(QStringLiteral("done")),
              QStringList({QStringLiteral("failed:") + TDownloadProcess::kMoveFailed +
                           QStringLiteral(" It was kept as \"%1\".").arg(kept)}));
    EXPECT_EQ(Files(FOutput), QStringList()) << "no partial copy";
    EXPECT_EQ(Files(FTemp), QStringList());
    EXPECT_EQ(QFileInfo(kept).size(), 200000);
}

TEST_F(DownloadProcessTest, AFileThatAppearsDuringTheDownloadIsKeptWithSkip)
{
    auto process = MakeProcess(Generate(QStringLiteral("18"), QString()));
    OnState = [&](const QString& State) {
        if (State == kCopying)
            WriteFile(FOutput + QStringLiteral("/clip.mp4"), "other");
    };
    Run(*process, owSkip);
    EXPECT_EQ(Steps().mid(2), QStringList({QStringLiteral("state:") + kCopying, QStringLiteral("skipped:")}));
    EXPECT_EQ(ReadFile(FOutput + QStringLiteral("/clip.mp4")), "other");
    EXPECT_EQ(Files(FTemp), QStringList());
}

// The finished file is moved away from the main thread; a row deleted meanwhile (its process
// destroyed) goes at once and hears nothing more, and the move is finished rather than cut off.
TEST_F(DownloadProcessTest, AProcessDestroyedWhileItsFileIsMovedGoesAtOnceAndTheMoveStillEnds)
{
    FEngine.SetControl(QStringLiteral("[*]\nsize=300000\n"));
    auto process = MakeProcess(Generate(QStringLiteral("18"), QString()));
    THeldMoves held(FHost.Moves);
    process->Start(owOverwrite);
    ASSERT_TRUE(WaitFor([&]() { return FHost.Moves.Count() == 1; }, 20000)) << FEvents.All.join('\n').toStdString();
    process.reset();
    EXPECT_FALSE(held.Fired()) << "the process waited for the move";
    EXPECT_EQ(FHost.Moves.Count(), 1) << "the held move goes on without its process";
    EXPECT_EQ(Files(FOutput), QStringList());

    held.Release();
    ASSERT_TRUE(WaitFor([&]() { return FHost.Moves.Count() == 0; }, 20000));
    TWaitLoop::ServeFor(0);
    EXPECT_EQ(FEvents.All.last(), QStringLiteral("state:") + TDownloadProcess::kCopyingTempFile);
    EXPECT_EQ(QFileInfo(FOutput + QStringLiteral("/clip.mp4")).size(), 300000);
    EXPECT_EQ(Files(FTemp), QStringList());
}

// A chapter's file that cannot reach the output folder is kept like the finished file, in the
// user's own folder, and the message says how many and where; the chapters counted as done are
// those in the output folder.
TEST_F(DownloadProcessTest, AChapterFileThatCannotBeMovedIsKeptAndTheMessageNamesIt)
{
    const QString kept = QFileInfo(FKeptFiles).absolutePath();
    const QList<TFFMetadata::TChapter> marks = {
        {0, 10, QStringLiteral("Opening")}, {10, 20, QStringLiteral("Middle")}, {20, 30, QStringLiteral("Ending")}};
    FEngine.SetControl(MarksAsTheFile(marks));
    FSettings.SplitChapters = true;
    struct TCase {
        const char* Name;
        std::function<void()> Prepare; // after generation
        QString Done;
        QStringList Output;
        QStringList Kept;
    };
    const QString missing = FOutput + QStringLiteral("/missing");
    const QList<TCase> cases = {
        {"a chapter's name that cannot be replaced",
         [&]() { QDir().mkpath(FOutput + QStringLiteral("/clip - 02 Middle.m4a/inside")); },
         QStringLiteral("ok:Done: 2 chapter files in \"%1\". 1 chapter file could not be moved to the output folder "
                        "and was kept in \"%2\".")
             .arg(FOutput, kept),
         {QStringLiteral("clip - 01 Opening.m4a"), QStringLiteral("clip - 03 Ending.m4a"), QStringLiteral("clip.m4a")},
         {QStringLiteral("clip - 02 Middle.m4a")}},
        {"no output folder for the finished file either",
         [&]() { FSettings.OutputFolderPath = missing; },
         QStringLiteral("failed:") + TDownloadProcess::kMoveFailed +
             QStringLiteral(" It was kept as \"%1/clip.m4a\". Its 3 chapter files were kept in \"%1\".").arg(kept),
         {},
         {QStringLiteral("clip - 01 Opening.m4a"), QStringLiteral("clip - 02 Middle.m4a"),
          QStringLiteral("clip - 03 Ending.m4a"), QStringLiteral("clip.m4a")}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FEvents = TEvents();
        QDir(FOutput).removeRecursively();
        QDir().mkpath(FOutput);
        QDir(kept).removeRecursively();
        c.Prepare();
        auto process = MakeProcess(Generate(QStringLiteral("140"), QString()));
        Run(*process);
        EXPECT_EQ(FEvents.Of(QStringLiteral("done")), QStringList({c.Done}));
        EXPECT_EQ(Files(FOutput), c.Output);
        EXPECT_EQ(Files(kept), c.Kept);
        for (const QString& name : c.Kept)
            EXPECT_EQ(ReadFile(kept + QLatin1Char('/') + name), TFFMetadata::Text(marks).toUtf8()) << "whole";
        EXPECT_EQ(process->ChapterFiles().size(), c.Output.isEmpty() ? 0 : 2);
        EXPECT_EQ(Files(FTemp), QStringList()) << "nothing of the user's is left where a clean-up takes it";
        FSettings.OutputFolderPath = FOutput;
    }
}

// The output disk fills up while the chapters' files are copied to it (another volume): the
// finished file is there, the chapters' files are kept whole, and no partial copy stays.
TEST_F(DownloadProcessTest, AFullDiskWhileTheChaptersAreCopiedKeepsThemAndSaysWhere)
{
    const TSecondVolume volume(FOutput);
    if (!volume.Valid())
        GTEST_SKIP() << "needs a second volume";
    FTemp = volume.Temp();
    const QString keptFiles = volume.KeptFiles();
    // The finished file is a few hundred bytes, each chapter's over the limit.
    FEngine.SetControl(MarksAsTheFile({{0, 10, QStringLiteral("One")}, {10, 20, QStringLiteral("Two")}}) +
                       QStringLiteral("[.chapter0]\npad=200000\n"));
    FSettings.SplitChapters = true;
    auto commandLine = Generate(QStringLiteral("140"), QString());
    commandLine->SetKeptFilesFolder(keptFiles);
    auto process = MakeProcess(std::move(commandLine));
    std::optional<TFileSizeLimit> full;
    OnState = [&](const QString& State) {
        if (State == kCopying)
            full.emplace(65536);
    };
    Run(*process);
    full.reset();
    EXPECT_EQ(FEvents.Of(QStringLiteral("done")),
              QStringList({QStringLiteral("ok:Done. 2 chapter files could not be moved to the output folder and were "
                                          "kept in \"%1\".")
                               .arg(keptFiles)}));
    EXPECT_EQ(Files(FOutput), QStringList({QStringLiteral("clip.m4a")})) << "no partial copy";
    EXPECT_EQ(Files(keptFiles),
              QStringList({QStringLiteral("clip - 01 One.m4a"), QStringLiteral("clip - 02 Two.m4a")}));
    for (const QString& name : Files(keptFiles))
        EXPECT_GT(QFileInfo(keptFiles + QLatin1Char('/') + name).size(), 200000);
    EXPECT_EQ(Files(FTemp), QStringList());
}

} // namespace
