#pragma once

#include "base/Utils.Lifetime.h"
#include "process/Process.ConsoleTranscript.h"

#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>

class QProcess;

// Raised by Run when the child cannot be started; carries the operating system's reason.
class EProcessStartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs one console program at a time in the background and reports its output line by line on
// the thread that owns the runner (the main thread). Standard output and standard error share
// one stream, unless standard error is set apart. The child runs at idle priority in a process group of its own, so a
// stop reaches everything it started.
//
// Events, in order: OnRead at every line end and after every read with the line as far as it
// has arrived; OnTerminate once, after all output has been reported. IsRunning is already false
// inside OnTerminate. A handler may destroy the runner; nothing is reported after that.
class TConsoleRunner {
public:
    using TReadEvent = std::function<void(const QString& Line, bool StartsOnNewLine)>;
    using TTerminateEvent = std::function<void(int ExitCode)>;

    TConsoleRunner();
    // Kills a running child with everything it started; no event follows.
    ~TConsoleRunner();
    TConsoleRunner(const TConsoleRunner&) = delete;
    TConsoleRunner& operator=(const TConsoleRunner&) = delete;

    TReadEvent OnRead;
    TTerminateEvent OnTerminate;

    // Full path of the executable.
    const QString& ApplicationName() const { return FApplicationName; }
    void SetApplicationName(const QString& Value) { FApplicationName = Value; }
    // The argument text alone, beginning with a blank; split by SplitArguments.
    const QString& CommandLine() const { return FCommandLine; }
    void SetCommandLine(const QString& Value) { FCommandLine = Value; }
    // The folder the child runs in; empty for the program's own.
    const QString& WorkingFolder() const { return FWorkingFolder; }
    void SetWorkingFolder(const QString& Value) { FWorkingFolder = Value; }
    // For the runs that follow: standard error is kept apart in ErrorOutput, unreported, and the
    // reports and ConsoleOutput hold standard output alone.
    void SetErrorApart(bool Value) { FErrorApart = Value; }

    // Starts the child and returns once it runs. Throws EProcessStartError when it cannot be
    // started (or when a child of this runner still runs); no event follows then.
    void Run();
    bool IsRunning() const { return FRunning; }
    // Kills the child together with every process it started. The termination event still
    // follows and reports exit code 0.
    void Terminate();

    // Inside OnRead: the part of the reported line that the child wrote after its last carriage
    // return, as it wrote it (see TConsoleTranscript::Update).
    const QString& LastUpdate() const { return FTranscript.Update(); }
    // Inside OnRead: whether a line feed ended the reported line (see TConsoleTranscript::LineEnded).
    bool LineEnded() const { return FTranscript.LineEnded(); }
    // Every line the child printed, the unfinished one included; kept until cleared.
    const QStringList& ConsoleOutput() const { return FTranscript.Lines(); }
    void ClearConsoleOutput() { FTranscript.Clear(); }
    // With standard error apart: every line the child printed there; empty otherwise.
    const QStringList& ErrorOutput() const { return FErrorTranscript.Lines(); }

private:
    // Disconnects and frees the process object, killing a child that still runs.
    void ReleaseProcess();
    void ReadOutput();
    void ReadErrorOutput();
    void Finished(int ExitCode, bool Crashed);
    bool Decode(const QByteArray& Bytes);

    QString FApplicationName;
    QString FCommandLine;
    QString FWorkingFolder;
    std::unique_ptr<QProcess> FProcess;
    QStringDecoder FDecoder;
    TConsoleTranscript FTranscript;
    bool FErrorApart = false;
    QStringDecoder FErrorDecoder;
    TConsoleTranscript FErrorTranscript;
    TConsoleTranscript::TReport FReport;
    bool FRunning = false;
    bool FTerminated = false;
    // Ended by the destructor; a handler that destroyed the runner leaves it ended behind.
    TLifetime FLifetime;
    int FHandlerDepth = 0;
};
