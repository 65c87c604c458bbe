#include "maintenance/Exim.Worker.h"

#include "maintenance/Utils.JsonSerializer.h"
#include "maintenance/Utils.Logger.h"
#include "maintenance/Utils.Methods.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QVariant>

#include <nlohmann/json.hpp>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

const QString kVersionEntry = QStringLiteral("version");
const QString kImageEntry = QStringLiteral("ss.jpg");
const QString kTemplatesEntry = QStringLiteral("et");
const QString kRecordEntry = QStringLiteral("vi");
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

struct TZipDiscard {
    void operator()(zip_t* Archive) const { zip_discard(Archive); }
};
using TZipArchive = std::unique_ptr<zip_t, TZipDiscard>;

struct TZipFileClose {
    void operator()(zip_file_t* File) const { zip_fclose(File); }
};

QString ZipErrorText(int Code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, Code);
    const QString text = QString::fromLocal8Bit(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

QString ZipErrorText(zip_t* Archive)
{
    return QString::fromLocal8Bit(zip_strerror(Archive));
}

bool IsNumber(QStringView Name)
{
    return !Name.isEmpty() && std::all_of(Name.begin(), Name.end(), [](QChar C) { return C.isDigit(); });
}

// Folder names as the export file numbers them: numbers by value and before other names.
bool NameLess(QStringView A, QStringView B)
{
    const bool numberA = IsNumber(A);
    const bool numberB = IsNumber(B);
    if (numberA != numberB)
        return numberA;
    if (numberA) {
        while (A.size() > 1 && A.front() == QLatin1Char('0'))
            A = A.mid(1);
        while (B.size() > 1 && B.front() == QLatin1Char('0'))
            B = B.mid(1);
        if (A.size() != B.size())
            return A.size() < B.size();
    }
    return A.compare(B) < 0;
}

// ---------------------------------------------------------------------------------------------
// Writing

// An entry whose bytes are made when the archive is written and dropped right after, so that the
// JSON texts of a long list never lie in memory all at once.
class TLazyEntry {
public:
    explicit TLazyEntry(std::function<QByteArray()> Make)
        : FMake(std::move(Make))
    {
        zip_error_init(&FError);
    }
    ~TLazyEntry() { zip_error_fini(&FError); }
    TLazyEntry(const TLazyEntry&) = delete;
    TLazyEntry& operator=(const TLazyEntry&) = delete;

    static zip_int64_t Callback(void* State, void* Data, zip_uint64_t Length, zip_source_cmd_t Command)
    {
        auto* entry = static_cast<TLazyEntry*>(State);
        switch (Command) {
        case ZIP_SOURCE_OPEN:
            entry->FData = entry->FMake();
            entry->FPosition = 0;
            return 0;
        case ZIP_SOURCE_READ: {
            const auto count =
                std::min<zip_uint64_t>(Length, static_cast<zip_uint64_t>(entry->FData.size() - entry->FPosition));
            std::memcpy(Data, entry->FData.constData() + entry->FPosition, count);
            entry->FPosition += static_cast<qsizetype>(count);
            return static_cast<zip_int64_t>(count);
        }
        case ZIP_SOURCE_CLOSE: entry->FData = QByteArray(); return 0;
        case ZIP_SOURCE_STAT: {
            auto* stat = ZIP_SOURCE_GET_ARGS(zip_stat_t, Data, Length, &entry->FError);
            if (!stat)
                return -1;
            zip_stat_init(stat);
            stat->mtime = std::time(nullptr);
            stat->valid |= ZIP_STAT_MTIME;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR: return zip_error_to_data(&entry->FError, Data, Length);
        case ZIP_SOURCE_FREE: delete entry; return 0;
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default: zip_error_set(&entry->FError, ZIP_ER_OPNOTSUPP, 0); return -1;
        }
    }

private:
    std::function<QByteArray()> FMake;
    QByteArray FData;
    qsizetype FPosition = 0;
    zip_error_t FError;
};

// Adds one entry, compressed with Deflate. Bytes are not copied: they must live until the
// archive is closed.
bool AddEntry(zip_t* Archive, const QString& Name, zip_source_t* Source, QString& ErrorMsg)
{
    if (!Source) {
        ErrorMsg = QStringLiteral("Cannot add \"%1\". %2").arg(Name, ZipErrorText(Archive));
        return false;
    }
    const zip_int64_t index = zip_file_add(Archive, Name.toUtf8().constData(), Source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(Source);
        ErrorMsg = QStringLiteral("Cannot add \"%1\". %2").arg(Name, ZipErrorText(Archive));
        return false;
    }
    if (zip_set_file_compression(Archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0) != 0) {
        ErrorMsg = QStringLiteral("Cannot compress \"%1\". %2").arg(Name, ZipErrorText(Archive));
        return false;
    }
    return true;
}

bool AddBytes(zip_t* Archive, const QString& Name, const QByteArray& Bytes, QString& ErrorMsg)
{
    return AddEntry(Archive, Name,
                    zip_source_buffer(Archive, Bytes.constData(), static_cast<zip_uint64_t>(Bytes.size()), 0),
                    ErrorMsg);
}

bool AddLazy(zip_t* Archive, const QString& Name, std::function<QByteArray()> Make, QString& ErrorMsg)
{
    auto entry = std::make_unique<TLazyEntry>(std::move(Make));
    zip_source_t* source = zip_source_function(Archive, &TLazyEntry::Callback, entry.get());
    // From here on the source owns the entry and frees it with itself.
    if (source)
        (void)entry.release();
    return AddEntry(Archive, Name, source, ErrorMsg);
}

bool SyncFile(const QString& Path, QString& ErrorMsg)
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadWrite)) {
        ErrorMsg = QStringLiteral("Cannot write file \"%1\". %2").arg(Path, file.errorString());
        return false;
    }
#ifdef Q_OS_WIN
    const bool synced = ::_commit(file.handle()) == 0;
#else
    const bool synced = ::fsync(file.handle()) == 0;
#endif
    if (!synced)
        ErrorMsg =
            QStringLiteral("Cannot write file \"%1\". %2").arg(Path, QString::fromLocal8Bit(std::strerror(errno)));
    return synced;
}

// Puts the complete archive Temp in the place of FilePath in one step.
bool ReplaceFile(const QString& Temp, const QString& FilePath, QString& ErrorMsg)
{
    if (!SyncFile(Temp, ErrorMsg))
        return false;
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(Temp.toStdU16String()),
                            std::filesystem::path(FilePath.toStdU16String()), error);
    if (error) {
        ErrorMsg =
            QStringLiteral("Cannot replace \"%1\". %2").arg(FilePath, QString::fromLocal8Bit(error.message().c_str()));
        return false;
    }
    return true;
}

// The capacity of a buffer grown in blocks of 8 KiB, as the "imageData" object states it.
qint64 StreamCapacity(qint64 Size)
{
    constexpr qint64 kBlock = 0x2000;
    return (Size + kBlock - 1) & ~(kBlock - 1);
}

void WriteTemplate(TJsonWriter& Writer, const TEncodingTemplate& Template)
{
    Writer.BeginObject();
    Writer.Name(QLatin1String("id"));
    Writer.Number(Template.Id());
    Writer.Name(QLatin1String("title"));
    Writer.String(Template.Title());
    Writer.Name(QLatin1String("commandLine"));
    Writer.String(Template.CommandLine());
    Writer.Name(QLatin1String("outputExtension"));
    Writer.String(Template.OutputExtension());
    Writer.EndObject();
}

void WriteFormat(TJsonWriter& Writer, const TFormat& Format)
{
    Writer.BeginObject();
    Writer.Name(QLatin1String("id"));
    Writer.Number(Format.Id());
    Writer.Name(QLatin1String("formatCode"));
    Writer.String(Format.FormatCode());
    Writer.Name(QLatin1String("info"));
    Writer.String(Format.Info());
    Writer.Name(QLatin1String("typeStr"));
    Writer.String(Format.TypeStr());
    Writer.Name(QLatin1String("interfaceFormatId"));
    Writer.Number(Format.InterfaceFormatId());
    Writer.Name(QLatin1String("format"));
    Writer.String(Format.Format());
    Writer.EndObject();
}

void WriteInterfaceFormat(TJsonWriter& Writer, const TInterfaceFormat& Format)
{
    Writer.BeginObject();
    Writer.Name(QLatin1String("index"));
    Writer.Number(Format.Index());
    Writer.Name(QLatin1String("text"));
    Writer.String(Format.Text());
    Writer.Name(QLatin1String("availableFormats"));
    Writer.BeginList();
    for (const auto& format : Format.AvailableFormats())
        WriteFormat(Writer, *format);
    Writer.EndList();
    Writer.Name(QLatin1String("selectedFormatIndex"));
    Writer.Number(Format.SelectedFormatIndex());
    Writer.EndObject();
}

void WriteVideoInfo(TJsonWriter& Writer, const TVideoInfo& Info)
{
    Writer.BeginObject();
    Writer.Name(QLatin1String("url"));
    Writer.String(Info.Url());
    Writer.Name(QLatin1String("title"));
    Writer.String(Info.Title());
    Writer.Name(QLatin1String("interfaceFormats"));
    Writer.BeginList();
    for (const auto& format : Info.InterfaceFormats())
        WriteInterfaceFormat(Writer, *format);
    Writer.EndList();
    Writer.Name(QLatin1String("selectedFormatIndex"));
    Writer.Number(Info.SelectedFormatIndex());
    Writer.Name(QLatin1String("imagePath"));
    Writer.String(Info.ImagePath());
    Writer.Name(QLatin1String("subtitles"));
    Writer.BeginList();
    for (const TSubtitleItem& subtitle : Info.Subtitles()) {
        Writer.BeginArray();
        Writer.String(subtitle.Code);
        Writer.String(subtitle.DisplayName);
        Writer.String(subtitle.Format);
        Writer.EndArray();
    }
    Writer.EndList();
    Writer.Name(QLatin1String("selectedSubtitleIndex"));
    Writer.Number(Info.SelectedSubtitleIndex());
    Writer.Name(QLatin1String("duration"));
    Writer.Number(Info.Duration());
    Writer.EndObject();
}

// ---------------------------------------------------------------------------------------------
// Reading

// The entry's path inside the archive's folder; false when it would lie outside it (a ".." part,
// an absolute name or a drive). Backslashes count as separators, as Windows reads them.
bool SafeEntryPath(const QString& Name, QString& Relative)
{
    QString name = Name;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || (name.size() >= 2 && name[1] == QLatin1Char(':')))
        return false;
    QStringList parts;
    for (const QString& part : name.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String(".."))
            return false;
        parts.append(part);
    }
    if (parts.isEmpty())
        return false;
    Relative = parts.join(QLatin1Char('/'));
    return true;
}

bool IsLinkEntry(zip_t* Archive, zip_uint64_t Index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(Archive, Index, 0, &system, &attributes) != 0)
        return false;
    // Unix modes stand in the upper half; 0120000 is a symbolic link.
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & 0170000) == 0120000;
}

// The entries of an export file by folder, checked before anything is read: names that stay
// inside, no links, counts and stated sizes within the limits. Reading them counts the bytes
// that really come out, since the stated sizes may lie.
class TArchiveReader {
public:
    explicit TArchiveReader(const TEximLimits& Limits)
        : FLimits(Limits)
    {
    }

    // False with ErrorMsg when the file is refused, and with an empty one when Abort said so.
    bool Open(const QString& FilePath, QString& ErrorMsg, const std::function<bool()>& Aborted)
    {
        FFilePath = FilePath;
        int code = 0;
        FArchive.reset(zip_open(QFile::encodeName(FilePath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
        if (!FArchive) {
            ErrorMsg = QStringLiteral("Cannot open \"%1\". %2").arg(FilePath, ZipErrorText(code));
            return false;
        }
        const zip_int64_t count = zip_get_num_entries(FArchive.get(), 0);
        if (count < 0 || count > FLimits.MaxEntries) {
            ErrorMsg = QStringLiteral("The file holds more entries than an export file can (%1).").arg(count);
            return false;
        }
        qint64 stated = 0;
        for (zip_int64_t i = 0; i < count; ++i) {
            if (i % 1024 == 0 && Aborted())
                return false;
            const auto index = static_cast<zip_uint64_t>(i);
            zip_stat_t stat;
            zip_stat_init(&stat);
            if (zip_stat_index(FArchive.get(), index, ZIP_FL_ENC_GUESS, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
                ErrorMsg = QStringLiteral("Cannot read \"%1\". %2").arg(FilePath, ZipErrorText(FArchive.get()));
                return false;
            }
            const QString name = QString::fromUtf8(stat.name);
            QString path;
            if (!SafeEntryPath(name, path)) {
                ErrorMsg =
                    QStringLiteral("The file is not a valid export file: the entry \"%1\" points outside its folder.")
                        .arg(name);
                return false;
            }
            if (IsLinkEntry(FArchive.get(), index)) {
                ErrorMsg = QStringLiteral("The file is not a valid export file: the entry \"%1\" is a link.").arg(name);
                return false;
            }
            if (stat.valid & ZIP_STAT_SIZE) {
                stated += static_cast<qint64>(std::min<zip_uint64_t>(stat.size, std::numeric_limits<qint32>::max()));
                if (stat.size > static_cast<zip_uint64_t>(FLimits.MaxEntryBytes) || stated > FLimits.MaxTotalBytes) {
                    ErrorMsg = QStringLiteral("The file is too large for an export file (entry \"%1\").").arg(name);
                    return false;
                }
            }
            const bool folder = name.endsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('\\'));
            const qsizetype slash = path.indexOf(QLatin1Char('/'));
            if (slash < 0 && !folder)
                FTopFiles[path] = index;
            else if (slash < 0)
                FFolders[path];
            else if (!folder)
                FFolders[path.left(slash)][path.mid(slash + 1)] = index;
            else
                FFolders[path.left(slash)];
            if (static_cast<qint64>(FFolders.size()) > FLimits.MaxVideos) {
                ErrorMsg = QStringLiteral("The file holds more than %1 videos.").arg(FLimits.MaxVideos);
                return false;
            }
        }
        return true;
    }

    // The folders directly inside the archive, by number.
    QStringList Folders() const
    {
        QStringList names;
        for (const auto& entry : FFolders)
            names.append(entry.first);
        std::sort(names.begin(), names.end(), [](const QString& A, const QString& B) { return NameLess(A, B); });
        return names;
    }
    bool HasTopFile(const QString& Name) const { return FTopFiles.count(Name) > 0; }
    bool HasFile(const QString& Folder, const QString& Name) const
    {
        const auto folder = FFolders.find(Folder);
        return folder != FFolders.end() && folder->second.count(Name) > 0;
    }
    bool ReadTopFile(const QString& Name, QByteArray& Content, QString& ErrorMsg)
    {
        return Read(FTopFiles.at(Name), Name, Content, ErrorMsg);
    }
    bool ReadFile(const QString& Folder, const QString& Name, QByteArray& Content, QString& ErrorMsg)
    {
        return Read(FFolders.at(Folder).at(Name), Folder + QLatin1Char('/') + Name, Content, ErrorMsg);
    }

private:
    bool Read(zip_uint64_t Index, const QString& Name, QByteArray& Content, QString& ErrorMsg)
    {
        std::unique_ptr<zip_file_t, TZipFileClose> file(zip_fopen_index(FArchive.get(), Index, 0));
        if (!file) {
            ErrorMsg =
                QStringLiteral("Cannot read \"%1\" in \"%2\". %3").arg(Name, FFilePath, ZipErrorText(FArchive.get()));
            return false;
        }
        Content.clear();
        char buffer[64 * 1024];
        for (;;) {
            const zip_int64_t read = zip_fread(file.get(), buffer, sizeof(buffer));
            if (read < 0) {
                ErrorMsg = QStringLiteral("Cannot read \"%1\" in \"%2\". %3")
                               .arg(Name, FFilePath, QString::fromLocal8Bit(zip_file_strerror(file.get())));
                return false;
            }
            if (read == 0)
                return true;
            FTotal += read;
            if (Content.size() + read > FLimits.MaxEntryBytes || FTotal > FLimits.MaxTotalBytes) {
                ErrorMsg = QStringLiteral("The file is too large for an export file (entry \"%1\").").arg(Name);
                return false;
            }
            Content.append(buffer, static_cast<qsizetype>(read));
        }
    }

    TEximLimits FLimits;
    QString FFilePath;
    TZipArchive FArchive;
    std::map<QString, zip_uint64_t> FTopFiles;
    std::map<QString, std::map<QString, zip_uint64_t>> FFolders;
    qint64 FTotal = 0;
};

QByteArray TrimmedBytes(const QByteArray& Bytes)
{
    qsizetype begin = 0;
    qsizetype end = Bytes.size();
    while (begin < end && static_cast<unsigned char>(Bytes[begin]) <= ' ')
        ++begin;
    while (end > begin && static_cast<unsigned char>(Bytes[end - 1]) <= ' ')
        --end;
    return Bytes.mid(begin, end - begin);
}

// Control characters would reach the row, the log and file names; they are read as blanks.
QString WithoutControlCharacters(QString Text)
{
    for (QChar& c : Text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    return Text;
}

// Reads the members of the JSON forms; a member that is missing keeps its default, one of the
// wrong kind is an error.
class TJsonReader {
public:
    QString ErrorMsg;

    bool Text(const QJsonObject& Object, const char* Name, QString& Value)
    {
        const QJsonValue value = Object.value(QLatin1String(Name));
        if (value.isUndefined() || value.isNull())
            return true;
        if (!value.isString())
            return Fail(QStringLiteral("\"%1\" is not a string.").arg(QLatin1String(Name)));
        Value = value.toString();
        return true;
    }

    bool Integer(const QJsonObject& Object, const char* Name, qint64 Min, qint64 Max, qint64& Value)
    {
        const QJsonValue value = Object.value(QLatin1String(Name));
        if (value.isUndefined() || value.isNull())
            return true;
        const QVariant number = value.toVariant();
        if (number.typeId() != QMetaType::LongLong || number.toLongLong() < Min || number.toLongLong() > Max)
            return Fail(QStringLiteral("\"%1\" is not a whole number in range.").arg(QLatin1String(Name)));
        Value = number.toLongLong();
        return true;
    }

    bool Int32(const QJsonObject& Object, const char* Name, qint32& Value)
    {
        qint64 value = Value;
        if (!Integer(Object, Name, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), value))
            return false;
        Value = static_cast<qint32>(value);
        return true;
    }

    // The elements of a list object; an empty list when the member is missing.
    bool List(const QJsonObject& Object, const char* Name, QJsonArray& Elements)
    {
        const QJsonValue value = Object.value(QLatin1String(Name));
        Elements = QJsonArray();
        if (value.isUndefined() || value.isNull())
            return true;
        const QJsonValue helper = value.toObject().value(QLatin1String("listHelper"));
        if (!value.isObject() || !helper.isArray())
            return Fail(QStringLiteral("\"%1\" is not a list.").arg(QLatin1String(Name)));
        Elements = helper.toArray();
        return true;
    }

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

bool ReadFormat(TJsonReader& Reader, const QJsonObject& Object, TFormat& Format)
{
    qint32 id = 0;
    qint32 interfaceFormatId = 0;
    QString formatCode;
    QString info;
    QString typeStr;
    QString format;
    if (!Reader.Int32(Object, "id", id) || !Reader.Text(Object, "formatCode", formatCode) ||
        !Reader.Text(Object, "info", info) || !Reader.Text(Object, "typeStr", typeStr) ||
        !Reader.Int32(Object, "interfaceFormatId", interfaceFormatId) || !Reader.Text(Object, "format", format))
        return false;
    Format.SetId(id);
    Format.SetFormatCode(formatCode);
    Format.SetInfo(info);
    Format.SetTypeStr(typeStr);
    Format.SetInterfaceFormatId(interfaceFormatId);
    Format.SetFormat(format);
    // Not kept in the file: the first values, until the catalogue gives them back.
    Format.SetFileType(ftAudio);
    Format.SetTempOutputFormat(tofMp4);
    return true;
}

bool ReadInterfaceFormat(TJsonReader& Reader, const QJsonObject& Object, TInterfaceFormat& Format)
{
    qint32 index = 0;
    qint32 selected = 0;
    QString text;
    QJsonArray formats;
    if (!Reader.Int32(Object, "index", index) || !Reader.Text(Object, "text", text) ||
        !Reader.List(Object, "availableFormats", formats) || !Reader.Int32(Object, "selectedFormatIndex", selected))
        return false;
    Format.SetIndex(index);
    Format.SetText(text);
    Format.SetSelectedFormatIndex(selected);
    Format.SetInterfaceFormatType(iftAudio);
    for (const QJsonValue& element : formats) {
        QJsonObject object;
        auto format = std::make_unique<TFormat>();
        if (!Reader.Object(element, "availableFormats", object) || !ReadFormat(Reader, object, *format))
            return false;
        Format.MutableAvailableFormats().push_back(std::move(format));
    }
    return true;
}

bool ReadVideoInfo(TJsonReader& Reader, const QJsonObject& Object, TVideoInfo& Info)
{
    QString url;
    QString title;
    QString imagePath;
    qint32 selectedFormat = Info.SelectedFormatIndex();
    qint32 selectedSubtitle = Info.SelectedSubtitleIndex();
    qint64 duration = 0;
    QJsonArray formats;
    QJsonArray subtitles;
    if (!Reader.Text(Object, "url", url) || !Reader.Text(Object, "title", title) ||
        !Reader.List(Object, "interfaceFormats", formats) ||
        !Reader.Int32(Object, "selectedFormatIndex", selectedFormat) || !Reader.Text(Object, "imagePath", imagePath) ||
        !Reader.List(Object, "subtitles", subtitles) ||
        !Reader.Int32(Object, "selectedSubtitleIndex", selectedSubtitle) ||
        !Reader.Integer(Object, "duration", std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(),
                        duration))
        return false;
    Info.SetUrl(url);
    Info.SetTitle(WithoutControlCharacters(title));
    Info.SetSelectedFormatIndex(selectedFormat);
    Info.SetImagePath(imagePath);
    Info.SetSelectedSubtitleIndex(selectedSubtitle);
    Info.SetDuration(duration);
    for (const QJsonValue& element : formats) {
        QJsonObject object;
        auto format = std::make_unique<TInterfaceFormat>();
        if (!Reader.Object(element, "interfaceFormats", object) || !ReadInterfaceFormat(Reader, object, *format))
            return false;
        Info.InterfaceFormats().push_back(std::move(format));
    }
    for (const QJsonValue& element : subtitles) {
        // A record is the array of its field values.
        const QJsonArray fields = element.toArray();
        if (!element.isArray() || fields.size() > 3 ||
            std::any_of(fields.begin(), fields.end(), [](const QJsonValue& Field) { return !Field.isString(); }))
            return Reader.Fail(QStringLiteral("A subtitle is not an array of texts."));
        Info.Subtitles().append(
            TSubtitleItem{fields.at(0).toString(), fields.at(1).toString(), fields.at(2).toString()});
    }
    return true;
}

// Counts the values of a JSON text without building anything, so that a text whose lists are too
// long is refused before it costs memory: every value of the text, and the elements of the
// video's lists of formats, subtitles and templates (a list is an object whose "listHelper" array
// holds the elements).
class TJsonCounter : public nlohmann::json_sax<nlohmann::json> {
public:
    TJsonCounter(const TEximLimits& Limits, const QString& Video)
        : FLimits(Limits)
        , FVideo(Video)
    {
    }

    // Why the text is refused; empty when it is within the limits.
    QString ErrorMsg;

    // True when the text is JSON within the limits.
    bool Count(const QByteArray& Text)
    {
        const char* begin = Text.constData();
        if (nlohmann::json::sax_parse(begin, begin + Text.size(), this, nlohmann::json::input_format_t::json, true,
                                      false))
            return true;
        if (ErrorMsg.isEmpty())
            ErrorMsg = QStringLiteral("Corrupted file. The text is not JSON (offset %1).").arg(FErrorOffset);
        return false;
    }

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool key(string_t& Key) override
    {
        FKey = std::move(Key);
        return true;
    }
    bool start_object(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t Position, const std::string&, const nlohmann::detail::exception&) override
    {
        FErrorOffset = Position;
        return false;
    }

private:
    enum class TList { Other, Formats, Subtitles, Templates };
    struct TFrame {
        std::string Key;
        bool IsArray;
        TList List;
    };

    static TList ListOf(const std::string& Name)
    {
        if (Name == "interfaceFormats" || Name == "availableFormats")
            return TList::Formats;
        if (Name == "subtitles")
            return TList::Subtitles;
        if (Name == "templates")
            return TList::Templates;
        return TList::Other;
    }

    bool Open(bool IsArray)
    {
        if (!Value())
            return false;
        // A member's name names what it holds; the elements of an array have none.
        const bool inArray = !FFrames.empty() && FFrames.back().IsArray;
        std::string key = inArray ? std::string() : FKey;
        TList list = TList::Other;
        if (IsArray)
            list = ListOf(key == "listHelper" && !FFrames.empty() ? FFrames.back().Key : key);
        FFrames.push_back({std::move(key), IsArray, list});
        return true;
    }

    bool Close()
    {
        FFrames.pop_back();
        return true;
    }

    bool Value()
    {
        if (++FValues > FLimits.MaxJsonValues)
            return Fail(QStringLiteral("holds more than %1 JSON values").arg(FLimits.MaxJsonValues));
        if (FFrames.empty() || !FFrames.back().IsArray)
            return true;
        switch (FFrames.back().List) {
        case TList::Formats:
            return ++FFormats <= FLimits.MaxFormats ||
                   Fail(QStringLiteral("has more than %1 formats").arg(FLimits.MaxFormats));
        case TList::Subtitles:
            return ++FSubtitles <= FLimits.MaxSubtitles ||
                   Fail(QStringLiteral("has more than %1 subtitles").arg(FLimits.MaxSubtitles));
        case TList::Templates:
            return ++FTemplates <= FLimits.MaxTemplates ||
                   Fail(QStringLiteral("has more than %1 conversion templates").arg(FLimits.MaxTemplates));
        case TList::Other: return true;
        }
        return true;
    }

    bool Fail(const QString& What)
    {
        ErrorMsg = QStringLiteral("Video %1 of the file %2.").arg(FVideo, What);
        return false;
    }

    const TEximLimits& FLimits;
    QString FVideo;
    std::vector<TFrame> FFrames;
    std::string FKey;
    qint64 FValues = 0;
    qint64 FFormats = 0;
    qint64 FSubtitles = 0;
    qint64 FTemplates = 0;
    std::size_t FErrorOffset = 0;
};

// Parses the trimmed text as a JSON object, once it is known to be within the limits. Video: the
// folder of the video the text belongs to, for the messages.
bool ParseObject(const QByteArray& Text, const TEximLimits& Limits, const QString& Video, QJsonObject& Object,
                 QString& ErrorMsg)
{
    const QByteArray trimmed = TrimmedBytes(Text);
    TJsonCounter counter(Limits, Video);
    if (!counter.Count(trimmed)) {
        ErrorMsg = counter.ErrorMsg;
        return false;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(trimmed, &error);
    if (error.error != QJsonParseError::NoError) {
        ErrorMsg = QStringLiteral("Corrupted file. %1 at offset %2.").arg(error.errorString()).arg(error.offset);
        return false;
    }
    if (!document.isObject()) {
        ErrorMsg = QStringLiteral("Corrupted file. The text is not a JSON object.");
        return false;
    }
    Object = document.object();
    return true;
}

bool ReadRecord(const QByteArray& Text, const TEximLimits& Limits, const QString& Video, TEximData& Record,
                QString& ErrorMsg)
{
    QJsonObject object;
    if (!ParseObject(Text, Limits, Video, object, ErrorMsg))
        return false;
    // Only the video is read; the picture and the templates have entries of their own.
    const QJsonValue video = object.value(QLatin1String("videoInfo"));
    TJsonReader reader;
    if (!video.isObject()) {
        reader.Fail(QStringLiteral("No video information."));
        ErrorMsg = reader.ErrorMsg;
        return false;
    }
    if (!ReadVideoInfo(reader, video.toObject(), *Record.OwnedVideoInfo())) {
        ErrorMsg = reader.ErrorMsg;
        return false;
    }
    return true;
}

bool ReadTemplates(QByteArray Text, const TEximLimits& Limits, const QString& Video, TEximData& Record,
                   QString& ErrorMsg)
{
    // Lines end at CR LF, LF or CR; a line end after the last line adds no line. They are counted
    // before the text is cut into them.
    Text.replace("\r\n", "\n");
    Text.replace('\r', '\n');
    if (Text.endsWith('\n'))
        Text.chop(1);
    if (!Text.isEmpty() && Text.count('\n') + 1 > Limits.MaxTemplates) {
        ErrorMsg = QStringLiteral("Video %1 of the file has more than %2 conversion templates.")
                       .arg(Video)
                       .arg(Limits.MaxTemplates);
        return false;
    }
    const QList<QByteArray> lines = Text.isEmpty() ? QList<QByteArray>() : Text.split('\n');
    for (const QByteArray& line : lines) {
        QJsonObject object;
        if (!ParseObject(line, Limits, Video, object, ErrorMsg))
            return false;
        TJsonReader reader;
        auto item = std::make_unique<TEncodingTemplate>();
        qint32 id = 0;
        QString title;
        QString commandLine;
        QString outputExtension;
        if (!reader.Int32(object, "Id", id) || !reader.Text(object, "Title", title) ||
            !reader.Text(object, "CommandLine", commandLine) ||
            !reader.Text(object, "OutputExtension", outputExtension)) {
            ErrorMsg = reader.ErrorMsg;
            return false;
        }
        item->SetId(id);
        item->SetTitle(title);
        item->SetCommandLine(commandLine);
        item->SetOutputExtension(outputExtension);
        item->SetInterfaceFormatType(iftAudio);
        Record.AddTemplate(std::move(item));
    }
    return true;
}

} // namespace

QByteArray TEximWorker::TemplateJson(const TEncodingTemplate& Template)
{
    return TJsonSerializeUtil::SerializeToJson({{QLatin1String("Id"), qint64(Template.Id())},
                                                {QLatin1String("Title"), Template.Title()},
                                                {QLatin1String("CommandLine"), Template.CommandLine()},
                                                {QLatin1String("OutputExtension"), Template.OutputExtension()}});
}

QByteArray TEximWorker::RecordJson(const TEximData& Data)
{
    TJsonWriter writer;
    writer.BeginObject();
    writer.Name(QLatin1String("imageData"));
    writer.BeginObject();
    writer.Name(QLatin1String("size"));
    writer.Number(Data.ImageData().size());
    writer.Name(QLatin1String("position"));
    writer.Number(0);
    writer.Name(QLatin1String("capacity"));
    writer.Number(StreamCapacity(Data.ImageData().size()));
    writer.EndObject();
    writer.Name(QLatin1String("templates"));
    writer.BeginList();
    for (const TEncodingTemplate* item : Data.Templates())
        WriteTemplate(writer, *item);
    writer.EndList();
    writer.Name(QLatin1String("videoInfo"));
    if (Data.VideoInfo())
        WriteVideoInfo(writer, *Data.VideoInfo());
    else
        writer.Null();
    writer.EndObject();
    return writer.Text();
}

void TEximWorker::WriteToDisk(int Version, const std::vector<TEximData>& Data, const QString& FilePath,
                              QString& ErrorMsg)
{
    ErrorMsg.clear();
    // The archive goes to a new file beside the target, which it replaces only once complete.
    const QFileInfo target(FilePath);
    const QString temp = target.absolutePath() + QStringLiteral("/.") + target.fileName() + QLatin1Char('.') +
                         CreateGuidStr().mid(1, 8) + QStringLiteral(".tmp");
    int code = 0;
    TZipArchive archive(zip_open(QFile::encodeName(temp).constData(), ZIP_CREATE | ZIP_EXCL, &code));
    if (!archive) {
        ErrorMsg = QStringLiteral("Cannot create file \"%1\". %2").arg(FilePath, ZipErrorText(code));
        return;
    }
    const QByteArray version = QByteArray::number(Version);
    if (!AddBytes(archive.get(), kVersionEntry, version, ErrorMsg))
        return;
    for (size_t i = 0; i < Data.size(); ++i) {
        const TEximData& record = Data[i];
        const QString folder = QString::number(i) + QLatin1Char('/');
        const bool added =
            AddLazy(
                archive.get(), folder + kTemplatesEntry,
                [&record] {
                    QByteArray lines;
                    for (const TEncodingTemplate* item : record.Templates())
                        lines += TemplateJson(*item) + kLineEnd;
                    return lines;
                },
                ErrorMsg) &&
            AddBytes(archive.get(), folder + kImageEntry, record.ImageData(), ErrorMsg) &&
            AddLazy(
                archive.get(), folder + kRecordEntry, [&record] { return RecordJson(record) + kLineEnd; }, ErrorMsg);
        if (!added)
            return;
    }
    if (zip_close(archive.get()) != 0) {
        ErrorMsg = QStringLiteral("Cannot write file \"%1\". %2").arg(FilePath, ZipErrorText(archive.get()));
        QFile::remove(temp);
        return;
    }
    // zip_close freed the archive.
    (void)archive.release();
    if (!ReplaceFile(temp, FilePath, ErrorMsg))
        QFile::remove(temp);
}

void TEximWorker::ReadFromFile(int Version, const QString& FilePath, const TReading& Reading, QString& ErrorMsg,
                               const TLimits& Limits)
{
    const auto aborted = [&Reading] { return Reading.Abort && Reading.Abort(); };
    Q_UNUSED(Version);
    ErrorMsg.clear();
    TArchiveReader archive(Limits);
    if (!archive.Open(FilePath, ErrorMsg, aborted))
        return;
    const QStringList folders = archive.Folders();
    if (Reading.Counted)
        Reading.Counted(static_cast<int>(folders.size()));
    if (folders.isEmpty()) {
        ErrorMsg = QStringLiteral("File does not contain video data");
        return;
    }
    if (!archive.HasTopFile(kVersionEntry)) {
        ErrorMsg = QStringLiteral("Unable to detect file version.");
        return;
    }
    QByteArray versionText;
    if (!archive.ReadTopFile(kVersionEntry, versionText, ErrorMsg))
        return;
    qint32 version = 0;
    if (!TryStrToInt(QString::fromUtf8(versionText), version)) {
        ErrorMsg = QStringLiteral("Unable to detect file version.");
        return;
    }
    if (version > kFormatVersion) {
        ErrorMsg = QStringLiteral("Unsupported or old file version.");
        return;
    }

    for (const QString& folder : folders) {
        if (aborted())
            return;
        if (!archive.HasFile(folder, kImageEntry)) {
            ErrorMsg = QStringLiteral("Corrupted file. No preview image.");
            continue;
        }
        if (!archive.HasFile(folder, kRecordEntry)) {
            ErrorMsg = QStringLiteral("Corrupted file. No formats.");
            continue;
        }
        TEximData record;
        QByteArray text;
        if (!archive.ReadFile(folder, kRecordEntry, text, ErrorMsg))
            return;
        QString error;
        if (!ReadRecord(text, Limits, folder, record, error)) {
            ErrorMsg = error;
            continue;
        }
        QByteArray image;
        if (!archive.ReadFile(folder, kImageEntry, image, ErrorMsg))
            return;
        record.SetImageData(image);
        if (archive.HasFile(folder, kTemplatesEntry)) {
            if (!archive.ReadFile(folder, kTemplatesEntry, text, ErrorMsg) ||
                !ReadTemplates(text, Limits, folder, record, ErrorMsg))
                return;
        } else {
            ErrorMsg = QStringLiteral("Corrupted file. No encoding params.");
        }
        if (Reading.Take)
            Reading.Take(std::move(record));
    }
}

void TEximWorker::ReadFromFile(int Version, const QString& FilePath, std::vector<TEximData>& Data, QString& ErrorMsg,
                               const TLimits& Limits)
{
    TReading reading;
    reading.Take = [&Data](TEximData&& Record) { Data.push_back(std::move(Record)); };
    ReadFromFile(Version, FilePath, reading, ErrorMsg, Limits);
}

QStringList TEximWorker::KeepKnownSubtitles(TVideoInfo& VideoInfo, const QSet<QString>& KnownCodes)
{
    QStringList dropped;
    QList<TSubtitleItem>& subtitles = VideoInfo.Subtitles();
    const qint32 selected = VideoInfo.SelectedSubtitleIndex();
    qint32 newSelected = 0;
    QList<TSubtitleItem> kept;
    for (qsizetype i = 0; i < subtitles.size(); ++i) {
        const TSubtitleItem& item = subtitles[i];
        if (!item.Code.isEmpty() && !KnownCodes.contains(item.Code)) {
            dropped.append(item.Code);
            continue;
        }
        if (i == selected)
            newSelected = static_cast<qint32>(kept.size());
        kept.append(item);
    }
    if (dropped.isEmpty())
        return dropped;
    subtitles = kept;
    VideoInfo.SetSelectedSubtitleIndex(newSelected);
    return dropped;
}

void TEximWorker::RestoreFromCatalogue(TVideoInfo& VideoInfo, const TInterfaceFormatList& Catalogue)
{
    for (const auto& format : VideoInfo.InterfaceFormats()) {
        for (const auto& entry : Catalogue) {
            if (entry->Index() == format->Index()) {
                format->SetInterfaceFormatType(entry->InterfaceFormatType());
                break;
            }
        }
        for (const auto& imported : format->MutableAvailableFormats()) {
            const TFormat* known = nullptr;
            for (const auto& entry : Catalogue) {
                for (const auto& candidate : entry->AvailableFormats()) {
                    if (candidate->Id() == imported->Id()) {
                        known = candidate.get();
                        break;
                    }
                }
                if (known)
                    break;
            }
            if (known) {
                imported->SetFileType(known->FileType());
                imported->SetTempOutputFormat(known->TempOutputFormat());
            }
        }
    }
}
