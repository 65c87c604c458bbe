#include "videolist/Manager.KeptList.h"

#include "base/Utils.Logger.h"
#include "base/Utils.ZipReader.h"
#include "videolist/Manager.KeptListMigration.h"
#include "videolist/Threads.KeptListRestore.h"
#include "videolist/Threads.KeptListSave.h"
#include "videolist/Utils.KeptListAside.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <exception>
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
    // Nothing kept yet: the file is made with the first save.
    const QString oldList = FFolder + TKeptListMigration::FileName();
    if (!QFileInfo::exists(FFilePath) && !QFileInfo::exists(oldList))
        return true;
    const auto tell = [&Notice](const QString& Text) {
        if (!Text.isEmpty())
            Notice = Notice.isEmpty() ? Text : Notice + QLatin1Char('\n') + Text;
    };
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
        if (TKeptListDatabase::OutOfMemory(E)) {
            // Nothing of this run touches it, nor the earlier version's list beside it.
            tell(LeaveForNextStart(TZipReader::OutOfMemoryText(FFilePath)));
            return false;
        }
        QString aside;
        const bool moved = TKeptListAside::Move(TKeptListDatabase::Files(FFilePath), aside);
        tell(TKeptListAside::Notice(QString::fromUtf8(E.what()), aside, moved, 0));
        // A file that could not be opened seldom gives anything up; what it does is taken.
        if (moved)
            CarryOver(aside);
    }
    // The list of an earlier version, once; it replaces what the database holds.
    if (QFileInfo::exists(oldList)) {
        try {
            QString notice;
            const TKeptListMigration::TResult result = TKeptListMigration::Run(oldList, database, notice);
            tell(notice);
            if (result == TKeptListMigration::TResult::OutOfMemory)
                // Nothing says the file is damaged: this run takes no row and writes nothing over it.
                LeaveForNextStart(QString());
            else
                readKept();
        } catch (const std::exception& E) {
            // The database could not take its rows (a full disk): the file stays for the next start,
            // and this run writes nothing that the move would then replace.
            LogException(QStringLiteral("TKeptList.Open"), E);
            tell(TKeptListMigration::NotMovedNotice(oldList, QString::fromUtf8(E.what())));
            LeaveForNextStart(QString());
        }
    }
    database.Close();
    // The stub names files that the clean-up leaves: only the generator's own form.
    FKeptStubs.removeIf([](const QString& Stub) { return !TKeptRowState::IsValidStub(Stub); });
    // The order is read when the rows are first needed, once the window shows.
    FIndexed = FKeptCount == 0;
    return Notice.isEmpty();
}

QString TKeptList::LeaveForNextStart(const QString& Error)
{
    CancelSave();
    FWriter.reset();
    Forget();
    FLeftForNextStart = true;
    FKeptCount = 0;
    FKeptStubs.clear();
    FPending.clear();
    FPendingNext = 0;
    FIndexed = true;
    return Error.isEmpty() ? QString() : TKeptListAside::HeldNotice(Error);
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
        emit RestoreEnded(TKeptListDatabase::OutOfMemory(E) ? LeaveForNextStart(TZipReader::OutOfMemoryText(FFilePath))
                                                            : SetAside(QString::fromUtf8(E.what())));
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
        // A thread that could not be made (no room for its stack) reads nothing.
        if (!FReaders.back()->isRunning() && !FReaders.back()->isFinished()) {
            EndRestore(TZipReader::OutOfMemoryText(FFilePath), true);
            return;
        }
    }
}

void TKeptList::TakePage()
{
    // A row of the page may serve events before it is in the list (a store read at its first use
    // that tells of a damage): the next page waits until this one is taken, and asks for itself.
    if (FReaders.empty() || FTaking)
        return;
    std::vector<TKeptListRestoreThread::TItem> items;
    QString error;
    // One page per turn of the event loop, in order: the window answers between the pages.
    TKeptListRestoreThread& reader = *FReaders[static_cast<size_t>(FNextPage) % FReaders.size()];
    if (!reader.TakePage(FNextPage, items, error))
        return;
    const bool outOfMemory = !error.isEmpty() && reader.OutOfMemory();
    ++FNextPage;
    // The rows the list gets now are kept already: they change nothing to write. Held here, so
    // that a stop while a row is being made does not take it away under its call.
    const TTake take = FTake;
    int taken = 0;
    const int countBefore = FCount();
    FTaking = true;
    for (TKeptListRestoreThread::TItem& item : items) {
        // Stopped meanwhile (Clear List, the setting turned off): the rows not handed out stay kept.
        if (FReaders.empty())
            break;
        if (FPendingNext >= FPending.size() || FPending[FPendingNext].Id != item.Id)
            continue;
        ++FPendingNext;
        if (!item.Error.isEmpty()) {
            ++FUnreadable;
            FUnreadableError = item.Error;
            continue;
        }
        const quint64 serial = take(std::move(item.Record));
        if (serial != 0) {
            FIds[serial] = item.Id;
            ++taken;
        } else {
            // Left out: it goes from the database with the next save.
            FListChanged = true;
        }
    }
    FTaking = false;
    // Rows the user added or removed while a row was being made are saved as any change.
    if (FCount() != countBefore + taken)
        ListChanged();
    if (FReaders.empty())
        return;
    if (!error.isEmpty() || FNextPage >= FPageCount)
        EndRestore(error, outOfMemory);
    else
        // The next page may be read already.
        QMetaObject::invokeMethod(this, &TKeptList::TakePage, Qt::QueuedConnection);
}

void TKeptList::EndRestore(QString Error, bool OutOfMemory)
{
    FReaders.clear();
    FTake = {};
    // The rows shown stay in the list; the database keeps them all for the next start.
    if (OutOfMemory) {
        emit RestoreEnded(LeaveForNextStart(Error));
        return;
    }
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
    QString notice = TKeptListAside::Notice(Error, aside, moved, FCount());
    if (moved) {
        const QString lost = CarryOver(aside);
        if (!lost.isEmpty())
            notice += QLatin1Char(' ') + lost;
    }
    // A database of its own for what the list shows, written at once; where the broken one could
    // not be moved, what it holds goes first.
    Forget();
    FListChanged = true;
    FClearFirst = true;
    Schedule();
    return notice;
}

QString TKeptList::CarryOver(const QString& Aside)
{
    try {
        TKeptListDatabase database(FFilePath);
        database.Open();
        database.CarryOverOtherTables(Aside);
        return QString();
    } catch (const std::exception& E) {
        LogException(QStringLiteral("TKeptList.CarryOver"), E);
        return QCoreApplication::translate("TKeptList",
                                           "The subscriptions kept in the same file could not be taken over: %1 They "
                                           "are still in \"%2\".")
            .arg(QString::fromUtf8(E.what()), Aside);
    }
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
