#pragma once

#include "model/Types.IntefaceFormat.h"
#include "model/Types.SubtitleItem.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

using TInterfaceFormatList = std::vector<std::unique_ptr<TInterfaceFormat>>;

// Everything known about one video. Owns its per-video format entries and its subtitle list,
// never the catalogue objects those entries refer to.
class TVideoInfo {
public:
    const QString& Url() const { return FUrl; }
    void SetUrl(const QString& Value) { FUrl = Value; }
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& Value) { FTitle = Value; }
    const TInterfaceFormatList& InterfaceFormats() const { return FInterfaceFormats; }
    TInterfaceFormatList& InterfaceFormats() { return FInterfaceFormats; }
    qint32 SelectedFormatIndex() const { return FSelectedFormatIndex; }
    void SetSelectedFormatIndex(qint32 Value) { FSelectedFormatIndex = Value; }
    const QString& ImagePath() const { return FImagePath; }
    void SetImagePath(const QString& Value) { FImagePath = Value; }
    const QList<TSubtitleItem>& Subtitles() const { return FSubtitles; }
    QList<TSubtitleItem>& Subtitles() { return FSubtitles; }
    qint32 SelectedSubtitleIndex() const { return FSelectedSubtitleIndex; }
    void SetSelectedSubtitleIndex(qint32 Value) { FSelectedSubtitleIndex = Value; }
    qint64 Duration() const { return FDuration; }
    void SetDuration(qint64 Value) { FDuration = Value; }
    // What the engine names the video by: its extractor ("Youtube") and the site's id; empty where
    // the dump or the file it came from said nothing.
    const QString& ExtractorKey() const { return FExtractorKey; }
    void SetExtractorKey(const QString& Value) { FExtractorKey = Value; }
    const QString& VideoId() const { return FVideoId; }
    void SetVideoId(const QString& Value) { FVideoId = Value; }

    // The per-video entry at SelectedFormatIndex, or null when the index is out of range.
    TInterfaceFormat* SelectedFormat();
    const TInterfaceFormat* SelectedFormat() const;
    // Asked only for a video that has a selected format; audio-only files carry no subtitles.
    bool DoesSelectedFormatSupportSubtitles() const;
    // Copies the selected subtitle into Item; leaves Item unchanged when the index is out of range.
    void SelectedSubtite(TSubtitleItem& Item) const;

    // The first choices of a newly extracted video: the first format in the catalogue's order that
    // the video offers (else its first), and the subtitle whose code is PreferedSubLang, compared
    // whole (else the first entry, "No subtitles").
    void PreselectChoices(const TInterfaceFormatList& Catalogue, const QString& PreferedSubLang);
    // Read from an export file: its engine formats are the file's own copies, which name the
    // catalogue's formats only by their codes.
    bool FromExportFile() const { return FFromExportFile; }
    void SetFromExportFile(bool Value) { FFromExportFile = Value; }
    // The engine said, while it read the video, that it found no JavaScript runtime it supports:
    // some formats may be missing.
    bool JsRuntimeMissing() const { return FJsRuntimeMissing; }
    void SetJsRuntimeMissing(bool Value) { FJsRuntimeMissing = Value; }

private:
    bool HasSelectedFormat() const;

    QString FUrl;
    QString FTitle;
    TInterfaceFormatList FInterfaceFormats;
    qint32 FSelectedFormatIndex = 0;
    QString FImagePath;
    QList<TSubtitleItem> FSubtitles;
    qint32 FSelectedSubtitleIndex = 0;
    qint64 FDuration = 0;
    QString FExtractorKey;
    QString FVideoId;
    bool FFromExportFile = false;
    bool FJsRuntimeMissing = false;
};
