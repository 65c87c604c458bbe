#pragma once

#include "maintenance/Types.EximData.h"

#include <QByteArray>
#include <QString>

#include <memory>

// The entries of one video as export files and the kept list hold them: its record ("vi"), its
// conversion templates ("et", one per line) and, in the kept list only, its row's state ("st").
// Each kind of record is one table of members, walked by the writer and the reader alike.
class TEximRecords {
public:
    using TLimits = TEximLimits;

    // A template as one line of "et", and a record as the line of "vi" (both without line end).
    static QByteArray TemplateJson(const TEncodingTemplate& Template);
    static QByteArray RecordJson(const TEximData& Data);
    // A row's state as the line of "st", the entry only the kept list has (without line end).
    static QByteArray RowStateJson(const TKeptRowState& State);
    // The lines of "et" for the templates of Data, each with its line end.
    static QByteArray TemplateLines(const TEximData& Data);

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
