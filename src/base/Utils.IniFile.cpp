#include "base/Utils.IniFile.h"

#include "base/Utils.AtomicFile.h"
#include "base/Utils.Methods.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <type_traits>

namespace {

bool SameName(const QString& A, const QString& B)
{
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

// A value may not break the line structure of the file.
QString SingleLine(QString Value)
{
    Value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    Value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return Value;
}

} // namespace

TIniFile::TIniFile(const QString& FilePath)
    : FFilePath(FilePath)
    , FLineEnd(NativeLineEnd())
{
}

bool TIniFile::Load(QString* ErrorMsg)
{
    QFile file(FFilePath);
    if (!file.exists()) {
        Parse(QByteArray());
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        Parse(QByteArray());
        if (ErrorMsg)
            *ErrorMsg = file.errorString();
        return false;
    }
    Parse(file.readAll());
    return true;
}

void TIniFile::Parse(QByteArray Bytes)
{
    FSections.clear();
    FLineEnd = NativeLineEnd();
    FSections.push_back(TSection{});

    FHasBom = StripByteOrderMark(Bytes);
    if (Bytes.contains("\r\n"))
        FLineEnd = QStringLiteral("\r\n");
    QList<QByteArray> lines = Bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    for (QByteArray& lineBytes : lines) {
        // Every CR before the line's end goes with it: one kept in the line would be written back
        // as a CR LF into a file of LF lines, and the next reading would take its line ends for CR LF.
        while (lineBytes.endsWith('\r'))
            lineBytes.chop(1);
        // A byte-order mark inside the file (two files joined into one) is not part of the line:
        // read with it, "[User]" would not start a section and its keys would land in the one
        // before. It is kept in the line as written.
        QByteArray body = lineBytes;
        qsizetype marks = 0;
        while (StripByteOrderMark(body))
            ++marks;
        // A line that is not UTF-8 (typed in another editor) reads as Latin-1 and is written back
        // byte for byte unless its value changes.
        QStringDecoder utf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        QString content = utf8(body);
        QByteArray original;
        if (utf8.hasError()) {
            content = QString::fromLatin1(body);
            original = lineBytes;
        }
        const QString raw = QString(marks, QChar(0xFEFF)) + content;
        const QStringView text(content);
        const QString trimmed = text.trimmed().toString();
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            FSections.push_back(TSection{trimmed.mid(1, trimmed.size() - 2).trimmed(), raw, original, {}});
            continue;
        }
        TLine line{raw, original, QString(), QString()};
        const qsizetype eq = text.indexOf(QLatin1Char('='));
        if (eq > 0 && !trimmed.startsWith(QLatin1Char(';')) && !trimmed.startsWith(QLatin1Char('#'))) {
            line.Key = text.left(eq).trimmed().toString();
            line.Value = text.mid(eq + 1).trimmed().toString();
        }
        FSections.back().Lines.push_back(std::move(line));
    }
}

template <typename Self> auto* TIniFile::FindSection(Self& Ini, const QString& Name)
{
    using Section = std::remove_reference_t<decltype(Ini.FSections.front())>;
    for (Section& section : Ini.FSections)
        if (!section.Header.isEmpty() && SameName(section.Name, Name))
            return &section;
    return static_cast<Section*>(nullptr);
}

template <typename Self> auto* TIniFile::FindLine(Self& Ini, const QString& Section, const QString& Key)
{
    using Line = std::remove_reference_t<decltype(Ini.FSections.front().Lines.front())>;
    // The first occurrence wins for duplicated sections and keys.
    for (auto& section : Ini.FSections) {
        if (section.Header.isEmpty() || !SameName(section.Name, Section))
            continue;
        for (Line& line : section.Lines)
            if (!line.Key.isEmpty() && SameName(line.Key, Key))
                return &line;
    }
    return static_cast<Line*>(nullptr);
}

bool TIniFile::ValueExists(const QString& Section, const QString& Key) const
{
    return FindLine(*this, Section, Key) != nullptr;
}

QString TIniFile::ReadString(const QString& Section, const QString& Key, const QString& Default) const
{
    const TLine* line = FindLine(*this, Section, Key);
    return line ? line->Value : Default;
}

int TIniFile::ReadInteger(const QString& Section, const QString& Key, int Default) const
{
    const TLine* line = FindLine(*this, Section, Key);
    if (!line)
        return Default;
    qint32 value = 0;
    return TryStrToInt(line->Value, value) ? value : Default;
}

bool TIniFile::ReadBool(const QString& Section, const QString& Key, bool Default) const
{
    return ReadInteger(Section, Key, Default ? 1 : 0) != 0;
}

void TIniFile::WriteString(const QString& Section, const QString& Key, const QString& Value)
{
    const QString value = SingleLine(Value);
    if (FSections.empty())
        FSections.push_back(TSection{});
    if (TLine* line = FindLine(*this, Section, Key)) {
        line->Value = value;
        line->Raw = line->Key + QLatin1Char('=') + value;
        line->Original.clear();
        return;
    }
    TSection* target = FindSection(*this, Section);
    if (!target) {
        FSections.push_back(TSection{Section, QLatin1Char('[') + Section + QLatin1Char(']'), {}, {}});
        target = &FSections.back();
    }
    // Append after the section's last key, before any blank lines that separate it from the next one.
    auto insertAt = target->Lines.end();
    while (insertAt != target->Lines.begin() && std::prev(insertAt)->Raw.trimmed().isEmpty())
        --insertAt;
    target->Lines.insert(insertAt, TLine{Key + QLatin1Char('=') + value, {}, Key, value});
}

void TIniFile::WriteInteger(const QString& Section, const QString& Key, int Value)
{
    WriteString(Section, Key, QString::number(Value));
}

void TIniFile::WriteBool(const QString& Section, const QString& Key, bool Value)
{
    WriteString(Section, Key, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

template <typename F> void TIniFile::ForEachLine(F&& Visit) const
{
    for (const TSection& section : FSections) {
        if (!section.Header.isEmpty())
            Visit(section.Header, section.HeaderOriginal);
        for (const TLine& line : section.Lines)
            Visit(line.Raw, line.Original);
    }
}

QString TIniFile::Text() const
{
    QString text;
    ForEachLine([&](const QString& Raw, const QByteArray&) { text += Raw + FLineEnd; });
    return text;
}

QByteArray TIniFile::Content() const
{
    const QByteArray lineEnd = FLineEnd.toLatin1();
    QByteArray bytes;
    if (FHasBom)
        bytes += kUtf8ByteOrderMark;
    ForEachLine([&](const QString& Raw, const QByteArray& Original) {
        bytes += Original.isEmpty() ? Raw.toUtf8() : Original;
        bytes += lineEnd;
    });
    return bytes;
}

bool TIniFile::Save(QString* ErrorMsg) const
{
    const QString folder = QFileInfo(FFilePath).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (ErrorMsg)
            *ErrorMsg = QStringLiteral("Cannot create folder \"%1\".").arg(folder);
        return false;
    }
    QString error;
    if (WriteFileAtomically(FFilePath, Content(), error, FOwnerOnly))
        return true;
    if (ErrorMsg)
        *ErrorMsg = error;
    return false;
}
