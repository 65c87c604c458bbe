#pragma once

#include <QProcess>
#include <QString>

// What both console runners do to a child: hand it its arguments, put it in a group of its own
// so that a stop reaches everything it started, and optionally lower its priority.
class TChildProcess {
public:
    // Sets program and arguments of Process from the argument text of a command step, and the
    // folder it runs in unless WorkingFolder is empty.
    static void Prepare(QProcess& Process, const QString& Program, const QString& ArgumentText,
                        const QString& WorkingFolder, bool IdlePriority);
    // Kills the child and every process it started (its process group, or its tree on Windows).
    // Does nothing when the child is not running.
    static void KillTree(QProcess& Process);
};
