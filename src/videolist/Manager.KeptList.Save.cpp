// The kept list's saves: what changed, prepared in slices on the main thread and written by a
// worker; and the writing of every change at the end of the program.
#include "videolist/Manager.KeptList.h"

#include "base/Utils.Logger.h"
#include "videolist/Manager.KeptListMigration.h"
#include "videolist/Threads.KeptListSave.h"

#include <QFile>
#include <QThread>

#include <algorithm>
#include <unordered_set>
#include <utility>

// ---------------------------------------------------------------------------------------------
// Saving

void TKeptList::SetEnabled(bool Value)
{
    if (Value == FEnabled || FLeftForNextStart)
        return;
    FEnabled = Value;
    if (FEnabled) {
        FListChanged = true;
        FHeld = false;
        Schedule();
        return;
    }
    StopRestore();
    FPending.clear();
    FPendingNext = 0;
    FIndexed = true;
    FKeptCount = 0;
    FKeptStubs.clear();
    CancelSave();
    FWriter.reset();
    Forget();
    // The subscriptions in the same file stay.
    QString error;
    if (!TKeptListDatabase::Discard(FFilePath, error))
        ReportError(error);
    QFile oldList(FFolder + TKeptListMigration::FileName());
    if (oldList.exists() && !oldList.remove())
        ReportError(QStringLiteral("Cannot delete \"%1\". %2").arg(oldList.fileName(), oldList.errorString()));
}

void TKeptList::RowChanged(int Index)
{
    if (!FEnabled || FLeftForNextStart || Index < 0 || Index >= FCount())
        return;
    FChanged[FSerialAt(Index)] = Index;
    FHeld = false;
    Schedule();
}

void TKeptList::ListChanged()
{
    if (!FEnabled || FLeftForNextStart || FTaking)
        return;
    FListChanged = true;
    FHeld = false;
    Schedule();
}

void TKeptList::Cleared()
{
    StopRestore();
    // The kept rows not read yet go as well: they must be known to go.
    if (FEnabled)
        ReadOrder();
    FPending.clear();
    FPendingNext = 0;
    // Also while a kept row is being made: the rows before it go all the same.
    const bool taking = std::exchange(FTaking, false);
    ListChanged();
    FTaking = taking;
}

void TKeptList::Schedule()
{
    if (!FEnabled || FLeftForNextStart || FHeld || FPreparing || FWriting || FDelay.isActive())
        return;
    if (!FListChanged && FChanged.empty())
        return;
    const qint64 wait = FStarted ? std::max<qint64>(0, kMinInterval - FSinceStart.elapsed()) : 0;
    FDelay.start(static_cast<int>(wait));
}

int TKeptList::IndexOf(quint64 Serial, int Hint) const
{
    const int count = FCount();
    if (Hint >= 0 && Hint < count && FSerialAt(Hint) == Serial)
        return Hint;
    // Rows before it went since: it moved up.
    for (int i = std::min(Hint, count - 1); i >= 0; --i)
        if (FSerialAt(i) == Serial)
            return i;
    return -1;
}

void TKeptList::Compare(std::vector<TWork>& Work)
{
    const int count = FCount();
    std::vector<qint64> order;
    order.reserve(static_cast<size_t>(count) + FPending.size() - FPendingNext);
    std::unordered_map<quint64, qint64> ids;
    ids.reserve(static_cast<size_t>(count));
    std::vector<size_t> fresh;
    for (int i = 0; i < count; ++i) {
        const quint64 serial = FSerialAt(i);
        const auto known = FIds.find(serial);
        const qint64 id = known != FIds.end() ? known->second : ++FLastId;
        ids.emplace(serial, id);
        if (!FPositions.count(id)) {
            fresh.push_back(order.size());
            Work.push_back({serial, i, id, 0, true});
        }
        order.push_back(id);
    }
    FIds.swap(ids);
    // The kept rows not handed out yet follow the list.
    for (size_t i = FPendingNext; i < FPending.size(); ++i)
        order.push_back(FPending[i].Id);

    // Every id of the order is distinct: when the kept ones in it are as many as the database
    // holds, none went.
    if (FClearFirst || (order.empty() && !FPositions.empty())) {
        FBatch.Cleared = true;
        FPrepared.Cleared = true;
        FClearFirst = false;
    } else if (order.size() - fresh.size() != FPositions.size()) {
        const std::unordered_set<qint64> present(order.begin(), order.end());
        for (const auto& [id, position] : FPositions)
            if (!present.count(id))
                FBatch.Deleted.push_back(id);
        FPrepared.Deleted = FBatch.Deleted;
    }

    // Places rise along the list. A kept row keeps its place while it can; new rows, and rows
    // that would otherwise stand before one above them, take the next place.
    qint64 last = 0;
    size_t nextFresh = 0;
    size_t work = Work.size() - fresh.size();
    for (size_t i = 0; i < order.size(); ++i) {
        const auto stored = FPositions.find(order[i]);
        const bool isFresh = nextFresh < fresh.size() && fresh[nextFresh] == i;
        const qint64 position = !isFresh && stored->second > last ? stored->second : last + 1;
        if (isFresh) {
            Work[work++].Position = position;
            ++nextFresh;
            FPrepared.Placed.emplace_back(order[i], position);
        } else if (position != stored->second) {
            FBatch.Moved.emplace_back(order[i], position);
            FPrepared.Placed.emplace_back(order[i], position);
        }
        last = position;
    }
}

void TKeptList::BeginSave()
{
    // The kept rows not shown yet keep their places: their order is read first.
    if (!FEnabled || FLeftForNextStart || FPreparing || FWriting || !ReadOrder())
        return;
    FBatch = TKeptListBatch();
    FPrepared = TInFlight();
    FWork.clear();
    FWorkNext = 0;
    if (FListChanged) {
        FListChanged = false;
        Compare(FWork);
    }
    // Changed rows the database holds; new ones are in the work already, and rows gone are gone.
    for (const auto& [serial, index] : FChanged) {
        const auto id = FIds.find(serial);
        if (id == FIds.end() || !FPositions.count(id->second))
            continue;
        FWork.push_back({serial, index, id->second, FPositions.at(id->second), false});
        FPrepared.Changed.emplace_back(serial, index);
    }
    FChanged.clear();
    FPreparing = true;
    FSinceStart.start();
    FStarted = true;
    PrepareSlice();
}

bool TKeptList::PrepareWork(const TWork& Work)
{
    const int index = IndexOf(Work.Serial, Work.Index);
    // Gone since: the next save takes it from the database.
    if (index < 0)
        return false;
    TRow row = FRowAt(index);
    TKeptListBatch::TRow item{Work.Id, Work.Position, TEximRecords::Prepare(row.Data),
                              row.Data.RowState() ? row.Data.RowState()->ResumeStub() : QString()};
    if (item.Entries.Image.isEmpty())
        item.Entries.ImageFile = row.ImageFile;
    (Work.New ? FBatch.Inserted : FBatch.Updated).push_back(std::move(item));
    return true;
}

void TKeptList::PrepareSlice()
{
    if (!FPreparing)
        return;
    QElapsedTimer slice;
    slice.start();
    while (FWorkNext < FWork.size() && slice.elapsed() < kSliceMs)
        PrepareWork(FWork[FWorkNext++]);
    if (FWorkNext < FWork.size()) {
        FSlice.start(0);
        return;
    }
    StartWriting();
}

void TKeptList::StartWriting()
{
    FPreparing = false;
    FWork.clear();
    if (FBatch.Empty()) {
        // Nothing to write; what the database holds is what the list shows.
        Schedule();
        return;
    }
    if (!FWriter) {
        FWriter = std::make_unique<TKeptListSaveThread>(
            FFilePath, [this] { QMetaObject::invokeMethod(this, &TKeptList::Written, Qt::QueuedConnection); });
        FWriter->start(QThread::LowPriority);
    }
    FInFlight = std::move(FPrepared);
    FPrepared = TInFlight();
    FWriting = true;
    FWriter->Write(std::exchange(FBatch, TKeptListBatch()));
}

void TKeptList::Written()
{
    // A late call for a batch already finished on this thread.
    QString error;
    if (!FWriting || !FWriter || !FWriter->TakeResult(error))
        return;
    FWriting = false;
    ++FSaveCount;
    if (error.isEmpty()) {
        // A failure after this one is news again.
        FLastError.clear();
        FReportedError.clear();
        if (FInFlight.Cleared)
            FPositions.clear();
        for (const qint64 id : FInFlight.Deleted)
            FPositions.erase(id);
        for (const auto& [id, position] : FInFlight.Placed)
            FPositions[id] = position;
    } else {
        // Written again with the save after the next change: the new rows are still missing, the
        // changed ones changed again.
        FListChanged = true;
        FClearFirst = FClearFirst || FInFlight.Cleared;
        for (const auto& [serial, index] : FInFlight.Changed)
            FChanged.emplace(serial, index);
        FHeld = true;
        ReportError(error);
    }
    FInFlight = TInFlight();
    emit Saved(error);
    Schedule();
}

void TKeptList::FinishWriting()
{
    if (!FWriting || !FWriter)
        return;
    FWriter->WaitWritten();
    Written();
}

void TKeptList::Flush()
{
    FDelay.stop();
    FSlice.stop();
    FinishWriting();
    // Changes that came while a save was being prepared or written are not in it: each round
    // writes what waits, until nothing does. Changes held by a failed save are tried once more
    // (there may be room by now), but not again after a failure here.
    bool wrote = false;
    while (FEnabled && !FLeftForNextStart) {
        if (!FPreparing) {
            if ((FHeld && wrote) || (!FListChanged && FChanged.empty()))
                break;
            // The kept rows not shown yet keep their places: their order is known before the save.
            ReadOrder();
            BeginSave();
            if (!FPreparing)
                break;
        }
        // The rest of the preparation at once, and the writing waited for.
        FSlice.stop();
        while (FPreparing && FWorkNext < FWork.size())
            PrepareWork(FWork[FWorkNext++]);
        if (FPreparing)
            StartWriting();
        FinishWriting();
        wrote = true;
    }
    FDelay.stop();
    FSlice.stop();
}

bool TKeptList::Busy() const
{
    return ((FListChanged || !FChanged.empty()) && !FHeld) || FPreparing || FWriting || FDelay.isActive();
}

void TKeptList::ReportError(const QString& Error)
{
    FLastError = Error;
    if (Error == FReportedError)
        return;
    FReportedError = Error;
    Log(QStringLiteral("TKeptList.Save ") + Error, kLogError);
    emit SaveFailed(Error);
}
