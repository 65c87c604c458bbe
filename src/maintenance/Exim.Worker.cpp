#include "maintenance/Exim.Worker.h"

#include "base/Utils.JsonSerializer.h"
#include "base/Utils.Logger.h"
#include "base/Utils.Methods.h"
#include "base/Utils.ZipReader.h"
#include "base/Utils.ZipWriter.h"
#include "maintenance/Exim.Entries.h"
#include "maintenance/Exim.JsonCounter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace {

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

// The entries of an export file by folder, read through the guarded zip reader.
class TArchiveReader {
public:
    explicit TArchiveReader(const TEximLimits& Limits)
        : FLimits(Limits)
        , FZip(Limits)
    {
    }

    // False with ErrorMsg when the file is refused, and with an empty one when Abort said so.
    bool Open(const QString& FilePath, QString& ErrorMsg, const std::function<bool()>& Aborted)
    {
        if (!FZip.Open(FilePath, ErrorMsg, Aborted))
            return Refused(ErrorMsg);
        const std::vector<TZipReader::TEntry>& entries = FZip.Entries();
        for (size_t index = 0; index < entries.size(); ++index) {
            const QString& path = entries[index].Path;
            const bool folder = entries[index].Folder;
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
        return FZip.Read(FTopFiles.at(Name), Content, ErrorMsg) || Refused(ErrorMsg);
    }
    bool ReadFile(const QString& Folder, const QString& Name, QByteArray& Content, QString& ErrorMsg)
    {
        return FZip.Read(FFolders.at(Folder).at(Name), Content, ErrorMsg) || Refused(ErrorMsg);
    }

private:
    // A refusal in the words of an export file; false.
    bool Refused(QString& ErrorMsg) const
    {
        const QString& refused = FZip.Refused();
        switch (FZip.Refusal()) {
        case TZipReader::TRefusal::None: break;
        case TZipReader::TRefusal::TooManyEntries:
            ErrorMsg = QStringLiteral("The file holds more entries than an export file can (%1).").arg(refused);
            break;
        case TZipReader::TRefusal::OutsideFolder:
            ErrorMsg =
                QStringLiteral("The file is not a valid export file: the entry \"%1\" points outside its folder.")
                    .arg(refused);
            break;
        case TZipReader::TRefusal::Link:
            ErrorMsg = QStringLiteral("The file is not a valid export file: the entry \"%1\" is a link.").arg(refused);
            break;
        case TZipReader::TRefusal::TooLarge:
            ErrorMsg = QStringLiteral("The file is too large for an export file (entry \"%1\").").arg(refused);
            break;
        }
        return false;
    }

    TEximLimits FLimits;
    TZipReader FZip;
    std::map<QString, size_t> FTopFiles;
    std::map<QString, std::map<QString, size_t>> FFolders;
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
    Info.SetFromExportFile(true);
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

// Parses the trimmed text as a JSON object, once it is known to be within the limits. Video: the
// folder of the video the text belongs to, for the messages.
bool ParseObject(const QByteArray& Text, const TEximLimits& Limits, const QString& Video, QJsonObject& Object,
                 QString& ErrorMsg)
{
    const QByteArray trimmed = TrimmedBytes(Text);
    // A record is a few kilobytes: most texts are parsed once, without the counting pass.
    const bool counted = TEximJsonCounter::MayBreakLimits(trimmed.size(), Limits);
    if (counted && !TEximJsonCounter::Check(trimmed, Limits, Video, ErrorMsg))
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(trimmed, &error);
    if (error.error != QJsonParseError::NoError) {
        // The counter's words for a text that is not JSON, whichever way it was read.
        if (!counted && !TEximJsonCounter::Check(trimmed, Limits, Video, ErrorMsg))
            return false;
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

const char* KindName(TKeptRowState::TKind Kind)
{
    switch (Kind) {
    case TKeptRowState::TKind::Done: return "done";
    case TKeptRowState::TKind::Failed: return "failed";
    case TKeptRowState::TKind::Interrupted: return "interrupted";
    case TKeptRowState::TKind::Idle: break;
    }
    return "idle";
}

bool ReadRowState(const QByteArray& Text, const TEximLimits& Limits, const QString& Video, TEximData& Record,
                  QString& ErrorMsg)
{
    QJsonObject object;
    if (!ParseObject(Text, Limits, Video, object, ErrorMsg))
        return false;
    TJsonReader reader;
    TKeptRowState state;
    QString kind;
    QString stub;
    if (!reader.Text(object, "state", kind) || !reader.Text(object, "message", state.Message) ||
        !reader.Text(object, "outputFile", state.OutputFile) ||
        !reader.Int32(object, "selectedEncodingIndex", state.SelectedEncodingIndex) ||
        !reader.Text(object, "partialFiles", stub)) {
        ErrorMsg = reader.ErrorMsg;
        return false;
    }
    state.Message = WithoutControlCharacters(state.Message);
    for (const auto candidate : {TKeptRowState::TKind::Idle, TKeptRowState::TKind::Done, TKeptRowState::TKind::Failed,
                                 TKeptRowState::TKind::Interrupted})
        if (kind == QLatin1String(KindName(candidate)))
            state.Kind = candidate;
    // The stub names files and reaches the engine's arguments: only the generator's own form.
    if (TKeptRowState::IsValidStub(stub))
        state.PartialStub = stub;
    Record.SetRowState(state);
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

QByteArray TEximWorker::RowStateJson(const TKeptRowState& State)
{
    TJsonWriter writer;
    writer.BeginObject();
    writer.Name(QLatin1String("state"));
    writer.String(QString::fromLatin1(KindName(State.Kind)));
    writer.Name(QLatin1String("message"));
    writer.String(State.Message);
    writer.Name(QLatin1String("outputFile"));
    writer.String(State.OutputFile);
    writer.Name(QLatin1String("selectedEncodingIndex"));
    writer.Number(State.SelectedEncodingIndex);
    writer.Name(QLatin1String("partialFiles"));
    writer.String(State.PartialStub);
    writer.EndObject();
    return writer.Text();
}

void TEximWorker::WriteToDisk(int Version, const std::vector<TEximData>& Data, const QString& FilePath,
                              QString& ErrorMsg)
{
    ErrorMsg.clear();
    // The archive replaces the file only once complete.
    TZipWriter archive(FilePath);
    if (!archive.Open(ErrorMsg) || !archive.AddBytes(kVersionEntry, QByteArray::number(Version), ErrorMsg))
        return;
    for (size_t i = 0; i < Data.size(); ++i) {
        const TEximData& record = Data[i];
        const QString folder = QString::number(i) + QLatin1Char('/');
        const bool added = archive.AddLazy(
                               folder + kTemplatesEntry,
                               [&record] {
                                   QByteArray lines;
                                   for (const TEncodingTemplate* item : record.Templates())
                                       lines += TemplateJson(*item) + kLineEnd;
                                   return lines;
                               },
                               ErrorMsg) &&
                           archive.AddBytes(folder + kImageEntry, record.ImageData(), ErrorMsg) &&
                           archive.AddLazy(
                               folder + kRecordEntry, [&record] { return RecordJson(record) + kLineEnd; }, ErrorMsg);
        if (!added)
            return;
    }
    archive.Close(ErrorMsg);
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

    QByteArray lastTemplatesText;
    TEximData lastTemplates;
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
            if (!archive.ReadFile(folder, kTemplatesEntry, text, ErrorMsg))
                return;
            // The videos of a file mostly carry the same templates: a text read before, and found
            // within the limits then, is not parsed again.
            if (text != lastTemplatesText) {
                lastTemplates = TEximData();
                if (!ReadTemplates(text, Limits, folder, lastTemplates, ErrorMsg)) {
                    lastTemplatesText.clear();
                    return;
                }
                lastTemplatesText = text;
            }
            for (const TEncodingTemplate* item : lastTemplates.Templates())
                record.AddTemplate(std::make_unique<TEncodingTemplate>(*item));
        } else {
            ErrorMsg = QStringLiteral("Corrupted file. No encoding params.");
        }
        if (archive.HasFile(folder, kStateEntry)) {
            QString stateError;
            if (!archive.ReadFile(folder, kStateEntry, text, ErrorMsg))
                return;
            if (!ReadRowState(text, Limits, folder, record, stateError))
                ErrorMsg = stateError;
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
