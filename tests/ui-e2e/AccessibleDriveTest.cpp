// The real program on a real X server, driven through the accessibility bus the way a screen
// reader user works it.
#include "AccessibleRun.h"
#include "common/HandMadeZip.h"
#include "common/TestEnvironment.h"
#include "common/VideoSite.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

TEST(AccessibleDrive, PasteALinkAndDownloadItsRowThroughAtSpi)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty()) << "yt-dlp is missing";
    TVideoSite site;
    const QString root = TTestEnvironment::NewFolder(QStringLiteral("a11y"));
    const QString output = root + QStringLiteral("/Videos");
    QString transcript;
    const int result =
        RunAccessible(UserEnvironment(root), site.WatchUrl(QStringLiteral("vid001")),
                      QStringLiteral("drive-accessible.py"), {QStringLiteral("Loopback Video One")}, transcript);
    EXPECT_EQ(result, 0) << transcript.toStdString();
    EXPECT_TRUE(transcript.contains(QStringLiteral("done: [00:00:04] Loopback Video One"))) << transcript.toStdString();
    EXPECT_GT(QFileInfo(output + QStringLiteral("/Loopback Video One.mp4")).size(), 0) << transcript.toStdString();
}

// Export files made by hand, opened from the command line as a double-click in the file manager
// does: markup in an entry name that, taken for rich text, would make the program read /dev/zero
// without end; markup in a title.
TEST(AccessibleDrive, HostileExportFilesAreShownAsWrittenAndTheProgramStaysSmall)
{
    const QString root = TTestEnvironment::NewFolder(QStringLiteral("hostile"));
    const QString entry = QStringLiteral("<img src=/dev/zero>/../x");
    const QString title = QStringLiteral("<img src=\"/dev/zero\"><b>Clip</b>");
    std::vector<TZipEntry> entries = OneVideoExport(QStringLiteral("Harmless"));
    entries.push_back({entry, "x"});
    const QString entryFile = root + QStringLiteral("/entry.nvf");
    WriteZip(entryFile, entries);
    ASSERT_LT(QFileInfo(entryFile).size(), 2048);
    const QString titleFile = root + QStringLiteral("/title.nvf");
    WriteZip(titleFile, OneVideoExport(title));

    QProcessEnvironment env = UserEnvironment(root);
    env.insert(QStringLiteral("PROGRAM_ARG"), entryFile);
    env.insert(QStringLiteral("RSS_LIMIT_KB"), QString::number(300 * 1024));
    QString transcript;
    const int result =
        RunAccessible(env, QString(), QStringLiteral("drive-outside-text.py"), {entry, titleFile, title}, transcript);
    EXPECT_EQ(result, 0) << transcript.toStdString();
    EXPECT_TRUE(transcript.contains(QStringLiteral("refused: The file is not a valid export file: the entry \"") +
                                    entry + QLatin1Char('"')))
        << transcript.toStdString();
    EXPECT_TRUE(transcript.contains(QStringLiteral("row: [00:00:00] ") + title)) << transcript.toStdString();
}

} // namespace
