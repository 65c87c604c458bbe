/*
 * Tests TKeptList, the store that writes the window's video list with each row's state and picture
 * to a file and reads it back, plus the start-up clean-up that spares a kept download's temporary
 * files. The fixture's TRows stands in for the window, and NewStore wires the store's count and
 * row callbacks to it. A test therefore changes FRows first, then tells the store through Changed
 * and waits with SaveAndWait until SaveCount rises. Load always reads through a fresh store, so
 * results come from the file and never from memory. A file that cannot be read whole is moved
 * aside as list.nvf.broken-*, and the kill test drives a separate saver program.
 */
#include "maintenance/Exim.Worker.h"
#include "maintenance/Types.EximData.h"
#include "shell/Main.Startup.h"
#include "shell/Manager.KeptList.h"

#include "common/TestEnvironment.h"
#include "common/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <vector>

#include <signal.h>

namespace {

// GUID-shaped stub used across the tests; the clean-up tests pass it as the only kept stub, so
// files named after it stay and others go.
const QString kStub = QStringLiteral("{0A1B2C3D-4E5F-4061-8293-A4B5C6D7E8F9}");

// A list as the window holds it: videos with the state of their rows.
struct TRows {
    // Three parallel vectors: index i of each belongs to the same row, which is why Add and Clear
    // always touch all three together.
    std::vector<std::unique_ptr<TVideoInfo>> Videos;
    std::vector<TKeptRowState> States;
    std::vector<QByteArray> Pictures;

    void Add(const QString& Title, const TKeptRowState& State = {}, const QByteArray& Picture = {})
    {
        Videos.push_back(std::make_unique<TVideoInfo>());
        Videos.back()->SetTitle(Title);
        // The number is taken after the push, so the first row gets v=1, the second v=2, and every
        // URL in a list is distinct.
        Videos.back()->SetUrl(QStringLiteral("http://127.0.0.1/watch?v=") + QString::number(Videos.size()));
        States.push_back(State);
        Pictures.push_back(Picture);
    }
    void Clear()
    {
        Videos.clear();
        States.clear();
        Pictures.clear();
    }
};

class KeptList : public ::testing::Test {
protected:
    void SetUp() override
    {
        FFolder = TTestEnvironment::NewFolder(QStringLiteral("kept"));
        FPath = FFolder + QStringLiteral("/list.nvf");
    }

    std::unique_ptr<TKeptList> NewStore()
    {
        // Both callbacks capture this and read FRows when called, so rows added after the store
        // exists reach the next save; the fixture must outlive every store it hands out.
        return std::make_unique<TKeptList>(
            FPath, [this] { return static_cast<int>(FRows.Videos.size()); },
            [this](int Index) {
                const auto i = static_cast<size_t>(Index);
                // The second TEximData argument is left empty, as is the row's trailing text; only
                // picture, video and row state vary.
                TKeptList::TRow row{TEximData(FRows.Pictures[i], {}, *FRows.Videos[i]), QString()};
                row.Data.SetRowState(FRows.States[i]);
                return row;
            });
    }

    // Tells the store of a change and waits until the file holds it.
    void SaveAndWait(TKeptList& Store, bool Structural = true)
    {
        // The count is taken before Changed, so the wait needs a save that began after this
        // change, and not just an idle store.
        const int before = Store.SaveCount();
        Store.Changed(Structural);
        ASSERT_TRUE(WaitFor([&] { return !Store.Busy() && Store.SaveCount() > before; }, 20000));
        ASSERT_EQ(Store.LastError(), QString());
    }

    std::vector<TEximData> Load(QString* Notice = nullptr, bool* Whole = nullptr)
    {
        std::vector<TEximData> records;
        QString notice;
        // The bool result tells whether the file was read whole; callers that pass null pointers
        // ignore notice and flag.
        const bool whole = NewStore()->Load(records, notice);
        if (Notice)
            *Notice = notice;
        if (Whole)
            *Whole = whole;
        return records;
    }

    QStringList BrokenFiles() const
    {
        // Set-aside copies lie beside the list with a suffix after "broken-", so this pattern
        // counts only those.
        return QDir(FFolder).entryList({QStringLiteral("list.nvf.broken-*")}, QDir::Files);
    }

    QString FFolder;
    QString FPath;
    TRows FRows;
};

TEST_F(KeptList, RowsComeBackWithTheirStatesChoicesAndPictures)
{
    TKeptRowState done{
        TKeptRowState::TKind::Done, QStringLiteral("Done"), QStringLiteral("/out/ä video.mp4"), 2, {}, {10, 20, true}};
    TKeptRowState failed{TKeptRowState::TKind::Failed, QStringLiteral("HTTP Error 403: Forbidden"), {}, 0, {}};
    // The interrupted row carries kStub, which must survive the round trip unchanged, unlike the
    // stubs in the next test.
    TKeptRowState interrupted{
        TKeptRowState::TKind::Interrupted, QStringLiteral("Interrupted"), {}, 1, kStub, {3725, -1, false}};
    FRows.Add(QStringLiteral("idle"));
    // A non-ASCII title together with binary picture bytes checks that both come back byte for
    // byte.
    FRows.Add(QStringLiteral("done ü"), done, QByteArray("\xFF\xD8\xFF picture", 12));
    FRows.Add(QStringLiteral("failed"), failed);
    FRows.Add(QStringLiteral("interrupted"), interrupted);
    // Format, subtitle choice and subtitle list are set on the first row only and checked after
    // the loop.
    FRows.Videos[0]->SetSelectedFormatIndex(3);
    FRows.Videos[0]->SetSelectedSubtitleIndex(1);
    FRows.Videos[0]->Subtitles() = {{QString(), QStringLiteral("No subtitles"), QString()},
                                    {QStringLiteral("de"), QStringLiteral("German"), QStringLiteral("vtt")}};
    {
        // The store lives in its own scope, so it is gone before Load opens the file.
        auto store = NewStore();
        SaveAndWait(*store);
    }
    bool whole = false;
    const std::vector<TEximData> records = Load(nullptr, &whole);
    EXPECT_TRUE(whole);
    ASSERT_EQ(records.size(), 4u);
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].VideoInfo()->Title(), FRows.Videos[i]->Title());
        ASSERT_TRUE(records[i].RowState().has_value());
        EXPECT_EQ(*records[i].RowState(), FRows.States[i]) << i;
        EXPECT_EQ(records[i].ImageData(), FRows.Pictures[i]);
    }
    EXPECT_EQ(records[0].VideoInfo()->SelectedFormatIndex(), 3);
    EXPECT_EQ(records[0].VideoInfo()->SelectedSubtitleIndex(), 1);
    EXPECT_EQ(records[0].VideoInfo()->Subtitles().size(), 2);
    // Owner-only, as every file of the user's own.
    EXPECT_EQ(QFileInfo(FPath).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
}

TEST_F(KeptList, AStubThatIsNoGuidIsNotTakenFromTheFile)
{
    // Three stubs that are not a bare GUID: a relative path, one with option-like text after it,
    // and kStub followed by a path. Each is saved as is and must load back empty.
    for (const QString& stub :
         {QStringLiteral("../../home/x"), QStringLiteral("{GUID} -o /etc/x"), kStub + QStringLiteral("/../a")}) {
        FRows.Clear();
        FRows.Add(QStringLiteral("video"),
                  {TKeptRowState::TKind::Interrupted, QStringLiteral("Interrupted"), {}, 0, stub});
        auto store = NewStore();
        SaveAndWait(*store);
        const std::vector<TEximData> records = Load();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].RowState()->PartialStub, QString()) << stub.toStdString();
    }
}

// A part is taken from the file only when it is one; anything else is the whole video.
TEST_F(KeptList, APartThatIsNoneComesBackAsTheWholeVideo)
{
    // Each range is invalid in its own way: From after the end, a negative From, or From equal to
    // the end. Each must load back as the default TTimeRange.
    for (const TTimeRange& part : {TTimeRange{30, 10, true}, TTimeRange{-5, 10, false}, TTimeRange{7, 7, false}}) {
        // Labels a failure with the From of the case that caused it.
        SCOPED_TRACE(part.From);
        FRows.Clear();
        FRows.Add(QStringLiteral("video"), {TKeptRowState::TKind::Idle, QString(), {}, 0, {}, part});
        auto store = NewStore();
        SaveAndWait(*store);
        const std::vector<TEximData> records = Load();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].RowState()->Part, TTimeRange());
    }
}

TEST_F(KeptList, AFileThatCannotBeReadIsSetAsideAndTheListStartsEmpty)
{
    struct TCase {
        const char* Name;
        QByteArray Content;
    };
    const TCase cases[] = {
        {"not an archive", QByteArray("this is no zip file at all")},
        {"empty file", QByteArray()},
        {"cut short", QByteArray("PK\x03\x04\x14\x00\x00\x00", 8)},
    };
    for (const TCase& c : cases) {
        // A fresh folder per case, so BrokenFiles sees only this case's set-aside file and no
        // earlier one.
        QDir(FFolder).removeRecursively();
        QDir().mkpath(FFolder);
        WriteFile(FPath, c.Content);
        QString notice;
        bool whole = true;
        const std::vector<TEximData> records = Load(&notice, &whole);
        EXPECT_FALSE(whole) << c.Name;
        EXPECT_TRUE(records.empty()) << c.Name;
        // The list file itself is gone; its bytes now lie only in the one broken-* file checked
        // next.
        EXPECT_FALSE(QFileInfo::exists(FPath)) << c.Name;
        const QStringList broken = BrokenFiles();
        ASSERT_EQ(broken.size(), 1) << c.Name;
        EXPECT_EQ(ReadFile(FFolder + QLatin1Char('/') + broken.first()), c.Content) << c.Name;
        EXPECT_TRUE(notice.contains(broken.first())) << c.Name << ": " << notice.toStdString();
        // The next start finds nothing to complain of.
        EXPECT_TRUE(Load(&notice, &whole).empty());
        EXPECT_TRUE(whole) << c.Name;
        EXPECT_EQ(notice, QString()) << c.Name;
    }
}

TEST_F(KeptList, AFileWithOneBrokenVideoKeepsTheOthersAndIsSetAside)
{
    FRows.Add(QStringLiteral("first"));
    FRows.Add(QStringLiteral("second"));
    {
        auto store = NewStore();
        SaveAndWait(*store);
    }
    // The second video's text is made unreadable inside an otherwise sound archive.
    std::vector<TEximData> records;
    QString error;
    // Reads the just-saved archive directly with the worker so that it can be rebuilt with one
    // entry altered; the check relies on the record count, not on error.
    TEximWorker::ReadFromFile(TEximWorker::kFormatVersion, FPath, records, error);
    ASSERT_EQ(records.size(), 2u);
    std::vector<TEximWorker::TPreparedEntries> entries;
    for (const TEximData& record : records)
        entries.push_back(TEximWorker::Prepare(record));
    // Cut-off JSON makes only the second record's text unreadable, while the archive around it
    // stays sound.
    entries[1].Record = "{\"videoInfo\":";
    QByteArray archive;
    // Re-archived with the same format version, so only that record fails when loaded.
    ASSERT_TRUE(TEximWorker::ArchiveBytes(TEximWorker::kFormatVersion, entries, archive, error)) << error.toStdString();
    WriteFile(FPath, archive);
    QString notice;
    bool whole = true;
    const std::vector<TEximData> loaded = Load(&notice, &whole);
    EXPECT_FALSE(whole);
    // The sound first record is kept, yet the load is not whole and the file is still set aside.
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].VideoInfo()->Title(), QStringLiteral("first"));
    EXPECT_EQ(BrokenFiles().size(), 1);
    EXPECT_FALSE(notice.isEmpty());
}

TEST_F(KeptList, OffWritesNothingAndDeletesTheFile)
{
    FRows.Add(QStringLiteral("video"));
    auto store = NewStore();
    SaveAndWait(*store);
    ASSERT_TRUE(QFileInfo::exists(FPath));
    store->SetEnabled(false);
    // Turning the store off deletes the file at once, with no wait.
    EXPECT_FALSE(QFileInfo::exists(FPath));
    const int saves = store->SaveCount();
    FRows.Add(QStringLiteral("another"));
    // While off, a structural change followed by Flush starts no save, so SaveCount stays where it
    // was.
    store->Changed(true);
    store->Flush();
    EXPECT_FALSE(store->Busy());
    EXPECT_EQ(store->SaveCount(), saves);
    EXPECT_FALSE(QFileInfo::exists(FPath));
    // On again: the list is written at once.
    store->SetEnabled(true);
    ASSERT_TRUE(WaitFor([&] { return !store->Busy() && QFileInfo::exists(FPath); }, 20000));
    // Both rows are in the file, the one added while off included.
    EXPECT_EQ(Load().size(), 2u);
}

TEST_F(KeptList, AnEmptiedListLeavesNoFile)
{
    FRows.Add(QStringLiteral("one"));
    FRows.Add(QStringLiteral("two"));
    auto store = NewStore();
    SaveAndWait(*store);
    ASSERT_TRUE(QFileInfo::exists(FPath));
    FRows.Clear();
    // Saving an emptied list removes the file instead of writing an empty one, so the next load
    // gives no notice.
    SaveAndWait(*store);
    EXPECT_FALSE(QFileInfo::exists(FPath));
    QString notice;
    EXPECT_TRUE(Load(&notice).empty());
    EXPECT_EQ(notice, QString());
}

TEST_F(KeptList, AChangeNotYetWrittenIsWrittenWhenTheStoreEnds)
{
    FRows.Add(QStringLiteral("one"));
    {
        auto store = NewStore();
        SaveAndWait(*store);
        FRows.Add(QStringLiteral("two"));
        store->Changed(true);
        // Within the second after the last save: nothing is written yet.
        EXPECT_TRUE(store->Busy());
    }
    // Destroying the store wrote the pending change: the file holds both rows.
    EXPECT_EQ(Load().size(), 2u);
}

TEST_F(KeptList, ManyChangesInAShortTimeAreFewSaves)
{
    auto store = NewStore();
    FRows.Add(QStringLiteral("first"));
    SaveAndWait(*store);
    const int saves = store->SaveCount();
    // Fifty changes as fast as they come: the store writes once more, not fifty times.
    for (int i = 0; i < 50; ++i) {
        FRows.Add(QStringLiteral("video %1").arg(i));
        // Alternates structural and non-structural changes; both kinds are folded into the same
        // single save.
        store->Changed(i % 2 == 0);
    }
    ASSERT_TRUE(WaitFor([&] { return !store->Busy(); }, 20000));
    // Exactly one save after the first, so fifty changes made no more than one write.
    EXPECT_EQ(store->SaveCount(), saves + 1);
    EXPECT_EQ(Load().size(), 51u);
}

TEST_F(KeptList, TenThousandRowsAreKeptAndReadBack)
{
    // Every third row is Done with its own output file; row 9999 is one of them, as 9999 = 3 ×
    // 3333.
    for (int i = 0; i < 10000; ++i)
        FRows.Add(QStringLiteral("video %1").arg(i), i % 3 == 0 ? TKeptRowState{TKeptRowState::TKind::Done,
                                                                                QStringLiteral("Done"),
                                                                                QStringLiteral("/out/%1.mp4").arg(i),
                                                                                0,
                                                                                {}}
                                                                : TKeptRowState{});
    {
        auto store = NewStore();
        SaveAndWait(*store);
    }
    const std::vector<TEximData> records = Load();
    ASSERT_EQ(records.size(), 10000u);
    // In list order, also past folder "9999" against "10" by name.
    EXPECT_EQ(records[10].VideoInfo()->Title(), QStringLiteral("video 10"));
    EXPECT_EQ(records[9999].VideoInfo()->Title(), QStringLiteral("video 9999"));
    EXPECT_EQ(records[9999].RowState()->OutputFile, QStringLiteral("/out/9999.mp4"));
}

// A real program writes the list again and again and is killed in the middle of a save, as a
// crash would end it: the file then holds one whole round, the last or the one before.
TEST_F(KeptList, AKillDuringTheSaveLeavesTheOldListOrTheNew)
{
    // Enough rows that one save lasts long enough for a kill to land inside it on some attempts.
    constexpr int kRows = 1500;
    int killedMidSave = 0;
    // Five attempts; at least one must land mid-save, as checked after the loop.
    for (int attempt = 0; attempt < 5; ++attempt) {
        QProcess saver;
        // The saver takes the list path and the row count and prints "saving N" before and "saved
        // N" after each round, as the parsing below expects.
        saver.start(QStringLiteral(NORVAN_KEPT_LIST_SAVER_PATH), {FPath, QString::number(kRows)});
        ASSERT_TRUE(saver.waitForStarted(WaitLimit(10000)));
        // Waits for a round after a complete one to begin, then kills at once.
        QByteArray out;
        int saving = -1;
        ASSERT_TRUE(WaitFor(
            [&] {
                out += saver.readAllStandardOutput();
                // The whole output is split again on each poll, and the last matching line wins,
                // so saving ends as the newest round begun.
                for (const QByteArray& line : out.split('\n'))
                    if (line.startsWith("saving ") && line.mid(7).toInt() >= 1 + attempt % 2)
                        saving = line.mid(7).toInt();
                return saving >= 0;
            },
            60000))
            << out.toStdString();
        ::kill(static_cast<pid_t>(saver.processId()), SIGKILL);
        ASSERT_TRUE(saver.waitForFinished(WaitLimit(10000)));
        out += saver.readAllStandardOutput();
        // Begun and not ended: the kill came in the middle of the save. A write that did not end
        // may leave its new file beside the list, never in its place.
        const bool finished = out.contains("saved " + QByteArray::number(saving));
        if (!finished)
            ++killedMidSave;
        // Every other file, hidden ones included, is removed, so each attempt starts with the list
        // alone.
        for (const QString& name : QDir(FFolder).entryList(QDir::Files | QDir::Hidden))
            if (name != QFileInfo(FPath).fileName())
                QFile::remove(FFolder + QLatin1Char('/') + name);

        QString error;
        std::vector<TEximData> records;
        TEximWorker::ReadFromFile(TEximWorker::kFormatVersion, FPath, records, error);
        ASSERT_EQ(error, QString());
        ASSERT_EQ(records.size(), static_cast<size_t>(kRows));
        // The file must hold exactly one whole round: the one being saved if it finished, else the
        // one before.
        const int round = finished ? saving : saving - 1;
        for (const int i : {0, kRows / 2, kRows - 1})
            EXPECT_EQ(records[static_cast<size_t>(i)].VideoInfo()->Title(),
                      QStringLiteral("round %1 video %2").arg(round).arg(i));
        // Removed so the next attempt's saver starts without a list.
        QFile::remove(FPath);
    }
    EXPECT_GT(killedMidSave, 0) << "no kill came in the middle of a save";
}

TEST(KeptListTempFiles, TheCleanUpLeavesTheFilesOfKeptDownloadsAndOnlyThose)
{
    const QString folder = TTestEnvironment::NewFolder(QStringLiteral("clean"));
    const QString other = QStringLiteral("{11111111-2222-4333-8444-555555555555}");
    // Two files of kStub, one of another GUID and one name that is no stub.
    for (const QString& name : {kStub + QStringLiteral(".mp4.part"), kStub + QStringLiteral(".m4a"),
                                other + QStringLiteral(".mp4.part"), QStringLiteral("preview.jpeg")})
        WriteFile(folder + QLatin1Char('/') + name, "x");
    // Only kStub is kept, so the other GUID's file and the preview are the two deleted.
    const TStartup::TClearResult result = TStartup::ClearFolderFiles(folder, QStringLiteral("test"), {kStub});
    EXPECT_EQ(result.Deleted, 2);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              QStringList({kStub + QStringLiteral(".m4a"), kStub + QStringLiteral(".mp4.part")}));
}

TEST(KeptListTempFiles, ACrashedRunsFolderHandsItsKeptFilesOver)
{
    const QString root = TTestEnvironment::NewFolder(QStringLiteral("temp-root"));
    const QString usual = root + QStringLiteral("/NorvanVideoDownloader");
    // The crashed run's folder is the usual name plus a suffix.
    const QString crashed = usual + QStringLiteral("-Ab12Cd");
    QDir().mkpath(usual);
    QDir().mkpath(crashed);
    WriteFile(crashed + QLatin1Char('/') + kStub + QStringLiteral(".mp4.part"), "half a download");
    WriteFile(crashed + QStringLiteral("/{99999999-2222-4333-8444-555555555555}.mp4.part"), "forgotten");
    // The clean-up moves the kept stub's file into the usual folder, then deletes the rest
    // together with the crashed folder.
    TStartup::ClearStaleTempFolders(usual, {kStub}, usual);
    EXPECT_FALSE(QFileInfo::exists(crashed));
    EXPECT_EQ(QDir(usual).entryList(QDir::Files), QStringList({kStub + QStringLiteral(".mp4.part")}));
    // The moved file keeps its content unchanged.
    EXPECT_EQ(ReadFile(usual + QLatin1Char('/') + kStub + QStringLiteral(".mp4.part")), "half a download");
}

} // namespace
