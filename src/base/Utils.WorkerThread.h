#pragma once

#include <QString>
#include <QThread>

#include <atomic>

// The frame every worker thread of the program shares. IsRunning is true from construction until
// the work ended, also when it threw; the owner polls it while serving events and reads the
// results only once it is false. Stop raises the abort flag the work polls. Nothing escapes the
// thread: an exception is logged under the worker's location and handed to WorkFailed.
//
// A derived class waits for the thread in its own destructor, before its fields are gone.
class TWorkerThread : public QThread {
public:
    // Location: "TClass.Execute", where an escaped exception is logged.
    explicit TWorkerThread(const QString& Location);
    ~TWorkerThread() override;
    TWorkerThread(const TWorkerThread&) = delete;
    TWorkerThread& operator=(const TWorkerThread&) = delete;

    // The whole work on the calling thread; run() does nothing else.
    void Execute();
    // May be called from any thread, also before the work began (it then counts).
    void Stop() { FAbort.store(true, std::memory_order_release); }
    bool IsRunning() const { return FIsRunning.load(std::memory_order_acquire); }

protected:
    virtual void Work() = 0;
    // An exception left Work with this message; it has been logged.
    virtual void WorkFailed(const QString& Message);
    bool StopRequested() const { return FAbort.load(std::memory_order_acquire); }
    void run() override { Execute(); }

private:
    QString FLocation;
    std::atomic<bool> FIsRunning = true;
    std::atomic<bool> FAbort = false;
};
