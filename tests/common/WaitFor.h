#pragma once

#include "maintenance/Utils.WaitLoop.h"

#include <QDeadlineTimer>

#include <functional>

// Serves events until Done() holds or the time is up; the final Done().
inline bool WaitFor(const std::function<bool()>& Done, int TimeoutMs = 10000)
{
    QDeadlineTimer deadline(TimeoutMs);
    TWaitLoop::WaitWhile([&]() { return !Done(); }, 2, [&]() { return deadline.hasExpired(); });
    return Done();
}
