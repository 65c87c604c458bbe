#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <functional>

// Runs a console program to its end on the calling thread, handing the text of standard output
// and standard error to two handlers piece by piece as it is read (not line by line). The child
// runs at normal priority in a process group of its own.
class TSyncConsoleRunner {
public:
    using TTextHandler = std::function<void(const QString& Text)>;

    // Exit code reported when the run was aborted through the abort flag.
    static constexpr int kAbortedExitCode = 1223;
    // Exit code reported when the program could not be started; the reason goes to ErrorHandler.
    static constexpr int kStartFailedExitCode = 127;

    // CommandLine: the quoted executable path, then the arguments (SplitArguments convention).
    // Abort may be null; it is reset to false at the start, and when it becomes true the child is
    // killed with everything it started and kAbortedExitCode is returned. The child runs in
    // WorkingFolder, or in the program's own folder when it is empty.
    static int Execute(const QString& CommandLine, const TTextHandler& OutputHandler, const TTextHandler& ErrorHandler,
                       std::atomic<bool>* Abort, const QString& WorkingFolder = QString());
    // Execute for a caller that decides itself when the run is to end: Stopped is asked after every
    // piece of output and, while the child is silent, every few milliseconds; once it says so the
    // child is killed like an abort and kAbortedExitCode is returned.
    static int ExecuteUntil(const QString& CommandLine, const TTextHandler& OutputHandler,
                            const TTextHandler& ErrorHandler, const std::function<bool()>& Stopped,
                            const QString& WorkingFolder = QString());
    // Execute for a program that must end within Limit: one that runs longer is stopped like an
    // abort, and kAbortedExitCode is returned.
    static int ExecuteWithin(const QString& CommandLine, const TTextHandler& OutputHandler,
                             const TTextHandler& ErrorHandler, std::chrono::milliseconds Limit);
};
