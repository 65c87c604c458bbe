#pragma once

#include "common/WaitFor.h"
#include "process/Process.FileMoves.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Holds the file moves until released, and lets them go after a long time even when the
// main thread hangs waiting for one, so that code that waits for a move fails its test instead of
// hanging it. Either lets them go once.
class THeldMoves {
public:
    explicit THeldMoves(TFileMoves& Moves)
        : FMoves(Moves)
    {
        FMoves.Hold(true);
        FWatchdog = std::thread([this] {
            std::unique_lock<std::mutex> lock(FLock);
            if (!FReleased.wait_for(lock, std::chrono::milliseconds(WaitLimit(20000)), [this] { return FDone; })) {
                FFired = true;
                LetGo();
            }
        });
    }
    ~THeldMoves()
    {
        Release();
        FWatchdog.join();
    }
    THeldMoves(const THeldMoves&) = delete;
    THeldMoves& operator=(const THeldMoves&) = delete;

    void Release()
    {
        {
            const std::lock_guard<std::mutex> lock(FLock);
            if (!FDone)
                LetGo();
        }
        FReleased.notify_all();
    }
    // Whether the watchdog had to let the moves go.
    bool Fired() const { return FFired; }

private:
    void LetGo()
    {
        FDone = true;
        FMoves.Hold(false);
    }

    TFileMoves& FMoves;
    std::mutex FLock;
    std::condition_variable FReleased;
    bool FDone = false;
    std::atomic<bool> FFired = false;
    std::thread FWatchdog;
};
