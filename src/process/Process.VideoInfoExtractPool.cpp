/*
 * Hands out the video info of the links in order while it extracts several links ahead in
 * parallel, with at most ParallelCount runs going at once. Links are grouped into chunks, each
 * read by one engine run from ChunkFactory. A link that cannot go in a batch file, or lands in a
 * chunk of one, or whose chunk fails to start or ends without its video, becomes Alone and gets a
 * run of its own from Factory. Take waits on a link and calls Fill on each pass. Fill collects
 * finished chunk videos and then starts runs, chunks no further than the look-ahead from the
 * awaited link. Stop ends every run, and after it no Take returns anything.
 */
#include "process/Process.VideoInfoExtractPool.h"

#include "base/Utils.WaitLoop.h"

#include <algorithm>

TVideoInfoExtractPool::TVideoInfoExtractPool(const QStringList& Ids, const QStringList& Links, int ParallelCount,
                                             TFactory Factory, TChunkFactory ChunkFactory)
    : FIds(Ids)
    , FLinks(Links)
    , FParallelCount(std::max(1, ParallelCount))
    , FFactory(std::move(Factory))
    , FChunkFactory(std::move(ChunkFactory))
    , FSlots(static_cast<size_t>(Links.size()))
{
    // Pads with empty ids so FIds[index] exists for every link.
    while (FIds.size() < FLinks.size())
        FIds.append(QString());
}

TVideoInfoExtractPool::~TVideoInfoExtractPool() = default;

int TVideoInfoExtractPool::ChunkSize() const
{
    // Without a look-ahead bound the links would go in one chunk per place; with it, the part of
    // the links that may be fetched ahead is shared among the places.
    const int spread = std::min(Count(), Lookahead());
    // Ceiling division: with 10 links, a look-ahead of 7 and 3 places, spread is 7 and chunks get
    // (7 + 2) / 3 = 3 links.
    return std::max(1, (spread + FParallelCount - 1) / FParallelCount);
}

int TVideoInfoExtractPool::RunningCount() const
{
    // A chunk takes one place, however many links it holds.
    const auto chunks = std::count_if(FChunks.begin(), FChunks.end(),
                                      [](const TChunk& Chunk) { return Chunk.Run && Chunk.Run->IsRunning(); });
    const auto alone = std::count_if(FSlots.begin(), FSlots.end(),
                                     [](const TSlot& Slot) { return Slot.Extraction && Slot.Extraction->IsRunning(); });
    return static_cast<int>(chunks + alone);
}

bool TVideoInfoExtractPool::Ended(const TSlot& Slot) const
{
    if (Slot.State == TState::FromChunk)
        return true;
    // A slot still InChunk or Alone has not ended. A run that failed to start, or has no
    // extraction, counts as ended.
    return Slot.State == TState::OwnRun && (Slot.StartError || !Slot.Extraction || !Slot.Extraction->IsRunning());
}

void TVideoInfoExtractPool::Collect()
{
    for (TChunk& chunk : FChunks) {
        if (!chunk.Run)
            continue;
        // Asked first: once the run is over, no video comes after what is taken here.
        const bool over = !chunk.Run->IsRunning();
        for (size_t position = 0; position < chunk.Slots.size(); ++position) {
            const int index = chunk.Slots[position];
            TSlot& slot = FSlots[static_cast<size_t>(index)];
            if (slot.State != TState::InChunk)
                continue;
            // The chunk run counts its links by their position in the chunk, not by the pool
            // index.
            if (std::unique_ptr<TVideoInfo> video = chunk.Run->TakeVideoInfo(static_cast<int>(position))) {
                slot.VideoInfo = std::move(video);
                slot.State = TState::FromChunk;
            } else if (over) {
                slot.State = TState::Alone;
                // Lowered so StartAlone's scan reaches this link.
                FFirstAlone = std::min(FFirstAlone, index);
            }
        }
        if (over)
            chunk.Run.reset();
    }
}

bool TVideoInfoExtractPool::StartAlone()
{
    // Only slots below FNextStart have been handed to a chunk or marked Alone; the lowest Alone
    // one starts first.
    while (FFirstAlone < FNextStart && FSlots[static_cast<size_t>(FFirstAlone)].State != TState::Alone)
        ++FFirstAlone;
    if (FFirstAlone >= FNextStart)
        return false;
    TSlot& slot = FSlots[static_cast<size_t>(FFirstAlone)];
    slot.State = TState::OwnRun;
    ++FRunCount;
    try {
        slot.Extraction = FFactory(FLinks[FFirstAlone]);
        slot.Extraction->Start();
    } catch (...) {
        // Handed to the caller when it reaches this link, in order.
        slot.StartError = std::current_exception();
        // Leaves no extraction, so Ended treats the slot as ended and Take rethrows the error.
        slot.Extraction.reset();
    }
    // True even after a failure, so Fill recounts and tries the next link.
    return true;
}

int TVideoInfoExtractPool::NextChunkEnd() const
{
    // Example: FNextStart 8, chunk size 3, 10 links: the chunk ends at 10.
    return std::min(FNextStart + ChunkSize(), Count());
}

bool TVideoInfoExtractPool::StartChunk()
{
    const int end = NextChunkEnd();
    TChunk chunk;
    QStringList links;
    QStringList ids;
    for (int index = FNextStart; index < end; ++index) {
        if (TVideoInfoChunkExtractProcess::FitsBatchFile(FLinks[index])) {
            chunk.Slots.push_back(index);
            links.append(FLinks[index]);
            ids.append(FIds[index]);
        } else {
            FSlots[static_cast<size_t>(index)].State = TState::Alone;
        }
    }
    FFirstAlone = std::min(FFirstAlone, FNextStart);
    // FNextStart moves past these links whatever becomes of the chunk, so Fill's loop always moves
    // on.
    FNextStart = std::max(FNextStart, end);
    // A run for one link is the link's own run.
    if (chunk.Slots.size() < 2) {
        for (const int index : chunk.Slots)
            FSlots[static_cast<size_t>(index)].State = TState::Alone;
        // Fill's next pass gives these links runs of their own through StartAlone.
        return false;
    }
    ++FRunCount;
    try {
        chunk.Run = FChunkFactory(links, ids);
        chunk.Run->Start();
    } catch (...) {
        // Each link then tries a run of its own, which reports the failure at its place.
        for (const int index : chunk.Slots)
            FSlots[static_cast<size_t>(index)].State = TState::Alone;
        return false;
    }
    // InChunk is set only after the run has started.
    for (const int index : chunk.Slots)
        FSlots[static_cast<size_t>(index)].State = TState::InChunk;
    FChunks.push_back(std::move(chunk));
    return true;
}

void TVideoInfoExtractPool::Fill(int Awaited)
{
    if (FStopped)
        return;
    Collect();
    int running = RunningCount();
    while (running < FParallelCount) {
        if (StartAlone()) {
            running = RunningCount();
            continue;
        }
        // A whole chunk or none: a chunk cut short by the bound would cost an engine start for a
        // few links.
        if (FNextStart >= Count() || NextChunkEnd() > Awaited + Lookahead())
            break;
        // On false there is no count to add; the next pass tries StartAlone for the links just
        // marked Alone.
        if (StartChunk())
            ++running;
    }
    FMostRunning = std::max(FMostRunning, running);
}

std::optional<TExtractedVideo> TVideoInfoExtractPool::Take(int Index, int IntervalMs,
                                                           const std::function<bool()>& Abort)
{
    // Each link is handed out at most once.
    if (FStopped || Index < 0 || Index >= Count() || FSlots[static_cast<size_t>(Index)].Taken)
        return std::nullopt;
    TSlot& slot = FSlots[static_cast<size_t>(Index)];
    const bool ended = TWaitLoop::WaitWhile(
        [&] {
            Fill(Index);
            return !Ended(slot) && !FStopped;
        },
        IntervalMs, Abort);
    // An abort leaves Taken unset, so the same link can be asked for again.
    if (!ended || FStopped)
        return std::nullopt;
    // The place of this link goes to the next one at once.
    slot.Taken = true;
    // Moves the look-ahead bound forward before the result is handed out.
    Fill(Index + 1);
    // Thrown after Taken is set, so a failed link is not asked for again.
    if (slot.StartError)
        std::rethrow_exception(slot.StartError);
    if (slot.State == TState::FromChunk)
        return TExtractedVideo{QString(), std::move(slot.VideoInfo)};
    TExtractedVideo result = slot.Extraction->TakeResult();
    slot.Extraction.reset();
    return result;
}

void TVideoInfoExtractPool::Stop()
{
    // Set first so every Fill and Take that follows does nothing.
    FStopped = true;
    for (TChunk& chunk : FChunks)
        if (chunk.Run)
            chunk.Run->Stop();
    for (TSlot& slot : FSlots)
        if (slot.Extraction)
            slot.Extraction->Stop();
}
