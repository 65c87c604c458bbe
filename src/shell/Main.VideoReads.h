#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class TEximData;
class TPlaylistExtractProcess;
class TSession;
class TVideoInfo;
class TVideoInfoChunkExtractProcess;
class TVideoInfoExtractProcess;
struct TEngineRun;
struct TExtractedVideo;

// The engine runs that read videos, made with what the run knows of the engine, and the videos of
// rows made from what they read, an export file or the kept list holds: each with the catalogue's
// formats and the known languages of the run.
class TVideoReads {
public:
    // KnownCodes is the run's set of known language codes, filled by its start.
    TVideoReads(const TSession& Session, const QSet<QString>& KnownCodes);

    std::unique_ptr<TVideoInfoExtractProcess> NewVideoInfoExtraction(const QString& Link) const;
    std::unique_ptr<TVideoInfoChunkExtractProcess> NewVideoInfoChunkExtraction(const QStringList& Links,
                                                                               const QStringList& Ids) const;
    std::unique_ptr<TPlaylistExtractProcess> NewPlaylistExtraction(const QString& Link) const;
    // The video of an ended extraction with its choices preselected; null with the reason (a video
    // without a title failed its extraction already).
    std::unique_ptr<TVideoInfo> ExtractedVideo(TExtractedVideo Extracted, QString& ErrorMsg) const;
    // The video of an export file's record, which hands it over, with what the file does not keep
    // taken from the catalogue; null when the record holds none.
    std::unique_ptr<TVideoInfo> ImportedVideo(TEximData& Record) const;
    // The same for a record of the kept list, whose subtitles are limited to the known languages.
    std::unique_ptr<TVideoInfo> KeptVideo(TEximData& Record) const;

private:
    TEngineRun EngineRun() const;

    const TSession& FSession;
    const QSet<QString>& FKnownCodes;
};
