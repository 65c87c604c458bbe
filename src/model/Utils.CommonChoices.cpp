/*
 * Merges the formats, subtitles and templates that several videos or rows offer into one list for
 * a shared chooser. It also maps the entry picked back to a position for each video. The merged
 * lists put catalogue or known-language order first and append entries the catalogue does not
 * know. The *For methods return -1 when a video has no fitting entry.
 */
#include "model/Utils.CommonChoices.h"

#include <QHash>
#include <QSet>

#include <cstdlib>

namespace {

// Where each format stands in the catalogue's order, by its catalogue key.
QHash<qint32, int> CataloguePositions(const TInterfaceFormatList& Catalogue)
{
    // QHash::insert replaces the value, so a key that appears twice in the catalogue keeps its
    // last position.
    QHash<qint32, int> positions;
    for (size_t i = 0; i < Catalogue.size(); ++i)
        positions.insert(Catalogue[i]->Index(), static_cast<int>(i));
    return positions;
}

// "en" of "en-US" and of "en_GB".
QStringView Language(const QString& Code)
{
    // Cuts at the first '-' or '_', so "zh-Hans-CN" gives "zh"; a code without either is returned
    // whole.
    for (qsizetype i = 0; i < Code.size(); ++i)
        if (Code[i] == QLatin1Char('-') || Code[i] == QLatin1Char('_'))
            return QStringView(Code).left(i);
    return QStringView(Code);
}

} // namespace

QList<TInterfaceFormat*> TCommonChoices::Formats(const std::vector<TVideoInfo*>& Videos,
                                                 const TInterfaceFormatList& Catalogue)
{
    QHash<qint32, TInterfaceFormat*> offered;
    QList<TInterfaceFormat*> unknown;
    const QHash<qint32, int> positions = CataloguePositions(Catalogue);
    for (TVideoInfo* video : Videos) {
        for (const auto& format : video->InterfaceFormats()) {
            // The first video that offers a key supplies the pointer shown for it; later videos'
            // entries with that key are skipped.
            if (offered.contains(format->Index()))
                continue;
            offered.insert(format->Index(), format.get());
            if (!positions.contains(format->Index()))
                unknown.append(format.get());
        }
    }
    QList<TInterfaceFormat*> formats;
    for (const auto& entry : Catalogue)
        if (TInterfaceFormat* format = offered.value(entry->Index()))
            formats.append(format);
    // Known formats come first in catalogue order, followed by unknown ones in the order the
    // videos listed them.
    return formats + unknown;
}

int TCommonChoices::FormatFor(const TVideoInfo& Video, qint32 Chosen, TInterfaceFormatType ChosenType,
                              const TInterfaceFormatList& Catalogue)
{
    const TInterfaceFormatList& formats = Video.InterfaceFormats();
    // The exact same key is preferred before any nearest-match search.
    for (size_t i = 0; i < formats.size(); ++i)
        if (formats[i]->Index() == Chosen)
            return static_cast<int>(i);
    const QHash<qint32, int> positions = CataloguePositions(Catalogue);
    // A pick that the catalogue cannot place has no distance to measure, so nothing is matched.
    if (!positions.contains(Chosen))
        return -1;
    const int chosen = positions.value(Chosen);
    int best = -1;
    int bestDistance = 0;
    for (size_t i = 0; i < formats.size(); ++i) {
        const TInterfaceFormat& format = *formats[i];
        if (format.InterfaceFormatType() != ChosenType || !positions.contains(format.Index()))
            continue;
        const int position = positions.value(format.Index());
        // If the chosen format is at position 5, an entry at 4 (distance 1) wins outright. Entries
        // at 3 and 7 tie at distance 2, and 7 wins because a tie goes to the later one, whichever
        // was met first.
        const int distance = std::abs(position - chosen);
        const bool later = position > chosen;
        if (best < 0 || distance < bestDistance || (distance == bestDistance && later)) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

QList<TSubtitleItem> TCommonChoices::Subtitles(const std::vector<TVideoInfo*>& Videos,
                                               const QList<TLangCode>& KnownLangCodes)
{
    QList<TSubtitleItem> none;
    QHash<QString, TSubtitleItem> offered;
    QList<TSubtitleItem> unknown;
    QSet<QString> known;
    for (const TLangCode& language : KnownLangCodes)
        known.insert(language.Code);
    for (const TVideoInfo* video : Videos) {
        for (const TSubtitleItem& subtitle : video->Subtitles()) {
            // Every empty-code entry is a "No subtitles" choice; only the first one met is kept,
            // and it leads the list.
            if (subtitle.Code.isEmpty()) {
                if (none.isEmpty())
                    none.append(subtitle);
                continue;
            }
            // The first video offering a code supplies the item, including its display name and
            // format.
            if (offered.contains(subtitle.Code))
                continue;
            offered.insert(subtitle.Code, subtitle);
            if (!known.contains(subtitle.Code))
                unknown.append(subtitle);
        }
    }
    // Starts with the single "No subtitles" entry if any video had one, then adds known languages
    // in KnownLangCodes' order, then unknown codes.
    QList<TSubtitleItem> subtitles = none;
    for (const TLangCode& language : KnownLangCodes)
        if (offered.contains(language.Code))
            subtitles.append(offered.value(language.Code));
    subtitles += unknown;
    return subtitles;
}

int TCommonChoices::SubtitleFor(const TVideoInfo& Video, const TSubtitleItem& Chosen)
{
    const QList<TSubtitleItem>& subtitles = Video.Subtitles();
    // A whole-code match comes first; this also finds "No subtitles" when Chosen's code is empty.
    for (qsizetype i = 0; i < subtitles.size(); ++i)
        if (subtitles[i].Code == Chosen.Code)
            return static_cast<int>(i);
    // "No subtitles" has no language to fall back on.
    if (Chosen.Code.isEmpty())
        return -1;
    const QStringView language = Language(Chosen.Code);
    // Variant match on the part before '-' or '_': a chosen "en-US" takes a video's "en" or
    // "en_GB", whichever comes first, and empty codes are skipped.
    for (qsizetype i = 0; i < subtitles.size(); ++i)
        if (!subtitles[i].Code.isEmpty() && Language(subtitles[i].Code) == language)
            return static_cast<int>(i);
    return -1;
}

std::vector<const TEncodingTemplate*>
TCommonChoices::Templates(const std::vector<std::vector<const TEncodingTemplate*>>& Offered,
                          const TEncodingTemplateList& All)
{
    QSet<qint32> offered;
    // Templates are compared by Id only, so the same template in several rows counts once.
    for (const auto& templates : Offered)
        for (const TEncodingTemplate* entry : templates)
            offered.insert(entry->Id());
    std::vector<const TEncodingTemplate*> templates;
    // The result follows All's order, not the order in which rows offered the templates.
    for (const auto& entry : All)
        if (offered.contains(entry->Id()))
            templates.push_back(entry.get());
    return templates;
}

int TCommonChoices::TemplateFor(const std::vector<const TEncodingTemplate*>& Offered, const TEncodingTemplate& Chosen)
{
    for (size_t i = 0; i < Offered.size(); ++i)
        if (Offered[i]->Id() == Chosen.Id())
            return static_cast<int>(i);
    return -1;
}
