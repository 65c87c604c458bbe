#pragma once

#include <QString>

class TKeptListDatabase;

// The list an earlier version kept, list.nvf (an export file whose videos carry their row's state),
// moves into the database once: its rows take the place of what the database holds, in one
// transaction, and the file is removed only after they are committed. A file that cannot be read
// wholly is set aside instead, and the user told; what could be read moves all the same.
class TKeptListMigration {
public:
    static QString FileName() { return QStringLiteral("list.nvf"); }

    // Moves the rows of FilePath into Database, opened here when it is not yet. Notice: what the
    // user is told of a file that could not be read; empty when it could. Throws ESqliteError when
    // the database cannot take them; the file then stays for the next start. False when the file
    // found no room in memory: it may be sound, so it stays as it is and the database is not
    // touched.
    static bool Run(const QString& FilePath, TKeptListDatabase& Database, QString& Notice);
};
