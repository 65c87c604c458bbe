#pragma once

#include "process/Process.VideoInfoExtractor.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

// Runs the information extraction of many links, several at once, and hands the ended
// extractions out by the position of their link, so the caller can add the videos in the order of
// the links as soon as each one and all before it are known. The engines' ends arrive while the
// caller's wait serves events; an extraction that reads its output a second time does so inside
// that end, which changes nothing of the order.
class TVideoInfoExtractPool {
public:
    // Makes the (not yet started) extraction of one link.
    using TFactory = std::function<std::unique_ptr<TVideoInfoExtractProcess>(const QString& Link)>;

    // At most ParallelCount engines run at once (at least one).
    TVideoInfoExtractPool(const QStringList& Links, int ParallelCount, TFactory Factory);
    // Kills every engine that still runs; nothing is reported after that.
    ~TVideoInfoExtractPool();
    TVideoInfoExtractPool(const TVideoInfoExtractPool&) = delete;
    TVideoInfoExtractPool& operator=(const TVideoInfoExtractPool&) = delete;

    // Waits until the extraction of link Index has ended, serving events every IntervalMs and
    // keeping the engines of the links after it busy (up to Lookahead() links ahead), and hands it
    // over. Null when Abort() became
    // true first (the engines go on until Stop), and after Stop. A link whose engine could not be
    // started rethrows that failure here.
    std::unique_ptr<TVideoInfoExtractProcess> Take(int Index, int IntervalMs, const std::function<bool()>& Abort);
    // Kills every engine that runs, at once.
    void Stop();

    int Count() const { return static_cast<int>(FSlots.size()); }
    // How many engines run now.
    int RunningCount() const;
    // The most engines that ran at once so far.
    int MostRunning() const { return FMostRunning; }
    // How many links beyond the awaited one may be fetched.
    int Lookahead() const { return std::max(64, 8 * FParallelCount); }

private:
    struct TSlot {
        std::unique_ptr<TVideoInfoExtractProcess> Extraction;
        std::exception_ptr StartError;
        bool Started = false;
        bool Taken = false;
    };

    // Starts the next links while fewer than the parallel count run, never further than
    // Lookahead() links beyond the link Awaited: behind a link that hangs, the videos fetched
    // ahead wait in memory.
    void Fill(int Awaited);
    bool Ended(const TSlot& Slot) const;

    QStringList FLinks;
    int FParallelCount;
    TFactory FFactory;
    std::vector<TSlot> FSlots;
    int FNextStart = 0;
    int FMostRunning = 0;
    bool FStopped = false;
};
