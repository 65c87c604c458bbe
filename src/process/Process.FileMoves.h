#pragma once

#include <QCoreApplication>
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

class IProgress;
class QObject;

// The moves of finished files into the output folder, each on a thread of its own (a copy to
// another volume takes long). It outlives the rows that start them: a row deleted or a list
// cleared meanwhile goes at once and leaves its move running here, because a move cut off would
// lose the file. The end of the program waits for the last one (Finish).
//
// Created, used and destroyed on the main thread.
class TFileMoves {
public:
    // What a move reports when it has ended; run on the main thread.
    using TReport = std::function<void()>;
    // The work of one move, run on its own thread; returns its report (may be empty).
    using TMove = std::function<TReport()>;

    // The text of the progress dialog while the end of the program waits.
    // "Finishing downloads...", in the interface's language.
    static QString FinishingText() { return QCoreApplication::translate("TFileMoves", "Finishing downloads..."); }
    // How long the end of the program waits before it shows that it waits.
    static constexpr int kQuietMs = 500;

    TFileMoves();
    // Lets held moves go and waits for every move to end; reports not yet run are dropped.
    ~TFileMoves();
    TFileMoves(const TFileMoves&) = delete;
    TFileMoves& operator=(const TFileMoves&) = delete;

    // Runs Move on a thread of its own; its report follows on the main thread. A report that must
    // not reach an owner gone meanwhile guards itself (TLifetime).
    void Start(TMove Move);
    // Moves started whose reports have not run yet.
    int Count() const { return static_cast<int>(FMoves.size()); }
    // Serves events until every move has ended and reported. One that takes longer than kQuietMs
    // shows Progress with FinishingText(), without Abort, until the end.
    void Finish(IProgress& Progress);

    // For tests that need a move under way for as long as they choose: while held, a move waits
    // before it touches any file. Safe on any thread.
    void Hold(bool Value);

private:
    void WaitWhileHeld();
    // On the main thread: the move's thread is done.
    void Ended(std::uint64_t Id);

    std::uint64_t FNextId = 0;
    std::map<std::uint64_t, std::thread> FMoves;
    // Receives the reports on the main thread; deleted after the last thread has been joined.
    std::unique_ptr<QObject> FContext;
    std::mutex FHoldLock;
    std::condition_variable FHoldChanged;
    bool FHeld = false;
};
