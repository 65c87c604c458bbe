#pragma once

#include "process/Process.VideoInfoChunkExtractor.h"
#include "process/Process.VideoInfoExtractor.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Fetches the information of many links with few engine runs, several at once, and hands the
// videos out by the position of their link, so the caller can add them in the order of the links
// as soon as each one and all before it are known.
//
// The links go in ordered chunks, each read by one engine run (its start-up, most of a short run,
// paid once for the chunk): as many chunks as places when the links fit into the look-ahead, else
// chunks of the look-ahead split among the places. A link that its chunk's run did not answer with
// a readable video, and a link that cannot stand in a batch file, gets a run of its own, so its
// error text is the engine's own. The engines' output arrives while the caller's wait serves events.
class TVideoInfoExtractPool {
public:
    // Makes the (not yet started) extraction of one link.
    using TFactory = std::function<std::unique_ptr<TVideoInfoExtractProcess>(const QString& Link)>;
    // Makes the (not yet started) run over a chunk of links, with the ids they were built from.
    using TChunkFactory =
        std::function<std::unique_ptr<TVideoInfoChunkExtractProcess>(const QStringList& Links, const QStringList& Ids)>;

    // Ids: the id each link was built from, in the same order. At most ParallelCount engines run
    // at once (at least one).
    TVideoInfoExtractPool(const QStringList& Ids, const QStringList& Links, int ParallelCount, TFactory Factory,
                          TChunkFactory ChunkFactory);
    // Kills every engine that still runs; nothing is reported after that.
    ~TVideoInfoExtractPool();
    TVideoInfoExtractPool(const TVideoInfoExtractPool&) = delete;
    TVideoInfoExtractPool& operator=(const TVideoInfoExtractPool&) = delete;

    // Waits until the video of link Index is known, serving events every IntervalMs and keeping
    // the engines of the links after it busy (up to Lookahead() links ahead), and hands it over.
    // Empty when Abort() became true first (the engines go on until Stop), and after Stop. A link
    // whose own engine could not be started rethrows that failure here.
    std::optional<TExtractedVideo> Take(int Index, int IntervalMs, const std::function<bool()>& Abort);
    // Kills every engine that runs, at once.
    void Stop();

    int Count() const { return static_cast<int>(FSlots.size()); }
    // How many engines run now.
    int RunningCount() const;
    // The most engines that ran at once so far.
    int MostRunning() const { return FMostRunning; }
    // How many engine runs were started so far: chunks and links on their own.
    int RunCount() const { return FRunCount; }
    // How many links beyond the awaited one may be fetched.
    int Lookahead() const { return std::max(64, 8 * FParallelCount); }
    // The most links one engine run reads.
    int ChunkSize() const;

private:
    enum class TState {
        Waiting,  // in no run yet
        InChunk,  // its chunk's run reads it
        Alone,    // waits for a run of its own
        OwnRun,   // its own run was started (or could not be)
        FromChunk // its chunk read its video
    };
    struct TSlot {
        TState State = TState::Waiting;
        std::unique_ptr<TVideoInfo> VideoInfo;
        std::unique_ptr<TVideoInfoExtractProcess> Extraction;
        std::exception_ptr StartError;
        bool Taken = false;
    };
    struct TChunk {
        std::unique_ptr<TVideoInfoChunkExtractProcess> Run;
        std::vector<int> Slots; // the links it reads, in order
    };

    // Takes over what the chunks have read; the links of a chunk whose run is over and that got
    // no video go on their own.
    void Collect();
    // Starts runs while fewer than the parallel count run: first the links that go on their own
    // (they come before every link not yet in a run), then the next chunk, never further than
    // Lookahead() links beyond the link Awaited: behind a link that hangs, the videos fetched ahead
    // wait in memory.
    void Fill(int Awaited);
    // Starts the first link that waits for a run of its own; false when none waits.
    bool StartAlone();
    // Starts the run over the next chunk; false when none started (its links then go alone).
    bool StartChunk();
    // Where the next chunk ends.
    int NextChunkEnd() const;
    bool Ended(const TSlot& Slot) const;

    QStringList FIds;
    QStringList FLinks;
    int FParallelCount;
    TFactory FFactory;
    TChunkFactory FChunkFactory;
    std::vector<TSlot> FSlots;
    std::vector<TChunk> FChunks;
    // Every link before it is in a run or waits for its own.
    int FNextStart = 0;
    // No link before it waits for a run of its own.
    int FFirstAlone = 0;
    int FMostRunning = 0;
    int FRunCount = 0;
    bool FStopped = false;
};
