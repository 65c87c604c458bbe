/*
 * Writes and reads the plain list of links. Write joins the links with CR LF, encodes them as
 * UTF-8 and replaces the file in one step; Read decodes the whole file and splits it with
 * TextLines.
 */
#include "maintenance/Exim.LinksText.h"

#include "base/Utils.AtomicFile.h"

#include <QFile>
#include <QStringDecoder>

bool TEximLinksText::Write(const QString& FilePath, const QStringList& Links, QString& ErrorMsg)
{
    QByteArray text;
    for (const QString& link : Links)
        text += link.toUtf8() + QByteArrayLiteral("\r\n");
    return WriteFileAtomically(FilePath, text, ErrorMsg);
}

bool TEximLinksText::Read(const QString& FilePath, QStringList& Lines, QString& ErrorMsg)
{
    Lines.clear();
    ErrorMsg.clear();
    QFile file(FilePath);
    if (!file.open(QIODevice::ReadOnly)) {
        ErrorMsg = QStringLiteral("Cannot open file \"%1\". %2").arg(FilePath, file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    // A byte-order mark in the data picks the decoder; without one the system's local encoding is
    // used.
    QStringDecoder decoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::System));
    Lines = TextLines(decoder.decode(bytes));
    return true;
}

QStringList TEximLinksText::TextLines(const QString& Text)
{
    if (Text.isEmpty())
        return {};
    QString text = Text;
    // CR LF must become a single break before a lone CR does, or each CR LF would count as two
    // breaks: "a\r\nb\rc\n" gives "a", "b", "c".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // Only one trailing empty piece is dropped: "a\n" gives ["a"], while "a\n\n" gives ["a", ""].
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
