#pragma once

#include "base/Types.Enums.h"

#include <QAbstractTableModel>
#include <QIcon>

#include <array>

class TLogList;

// The log window's rows: asks the log list for every cell and keeps nothing of an entry itself.
// It follows the list's signals, so entries appended while the window is open show at once.
class TLogListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TColumn { colDate = 0, colMessage = 1, ColumnCount = 2 };
    // The level icon's position in the image list: 0 information, 1 error, 2 warning.
    static constexpr int StateImageRole = Qt::UserRole;

    explicit TLogListModel(const TLogList& Logs, QObject* Parent = nullptr);

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;

    // Date and time in the user's short date and long time format, as the list and the saved
    // file show them.
    static QString DateText(const QDateTime& Date);
    const QIcon& StateImage(int ImageIndex) const { return FImageList.at(static_cast<std::size_t>(ImageIndex)); }

private:
    static int ImageIndex(TLogType LogType);
    void LogsAppended();
    void LogsCleared();

    const TLogList& FLogs;
    // The row count the views know of; the list itself grows before its signal arrives.
    int FRowCount = 0;
    // Loaded once for all rows.
    std::array<QIcon, 3> FImageList;
};
