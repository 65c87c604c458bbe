#pragma once

#include <QString>

class TKeptListDatabase;

// The list an earlier version kept, list.nvf (an export file whose videos carry their row's state),
// moves into the database once: its rows take the place of what the database holds, in one
// transaction that also notes the move, and the file is removed only after they are committed. A
// file that cannot be read wholly is set aside instead, and the user told; what could be read moves
// all the same. A copy left behind (it could not be removed) is never read over the database again.
class TKeptListMigration {
public:
    static QString FileName() { return QStringLiteral("list.nvf"); }

    enum class TResult {
        // Its rows are in the database, or it was a copy left behind and is set aside.
        Moved,
        // It found no room in memory: it may be sound, so it stays as it is and the database is
        // not touched.
        OutOfMemory,
    };

    // Moves the rows of FilePath into Database, opened here when it is not yet. A database that
    // notes an earlier move, or holds rows already, is the newer list: the file is then only set
    // aside. Notice: what the user is told (a file that could not be read, or one that could be
    // neither removed nor set aside); empty when there is nothing to tell. Throws ESqliteError when
    // the database cannot take the rows; the file then stays for the next start.
    static TResult Run(const QString& FilePath, TKeptListDatabase& Database, QString& Notice);
    // What the user is told when Run threw Error.
    static QString NotMovedNotice(const QString& FilePath, const QString& Error);

private:
    // The file is no list to read any more: removed, or else renamed aside. Notice says so when
    // neither could be done.
    static void Retire(const QString& FilePath, const TKeptListDatabase& Database, bool Remove, QString& Notice);
};
