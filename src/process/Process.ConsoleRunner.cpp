/*
 * Runs one child at a time through a QProcess that the runner owns. Run prepares the process and
 * connects its signals, the output handlers decode bytes into FTranscript, and Finished flushes
 * the remaining output before it reports the exit code. Witnesses of FLifetime let each handler
 * notice when an event destroyed the runner. FHandlerDepth tells ReleaseProcess that a signal of
 * the process is still being emitted.
 */
#include "process/Process.ConsoleRunner.h"

#include "process/Process.ChildProcess.h"

#include <QProcess>

namespace {

// How long the destructor waits for a killed child to be reaped.
constexpr int kReapTimeoutMs = 5000;

} // namespace

TConsoleRunner::TConsoleRunner()
    : FDecoder(QStringConverter::System)
    , FErrorDecoder(QStringConverter::System)
{
    // Returning false tells the transcript to stop reporting. Without OnRead it returns true, so
    // lines are still stored in the transcript.
    FReport = [this](const QString& Line, bool StartsOnNewLine) {
        if (!OnRead)
            return true;
        const TLifetime::TWitness alive = FLifetime.Witness();
        // A copy: the handler may destroy the runner and with it OnRead.
        const TReadEvent handler = OnRead;
        handler(Line, StartsOnNewLine);
        return alive.OwnerAlive();
    };
}

TConsoleRunner::~TConsoleRunner()
{
    // Ended first, so a witness held by a handler further up the stack sees the runner as gone.
    FLifetime.End();
    ReleaseProcess();
}

void TConsoleRunner::ReleaseProcess()
{
    if (!FProcess)
        return;
    FProcess->disconnect();
    if (FProcess->state() != QProcess::NotRunning) {
        TChildProcess::KillTree(*FProcess);
        // The wait is bounded by kReapTimeoutMs, so a child that ignores the kill cannot block the
        // destructor for long.
        FProcess->waitForFinished(kReapTimeoutMs);
    }
    // Inside one of its own signals the process object must outlive the emission.
    if (FHandlerDepth > 0)
        FProcess.release()->deleteLater();
    else
        FProcess.reset();
    FRunning = false;
}

void TConsoleRunner::Run()
{
    if (FRunning)
        throw EProcessStartError("The previous process is still running.");
    // Frees the process object of a previous run that has already finished.
    ReleaseProcess();
    FProcess = std::make_unique<QProcess>();
    FProcess->setProcessChannelMode(FErrorApart ? QProcess::SeparateChannels : QProcess::MergedChannels);
    TChildProcess::Prepare(*FProcess, FApplicationName, FCommandLine, FWorkingFolder, true);
    FDecoder = QStringDecoder(QStringConverter::System);
    FErrorDecoder = QStringDecoder(QStringConverter::System);
    FErrorTranscript = TConsoleTranscript();
    FTerminated = false;
    QObject::connect(FProcess.get(), &QProcess::readyReadStandardOutput, [this]() { ReadOutput(); });
    if (FErrorApart)
        QObject::connect(FProcess.get(), &QProcess::readyReadStandardError, [this]() { ReadErrorOutput(); });
    QObject::connect(FProcess.get(), &QProcess::finished, [this](int ExitCode, QProcess::ExitStatus Status) {
        Finished(ExitCode, Status == QProcess::CrashExit);
    });
    FProcess->start(QIODevice::ReadOnly);
    if (!FProcess->waitForStarted(-1)) {
        const QString reason = FProcess->errorString();
        ReleaseProcess();
        throw EProcessStartError(QStringLiteral("Cannot start \"%1\". %2").arg(FApplicationName, reason).toStdString());
    }
    FRunning = true;
}

void TConsoleRunner::Terminate()
{
    if (!FRunning || !FProcess)
        return;
    FTerminated = true;
    TChildProcess::KillTree(*FProcess);
}

bool TConsoleRunner::Decode(const QByteArray& Bytes)
{
    if (Bytes.isEmpty())
        return true;
    const QString text = FDecoder.decode(Bytes);
    // Append reports each line that ends in the text, then ReportPending reports the unfinished
    // rest; the && skips the second step once a report returned false.
    return FTranscript.Append(text, FReport) && FTranscript.ReportPending(FReport);
}

void TConsoleRunner::ReadOutput()
{
    const TLifetime::TWitness alive = FLifetime.Witness();
    ++FHandlerDepth;
    Decode(FProcess->readAllStandardOutput());
    // A destroyed runner has no counter left to decrement.
    if (alive.OwnerAlive())
        --FHandlerDepth;
}

void TConsoleRunner::ReadErrorOutput()
{
    // Kept, not reported: nothing a handler does can follow from it.
    const QString text = FErrorDecoder.decode(FProcess->readAllStandardError());
    FErrorTranscript.Append(text, nullptr);
}

void TConsoleRunner::Finished(int ExitCode, bool Crashed)
{
    const TLifetime::TWitness alive = FLifetime.Witness();
    ++FHandlerDepth;
    if (FErrorApart) {
        ReadErrorOutput();
        FErrorTranscript.Finish(nullptr);
    }
    // False means the runner is gone, so nothing else may be touched.
    if (!Decode(FProcess->readAllStandardOutput()) || !FTranscript.Finish(FReport))
        return;
    FRunning = false;
    int code = ExitCode;
    if (Crashed)
        code = FTerminated ? 0 : 128 + ExitCode; // a signal, reported the way shells do
    if (OnTerminate) {
        const TTerminateEvent handler = OnTerminate;
        handler(code);
    }
    if (alive.OwnerAlive())
        --FHandlerDepth;
}
