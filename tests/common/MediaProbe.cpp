#include "common/MediaProbe.h"
#include "common/WaitFor.h"

#include <QProcess>

namespace {

// ffprobe's values of Entries for Path, one per line; false with ffprobe's complaint in Output.
bool Probe(const QString& Path, const QString& Entries, QString& Output)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"), Entries,
                 QStringLiteral("-of"), QStringLiteral("csv=p=0"), Path});
    if (!probe.waitForFinished(WaitLimit(60000)) || probe.exitCode() != 0) {
        Output = QStringLiteral("ffprobe failed: ") + QString::fromUtf8(probe.readAllStandardError());
        return false;
    }
    Output = QString::fromUtf8(probe.readAllStandardOutput());
    return true;
}

} // namespace

QStringList Streams(const QString& Path)
{
    QString output;
    if (!Probe(Path, QStringLiteral("stream=codec_type,codec_name"), output))
        return {output};
    QStringList streams;
    for (const QString& line : output.split('\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.trimmed().split(',');
        if (parts.size() == 2)
            streams.append(parts[1] + QLatin1Char(':') + parts[0]);
    }
    return streams;
}

double DurationSeconds(const QString& Path)
{
    QString output;
    bool ok = false;
    const double seconds = Probe(Path, QStringLiteral("format=duration"), output) ? output.trimmed().toDouble(&ok) : -1;
    return ok ? seconds : -1;
}
