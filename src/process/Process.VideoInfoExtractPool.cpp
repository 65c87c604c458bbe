#include "process/Process.VideoInfoExtractPool.h"

#include "maintenance/Utils.WaitLoop.h"

#include <algorithm>

TVideoInfoExtractPool::TVideoInfoExtractPool(const QStringList& Links, int ParallelCount, TFactory Factory)
    : FLinks(Links)
    , FParallelCount(std::max(1, ParallelCount))
    , FFactory(std::move(Factory))
    , FSlots(static_cast<size_t>(Links.size()))
{
}

TVideoInfoExtractPool::~TVideoInfoExtractPool() = default;

int TVideoInfoExtractPool::RunningCount() const
{
    return static_cast<int>(std::count_if(FSlots.begin(), FSlots.end(), [](const TSlot& Slot) {
        return Slot.Extraction && Slot.Extraction->IsRunning();
    }));
}

bool TVideoInfoExtractPool::Ended(const TSlot& Slot) const
{
    return Slot.Started && (Slot.StartError || !Slot.Extraction || !Slot.Extraction->IsRunning());
}

void TVideoInfoExtractPool::Fill(int Awaited)
{
    if (FStopped)
        return;
    int running = RunningCount();
    const int limit = std::min(Count(), Awaited + Lookahead());
    while (running < FParallelCount && FNextStart < limit) {
        TSlot& slot = FSlots[static_cast<size_t>(FNextStart)];
        slot.Started = true;
        try {
            slot.Extraction = FFactory(FLinks[FNextStart]);
            slot.Extraction->Start();
            ++running;
        } catch (...) {
            // Handed to the caller when it reaches this link, in order.
            slot.StartError = std::current_exception();
            slot.Extraction.reset();
        }
        ++FNextStart;
    }
    FMostRunning = std::max(FMostRunning, running);
}

std::unique_ptr<TVideoInfoExtractProcess> TVideoInfoExtractPool::Take(int Index, int IntervalMs,
                                                                      const std::function<bool()>& Abort)
{
    if (FStopped || Index < 0 || Index >= Count() || FSlots[static_cast<size_t>(Index)].Taken)
        return nullptr;
    TSlot& slot = FSlots[static_cast<size_t>(Index)];
    const bool ended = TWaitLoop::WaitWhile(
        [&] {
            Fill(Index);
            return !Ended(slot) && !FStopped;
        },
        IntervalMs, Abort);
    if (!ended || FStopped)
        return nullptr;
    // The place of this link goes to the next one at once.
    slot.Taken = true;
    Fill(Index + 1);
    if (slot.StartError)
        std::rethrow_exception(slot.StartError);
    return std::move(slot.Extraction);
}

void TVideoInfoExtractPool::Stop()
{
    FStopped = true;
    for (TSlot& slot : FSlots)
        if (slot.Extraction)
            slot.Extraction->Stop();
}
