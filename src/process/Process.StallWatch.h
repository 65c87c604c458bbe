#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTimer>

#include <functional>

// Watches a running step for signs of life: a line of output, or a change in the size of the
// step's files (those in Folder whose names start with Stub: the engine's ".part" and fragment
// files, ffmpeg's output). Once neither came for the limit, Stalled runs, once per Start. The files
// are looked at a few times per limit, on the thread that owns the watch.
class TStallWatch {
public:
    TStallWatch();
    TStallWatch(const TStallWatch&) = delete;
    TStallWatch& operator=(const TStallWatch&) = delete;

    // Watches anew: Seconds without a sign of life end the step (0 or less: never).
    void Start(qint64 Seconds, const QString& Folder, const QString& Stub);
    void Stop();
    // The step printed something.
    void Alive();

    std::function<void()> Stalled;

    // How often the files are looked at under a limit of Seconds, in milliseconds.
    static int CheckIntervalMs(qint64 Seconds);

private:
    void Check();
    // What the step's files look like now: how many there are, and their bytes together.
    struct TFiles {
        qsizetype Count = -1;
        qint64 Bytes = 0;
        bool operator==(const TFiles&) const = default;
    };
    TFiles Files() const;

    QTimer FTimer;
    QElapsedTimer FSinceAlive;
    qint64 FLimitMs = 0;
    QString FFolder;
    QString FStub;
    TFiles FFiles;
};
