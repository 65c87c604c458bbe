#pragma once

#include <QString>
#include <QStringList>

// The streams ffprobe finds in a media file, as "type:codec" in file order ("video:h264").
QStringList Streams(const QString& Path);
