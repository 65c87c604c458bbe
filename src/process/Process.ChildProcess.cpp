#include "process/Process.ChildProcess.h"

#include "commandline/Commandline.Arguments.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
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
    // Runs in the child between fork and exec: only async-signal-safe calls.
    Process.setChildProcessModifier([IdlePriority]() {
        ::setpgid(0, 0);
        if (IdlePriority)
            ::setpriority(PRIO_PROCESS, 0, 19);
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
