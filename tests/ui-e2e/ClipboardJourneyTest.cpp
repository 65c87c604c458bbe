// Links copied with xclip on the real X server, as another program copies them, and the real
// program watching the clipboard (or not) and the real yt-dlp reading the loopback site.
#include "AccessibleRun.h"
#include "common/TestEnvironment.h"
#include "common/VideoSite.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// Two runs of one driver: with WatchClipboard=1 the copied links become rows, and without it
// nothing is added.
TEST(ClipboardJourney, ALinkCopiedElsewhereBecomesARowOnlyWhileTheSettingIsOn)
{
    // Without yt-dlp the whole test stops here.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty()) << "yt-dlp is missing";
    TVideoSite site;
    const QStringList links = {site.WatchUrl(QStringLiteral("vid001")), site.WatchUrl(QStringLiteral("vid002")),
                               site.WatchUrl(QStringLiteral("vid003"))};

    QString transcript;
    // Each run gets a new folder, so the second run starts from settings without WatchClipboard.
    EXPECT_EQ(RunAccessible(UserEnvironment(TTestEnvironment::NewFolder(QStringLiteral("clipboard-on")),
                                            QStringLiteral("WatchClipboard=1\n")),
                            QString(), QStringLiteral("drive-clipboard.py"), QStringList{QStringLiteral("on")} + links,
                            transcript),
              0)
        << transcript.toStdString();
    // Each line that a step of the driver prints must appear in the transcript.
    for (const char* line : {"copied: [00:00:04] Loopback Video One",
                             "copied two: ", "own copy left alone: ", "huge text left alone: ", "selected: 4 rows"})
        EXPECT_TRUE(transcript.contains(QLatin1String(line))) << line << "\n" << transcript.toStdString();

    // RunAccessible assigns Transcript again, so the checks after this run see only its output.
    EXPECT_EQ(RunAccessible(UserEnvironment(TTestEnvironment::NewFolder(QStringLiteral("clipboard-off"))), QString(),
                            QStringLiteral("drive-clipboard.py"), QStringList{QStringLiteral("off")} + links,
                            transcript),
              0)
        << transcript.toStdString();
    EXPECT_TRUE(transcript.contains(QStringLiteral("off: nothing added until pasted"))) << transcript.toStdString();
}

} // namespace
