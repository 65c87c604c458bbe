// Reading export files and the kept list where memory is short. A program whose address space is
// held to a little more than it needs reads files of every size around the zip reader's limits,
// and tells a file that finds no room as that, never as a damaged one; a kept list that finds no
// room is left as it is and read at the next start. The real program, held to 700 MB, opens an
// export file of eleven videos and keeps them between starts.
#include "common/HandMadeZip.h"
#include "common/KeptListContent.h"
#include "common/ProgramProcess.h"
#include "common/TestEnvironment.h"
#include "common/VideoInfoFixtures.h"
#include "common/WaitFor.h"
#include "maintenance/Exim.Entries.h"
#include "maintenance/Exim.Records.h"
#include "maintenance/Exim.Worker.h"
#include "maintenance/Types.EximData.h"
#include "model/DataAccess.SqliteConnection.h"
#include "model/DataAccess.SqliteQuery.h"
#include "model/Types.VideoInfo.h"
#include "videolist/DataAccess.KeptList.h"
#include "videolist/Manager.KeptListMigration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <sys/resource.h>

namespace {

constexpr qint64 kMiB = qint64(1) << 20;

// Videos with a picture each of the given bytes.
std::vector<TEximRecords::TPreparedEntries> Videos(int Count, qsizetype PictureBytes)
{
    std::vector<TEximRecords::TPreparedEntries> videos;
    for (int i = 0; i < Count; ++i) {
        TVideoInfo info;
        info.SetUrl(QStringLiteral("https://www.example.com/watch?v=%1").arg(i));
        info.SetTitle(QStringLiteral("video %1").arg(i));
        QByteArray picture(PictureBytes, '\0');
        for (qsizetype b = 0; b < picture.size(); ++b)
            picture[b] = static_cast<char>((b * 7919 + i) >> 3);
        videos.push_back(TEximRecords::Prepare(TEximData(picture, {}, info)));
    }
    return videos;
}

// An export file of Count videos of exactly Bytes bytes at FilePath: the pictures, stored as they
// are so that the file grows byte for byte with them, fill it up to a little less, and the
// archive's comment, which its end record states, makes up the rest.
void WriteExportFileOfSize(const QString& FilePath, int Count, qint64 Bytes)
{
    // The entries of a video besides its picture take some hundred bytes.
    const qsizetype picture = (Bytes - 1024 * (Count + 4)) / Count;
    std::vector<TZipEntry> entries = {{kVersionEntry, QByteArray::number(TEximWorker::kFormatVersion)}};
    const std::vector<TEximRecords::TPreparedEntries> videos = Videos(Count, picture);
    for (size_t i = 0; i < videos.size(); ++i) {
        const QString folder = QString::number(i) + QLatin1Char('/');
        entries.push_back({folder + kTemplatesEntry, videos[i].Templates});
        entries.push_back({folder + kImageEntry, videos[i].Image, false, true});
        entries.push_back({folder + kRecordEntry, videos[i].Record});
    }
    WriteZip(FilePath, entries);
    QByteArray archive = ReadFile(FilePath);
    const qsizetype comment = Bytes - archive.size();
    constexpr qsizetype kEndRecord = 22;
    EXPECT_TRUE(comment >= 0 && comment <= 0xFFFF && archive.mid(archive.size() - kEndRecord, 4) == "PK\x05\x06");
    archive[archive.size() - 2] = static_cast<char>(comment & 0xFF);
    archive[archive.size() - 1] = static_cast<char>(comment >> 8);
    archive.append(QByteArray(comment, ' '));
    EXPECT_EQ(archive.size(), Bytes);
    WriteFile(FilePath, archive);
}

// What the reading program printed, by key.
using TOutput = QMap<QString, QString>;

// Runs the reading program. Headroom: megabytes of address space beyond what it uses when it starts
// to read (0: no limit). AllocationLimit: under the sanitizers, which cannot run in a held address
// space, the largest allocation in megabytes that still succeeds (0: any).
TOutput RunReader(qint64 Headroom, const QString& Mode, const QString& File, qint64 ReadWholeMb = 0,
                  int AllocationLimit = 0)
{
    QProcess reader;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (AllocationLimit > 0) {
        QStringList options = {QStringLiteral("allocator_may_return_null=1"),
                               QStringLiteral("max_allocation_size_mb=%1").arg(AllocationLimit)};
        if (!environment.value(QStringLiteral("ASAN_OPTIONS")).isEmpty())
            options.prepend(environment.value(QStringLiteral("ASAN_OPTIONS")));
        environment.insert(QStringLiteral("ASAN_OPTIONS"), options.join(QLatin1Char(':')));
    }
    reader.setProcessEnvironment(environment);
    QStringList args = {QString::number(Headroom), Mode, File};
    if (ReadWholeMb > 0)
        args.append(QString::number(ReadWholeMb));
    reader.start(QStringLiteral(NORVAN_LIMITED_READER_PATH), args);
    EXPECT_TRUE(reader.waitForFinished(WaitLimit(120000)));
    EXPECT_EQ(reader.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    TOutput output;
    for (const QString& line : QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (!line.isEmpty())
            output[line.section(QLatin1Char(' '), 0, 0)] = line.section(QLatin1Char(' '), 1);
    return output;
}

// The file is read in memory taken by its size, whole or in pieces, never by a limit: every file
// around the size up to which it is read whole comes in, and so does a file larger than the room,
// in pieces. A picture that finds no room is told as that.
TEST(ShortMemory, AnExportFileTakesMemoryByItsSizeNeverByALimit)
{
    if (kSanitized)
        GTEST_SKIP() << "the sanitizer's shadow memory cannot live in a held address space";
    struct TCase {
        const char* Name;
        int Videos;
        qint64 Bytes;
        qint64 ReadWholeMb; // 0: the reader's own
        qint64 Headroom;
        QString Error; // empty: every video comes in
    };
    const QString file = TTestEnvironment::NewFolder(QStringLiteral("short-import")) + QStringLiteral("/list.nvf");
    const QString noRoom = QStringLiteral("Not enough memory to read \"%1\".").arg(file);
    const QList<TCase> cases = {
        {"eleven videos, read whole", 11, 256 * 1024, 0, 24, QString()},
        {"one byte under the size read whole", 8, 16 * kMiB - 1, 16, 24, QString()},
        {"the size read whole", 8, 16 * kMiB, 16, 24, QString()},
        {"one byte over it, read in pieces", 8, 16 * kMiB + 1, 16, 24, QString()},
        {"larger than the room, read in pieces", 24, 48 * kMiB, 0, 24, QString()},
        {"a picture larger than the room", 1, 15 * kMiB, 0, 8, noRoom},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteExportFileOfSize(file, c.Videos, c.Bytes);
        const TOutput output = RunReader(c.Headroom, QStringLiteral("import"), file, c.ReadWholeMb);
        EXPECT_EQ(output.value(QStringLiteral("error")), c.Error);
        EXPECT_EQ(output.value(QStringLiteral("videos")), QString::number(c.Error.isEmpty() ? c.Videos : 0));
    }
}

// A kept list that cannot be read for want of memory may be sound: it is not set aside as broken,
// the run writes nothing over it (nor moves list.nvf into a database), and the next start with
// room shows every video. list.nvf finds no room to be read at all; the rows of list.db find none
// as they come (those that came are shown, not kept).
TEST(ShortMemory, AKeptListThatFindsNoRoomIsLeftAsItIsForTheNextStart)
{
    struct TCase {
        const char* Name;
        QString FileName;
        qint64 Headroom; // megabytes; under the sanitizers allocations of 1 MB
        QString Videos;  // kept, as counted when the list is opened
    };
    const TCase cases[] = {
        {"the earlier version's list", TKeptListMigration::FileName(), 8, QStringLiteral("0")},
        {"the database", TKeptListDatabase::FileName(), 24, QStringLiteral("10")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString folder = TTestEnvironment::NewFolder(QStringLiteral("short-kept"));
        const QString file = folder + QLatin1Char('/') + c.FileName;
        if (c.FileName == TKeptListMigration::FileName()) {
            WriteOldKeptList(file, Videos(10, 2 * kMiB));
        } else {
            TKeptListBatch batch;
            const std::vector<TEximRecords::TPreparedEntries> videos = Videos(10, 4 * kMiB);
            for (size_t i = 0; i < videos.size(); ++i)
                batch.Inserted.push_back({static_cast<qint64>(i) + 1, static_cast<qint64>(i) + 1, videos[i], {}});
            TKeptListDatabase database(file);
            database.Open();
            database.Write(batch);
        }
        const auto files = [&folder] { return QDir(folder).entryList(QDir::Files | QDir::Hidden); };
        const QStringList filesBefore = files();
        const QByteArray before = ReadFile(file);

        const TOutput held = kSanitized ? RunReader(0, QStringLiteral("kept"), file, 0, 1)
                                        : RunReader(c.Headroom, QStringLiteral("kept"), file);
        EXPECT_EQ(held.value(QStringLiteral("videos")), c.Videos);
        EXPECT_LT(held.value(QStringLiteral("restored")).toInt(), 10);
        EXPECT_EQ(held.value(QStringLiteral("held")), QStringLiteral("1"));
        EXPECT_TRUE(held.value(QStringLiteral("notice"))
                        .startsWith(QStringLiteral("The list kept from the last run could not be read: Not enough "
                                                   "memory to read \"%1\". It was left as it is")
                                        .arg(file)))
            << held.value(QStringLiteral("notice")).toStdString();
        EXPECT_EQ(ReadFile(file), before) << "the file is untouched, also by the end of the run";
        EXPECT_EQ(files(), filesBefore) << "nothing is set aside, and no database made";

        const TOutput next = RunReader(0, QStringLiteral("kept"), file);
        EXPECT_EQ(next.value(QStringLiteral("restored")), QStringLiteral("10"));
        EXPECT_EQ(next.value(QStringLiteral("held")), QStringLiteral("0"));
        EXPECT_EQ(next.value(QStringLiteral("notice")), QString());
        EXPECT_FALSE(QFileInfo::exists(folder + QLatin1Char('/') + TKeptListMigration::FileName()))
            << "moved into the database";
        EXPECT_EQ(TKeptListContent::Read(folder + QLatin1Char('/')).Records.size(), 10u);
    }
}

// As a user meets it: the program with its address space held to 700 MB, or less (128 MB more than
// it needs once started, which was far too little for the reading of any export file while that
// took memory by its limit), opens an export file of eleven videos named on its command line,
// keeps them, and shows them again at the next start.
TEST(ShortMemory, TheProgramHeldTo700MegabytesOpensElevenVideosAndKeepsThem)
{
    if (kSanitized)
        GTEST_SKIP() << "the sanitizer's shadow memory cannot live in a held address space";
    const QString root = TTestEnvironment::NewFolder(QStringLiteral("short-program"));
    const QString appData = PrepareProgramData(root);
    std::vector<std::unique_ptr<TVideoInfo>> videos;
    std::vector<TEximData> records;
    for (int i = 0; i < 11; ++i) {
        videos.push_back(std::make_unique<TVideoInfo>());
        videos.back()->SetUrl(QStringLiteral("https://www.example.com/watch?v=%1").arg(i));
        videos.back()->SetTitle(QStringLiteral("video %1").arg(i));
        records.emplace_back(EncodedPicture(QSize(320, 180), "jpeg"), std::vector<const TEncodingTemplate*>(),
                             *videos.back());
    }
    const QString file = root + QStringLiteral("/eleven.nvf");
    QString error;
    TEximWorker::WriteToDisk(TEximWorker::kFormatVersion, records, file, error);
    ASSERT_EQ(error, QString());
    // The rows the program keeps; 0 while its database cannot be read beside it.
    const auto keptRows = [&appData] {
        try {
            TSqliteConnection connection;
            connection.Open(appData + TKeptListDatabase::FileName());
            TSqliteQuery query(connection);
            query.Open(QStringLiteral("SELECT count(*) AS Count FROM Rows"));
            return query.FieldAsInt64(QStringLiteral("Count"));
        } catch (const ESqliteError&) {
            return qint64(0);
        }
    };
    const auto forgetLogs = [&] {
        for (const QString& name : QDir(appData).entryList({QStringLiteral("*.nxlog")}))
            QFile::remove(appData + name);
    };

    // What the program needs once started: its peak address space when it has nothing left to do.
    QProcess program;
    program.setProcessEnvironment(ProgramEnvironment(root));
    program.start(QStringLiteral(NORVAN_PROGRAM_PATH), {});
    ASSERT_TRUE(program.waitForStarted(WaitLimit(20000)));
    ASSERT_TRUE(WaitFor(
        [&] {
            const QString log = ProgramLog(appData);
            return log.contains(QStringLiteral("TMainForm.ClearOldBackendOutputs")) &&
                   log.contains(QStringLiteral("JavaScript runtime: "));
        },
        60000));
    const qint64 needKb = StatusKilobytes(program.processId(), "VmPeak");
    ASSERT_GT(needKb, 0);
    program.kill();
    ASSERT_TRUE(program.waitForFinished(WaitLimit(20000)));
    forgetLogs();

    // Imports the file and waits until the list is kept.
    const qint64 limitKb = std::min<qint64>(700 * 1024, needKb + 128 * 1024);
    program.setChildProcessModifier([limitKb] {
        const rlimit limit{static_cast<rlim_t>(limitKb) * 1024, RLIM_INFINITY};
        ::setrlimit(RLIMIT_AS, &limit);
    });
    SCOPED_TRACE(QStringLiteral("held to %1 kB").arg(limitKb).toStdString());
    program.start(QStringLiteral(NORVAN_PROGRAM_PATH), {file});
    ASSERT_TRUE(program.waitForStarted(WaitLimit(20000)));
    ASSERT_TRUE(
        WaitFor([&] { return ProgramLog(appData).contains(QStringLiteral("TMainForm.ImportFromFile ")); }, 120000))
        << ProgramLog(appData).right(3000).toStdString();
    EXPECT_TRUE(ProgramLog(appData).contains(QStringLiteral("TMainForm.ImportFromFile 11 videos added. |")))
        << ProgramLog(appData).right(3000).toStdString();
    ASSERT_TRUE(WaitFor([&] { return keptRows() == 11; }, 60000)) << keptRows();
    program.kill();
    ASSERT_TRUE(program.waitForFinished(WaitLimit(20000)));
    forgetLogs();

    // The next start, which ends once the window shows.
    QProcessEnvironment environment = ProgramEnvironment(root);
    environment.insert(QStringLiteral("NORVAN_QUIT_AFTER_SHOW"), QStringLiteral("1"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(NORVAN_PROGRAM_PATH), {});
    ASSERT_TRUE(program.waitForFinished(WaitLimit(60000)));
    EXPECT_EQ(program.exitCode(), 0);
    const QString log = ProgramLog(appData);
    EXPECT_TRUE(log.contains(QStringLiteral("TMainForm.RestoreKeptList 11 videos kept|"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("could not be read"))) << log.toStdString();
}

} // namespace
