#pragma once

#include "model/Types.Preset.h"
#include "model/Types.TimeRange.h"
#include "model/Types.VideoInfo.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class TEncodingTemplate;
class TEncodingTemplateDataAccess;

// What a row takes of a preset for its video: the preset's rules turned into the video's own
// choices. Where the video offers nothing the rule asks for, it takes the nearest, as the choosers
// of several rows do.
struct TPresetPick {
    // Positions among the video's formats and subtitles; -1 where the video has nothing to take
    // (no format of the kind, no subtitle list) and keeps its own.
    int FormatIndex = -1;
    int SubtitleIndex = -1;
    // Position among the templates the picked format offers (OfferedTemplates of its kind).
    int TemplateIndex = 0;
    TTimeRange Part;
    // The choices the video could not take as the preset asks: a format only near the rule, a
    // language it does not offer, a template its format does not take, a part beyond its end.
    TRowChoices Unmet;
};

class TPresetChoices {
public:
    // The choices of Preset for Video. Catalogue: the formats in the user's preferred order;
    // Templates: the conversion templates; PreferedSubLang: the settings' subtitle language.
    static TPresetPick Pick(const TVideoInfo& Video, const TPreset& Preset, const TInterfaceFormatList& Catalogue,
                            const TEncodingTemplateDataAccess& Templates, const QString& PreferedSubLang);

    // The position among Video's formats: without a rule the first in the catalogue's order (else
    // its first); with one the first in that order that meets it, else the one of the rule's kind
    // nearest to the rule's best in the catalogue; -1 when it offers none of the kind. Met: the
    // format meets the rule.
    static int FormatFor(const TVideoInfo& Video, const std::optional<TFormatRule>& Rule,
                         const TInterfaceFormatList& Catalogue, bool& Met);
    // The position among Video's subtitles: without languages the one of PreferedSubLang (the
    // whole code), else "No subtitles"; with them the first language offered (or a variant of it),
    // else "No subtitles". -1 for a video without a subtitle list. Met: a language asked for.
    static int SubtitleFor(const TVideoInfo& Video, const std::optional<QStringList>& Languages,
                           const QString& PreferedSubLang, bool& Met);
    // The position among Offered of the template of Id; without one, or when Offered lacks it, the
    // entry that converts nothing. Met: the template asked for.
    static int TemplateFor(const std::vector<const TEncodingTemplate*>& Offered, const std::optional<qint32>& Id,
                           bool& Met);
    // The part of a video of Duration seconds (0: unknown): the whole video without one; a part
    // that begins after the video's end is the whole video (not met), one that ends after it runs
    // to the end.
    static TTimeRange PartFor(const std::optional<TTimeRange>& Part, qint64 Duration, bool& Met);
};
