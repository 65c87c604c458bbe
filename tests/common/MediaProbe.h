#pragma once

#include <QString>
#include <QStringList>

// The streams ffprobe finds in a media file, as "type:codec" in file order ("video:h264").
QStringList Streams(const QString& Path);
// The length in seconds ffprobe reads from a media file's container; -1 when it cannot read one.
double DurationSeconds(const QString& Path);
