#include "process/Process.ChildProcess.h"

#include "commandline/Commandline.Arguments.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#ifndef Q_OS_WIN
namespace {

// What runs between fork and exec and in the guard: system calls alone. The sanitizers' wrappers
// of the C library may take locks that another thread of the program held when it forked.
long Sys(long Number, long A = 0, long B = 0, long C = 0, long D = 0, long E = 0)
{
    return ::syscall(Number, A, B, C, D, E);
}

[[noreturn]] void Leave()
{
    for (;;)
        Sys(SYS_exit_group, 0);
}

// Forked from the child before it becomes the engine, so a member of the engine's group: waits for
// the engine to end, then ends whatever of the group is left. The parent-death signal ends the
// engine with the program; what the engine started (ffmpeg under yt-dlp) gets no such signal and
// ends here. A stop that kills the group ends the guard too; while it lives, the group's id cannot
// be taken by another process.
[[noreturn]] void GuardGroup(pid_t Engine)
{
    // Nothing of the child's: its output pipes must report their end when the engine ends.
    if (Sys(SYS_close_range, 0, ~0U, 0) != 0)
        for (long fd = 0; fd < 65536; ++fd)
            Sys(SYS_close, fd);
    const long engine = Sys(SYS_pidfd_open, Engine, 0);
    // Without a process descriptor (an old kernel), a look at the parent every second.
    pollfd watched = {static_cast<int>(engine), POLLIN, 0};
    const timespec second = {1, 0};
    while (Sys(SYS_getppid) == Engine) {
        if (engine >= 0)
            Sys(SYS_ppoll, reinterpret_cast<long>(&watched), 1, 0, 0, 0);
        else
            Sys(SYS_nanosleep, reinterpret_cast<long>(&second), 0);
    }
    Sys(SYS_kill, -Engine, SIGKILL);
    Leave();
}

} // namespace
#endif

void TChildProcess::Prepare(QProcess& Process, const QString& Program, const QString& ArgumentText,
                            const QString& WorkingFolder, bool IdlePriority)
{
    Process.setProgram(Program);
    if (!WorkingFolder.isEmpty())
        Process.setWorkingDirectory(WorkingFolder);
#ifdef Q_OS_WIN
    // The text follows the quoting convention Windows programs read, so it goes through as is.
    Process.setNativeArguments(ArgumentText);
    Process.setCreateProcessArgumentsModifier([IdlePriority](QProcess::CreateProcessArguments* Args) {
        Args->flags |= CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT;
        if (IdlePriority)
            Args->flags |= IDLE_PRIORITY_CLASS;
    });
#else
    Process.setArguments(SplitArguments(ArgumentText));
    const pid_t program = ::getpid();
    // Runs in the child between fork and exec: only async-signal-safe calls.
    Process.setChildProcessModifier([IdlePriority, program]() {
        Sys(SYS_setpgid, 0, 0);
        // Killed when the thread that started it ends, so children are started only by threads
        // that outlive them: the main thread, or one that waits for its child.
        Sys(SYS_prctl, PR_SET_PDEATHSIG, SIGKILL);
        if (Sys(SYS_getppid) != program)
            Leave(); // the program ended before the line above took effect
        if (IdlePriority)
            Sys(SYS_setpriority, PRIO_PROCESS, 0, 19);
        const pid_t engine = static_cast<pid_t>(Sys(SYS_getpid));
        // A plain fork: the guard shares nothing with the child but copies of its memory.
        if (Sys(SYS_clone, SIGCHLD, 0, 0, 0, 0) == 0)
            GuardGroup(engine);
    });
#endif
}

void TChildProcess::KillTree(QProcess& Process)
{
    const qint64 pid = Process.processId();
    if (Process.state() == QProcess::NotRunning || pid <= 0)
        return;
#ifdef Q_OS_WIN
    QProcess::execute(QStringLiteral("taskkill"),
                      {QStringLiteral("/T"), QStringLiteral("/F"), QStringLiteral("/PID"), QString::number(pid)});
    Process.kill();
#else
    // The child is the leader of its own group (set before exec), so the group id is its pid.
    // It is not reaped yet, so the id cannot have been reused.
    ::kill(static_cast<pid_t>(-pid), SIGKILL);
    Process.kill();
#endif
}
