#pragma once

#include "maintenance/Types.EximData.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Writes and reads export files. An export file is a zip archive: the entry "version" at the top
// and, for video i in list order, the folder "i" with "ss.jpg" (the preview picture), "et" (the
// row's conversion templates, one JSON object per line) and "vi" (the JSON text of the record).
// Entries go to and come from the archive in memory, one video at a time; what each entry holds
// is written and read by TEximRecords.
class TEximWorker {
public:
    static constexpr int kFormatVersion = 2;

    using TLimits = TEximLimits;

    // Writes the export file FilePath. The archive is made beside it and replaces it only once
    // complete, so a failed export leaves a file that was there as it was. ErrorMsg stays empty on
    // success.
    static void WriteToDisk(int Version, const std::vector<TEximData>& Data, const QString& FilePath,
                            QString& ErrorMsg);
    // How a reading hands its records out and learns to stop; each part may be left empty.
    struct TReading {
        // Told the number of videos once the file's entries are known.
        std::function<void(int Count)> Counted;
        // Takes each record as soon as it is read.
        std::function<void(TEximData&& Record)> Take;
        // Asked between entries: true ends the reading at once, without a message of its own.
        std::function<bool()> Abort;
    };
    // How a reading ended: every record read, a message about the file, or no room in memory to
    // read it (the file may then be sound, and reads where there is more).
    enum class TReadEnd { Read, Failed, OutOfMemory };
    // Reads the records of the export file FilePath, its folders in numeric order. Records read
    // before a failure have been handed over; ErrorMsg holds the last message. Version is not
    // consulted: every file version up to kFormatVersion reads alike. A file with entries outside
    // their folder, links, or more entries, bytes or videos than Limits allow is refused whole; a
    // video with longer lists than they allow is left out with a message that names the limit.
    static TReadEnd ReadFromFile(int Version, const QString& FilePath, const TReading& Reading, QString& ErrorMsg,
                                 const TLimits& Limits = TLimits());
    // The same, appending the records to Data.
    static TReadEnd ReadFromFile(int Version, const QString& FilePath, std::vector<TEximData>& Data, QString& ErrorMsg,
                                 const TLimits& Limits = TLimits());

    // Subtitle codes reach the engine's arguments and the names of temporary files, so a video
    // read from a file keeps only the subtitles whose code is one of KnownCodes (and the entry
    // "No subtitles", whose code is empty); the selection follows its entry, or falls back to the
    // first one. The codes left out, for the log.
    static QStringList KeepKnownSubtitles(TVideoInfo& VideoInfo, const QSet<QString>& KnownCodes);

    // The file keeps neither the file type and container of an engine format nor the kind of a
    // user-facing format; they come back from the catalogue by Id. Where the catalogue has no
    // such entry they stay at the first values (audio, MP4, audio).
    static void RestoreFromCatalogue(TVideoInfo& VideoInfo, const TInterfaceFormatList& Catalogue);
};
