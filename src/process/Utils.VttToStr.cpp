#include "process/Utils.VttToStr.h"

#include "base/Utils.AtomicFile.h"
#include "base/Utils.Methods.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

TVttToStr::TVttToStr(const QString& SrcPath, const QString& DestPath)
    : FSrcPath(SrcPath)
    , FDestPath(DestPath)
{
}

void TVttToStr::Convert()
{
    QFile source(FSrcPath);
    if (!source.open(QIODevice::ReadOnly))
        throw EFileError(
            QStringLiteral("Cannot open file \"%1\". %2").arg(FSrcPath, source.errorString()).toStdString());
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        throw EFileError(
            QStringLiteral("Cannot read file \"%1\". %2").arg(FSrcPath, source.errorString()).toStdString());
    const std::optional<QString> output = SubRipText(bytes);
    if (!output)
        return;

    QString error;
    // A temporary file that the next step reads at once.
    if (!WriteFileAtomically(FDestPath, Utf8WithByteOrderMark(*output), error, false, TAtomicFile::TDurability::Fast))
        throw EFileError(error.toStdString());
}

std::optional<QString> TVttToStr::SubRipText(const QByteArray& Vtt)
{
    QStringDecoder decoder(QStringConverter::Utf8); // drops a byte-order mark
    const QString text = decoder.decode(Vtt);

    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineBreak);
    // A line break at the very end closes the last line; it does not open an empty one.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    // The header block runs from its first line (blank lines before it are passed over) to the
    // first blank line. Its "Language" line, when there is one, is the last line dropped; without
    // one the whole block goes, and the blank line after it becomes the first cue number either way.
    qsizetype start = 0;
    while (start < lines.size() && TrimBlanks(lines[start]).isEmpty())
        ++start;
    qsizetype blank = start;
    while (blank < lines.size() && !TrimBlanks(lines[blank]).isEmpty())
        ++blank;
    qsizetype first = start;
    while (first < blank && !lines[first].startsWith(QLatin1String("Language")))
        ++first;
    if (first == blank) {
        if (start == lines.size() || !lines[start].startsWith(QLatin1String("WEBVTT")))
            return std::nullopt;
        first = blank - 1;
    }

    QString output;
    int cueNumber = 0;
    for (qsizetype i = first + 1; i < lines.size(); ++i) {
        const QStringView line = TrimBlanks(lines[i]);
        if (line.isEmpty())
            output += QString::number(++cueNumber);
        else
            output += line;
        output += QLatin1String("\r\n");
    }
    return output;
}
