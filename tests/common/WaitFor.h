#pragma once

#include "base/Utils.WaitLoop.h"

#include <QDeadlineTimer>

#include <functional>

// Whether this build runs under the sanitizers, which slow every program down several times and
// count their own bookkeeping as its memory.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

// How many times longer a wait may take than on an idle machine: the sanitizers' slowness, and a
// machine busy with builds and other tests besides.
inline constexpr int kWaitScale = kSanitized ? 5 : 1;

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
