/*
 * Gives the calling thread's numeric id: the Windows thread id, or the Linux kernel's gettid
 * value.
 */
#include "maintenance/Utils.Platform.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/syscall.h>
#include <unistd.h>
#endif

std::uint64_t CurrentThreadNumericId()
{
#ifdef Q_OS_WIN
    return GetCurrentThreadId();
#else
    return static_cast<std::uint64_t>(syscall(SYS_gettid));
#endif
}
