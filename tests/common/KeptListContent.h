#pragma once

#include "maintenance/Exim.Records.h"
#include "maintenance/Types.EximData.h"

#include <QString>

#include <vector>

// What the kept list in the per-user folder Folder (with a separator at its end) holds, read as the
// program reads it at start: the store opens it (moving a list.nvf into it) and hands out every
// row. Notice is what the user would be told; Whole is false when anything could not be read.
struct TKeptListContent {
    std::vector<TEximData> Records;
    QString Notice;
    bool Whole = true;

    static TKeptListContent Read(const QString& Folder);
};

// Writes the list an earlier version kept, an export file whose videos carry their row's state
// ("st"), at FilePath; the prepared entries of its videos, in order.
void WriteOldKeptList(const QString& FilePath, const std::vector<TEximRecords::TPreparedEntries>& Videos);
