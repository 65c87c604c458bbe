/*
 * Builds compact, ASCII-only JSON in one byte buffer. TJsonWriter appends tokens in call order and
 * keeps a stack with one flag per open object or array, so BeforeValue puts a comma before every
 * element but the first. A member name sets FAfterName so that its value gets no comma of its own.
 * Calls must follow JSON order: a Name before each member's value, and each Begin closed by its
 * End.
 */
#include "base/Utils.JsonSerializer.h"

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

} // namespace

void TJsonSerializeUtil::AppendString(QByteArray& Out, QStringView Text)
{
    // Two extra bytes are for the quotes; any escapes make the buffer grow further.
    Out.reserve(Out.size() + Text.size() + 2);
    Out.append('"');
    for (const QChar c : Text) {
        const char16_t unit = c.unicode();
        if (unit == u'"' || unit == u'\\') {
            Out.append('\\');
            Out.append(static_cast<char>(unit));
        } else if (unit < 0x20 || unit > 0x7F) {
            const char escape[6] = {'\\',
                                    'u',
                                    kHexDigits[(unit >> 12) & 0xF],
                                    kHexDigits[(unit >> 8) & 0xF],
                                    kHexDigits[(unit >> 4) & 0xF],
                                    kHexDigits[unit & 0xF]};
            Out.append(escape, 6);
        } else {
            Out.append(static_cast<char>(unit));
        }
    }
    Out.append('"');
}

QByteArray TJsonSerializeUtil::SerializeToJson(std::initializer_list<TJsonProperty> Properties)
{
    TJsonWriter writer;
    writer.BeginObject();
    for (const TJsonProperty& property : Properties) {
        writer.Name(property.Name);
        if (const auto* number = std::get_if<qint64>(&property.Value))
            writer.Number(*number);
        else
            writer.String(std::get<QString>(property.Value));
    }
    writer.EndObject();
    return writer.Text();
}

void TJsonWriter::BeforeValue()
{
    // A value right after its member name gets no comma, because the name already wrote one if one
    // was needed.
    if (FAfterName) {
        FAfterName = false;
        return;
    }
    // At the top level there is no open container, so no comma is written. For {"a":1,"b":2},
    // Name("b") finds the flag that "a" set and writes the comma.
    if (!FHasElement.empty()) {
        if (FHasElement.back())
            FText.append(',');
        FHasElement.back() = true;
    }
}

void TJsonWriter::Open(char Bracket)
{
    BeforeValue();
    FText.append(Bracket);
    FHasElement.push_back(false);
}

void TJsonWriter::Close(char Bracket)
{
    FText.append(Bracket);
    if (!FHasElement.empty())
        FHasElement.pop_back();
}

void TJsonWriter::BeginObject()
{
    Open('{');
}

void TJsonWriter::EndObject()
{
    Close('}');
}

void TJsonWriter::BeginArray()
{
    Open('[');
}

void TJsonWriter::EndArray()
{
    Close(']');
}

void TJsonWriter::BeginList()
{
    BeginObject();
    Name(QLatin1String("listHelper"));
    BeginArray();
}

void TJsonWriter::EndList()
{
    EndArray();
    EndObject();
}

void TJsonWriter::Name(QLatin1String MemberName)
{
    BeforeValue();
    // Member names are plain ASCII identifiers.
    FText.append('"');
    FText.append(MemberName.data(), MemberName.size());
    FText.append("\":", 2);
    FAfterName = true;
}

void TJsonWriter::String(QStringView Value)
{
    BeforeValue();
    TJsonSerializeUtil::AppendString(FText, Value);
}

void TJsonWriter::Number(qint64 Value)
{
    BeforeValue();
    FText.append(QByteArray::number(Value));
}

void TJsonWriter::Null()
{
    BeforeValue();
    FText.append("null", 4);
}
