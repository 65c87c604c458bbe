/*
 * Presents the log list as a flat two-column table (date, message) for Qt views and reads every
 * cell from the list on demand. FRowCount is what the views have been told. The list's Appended
 * and Cleared signals move it forward through insert-row or reset notifications, and data() copes
 * with the list being shorter than FRowCount in between. The level icons are fetched once from the
 * application style, in the order ImageIndex numbers them.
 */
#include "maintenance/ui/UI.LogListModel.h"

#include "maintenance/Manager.LogList.h"

#include <QApplication>
#include <QLocale>
#include <QStyle>
#include <QTextDocument>

// Logs is held by reference and must outlive the model. The rows it already holds are counted at
// once, so no insert is announced for them.
TLogListModel::TLogListModel(const TLogList& Logs, QObject* Parent)
    : QAbstractTableModel(Parent)
    , FLogs(Logs)
    , FRowCount(static_cast<int>(Logs.Count()))
{
    const QStyle* style = QApplication::style();
    // Order matters: ImageIndex returns 0, 1 and 2 for information, error and warning, and those
    // numbers index this array.
    FImageList = {style->standardIcon(QStyle::SP_MessageBoxInformation),
                  style->standardIcon(QStyle::SP_MessageBoxCritical),
                  style->standardIcon(QStyle::SP_MessageBoxWarning)};
    connect(&Logs, &TLogList::Appended, this, &TLogListModel::LogsAppended);
    connect(&Logs, &TLogList::Cleared, this, &TLogListModel::LogsCleared);
}

int TLogListModel::rowCount(const QModelIndex& Parent) const
{
    // A valid parent would be a cell; the table is flat, so only the root has rows.
    return Parent.isValid() ? 0 : FRowCount;
}

int TLogListModel::columnCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : ColumnCount;
}

QVariant TLogListModel::data(const QModelIndex& Index, int Role) const
{
    // A row the list no longer has stays empty.
    if (!checkIndex(Index, CheckIndexOption::IndexIsValid) || Index.row() >= FLogs.Count())
        return QVariant();
    const TLogItem& item = FLogs.Items().at(Index.row());
    switch (Role) {
    case Qt::DisplayRole: return Index.column() == colDate ? DateText(item.Date) : item.Msg;
    // A tool tip guesses rich text, and a message holds outside text (titles, links, engine
    // output): escaped, it shows as written and names no file to load.
    case Qt::ToolTipRole: return Qt::convertFromPlainText(Index.column() == colDate ? DateText(item.Date) : item.Msg);
    case Qt::DecorationRole:
        // Only the date column carries the level icon; the message column shows text alone.
        if (Index.column() == colDate)
            return StateImage(ImageIndex(item.LogType));
        return QVariant();
    case StateImageRole: return ImageIndex(item.LogType);
    default: return QVariant();
    }
}

int TLogListModel::ImageIndex(TLogType LogType)
{
    switch (LogType) {
    case ltError: return 1;
    case ltWarning: return 2;
    default: return 0;
    }
}

QVariant TLogListModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(Section, Orientation, Role);
    switch (Section) {
    case colDate: return tr("Date");
    case colMessage: return tr("Message");
    default: return QVariant();
    }
}

Qt::ItemFlags TLogListModel::flags(const QModelIndex& Index) const
{
    if (!Index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

QString TLogListModel::DateText(const QDateTime& Date)
{
    // One format for the whole date-time, so a time-zone part of the long time format names the
    // entry's own zone.
    const QLocale locale = QLocale::system();
    return locale.toString(Date, locale.dateFormat(QLocale::ShortFormat) + QLatin1Char(' ') +
                                     locale.timeFormat(QLocale::LongFormat));
}

void TLogListModel::LogsAppended()
{
    const int count = static_cast<int>(FLogs.Count());
    // Nothing new reaches the views here, for example a second signal for rows already announced.
    // With FRowCount 10 and 13 entries now, rows 10 to 12 are inserted.
    if (count <= FRowCount)
        return;
    beginInsertRows(QModelIndex(), FRowCount, count - 1);
    FRowCount = count;
    endInsertRows();
}

void TLogListModel::LogsCleared()
{
    beginResetModel();
    // Taken from the list rather than set to 0, so entries appended after the clear and before
    // this signal are counted.
    FRowCount = static_cast<int>(FLogs.Count());
    endResetModel();
}
