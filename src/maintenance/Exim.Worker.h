#pragma once

#include "maintenance/Types.EximData.h"

#include <QByteArray>
#include <QString>

#include <vector>

// What an export file may hold; beyond this it is refused as hostile (a zip bomb).
struct TEximLimits {
    qint64 MaxEntries = 600000;
    qint64 MaxEntryBytes = qint64(64) << 20;
    qint64 MaxTotalBytes = qint64(1) << 30;
};

// Writes and reads export files. An export file is a zip archive: the entry "version" at the top
// and, for video i in list order, the folder "i" with "ss.jpg" (the preview picture), "et" (the
// row's conversion templates, one JSON object per line) and "vi" (the JSON text of the record).
// Both directions work through a staging folder inside the program's temporary folder.
class TEximWorker {
public:
    static constexpr int kFormatVersion = 2;

    using TLimits = TEximLimits;

    // Writes the export file FilePath, staging its entries in the folder TempFolder (made when
    // missing, removed at the end). A file at FilePath is replaced only by a complete archive, so
    // a failed export leaves it as it was. ErrorMsg stays empty on success.
    static void WriteToDisk(int Version, const std::vector<TEximData>& Data, const QString& FilePath,
                            const QString& TempFolder, QString& ErrorMsg);
    // Appends the records of the export file FilePath to Data, extracting it into a new folder
    // inside TempFolder (removed at the end). Folders are read in numeric order. Records read
    // before a failure stay appended; ErrorMsg holds the last message. Version is not consulted:
    // every file version up to kFormatVersion reads alike.
    static void ReadFromFile(const QString& TempFolder, int Version, const QString& FilePath,
                             std::vector<TEximData>& Data, QString& ErrorMsg, const TLimits& Limits = TLimits());

    // The file keeps neither the file type and container of an engine format nor the kind of a
    // user-facing format; they come back from the catalogue by Id. Where the catalogue has no
    // such entry they stay at the first values (audio, MP4, audio).
    static void RestoreFromCatalogue(TVideoInfo& VideoInfo, const TInterfaceFormatList& Catalogue);

    // A template as one line of "et", and a record as the line of "vi" (both without line end).
    static QByteArray TemplateJson(const TEncodingTemplate& Template);
    static QByteArray RecordJson(const TEximData& Data);
};
