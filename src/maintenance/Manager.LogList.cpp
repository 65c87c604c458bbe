#include "maintenance/Manager.LogList.h"

#include "base/Utils.Logger.h"

TLogList::TLogList(QObject* Parent)
    : QObject(Parent)
{
}

void TLogList::Add(const QString& Msg, TLogType LogType)
{
    // Shown and saved by the user, and written to the log file too: the same secrets stay hidden.
    FItems.append(TLogItem{QDateTime::currentDateTime(), TLogger::Instance().Masked(Msg), LogType});
    emit Appended(FItems.size() - 1);
}

void TLogList::Clear()
{
    FItems.clear();
    emit Cleared();
}
