// The list of videos downloaded before, read from and written to real files: as the engines write
// their --download-archive files, damaged ones set aside, appends that keep earlier lines whole.
#include "common/FileSizeLimit.h"
#include "common/TestEnvironment.h"
#include "maintenance/Manager.DownloadArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class DownloadArchiveTest : public ::testing::Test {
protected:
    QString Path() const { return FFolder + QStringLiteral("/archive.txt"); }
    // The archive of the file as a new start reads it.
    TDownloadArchive Loaded(QString* Notice = nullptr) const
    {
        TDownloadArchive archive(Path());
        QString notice;
        archive.Load(notice);
        if (Notice)
            *Notice = notice;
        return archive;
    }
    QStringList SetAside() const
    {
        return QDir(FFolder).entryList({QStringLiteral("archive.txt.broken-*")}, QDir::Files);
    }
    static QFileDevice::Permissions Rights(const QString& File)
    {
        return QFile::permissions(File) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    }

    const QString FFolder = TTestEnvironment::NewFolder(QStringLiteral("archive"));
};

TEST(DownloadArchiveKey, IsTheLineTheEnginesWriteOrNoneForAVideoTheyCannotName)
{
    const struct {
        QString Extractor;
        QString Id;
        QString Key;
    } cases[] = {
        {QStringLiteral("Youtube"), QStringLiteral("dQw4w9WgXcQ"), QStringLiteral("youtube dQw4w9WgXcQ")},
        {QStringLiteral("Generic"), QStringLiteral("Vid-001_A"), QStringLiteral("generic Vid-001_A")},
        {QStringLiteral("BiliBili"), QString::fromUtf8("视频1"), QString::fromUtf8("bilibili 视频1")},
        {QString(), QStringLiteral("abc"), QString()},
        {QStringLiteral("Youtube"), QString(), QString()},
        // A blank, a line end or another control character would split the line or add one.
        {QStringLiteral("Youtube"), QStringLiteral("a b"), QString()},
        {QStringLiteral("Youtube"), QStringLiteral("abc\nyoutube other"), QString()},
        {QStringLiteral("You tube"), QStringLiteral("abc"), QString()},
        {QStringLiteral("Youtube"), QStringLiteral("a\x01"), QString()},
        {QStringLiteral("Youtube"), QString(1100, QLatin1Char('x')), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Id.left(40).toStdString());
        EXPECT_EQ(TDownloadArchive::Key(c.Extractor, c.Id), c.Key);
    }
}

TEST_F(DownloadArchiveTest, ReadsTheLinesAsTheEnginesDo)
{
    // Line ends of either kind, blank lines, blanks around a line, no line end at the end.
    WriteFile(Path(), "youtube dQw4w9WgXcQ\r\n\n  generic vid001  \nyoutube second");
    QString notice;
    const TDownloadArchive archive = Loaded(&notice);
    EXPECT_EQ(notice, QString());
    EXPECT_EQ(archive.Count(), 3);
    for (const char* key : {"youtube dQw4w9WgXcQ", "generic vid001", "youtube second"})
        EXPECT_TRUE(archive.Contains(QLatin1String(key))) << key;
    EXPECT_FALSE(archive.Contains(QStringLiteral("youtube vid001")));
    EXPECT_FALSE(archive.Contains(QString()));
    EXPECT_TRUE(archive.ContainsId(QStringLiteral("vid001")));
    EXPECT_TRUE(archive.ContainsId(QStringLiteral("dQw4w9WgXcQ")));
    EXPECT_FALSE(archive.ContainsId(QStringLiteral("youtube")));
    EXPECT_FALSE(archive.ContainsId(QString()));
}

TEST_F(DownloadArchiveTest, NoFileIsAnEmptyArchiveAndTheFirstLineMakesAFileOnlyItsOwnerReads)
{
    TDownloadArchive archive = Loaded();
    EXPECT_EQ(archive.Count(), 0);
    EXPECT_FALSE(QFileInfo::exists(Path())) << "reading writes nothing";
    QString error;
    ASSERT_TRUE(archive.Add(QStringLiteral("youtube first"), error)) << error.toStdString();
    ASSERT_TRUE(archive.Add(QStringLiteral("generic second"), error)) << error.toStdString();
    ASSERT_TRUE(archive.Add(QStringLiteral("youtube first"), error)) << "known already";
    EXPECT_EQ(ReadFile(Path()), QByteArray("youtube first\ngeneric second\n"));
    EXPECT_EQ(Rights(Path()), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_TRUE(archive.Contains(QStringLiteral("generic second")));
    EXPECT_TRUE(Loaded().Contains(QStringLiteral("generic second"))) << "the next start reads it";
}

TEST_F(DownloadArchiveTest, AnAppendKeepsEveryEarlierLineAndBeginsALineOfItsOwn)
{
    // The engine's file, readable by all, and a line a crash cut off before its end.
    WriteFile(Path(), "youtube engine1\ngeneric torn");
    ASSERT_TRUE(QFile::setPermissions(Path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadGroup | QFileDevice::ReadOther));
    TDownloadArchive archive = Loaded();
    EXPECT_FALSE(archive.ContainsId(QStringLiteral("mine")));
    QString error;
    ASSERT_TRUE(archive.Add(QStringLiteral("youtube mine"), error)) << error.toStdString();
    EXPECT_TRUE(archive.ContainsId(QStringLiteral("mine"))) << "a playlist asked about after the download";
    EXPECT_EQ(ReadFile(Path()), QByteArray("youtube engine1\ngeneric torn\nyoutube mine\n"));
    EXPECT_EQ(Rights(Path()), QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // What another writer appended meanwhile stays; the set keeps what it read and added.
    QFile other(Path());
    ASSERT_TRUE(other.open(QIODevice::Append));
    other.write("youtube byengine\n");
    other.close();
    ASSERT_TRUE(archive.Add(QStringLiteral("youtube later"), error)) << error.toStdString();
    EXPECT_EQ(ReadFile(Path()), QByteArray("youtube engine1\ngeneric torn\nyoutube mine\nyoutube byengine\n"
                                           "youtube later\n"));
    EXPECT_EQ(Loaded().Count(), 5);
}

TEST_F(DownloadArchiveTest, AFullDiskFailsTheAppendWithoutHarmToTheLinesBefore)
{
    WriteFile(Path(), "youtube before\n");
    TDownloadArchive archive = Loaded();
    QString error;
    {
        const TFileSizeLimit full(static_cast<rlim_t>(QFileInfo(Path()).size() + 4));
        EXPECT_FALSE(archive.Add(QStringLiteral("youtube toolong"), error));
    }
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(archive.Contains(QStringLiteral("youtube toolong"))) << "what was not written is not known";
    ASSERT_TRUE(archive.Add(QStringLiteral("youtube after"), error)) << error.toStdString();
    // The cut line ends before the next one begins; it names no video the engines would find.
    EXPECT_EQ(ReadFile(Path()), QByteArray("youtube before\nyout\nyoutube after\n"));
    const TDownloadArchive reread = Loaded();
    EXPECT_TRUE(reread.Contains(QStringLiteral("youtube before")));
    EXPECT_TRUE(reread.Contains(QStringLiteral("youtube after")));
    EXPECT_FALSE(reread.Contains(QStringLiteral("youtube toolong")));
}

TEST_F(DownloadArchiveTest, ADamagedFileIsSetAsideAndTheArchiveStartsEmpty)
{
    const struct {
        const char* Case;
        QByteArray Content;
        qint64 Size;
        const char* Reason;
    } cases[] = {
        {"a NUL byte", QByteArray("youtube a\ngeneric \0b\n", 21), 0, "It is not text."},
        {"not UTF-8", QByteArray("youtube a\n\xff\xfe\x80\n"), 0, "It is not text."},
        {"a line over 1 KB", "youtube a\ngeneric " + QByteArray(1017, 'x') + "\n", 0,
         "A line is longer than 1024 bytes."},
        {"over 50 MB", QByteArray("youtube a\n"), TDownloadArchive::kMaxFileBytes + 1, "It is larger than 50 MB."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        for (const QString& aside : SetAside())
            QFile::remove(FFolder + QLatin1Char('/') + aside);
        WriteFile(Path(), c.Content);
        if (c.Size > 0) {
            QFile file(Path());
            ASSERT_TRUE(file.resize(c.Size)) << "a sparse file";
        }
        const qint64 size = QFileInfo(Path()).size();
        QString notice;
        TDownloadArchive archive = Loaded(&notice);
        EXPECT_EQ(archive.Count(), 0);
        ASSERT_EQ(SetAside().size(), 1);
        const QString aside = FFolder + QLatin1Char('/') + SetAside().first();
        EXPECT_EQ(QFileInfo(aside).size(), size) << "kept whole";
        EXPECT_FALSE(QFileInfo::exists(Path()));
        EXPECT_EQ(notice, QStringLiteral("The list of videos downloaded before could not be read: %1 It was set aside "
                                         "as \"%2\". The list starts empty.")
                              .arg(QLatin1String(c.Reason), aside));
        QString error;
        ASSERT_TRUE(archive.Add(QStringLiteral("youtube new"), error)) << error.toStdString();
        EXPECT_EQ(ReadFile(Path()), QByteArray("youtube new\n"));
    }
}

TEST_F(DownloadArchiveTest, ALineOfExactly1KBIsNoDamage)
{
    const QByteArray line = "generic " + QByteArray(1016, 'x');
    ASSERT_EQ(line.size(), TDownloadArchive::kMaxLineBytes);
    WriteFile(Path(), line + "\r\n");
    QString notice;
    EXPECT_TRUE(Loaded(&notice).Contains(QString::fromLatin1(line)));
    EXPECT_EQ(notice, QString());
    EXPECT_TRUE(SetAside().isEmpty());
}

TEST_F(DownloadArchiveTest, ClearForgetsEveryVideoAndLeavesAnEmptyFileOnlyItsOwnerReads)
{
    WriteFile(Path(), "youtube a\ngeneric b\n");
    TDownloadArchive archive = Loaded();
    QString error;
    ASSERT_TRUE(archive.Clear(error)) << error.toStdString();
    EXPECT_EQ(archive.Count(), 0);
    EXPECT_FALSE(archive.Contains(QStringLiteral("youtube a")));
    EXPECT_FALSE(archive.ContainsId(QStringLiteral("b")));
    EXPECT_EQ(ReadFile(Path()), QByteArray());
    EXPECT_EQ(Rights(Path()), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(Loaded().Count(), 0);
    ASSERT_TRUE(archive.Add(QStringLiteral("youtube a"), error));
    EXPECT_EQ(ReadFile(Path()), QByteArray("youtube a\n"));
}

} // namespace
