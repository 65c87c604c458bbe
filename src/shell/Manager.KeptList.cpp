#include "shell/Manager.KeptList.h"

#include "base/Utils.Logger.h"
#include "shell/Manager.KeptListMigration.h"
#include "shell/Threads.KeptListRestore.h"
#include "shell/Threads.KeptListSave.h"
#include "shell/Utils.KeptListAside.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <exception>
#include <unordered_set>
#include <utility>

TKeptList::TKeptList(const QString& Folder, TCount Count, TSerialAt SerialAt, TRowAt RowAt, QObject* Parent)
    : QObject(Parent)
    , FFolder(Folder)
    , FFilePath(Folder + TKeptListDatabase::FileName())
    , FCount(std::move(Count))
    , FSerialAt(std::move(SerialAt))
    , FRowAt(std::move(RowAt))
{
    FDelay.setSingleShot(true);
    FSlice.setSingleShot(true);
    connect(&FDelay, &QTimer::timeout, this, &TKeptList::BeginSave);
    connect(&FSlice, &QTimer::timeout, this, &TKeptList::PrepareSlice);
}

TKeptList::~TKeptList()
{
    // The rows not handed out stay kept; nobody is told any more.
    FReaders.clear();
    Flush();
    FWriter.reset();
}

bool TKeptList::Open(QString& Notice)
{
    Notice.clear();
    FIndexed = true;
    FKeptCount = 0;
    FKeptStubs.clear();
    if (!FEnabled)
        return true;
    bool whole = true;
    // Nothing kept yet: the file is made with the first save.
    const QString oldList = FFolder + TKeptListMigration::FileName();
    if (!QFileInfo::exists(FFilePath) && !QFileInfo::exists(oldList))
        return true;
    TKeptListDatabase database(FFilePath);
    const auto readKept = [&] {
        FKeptCount = database.CountRows();
        FKeptStubs = database.ReadStubs();
    };
    try {
        // Made by the first save, or by the move of an earlier list.
        if (QFileInfo::exists(FFilePath)) {
            database.Open();
            readKept();
        }
    } catch (const std::exception& E) {
        database.Close();
        FKeptCount = 0;
        FKeptStubs.clear();
        QString aside;
        const bool moved = TKeptListAside::Move(TKeptListDatabase::Files(FFilePath), aside);
        Notice = TKeptListAside::Notice(QString::fromUtf8(E.what()), aside, moved, 0);
        whole = false;
    }
    // The list of an earlier version, once; it replaces what the database holds.
    if (QFileInfo::exists(oldList)) {
        try {
            QString notice;
            const bool read = TKeptListMigration::Run(oldList, database, notice);
            if (!notice.isEmpty()) {
                Notice = Notice.isEmpty() ? notice : Notice + QLatin1Char('\n') + notice;
                whole = false;
            }
            if (read) {
                readKept();
            } else {
                // Nothing says the file is damaged: this run takes no row and writes nothing over it.
                FLeftForNextStart = true;
                FKeptCount = 0;
                FKeptStubs.clear();
            }
        } catch (const std::exception& E) {
            LogException(QStringLiteral("TKeptList.Open"), E);
        }
    }
    database.Close();
    // The stub names files that the clean-up leaves: only the generator's own form.
    FKeptStubs.removeIf([](const QString& Stub) { return !TKeptRowState::IsValidStub(Stub); });
    // The order is read when the rows are first needed, once the window shows.
    FIndexed = FKeptCount == 0;
    return whole;
}

bool TKeptList::ReadOrder()
{
    if (FIndexed)
        return true;
    FIndexed = true;
    std::vector<TKeptListDatabase::TIndexEntry> index;
    try {
        TKeptListDatabase database(FFilePath);
        database.Open();
        index = database.ReadIndex();
    } catch (const std::exception& E) {
        FKeptCount = 0;
        FKeptStubs.clear();
        emit RestoreEnded(SetAside(QString::fromUtf8(E.what())));
        return false;
    }
    FPositions.clear();
    FPositions.reserve(index.size());
    for (TKeptListDatabase::TIndexEntry& entry : index) {
        FPositions[entry.Id] = entry.Position;
        FLastId = std::max(FLastId, entry.Id);
        if (!entry.Stub.isEmpty() && !TKeptRowState::IsValidStub(entry.Stub))
            entry.Stub.clear();
    }
    FPending = std::move(index);
    FPendingNext = 0;
    return true;
}

int TKeptList::PendingCount() const
{
    return FIndexed ? static_cast<int>(FPending.size() - FPendingNext) : static_cast<int>(FKeptCount);
}

QStringList TKeptList::PendingStubs() const
{
    if (!FIndexed)
        return FKeptStubs;
    QStringList stubs;
    for (size_t i = FPendingNext; i < FPending.size(); ++i)
        if (!FPending[i].Stub.isEmpty())
            stubs.append(FPending[i].Stub);
    return stubs;
}

// ---------------------------------------------------------------------------------------------
// Restoring

void TKeptList::Restore(TTake Take)
{
    StopRestore();
    if (!FEnabled || !ReadOrder())
        return;
    if (PendingCount() == 0) {
        emit RestoreEnded(QString());
        return;
    }
    FTake = std::move(Take);
    FUnreadable = 0;
    FUnreadableError.clear();
    std::vector<qint64> ids;
    ids.reserve(FPending.size() - FPendingNext);
    for (size_t i = FPendingNext; i < FPending.size(); ++i)
        ids.push_back(FPending[i].Id);
    FNextPage = 0;
    FPageCount = TKeptListRestoreThread::PageCount(ids.size());
    // Reading is mostly parsing: the pages are shared among a few threads, each with its own
    // connection.
    const int readers = std::clamp(QThread::idealThreadCount(), 1, std::min(kReaders, FPageCount));
    for (int i = 0; i < readers; ++i) {
        FReaders.push_back(std::make_unique<TKeptListRestoreThread>(FFilePath, ids, i, readers, [this] {
            // On a worker's thread: the page is taken on this object's, unless it is gone by then.
            QMetaObject::invokeMethod(this, &TKeptList::TakePage, Qt::QueuedConnection);
        }));
        FReaders.back()->start();
    }
}

void TKeptList::TakePage()
{
    if (FReaders.empty())
        return;
    std::vector<TKeptListRestoreThread::TItem> items;
    QString error;
    // One page per turn of the event loop, in order: the window answers between the pages.
    if (!FReaders[static_cast<size_t>(FNextPage) % FReaders.size()]->TakePage(FNextPage, items, error))
        return;
    ++FNextPage;
    // The rows the list gets now are kept already: they change nothing to write.
    FTaking = true;
    for (TKeptListRestoreThread::TItem& item : items) {
        if (FPendingNext >= FPending.size() || FPending[FPendingNext].Id != item.Id)
            continue;
        ++FPendingNext;
        if (!item.Error.isEmpty()) {
            ++FUnreadable;
            FUnreadableError = item.Error;
            continue;
        }
        const quint64 serial = FTake(std::move(item.Record));
        if (serial != 0)
            FIds[serial] = item.Id;
        else
            // Left out: it goes from the database with the next save.
            FListChanged = true;
    }
    FTaking = false;
    if (!error.isEmpty() || FNextPage >= FPageCount)
        EndRestore(error);
    else
        // The next page may be read already.
        QMetaObject::invokeMethod(this, &TKeptList::TakePage, Qt::QueuedConnection);
}

void TKeptList::EndRestore(QString Error)
{
    FReaders.clear();
    FTake = {};
    // What a failed database did not hand out is lost to this list; the file set aside keeps it.
    if (!Error.isEmpty() || FUnreadable > 0) {
        FPending.clear();
        FPendingNext = 0;
    }
    if (Error.isEmpty() && FUnreadable > 0)
        Error = FUnreadable == 1
                    ? FUnreadableError
                    : QStringLiteral("%1 videos cannot be read. %2").arg(FUnreadable).arg(FUnreadableError);
    QString notice;
    if (!Error.isEmpty())
        notice = SetAside(Error);
    else if (FPendingNext >= FPending.size()) {
        FPending.clear();
        FPendingNext = 0;
    }
    if (FListChanged)
        Schedule();
    emit RestoreEnded(notice);
}

void TKeptList::StopRestore()
{
    if (FReaders.empty())
        return;
    FReaders.clear();
    FTake = {};
    emit RestoreEnded(QString());
}

QString TKeptList::SetAside(const QString& Error)
{
    CancelSave();
    FWriter.reset();
    QString aside;
    const bool moved = TKeptListAside::Move(TKeptListDatabase::Files(FFilePath), aside);
    const QString notice = TKeptListAside::Notice(Error, aside, moved, FCount());
    // A database of its own for what the list shows, written at once; where the broken one could
    // not be moved, what it holds goes first.
    Forget();
    FListChanged = true;
    FClearFirst = true;
    Schedule();
    return notice;
}

void TKeptList::CancelSave()
{
    FDelay.stop();
    FSlice.stop();
    FPreparing = false;
    FWork.clear();
    FBatch = TKeptListBatch();
    FPrepared = TInFlight();
    FinishWriting();
}

void TKeptList::Forget()
{
    FPositions.clear();
    FIds.clear();
    FLastId = 0;
    FChanged.clear();
    FListChanged = false;
    FHeld = false;
}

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
    for (const QString& path :
         TKeptListDatabase::Files(FFilePath) + QStringList{FFolder + TKeptListMigration::FileName()}) {
        QFile file(path);
        if (file.exists() && !file.remove())
            ReportError(QStringLiteral("Cannot delete \"%1\". %2").arg(path, file.errorString()));
    }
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
    ListChanged();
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
    if (!FEnabled || FLeftForNextStart)
        return;
    if (!FPreparing) {
        if (!FListChanged && FChanged.empty())
            return;
        BeginSave();
    }
    // The rest of the preparation at once, and the writing waited for.
    FSlice.stop();
    while (FPreparing && FWorkNext < FWork.size())
        PrepareWork(FWork[FWorkNext++]);
    if (FPreparing)
        StartWriting();
    FinishWriting();
    FDelay.stop();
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
