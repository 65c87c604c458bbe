/*
 * Reads JSON with nlohmann::json. ReadFirstValue parses only the first value of a text, TextAt
 * walks a path of member names and array indexes, and TextOf turns the scalar it reaches into
 * text. Parse uses them to fill the update data whenever the published version differs from this
 * program's own.
 */
#include "maintenance/Parse.UpdateJson.h"

#include "base/Constants.General.h"
#include "base/Utils.Methods.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// The first JSON value of the text; false when there is none.
bool ReadFirstValue(const QString& Text, json& Document)
{
    const std::string utf8 = Text.toStdString();
    try {
        // Passing false as the last argument of sax_parse stops after the first value, so trailing
        // text is ignored. The builder throws on syntax errors, and the catch below turns that
        // into false.
        nlohmann::detail::json_sax_dom_parser<json> builder(Document, true);
        return json::sax_parse(utf8, &builder, json::input_format_t::json, false) && !Document.is_discarded();
    } catch (const json::exception&) {
        return false;
    }
}

QString TextOf(const json& Value)
{
    switch (Value.type()) {
    case json::value_t::string: return QString::fromStdString(Value.get_ref<const std::string&>());
    case json::value_t::number_integer: return QString::number(Value.get<qint64>());
    case json::value_t::number_unsigned: return QString::number(Value.get<quint64>());
    // Floats go through dump, so 1.5 reads "1.5". Booleans, null, objects and arrays read as
    // empty.
    case json::value_t::number_float: return QString::fromStdString(Value.dump());
    default: return QString();
    }
}

QString TextAt(const json& Document, const QStringList& Path)
{
    const json* value = &Document;
    for (const QString& step : Path) {
        if (value->is_object()) {
            const auto found = value->find(step.toStdString());
            if (found == value->end())
                return QString();
            value = &*found;
        } else if (value->is_array()) {
            bool isIndex = false;
            // Example: for the path {"assets","0","name"}, the step "0" indexes the array. A
            // non-numeric step, or an index past the end, gives empty.
            const uint index = step.toUInt(&isIndex);
            if (!isIndex || index >= value->size())
                return QString();
            value = &(*value)[index];
        } else {
            return QString();
        }
    }
    return TextOf(*value);
}

} // namespace

QString TUpdateJsonParser::ReadText(const QString& JsonStr, const QStringList& Path, bool* Ok)
{
    json document;
    const bool read = ReadFirstValue(JsonStr, document);
    if (Ok)
        *Ok = read;
    return read ? TextAt(document, Path) : QString();
}

void TUpdateJsonParser::Parse(const QString& JsonStr)
{
    FNewVersion = false;
    json document;
    if (!ReadFirstValue(JsonStr, document))
        return;
    const QString version = TrimBlanks(TextAt(document, {QStringLiteral("VersionStr")})).toString();
    // Only equality is tested, so an older published version also counts as new.
    if (version.isEmpty() || version == ProgramShortVersion())
        return;
    // The data is written only here; a Parse that fails leaves the earlier data in place with
    // NewVersion false.
    FNewVersion = true;
    FUpdateData.VersionStr = version;
    FUpdateData.DownloadLink = TextAt(document, {QStringLiteral("DownloadLink")});
    FUpdateData.ChangeLog = TextAt(document, {QStringLiteral("ChangeLog")});
    FUpdateData.Title = TextAt(document, {QStringLiteral("Title")});
    FUpdateData.ReleaseDate = TextAt(document, {QStringLiteral("ReleaseDateTime")});
}
