/*
 * Parses and writes ffmpeg chapter metadata. Chapters breaks the text into logical lines, finds
 * each key with KeyEnd and unescapes both sides. It collects one TReading per "[CHAPTER]" section,
 * and that section is closed by the next header or by the end of the text. Text writes the
 * reverse, always with a 1/1000 time base.
 */
#include "commandline/Parse.FFMetadata.h"

#include <QStringList>

#include <optional>

namespace {

// The text's lines with escaped line ends joined; a backslash keeps the next character.
QStringList LogicalLines(const QString& Text)
{
    QStringList lines;
    QString line;
    bool escaped = false;
    for (const QChar c : Text) {
        // An escaped newline is added to the line instead of ending it, which joins the two
        // physical lines.
        if (escaped) {
            line += c;
            escaped = false;
            continue;
        }
        if (c == QLatin1Char('\\')) {
            escaped = true;
            // The backslash is kept here, so that "=" and ";" after it are told from the syntax's.
            line += c;
            continue;
        }
        if (c == QLatin1Char('\n')) {
            lines.append(line);
            line.clear();
            continue;
        }
        // Dropping "\r" lets CRLF text parse like LF text.
        if (c != QLatin1Char('\r'))
            line += c;
    }
    // A last line without a line end is still kept.
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

// The position of the first "=" that is not escaped; -1 when there is none.
qsizetype KeyEnd(const QString& Line)
{
    for (qsizetype i = 0; i < Line.size(); ++i) {
        // Skips the escaped character, so "\=" is never taken as the separator.
        if (Line[i] == QLatin1Char('\\'))
            ++i;
        else if (Line[i] == QLatin1Char('='))
            return i;
    }
    return -1;
}

QString Unescaped(QStringView Text)
{
    QString plain;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        // A lone backslash at the end is kept as it stands.
        if (Text[i] == QLatin1Char('\\') && i + 1 < Text.size())
            ++i;
        plain += Text[i];
    }
    return plain;
}

struct TReading {
    // A section without TIMEBASE counts in milliseconds. End stays -1 without an END key, which
    // makes close() drop the chapter.
    qint64 Num = 1;
    qint64 Den = 1000;
    qint64 Start = 0;
    qint64 End = -1;
    QString Title;
};

} // namespace

QList<TFFMetadata::TChapter> TFFMetadata::Chapters(const QString& Text)
{
    QList<TChapter> chapters;
    std::optional<TReading> chapter;
    const auto close = [&chapters, &chapter] {
        // A chapter is kept only with End after Start, a positive time base and room under
        // kMaxChapters. TIMEBASE=1/1000, START=1500, END=90000 gives 1.5 s to 90 s.
        if (chapter && chapter->End > chapter->Start && chapter->Den > 0 && chapter->Num > 0 &&
            chapters.size() < kMaxChapters) {
            const double unit = static_cast<double>(chapter->Num) / static_cast<double>(chapter->Den);
            chapters.append(
                {static_cast<double>(chapter->Start) * unit, static_cast<double>(chapter->End) * unit, chapter->Title});
        }
        chapter.reset();
    };
    for (const QString& line : LogicalLines(Text)) {
        // Comment lines, including the ";FFMETADATA1" header, are skipped.
        if (line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // Any section header closes the current chapter; only "[CHAPTER]" opens a new one, so
            // keys in other sections are ignored.
            close();
            if (line.trimmed() == QLatin1String("[CHAPTER]"))
                chapter.emplace();
            continue;
        }
        const qsizetype equals = KeyEnd(line);
        // equals <= 0 skips lines without "=" and lines with an empty key.
        if (!chapter || equals <= 0)
            continue;
        const QString key = Unescaped(QStringView(line).left(equals));
        const QString value = Unescaped(QStringView(line).mid(equals + 1));
        bool ok = false;
        if (key == QLatin1String("TIMEBASE")) {
            const qsizetype slash = value.indexOf(QLatin1Char('/'));
            const qint64 num = value.left(slash).toLongLong(&ok);
            // A slash after the first character is needed; "1000" and "/1000" leave the default.
            // Zero or negative parts are stored, but close() then drops the chapter.
            const qint64 den = ok && slash > 0 ? value.mid(slash + 1).toLongLong(&ok) : 0;
            if (ok && slash > 0) {
                chapter->Num = num;
                chapter->Den = den;
            }
        } else if (key == QLatin1String("START")) {
            const qint64 start = value.toLongLong(&ok);
            if (ok)
                chapter->Start = start;
        } else if (key == QLatin1String("END")) {
            const qint64 end = value.toLongLong(&ok);
            if (ok)
                chapter->End = end;
        } else if (key.compare(QLatin1String("title"), Qt::CaseInsensitive) == 0) {
            chapter->Title = value;
        }
    }
    close();
    return chapters;
}

QString TFFMetadata::Text(const QList<TChapter>& Chapters)
{
    QString text = QStringLiteral(";FFMETADATA1\n");
    for (const TChapter& chapter : Chapters) {
        QString title;
        for (const QChar c : chapter.Title) {
            // Escapes the characters the format reserves, so a title containing "=" or a line end
            // reads back the same.
            if (c == QLatin1Char('=') || c == QLatin1Char(';') || c == QLatin1Char('#') || c == QLatin1Char('\\') ||
                c == QLatin1Char('\n'))
                title += QLatin1Char('\\');
            if (c != QLatin1Char('\r'))
                title += c;
        }
        // Seconds become rounded milliseconds: 1.5 s is written as 1500.
        text += QStringLiteral("[CHAPTER]\nTIMEBASE=1/1000\nSTART=%1\nEND=%2\n")
                    .arg(qRound64(chapter.Start * 1000))
                    .arg(qRound64(chapter.End * 1000));
        if (!title.isEmpty())
            text += QStringLiteral("title=") + title + QLatin1Char('\n');
    }
    return text;
}
