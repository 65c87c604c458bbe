#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The streams ffprobe finds in a media file, as "type:codec" in file order ("video:h264").
QStringList Streams(const QString& Path);
// The length in seconds ffprobe reads from a media file's container; -1 when it cannot read one.
double DurationSeconds(const QString& Path);
// The container's tags ("title", "artist", ...; names in lower case); empty when it cannot be read.
QMap<QString, QString> Tags(const QString& Path);
// The titles of the file's chapters, in order.
QStringList ChapterTitles(const QString& Path);
// How many pictures the file carries as its cover (attached picture streams).
int CoverPictures(const QString& Path);
