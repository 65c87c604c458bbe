#include "process/Process.EngineHeader.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

// The installed engine's own header, from a run that asks the site nothing.
TEST(EngineHeader, TheInstalledEnginesHeaderNamesItsVersionPythonAndFfmpeg)
{
    const QString engine = QStandardPaths::findExecutable(QStringLiteral("yt-dlp"));
    ASSERT_FALSE(engine.isEmpty()) << "yt-dlp is missing";
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(engine,
              {QStringLiteral("-v"), QStringLiteral("--ignore-config"), QStringLiteral("--simulate"), QString()});
    ASSERT_TRUE(run.waitForFinished(60000));
    const TEngineHeader header = TEngineHeader::Read(QString::fromUtf8(run.readAll()).split(QLatin1Char('\n')));
    EXPECT_TRUE(header.Released().isValid()) << header.Version.toStdString();
    EXPECT_FALSE(header.Python.isEmpty());
    EXPECT_FALSE(header.Ffmpeg.isEmpty()) << "ffmpeg is installed beside it";
}
