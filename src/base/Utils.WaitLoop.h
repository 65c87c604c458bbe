#pragma once

#include <functional>

// The waiting loop of every long operation on the main thread: serve events for a fixed interval,
// then test whether to go on. Events are served during the whole interval, so downloads running
// beside the wait report their progress and repaint as they happen, not in bursts.
class TWaitLoop {
public:
    // Serves events for IntervalMs in a local event loop; 0 serves the pending events once.
    static void ServeFor(int IntervalMs);
    // Repeats ServeFor while KeepWaiting() is true; false when Abort() became true first. Turn
    // runs after each interval, for what a wait shows as it goes.
    static bool WaitWhile(const std::function<bool()>& KeepWaiting, int IntervalMs,
                          const std::function<bool()>& Abort = {}, const std::function<void()>& Turn = {});
};
