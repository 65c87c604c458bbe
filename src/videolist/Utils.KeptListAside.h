#pragma once

#include <QString>
#include <QStringList>

// A kept list that cannot be read is neither overwritten nor deleted: it is renamed aside with the
// time in its name, where the user may still take what it holds, and the user is told once.
class TKeptListAside {
public:
    // Renames Files[0] to "<name>.<Tag>-<time>" ("broken" unless told otherwise), and then each
    // other file of Files that exists (a database's logs, whose names are the first's with an
    // ending) to the new name with its ending, or else removes it. Aside: the new name of the
    // first, also when it could not be given; false then, and nothing was moved.
    static bool Move(const QStringList& Files, QString& Aside, const QString& Tag = QStringLiteral("broken"));
    // What the user is told, and the log says: the reason, where the file went, and the Kept
    // videos that could be read, which are in the list.
    static QString Notice(const QString& Error, const QString& Aside, bool Moved, int Kept);
    // What the user is told of a kept list that could not be read for a reason that does not make
    // it broken (no room in memory): it stays as it is for the next start, and until then this run
    // keeps nothing.
    static QString HeldNotice(const QString& Error);
};
