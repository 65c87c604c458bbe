/*
 * Checks that links written to a text file come back unchanged and that read and write failures
 * are reported. Write must succeed before the file's bytes and the read-back are compared. A
 * second read of the same file, now UTF-16 text with a byte-order mark, shows that the reader
 * takes the encoding from the mark.
 */
#include "common/TestEnvironment.h"
#include "maintenance/Exim.LinksText.h"

#include <QFile>
#include <QStringEncoder>

#include <gtest/gtest.h>

namespace {

TEST(EximLinksText, LinksWrittenAreReadBackLineByLine)
{
    const QString file = TTestEnvironment::NewFolder(QStringLiteral("links-text")) + QStringLiteral("/links.txt");
    const QStringList links = {QStringLiteral("https://www.example.com/watch?v=a"), QStringLiteral("ünïcode"),
                               QString(), QStringLiteral("last")};
    QString error;
    ASSERT_TRUE(TEximLinksText::Write(file, links, error)) << error.toStdString();
    // Every entry ends in CR LF, the empty one and the last included, so four links give four line
    // breaks.
    EXPECT_EQ(ReadFile(file), QByteArray("https://www.example.com/watch?v=a\r\n\xC3\xBCn\xC3\xAF"
                                         "code\r\n\r\nlast\r\n"));
    QStringList read;
    ASSERT_TRUE(TEximLinksText::Read(file, read, error));
    EXPECT_EQ(read, links) << "a blank line stays, the final line break adds none";

    // A byte-order mark decides the encoding.
    QStringEncoder utf16(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom);
    // A lone CR and a CR LF both end a line, so this text gives three entries, replacing the
    // earlier contents of read.
    WriteFile(file, utf16.encode(QStringLiteral("ä\rb\r\nc")));
    ASSERT_TRUE(TEximLinksText::Read(file, read, error));
    EXPECT_EQ(read, QStringList({"ä", "b", "c"}));
}

TEST(EximLinksText, AFileThatCannotBeOpenedGivesTheUsersMessage)
{
    const QString missing = TTestEnvironment::NewFolder(QStringLiteral("links-missing")) + QStringLiteral("/none.txt");
    // The stale entry shows that a failed Read clears the output list.
    QStringList read = {QStringLiteral("stale")};
    QString error;
    EXPECT_FALSE(TEximLinksText::Read(missing, read, error));
    EXPECT_TRUE(read.isEmpty());
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot open file \"") + missing + QStringLiteral("\". ")))
        << error.toStdString();

    // A list that cannot be written says why.
    const QString blocker = missing + QStringLiteral(".blocker");
    // A plain file standing where a folder should be makes the target path impossible to create.
    WriteFile(blocker, "a file, not a folder");
    EXPECT_FALSE(TEximLinksText::Write(blocker + QStringLiteral("/links.txt"), {QStringLiteral("a")}, error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
