/*
 * Asks the ffprobe tool about a media file for tests, waiting up to WaitLimit(60000) milliseconds
 * for each run. Probe fetches chosen entries as bare CSV lines, and ProbeJson fetches streams,
 * format and chapters as JSON. Streams, DurationSeconds, Tags, ChapterTitles and CoverPictures
 * each pick their answer out of one of these outputs. When ffprobe cannot run or rejects the file,
 * the answer is empty or -1; Streams instead returns the complaint as its only item.
 */
#include "common/MediaProbe.h"
#include "common/WaitFor.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

// ffprobe's values of Entries for Path, one per line; false with ffprobe's complaint in Output.
bool Probe(const QString& Path, const QString& Entries, QString& Output)
{
    QProcess probe;
    // "-v error" keeps warnings out of the output. "csv=p=0" drops the section name, so each line
    // holds only the values, separated by commas.
    probe.start(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"), Entries,
                 QStringLiteral("-of"), QStringLiteral("csv=p=0"), Path});
    // A process that fails to start, runs past the limit or exits non-zero counts as a failure.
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
        // ffprobe puts codec_name before codec_type, so "h264,video" becomes "video:h264". Lines
        // without exactly two fields are skipped.
        if (parts.size() == 2)
            streams.append(parts[1] + QLatin1Char(':') + parts[0]);
    }
    return streams;
}

double DurationSeconds(const QString& Path)
{
    QString output;
    bool ok = false;
    // Trimmed output such as "12.345000" gives 12.345. A value that does not parse as a number,
    // such as "N/A", gives -1, as a failed probe does.
    const double seconds = Probe(Path, QStringLiteral("format=duration"), output) ? output.trimmed().toDouble(&ok) : -1;
    return ok ? seconds : -1;
}

namespace {

// ffprobe's answer for Path as JSON: the streams, the format and the chapters.
QJsonObject ProbeJson(const QString& Path)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_streams"),
                 QStringLiteral("-show_format"), QStringLiteral("-show_chapters"), QStringLiteral("-of"),
                 QStringLiteral("json"), Path});
    // An empty object makes the callers find no tags, no chapters and no pictures.
    if (!probe.waitForFinished(WaitLimit(60000)) || probe.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
}

} // namespace

QMap<QString, QString> Tags(const QString& Path)
{
    QMap<QString, QString> tags;
    const QJsonObject format = ProbeJson(Path).value(QStringLiteral("format")).toObject();
    const QJsonObject found = format.value(QStringLiteral("tags")).toObject();
    for (auto tag = found.begin(); tag != found.end(); ++tag)
        tags.insert(tag.key().toLower(), tag.value().toString());
    return tags;
}

QStringList ChapterTitles(const QString& Path)
{
    QStringList titles;
    // A chapter without a title tag gives an empty string, so the list still has one item per
    // chapter.
    for (const QJsonValue& chapter : ProbeJson(Path).value(QStringLiteral("chapters")).toArray())
        titles.append(
            chapter.toObject().value(QStringLiteral("tags")).toObject().value(QStringLiteral("title")).toString());
    return titles;
}

int CoverPictures(const QString& Path)
{
    int pictures = 0;
    // An attached_pic disposition of 1 marks a stream that is an embedded picture, not playable
    // video.
    for (const QJsonValue& stream : ProbeJson(Path).value(QStringLiteral("streams")).toArray())
        if (stream.toObject()
                .value(QStringLiteral("disposition"))
                .toObject()
                .value(QStringLiteral("attached_pic"))
                .toInt() == 1)
            ++pictures;
    return pictures;
}
