/*
 * Converts presets to and from a versioned JSON object. Writing turns each preset into an ordered
 * object that holds only the members the preset sets, so unset optional settings stay absent and
 * are read back as unset. Reading first bounds the size, then parses with a callback that stops at
 * the depth and count limits. It then checks kind, version, preset count and default, and passes
 * each preset through TPresetReader, TPresetCheck and an id-uniqueness test. Reading is all or
 * nothing: any failure leaves Presets empty and sets a message.
 */
#include "maintenance/Exim.PresetsFile.h"

#include "commandline/Commandline.PresetCheck.h"

#include <nlohmann/json.hpp>

#include <array>
#include <limits>
#include <optional>
#include <set>
#include <utility>

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// The exact value Read requires in "kind"; any other value, or a missing one, is refused as not a
// presets file.
const char kKind[] = "norvan-presets";

// The containers as the file names them.
constexpr std::array<std::pair<TTempOutputFormat, const char*>, 5> kContainers = {{
    {tofMp4, "mp4"},
    {tofWebm, "webm"},
    {tofM4a, "m4a"},
    {tofOpus, "opus"},
    {tof3gp, "3gp"},
}};

std::string Utf8(const QString& Text)
{
    return Text.toStdString();
}

ordered_json PresetJson(const TPreset& Preset)
{
    ordered_json object;
    object["id"] = Utf8(Preset.Id);
    object["name"] = Utf8(Preset.Name);
    if (const auto& rule = Preset.Format) {
        std::string container;
        // A container absent from the table, such as tofNone, is written as "", which Read turns
        // back into tofNone.
        for (const auto& [value, name] : kContainers)
            if (value == rule->Container)
                container = name;
        // "audio" for iftAudio and "video" for every other kind.
        object["format"] = {{"kind", rule->Kind == iftAudio ? "audio" : "video"},
                            {"maxHeight", rule->MaxHeight},
                            {"container", container}};
    }
    if (const auto& languages = Preset.SubtitleLanguages) {
        ordered_json list = ordered_json::array();
        for (const QString& language : *languages)
            list.push_back(Utf8(language));
        object["subtitles"] = list;
    }
    if (Preset.ConversionId)
        object["conversion"] = *Preset.ConversionId;
    if (const auto& part = Preset.Part)
        object["part"] = {{"from", part->From}, {"to", part->To}, {"exact", part->Exact}};
    // A flag is written only when the optional holds a value, so an unset flag stays absent and
    // Flag reads it back as nullopt.
    const auto flag = [&object](const char* Name, const std::optional<bool>& Value) {
        if (Value)
            object[Name] = *Value;
    };
    flag("embedChapters", Preset.EmbedChapters);
    flag("splitChapters", Preset.SplitChapters);
    flag("embedMetadata", Preset.EmbedMetadata);
    flag("embedThumbnail", Preset.EmbedThumbnail);
    if (Preset.SponsorBlockRemove)
        object["sponsorBlockRemove"] = Utf8(*Preset.SponsorBlockRemove);
    if (Preset.SponsorBlockMark)
        object["sponsorBlockMark"] = Utf8(*Preset.SponsorBlockMark);
    if (!Preset.OutputFolder.isEmpty())
        object["outputFolder"] = Utf8(Preset.OutputFolder);
    if (!Preset.ExtraEngineOptions.isEmpty())
        object["extraOptions"] = Utf8(Preset.ExtraEngineOptions);
    return object;
}

// Reads the members of one preset object; a member of the wrong type makes the file one the
// program did not write.
class TPresetReader {
public:
    explicit TPresetReader(const json& Object)
        : FObject(Object)
    {
    }

    // Every member is read even after an earlier one has failed; FFailed collects the failures and
    // decides the result at the end. A non-string subtitle code is the one case that returns at
    // once.
    bool Read(TPreset& Preset)
    {
        Preset.Id = Text("id").value_or(QString());
        Preset.Name = Text("name").value_or(QString());
        if (const json* format = Member("format", json::value_t::object)) {
            TFormatRule rule;
            // The nested reader has its own FFailed, merged into this one below.
            const TPresetReader reader(*format);
            const QString kind = reader.Text("kind").value_or(QString());
            // A missing or unknown kind becomes iftAny, which fails the preset further down.
            rule.Kind = kind == QLatin1String("audio") ? iftAudio : kind == QLatin1String("video") ? iftVideo : iftAny;
            rule.MaxHeight = static_cast<int>(reader.Number("maxHeight", 0, TPresetCheck::kMaxHeight).value_or(0));
            const QString container = reader.Text("container").value_or(QString());
            // A non-empty name starts as tofMp4 and is replaced by its match. An unknown name such
            // as "mkv" leaves known false and fails the preset, while "" means tofNone.
            rule.Container = container.isEmpty() ? tofNone : tofMp4;
            bool known = container.isEmpty();
            for (const auto& [value, name] : kContainers)
                if (container == QLatin1String(name)) {
                    rule.Container = value;
                    known = true;
                }
            FFailed = FFailed || reader.FFailed || !known || rule.Kind == iftAny;
            Preset.Format = rule;
        }
        if (const json* list = Member("subtitles", json::value_t::array)) {
            QStringList languages;
            for (const json& language : *list) {
                if (!language.is_string())
                    return false;
                languages.append(QString::fromStdString(language.get_ref<const std::string&>()));
            }
            Preset.SubtitleLanguages = languages;
        }
        // Any 32-bit signed value is taken here; a value outside that range or a non-integer fails
        // the preset.
        if (const auto conversion =
                Number("conversion", std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()))
            Preset.ConversionId = static_cast<qint32>(*conversion);
        if (const json* part = Member("part", json::value_t::object)) {
            const TPresetReader reader(*part);
            TTimeRange range;
            range.From = reader.Number("from", 0, TPresetCheck::kMaxSeconds).value_or(0);
            // A missing "to" reads as -1, the lowest value accepted.
            range.To = reader.Number("to", -1, TPresetCheck::kMaxSeconds).value_or(-1);
            range.Exact = reader.Flag("exact").value_or(false);
            FFailed = FFailed || reader.FFailed;
            Preset.Part = range;
        }
        Preset.EmbedChapters = Flag("embedChapters");
        Preset.SplitChapters = Flag("splitChapters");
        Preset.EmbedMetadata = Flag("embedMetadata");
        Preset.EmbedThumbnail = Flag("embedThumbnail");
        Preset.SponsorBlockRemove = Text("sponsorBlockRemove");
        Preset.SponsorBlockMark = Text("sponsorBlockMark");
        Preset.OutputFolder = Text("outputFolder").value_or(QString());
        Preset.ExtraEngineOptions = Text("extraOptions").value_or(QString());
        return !FFailed;
    }

private:
    // The member Name of Type; null when it is missing (or the type is wrong, which fails).
    const json* Member(const char* Name, json::value_t Type) const
    {
        const auto found = FObject.find(Name);
        if (found == FObject.end())
            return nullptr;
        if (found->type() != Type) {
            FFailed = true;
            return nullptr;
        }
        return &*found;
    }
    std::optional<QString> Text(const char* Name) const
    {
        const json* member = Member(Name, json::value_t::string);
        return member ? std::optional<QString>(QString::fromStdString(member->get_ref<const std::string&>()))
                      : std::nullopt;
    }
    std::optional<bool> Flag(const char* Name) const
    {
        const json* member = Member(Name, json::value_t::boolean);
        return member ? std::optional<bool>(member->get<bool>()) : std::nullopt;
    }
    // An integer from Least to Most; anything else fails.
    std::optional<qint64> Number(const char* Name, qint64 Least, qint64 Most) const
    {
        const auto found = FObject.find(Name);
        if (found == FObject.end())
            return std::nullopt;
        // Non-negative integers may be stored as unsigned. Those above Most, or any positive one
        // when Most is 0 or less, are refused before get<qint64>, so a huge value like
        // 18446744073709551615 fails instead of turning into -1.
        const bool integer = found->is_number_integer() &&
                             (!found->is_number_unsigned() || found->get<quint64>() <= quint64(Most > 0 ? Most : 0));
        if (!integer || found->get<qint64>() < Least || found->get<qint64>() > Most) {
            FFailed = true;
            return std::nullopt;
        }
        return found->get<qint64>();
    }

    const json& FObject;
    // Mutable so the const helpers can record a failure.
    mutable bool FFailed = false;
};

} // namespace

// Presets keep their order in the vector; Ids only filters, and an id in Ids that matches no
// preset is ignored.
QByteArray TPresetsFile::Write(const std::vector<TPreset>& Presets, const QString& DefaultId, const QStringList& Ids)
{
    ordered_json file;
    file["kind"] = kKind;
    file["version"] = kVersion;
    if (!DefaultId.isEmpty())
        file["default"] = Utf8(DefaultId);
    ordered_json list = ordered_json::array();
    for (const TPreset& preset : Presets)
        if (Ids.isEmpty() || Ids.contains(preset.Id))
            list.push_back(PresetJson(preset));
    file["presets"] = list;
    // Indented by two spaces and not escaped to ASCII; invalid UTF-8 is replaced with U+FFFD
    // instead of throwing. The text ends with a newline.
    return QByteArray::fromStdString(file.dump(2, ' ', false, ordered_json::error_handler_t::replace) + '\n');
}

bool TPresetsFile::Read(const QByteArray& Bytes, std::vector<TPreset>& Presets, QString& DefaultId, QString& ErrorMsg)
{
    Presets.clear();
    DefaultId.clear();
    ErrorMsg.clear();
    // Refused before parsing, so an oversized file is never parsed.
    if (Bytes.size() > kMaxFileBytes) {
        ErrorMsg = tr("It is larger than %1 KB.").arg(kMaxFileBytes / 1024);
        return false;
    }
    // Counted while read: values beyond the limits are dropped at once, so a hostile text never
    // costs more than its bytes.
    qint64 values = 0;
    bool beyond = false;
    // Counts every parse event (keys, starts and ends as well as values). Once a limit is passed,
    // every later event is discarded too, so the parse stops keeping data.
    const json::parser_callback_t count = [&](int Depth, json::parse_event_t, json&) {
        beyond = beyond || Depth > kMaxDepth || ++values > kMaxValues;
        return !beyond;
    };
    // With exceptions off, text that is not JSON yields a discarded document instead of throwing.
    const json document = json::parse(Bytes.constBegin(), Bytes.constEnd(), count, false);
    // Checked before is_discarded, because passing a limit can also discard the document, and the
    // limit message is the one that applies.
    if (beyond) {
        ErrorMsg = tr("It holds more values, or values nested deeper, than a presets file does.");
        return false;
    }
    if (document.is_discarded()) {
        ErrorMsg = tr("It is not a presets file: the text is not JSON.");
        return false;
    }
    const auto kind = document.find("kind");
    const auto version = document.find("version");
    const auto list = document.find("presets");
    // Comparing kind to kKind also works when kind is not a string: it is then simply unequal.
    if (!document.is_object() || kind == document.end() || *kind != kKind || version == document.end() ||
        !version->is_number_integer() || list == document.end() || !list->is_array()) {
        ErrorMsg = tr("It is not a presets file.");
        return false;
    }
    // Only versions from 1 to kVersion are read; any other version gets the same refusal.
    if (version->get<qint64>() > kVersion || version->get<qint64>() < 1) {
        ErrorMsg = tr("It was written by a newer version of the program.");
        return false;
    }
    // Checked before any preset is read.
    if (list->size() > static_cast<size_t>(TPresetList::kMaxPresets)) {
        ErrorMsg = tr("It holds more than %n presets.", nullptr, TPresetList::kMaxPresets);
        return false;
    }
    const auto defaultId = document.find("default");
    if (defaultId != document.end()) {
        if (!defaultId->is_string()) {
            ErrorMsg = tr("It is not a presets file.");
            return false;
        }
        DefaultId = QString::fromStdString(defaultId->get_ref<const std::string&>());
    }
    std::set<QString> ids;
    // Presets before the failing one are already in the vector, so size() + 1 is the 1-based
    // number of the failing preset; the vector is cleared before returning.
    for (const json& entry : *list) {
        TPreset preset;
        if (!entry.is_object() || !TPresetReader(entry).Read(preset)) {
            ErrorMsg = tr("Preset %1 is not one the program writes.").arg(Presets.size() + 1);
            Presets.clear();
            return false;
        }
        // The duplicate test runs only when TPresetCheck passes. ErrorMsg was cleared at the
        // start, so an empty message here means the id was a duplicate.
        if (!TPresetCheck::Check(preset, ErrorMsg) || !ids.insert(preset.Id).second) {
            if (ErrorMsg.isEmpty())
                ErrorMsg = tr("Two presets have the id \"%1\".").arg(preset.Id);
            Presets.clear();
            return false;
        }
        Presets.push_back(preset);
    }
    return true;
}
