#pragma once

#include <QString>
#include <QStringList>

// The plain list of links that "Export to text" writes and "Import from text" reads.
class TEximLinksText {
public:
    // One link per line, each ended by CR LF, in UTF-8; the file is replaced in one step. False
    // with the reason when it cannot be written.
    static bool Write(const QString& FilePath, const QStringList& Links, QString& ErrorMsg);
    // The lines of the file (see TextLines); a byte-order mark decides the encoding, without one
    // the system's is used. False with the message the user sees when it cannot be opened.
    static bool Read(const QString& FilePath, QStringList& Lines, QString& ErrorMsg);

    // The lines of a text as a text box lists them: a final line break adds no empty line, other
    // blank lines stay, nothing is trimmed.
    static QStringList TextLines(const QString& Text);
};
