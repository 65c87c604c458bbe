#pragma once

#include "maintenance/Utils.WaitLoop.h"

#include <QDeadlineTimer>

#include <functional>

// How many times longer a wait may take than on an idle machine: the sanitizers slow every program
// down several times, and the machine may be busy with builds and other tests besides.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kWaitScale = 5;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr int kWaitScale = 5;
#else
inline constexpr int kWaitScale = 1;
#endif
#else
inline constexpr int kWaitScale = 1;
#endif

// The limit of a wait whose condition holds well within Ms on an idle machine with the normal
// build: limits are there to end a test that hangs, never to measure speed.
inline int WaitLimit(int Ms)
{
    return Ms * kWaitScale;
}

// Serves events until Done() holds or the limit (WaitLimit of TimeoutMs) is up; the final Done().
inline bool WaitFor(const std::function<bool()>& Done, int TimeoutMs = 10000)
{
    QDeadlineTimer deadline(WaitLimit(TimeoutMs));
    TWaitLoop::WaitWhile([&]() { return !Done(); }, 2, [&]() { return deadline.hasExpired(); });
    return Done();
}
