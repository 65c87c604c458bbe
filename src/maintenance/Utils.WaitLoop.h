#pragma once

#include <functional>

// The waiting loop of every long operation on the main thread: serve the event queue, sleep a
// fixed interval, and test whether to go on. Keeps the window responsive while a child process
// or worker thread runs.
class TWaitLoop {
public:
    // Serves pending events once, then sleeps IntervalMs.
    static void ServeAndSleep(int IntervalMs);
    // Repeats ServeAndSleep while KeepWaiting() is true; false when Abort() became true first.
    static bool WaitWhile(const std::function<bool()>& KeepWaiting, int IntervalMs,
                          const std::function<bool()>& Abort = {});
};
