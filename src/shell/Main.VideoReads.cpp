/*
 * Builds the engine processes that read one video, a chunk of videos or a playlist, and turns what
 * comes back (an ended extraction, an export record or a kept-list record) into a video ready for
 * a row. Every process gets a run description taken from the session at the moment it is made. The
 * video extractions also get the catalogue's interface formats and the known language codes. The
 * record paths restore from the catalogue what the record lacks, and KeptVideo trims subtitles
 * before going through ImportedVideo, so both record paths end the same way.
 */
#include "shell/Main.VideoReads.h"

#include "maintenance/Exim.Worker.h"
#include "maintenance/Types.EximData.h"
#include "model/DataAccess.Formats.h"
#include "model/Types.Settings.h"
#include "model/Types.VideoInfo.h"
#include "process/Process.PlaylistExtractor.h"
#include "process/Process.VideoInfoChunkExtractor.h"
#include "process/Process.VideoInfoExtractor.h"
#include "shell/Main.EngineInUse.h"
#include "shell/Main.Session.h"

#include <utility>

TVideoReads::TVideoReads(const TSession& Session, const QSet<QString>& KnownCodes)
    : FSession(Session)
    , FKnownCodes(KnownCodes)
{
}

// Built anew on each call, so a changed engine path, temp folder or setting reaches the next
// process made.
TEngineRun TVideoReads::EngineRun() const
{
    // Braces: clang before 16 takes no parentheses for an aggregate.
    return TEngineRun{FSession.DownloadEnginePath(), FSession.TempFolder(), FSession.Settings(),
                      FSession.Engine().JsRuntimeValue(), FSession.InfoAnswers()};
}

std::unique_ptr<TVideoInfoExtractProcess> TVideoReads::NewVideoInfoExtraction(const QString& Link) const
{
    return std::make_unique<TVideoInfoExtractProcess>(Link, EngineRun(), FSession.FormatDataAccess().InterfaceFormats(),
                                                      FSession.KnownLangCodes());
}

std::unique_ptr<TVideoInfoChunkExtractProcess> TVideoReads::NewVideoInfoChunkExtraction(const QStringList& Links,
                                                                                        const QStringList& Ids) const
{
    return std::make_unique<TVideoInfoChunkExtractProcess>(
        Links, Ids, EngineRun(), FSession.FormatDataAccess().InterfaceFormats(), FSession.KnownLangCodes());
}

std::unique_ptr<TPlaylistExtractProcess> TVideoReads::NewPlaylistExtraction(const QString& Link) const
{
    return std::make_unique<TPlaylistExtractProcess>(Link, EngineRun());
}

std::unique_ptr<TVideoInfo> TVideoReads::ExtractedVideo(TExtractedVideo Extracted, QString& ErrorMsg) const
{
    ErrorMsg.clear();
    if (!Extracted.ErrorMsg.isEmpty()) {
        ErrorMsg = Extracted.ErrorMsg;
        return nullptr;
    }
    std::unique_ptr<TVideoInfo> info = std::move(Extracted.VideoInfo);
    // A missing video and a video with no interface formats both come back as null with the same
    // message.
    if (!info || info->InterfaceFormats().empty()) {
        ErrorMsg = QStringLiteral("Unable to extract formats.");
        return nullptr;
    }
    // Uses the catalogue and the preferred subtitle language as they stand at this call.
    info->PreselectChoices(FSession.FormatDataAccess().InterfaceFormats(), FSession.Settings().PreferedSubLang);
    return info;
}

std::unique_ptr<TVideoInfo> TVideoReads::ImportedVideo(TEximData& Record) const
{
    std::unique_ptr<TVideoInfo> info = Record.TakeVideoInfo();
    // What the file does not keep comes from the catalogue, before the row asks for it.
    if (info)
        TEximWorker::RestoreFromCatalogue(*info, FSession.FormatDataAccess().InterfaceFormats());
    return info;
}

std::unique_ptr<TVideoInfo> TVideoReads::KeptVideo(TEximData& Record) const
{
    // The subtitles are trimmed while the record still holds the video, before ImportedVideo takes
    // it over.
    if (TVideoInfo* info = Record.OwnedVideoInfo())
        TEximWorker::KeepKnownSubtitles(*info, FKnownCodes);
    return ImportedVideo(Record);
}
