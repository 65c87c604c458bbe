#pragma once

#include <QByteArray>
#include <QString>

// The entries of an export file: "version" at the top, the others in each video's folder, and
// the end of every JSON line. "st" only the kept list has.
inline const QString kVersionEntry = QStringLiteral("version");
inline const QString kImageEntry = QStringLiteral("ss.jpg");
inline const QString kTemplatesEntry = QStringLiteral("et");
inline const QString kRecordEntry = QStringLiteral("vi");
inline const QString kStateEntry = QStringLiteral("st");
inline const QByteArray kLineEnd = QByteArrayLiteral("\r\n");
