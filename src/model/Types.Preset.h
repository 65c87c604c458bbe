#pragma once

#include "base/Types.Enums.h"
#include "model/Types.TimeRange.h"

#include <QCoreApplication>
#include <QFlags>
#include <QString>
#include <QStringList>

#include <optional>

class TInterfaceFormat;
class TSettings;

// Who set a part of a download, each overriding the ones before it: the program's defaults with
// the settings, the preset the row follows, the row's own choices, the user's extra engine options
// (Settings → Downloads).
enum class TChoiceLayer : quint8 { Defaults, Preset, Row, ExtraOptions };

// The choices of a row that a preset makes and the row's choosers change.
enum class TRowChoice : quint8 { Format = 0x1, Subtitle = 0x2, Conversion = 0x4, Part = 0x8 };
Q_DECLARE_FLAGS(TRowChoices, TRowChoice)
Q_DECLARE_OPERATORS_FOR_FLAGS(TRowChoices)

// The kind of format a preset asks for, in the user's preferred order (the catalogue's): the first
// format of the kind, no higher than MaxHeight and in the container, that a video offers.
struct TFormatRule {
    Q_DECLARE_TR_FUNCTIONS(TFormatRule)

public:
    // iftVideo or iftAudio.
    TInterfaceFormatType Kind = iftVideo;
    // The highest picture in lines ("720" for 720p); 0 for any.
    int MaxHeight = 0;
    // The container the download writes; tofNone for any.
    TTempOutputFormat Container = tofNone;

    bool operator==(const TFormatRule&) const = default;

    // Whether the catalogue entry Format meets the rule.
    bool Accepts(const TInterfaceFormat& Format) const;
    // "Best video up to 720p MP4", "Best audio M4A".
    QString Text() const;

    // The height a catalogue entry names at the start of its title ("720p MP4": 720); 0 for none.
    static int HeightOf(const TInterfaceFormat& Format);
    // The container the downloads of a catalogue entry write; tofNone when it has no format.
    static TTempOutputFormat ContainerOf(const TInterfaceFormat& Format);
    // "MP4", "WebM", "M4A", "Opus", "3GP"; empty for tofNone.
    static QString ContainerName(TTempOutputFormat Container);
};

// A named way of downloading: what a row's choosers choose and what Settings → Files,
// SponsorBlock and Downloads set, as typed fields. A field left empty (nullopt) is the program's
// default, or the settings' where they have one. The id never changes, whatever the name becomes:
// whoever keeps a preset (a row, a subscription) keeps its id.
struct TPreset {
    QString Id;
    QString Name;
    // None: the first format the video offers in the preferred order.
    std::optional<TFormatRule> Format;
    // The subtitle languages in the order preferred: a row takes the first one its video offers,
    // or a variant of it ("en-US" for "en"), else no subtitles; an empty list is no subtitles.
    // None: the settings' preferred language when the video offers it.
    std::optional<QStringList> SubtitleLanguages;
    // The conversion template by its catalogue id (TEncodingTemplate::kBuiltInId converts nothing);
    // a row whose format the template does not fit converts nothing. None: no conversion.
    std::optional<qint32> ConversionId;
    // None: the whole video.
    std::optional<TTimeRange> Part;
    // Chapter marks, one file per chapter, tags, the preview picture as cover; none: the settings'.
    std::optional<bool> EmbedChapters;
    std::optional<bool> SplitChapters;
    std::optional<bool> EmbedMetadata;
    std::optional<bool> EmbedThumbnail;
    // SponsorBlock categories, comma-separated as in the settings, cut out and marked; none: the
    // settings'.
    std::optional<QString> SponsorBlockRemove;
    std::optional<QString> SponsorBlockMark;
    // Where finished files go; empty: the settings' output folder.
    QString OutputFolder;
    // Engine options of the preset, one line as in Settings → Downloads and refused alike; they
    // come before the user's own there.
    QString ExtraEngineOptions;

    bool operator==(const TPreset&) const = default;

    // Whether the preset makes Choice for a row (else the default makes it).
    bool Sets(TRowChoice Choice) const;
    // Settings with the preset's own values in their place: the settings of a download that
    // follows it. The extra engine options stay the user's: the preset's come beside them.
    TSettings Over(const TSettings& Settings) const;
    // Whether the preset sets the tags, the chapters, the picture, SponsorBlock, the folder.
    bool SetsMetadata() const { return EmbedMetadata.has_value(); }
    bool SetsChapters() const { return EmbedChapters.has_value() || SplitChapters.has_value(); }
    bool SetsThumbnail() const { return EmbedThumbnail.has_value(); }
    bool SetsSponsorBlock() const { return SponsorBlockRemove.has_value() || SponsorBlockMark.has_value(); }
    bool SetsOutputFolder() const { return !OutputFolder.isEmpty(); }
};

// Who set each of a row's choices; a row without a preset made them all.
struct TChoiceLayers {
    TChoiceLayer Format = TChoiceLayer::Row;
    TChoiceLayer Subtitle = TChoiceLayer::Row;
    TChoiceLayer Conversion = TChoiceLayer::Row;
    TChoiceLayer Part = TChoiceLayer::Row;
    bool operator==(const TChoiceLayers&) const = default;
};

// What a row keeps of its preset: the preset it took, by id, and the choices it changed on its
// own since. A row that follows no preset has only its own choices.
struct TRowPreset {
    // Empty: the row follows no preset.
    QString PresetId;
    TRowChoices Changed;

    bool operator==(const TRowPreset&) const = default;

    // Who set Choice of a row that follows Preset (null when the row follows none, or the preset
    // is gone): the row when it changed it or follows no preset, else the preset when it makes
    // the choice, else the defaults.
    TChoiceLayer LayerOf(TRowChoice Choice, const TPreset* Preset) const;
    // The same for every choice.
    TChoiceLayers Layers(const TPreset* Preset) const;
};
