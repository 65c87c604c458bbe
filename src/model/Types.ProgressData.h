#pragma once

#include <QString>

// Progress figures of the running command step, owned by one output parser.
class TProgressData {
public:
    static constexpr qint32 kDefaultTotal = 1000;

    qint32 Progress = 0;
    qint32 Total = kDefaultTotal;
    QString Speed;
    QString ETA;
    QString ConsoleOutput;
    qint64 SpeedInBytes = 0;

    // SpeedInBytes is kept on purpose: the last known speed stays visible between steps.
    void Reset()
    {
        Progress = 0;
        Total = kDefaultTotal;
        Speed.clear();
        ETA.clear();
        ConsoleOutput.clear();
    }
};
