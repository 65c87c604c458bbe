#pragma once

#include "model/Types.EncodingTemplates.h"
#include "model/Types.LangCode.h"
#include "model/Types.SubtitleItem.h"
#include "model/Types.VideoInfo.h"

#include <QList>

#include <vector>

// What one chooser offers several videos at once, and what each of them takes of a pick. A chooser
// lists every entry one of the videos has; a video that lacks the entry picked takes its nearest
// match of the same kind, and keeps its own choice when it has none.
class TCommonChoices {
public:
    // Every format one of Videos offers, once each (by its catalogue key), in the order of the
    // catalogue, which is the user's preferred order; formats the catalogue does not know follow as
    // they were met.
    static QList<TInterfaceFormat*> Formats(const std::vector<TVideoInfo*>& Videos,
                                            const TInterfaceFormatList& Catalogue);
    // The position among Video's formats that takes the format of catalogue key Chosen and kind
    // ChosenType: the same format, else the one of the same kind (audio, video) nearest to it in
    // the catalogue's order, the later (less preferred) one on a tie; -1 when the video offers none
    // of that kind.
    static int FormatFor(const TVideoInfo& Video, qint32 Chosen, TInterfaceFormatType ChosenType,
                         const TInterfaceFormatList& Catalogue);

    // "No subtitles" first, then every language one of Videos offers, once each, in the order of
    // the known languages; codes the list does not know follow as they were met.
    static QList<TSubtitleItem> Subtitles(const std::vector<TVideoInfo*>& Videos,
                                          const QList<TLangCode>& KnownLangCodes);
    // The position among Video's subtitles of Chosen's language, else of a variant of the same
    // language ("en" for "en-US", and the other way round); -1 when it offers neither.
    static int SubtitleFor(const TVideoInfo& Video, const TSubtitleItem& Chosen);

    // Every template one of the rows offers (Offered: each row's list), once each, in the order of
    // the template catalogue All.
    static std::vector<const TEncodingTemplate*>
    Templates(const std::vector<std::vector<const TEncodingTemplate*>>& Offered, const TEncodingTemplateList& All);
    // The position of Chosen among a row's offered templates; -1 when the row does not offer it.
    static int TemplateFor(const std::vector<const TEncodingTemplate*>& Offered, const TEncodingTemplate& Chosen);
};
