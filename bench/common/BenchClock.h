#pragma once

#include <sys/resource.h>

// The processor time of every child of this process that has ended and been reaped, in seconds:
// unlike the wall time, it hardly depends on what else the machine runs.
inline double ChildrenCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& Time) {
        return static_cast<double>(Time.tv_sec) + static_cast<double>(Time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}
