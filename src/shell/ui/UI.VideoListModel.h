#pragma once

#include "model/Types.VideoInfo.h"
#include "shell/ui/UI.VideoUIItem.h"

#include <QAbstractListModel>

#include <memory>
#include <vector>

// The video list: the rows, each with its own video. Row i shows video i and has the item index i.
// A changed row is signalled alone, never the whole list.
class TVideoListModel : public QAbstractListModel {
    Q_OBJECT
public:
    // The rows that download now and their summed speed in bytes per second.
    struct TActiveDownloads {
        int Count = 0;
        qint64 Speed = 0;
    };

    explicit TVideoListModel(QObject* Parent = nullptr);
    ~TVideoListModel() override;

    // DisplayRole and AccessibleTextRole: the title line; AccessibleDescriptionRole: the state text.
    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;

    int Count() const { return static_cast<int>(FRows.size()); }
    TVideoUIItem& Item(int Row) const { return *FRows[static_cast<size_t>(Row)]; }
    TVideoInfo& Info(int Row) const { return Item(Row).Video(); }
    // The row of Item, or -1 when it is no longer in the list (Item may then point nowhere).
    int IndexOf(const TVideoUIItem* Item) const;
    // The row of the item with this serial number, or -1.
    int IndexOfSerial(quint64 Serial) const;

    void Append(std::unique_ptr<TVideoUIItem> Item);
    // Removes row Row (its download process with it) and renumbers the rows after it.
    void Remove(int Row);
    void Clear();
    // Row Row shows something new.
    void RowChanged(int Row);
    TActiveDownloads ActiveDownloads() const;

private:
    std::vector<std::unique_ptr<TVideoUIItem>> FRows;
};
