#pragma once

#include "base/Utils.ZipReader.h"
#include "model/Types.EncodingTemplates.h"
#include "model/Types.KeptRowState.h"
#include "model/Types.VideoInfo.h"

#include <QByteArray>

#include <memory>
#include <optional>
#include <vector>

// One video of an export file: its preview picture, the row's conversion templates and the video
// information. A record read from a file owns all three and hands its video over to the main
// window; a record made for an export owns only its picture and refers to the row's templates and
// video, which it never changes or releases.
class TEximData {
public:
    // An empty record that owns an empty picture, template list and video.
    TEximData();
    // A record that owns the given video and picture and an empty template list.
    TEximData(std::unique_ptr<TVideoInfo> VideoInfo, QByteArray ImageData);
    // A record for an export.
    TEximData(QByteArray ImageData, const std::vector<const TEncodingTemplate*>& Templates,
              const TVideoInfo& VideoInfo);
    // The record for an export of a row that shows the picture PreviewData, or else the picture
    // file PreviewFile (either may be empty); a file that cannot be read is logged and left out.
    static TEximData ForExport(const QByteArray& PreviewData, const QString& PreviewFile,
                               const std::vector<const TEncodingTemplate*>& Templates, const TVideoInfo& VideoInfo);
    ~TEximData();
    TEximData(TEximData&&) noexcept;
    TEximData& operator=(TEximData&&) noexcept;
    TEximData(const TEximData&) = delete;
    TEximData& operator=(const TEximData&) = delete;

    // The bytes of the preview picture; empty when the row shows none.
    const QByteArray& ImageData() const { return FImageData; }
    void SetImageData(const QByteArray& Value) { FImageData = Value; }
    const std::vector<const TEncodingTemplate*>& Templates() const { return FTemplates; }
    // Appends a template the record owns (only for a record that owns its list).
    void AddTemplate(std::unique_ptr<TEncodingTemplate> Template);
    // Null once the video was handed over.
    const TVideoInfo* VideoInfo() const { return FVideoInfo; }
    // The video the record owns; null for a record made for an export or once handed over.
    TVideoInfo* OwnedVideoInfo() const { return FOwnedVideoInfo.get(); }
    // Hands the video the record owns over to the caller; null when it owns none.
    std::unique_ptr<TVideoInfo> TakeVideoInfo();
    // The row's state, kept only in the list the program keeps between starts; export files have
    // none.
    const std::optional<TKeptRowState>& RowState() const { return FRowState; }
    void SetRowState(const TKeptRowState& Value) { FRowState = Value; }

private:
    QByteArray FImageData;
    std::vector<const TEncodingTemplate*> FTemplates;
    TEncodingTemplateList FOwnedTemplates;
    const TVideoInfo* FVideoInfo = nullptr;
    std::unique_ptr<TVideoInfo> FOwnedVideoInfo;
    std::optional<TKeptRowState> FRowState;
};

// What an export file may hold; beyond this it is refused as hostile (a zip bomb, or lists that
// would cost more memory than the bytes they take). The counts lie far above any real list: a
// video offers some dozens of formats and at most a few hundred subtitles, a row some dozens of
// conversion templates, and the list is built for ten thousand rows.
// The archive's own limits (entries, bytes) are those of TZipLimits.
struct TEximLimits : TZipLimits {
    // Videos (folders) of one file.
    qint64 MaxVideos = 100000;
    // Per video: its formats (user-facing and engine formats together), its subtitle entries, its
    // conversion templates.
    qint64 MaxFormats = 10000;
    qint64 MaxSubtitles = 10000;
    qint64 MaxTemplates = 10000;
    // Values of one JSON text, containers included: the lists above with their members and more.
    qint64 MaxJsonValues = 250000;
};
