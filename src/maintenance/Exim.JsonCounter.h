#pragma once

#include "maintenance/Types.EximData.h"

#include <QByteArray>
#include <QString>

// Guards the JSON texts of an export file: counts their values without building anything, so
// that a text whose lists are too long is refused before it costs memory.
class TEximJsonCounter {
public:
    // True when Text is JSON within Limits: every value of the text, and the elements of the
    // video's lists of formats, subtitles and templates. Otherwise false with ErrorMsg, which
    // names Video (its folder in the file) and the limit.
    static bool Check(const QByteArray& Text, const TEximLimits& Limits, const QString& Video, QString& ErrorMsg);
    // False when a text of Size bytes cannot break any limit, so counting it first is wasted: every
    // value begins at a character of its own, so a text holds no more values than bytes.
    static bool MayBreakLimits(qsizetype Size, const TEximLimits& Limits);
};
