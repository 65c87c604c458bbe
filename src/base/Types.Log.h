#pragma once

#include "base/Types.Enums.h"

#include <QDateTime>
#include <QString>

// One line of the in-memory log list that the log window shows.
struct TLogItem {
    QDateTime Date;
    QString Msg;
    TLogType LogType = ltInfo;
};
