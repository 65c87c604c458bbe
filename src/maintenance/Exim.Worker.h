#pragma once

#include "maintenance/Types.EximData.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// Writes and reads export files. An export file is a zip archive: the entry "version" at the top
// and, for video i in list order, the folder "i" with "ss.jpg" (the preview picture), "et" (the
// row's conversion templates, one JSON object per line) and "vi" (the JSON text of the record).
// Entries go to and come from the archive in memory, one video at a time. The records and their
// reader serve the kept list as well, whose videos have a row state ("st") besides.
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

    // A template as one line of "et", and a record as the line of "vi" (both without line end).
    static QByteArray TemplateJson(const TEncodingTemplate& Template);
    static QByteArray RecordJson(const TEximData& Data);
    // A row's state as the line of "st", the entry only the kept list has (without line end).
    static QByteArray RowStateJson(const TKeptRowState& State);

    // The entries of one video as the writer makes them, so that they can be written elsewhere
    // (the kept list): the lines of "et", "vi" and "st" and the picture's bytes, or the file that
    // holds them when the record has none.
    struct TPreparedEntries {
        QByteArray Templates;
        QByteArray Record;
        QByteArray State;
        QByteArray Image;
        QString ImageFile;
    };
    static TPreparedEntries Prepare(const TEximData& Data);

    // Reads the entries of videos into records, as export files and the kept list hold them; Video
    // names the video in the messages. The videos of a list mostly carry the same templates: a
    // text read before, and found within the limits then, is not parsed again.
    class TRecordReader {
    public:
        explicit TRecordReader(const TLimits& Limits = TLimits());
        ~TRecordReader();
        TRecordReader(const TRecordReader&) = delete;
        TRecordReader& operator=(const TRecordReader&) = delete;

        // The line of "vi" into Record; false with ErrorMsg when it is no record.
        bool ReadRecord(const QByteArray& Text, const QString& Video, TEximData& Record, QString& ErrorMsg) const;
        // The lines of "et" appended to Record's templates; false with ErrorMsg at a line that is no
        // template, or at too many of them.
        bool ReadTemplates(const QByteArray& Text, const QString& Video, TEximData& Record, QString& ErrorMsg);
        // The line of "st" as Record's row state; false with ErrorMsg when it is none.
        bool ReadRowState(const QByteArray& Text, const QString& Video, TEximData& Record, QString& ErrorMsg) const;

    private:
        TLimits FLimits;
        QByteArray FLastTemplatesText;
        std::unique_ptr<TEximData> FLastTemplates;
    };
};
