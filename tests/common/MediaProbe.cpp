#include "common/MediaProbe.h"
#include "common/WaitFor.h"

#include <QProcess>

QStringList Streams(const QString& Path)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                 QStringLiteral("stream=codec_type,codec_name"), QStringLiteral("-of"), QStringLiteral("csv=p=0"),
                 Path});
    if (!probe.waitForFinished(WaitLimit(60000)) || probe.exitCode() != 0)
        return {QStringLiteral("ffprobe failed: ") + QString::fromUtf8(probe.readAllStandardError())};
    QStringList streams;
    for (const QString& line : QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.trimmed().split(',');
        if (parts.size() == 2)
            streams.append(parts[1] + QLatin1Char(':') + parts[0]);
    }
    return streams;
}
