#pragma once

#include "base/Types.Log.h"

#include <QList>
#include <QObject>

// The messages meant for the user, in the order they came, without a size limit, lost at exit.
// Only the log window's Clear empties it. Used on the main thread only.
class TLogList : public QObject {
    Q_OBJECT
public:
    explicit TLogList(QObject* Parent = nullptr);

    // Appends an entry stamped with the current local time, with the secrets the log file hides
    // hidden.
    void Add(const QString& Msg, TLogType LogType);
    const QList<TLogItem>& Items() const { return FItems; }
    qsizetype Count() const { return FItems.size(); }
    void Clear();

signals:
    // The entry at Index was appended.
    void Appended(qsizetype Index);
    void Cleared();

private:
    QList<TLogItem> FItems;
};
