#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTimer>

#include <functional>

// Watches a running step for signs of life: a line of output, or a change of the step's files
// (those in Folder whose names start with Stub: the engine's ".part" and fragment files, ffmpeg's
// output; and the step's own output file): one more or one less, a new size, or a new modification
// time. A post-processor of the engine or ffmpeg that rewrites a file in place shows no line and
// no new size, but its writes move the time on. Once no sign came for the limit, Stalled runs,
// once per Start. The files are looked at a few times per limit, on the thread that owns the watch.
class TStallWatch {
public:
    TStallWatch();
    TStallWatch(const TStallWatch&) = delete;
    TStallWatch& operator=(const TStallWatch&) = delete;

    // Watches anew: Seconds without a sign of life end the step (0 or less: never). OwnFile: the
    // file the step writes when its name does not start with Stub (a conversion's output).
    void Start(qint64 Seconds, const QString& Folder, const QString& Stub, const QString& OwnFile = {});
    void Stop();
    // The step printed something.
    void Alive();

    std::function<void()> Stalled;

    // How often the files are looked at under a limit of Seconds, in milliseconds.
    static int CheckIntervalMs(qint64 Seconds);

private:
    void Check();
    // What the step's files look like now: how many there are, their bytes together, and the
    // latest change of any of them.
    struct TFiles {
        qsizetype Count = -1;
        qint64 Bytes = 0;
        qint64 LatestChangeMs = 0;
        bool operator==(const TFiles&) const = default;
    };
    TFiles Files() const;

    QTimer FTimer;
    QElapsedTimer FSinceAlive;
    qint64 FLimitMs = 0;
    QString FFolder;
    QString FStub;
    QString FOwnFile;
    TFiles FFiles;
};
