// The one zip writer and the one guarded zip reader, on real archives on disk.
#include "base/Utils.ZipReader.h"
#include "base/Utils.ZipWriter.h"

#include "common/FileSizeLimit.h"
#include "common/HandMadeZip.h"
#include "common/TestEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QStringList FilesIn(const QString& Folder)
{
    return QDir(Folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QByteArray RandomBytes(qsizetype Size)
{
    QByteArray bytes(Size, '\0');
    QRandomGenerator generator(42);
    for (char& c : bytes)
        c = static_cast<char>(generator.bounded(256));
    return bytes;
}

class ZipTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FFolder = TTestEnvironment::NewFolder(QStringLiteral("zip"));
        FPath = FFolder + QStringLiteral("/archive.zip");
    }

    QString FFolder;
    QString FPath;
};

TEST_F(ZipTest, WhatTheWriterAddsTheReaderGivesBackInOrderCompressed)
{
    // Larger than what the writer gathers before it writes, and incompressible, so that libzip
    // comes back to the entry's header after its data.
    const QByteArray large = RandomBytes(3 << 20);
    const QDateTime modified = QDateTime::fromSecsSinceEpoch(1700000000);
    int made = 0;
    {
        TZipWriter writer(FPath);
        QString error;
        ASSERT_TRUE(writer.Open(error)) << error.toStdString();
        ASSERT_TRUE(writer.AddBytes(QStringLiteral("version"), "2", error, modified));
        ASSERT_TRUE(writer.AddLazy(
            QStringLiteral("0/vi"),
            [&made] {
                ++made;
                return QByteArray("{\"made\":true}\r\n");
            },
            error));
        ASSERT_TRUE(writer.AddBytes(QStringLiteral("0/ss.jpg"), large, error));
        ASSERT_TRUE(writer.AddBytes(QString::fromUtf8("0/Grüße.txt"), QByteArray(), error));
        EXPECT_EQ(made, 0) << "lazy bytes are made while the archive is written";
        ASSERT_TRUE(writer.Close(error)) << error.toStdString();
    }
    EXPECT_EQ(made, 1);
    EXPECT_EQ(FilesIn(FFolder), QStringList({QStringLiteral("archive.zip")})) << "no temporary file is left";

    TZipReader reader;
    QString error;
    ASSERT_TRUE(reader.Open(FPath, error)) << error.toStdString();
    ASSERT_EQ(reader.Entries().size(), 4u);
    const QStringList names = {QStringLiteral("version"), QStringLiteral("0/vi"), QStringLiteral("0/ss.jpg"),
                               QString::fromUtf8("0/Grüße.txt")};
    const QList<QByteArray> contents = {"2", "{\"made\":true}\r\n", large, QByteArray()};
    for (size_t i = 0; i < reader.Entries().size(); ++i) {
        const TZipReader::TEntry& entry = reader.Entries()[i];
        EXPECT_EQ(entry.Name, names[static_cast<qsizetype>(i)]);
        EXPECT_EQ(entry.Method, TZipReader::kDeflate) << entry.Name.toStdString();
        QByteArray content;
        ASSERT_TRUE(reader.Read(i, content, error)) << error.toStdString();
        EXPECT_EQ(content, contents[static_cast<qsizetype>(i)]) << entry.Name.toStdString();
    }

    // The time given to an entry is kept (zip times count in steps of two seconds).
    EXPECT_LE(std::abs(reader.Entries()[0].Modified.secsTo(modified)), 2);
}

TEST_F(ZipTest, AnArchiveWithoutEntriesIsTheEmptyEndRecordAndReadsAsEmpty)
{
    WriteFile(FPath, "an older archive");
    TZipWriter writer(FPath);
    QString error;
    ASSERT_TRUE(writer.Open(error));
    ASSERT_TRUE(writer.Close(error)) << error.toStdString();
    EXPECT_EQ(ReadFile(FPath), QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
    TZipReader reader;
    ASSERT_TRUE(reader.Open(FPath, error)) << error.toStdString();
    EXPECT_TRUE(reader.Entries().empty());
}

TEST_F(ZipTest, TheWriterRefusesNamesThatWouldPointOutsideTheArchive)
{
    const char* const refused[] = {"../evil", "0/../../evil", "/etc/evil", "C:/evil", "..\\evil", "a\\b", "./a", ""};
    TZipWriter writer(FPath);
    QString error;
    ASSERT_TRUE(writer.Open(error));
    for (const char* name : refused) {
        SCOPED_TRACE(name);
        error.clear();
        EXPECT_FALSE(writer.AddBytes(QString::fromUtf8(name), "x", error));
        EXPECT_FALSE(writer.AddLazy(
            QString::fromUtf8(name), [] { return QByteArray("x"); }, error));
        EXPECT_FALSE(error.isEmpty());
    }
    ASSERT_TRUE(writer.AddBytes(QStringLiteral("0/fine"), "x", error));
    ASSERT_TRUE(writer.Close(error)) << error.toStdString();
    QString readError;
    const std::vector<TReadZipEntry> entries = ReadZip(FPath, readError);
    ASSERT_EQ(readError, QString());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Name, QStringLiteral("0/fine"));
}

TEST_F(ZipTest, AFullDiskKeepsTheOldArchiveAndReportsTheFailure)
{
    WriteFile(FPath, "the archive of yesterday");
    const QByteArray large = RandomBytes(200000);
    QString error;
    {
        TZipWriter writer(FPath);
        ASSERT_TRUE(writer.Open(error));
        ASSERT_TRUE(writer.AddBytes(QStringLiteral("big"), large, error));
        const TFileSizeLimit limit(50000);
        EXPECT_FALSE(writer.Close(error));
    }
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadFile(FPath), QByteArray("the archive of yesterday"));
    EXPECT_EQ(FilesIn(FFolder), QStringList({QStringLiteral("archive.zip")})) << "no temporary file is left";

    // Dropped unwritten: the old file stays as well.
    {
        TZipWriter writer(FPath);
        ASSERT_TRUE(writer.Open(error));
        ASSERT_TRUE(writer.AddBytes(QStringLiteral("big"), large, error));
    }
    EXPECT_EQ(ReadFile(FPath), QByteArray("the archive of yesterday"));
    EXPECT_EQ(FilesIn(FFolder), QStringList({QStringLiteral("archive.zip")}));
}

TEST_F(ZipTest, TheReaderRefusesHostileArchivesBeforeReadingAndCountsWhatComesOut)
{
    using TRefusal = TZipReader::TRefusal;
    struct TCase {
        const char* Name;
        std::vector<TZipEntry> Entries;
        TZipLimits Limits;
        TRefusal Refusal;
        QString Refused;
    };
    TZipLimits few;
    few.MaxEntries = 2;
    TZipLimits small;
    small.MaxEntryBytes = 1000;
    TZipLimits smallTotal;
    smallTotal.MaxTotalBytes = 1500;
    const std::vector<TCase> cases = {
        {"parent folder",
         {{"0/ok", "x"}, {"0/../../evil", "x"}},
         TZipLimits(),
         TRefusal::OutsideFolder,
         "0/../../evil"},
        {"absolute", {{"/tmp/evil", "x"}}, TZipLimits(), TRefusal::OutsideFolder, "/tmp/evil"},
        {"link", {{"0/ss.jpg", "/etc/passwd", true}}, TZipLimits(), TRefusal::Link, "0/ss.jpg"},
        {"too many entries", {{"a", "x"}, {"b", "x"}, {"c", "x"}}, few, TRefusal::TooManyEntries, "3"},
        {"entry too large", {{"a", QByteArray(1001, 'a')}}, small, TRefusal::TooLarge, "a"},
        {"all too large",
         {{"a", QByteArray(1000, 'a')}, {"b", QByteArray(1000, 'b')}},
         smallTotal,
         TRefusal::TooLarge,
         "b"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteZip(FPath, c.Entries);
        TZipReader reader(c.Limits);
        QString error;
        EXPECT_FALSE(reader.Open(FPath, error));
        EXPECT_EQ(reader.Refusal(), c.Refusal);
        EXPECT_EQ(reader.Refused(), c.Refused);
        EXPECT_TRUE(error.contains(c.Refused)) << error.toStdString();
    }

    // An abort while the entries are checked ends the opening without a message.
    WriteZip(FPath, {{"a", "x"}});
    TZipReader reader;
    QString error;
    EXPECT_FALSE(reader.Open(FPath, error, [] { return true; }));
    EXPECT_EQ(error, QString());
    EXPECT_EQ(reader.Refusal(), TRefusal::None);
}

} // namespace
