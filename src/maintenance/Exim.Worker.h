#pragma once

#include "maintenance/Types.EximData.h"

#include <QByteArray>
#include <QString>

#include <vector>

// What an export file may hold; beyond this it is refused as hostile (a zip bomb).
struct TEximLimits {
    qint64 MaxEntries = 600000;
    qint64 MaxEntryBytes = qint64(16) << 20;
    qint64 MaxTotalBytes = qint64(512) << 20;
};

// Writes and reads export files. An export file is a zip archive: the entry "version" at the top
// and, for video i in list order, the folder "i" with "ss.jpg" (the preview picture), "et" (the
// row's conversion templates, one JSON object per line) and "vi" (the JSON text of the record).
// Entries go to and come from the archive in memory, one video at a time.
class TEximWorker {
public:
    static constexpr int kFormatVersion = 2;

    using TLimits = TEximLimits;

    // Writes the export file FilePath. The archive is made beside it and replaces it only once
    // complete, so a failed export leaves a file that was there as it was. ErrorMsg stays empty on
    // success.
    static void WriteToDisk(int Version, const std::vector<TEximData>& Data, const QString& FilePath,
                            QString& ErrorMsg);
    // Appends the records of the export file FilePath to Data, its folders in numeric order.
    // Records read before a failure stay appended; ErrorMsg holds the last message. Version is not
    // consulted: every file version up to kFormatVersion reads alike. A file with entries outside
    // their folder, links, or more entries or bytes than Limits allow is refused whole.
    static void ReadFromFile(int Version, const QString& FilePath, std::vector<TEximData>& Data, QString& ErrorMsg,
                             const TLimits& Limits = TLimits());

    // The file keeps neither the file type and container of an engine format nor the kind of a
    // user-facing format; they come back from the catalogue by Id. Where the catalogue has no
    // such entry they stay at the first values (audio, MP4, audio).
    static void RestoreFromCatalogue(TVideoInfo& VideoInfo, const TInterfaceFormatList& Catalogue);

    // A template as one line of "et", and a record as the line of "vi" (both without line end).
    static QByteArray TemplateJson(const TEncodingTemplate& Template);
    static QByteArray RecordJson(const TEximData& Data);
};
