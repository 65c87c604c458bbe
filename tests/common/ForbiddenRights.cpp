#include "common/ForbiddenRights.h"

#include <cerrno>
#include <cstddef>
#include <thread>
#include <vector>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>

namespace {

#if defined(__x86_64__)
constexpr unsigned kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kArch = AUDIT_ARCH_AARCH64;
#else
constexpr unsigned kArch = 0;
#endif

// The system calls that change rights; fchmodat2 is newer than some headers.
std::vector<unsigned> RightsCalls()
{
    std::vector<unsigned> calls = {SYS_fchmod, SYS_fchmodat, 452};
#ifdef SYS_chmod
    calls.push_back(SYS_chmod);
#endif
    return calls;
}

// A filter for the calling thread alone (no TSYNC): the rest of the test program is untouched.
bool ForbidOnThisThread()
{
    if (kArch == 0)
        return false;
    std::vector<sock_filter> program = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    for (const unsigned call : RightsCalls()) {
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 1));
        program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA)));
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog filter = {static_cast<unsigned short>(program.size()), program.data()};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

} // namespace

bool RunWithoutChangingRights(const std::function<void()>& Work)
{
    bool forbidden = false;
    std::thread worker([&]() {
        forbidden = ForbidOnThisThread();
        if (!forbidden)
            return;
        // The umask is the program's, not the thread's: restored before anything else runs long.
        const mode_t previous = ::umask(0);
        Work();
        ::umask(previous);
    });
    worker.join();
    return forbidden;
}
