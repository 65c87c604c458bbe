/*
 * Builds an in-memory catalogue in which each row becomes one interface format holding exactly one
 * engine format, and both carry the same id, counted from 1.
 */
#include "common/TestCatalogue.h"

TInterfaceFormatList MakeCatalogue(std::initializer_list<TCatalogueRow> Rows)
{
    TInterfaceFormatList catalogue;
    qint32 id = 1;
    for (const TCatalogueRow& row : Rows) {
        auto entry = std::make_unique<TInterfaceFormat>();
        entry->SetIndex(id);
        // The text is "Format " followed by the code, e.g. "Format 22" for the code 22.
        entry->SetText(QStringLiteral("Format ") + row.FormatCode);
        // Only ftAudio maps to an audio entry; every other file type becomes a video entry.
        entry->SetInterfaceFormatType(row.FileType == ftAudio ? iftAudio : iftVideo);
        auto format = std::make_unique<TFormat>();
        format->SetId(id);
        format->SetFormatCode(row.FormatCode);
        format->SetFileType(row.FileType);
        format->SetTempOutputFormat(row.TempOutputFormat);
        format->SetInterfaceFormatId(id);
        entry->MutableAvailableFormats().push_back(std::move(format));
        catalogue.push_back(std::move(entry));
        ++id;
    }
    return catalogue;
}
