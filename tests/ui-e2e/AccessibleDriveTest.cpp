// The real program on a real X server, driven through the accessibility bus the way a screen
// reader user works it.
#include "AccessibleRun.h"
#include "common/HandMadeZip.h"
#include "common/TestEnvironment.h"
#include "common/VideoSite.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs Driver on the program with the site's first video on the clipboard and the arguments
// Args makes of the site; the transcript, and whether the driver succeeded and the file of the
// video called Title is in the output folder.
bool DownloadJourney(const QString& Folder, const QString& Driver,
                     const std::function<QStringList(const TVideoSite&)>& Args, const QString& Title,
                     QString& Transcript)
{
    EXPECT_FALSE(QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty()) << "yt-dlp is missing";
    TVideoSite site;
    const QString root = TTestEnvironment::NewFolder(Folder);
    const QString output = root + QStringLiteral("/Videos");
    const int result =
        RunAccessible(UserEnvironment(root), site.WatchUrl(QStringLiteral("vid001")), Driver, Args(site), Transcript);
    Transcript += QStringLiteral("\noutput: ") + QDir(output).entryList(QDir::Files).join(QStringLiteral(", "));
    return result == 0 && QFileInfo(output + QLatin1Char('/') + Title + QStringLiteral(".mp4")).size() > 0;
}

TEST(AccessibleDrive, PasteALinkAndDownloadItsRowThroughAtSpi)
{
    QString transcript;
    EXPECT_TRUE(DownloadJourney(
        QStringLiteral("a11y"), QStringLiteral("drive-accessible.py"),
        [](const TVideoSite&) { return QStringList{QStringLiteral("Loopback Video One")}; },
        QStringLiteral("Loopback Video One"), transcript))
        << transcript.toStdString();
    EXPECT_TRUE(transcript.contains(QStringLiteral("done: [00:00:04] Loopback Video One"))) << transcript.toStdString();
}

// Two rows; the list, the second row, Enter and the row's menu by keys synthesized on the X server,
// as a keyboard user works, and the row and the menu's items announced as a screen reader hears them.
TEST(AccessibleDrive, DownloadTheSecondRowByTheKeyboardAlone)
{
    QString transcript;
    QString link;
    EXPECT_TRUE(DownloadJourney(
        QStringLiteral("keys"), QStringLiteral("drive-keyboard.py"),
        [&link](const TVideoSite& Site) {
            link = Site.WatchUrl(QStringLiteral("vid003"));
            return QStringList{QStringLiteral("Loopback Video One"), link, QStringLiteral("Loopback Video Three")};
        },
        QStringLiteral("Site Uploader - Loopback Video Three"), transcript))
        << transcript.toStdString();
    EXPECT_TRUE(transcript.contains(QStringLiteral("focused: [00:00:04] Site Uploader - Loopback Video Three")))
        << transcript.toStdString();
    EXPECT_TRUE(transcript.contains(QStringLiteral("done: [00:00:04] Site Uploader - Loopback Video Three")))
        << transcript.toStdString();
    EXPECT_TRUE(transcript.contains(QStringLiteral("copied: ") + link)) << transcript.toStdString();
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
