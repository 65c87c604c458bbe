#pragma once

// The tables that describe the export file's JSON records, one member each, and the walks over
// them that write and read a record, so that a member is named in one place.
#include "base/Utils.JsonSerializer.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariant>

#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

namespace EximFields {

// ---------------------------------------------------------------------------------------------
// Records. Each kind of JSON record is one table of its members, walked by the writer and by the
// reader alike, so that a member is named in one place and the two cannot go apart.

// Reads the JSON records. The first member of the wrong kind ends the reading with a message.
class TJsonReader {
public:
    QString ErrorMsg;

    bool Failed() const { return !ErrorMsg.isEmpty(); }

    bool Object(const QJsonValue& Value, const char* What, QJsonObject& Object)
    {
        if (!Value.isObject())
            return Fail(QStringLiteral("An element of \"%1\" is not an object.").arg(QLatin1String(What)));
        Object = Value.toObject();
        return true;
    }

    bool Fail(const QString& Text)
    {
        ErrorMsg = QStringLiteral("Corrupted file. ") + Text;
        return false;
    }
};

// One member of the object being read. A member that is missing keeps the value it is given; one
// of the wrong kind fails the reader and keeps it too.
struct TMember {
    TJsonReader& Reader;
    QJsonValue Value;
    const char* Name;

    bool Missing() const { return Value.isUndefined() || Value.isNull(); }

    QString Text(const QString& Kept) const
    {
        if (Missing())
            return Kept;
        if (!Value.isString()) {
            Reader.Fail(QStringLiteral("\"%1\" is not a string.").arg(QLatin1String(Name)));
            return Kept;
        }
        return Value.toString();
    }

    qint32 Int32(qint32 Kept) const
    {
        return static_cast<qint32>(
            Integer(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), Kept));
    }

    qint64 Int64(qint64 Kept) const
    {
        return Integer(std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), Kept);
    }

    qint64 Integer(qint64 Min, qint64 Max, qint64 Kept) const
    {
        if (Missing())
            return Kept;
        const QVariant number = Value.toVariant();
        if (number.typeId() != QMetaType::LongLong || number.toLongLong() < Min || number.toLongLong() > Max) {
            Reader.Fail(QStringLiteral("\"%1\" is not a whole number in range.").arg(QLatin1String(Name)));
            return Kept;
        }
        return number.toLongLong();
    }

    // The elements of a list object; none when the member is missing.
    QJsonArray List() const
    {
        if (Missing())
            return QJsonArray();
        const QJsonValue helper = Value.toObject().value(QLatin1String("listHelper"));
        if (!Value.isObject() || !helper.isArray()) {
            Reader.Fail(QStringLiteral("\"%1\" is not a list.").arg(QLatin1String(Name)));
            return QJsonArray();
        }
        return helper.toArray();
    }
};

// One member of a record of type T: its name, how it is written from the object and how it is read
// into it. Read is null for a member that is only written. A list has ReadElements instead, called
// once every other member has been read, so that a wrong one of those is the one reported. A member
// with Written is left out of the text when the object has nothing for it, so files of objects
// without it stay as older versions wrote them.
template <class T> struct TField {
    const char* Name;
    void (*Write)(TJsonWriter& Writer, const T& Object);
    void (*Read)(const TMember& Member, T& Object);
    void (*ReadElements)(TJsonReader& Reader, const QJsonArray& Elements, const char* Name, T& Object);
    bool (*Written)(const T& Object) = nullptr;
};

// How a record spells its member names: as its table does, or capitalised as the templates entry
// ("et") has them, the names of a template's published properties.
enum class TSpelling { AsNamed, Capitalised };

inline QByteArray MemberName(const char* Name, TSpelling Spelling)
{
    const QByteArray name = QByteArray::fromRawData(Name, static_cast<qsizetype>(qstrlen(Name)));
    return Spelling == TSpelling::Capitalised ? name.left(1).toUpper() + name.mid(1) : name;
}

template <class T, size_t N>
void WriteFields(TJsonWriter& Writer, const T& Object, const TField<T> (&Fields)[N],
                 TSpelling Spelling = TSpelling::AsNamed)
{
    Writer.BeginObject();
    for (const TField<T>& field : Fields) {
        if (field.Written && !field.Written(Object))
            continue;
        Writer.Name(QLatin1String(MemberName(field.Name, Spelling)));
        field.Write(Writer, Object);
    }
    Writer.EndObject();
}

template <class T, size_t N>
QByteArray JsonText(const T& Object, const TField<T> (&Fields)[N], TSpelling Spelling = TSpelling::AsNamed)
{
    TJsonWriter writer;
    WriteFields(writer, Object, Fields, Spelling);
    return writer.Text();
}

// A list object of the objects Items points to.
template <class TItems, class T, size_t N>
void WriteList(TJsonWriter& Writer, const TItems& Items, const TField<T> (&Fields)[N])
{
    Writer.BeginList();
    for (const auto& item : Items)
        WriteFields(Writer, *item, Fields);
    Writer.EndList();
}

// False with the reader's message at the first member of the wrong kind.
template <class T, size_t N>
bool ReadFields(TJsonReader& Reader, const QJsonObject& Json, T& Object, const TField<T> (&Fields)[N],
                TSpelling Spelling = TSpelling::AsNamed)
{
    QJsonArray lists[N];
    for (size_t i = 0; i < N && !Reader.Failed(); ++i) {
        const QByteArray name = MemberName(Fields[i].Name, Spelling);
        const TMember member{Reader, Json.value(QLatin1String(name)), name.constData()};
        if (Fields[i].ReadElements)
            lists[i] = member.List();
        else if (Fields[i].Read)
            Fields[i].Read(member, Object);
    }
    for (size_t i = 0; i < N && !Reader.Failed(); ++i)
        if (Fields[i].ReadElements)
            Fields[i].ReadElements(Reader, lists[i], MemberName(Fields[i].Name, Spelling).constData(), Object);
    return !Reader.Failed();
}

// Appends the objects of a list to Items, each read by Read, up to the first that fails.
template <class T>
void ReadList(TJsonReader& Reader, const QJsonArray& Elements, const char* Name,
              bool (*Read)(TJsonReader&, const QJsonObject&, T&), std::vector<std::unique_ptr<T>>& Items)
{
    for (const QJsonValue& element : Elements) {
        QJsonObject object;
        auto item = std::make_unique<T>();
        if (!Reader.Object(element, Name, object) || !Read(Reader, object, *item))
            return;
        Items.push_back(std::move(item));
    }
}

} // namespace EximFields
