/*
 * Runs a child process to its end on the caller's thread by polling it. Execute and ExecuteWithin
 * both end in ExecuteUntil. Execute turns its abort flag into a stop test. ExecuteWithin adds a
 * watcher thread that raises that flag once the time limit passes. ExecuteUntil starts the child
 * and drains both pipes each poll through decoders kept per channel. When the stop test says so,
 * it kills the child's process tree.
 */
#include "process/Process.SyncConsoleRunner.h"

#include "commandline/Commandline.Arguments.h"
#include "process/Process.ChildProcess.h"

#include <QProcess>
#include <QStringDecoder>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// How often the abort flag is looked at while the child runs.
constexpr int kPollIntervalMs = 20;

void Deliver(QStringDecoder& Decoder, const QByteArray& Bytes, const TSyncConsoleRunner::TTextHandler& Handler)
{
    // The decoder keeps state between calls, so a character split across two reads is completed by
    // the next piece; until then the text can be empty and is not handed on.
    if (Bytes.isEmpty())
        return;
    const QString text = Decoder.decode(Bytes);
    if (Handler && !text.isEmpty())
        Handler(text);
}

} // namespace

int TSyncConsoleRunner::Execute(const QString& CommandLine, const TTextHandler& OutputHandler,
                                const TTextHandler& ErrorHandler, std::atomic<bool>* Abort,
                                const QString& WorkingFolder)
{
    // A flag left true by an earlier run would otherwise end this one at once.
    if (Abort)
        *Abort = false;
    return ExecuteUntil(
        CommandLine, OutputHandler, ErrorHandler, [Abort] { return Abort && *Abort; }, WorkingFolder);
}

int TSyncConsoleRunner::ExecuteUntil(const QString& CommandLine, const TTextHandler& OutputHandler,
                                     const TTextHandler& ErrorHandler, const std::function<bool()>& Stopped,
                                     const QString& WorkingFolder)
{
    QString program;
    QString argumentText;
    SplitCommandLine(CommandLine, program, argumentText);
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    TChildProcess::Prepare(process, program, argumentText, WorkingFolder, false);
    process.start(QIODevice::ReadOnly);
    // -1: waits for the start with no time limit.
    if (!process.waitForStarted(-1)) {
        if (ErrorHandler)
            ErrorHandler(QStringLiteral("Cannot start \"%1\". %2").arg(program, process.errorString()));
        return kStartFailedExitCode;
    }
    QStringDecoder outDecoder(QStringConverter::System);
    QStringDecoder errDecoder(QStringConverter::System);
    bool aborted = false;
    for (;;) {
        // Waiting for the end also drains both pipes, so a chatty child never blocks.
        const bool finished = process.waitForFinished(kPollIntervalMs);
        // Output is read even on the pass that sees the end, so text written just before exit
        // still reaches the handlers.
        Deliver(outDecoder, process.readAllStandardOutput(), OutputHandler);
        Deliver(errDecoder, process.readAllStandardError(), ErrorHandler);
        if (finished || process.state() == QProcess::NotRunning)
            break;
        // Example: a silent child is asked whether to stop about every 20 ms (kPollIntervalMs).
        if (Stopped && Stopped()) {
            aborted = true;
            TChildProcess::KillTree(process);
            // Waits with no limit for the killed tree, so the child has ended before the abort
            // code is returned.
            process.waitForFinished(-1);
            break;
        }
    }
    if (aborted)
        return kAbortedExitCode;
    // A crash is reported above 128; for example, an exit code of 9 gives 137.
    if (process.exitStatus() == QProcess::CrashExit)
        return 128 + process.exitCode();
    return process.exitCode();
}

int TSyncConsoleRunner::ExecuteWithin(const QString& CommandLine, const TTextHandler& OutputHandler,
                                      const TTextHandler& ErrorHandler, std::chrono::milliseconds Limit)
{
    std::atomic<bool> abort{false};
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    // A program that hangs is stopped, not waited for.
    std::thread watch([&] {
        std::unique_lock<std::mutex> lock(mutex);
        // The predicate covers a notify that comes before the wait begins, and spurious wakeups; a
        // timeout without done raises the flag, and the run loop sees it at its next poll.
        if (!ended.wait_for(lock, Limit, [&] { return done; }))
            abort = true;
    });
    const int exitCode = Execute(CommandLine, OutputHandler, ErrorHandler, &abort);
    {
        const std::lock_guard<std::mutex> lock(mutex);
        // Set under the mutex so the watcher cannot check done and then miss the notify.
        done = true;
    }
    ended.notify_all();
    // The watcher uses these locals by reference, so it must end before they do.
    watch.join();
    return exitCode;
}
