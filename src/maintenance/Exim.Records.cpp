/*
 * Turns the entries of one video into JSON lines and back: its conversion templates, its record
 * and its row state. Each kind is a table of TField members. A member holds a name, a writer, a
 * reader of one member or of a list, and for some a test on the object. JsonText, WriteFields and
 * WriteList walk a table to write, and ReadFields walks the same table to read. Reading goes from
 * ReadJson to ParseObject, which trims the text and checks it against the limits before
 * QJsonDocument builds it, and then to ReadFields. TRecordReader keeps the last templates text it
 * parsed, so a repeated text is copied rather than read again.
 */
#include "maintenance/Exim.Records.h"

#include "base/Utils.JsonSerializer.h"
#include "maintenance/Exim.Entries.h"
#include "maintenance/Exim.JsonCounter.h"
#include "maintenance/Exim.RecordFields.h"
#include "model/Types.PresetList.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QVariant>

#include <functional>
#include <limits>
#include <memory>

namespace {

// The capacity of a buffer grown in blocks of 8 KiB, as the "imageData" object states it.
qint64 StreamCapacity(qint64 Size)
{
    // Rounds Size up to the next multiple of 8192 by adding one block less a byte and clearing the
    // low 13 bits: 10000 gives 18191, masked to 16384. 8192 stays 8192 and 0 stays 0.
    constexpr qint64 kBlock = 0x2000;
    return (Size + kBlock - 1) & ~(kBlock - 1);
}

QByteArray TrimmedBytes(const QByteArray& Bytes)
{
    // Walks inward from both ends over bytes up to the space, so line ends, tabs and other control
    // bytes around the JSON go. The unsigned cast keeps bytes from 0x80 up, which begin UTF-8
    // sequences, from reading as negative and being stripped. A text of blanks only gives an empty
    // array.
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
    // Works on the parameter's own copy, one UTF-16 unit at a time, turning C0 controls and DEL
    // into spaces; the length never changes.
    for (QChar& c : Text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    return Text;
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
        // The offset counts from the first byte after the leading blanks TrimmedBytes removed, not
        // from the start of Text.
        ErrorMsg = QStringLiteral("Corrupted file. %1 at offset %2.").arg(error.errorString()).arg(error.offset);
        return false;
    }
    // Valid JSON that is an array, a number or another value ends here, so Object is only set for
    // an object.
    if (!document.isObject()) {
        ErrorMsg = QStringLiteral("Corrupted file. The text is not a JSON object.");
        return false;
    }
    Object = document.object();
    return true;
}

using namespace EximFields;

// Reads the JSON text of a record into Object; false with ErrorMsg when it is not one. Video: the
// folder of the video the text belongs to, for the messages.
template <class T, size_t N>
bool ReadJson(const QByteArray& Text, const TEximLimits& Limits, const QString& Video, T& Object,
              const TField<T> (&Fields)[N], QString& ErrorMsg, TSpelling Spelling = TSpelling::AsNamed)
{
    QJsonObject json;
    if (!ParseObject(Text, Limits, Video, json, ErrorMsg))
        return false;
    TJsonReader reader;
    if (ReadFields(reader, json, Object, Fields, Spelling))
        return true;
    ErrorMsg = reader.ErrorMsg;
    return false;
}

// Each reader lambda hands the member's current value to Member.Int32 or Member.Text. The writer
// and the reader of a name sit side by side and change together. The nullptr entry is the list
// reader, used only by members that hold arrays.
const TField<TEncodingTemplate> kTemplateFields[] = {
    {"id", [](TJsonWriter& Writer, const TEncodingTemplate& Template) { Writer.Number(Template.Id()); },
     [](const TMember& Member, TEncodingTemplate& Template) { Template.SetId(Member.Int32(Template.Id())); }, nullptr},
    {"title", [](TJsonWriter& Writer, const TEncodingTemplate& Template) { Writer.String(Template.Title()); },
     [](const TMember& Member, TEncodingTemplate& Template) { Template.SetTitle(Member.Text(Template.Title())); },
     nullptr},
    {"commandLine",
     [](TJsonWriter& Writer, const TEncodingTemplate& Template) { Writer.String(Template.CommandLine()); },
     [](const TMember& Member, TEncodingTemplate& Template) {
         Template.SetCommandLine(Member.Text(Template.CommandLine()));
     },
     nullptr},
    {"outputExtension",
     [](TJsonWriter& Writer, const TEncodingTemplate& Template) { Writer.String(Template.OutputExtension()); },
     [](const TMember& Member, TEncodingTemplate& Template) {
         Template.SetOutputExtension(Member.Text(Template.OutputExtension()));
     },
     nullptr},
};

const TField<TFormat> kFormatFields[] = {
    {"id", [](TJsonWriter& Writer, const TFormat& Format) { Writer.Number(Format.Id()); },
     [](const TMember& Member, TFormat& Format) { Format.SetId(Member.Int32(Format.Id())); }, nullptr},
    {"formatCode", [](TJsonWriter& Writer, const TFormat& Format) { Writer.String(Format.FormatCode()); },
     [](const TMember& Member, TFormat& Format) { Format.SetFormatCode(Member.Text(Format.FormatCode())); }, nullptr},
    {"info", [](TJsonWriter& Writer, const TFormat& Format) { Writer.String(Format.Info()); },
     [](const TMember& Member, TFormat& Format) { Format.SetInfo(Member.Text(Format.Info())); }, nullptr},
    {"typeStr", [](TJsonWriter& Writer, const TFormat& Format) { Writer.String(Format.TypeStr()); },
     [](const TMember& Member, TFormat& Format) { Format.SetTypeStr(Member.Text(Format.TypeStr())); }, nullptr},
    {"interfaceFormatId", [](TJsonWriter& Writer, const TFormat& Format) { Writer.Number(Format.InterfaceFormatId()); },
     [](const TMember& Member, TFormat& Format) {
         Format.SetInterfaceFormatId(Member.Int32(Format.InterfaceFormatId()));
     },
     nullptr},
    {"format", [](TJsonWriter& Writer, const TFormat& Format) { Writer.String(Format.Format()); },
     [](const TMember& Member, TFormat& Format) { Format.SetFormat(Member.Text(Format.Format())); }, nullptr},
};

bool ReadFormat(TJsonReader& Reader, const QJsonObject& Json, TFormat& Format)
{
    // The fixed file type and temporary output format are set only after all members were read, so
    // a format that fails keeps whatever values it had.
    if (!ReadFields(Reader, Json, Format, kFormatFields))
        return false;
    // Not kept in the file: the first values, until the catalogue gives them back.
    Format.SetFileType(ftAudio);
    Format.SetTempOutputFormat(tofMp4);
    return true;
}

const TField<TInterfaceFormat> kInterfaceFormatFields[] = {
    {"index", [](TJsonWriter& Writer, const TInterfaceFormat& Format) { Writer.Number(Format.Index()); },
     [](const TMember& Member, TInterfaceFormat& Format) { Format.SetIndex(Member.Int32(Format.Index())); }, nullptr},
    {"text", [](TJsonWriter& Writer, const TInterfaceFormat& Format) { Writer.String(Format.Text()); },
     [](const TMember& Member, TInterfaceFormat& Format) { Format.SetText(Member.Text(Format.Text())); }, nullptr},
    {"availableFormats",
     [](TJsonWriter& Writer, const TInterfaceFormat& Format) {
         // Formats inside an interface format are written with the same table as alone; on
         // reading, ReadFormat gives each element the fixed values as well.
         WriteList(Writer, Format.AvailableFormats(), kFormatFields);
     },
     nullptr,
     [](TJsonReader& Reader, const QJsonArray& Elements, const char* Name, TInterfaceFormat& Format) {
         ReadList(Reader, Elements, Name, ReadFormat, Format.MutableAvailableFormats());
     }},
    {"selectedFormatIndex",
     [](TJsonWriter& Writer, const TInterfaceFormat& Format) { Writer.Number(Format.SelectedFormatIndex()); },
     [](const TMember& Member, TInterfaceFormat& Format) {
         Format.SetSelectedFormatIndex(Member.Int32(Format.SelectedFormatIndex()));
     },
     nullptr},
};

bool ReadInterfaceFormat(TJsonReader& Reader, const QJsonObject& Json, TInterfaceFormat& Format)
{
    // As with formats, the interface format type is not in the file; it is fixed to audio only
    // once the members read without failure.
    if (!ReadFields(Reader, Json, Format, kInterfaceFormatFields))
        return false;
    Format.SetInterfaceFormatType(iftAudio);
    return true;
}

const TField<TVideoInfo> kVideoInfoFields[] = {
    {"url", [](TJsonWriter& Writer, const TVideoInfo& Info) { Writer.String(Info.Url()); },
     [](const TMember& Member, TVideoInfo& Info) { Info.SetUrl(Member.Text(Info.Url())); }, nullptr},
    {"title", [](TJsonWriter& Writer, const TVideoInfo& Info) { Writer.String(Info.Title()); },
     [](const TMember& Member, TVideoInfo& Info) {
         // Control characters are removed only when reading; the title is written as it stands.
         Info.SetTitle(WithoutControlCharacters(Member.Text(Info.Title())));
     },
     nullptr},
    {"interfaceFormats",
     [](TJsonWriter& Writer, const TVideoInfo& Info) {
         WriteList(Writer, Info.InterfaceFormats(), kInterfaceFormatFields);
     },
     nullptr,
     [](TJsonReader& Reader, const QJsonArray& Elements, const char* Name, TVideoInfo& Info) {
         ReadList(Reader, Elements, Name, ReadInterfaceFormat, Info.InterfaceFormats());
     }},
    {"selectedFormatIndex",
     [](TJsonWriter& Writer, const TVideoInfo& Info) { Writer.Number(Info.SelectedFormatIndex()); },
     [](const TMember& Member, TVideoInfo& Info) {
         Info.SetSelectedFormatIndex(Member.Int32(Info.SelectedFormatIndex()));
     },
     nullptr},
    {"imagePath", [](TJsonWriter& Writer, const TVideoInfo& Info) { Writer.String(Info.ImagePath()); },
     [](const TMember& Member, TVideoInfo& Info) { Info.SetImagePath(Member.Text(Info.ImagePath())); }, nullptr},
    // A subtitle is the array of its field values.
    {"subtitles",
     [](TJsonWriter& Writer, const TVideoInfo& Info) {
         // Writes each subtitle as an array of three strings, Code, DisplayName and Format in that
         // order; the reader below takes them back by position.
         Writer.BeginList();
         for (const TSubtitleItem& subtitle : Info.Subtitles()) {
             Writer.BeginArray();
             Writer.String(subtitle.Code);
             Writer.String(subtitle.DisplayName);
             Writer.String(subtitle.Format);
             Writer.EndArray();
         }
         Writer.EndList();
     },
     nullptr,
     [](TJsonReader& Reader, const QJsonArray& Elements, const char*, TVideoInfo& Info) {
         // An element that is no array becomes an empty array here and then fails the test below.
         // Up to three strings are accepted: QJsonArray::at gives an undefined value past the end,
         // whose toString is empty, so ["en"] reads as Code "en" with empty DisplayName and
         // Format. On a failing element, subtitles appended before it stay in Info.
         for (const QJsonValue& element : Elements) {
             const QJsonArray fields = element.toArray();
             if (!element.isArray() || fields.size() > 3 ||
                 std::any_of(fields.begin(), fields.end(), [](const QJsonValue& Field) { return !Field.isString(); })) {
                 Reader.Fail(QStringLiteral("A subtitle is not an array of texts."));
                 return;
             }
             Info.Subtitles().append(
                 TSubtitleItem{fields.at(0).toString(), fields.at(1).toString(), fields.at(2).toString()});
         }
     }},
    {"selectedSubtitleIndex",
     [](TJsonWriter& Writer, const TVideoInfo& Info) { Writer.Number(Info.SelectedSubtitleIndex()); },
     [](const TMember& Member, TVideoInfo& Info) {
         Info.SetSelectedSubtitleIndex(Member.Int32(Info.SelectedSubtitleIndex()));
     },
     nullptr},
    {"duration", [](TJsonWriter& Writer, const TVideoInfo& Info) { Writer.Number(Info.Duration()); },
     [](const TMember& Member, TVideoInfo& Info) { Info.SetDuration(Member.Int64(Info.Duration())); }, nullptr},
    // What the download archive knows the video by; only where the engine named it.
    {"extractorKey", [](TJsonWriter& Writer, const TVideoInfo& Info) { Writer.String(Info.ExtractorKey()); },
     [](const TMember& Member, TVideoInfo& Info) { Info.SetExtractorKey(Member.Text(Info.ExtractorKey())); }, nullptr,
     [](const TVideoInfo& Info) { return !Info.ExtractorKey().isEmpty(); }},
    {"videoId", [](TJsonWriter& Writer, const TVideoInfo& Info) { Writer.String(Info.VideoId()); },
     [](const TMember& Member, TVideoInfo& Info) { Info.SetVideoId(Member.Text(Info.VideoId())); }, nullptr,
     [](const TVideoInfo& Info) { return !Info.VideoId().isEmpty(); }},
};

// The line of "vi". Only the video is read; the picture and the templates have entries of their own.
const TField<TEximData> kRecordFields[] = {
    {"imageData",
     [](TJsonWriter& Writer, const TEximData& Data) {
         // Only a description of the picture goes into the record: its byte count, a position of 0
         // and StreamCapacity of that count, so 10000 bytes are written as size 10000, capacity
         // 16384. The bytes travel in their own entry, and the null reader means this object is
         // ignored on reading.
         Writer.BeginObject();
         Writer.Name(QLatin1String("size"));
         Writer.Number(Data.ImageData().size());
         Writer.Name(QLatin1String("position"));
         Writer.Number(0);
         Writer.Name(QLatin1String("capacity"));
         Writer.Number(StreamCapacity(Data.ImageData().size()));
         Writer.EndObject();
     },
     nullptr, nullptr},
    {"templates",
     [](TJsonWriter& Writer, const TEximData& Data) { WriteList(Writer, Data.Templates(), kTemplateFields); }, nullptr,
     nullptr},
    {"videoInfo",
     [](TJsonWriter& Writer, const TEximData& Data) {
         // An absent video info is written as JSON null, which the reader below rejects as no
         // video information.
         if (Data.VideoInfo())
             WriteFields(Writer, *Data.VideoInfo(), kVideoInfoFields);
         else
             Writer.Null();
     },
     [](const TMember& Member, TEximData& Data) {
         // Reads into the info OwnedVideoInfo returns, and marks it as coming from an export file
         // only when all its members were read.
         if (!Member.Value.isObject())
             Member.Reader.Fail(QStringLiteral("No video information."));
         else if (ReadFields(Member.Reader, Member.Value.toObject(), *Data.OwnedVideoInfo(), kVideoInfoFields))
             Data.OwnedVideoInfo()->SetFromExportFile(true);
     },
     nullptr},
};

// Idle, and any value outside the four named kinds, falls out of the switch to "idle". The reader
// compares with these same names, so a name changed here changes the file.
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

// The line of "st".
const TField<TKeptRowState> kRowStateFields[] = {
    {"state",
     [](TJsonWriter& Writer, const TKeptRowState& State) { Writer.String(QString::fromLatin1(KindName(State.Kind))); },
     [](const TMember& Member, TKeptRowState& State) {
         // Tries each kind's name in turn; a text matching none leaves Kind as it was.
         const QString kind = Member.Text(QString());
         for (const auto candidate : {TKeptRowState::TKind::Idle, TKeptRowState::TKind::Done,
                                      TKeptRowState::TKind::Failed, TKeptRowState::TKind::Interrupted})
             if (kind == QLatin1String(KindName(candidate)))
                 State.Kind = candidate;
     },
     nullptr},
    {"message", [](TJsonWriter& Writer, const TKeptRowState& State) { Writer.String(State.Message); },
     [](const TMember& Member, TKeptRowState& State) {
         // Control characters are removed on reading only, as with the video title.
         State.Message = WithoutControlCharacters(Member.Text(State.Message));
     },
     nullptr},
    {"outputFile", [](TJsonWriter& Writer, const TKeptRowState& State) { Writer.String(State.OutputFile); },
     [](const TMember& Member, TKeptRowState& State) { State.OutputFile = Member.Text(State.OutputFile); }, nullptr},
    {"selectedEncodingIndex",
     [](TJsonWriter& Writer, const TKeptRowState& State) { Writer.Number(State.SelectedEncodingIndex); },
     [](const TMember& Member, TKeptRowState& State) {
         State.SelectedEncodingIndex = Member.Int32(State.SelectedEncodingIndex);
     },
     nullptr},
    {"partialFiles", [](TJsonWriter& Writer, const TKeptRowState& State) { Writer.String(State.PartialStub); },
     [](const TMember& Member, TKeptRowState& State) {
         // The stub names files and reaches the engine's arguments: only the generator's own form.
         const QString stub = Member.Text(QString());
         // A stub that IsValidStub rejects is dropped, and the stub already in State stays.
         if (TKeptRowState::IsValidStub(stub))
             State.PartialStub = stub;
     },
     nullptr},
    // The part of the video in whole seconds; a part that is none reads as the whole video.
    {"partFrom", [](TJsonWriter& Writer, const TKeptRowState& State) { Writer.Number(State.Part.From); },
     [](const TMember& Member, TKeptRowState& State) { State.Part.From = Member.Int64(State.Part.From); }, nullptr},
    {"partTo", [](TJsonWriter& Writer, const TKeptRowState& State) { Writer.Number(State.Part.To); },
     [](const TMember& Member, TKeptRowState& State) { State.Part.To = Member.Int64(State.Part.To); }, nullptr},
    // Read last of the three, so the part is checked whole.
    {"partExact", [](TJsonWriter& Writer, const TKeptRowState& State) { Writer.Number(State.Part.Exact ? 1 : 0); },
     [](const TMember& Member, TKeptRowState& State) {
         // Any non-zero number reads as exact. Checked then works on From, To and Exact together,
         // and its result replaces the whole part.
         State.Part.Exact = Member.Int32(0) != 0;
         State.Part = State.Part.Checked();
     },
     nullptr},
    // Lists of older versions have neither: their rows follow no preset.
    {"presetId", [](TJsonWriter& Writer, const TKeptRowState& State) { Writer.String(State.Preset.PresetId); },
     [](const TMember& Member, TKeptRowState& State) {
         const QString id = Member.Text(QString());
         // An id that TPresetList::IsValidId rejects is ignored, and PresetId keeps its value.
         if (TPresetList::IsValidId(id))
             State.Preset.PresetId = id;
     },
     nullptr},
    {"presetChanged",
     [](TJsonWriter& Writer, const TKeptRowState& State) { Writer.Number(int(State.Preset.Changed.toInt())); },
     [](const TMember& Member, TKeptRowState& State) {
         constexpr int all =
             int(TRowChoice::Format) | int(TRowChoice::Subtitle) | int(TRowChoice::Conversion) | int(TRowChoice::Part);
         // The mask keeps only the four known choices; any other bit in the number is dropped
         // before fromInt, so no unknown choice reaches the row.
         State.Preset.Changed = TRowChoices::fromInt(Member.Int32(0) & all);
     },
     nullptr},
};

bool ReadTemplates(QByteArray Text, const TEximLimits& Limits, const QString& Video, TEximData& Record,
                   QString& ErrorMsg)
{
    // Lines end at CR LF, LF or CR; a line end after the last line adds no line. They are counted
    // before the text is cut into them.
    Text.replace("\r\n", "\n");
    // Lone CRs become LF only after the CR LF pairs were joined, so a pair makes one line end, not
    // two.
    Text.replace('\r', '\n');
    // Only one trailing line end is dropped: a, CR LF, b, CR LF becomes a, LF, b and reads as two
    // lines.
    if (Text.endsWith('\n'))
        Text.chop(1);
    // The count of LFs plus one is the number of lines, checked before split builds the list. With
    // MaxTemplates 3, a text with three LFs between four lines fails here. An empty text holds no
    // line and passes.
    if (!Text.isEmpty() && Text.count('\n') + 1 > Limits.MaxTemplates) {
        ErrorMsg = QStringLiteral("Video %1 of the file has more than %2 conversion templates.")
                       .arg(Video)
                       .arg(Limits.MaxTemplates);
        return false;
    }
    // An empty text gives an empty list rather than one empty line, so it adds no template and
    // returns true.
    const QList<QByteArray> lines = Text.isEmpty() ? QList<QByteArray>() : Text.split('\n');
    for (const QByteArray& line : lines) {
        auto item = std::make_unique<TEncodingTemplate>();
        // Templates are read with the capitalised spelling, the one TemplateJson writes them with.
        // A failing line stops the reading with its message, and templates added before it stay in
        // Record.
        if (!ReadJson(line, Limits, Video, *item, kTemplateFields, ErrorMsg, TSpelling::Capitalised))
            return false;
        // The interface format type is not in the line and is fixed to audio for every template
        // read.
        item->SetInterfaceFormatType(iftAudio);
        Record.AddTemplate(std::move(item));
    }
    return true;
}

} // namespace

QByteArray TEximRecords::TemplateJson(const TEncodingTemplate& Template)
{
    // Written capitalised, as ReadTemplates reads them; the two spellings must stay alike.
    return JsonText(Template, kTemplateFields, TSpelling::Capitalised);
}

QByteArray TEximRecords::RecordJson(const TEximData& Data)
{
    return JsonText(Data, kRecordFields);
}

QByteArray TEximRecords::RowStateJson(const TKeptRowState& State)
{
    return JsonText(State, kRowStateFields);
}

QByteArray TEximRecords::TemplateLines(const TEximData& Data)
{
    QByteArray lines;
    // Each line gets kLineEnd, the last one too. Data without templates gives an empty array,
    // which ReadTemplates reads as no templates.
    for (const TEncodingTemplate* item : Data.Templates())
        lines += TemplateJson(*item) + kLineEnd;
    return lines;
}

TEximRecords::TPreparedEntries TEximRecords::Prepare(const TEximData& Data)
{
    TPreparedEntries entries;
    // State stays empty when Data has no row state, and ImageFile is not set here.
    entries.Templates = TemplateLines(Data);
    entries.Record = RecordJson(Data) + kLineEnd;
    if (Data.RowState())
        entries.State = RowStateJson(*Data.RowState()) + kLineEnd;
    entries.Image = Data.ImageData();
    return entries;
}

// Copies the limits. Every later read of this reader checks against the same copy, which lets a
// cached templates text stand for a new call.
TEximRecords::TRecordReader::TRecordReader(const TLimits& Limits)
    : FLimits(Limits)
{
}

TEximRecords::TRecordReader::~TRecordReader() = default;

bool TEximRecords::TRecordReader::ReadRecord(const QByteArray& Text, const QString& Video, TEximData& Record,
                                             QString& ErrorMsg) const
{
    // Keeps no state, so it is const. Only the video info is taken from the line, as kRecordFields
    // gives a reader to no other member.
    return ReadJson(Text, FLimits, Video, Record, kRecordFields, ErrorMsg);
}

bool TEximRecords::TRecordReader::ReadTemplates(const QByteArray& Text, const QString& Video, TEximData& Record,
                                                QString& ErrorMsg)
{
    // A text read before, and found within the limits then, is not parsed again.
    if (Text != FLastTemplatesText || !FLastTemplates) {
        // Clearing the kept text first means a parse that fails leaves no text paired with an old
        // result.
        FLastTemplatesText.clear();
        FLastTemplates = std::make_unique<TEximData>();
        if (!::ReadTemplates(Text, FLimits, Video, *FLastTemplates, ErrorMsg)) {
            FLastTemplates.reset();
            return false;
        }
        // Stored only after a whole parse succeeded, so the kept text was always found within the
        // limits.
        FLastTemplatesText = Text;
    }
    // Copies of the kept templates are appended to Record, which keeps the templates it had. The
    // kept ones stay owned by the reader for the next call.
    for (const TEncodingTemplate* item : FLastTemplates->Templates())
        Record.AddTemplate(std::make_unique<TEncodingTemplate>(*item));
    return true;
}

bool TEximRecords::TRecordReader::ReadRowState(const QByteArray& Text, const QString& Video, TEximData& Record,
                                               QString& ErrorMsg) const
{
    // Read into a fresh state and passed to Record only on success, so a failing line leaves
    // Record's row state untouched.
    TKeptRowState state;
    if (!ReadJson(Text, FLimits, Video, state, kRowStateFields, ErrorMsg))
        return false;
    Record.SetRowState(state);
    return true;
}
