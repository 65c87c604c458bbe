#include "process/Process.FileMoves.h"

#include "base/Utils.Progress.h"
#include "base/Utils.WaitLoop.h"

#include <QElapsedTimer>
#include <QObject>

namespace {

// How often a wait looks whether the moves have ended; events are served throughout.
constexpr int kTurnMs = 20;

} // namespace

TFileMoves::TFileMoves()
    : FContext(std::make_unique<QObject>())
{
}

TFileMoves::~TFileMoves()
{
    Hold(false);
    for (auto& [id, thread] : FMoves)
        thread.join();
}

void TFileMoves::Start(TMove Move)
{
    const std::uint64_t id = FNextId++;
    // The report is queued to the main thread, which runs it after this call has stored the thread.
    FMoves.emplace(id, std::thread([this, id, Move = std::move(Move)] {
                       WaitWhileHeld();
                       TReport report = Move();
                       QMetaObject::invokeMethod(
                           FContext.get(),
                           [this, id, report = std::move(report)] {
                               Ended(id);
                               if (report)
                                   report();
                           },
                           Qt::QueuedConnection);
                   }));
}

void TFileMoves::Ended(std::uint64_t Id)
{
    const auto move = FMoves.find(Id);
    if (move == FMoves.end())
        return;
    move->second.join();
    FMoves.erase(move);
}

void TFileMoves::Finish(IProgress& Progress)
{
    const auto moving = [this] { return !FMoves.empty(); };
    if (!moving())
        return;
    // A short move ends unnoticed; a long one tells why the program has not ended yet.
    QElapsedTimer waited;
    waited.start();
    TWaitLoop::WaitWhile(moving, kTurnMs, [&] { return waited.elapsed() >= kQuietMs; });
    if (!moving())
        return;
    const TProgressScope scope(Progress, FinishingText(), false, IProgress::TBarStyle::Marquee);
    TWaitLoop::WaitWhile(moving, kTurnMs);
}

void TFileMoves::Hold(bool Value)
{
    // Notified under the lock: a caller on another thread is done with this object once the lock
    // is free, and the destructor takes it before anything goes.
    const std::lock_guard<std::mutex> lock(FHoldLock);
    FHeld = Value;
    FHoldChanged.notify_all();
}

void TFileMoves::WaitWhileHeld()
{
    std::unique_lock<std::mutex> lock(FHoldLock);
    FHoldChanged.wait(lock, [this] { return !FHeld; });
}
