#pragma once

#include "base/Types.Enums.h"
#include "model/Types.VideoInfo.h"
#include "videolist/ui/UI.VideoUIItem.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class IProgress;
class IUserInteraction;
class IVideoRowDialogs;
class TBatchModeLaunchManager;
class TEximData;
class TKeptList;
class TKeptRows;
class TSession;
class TSettingsChange;
class TVideoListBatch;
struct TExtractedVideo;

// The list of videos: the rows in the order shown, each owning its video and its download. Row i
// shows video i and has the item index i. It hosts its rows for everything but dialogs (those it
// hands to the window that sets them), runs their batch, keeps them between starts, and tells who
// cares when a download ended. A changed row is signalled alone, never the whole list. It knows no
// window: it runs, and is tested, without one.
class TVideoListModel : public QAbstractListModel {
    Q_OBJECT
public:
    // The rows that download now and their summed speed in bytes per second.
    struct TActiveDownloads {
        int Count = 0;
        qint64 Speed = 0;
    };

    // Nothing of Session is read before its Start has loaded the stores.
    TVideoListModel(TSession& Session, IUserInteraction& Interaction, QObject* Parent = nullptr);
    // Stops a restore of kept rows and writes the kept list's last change, then the rows go (each
    // with its download) before the session's stores they refer to.
    ~TVideoListModel() override;

    // DisplayRole and AccessibleTextRole: the title line; AccessibleDescriptionRole: the state text.
    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;

    TSession& Session() const { return FSession; }
    // What only a window can do for a row; until one is set nothing is asked (the answer is No) and
    // no chooser opens. The window sets itself, and unsets itself when it goes.
    void SetDialogs(IVideoRowDialogs* Dialogs);

    int Count() const { return static_cast<int>(FRows.size()); }
    // The link of the lowest row whose download failed; empty when none did.
    QString LastFailedLink() const;
    TVideoUIItem& Item(int Row) const { return *FRows[static_cast<size_t>(Row)]; }
    TVideoInfo& Info(int Row) const { return Item(Row).Video(); }
    // The row of Item, or -1 when it is no longer in the list (Item may then point nowhere).
    int IndexOf(const TVideoUIItem* Item) const;
    // The row of the item with this serial number, or -1.
    int IndexOfSerial(quint64 Serial) const;

    // Appends the video of an ended extraction as a row with its choices preselected and its
    // picture when the settings show pictures; false with the reason. The row follows the preset
    // of PresetId, or the default one when empty or gone.
    bool AddExtractedVideo(TExtractedVideo Extracted, QString& ErrorMsg, const QString& PresetId = {});
    // Appends a video read from an export file with its picture; the record hands its video over.
    void AddImportedVideo(TEximData& Record);
    // The same for a record of the kept list with the row's state; the row's serial number, or 0
    // when the record holds no video.
    quint64 AddKeptVideo(TEximData& Record);
    void Append(std::unique_ptr<TVideoUIItem> Item);
    // Removes row Row (its download process with it) and renumbers the rows after it.
    void Remove(int Row);
    // Stops every download and empties the list.
    void StopAndClear();
    void Clear();
    // Row Row shows something new.
    void RowChanged(int Row);
    TActiveDownloads ActiveDownloads() const;
    // Every row shows whether its video was downloaded before; or only the rows of Video.
    void ShowDownloadedMarks();
    void ShowDownloadedMarks(const TVideoInfo& Video);

    // The program ends: the batch starts nothing more, and the finished files still on their way to
    // the output folder arrive (behind the progress dialog Progress gives, made only when one is
    // on its way), so that their rows, and with them the kept list, know them as done.
    void Finish(const std::function<IProgress&()>& Progress);
    // Empties the list of videos downloaded before; no row shows the mark then. False with the
    // reason.
    bool ForgetDownloaded(QString& ErrorMsg);

    // The batch: "Download All", the selected rows downloaded at once, Stop All.
    TVideoListBatch& Batch() const { return *FBatch; }
    TBatchModeLaunchManager& BatchModeLaunchManager() const;
    bool IsBatchDownloadMode() const;

    // The list kept between starts (see TKeptRows); null before OpenKeptList.
    TKeptRows& KeptRows() const { return *FKeptRows; }
    TKeptList* KeptList() const;
    // Opens the kept list at start and from then on keeps every change of the list; the names the
    // temporary files of the kept rows' interrupted downloads start with, which the clean-up
    // leaves. The rows come with RestoreKeptRows.
    QStringList OpenKeptList();
    // The names the temporary files of interrupted downloads start with, which rows (shown or still
    // to come from the kept list) may continue.
    QStringList ResumableStubs() const;

signals:
    // The download of row Index ended, once per download, after the row shows how; InBatch: it
    // belonged to a batch, which may have ended with it.
    void DownloadEnded(int Index, TDownloadEnd How, bool InBatch);

private:
    class TRowHost;
    // A row of the video, to be appended as the next row of the list.
    std::unique_ptr<TVideoUIItem> NewRow(std::unique_ptr<TVideoInfo> Video);
    void FollowSettings(const TSettingsChange& Change);

    TSession& FSession;
    std::unique_ptr<TRowHost> FRowHost;
    std::vector<std::unique_ptr<TVideoUIItem>> FRows;
    std::unique_ptr<TVideoListBatch> FBatch;
    std::unique_ptr<TKeptRows> FKeptRows;
};
