#pragma once

#include "maintenance/Types.EximData.h"
#include "videolist/DataAccess.KeptList.h"
#include "videolist/Threads.KeptListRestore.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class TKeptListSaveThread;

// The list kept between starts: list.db in the per-user folder (see TKeptListDatabase), one row of
// a table per row of the list, written by a worker in one transaction per save. A save comes at
// most once a second and writes only what changed since the last: rows that went, new rows with
// their pictures, rows whose choices or state changed, places that moved. The rows of the list
// are known by their serial numbers, the kept ones by their ids.
//
// At start Open reads only the order of the kept rows and the temporary files of their interrupted
// downloads; Restore then hands the rows out a page at a time, read and parsed by workers, while
// the window already shows. The owner tells the store of every change of the list.
class TKeptList : public QObject {
    Q_OBJECT
public:
    // One row as the store asks for it: the record for an export with its state, and the file of
    // the picture when the record does not hold its bytes.
    struct TRow {
        TEximData Data;
        QString ImageFile;
    };
    using TCount = std::function<int()>;
    using TSerialAt = std::function<quint64(int Index)>;
    using TRowAt = std::function<TRow(int Index)>;
    // Appends a kept video to the list as its next row; the row's serial number, or 0 when the
    // video was left out.
    using TTake = std::function<quint64(TEximData&& Record)>;

    static constexpr int kMinInterval = 1000;
    static constexpr int kSliceMs = 4;
    // Threads that read the kept rows at start, at most.
    static constexpr int kReaders = 2;

    // Folder: the per-user folder, with a separator at its end.
    TKeptList(const QString& Folder, TCount Count, TSerialAt SerialAt, TRowAt RowAt, QObject* Parent = nullptr);
    // Stops a restore (the rows not shown yet stay kept) and writes a change not yet written, on
    // this thread.
    ~TKeptList() override;
    TKeptList(const TKeptList&) = delete;
    TKeptList& operator=(const TKeptList&) = delete;

    const QString& FilePath() const { return FFilePath; }

    // Opens the kept list and reads how many rows it holds and the stubs of their interrupted
    // downloads, not more: the order of the rows is read when they are first needed. A list.nvf of
    // an earlier version moves into it first, once (see TKeptListMigration). A database that cannot
    // be opened or read is set aside as "list.db.broken-<time>" and the list starts empty. A
    // database or a list.nvf that found no room in memory is no broken one, nor a list.nvf the
    // database could not take: it is left as it is, no row is taken, and the store holds it
    // (writes and deletes nothing) for the rest of the run. Notice says what the user is told, and
    // the result is false when there is something.
    bool Open(QString& Notice);
    // The kept list is left alone until the next start: it could not be read for want of memory,
    // or the earlier version's list could not move in.
    bool Held() const { return FLeftForNextStart; }
    // The kept rows not handed out yet, and the names the temporary files of their interrupted
    // downloads start with.
    int PendingCount() const;
    QStringList PendingStubs() const;
    // Hands the kept rows to Take, in order, a page at a time, as a worker reads them; events are
    // served between the pages (and may be within a call of Take: the next page then waits). At the
    // end RestoreEnded says what could not be read: the database is then set aside and what the
    // list shows is kept anew, or, when memory was short, left as it is for the next start.
    void Restore(TTake Take);
    bool Restoring() const { return !FReaders.empty(); }

    // Off: nothing is written and the kept files are deleted. On: the list is written soon.
    void SetEnabled(bool Value);
    bool Enabled() const { return FEnabled; }

    // Row Index changed in what is kept of it: a choice, or its state.
    void RowChanged(int Index);
    // Rows were added to the list or removed from it.
    void ListChanged();
    // The list was emptied: the kept rows not handed out yet go as well.
    void Cleared();
    // Writes every pending change now, on this thread (shutdown), also those that came while a
    // save was being prepared or written.
    void Flush();

    // Whether a change waits, is being prepared or is being written.
    bool Busy() const;
    // Saves written since the start, and why the last one failed (empty when it succeeded).
    int SaveCount() const { return FSaveCount; }
    const QString& LastError() const { return FLastError; }

signals:
    // A save ended; Error is empty on success.
    void Saved(const QString& Error);
    // A save failed for a reason not told since the last save that succeeded (a full disk fails
    // every save alike).
    void SaveFailed(const QString& Error);
    // The restore ended; Notice tells the user what could not be read, and is empty when all could.
    void RestoreEnded(const QString& Notice);

private:
    // A row whose entries a save needs: a new one, or one that changed.
    struct TWork {
        quint64 Serial = 0;
        int Index = 0;
        qint64 Id = 0;
        qint64 Position = 0;
        bool New = false;
    };
    // What the database holds once the batch in flight is committed.
    struct TInFlight {
        bool Cleared = false;
        std::vector<qint64> Deleted;
        std::vector<std::pair<qint64, qint64>> Placed;
        std::vector<std::pair<quint64, int>> Changed;
    };

    void Schedule();
    void BeginSave();
    // The order of the list against what the database holds: rows that went, new rows, places.
    void Compare(std::vector<TWork>& Work);
    void PrepareSlice();
    bool PrepareWork(const TWork& Work);
    void StartWriting();
    void Written();
    // Waits for the batch in flight and takes its result.
    void FinishWriting();
    void ReportError(const QString& Error);
    // The index of the row with Serial, looked up at Hint first; -1 when it is gone.
    int IndexOf(quint64 Serial, int Hint) const;
    void TakePage();
    // Error: why the database could not be read to its end; empty when it could. OutOfMemory: the
    // reason says nothing against the database, which is then left as it is.
    void EndRestore(QString Error, bool OutOfMemory = false);
    // Holds the kept list as it is for the next start: nothing is written or deleted from now on.
    // What the user is told of Error; empty without one.
    QString LeaveForNextStart(const QString& Error);
    // Stops a restore; the rows not handed out stay kept.
    void StopRestore();
    // Drops the save being prepared and waits for the one being written.
    void CancelSave();
    // Reads the order of the kept rows, unless it is known. A database that cannot be read is set
    // aside and RestoreEnded says so; false then.
    bool ReadOrder();
    // Puts a database that could not be read aside; what the list shows is written anew.
    QString SetAside(const QString& Error);
    // What other stores kept in the database set aside at Aside (the subscriptions) goes into a new
    // one; empty when it did, else what the user is told.
    QString CarryOver(const QString& Aside);
    void Forget();

    QString FFolder;
    QString FFilePath;
    TCount FCount;
    TSerialAt FSerialAt;
    TRowAt FRowAt;
    bool FEnabled = true;

    // The kept list is left for the next start (see Held): nothing is written or deleted.
    bool FLeftForNextStart = false;

    // What the database holds: the place of each row by its id.
    std::unordered_map<qint64, qint64> FPositions;
    // The id of each row of the list that has one, by serial number.
    std::unordered_map<quint64, qint64> FIds;
    qint64 FLastId = 0;
    // Until the order is read: how many rows are kept and the stubs of their downloads.
    bool FIndexed = true;
    qint64 FKeptCount = 0;
    QStringList FKeptStubs;
    // The kept rows in their order; those from FPendingNext on are not handed out yet.
    std::vector<TKeptListDatabase::TIndexEntry> FPending;
    size_t FPendingNext = 0;

    // Changes not written yet: rows by serial number (with their index then), and the order.
    std::unordered_map<quint64, int> FChanged;
    bool FListChanged = false;
    // A save failed: the changes wait for the next one (a full disk fails every save alike).
    bool FHeld = false;
    // The next save empties the database first.
    bool FClearFirst = false;

    // The save being prepared.
    bool FPreparing = false;
    std::vector<TWork> FWork;
    size_t FWorkNext = 0;
    TKeptListBatch FBatch;
    TInFlight FPrepared;
    TInFlight FInFlight;
    std::unique_ptr<TKeptListSaveThread> FWriter;
    bool FWriting = false;

    // The threads that read the kept rows, and the next of their pages to hand out.
    std::vector<std::unique_ptr<TKeptListRestoreThread>> FReaders;
    int FNextPage = 0;
    int FPageCount = 0;
    TTake FTake;
    bool FTaking = false;
    int FUnreadable = 0;
    QString FUnreadableError;

    QTimer FDelay;
    QTimer FSlice;
    QElapsedTimer FSinceStart;
    bool FStarted = false;
    int FSaveCount = 0;
    QString FLastError;
    QString FReportedError;
};
