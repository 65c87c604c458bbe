#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

// The real program as the tests start it in a process of its own: its home, per-user, settings
// and temporary folders under Root, offscreen, without the desktop's session bus, and running on
// after its window shows.
QProcessEnvironment ProgramEnvironment(const QString& Root);

// Makes Root's per-user folder with the settings of a quiet start: output into Root/output, no
// update checks, and the update of the tests' engines declined (its question at start would hold
// the start back). The folder, with a trailing "/".
QString PrepareProgramData(const QString& Root);

// What the per-user folder AppData holds of the program's log files, all of them joined.
QString ProgramLog(const QString& AppData);

// A field of /proc/<pid>/status in kilobytes ("VmHWM", "VmPeak"); -1 when missing.
qint64 StatusKilobytes(qint64 Pid, const QByteArray& Field);
