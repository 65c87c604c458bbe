#pragma once

#include "model/Types.VideoInfo.h"

#include <QString>

#include <initializer_list>

// A format catalogue in memory, as the generator reads it after start-up has loaded data.db.
struct TCatalogueRow {
    QString FormatCode;
    TFileType FileType;
    TTempOutputFormat TempOutputFormat;
};

// One interface format per row, in the given order.
TInterfaceFormatList MakeCatalogue(std::initializer_list<TCatalogueRow> Rows);
