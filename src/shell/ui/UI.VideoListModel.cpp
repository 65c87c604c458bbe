/*
 * Provides a flat Qt list model over rows it owns. Append and Remove keep each row's item index
 * equal to its position. Every change is wrapped in Qt's begin and end insert, remove or reset
 * calls, so attached views stay in step.
 */
#include "shell/ui/UI.VideoListModel.h"

TVideoListModel::TVideoListModel(QObject* Parent)
    : QAbstractListModel(Parent)
{
}

TVideoListModel::~TVideoListModel() = default;

int TVideoListModel::rowCount(const QModelIndex& Parent) const
{
    // The list is flat: a valid parent has no children.
    return Parent.isValid() ? 0 : Count();
}

QVariant TVideoListModel::data(const QModelIndex& Index, int Role) const
{
    // This rejects indexes that are out of range or belong to another model.
    if (!checkIndex(Index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const TVideoUIItem& item = Item(Index.row());
    switch (Role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return item.TitleText();
    case Qt::AccessibleDescriptionRole: return item.StateText();
    default: return QVariant();
    }
}

int TVideoListModel::IndexOf(const TVideoUIItem* Item) const
{
    // Compared, never followed: the row may be gone, and the pointer with it.
    for (size_t i = 0; i < FRows.size(); ++i)
        if (FRows[i].get() == Item)
            return static_cast<int>(i);
    return -1;
}

int TVideoListModel::IndexOfSerial(quint64 Serial) const
{
    for (size_t i = 0; i < FRows.size(); ++i)
        if (FRows[i]->Serial() == Serial)
            return static_cast<int>(i);
    return -1;
}

void TVideoListModel::Append(std::unique_ptr<TVideoUIItem> Item)
{
    const int row = Count();
    // The new row goes at the end: with 3 rows it becomes row 3.
    beginInsertRows(QModelIndex(), row, row);
    // The index is set before the row is stored, so row i has item index i.
    Item->SetItemIndex(row);
    FRows.push_back(std::move(Item));
    endInsertRows();
}

void TVideoListModel::Remove(int Row)
{
    if (Row < 0 || Row >= Count())
        return;
    beginRemoveRows(QModelIndex(), Row, Row);
    // Taken out of the list first: destroying the row kills its download, and nothing that
    // happens then may find a half-removed row.
    std::unique_ptr<TVideoUIItem> removed = std::move(FRows[static_cast<size_t>(Row)]);
    FRows.erase(FRows.begin() + Row);
    // Every later row is renumbered: removing row 1 of 4 makes rows 2 and 3 into rows 1 and 2.
    for (size_t i = static_cast<size_t>(Row); i < FRows.size(); ++i)
        FRows[i]->SetItemIndex(static_cast<int>(i));
    endRemoveRows();
    // The row is destroyed only after endRemoveRows, so views have already dropped it.
    removed.reset();
}

void TVideoListModel::Clear()
{
    if (FRows.empty())
        return;
    beginResetModel();
    std::vector<std::unique_ptr<TVideoUIItem>> removed;
    // As in Remove, the rows are destroyed only after the reset has been reported.
    removed.swap(FRows);
    endResetModel();
    removed.clear();
}

void TVideoListModel::RowChanged(int Row)
{
    if (Row < 0 || Row >= Count())
        return;
    const QModelIndex changed = index(Row);
    emit dataChanged(changed, changed);
}

TVideoListModel::TActiveDownloads TVideoListModel::ActiveDownloads() const
{
    TActiveDownloads active;
    for (const auto& row : FRows) {
        if (row->State() == tdsDownloading) {
            ++active.Count;
            // Only rows in the downloading state are counted and add their speed.
            active.Speed += row->DownloadSpeed();
        }
    }
    return active;
}
