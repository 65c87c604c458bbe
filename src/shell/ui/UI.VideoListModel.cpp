#include "shell/ui/UI.VideoListModel.h"

TVideoListModel::TVideoListModel(QObject* Parent)
    : QAbstractListModel(Parent)
{
}

TVideoListModel::~TVideoListModel() = default;

int TVideoListModel::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : Count();
}

QVariant TVideoListModel::data(const QModelIndex& Index, int Role) const
{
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
        if (FRows[i].Item.get() == Item)
            return static_cast<int>(i);
    return -1;
}

int TVideoListModel::IndexOfSerial(quint64 Serial) const
{
    for (size_t i = 0; i < FRows.size(); ++i)
        if (FRows[i].Item->Serial() == Serial)
            return static_cast<int>(i);
    return -1;
}

void TVideoListModel::Append(std::unique_ptr<TVideoUIItem> Item, std::unique_ptr<TVideoInfo> Info)
{
    const int row = Count();
    beginInsertRows(QModelIndex(), row, row);
    Item->SetItemIndex(row);
    FRows.push_back(TRow{std::move(Item), std::move(Info)});
    endInsertRows();
}

void TVideoListModel::Remove(int Row)
{
    if (Row < 0 || Row >= Count())
        return;
    beginRemoveRows(QModelIndex(), Row, Row);
    // Taken out of the list first: destroying the row kills its download, and nothing that
    // happens then may find a half-removed row.
    TRow removed = std::move(FRows[static_cast<size_t>(Row)]);
    FRows.erase(FRows.begin() + Row);
    for (size_t i = static_cast<size_t>(Row); i < FRows.size(); ++i)
        FRows[i].Item->SetItemIndex(static_cast<int>(i));
    endRemoveRows();
    removed.Item.reset();
    removed.Info.reset();
}

void TVideoListModel::Clear()
{
    if (FRows.empty())
        return;
    beginResetModel();
    std::vector<TRow> removed;
    removed.swap(FRows);
    endResetModel();
    // Rows before their videos: a row's download may still ask for its video's length.
    for (TRow& row : removed)
        row.Item.reset();
}

void TVideoListModel::RowChanged(int Row)
{
    if (Row < 0 || Row >= Count())
        return;
    const QModelIndex changed = index(Row);
    emit dataChanged(changed, changed);
}
