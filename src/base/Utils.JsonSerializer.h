#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QString>
#include <QStringView>

#include <initializer_list>
#include <variant>
#include <vector>

// Writes JSON texts in the form the export file keeps them: compact (nothing between tokens) and
// pure ASCII, every character of a string below U+0020 or above U+007F written as a \u escape with
// four upper-case hexadecimal digits (characters beyond the basic plane as their two halves).
class TJsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // A list object: an object with exactly one member, "listHelper", whose value is the array of
    // the list's elements. End it with EndList.
    void BeginList();
    void EndList();
    // The name of the next member of the object that is open.
    void Name(QLatin1String MemberName);
    void String(QStringView Value);
    void Number(qint64 Value);
    void Null();

    const QByteArray& Text() const { return FText; }

private:
    void BeforeValue();
    void Open(char Bracket);
    void Close(char Bracket);

    QByteArray FText;
    // One entry per open object or array: whether it has an element yet.
    std::vector<bool> FHasElement;
    bool FAfterName = false;
};

// One published property of an object: its name and its value.
struct TJsonProperty {
    QLatin1String Name;
    std::variant<qint64, QString> Value;
};

class TJsonSerializeUtil {
public:
    // The object made of its published properties, in the given order, as one JSON text.
    static QByteArray SerializeToJson(std::initializer_list<TJsonProperty> Properties);
    // Appends Text as a JSON string in the form above.
    static void AppendString(QByteArray& Out, QStringView Text);
};
