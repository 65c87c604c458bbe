#include "maintenance/Manager.LogList.h"

TLogList::TLogList(QObject* Parent)
    : QObject(Parent)
{
}

void TLogList::Add(const QString& Msg, TLogType LogType)
{
    FItems.append(TLogItem{QDateTime::currentDateTime(), Msg, LogType});
    emit Appended(FItems.size() - 1);
}

void TLogList::Clear()
{
    FItems.clear();
    emit Cleared();
}
